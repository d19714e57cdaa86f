#pragma once

#include "astro/konstanten.h"

// Orientation of the solar disc seen from the Earth, from the Sun of date
// (SonneDatum) and Carrington's elements of the solar equator (node 75.75 deg,
// inclination 7.251 deg, both fixed). Geometric mean Sun, so the angles differ
// from almanac values by ~0.01 deg (aberration, nutation).

namespace astro {

// jd: Julian date [d], used as in SonneDatum.
// positionswinkel: position angle of the rotation axis [rad], a Fourier series
// in the Sun's longitude (+-26.3 deg over the year); B0, L0: heliographic
// latitude and longitude of the disc centre [rad, L0 in 0..2pi];
// R: the Sun's distance [AU] (from SonneDatum).
void SonnePhysisch(JulDatum jd, double& positionswinkel, double& B0, double& L0, double& R);

}  // namespace astro

namespace astro {

// The same by Carrington's elements with the node moving, as Meeus gives them
// (Astronomical Algorithms, 2nd ed., ch. 29): node K = 73.6667 deg + 1.3958333
// deg per century from JD 2396758, inclination 7.25 deg, rotation 360/25.38 deg
// a day from JD 2398220. jd_tt: TT [d]; lambda, epsilon: the Sun's apparent
// longitude and the obliquity of date [rad]. The precise mode's disc.
void SonnePhysischCarrington(JulDatum jd_tt, double lambda, double epsilon, double& positionswinkel, double& B0,
                             double& L0);

}  // namespace astro
