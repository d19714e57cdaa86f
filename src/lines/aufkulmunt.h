#pragma once

#include <cstdint>
#include <vector>

#include "astro/ereignis.h"
#include "astro/koerper.h"
#include "astro/konstanten.h"

// Rise, culmination and set of the Sun and the Moon, and the begin and end of
// twilight, for one local date: sin(altitude) sampled hourly over the local day,
// a parabola through three samples for every two-hour window (the method of
// Montenbruck and Pfleger, with its own low-precision Sun and Moon). Times are
// zone time, hours after local midnight; UT is taken as the time argument.
// Accuracy against a full ephemeris: Sun and twilight about 1 min, moonrise and
// moonset about 1 min, the Moon's culmination up to 12 min (flat maximum).

namespace lines {

// The events of a date: one of each kind as the search chooses them, and all of them.
struct Tagesereignisse {
    astro::Tageslauf lauf;
    std::vector<astro::Tagesereignis> alle;
};

// Rise, culmination and set of the Sun (centre at -50') or the Moon
// (geocentric centre at +8'); another body has no events here (a day
// without, its culmination included).
// jd: any UT instant within the local date (0.864 s before local midnight
// already counts for the next date); zeitzone [h east]; laenge_west_grad [deg,
// west positive]; breite_grad [deg].
// The culmination is the upper one only (a maximum of the altitude above the
// threshold on this date), so a body that stays up all day shows its transit,
// one that stays below shows none. The windows are searched in time order and
// a later find replaces an earlier one of its kind, but the search stops as
// soon as rise, culmination and set are all found: of two rises on one date
// the earlier is shown when the culmination and the set come between them
// (the Moon at 69.65 N on 2000 Jun 28 rises at 0h03m and 23h53m MEZ and is
// shown rising at 0h03m). Never fails; absurd input gives events of no
// meaning, or none.
astro::Tageslauf AufKulmUntSuche(astro::Koerper koerper, astro::JulDatum jd, float zeitzone, float laenge_west_grad,
                                 float breite_grad);
// Begin (auf) and end (unt) of twilight, no culmination: the Sun's centre at
// the depth below the horizon rounded to whole degrees. The search knows its
// threshold by a code, the rounded depth plus 90 held to the 16-bit range, and
// that code keeps its other meanings at depths no twilight has: -91 deg gives
// the Sun's rise, culmination and set, -90 and -89 deg the Moon's, -88 deg the
// Sun's centre at -50' without a culmination, -87 deg at -12 deg; below -91 deg
// (and NaN) there are no events.
astro::Tageslauf DaemmerungsSuche(float tiefe_grad, astro::JulDatum jd, float zeitzone, float laenge_west_grad,
                                  float breite_grad);

// Every event of the local date of jd by the same search (the Sun and the
// Moon; another body has none here), in time order (two rises of one date
// both, where AufKulmUntSuche shows one), with the events AufKulmUntSuche
// gives. Twilight the same, at the depth's threshold (begin Auf, end Unt).
Tagesereignisse AlleEreignisseSuche(astro::Koerper koerper, astro::JulDatum jd, float zeitzone, float laenge_west_grad,
                                    float breite_grad);
Tagesereignisse AlleDaemmerungenSuche(float tiefe_grad, astro::JulDatum jd, float zeitzone, float laenge_west_grad,
                                      float breite_grad);

// Geocentric RA [h, 0..24) and Dec [deg] of date, mean equinox, T in Julian
// centuries from J2000 (Montenbruck & Pfleger, MINI_SUN about 1', MINI_MOON a
// few arc-minutes).
void MiniSonne(double T, double& ra, double& dec);
void MiniMond(double T, double& ra, double& dec);
// Parabola through (-1, ym), (0, y0), (1, yp): extremum (xe, ye), roots inside
// [-1, 1] (bounds included) counted in anzahl; with anzahl 1 the root inside is
// root1. Without a real root root1/root2 are left as they were. Three collinear
// samples: no extremum (xe = +inf, ye = -inf) and the line's zero as the one
// root when it lies inside.
void QuadInterpol(double ym, double y0, double yp, double& xe, double& ye, double& root1,
                  double& root2, int16_t& anzahl);
// Local mean sidereal time [h, 0..24) at a Modified Julian Date (UT), longitude
// west positive [deg]; IAU 1982 GMST.
double OrtsSternzeit(double mjd, double laenge_west_grad);
// sin(altitude) of the Moon's (mond) or else the Sun's centre at mjd0 +
// stunde/24 (MJD, UT), geocentric, no refraction; laenge_west_grad [deg].
double SinHoehe(bool mond, double mjd0, double stunde, double laenge_west_grad, double cos_phi, double sin_phi);
// Azimuth [rad, from north through east, 0..2pi) of the Moon's (mond) or else
// the Sun's centre at jd (UT), from the same short theory and sidereal time as
// SinHoehe (the place the hourly search finds its events on), geocentric;
// laenge_west_grad, breite_grad [deg].
double AzimutKurz(bool mond, astro::JulDatum jd, double laenge_west_grad, double breite_grad);

}  // namespace lines
