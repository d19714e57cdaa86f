#pragma once

#include "astro/ereignis.h"
#include "astro/konstanten.h"
#include "settings/einstellungen.h"

// Sidereal time, hour angle, the topocentric Moon, the move to the printed
// equinox, and the planets' rise, culmination and set from a fixed position.
// Julian dates are UT; longitudes east positive; nothing here keeps state.

namespace lines {

// Local sidereal time [h] by the linear formula from 1979 Jan 0.0 UT (about 1 s
// per 30 years from the IAU 1982 expression, plus 0.864 s from the 0.50001-day
// shift); laenge_grad east positive. The sum is reduced keeping its sign:
// 0..24 for dates after 1979, -24..0 before.
float Sternzeit(astro::JulDatum jd, float laenge_grad);
// Hour angle [rad] of a right ascension of date [rad]: local sidereal time - RA,
// reduced keeping the sign (0..2pi for dates after 1979).
double Stundenwinkel(double alpha, astro::JulDatum jd, float laenge_grad);
// Geocentric -> topocentric: the observer on a sphere of 6368 km, the latitude
// taken as geocentric; alpha, delta [rad] of any equinox (the sidereal time is of
// date), entf in AU. Results as KartInPolar gives them (alpha in -pi..pi).
void Topozentrisch(double& alpha, double& delta, double& entf, astro::JulDatum jd, float laenge_grad,
                   float breite_grad);
// alpha, delta [rad] of B1950 moved to the printed equinox: the date jd when
// aequin_tag is set, else the Besselian year aequinokt; no change for the year
// 1950 without aequin_tag.
void AequinoktiumAnpassen(double& alpha, double& delta, bool aequin_tag, float aequinokt, astro::JulDatum jd);
// Rise, culmination, set of a planet's centre on the geometric horizon, alpha,
// delta of date [rad] held fixed at jd, zone [h east]: three times of day;
// no rise and set (NieAuf, NieUnter) for a body that never rises or never
// sets, and at a pole. The culmination is always given. The times belong to
// one transit near jd, not necessarily on its local date. Coarse: against true
// motion up to 16 min (a fast planet grazing the horizon at 70 deg latitude),
// typically 5 to 10 min.
astro::Tageslauf PlanetAufKulmUnt(astro::JulDatum jd, double alpha, double delta, float zone,
                                  const settings::OrtTyp& ort);

}  // namespace lines
