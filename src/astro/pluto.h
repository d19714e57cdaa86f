#pragma once

#include "astro/genau.h"
#include "astro/konstanten.h"

// Pluto's heliocentric place for the precise mode, from a table of Chebyshev
// series (pluto_tafel.cpp). The table was made once, outside the program, by
// werkzeuge/pluto/pluto_erzeugen: Pluto's orbit integrated under the Sun and
// the four giant planets (their places from libnova's VSOP87), its state at
// J2000 fitted by least squares to Meeus' Pluto (libnova) over 1885..2099,
// where it agrees with that theory within 1" (tests/astro/pluto_test.cpp).
// Beyond those years the integration carries the orbit on; the table spans
// 1795 Jan 1 to 2209 Dec 9 (TT). A position costs some 40 ns.

namespace astro {

// Chebyshev series of x, y, z (heliocentric, ecliptic and equinox J2000 [AU])
// over equal intervals of TT, `terme` coefficients a coordinate (the first one
// counted half), in the order interval, coordinate, term.
struct PlutoTafel {
    JulDatum anfang;  // start of the first interval [JD, TT]
    double laenge;    // length of an interval [d]
    int intervalle;
    int terme;
    const double* koeffizienten;
};
extern const PlutoTafel kPlutoTafel;

// anfang <= jd_tt < the end of the last interval.
bool PlutoTafelGilt(JulDatum jd_tt);
// The heliocentric position [AU], ecliptic and equinox J2000, at jd_tt (TT
// [d]) inside the table (outside: the nearest interval's series, extrapolated).
Vek3 PlutoTafelOrt(JulDatum jd_tt);

}  // namespace astro
