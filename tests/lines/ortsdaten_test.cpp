#include "lines/ortsdaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "astro/planeten.h"
#include "astro/praezession.h"
#include "referenz_daten.h"
#include "settings/einstellungen.h"

namespace {

using astro::Ereignis;
using astro::OhneEreignis;
using astro::Tageslauf;

constexpr double kRad = M_PI / 180.0;

TEST(Sternzeit, Almanach) {
    // GMST from the IAU 1982 expression; the linear formula adds 0.864 s
    // (0.00024 h) through its 0.50001 day and drifts by about 1 s per 30 years.
    struct Fall { const char* quelle; long double jd; float laenge; double stunden, tol_sek; };
    const Fall kFaelle[] = {
        {"2000 Jan 1, 12h UT: 18.6976 h", 2451545.0L, 0.0f, 18.6976, 0.36},
        {"15 deg east adds one hour", 2451545.0L, 15.0f, 19.6976, 0.36},
        {"1950 Jan 1, 0h UT: GMST 6h 40m 18.17s; a negative sum keeps its sign",
         2433282.5L, 0.0f, 6.0 + 40.0 / 60 + 18.17 / 3600 + 0.00024 - 24.0, 2.0},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.quelle);
        EXPECT_NEAR(lines::Sternzeit(f.jd, f.laenge), f.stunden, f.tol_sek / 3600);
    }
}

TEST(Stundenwinkel, AusSternzeit) {
    // hour angle = local sidereal time - RA, brought into 0..2pi (this century);
    // sidereal time 18.6976 h at 2000 Jan 1, 12h UT
    struct Fall { const char* was; double alpha, tau; };
    const Fall kFaelle[] = {
        {"RA 1 rad", 1.0, 18.6976 * M_PI / 12 - 1.0},
        {"RA 5 rad: past 2pi", 5.0, 18.6976 * M_PI / 12 - 5.0 + 2 * M_PI},
        {"RA -1 rad (unreduced RA of date)", -1.0, 18.6976 * M_PI / 12 + 1.0},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        EXPECT_NEAR(lines::Stundenwinkel(f.alpha, 2451545.0L, 0.0f), f.tau, 3e-5);  // 0.36 s
    }
}

TEST(Topozentrisch, Parallaxe) {
    // Body on the local meridian (RA = local sidereal time), Dec 0, seen from
    // 51.74 deg north: the parallax p, sin p = rho/d sin z' (z' the topocentric
    // zenith distance), lowers it along the meridian, RA unchanged. Moon at
    // 0.00257 AU: horizontal parallax 0.949 deg, p = 0.7528 deg = 2710.2".
    // At 1 AU the horizontal parallax is 8.8", here p = 6.9".
    const long double jd = 2451545.0L;
    const float laenge = 7.19f, breite = 51.74f;
    const double lst = lines::Sternzeit(jd, laenge) * 15.0 * kRad;
    struct Fall { const char* was; double entf, ddelta_grad, tol_bogensek; };
    const Fall kFaelle[] = {
        {"Moon", 0.00257, -2710.2 / 3600, 1.0},
        {"1 AU", 1.0, -6.9 / 3600, 0.5},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        double alpha = lst, delta = 0.0, entf = f.entf;
        lines::Topozentrisch(alpha, delta, entf, jd, laenge, breite);
        EXPECT_NEAR(std::remainder(alpha - lst, 2 * M_PI) / kRad * 3600, 0.0, 0.01);
        EXPECT_NEAR(delta / kRad * 3600, f.ddelta_grad * 3600, f.tol_bogensek);
        // nearer by rho cos z
        EXPECT_NEAR((f.entf - entf) * 149597870.0, 6368.0 * std::cos(51.74 * kRad), 60.0);
    }
}

TEST(AequinoktiumAnpassen, Ziel) {
    // RA 0, Dec 0 of B1950 precessed to J2000 (IAU 1976: zeta + z = 2305.78",
    // theta = 1002.22"): RA 0.64049 deg, Dec 0.27839 deg.
    struct Fall { const char* was; bool tag; float aequinokt; long double aktdatum; double ra, dec, tol_bogensek; };
    const Fall kFaelle[] = {
        {"1950 without AequinTag: unchanged", false, 1950.0f, 2451545.0L, 0.0, 0.0, 0.0},
        {"2000", false, 2000.0f, 2433282.5L, 0.64049, 0.27839, 1.0},
        {"AequinTag: the date, whatever Aequinokt", true, 1950.0f, 2451545.0L, 0.64049, 0.27839, 1.0},
        {"AequinTag with Aequinokt 1900", true, 1900.0f, 2451545.0L, 0.64049, 0.27839, 1.0},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        double alpha = 0.0, delta = 0.0;
        lines::AequinoktiumAnpassen(alpha, delta, f.tag, f.aequinokt, f.aktdatum);
        EXPECT_NEAR(alpha / kRad * 3600, f.ra * 3600, f.tol_bogensek);
        EXPECT_NEAR(delta / kRad * 3600, f.dec * 3600, f.tol_bogensek);
    }
}

