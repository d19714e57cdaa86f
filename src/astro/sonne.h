#pragma once

#include "astro/konstanten.h"

// Geocentric Sun from the analytical series with perturbations by Venus, Mars,
// Jupiter, Saturn and the Moon (about 1" in longitude). jd: Julian date used
// directly as the theory's time argument.

namespace astro {

// L in [0, 2pi), B [rad], mean ecliptic and equinox of date; R [AU].
void SonneDatum(JulDatum jd, double& L, double& B, double& R);
// The same referred to the mean ecliptic and equinox B1950 (L not reduced).
void Sonne1950(JulDatum jd, double& L, double& B, double& R);
// Low-precision ecliptic longitude of date [rad, 0..2pi], about 0.01 deg.
float MiniSonnenLaenge(JulDatum jd);
// Cosine and sine of the sum of two angles from their cosines and sines.
void AdditionsTheorem(double c1, double s1, double c2, double s2, double& c, double& s);

}  // namespace astro
