#pragma once

#include "astro/genau.h"
#include "astro/konstanten.h"

// The precise mode's series, evaluated by the program itself: VSOP87 for the
// Earth and Mercury..Neptune, ELP2000-82B for the Moon, with the coefficients
// of libnova 0.16 and libnova's conventions, truncated to what the printed
// cells need (reihen_tafel.cpp, written by werkzeuge/reihen/reihen_erzeugen.py
// from libnova's own tables: a term is left out when its largest contribution
// over 1800..2200 stays below the bound of its series). Against the full
// series (libnova), every 3.65 days of 1800..2200 (the Moon every 36.5 days;
// tests/astro/reihen_test.cpp holds the bounds on fewer samples), the
// geocentric direction stays within: Sun 0.025", Moon 0.23", Mercury 0.12",
// Venus 0.15", Mars 0.23", Jupiter 0.10", Saturn 0.10", Uranus 0.10",
// Neptune 0.12" (the README's table has the distances). A place costs some
// 2 to 13 us instead of libnova's 20 to 330 us (bench/genau_bench.cpp).
// The IAU 1980 nutation likewise, whole (63 terms, libnova's table), as a
// function of its time alone: libnova's own keeps its last value for 0.1 d,
// so that its result depended on what had been asked before. Pure functions
// of their argument, without caches: thread-safe.

namespace astro {

// Heliocentric position [AU], ecliptic and equinox J2000 (VSOP87's dynamical
// ecliptic, as libnova gives it: L, B, R summed and turned into x, y, z), at
// jd_tt (TT [d]). koerper: Mercury..Neptune, or Koerper::Sonne for the Earth.
Vek3 VsopHelio(Koerper koerper, JulDatum jd_tt);
// The Moon's geocentric position [km], ecliptic and equinox J2000 (ELP2000-82B
// with Laskar's precession), at jd_tt (TT [d]).
Vek3 ElpGeo(JulDatum jd_tt);
// The nutation in longitude (x) and in obliquity (y) [rad], IAU 1980 (Meeus,
// Astronomical Algorithms, ch. 22, with its fundamental arguments), at jd_tt
// (TT [d]); z is 0.
Vek3 Nutation1980(JulDatum jd_tt);

// --- the tables (reihen_tafel.cpp) ------------------------------------------

// A * cos(B + C tau), tau in Julian millennia of TT from J2000.
struct VsopGlied {
    double A, B, C;
};
// One body's terms in the order L0..L5, B0..B5, R0..R5 (anzahl per series).
struct VsopTafel {
    const VsopGlied* glieder;
    short anzahl[3][6];
};
// Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune.
extern const VsopTafel kVsopTafeln[8];

// A term of the main problem: A * sin(i . (D, l', l, F)) ["] for longitude and
// latitude, A * cos(...) [km] for the distance; A with the corrections of the
// constants.
struct ElpHauptglied {
    signed char i[4];
    double A;
};
// A perturbation: A * T^n * cos(phase + frequenz T), T in Julian centuries of
// TT from J2000 (the arguments of the perturbations are linear in T; the
// theory's sines are cosines of the phase less 90 deg).
struct ElpStoerglied {
    double A, phase, frequenz;
};
struct ElpTafel {
    const double (*delaunay)[5];      // D, l', l, F: polynomials in T [rad]
    const ElpHauptglied* haupt;       // longitude, latitude, distance
    short haupt_anzahl[3];
    const ElpStoerglied* stoer;       // by coordinate, then power n = 0, 1, 2
    short stoer_anzahl[3][3];
};
extern const ElpTafel kElpTafel;

// (s0 + s1 T) sin(arg), (c0 + c1 T) cos(arg) [0.0001"], arg = i . (D, M, M',
// F, Omega).
struct NutationsGlied {
    signed char i[5];
    double s0, s1, c0, c1;
};
extern const NutationsGlied kNutationsGlieder[63];

}  // namespace astro
