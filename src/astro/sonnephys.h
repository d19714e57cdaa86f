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
