#pragma once

#include <cstdint>
#include <string>

#include "astro/konstanten.h"

// Rise, culmination and set of the Sun and the Moon, and the begin and end of
// twilight, for one local date: sin(altitude) sampled hourly over the local day,
// a parabola through three samples for every two-hour window (the method of
// Montenbruck and Pfleger, with its own low-precision Sun and Moon).

namespace lines {

// code: -1 Sun (centre at -50'), 0 Moon (geocentric centre at +8'), 1..3 the
// internal kinds, above 3 twilight with the Sun's centre at (90 - code) degrees.
// jd: any UT instant within the local date; zeitzone [h east]; laenge_west [deg,
// west positive]; breite [deg]. Sun/Moon: 20 characters (rise, culmination,
// set); twilight: 13 characters (begin, end); " -----" where there is no event.
std::string AufKulmUntSuche(int16_t code, astro::JulDatum jd, float zeitzone, float laenge_west,
                            float breite);

// Geocentric RA [h, 0..24) and Dec [deg] of date, T in Julian centuries from J2000.
void MiniSonne(double T, double& ra, double& dec);
void MiniMond(double T, double& ra, double& dec);
// Parabola through (-1, ym), (0, y0), (1, yp): extremum (xe, ye), roots inside
// [-1, 1] counted in anzahl (with anzahl 1 the root inside is root1).
void QuadInterpol(double ym, double y0, double yp, double& xe, double& ye, double& root1,
                  double& root2, int16_t& anzahl);
// Local mean sidereal time [h, 0..24) at a Modified Julian Date, longitude west positive.
double OrtsSternzeit(double mjd, double laenge_west);
// sin(altitude) of the Moon's (art 1) or else the Sun's centre at mjd0 + stunde/24.
double SinHoehe(int16_t art, double mjd0, double stunde, double laenge_west, double cos_phi,
                double sin_phi);

}  // namespace lines