Tageslauf PlanetLauf(long double jd, double alpha, double delta, float zone, double laenge, double breite) {
    const settings::OrtTyp ort{"Ort", laenge, breite};
    return lines::PlanetAufKulmUnt(jd, alpha, delta, zone, ort);
}

TEST(PlanetAufKulmUnt, Bogen) {
    // S = 0 when |delta| > 90 - |phi|: no rise, no set, the culmination given;
    // the body stays above when delta and phi have one sign
    const double bogen38 = (90.0 + std::asin(std::tan(38 * kRad) * std::tan(51.74 * kRad)) / kRad) / 15.04107;
    struct Fall { const char* was; double delta_grad, breite; bool kein; OhneEreignis grund; double bogen_h; };
    const Fall kFaelle[] = {
        {"+45 deg from 51.74 N: circumpolar", 45.0, 51.74, true, OhneEreignis::NieUnter, 0.0},
        {"-45 deg from 51.74 S: circumpolar", -45.0, -51.74, true, OhneEreignis::NieUnter, 0.0},
        {"-45 deg from 51.74 N: never rises", -45.0, 51.74, true, OhneEreignis::NieAuf, 0.0},
        {"+38 deg from 51.74 N: rises", 38.0, 51.74, false, {}, bogen38},
        {"equator: 90 deg / 15.04107", 20.0, 0.0, false, {}, 90.0 / 15.04107},
        {"north pole", 10.0, 90.0, true, OhneEreignis::NieUnter, 0.0},
        {"north pole, southern declination", -10.0, 90.0, true, OhneEreignis::NieAuf, 0.0},
        {"south pole, declination 0", 0.0, -90.0, true, OhneEreignis::NieUnter, 0.0},
        {"north pole, declination 0", 0.0, 90.0, true, OhneEreignis::NieUnter, 0.0},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        const Tageslauf l = PlanetLauf(2451545.0L, 1.0, f.delta_grad * kRad, 1.0f, 7.19, f.breite);
        ASSERT_TRUE(l.kulm.Da());
        EXPECT_TRUE(l.mit_kulmination);
        if (f.kein) {
            EXPECT_EQ(l.auf, Ereignis::Keins(f.grund));
            EXPECT_EQ(l.unt, Ereignis::Keins(f.grund));
            continue;
        }
        // rise and set around the culmination
        ASSERT_TRUE(l.auf.Da() && l.unt.Da());
        EXPECT_NEAR(std::remainder(l.kulm.Stunden() - l.auf.Stunden(), 24.0), f.bogen_h, 1e-4);
        EXPECT_NEAR(std::remainder(l.unt.Stunden() - l.kulm.Stunden(), 24.0), f.bogen_h, 1e-4);
    }
}

TEST(PlanetAufKulmUnt, Mitternacht) {
    // a culmination at 23h 59m 55s UT (zone 0) is a time of the same date
    const long double jd = 2451545.0L + 0.5L - 4.5L / 86400.0L;
    const double alpha = lines::Sternzeit(jd, 0.0f) * 15.0 * kRad;
    const Tageslauf l = PlanetLauf(jd, alpha, 0.1, 0.0f, 0.0, 30.0);
    ASSERT_TRUE(l.kulm.Da());
    EXPECT_NEAR(l.kulm.Stunden(), 24.0 - 5.0 / 3600, 2.0 / 3600);
}

TEST(PlanetAufKulmUnt, AbsurdeEingaben) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall { const char* was; long double jd; double delta, breite; float zone; };
    const Fall kFaelle[] = {
        {"NaN date", (long double)nan, 0.1, 51.0, 1.0f},
        {"date 1e30", 1e30L, 0.1, 51.0, 1.0f},
        {"date -1e30", -1e30L, 0.1, 51.0, 1.0f},
        {"latitude 100", 2451545.0L, 0.1, 100.0, 1.0f},
        {"latitude 1e30", 2451545.0L, 0.1, 1e30, 1.0f},
        {"latitude NaN", 2451545.0L, 0.1, nan, 1.0f},
        {"declination 90 deg", 2451545.0L, M_PI / 2, 51.0, 1.0f},
        {"zone -1e30", 2451545.0L, 0.1, 51.0, -1e30f},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        const Tageslauf l = PlanetLauf(f.jd, 1.0, f.delta, f.zone, 7.19, f.breite);
        EXPECT_TRUE(l.mit_kulmination);
        EXPECT_TRUE(l.kulm.Da());
    }
}

