#pragma once

#include "astro/konstanten.h"

// Orientation of the solar disc.

namespace astro {

// positionswinkel: position angle of the rotation axis [rad]; B0, L0:
// heliographic latitude and longitude of the disc centre [rad, L0 in 0..2pi];
// R: the Sun's distance [AU] (from SonneDatum).
void SonnePhysisch(JulDatum jd, double& positionswinkel, double& B0, double& L0, double& R);

}  // namespace astro
