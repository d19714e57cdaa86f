#include "astro/pluto.h"

#include <gtest/gtest.h>

#include <libnova/libnova.h>

#include <cmath>
#include <vector>

#include "plutobahn.h"

namespace {

using werkzeug::Vektor;
using werkzeug::Zustand;

constexpr double kBogensekProRad = 206264.80624709636;
constexpr long double kPi = 3.141592653589793238462643L;
constexpr long double kJD1800 = 2378496.5L;  // 1800 Jan 1, 0h
constexpr long double kJD2200 = 2524593.5L;  // 2200 Jan 1

long double Betrag(const Vektor& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
Vektor Minus(const Vektor& a, const Vektor& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

// Angle between two directions ["].
double Winkel(const Vektor& a, const Vektor& b) {
    const long double na = Betrag(a), nb = Betrag(b);
    const Vektor d = {a[0] / na - b[0] / nb, a[1] / na - b[1] / nb, a[2] / na - b[2] / nb};
    return double(2.0L * std::asin(0.5L * Betrag(d))) * kBogensekProRad;
}

Vektor Tafel(long double jd) {
    const astro::Vek3 p = astro::PlutoTafelOrt(jd);
    return {p.x, p.y, p.z};
}

Vektor Erde(long double jd) {
    ln_helio_posn h{};
    ln_get_earth_helio_coords(double(jd), &h);
    const long double L = h.L * kPi / 180.0L, B = h.B * kPi / 180.0L;
    return {h.R * std::cos(B) * std::cos(L), h.R * std::cos(B) * std::sin(L), h.R * std::sin(B)};
}

// The integrator of the table's generator on two bodies: Pluto's orbit (its
// state of J2000 from Meeus' theory, e = 0.25) carried from 1800 to 2200 with
// the generator's step of a day keeps its energy and angular momentum, and
// carried back arrives where it started.
TEST(PlutoBahn, ZweiKoerperErhaltenUndUmkehrbar) {
    const long double mu = werkzeug::kGaussQuadrat;
    const Vektor vor = werkzeug::MeeusPluto(2451546.0L), nach = werkzeug::MeeusPluto(2451544.0L);
    const Zustand start{werkzeug::MeeusPluto(2451545.0L),
                        {0.5L * (vor[0] - nach[0]), 0.5L * (vor[1] - nach[1]), 0.5L * (vor[2] - nach[2])}};
    std::vector<long double> zeiten;
    for (long double t = kJD1800 + 3652.5L; t <= kJD2200; t += 3652.5L) zeiten.push_back(t);
    const std::vector<Zustand> hin = werkzeug::Integrieren(start, kJD1800, zeiten, werkzeug::ZweiKoerper(mu), 1.0L);
    const long double e0 = werkzeug::Energie(start, mu);
    const Vektor l0 = werkzeug::Drehimpuls(start);
    EXPECT_LT(e0, 0.0L);  // bound: an ellipse
    for (std::size_t i = 0; i < hin.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(std::fabs(werkzeug::Energie(hin[i], mu) / e0 - 1.0L), 1e-12L);
        EXPECT_LT(Betrag(Minus(werkzeug::Drehimpuls(hin[i]), l0)) / Betrag(l0), 1e-12L);
    }
    // an ellipse of Pluto's eccentricity: e^2 = 1 + 2 E L^2 / mu^2
    const long double l = Betrag(l0);
    EXPECT_NEAR(double(std::sqrt(1.0L + 2.0L * e0 * l * l / (mu * mu))), 0.25, 0.01);
    const std::vector<Zustand> zurueck =
        werkzeug::Integrieren(hin.back(), zeiten.back(), {kJD1800}, werkzeug::ZweiKoerper(mu), 1.0L);
    EXPECT_LT(Betrag(Minus(zurueck[0].r, start.r)) / Betrag(start.r), 1e-12L);
    EXPECT_LT(Betrag(Minus(zurueck[0].v, start.v)) / Betrag(start.v), 1e-12L);
}

// Kepler's third law: a circular orbit of 30 AU turns by 90 degrees in a
// quarter of its period, also integrated backwards.
TEST(PlutoBahn, KreisbahnNachKepler) {
    const long double mu = werkzeug::kGaussQuadrat, a = 30.0L;
    const long double v = std::sqrt(mu / a), periode = 2.0L * kPi * std::sqrt(a * a * a / mu);
    const Zustand start{{a, 0.0L, 0.0L}, {0.0L, v, 0.0L}};
    const std::vector<Zustand> z = werkzeug::Bahn(start, kJD1800, {kJD1800 + 0.25L * periode, kJD1800 - 0.25L * periode},
                                                  werkzeug::ZweiKoerper(mu), 1.0L);
    EXPECT_LT(Betrag(Minus(z[0].r, {0.0L, a, 0.0L})), 1e-10L);
    EXPECT_LT(Betrag(Minus(z[1].r, {0.0L, -a, 0.0L})), 1e-10L);
}

// The table against Meeus' Pluto (libnova), the theory it was fitted to,
// every 10 days of that theory's years 1885..2099: the geometric geocentric
// direction (Earth of VSOP87) within 1", the distance from the Sun within
// 1e-4 AU.
TEST(PlutoTafel, GegenMeeusImGueltigkeitsbereich) {
    double winkel = 0.0, abstand = 0.0;
    for (long double t = 2409177.5L; t < 2488069.5L; t += 10.0L) {
        const Vektor p = Tafel(t), m = werkzeug::MeeusPluto(t), e = Erde(t);
        winkel = std::fmax(winkel, Winkel(Minus(p, e), Minus(m, e)));
        abstand = std::fmax(abstand, double(std::fabs(Betrag(p) - Betrag(m))));
    }
    EXPECT_LE(winkel, 1.0);
    EXPECT_LE(abstand, 1e-4);
}

// Beyond Meeus' years, against an independent Pluto: astronomy-engine 2.1.19
// (HelioVector, its own integrated Pluto, turned to the ecliptic of J2000 by
// its Rotation_EQJ_ECL) at 0h TT. That Pluto is itself some 20" off a
// DE431-based ephemeris within 1950..2050; the table measured 25", 12", 20" and
// 40" from it (the program's mean elements: 1.45 deg in 1800, 2.4 deg in 2199).
TEST(PlutoTafel, GegenAstronomyEngineAusserhalbVonMeeus) {
    struct Fall {
        long double jd_tt;
        Vektor p;
    };
    const Fall faelle[] = {
        {2378496.5L, {36.3310867617L, -16.6979754604L, -8.7184641102L}},  // 1800 Jan 1
        {2396758.5L, {40.3652822075L, 23.4687292853L, -14.1871908645L}},  // 1850 Jan 1
        {2506331.5L, {8.7094558615L, 45.2741628220L, -7.3633464096L}},    // 2150 Jan 1
        {2524593.5L, {-27.4187132931L, 22.3433192074L, 5.5432257307L}},   // 2200 Jan 1
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(double(f.jd_tt));
        EXPECT_LE(Winkel(Tafel(f.jd_tt), f.p), 60.0);
        EXPECT_NEAR(double(Betrag(Tafel(f.jd_tt))), double(Betrag(f.p)), 5e-3);
    }
}

// Over the whole table: neighbouring series meet at their common end (no
// interval lost or shifted), the range covers 1800..2200 with a margin, and
// Pluto stays on a sensible orbit (29.6..49.4 AU from the Sun, speed under
// 6.2 km/s) and moves on in its sense of revolution.
TEST(PlutoTafel, StetigUndPlausibelUeber1800Bis2200) {
    const astro::PlutoTafel& t = astro::kPlutoTafel;
    EXPECT_TRUE(astro::PlutoTafelGilt(kJD1800 - 365.0L));
    EXPECT_TRUE(astro::PlutoTafelGilt(kJD2200 + 365.0L));
    EXPECT_FALSE(astro::PlutoTafelGilt(t.anfang - 1e-6L));
    EXPECT_FALSE(astro::PlutoTafelGilt(t.anfang + t.intervalle * static_cast<long double>(t.laenge)));
    for (int i = 1; i < t.intervalle; ++i) {
        const long double grenze = t.anfang + i * static_cast<long double>(t.laenge);
        SCOPED_TRACE(i);
        EXPECT_LT(Betrag(Minus(Tafel(grenze - 1e-7L), Tafel(grenze + 1e-7L))), 1e-8L);
    }
    const long double kmProAE = 149597870.7L;
    for (long double jd = t.anfang; jd < t.anfang + t.intervalle * static_cast<long double>(t.laenge); jd += 50.0L) {
        const Vektor p = Tafel(jd), q = Tafel(jd + 1.0L);
        EXPECT_GT(Betrag(p), 29.6L);
        EXPECT_LT(Betrag(p), 49.4L);
        EXPECT_LT(Betrag(Minus(q, p)) * kmProAE / 86400.0L, 6.2L);
        EXPECT_GT(p[0] * q[1] - p[1] * q[0], 0.0L);  // prograde
    }
}

}  // namespace