// Planets from the program's own chain (mean elements, B1950 ecliptic ->
// equator -> precessed to the date) against the reference times of true
// motion. The fixed position ignores the planet's motion over the day, and the
// method's divisor 23.93447 stretches the hour angle (19.7 s per hour of it).
struct PlanetFall {
    const char* koerper;
    int16_t n;
    double tol_min;  // for rise, culmination and set [min]
};
const PlanetFall kPlaneten[] = {
    // measured worst cases rounded up to the minute: Mercury's rise at Tromso
    // (1957-07-18, grazing at 69.65 deg while its declination runs), Jupiter's
    // set at Tromso (1976-11-13), Uranus's rise at Tromso (1957-09-04), the
    // others below 10 minutes
    {"Mercury", 1, 16}, {"Venus", 2, 9},  {"Mars", 3, 7},    {"Jupiter", 4, 14},
    {"Saturn", 5, 9},   {"Uranus", 6, 11}, {"Neptune", 7, 6}, {"Pluto", 8, 8},
};

// minutes between two times of day, across midnight
double TageszeitDiffMin(double a, double b) { return std::fabs(std::remainder(a - b, 24.0)) * 60.0; }

TEST(PlanetAufKulmUnt, GegenReferenz) {
    const std::vector<referenz::RiseSetZeile> zeilen = referenz::LeseRiseSet();
    for (const PlanetFall& p : kPlaneten) {
        double worst[3] = {0, 0, 0};
        std::string worst_zeile[3];
        for (const referenz::RiseSetZeile& z : zeilen) {
            if (z.koerper != p.koerper) continue;
            const std::string name = z.ort + " " + z.datum + " " + z.koerper;
            SCOPED_TRACE(name);
            const long double jd = z.jd_mitternacht + 0.5L;
            double lambda, beta, Delta, psi, r, R, alpha, delta;
            astro::PlanetPosition(astro::PlanetTabelle(p.n), jd, lambda, beta, Delta, psi, r, R);
            astro::EklInAequ(lambda, beta, alpha, delta);
            astro::PraezAequator(alpha, delta, astro::kB1950, jd);
            const Tageslauf l = PlanetLauf(jd, alpha, delta, float(z.zone), z.laenge, z.breite);
            const auto stunden = [](const Ereignis& e) { return e.Da() ? e.Stunden() : -1.0; };
            const double t[3] = {stunden(l.auf), stunden(l.kulm), stunden(l.unt)};
            const std::string s = std::to_string(t[0]) + " " + std::to_string(t[1]) + " " + std::to_string(t[2]);
            const std::vector<double>* ref[3] = {&z.auf, &z.kulm, &z.unt};
            // no rise and set exactly where the reference has the planet up or down all day
            const bool ref_kein = (z.notiz == "up all day" || z.notiz == "down all day");
            EXPECT_EQ(t[0] < 0.0, ref_kein) << s;
            EXPECT_EQ(t[2] < 0.0, ref_kein) << s;
            if (ref_kein) {
                const OhneEreignis grund = z.notiz == "up all day" ? OhneEreignis::NieUnter : OhneEreignis::NieAuf;
                EXPECT_EQ(l.auf, Ereignis::Keins(grund)) << z.notiz;
            }
            EXPECT_GE(t[1], 0.0) << s;
            for (int k = 0; k < 3; ++k) {
                if (t[k] < 0.0) continue;
                // the times belong to one transit near the date: an event that
                // the reference has on no time of this date lies at its midnight;
                // of two on the date (Venus "2 rises", Jupiter "2 sets", Uranus
                // "2 transits") the method gives one, the nearer counts
                double d = ref[k]->empty() ? TageszeitDiffMin(t[k], 0.0) : 1e9;
                for (double rt : *ref[k]) d = std::min(d, TageszeitDiffMin(t[k], rt));
                EXPECT_LE(d, p.tol_min) << "event " << k << ": " << s;
                if (d > worst[k]) { worst[k] = d; worst_zeile[k] = name; }
            }
        }
        EXPECT_GT(worst[1], 0.0);
        std::printf("%-8s rise %.1f (%s) culm %.1f (%s) set %.1f (%s)\n", p.koerper, worst[0], worst_zeile[0].c_str(),
                    worst[1], worst_zeile[1].c_str(), worst[2], worst_zeile[2].c_str());
    }
}

}  // namespace
