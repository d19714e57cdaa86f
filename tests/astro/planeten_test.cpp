#include "astro/planeten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "absurde_werte.h"
#include "referenz_daten.h"

namespace {

using namespace astro;
using referenz::GradInRad;
using referenz::RadInGrad;

constexpr double PI = 3.14159265358979324;

// Tolerances about 1.3 x the worst case of unperturbed mean elements on the
// reference set 1950..2050; the great inequality of Jupiter and Saturn and the
// outer planets' perturbations are missing from the model, hence the degrees.
struct PlanetFall {
    int n;
    const char* koerper;
    double tol_laenge_sek;  // longitude x cos(latitude) ["]
    double tol_breite_sek;  // latitude ["]
    double tol_abstand_ae;  // geocentric distance [AU]
};
const PlanetFall kPlaneten[] = {
    {1, "Mercury", 60.0, 10.0, 2.5e-4},
    {2, "Venus", 15.0, 5.0, 1e-4},
    {3, "Mars", 180.0, 10.0, 4.5e-4},
    {4, "Jupiter", 1.7 * 3600.0, 120.0, 0.035},
    {5, "Saturn", 1.05 * 3600.0, 130.0, 0.045},
    {6, "Uranus", 0.5 * 3600.0, 25.0, 0.05},
    {7, "Neptune", 0.33 * 3600.0, 15.0, 0.09},
    {8, "Pluto", 0.35 * 3600.0, 250.0, 0.22},
};

// Geocentric B1950 position, the signed elongation and the Sun's distance
// against the reference planet and Sun of the same instant.
TEST(Planeten, B1950GegenReferenz) {
    const auto sonnen = referenz::Positionen("Sun", "B1950");
    for (const PlanetFall& p : kPlaneten) {
        const auto zeilen = referenz::Positionen(p.koerper, "B1950");
        ASSERT_EQ(zeilen.size(), sonnen.size()) << p.koerper;
        for (std::size_t k = 0; k < zeilen.size(); ++k) {
            const referenz::Position& z = zeilen[k];
            const referenz::Position& s = sonnen[k];
            SCOPED_TRACE(z.zeile);
            ASSERT_EQ(z.jd, s.jd);
            double laenge = 0.0, breite = 0.0, entfernung = 0.0, elongation = 0.0, r = 0.0, R = 0.0;
            PlanetPosition(PlanetTabelle(p.n), z.jd, laenge, breite, entfernung, elongation, r, R);
            const double cos_b = std::cos(GradInRad(z.lat_grad));
            EXPECT_NEAR(referenz::WinkelDiffSek(RadInGrad(laenge), z.lon_grad) * cos_b, 0.0,
                        p.tol_laenge_sek);
            EXPECT_NEAR((RadInGrad(breite) - z.lat_grad) * 3600.0, 0.0, p.tol_breite_sek);
            EXPECT_NEAR(entfernung - z.dist_ae, 0.0, p.tol_abstand_ae);
            // the Sun's distance comes from the solar series (3e-6 AU)
            EXPECT_NEAR(R - s.dist_ae, 0.0, 3e-6);

            // elongation: angle planet-Earth-Sun, positive east of the Sun; its
            // error is bounded by the planet's and the Sun's (3") position errors
            const double dl = GradInRad(z.lon_grad - s.lon_grad);
            double erwartet = std::acos(std::cos(GradInRad(z.lat_grad)) * std::cos(dl));
            if (std::sin(dl) < 0.0) erwartet = -erwartet;
            EXPECT_NEAR(RadInGrad(elongation - erwartet) * 3600.0, 0.0,
                        p.tol_laenge_sek + p.tol_breite_sek + 3.0);
        }
    }
}

// Geocentric B1950 longitudes at JD 2451545.0 that the element table yields,
// as published with it to 0.1 deg.
TEST(Planeten, LaengenZuJ2000) {
    const double kErwartetGrad[9] = {0.0, 271.2, 240.9, 327.3, 23.6, 39.6, 314.1, 302.5, 250.7};
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(PlanetTabelle(n).Name);
        double laenge = 0.0, breite = 0.0, entfernung = 0.0, elongation = 0.0, r = 0.0, R = 0.0;
        PlanetPosition(PlanetTabelle(n), 2451545.0L, laenge, breite, entfernung, elongation, r, R);
        EXPECT_NEAR(referenz::WinkelDiffSek(RadInGrad(laenge), kErwartetGrad[n]) / 3600.0, 0.0, 0.05);
    }
}

