#pragma once

#include "astro/konstanten.h"

// Geocentric Sun from the analytical series of Montenbruck & Pfleger
// (Astronomy on the Personal Computer, SUN200): Keplerian Earth orbit with the
// perturbations by Venus, Mars, Jupiter and Saturn and the Earth-Moon
// barycentre correction. Geometric mean places: no nutation, aberration or
// light time. Time argument: the Julian date as given (no Delta T), in
// centuries from J2000. Compared with ERFA epv00 over 1950..2050: within 1.9" in
// longitude, 0.2" in latitude and 2e-6 AU in distance.

namespace astro {

// jd: Julian date [d]. L: ecliptic longitude in [0, 2pi), B: latitude [rad],
// both of the mean ecliptic and equinox of date; R: distance [AU].
void SonneDatum(JulDatum jd, double& L, double& B, double& R);
// As SonneDatum, L and B precessed to the mean ecliptic and equinox B1950
// (PraezEkliptik); L may lie outside 0..2pi by less than a turn. R unchanged.
void Sonne1950(JulDatum jd, double& L, double& B, double& R);
// Short form of the same theory (mean anomaly and the two largest terms of the
// equation of centre): ecliptic longitude of date [rad, 0..2pi] as a 32-bit
// real; within 0.02 deg of SonneDatum over 1900..2100. jd as above.
float MiniSonnenLaenge(JulDatum jd);

// The short theory's pieces, shared with the low-precision Sun and Moon of the
// rise and set search (Montenbruck & Pfleger, MINI_SUN and MINI_MOON): the
// solar series' full circle to ten digits (all its arguments are P2 times
// revolutions), also inside the search's factors 360/P2 and 48/P2,
inline constexpr double kP2Sonne = 6.283185307;
// the Sun's mean anomaly [rad, 0..2pi) = P2 frac(0.993133 + 99.997361 T),
double KurzeMittlereAnomalie(double T);
// and the longitude of date [rad, 0..2pi) = P2 frac(0.7859453 + M/P2 +
// (6893" sin M + 72" sin 2M + 6191.2" T) / 1296000"); T in Julian centuries
// from J2000.
double KurzeSonnenLaenge(double T);
// Cosine and sine of the sum of two angles from their cosines and sines:
// c = cos(a1 + a2), s = sin(a1 + a2) for c1 = cos a1, s1 = sin a1, c2, s2 of a2.
// Inline, since the series call it once or more per term.
inline void AdditionsTheorem(double c1, double s1, double c2, double s2, double& c, double& s) {
    c = c1 * c2 - s1 * s2;
    s = s1 * c2 + c1 * s2;
}

}  // namespace astro
