#pragma once

#include <optional>

#include "astro/konstanten.h"

// A comet or minor planet on an unperturbed two-body orbit about the Sun, for
// every eccentricity: Kepler's equation for the ellipse, Barker's equation for
// the parabola (e = 1 exactly), the hyperbolic Kepler equation for e > 1.
// Positions come out in the frame of the planets and the Sun of this program,
// the mean ecliptic and equinox B1950: the elements are precessed there from
// their own equinox by the ecliptic precession of PraezEkliptik. The Earth is
// the negative of the Sun of Sonne1950. Light time is applied (astrometric
// place), no aberration, no nutation. Against independent positions of six
// test orbits (1950..2023, within 200 days of perihelion, Earth distances 0.51
// to 4.0 AU) at the same TT: within 1.8" in the astrometric place, 4.2e-6 in
// Delta, 0.005 mag (the Sun series is the largest part of the error). With
// UT taken for TT, as the default mode does, within 13".

namespace astro {

// A Julian date in Terrestrial Time [d]. The elements' epochs are TT. The
// program's default mode hands its UT date over unchanged (UT taken for TT,
// as for every series here: up to 13" for the test orbits above); the
// precise mode adds Delta T first. A type of its own, so that the scale shows
// at the call.
struct JulDatumTT {
    JulDatum jd;
};

// Which set of elements describes the orbit.
enum class BahnSatz {
    Komet,        // perihelion time T and distance q
    Kleinplanet,  // mean anomaly M at an epoch and semi-major axis a
};

// Orbital elements as the settings give them. The three angles refer to the
// mean ecliptic and equinox of the year `aequinoktium` (before 1984 a
// Besselian year, B1950.0 = JD 2433282.423; from 1984 a Julian year,
// J2000.0 = JD 2451545.0, as published elements use them).
struct BahnElemente {
    BahnSatz satz = BahnSatz::Komet;
    JulDatum T = 0;         // comet: time of perihelion, JD TT
    double q = 0;           // comet: perihelion distance [AU], > 0
    JulDatum Epoche = 0;    // minor planet: epoch of M, JD TT
    double M_grad = 0;      // minor planet: mean anomaly at Epoche [deg]
    double a = 0;           // minor planet: semi-major axis [AU], > 0
    double e = 0;           // eccentricity, >= 0 (minor planet: < 1)
    double i_grad = 0;      // inclination [deg]
    double Knoten_grad = 0; // longitude of the ascending node [deg]
    double Perihel_grad = 0;// argument of perihelion (node to perihelion) [deg]
    double aequinoktium = 2000.0;  // year of the elements' ecliptic and equinox
    std::optional<double> H;       // absolute magnitude; none: no magnitude
    double K = 4.0;     // comet: m = H + 5 log10 Delta + 2.5 K log10 r
    double G = 0.15;    // minor planet: slope parameter of the IAU H-G system
};

// Outcome of a solver and of a position.
enum class BahnStatus {
    Konvergiert,    // solved to the tolerance
    Schrittgrenze,  // the step cap was reached; the last iterate is returned
    Ungueltig,      // input outside the domain (NaN, e out of range, ...)
};

// Solution of one of the orbit equations, with the number of Newton steps.
struct Anomalie {
    double wert = 0;  // E, H [rad] or s = tan(v/2)
    BahnStatus status = BahnStatus::Ungueltig;
    int schritte = 0;
};

// Kepler's equation E - e sin E = M for 0 <= e < 1 and finite M [rad]. E has
// the sign of M reduced to -pi..pi and lies in -pi..pi. Newton's method
// started at an upper bound of the root: E - e sin E is increasing and convex
// on 0..pi, so the iterates fall monotonically onto the root for every e < 1,
// also near e = 1 and M = 0 where the fixed-point iteration crawls. The
// bound (smallest of pi, M + e, M / (1 - e) and a cubic bound) starts it
// within a few steps of the root: at most 6 steps for e up to 1 - 1e-12 (cap
// 100), tolerance 1e-14 |E|.
Anomalie KeplerGleichung(double M, double e);
// Hyperbolic Kepler equation e sinh H - H = M for e > 1 and finite M: as
// KeplerGleichung (the function is increasing and convex for H >= 0), started
// at the smallest of three upper bounds, asinh(M / (e - 1)), (6 M / e)^(1/3)
// and, where it is at least 3, asinh(M / (e - 0.29947)); H has the sign of M.
// At most 6 steps from e = 1 + 1e-12 to e = 100 and |M| up to 1e9.
Anomalie HyperbelGleichung(double M, double e);
// Barker's equation s + s^3 / 3 = W / 3 for the parabola (s = tan(v/2), W as
// in Meeus, Astronomical Algorithms, ch. 34) in closed form,
// s = 2 sinh(asinh(W / 2) / 3): no iteration, no loss of digits for small W.
Anomalie BarkerGleichung(double W);

// Plain 3-vector [AU] or [AU/d].
struct BahnVektor {
    double x = 0, y = 0, z = 0;
};

// The orbit prepared once from its elements: shape, time law and the
// orientation already turned into the B1950 ecliptic.
struct Bahn {
    BahnStatus status = BahnStatus::Ungueltig;  // Konvergiert: usable
    BahnSatz satz = BahnSatz::Komet;
    double q = 0, e = 0;    // perihelion distance [AU], eccentricity
    double a = 0;           // |semi-major axis| [AU]; 0 for the parabola
    JulDatum t0 = 0;        // JD TT at which the mean anomaly is M0
    double M0 = 0;          // mean anomaly at t0 [rad] (0 for a comet: t0 = T)
    double n = 0;           // mean motion [rad/d]; parabola: W per day
    BahnVektor P, Q;        // unit vectors to perihelion and 90 deg further on, B1950 ecliptic
    std::optional<double> H;
    double K = 4.0, G = 0.15;
};

// TRUE for an equinox year in 1000..3000, the span the precession
// polynomials serve (they are fits over a few millennia around 2000).
bool AequinoktiumBrauchbar(double jahr);

// Prepares the orbit. Status Ungueltig (and nothing else usable) for a NaN or
// infinite element, e < 0, q <= 0, a <= 0, e >= 1 with the minor-planet set,
// or an equinox year that AequinoktiumBrauchbar refuses.
Bahn BahnAusElementen(const BahnElemente& el);

// Heliocentric position [AU] at t, mean ecliptic and equinox B1950; status of
// the orbit equation (Ungueltig also for an unusable orbit or a result that
// is not finite). No light time.
BahnVektor HeliozentrischerOrt(const Bahn& bahn, JulDatumTT t, BahnStatus* status = nullptr);

// What the table line needs of the body at t.
struct KometOrt {
    BahnStatus status = BahnStatus::Ungueltig;  // Konvergiert: every field valid
    double lambda = 0, beta = 0;  // geocentric ecliptic longitude (-pi..pi) and latitude, B1950 [rad]
    double Delta = 0;             // Earth to body [AU], light time applied
    double r = 0;                 // Sun to body when the light left it [AU]
    double R = 0;                 // Earth to Sun [AU] (Sonne1950)
    double psi = 0;               // elongation from the Sun [rad, 0..pi], negative west of the Sun
    double i = 0;                 // phase angle Sun-body-Earth [rad, 0..pi], signed like psi
    std::optional<double> m;      // visual magnitude; none without H or where the law has no value
};

// Geocentric astrometric position at t: the Earth from Sonne1950 at t, the body
// at t - tau with the light time tau = Delta / c, two iterations (the residual
// is below 1e-4 of the first correction's effect, far under a millisecond).
// Magnitude: comets H + 5 log10 Delta + 2.5 K log10 r; minor planets the IAU
// H-G system (Bowell et al. 1989, in Asteroids II): H + 5 log10(r Delta)
// - 2.5 log10((1 - G) Phi1 + G Phi2), Phi_k = exp(-A_k tan(i/2)^B_k),
// A = 3.33, 1.87, B = 0.63, 1.22.
KometOrt KometPosition(const Bahn& bahn, JulDatumTT t);
// The magnitude law of KometPosition for the distances r (Sun), Delta (Earth)
// [AU] and the phase angle i [rad]; none without H or where the law has no
// finite value.
std::optional<double> BahnHelligkeit(const Bahn& bahn, double r, double Delta, double i);

}  // namespace astro