// Special points of the ellipse: perihelion at M = 0, uniform motion on a circle.
struct BahnFall {
    const char* name;
    double M, a, e, i, Knoten, Perihel;
    double r, laenge, breite;  // expected [AU, rad, rad]
};
TEST(Planeten, KeplerBahnSonderfaelle) {
    // perihelion: u = Perihel - Knoten; latitude asin(sin i sin u),
    // longitude Knoten + atan2(cos i sin u, cos u)
    const double i = 0.3, Om = 1.0, pi_q = 2.2, u = pi_q - Om;
    const BahnFall faelle[] = {
        {"perihelion, M = 0", 0.0, 1.5, 0.2, i, Om, pi_q, 1.5 * 0.8,
         Om + std::atan2(std::cos(i) * std::sin(u), std::cos(u)), std::asin(std::sin(i) * std::sin(u))},
        {"perihelion after whole revolutions", 4.0 * PI, 1.5, 0.2, i, Om, pi_q, 1.5 * 0.8,
         Om + std::atan2(std::cos(i) * std::sin(u), std::cos(u)), std::asin(std::sin(i) * std::sin(u))},
        {"circle in the ecliptic: longitude = perihelion + M", 0.7, 2.0, 0.0, 0.0, 0.4, 1.1, 2.0,
         1.8, 0.0},
        {"circle, negative M stays negative", -2.0, 2.0, 0.0, 0.0, 0.4, 1.1, 2.0, -0.9, 0.0},
        {"aphelion, M = pi", PI, 3.0, 0.25, 0.0, 0.0, 0.5, 3.0 * 1.25, 0.5 + PI, 0.0},
    };
    for (const BahnFall& f : faelle) {
        SCOPED_TRACE(f.name);
        double r = 0.0, laenge = 0.0, breite = 0.0;
        KeplerBahn(f.M, f.a, f.e, f.i, f.Knoten, f.Perihel, r, laenge, breite);
        EXPECT_NEAR(r, f.r, 1e-12);
        EXPECT_NEAR(std::remainder(laenge - f.laenge, 2.0 * PI), 0.0, 1e-7);
        EXPECT_NEAR(breite, f.breite, 1e-9);
    }
}

// Kepler's equation has no solution the iteration could reach for these; it
// must still end after its bounded number of steps (no hang).
TEST(Planeten, KeplerEndetFuerUnsinnigeEingaben) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double faelle[][2] = {{nan, 0.2},  {0.5, nan}, {inf, 0.2}, {1e300, 0.2},
                                {1.0, 1.0},  {2.0, 1.5}, {1.0, 1e300}, {1.0, -inf}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "M " << f[0] << ", e " << f[1]);
        double r = 0.0, laenge = 0.0, breite = 0.0;
        KeplerBahn(f[0], 1.0, f[1], 0.1, 0.2, 0.3, r, laenge, breite);
        EXPECT_FALSE(std::fabs(breite) > PI / 2) << breite;
    }
}

TEST(Planeten, UnsinnigeDaten) {
    for (const JulDatum jd : absurd::kDaten) {
        SCOPED_TRACE(double(jd));
        for (int n = 1; n <= 8; ++n) {
            double laenge = 0.0, breite = 0.0, entfernung = 0.0, elongation = 0.0, r = 0.0, R = 0.0;
            PlanetPosition(PlanetTabelle(n), jd, laenge, breite, entfernung, elongation, r, R);
            EXPECT_FALSE(std::fabs(breite) > PI / 2) << breite;
        }
    }
}

}  // namespace
