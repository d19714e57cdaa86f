#pragma once

#include "astro/konstanten.h"

// Geocentric Moon from the series of Montenbruck & Pfleger (Astronomy on the
// Personal Computer, MOON), a truncation of Brown's lunar theory: mean ecliptic
// and equinox of date, geometric (no nutation, no light time). Time argument:
// the Julian date as given (no Delta T), in centuries from J2000. Compared with
// ERFA moon98 over 1950..2050: within 5" in longitude, 2" in latitude, 61 km in
// distance (the latter including the Earth radius of 6377.397 km used here).

namespace astro {

// jd: Julian date [d]. laenge: ecliptic longitude in [0, 2pi), breite:
// latitude [rad]; R: Earth centre to Moon centre in Earth radii.
void MondDatum(JulDatum jd, double& laenge, double& breite, double& R);
// As MondDatum, with entfernung = R * 6377.397 km in AU (149597870 km), and the
// signed phase value: the elongation in longitude (Moon minus the Sun of
// MiniSonnenLaenge) over pi, reduced to -0.9998 .. 1.0002 (0 new Moon, 0.5
// first quarter, ~1 full Moon, -0.5 last quarter; the jump lies just after
// full Moon).
void MondPosition(JulDatum jd, double& laenge, double& breite, double& entfernung, double& phase);
// The signed phase value of MondPosition from the ecliptic longitudes of the
// Moon and the Sun [rad, 0..2pi, one equinox for both].
double Phasenwert(double laenge_mond, double laenge_sonne);
// sin(P2 * FracPositiv(x)) with the series' own full circle P2 = 6.283185308;
// x in revolutions.
double SinusUmlauf(double x);

}  // namespace astro
