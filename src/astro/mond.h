#pragma once

#include "astro/konstanten.h"

// Geocentric Moon from a truncation of Brown's lunar theory, mean ecliptic and
// equinox of date. jd: Julian date used directly as the time argument.

namespace astro {

// laenge in [0, 2pi), breite [rad]; R in Earth radii.
void MondDatum(JulDatum jd, double& laenge, double& breite, double& R);
// As MondDatum, the distance in AU (Earth radius 6377.397 km) and the signed
// phase value: elongation in longitude / pi, reduced to -0.9998 .. 1.0002.
void MondPosition(JulDatum jd, double& laenge, double& breite, double& entfernung, double& phase);
// sin(2pi * FracPositiv(x)) with the series' own 2pi = 6.283185308; x in revolutions.
double SinusUmlauf(double x);

}  // namespace astro
