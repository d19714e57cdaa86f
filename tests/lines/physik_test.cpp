#include "lines/physik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "astro/genau.h"
#include "astro/koerper.h"
#include "astro/planeten.h"
#include "astro/praezession.h"
#include "referenz_daten.h"

namespace {

constexpr double kRad = M_PI / 180.0;

double Grad(double rad) { return rad / kRad; }
// difference of two angles in degrees, across 0/360
double WinkelDiff(double a, double b) { return std::remainder(a - b, 360.0); }

using astro::Daten;
using astro::Koerper;

// The engine's working values of planet n at jd: the program's own planet
// theory, B1950 equator.
lines::Arbeitswerte PlanetWerte(Koerper k, long double jd) {
    lines::Arbeitswerte w;
    astro::PlanetPosition(astro::PlanetTabelle(astro::PlanetNummer(k)), jd, w.lambda, w.beta, w.Delta, w.psi, w.r,
                          w.R);
    astro::EklInAequ(w.lambda, w.beta, w.alpha, w.delta);
    return w;
}

TEST(PhysEphemeride, SonneMeeus29a) {
    // Meeus, Astronomical Algorithms, ex. 29.a, 1992 Oct 13.0: P = 26.27,
    // B0 = 5.99, L0 = 238.63 deg; R = 0.99761 AU (ex. 25.b). The disc's node is
    // held at 75.75 deg and P is a short Fourier series in the Sun's longitude.
    lines::Arbeitswerte w;
    w.Delta = 5.0;
    w.phasenwinkel = 0.123;
    lines::PhysikDaten(Daten(Koerper::Sonne), true, false, 2448908.5L, w);
    // printed to 0.01 deg
    EXPECT_NEAR(Grad(w.P), 26.27, 0.02);
    EXPECT_NEAR(Grad(w.B), 5.99, 0.02);
    EXPECT_NEAR(WinkelDiff(Grad(w.ZM), 238.63), 0.0, 0.02);
    EXPECT_NEAR(w.Delta, 0.99761, 0.0001);  // the Sun's distance replaces Delta
    EXPECT_EQ(w.phasenwinkel, 0.123);         // the Sun has no phase angle
}

TEST(PhysEphemeride, MeeusBeispiele) {
    // Printed values of worked examples for 1992 Dec 16, 0h; positions from the
    // program's mean elements (Jupiter, Saturn off by up to a few arc-minutes).
    struct Fall {
        const char* quelle;
        Koerper k;
        long double jd;
        double P, B, ZM, ZM2;  // deg; NAN: not given
        double tol_grad;
    };
    const Fall kFaelle[] = {
        // ex. 43.b: P = 24.80, DE = -2.48, omega1 = 268.06, omega2 = 72.74; the
        // book's meridians include the phase correction (0.4 deg here)
        {"Meeus ex. 43.b, Jupiter", Koerper::Jupiter, 2448972.5L, 24.80, -2.48, 268.06, 72.74, 0.2},
        // ex. 45.a: B = 16.442, P = 6.741 (the ring's minor axis = Saturn's axis)
        {"Meeus ex. 45.a, Saturn", Koerper::Saturn, 2448972.5L, 6.741, 16.442, NAN, NAN, 0.1},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.quelle);
        lines::Arbeitswerte w = PlanetWerte(f.k, f.jd);
        lines::PhysEphemeride(Daten(f.k), f.jd, w);
        EXPECT_NEAR(WinkelDiff(Grad(w.P), f.P), 0.0, f.tol_grad);
        EXPECT_NEAR(Grad(w.B), f.B, f.tol_grad);
        if (!std::isnan(f.ZM)) {
            EXPECT_NEAR(WinkelDiff(Grad(w.ZM), f.ZM), 0.0, f.tol_grad);
            EXPECT_NEAR(WinkelDiff(Grad(w.ZM2), f.ZM2), 0.0, f.tol_grad);
        }
    }
}

TEST(PhysEphemeride, Rotationssinn) {
    // With the geometry held fixed, the central meridian grows by the rotation
    // rate |W1| per day in every system (IAU: west longitudes for prograde
    // rotators, east longitudes for the retrograde Venus, Uranus and Pluto).
    using K = Koerper;
    struct Fall { const char* was; Koerper k; double grad_pro_tag; bool system2; };
    const Fall kFaelle[] = {
        {"Mercury", K::Merkur, 6.1385026, false},      {"Venus, retrograde", K::Venus, 1.4814205, false},
        {"Mars", K::Mars, 350.89197, false},           {"Jupiter system I", K::Jupiter, 877.9, false},
        {"Jupiter system II", K::Jupiter, 870.27, true}, {"Saturn", K::Saturn, 844.3, false},
        {"Uranus, retrograde", K::Uranus, 554.913, false}, {"Neptune", K::Neptun, 468.75, false},
        {"Pluto, retrograde", K::Pluto, 56.364, false},
    };
    const long double jd0 = 2451545.0L;
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        double zm[2];
        for (int k = 0; k < 2; ++k) {
            lines::Arbeitswerte w;
            w.alpha = 1.0;
            w.delta = 0.2;
            w.Delta = 1.0;
            lines::PhysEphemeride(Daten(f.k), jd0 + k, w);
            zm[k] = Grad(f.system2 ? w.ZM2 : w.ZM);
            EXPECT_GE(zm[k], 0.0);
        }
        // 0.001 deg: the W2 term and the pole's drift over one day
        EXPECT_NEAR(WinkelDiff(zm[1] - zm[0], f.grad_pro_tag), 0.0, 0.001);
    }
}

TEST(PhysikDaten, Auswahl) {
    // which values a line's switches make: 99 marks an untouched value
    struct Fall {
        const char* was;
        Koerper k;
        bool phys, hell;
        bool phase, ephem;  // phase angle computed; P, B (ZM) computed
    };
    const Fall kFaelle[] = {
        {"Saturn, magnitude only: the ring tilt B is needed", Koerper::Saturn, false, true, true, true},
        {"Jupiter, magnitude only: no phase term", Koerper::Jupiter, false, true, false, false},
        {"Mars, magnitude only", Koerper::Mars, false, true, true, false},
        {"Venus, physical ephemeris", Koerper::Venus, true, false, true, true},
        {"Moon, physical ephemeris: its phase angle is the engine's", Koerper::Mond, true, true, false, false},
        {"fixed point", Koerper::Nordpunkt, true, true, false, false},
        {"the comet: a phase angle, no rotation", Koerper::Komet, true, true, true, false},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        lines::Arbeitswerte w;
        w.alpha = 1.0, w.delta = 0.3, w.Delta = 1.2, w.r = 0.8, w.R = 0.99, w.psi = -0.5;
        w.phasenwinkel = w.P = w.B = w.ZM = 99.0;
        lines::PhysikDaten(Daten(f.k), f.phys, f.hell, 2451545.0L, w);
        EXPECT_EQ(w.phasenwinkel != 99.0, f.phase);
        EXPECT_EQ(w.P != 99.0, f.ephem);
        EXPECT_EQ(w.B != 99.0, f.ephem);
        if (f.phase) {
            // the triangle Sun-planet-Earth, signed like the elongation
            EXPECT_NEAR(w.phasenwinkel, -std::acos((1.2 * 1.2 + 0.8 * 0.8 - 0.99 * 0.99) / (2 * 1.2 * 0.8)), 1e-12);
        }
    }
}

TEST(VisuelleHelligkeit, Formeln) {
    // G. Mueller's magnitudes (Meeus, Astronomical Algorithms, ch. 41)
    struct Fall {
        const char* quelle;
        Koerper k;
        double i_grad, B_grad, r, Delta, m, tol;
    };
    using K = Koerper;
    const Fall kFaelle[] = {
        {"Meeus ex. 41.a: Venus 1992 Dec 20, printed -3.8", K::Venus, 72.96, 0, 0.724604, 0.910947, -3.8, 0.05},
        {"Mercury at i = 50: 1.16 + 5 log(r Delta)", K::Merkur, 50.0, 0, 0.4, 1.0, 1.16 + 5 * std::log10(0.4), 0.001},
        {"Mercury, waning side: |i| counts", K::Merkur, -50.0, 0, 0.4, 1.0, 1.16 + 5 * std::log10(0.4), 0.001},
        {"Mars: -1.30 + 0.01486 i", K::Mars, 40.0, 0, 1.5, 0.6, -1.30 + 0.5944 + 5 * std::log10(0.9), 1e-4},
        {"Jupiter: -8.93, no phase term", K::Jupiter, 10.0, 0, 5.2, 4.2, -8.93 + 5 * std::log10(5.2 * 4.2), 1e-4},
        // -8.68 + 0.044 i - 2.60 sin|B| + 1.25 sin^2 B
        {"Saturn, rings open 26.7 deg south", K::Saturn, 6.0, -26.7, 9.2, 8.3,
         -8.68 + 0.264 - 2.60 * std::sin(26.7 * kRad) + 1.25 * std::pow(std::sin(26.7 * kRad), 2) + 5 * std::log10(9.2 * 8.3), 1e-4},
        {"Saturn, rings edge-on", K::Saturn, 0.0, 0.0, 9.5, 8.5, -8.68 + 5 * std::log10(9.5 * 8.5), 1e-4},
        {"Uranus: -6.85", K::Uranus, 2.0, 0, 19.2, 18.5, -6.85 + 5 * std::log10(19.2 * 18.5), 1e-4},
        {"Neptune: -7.05", K::Neptun, 1.0, 0, 30.0, 29.5, -7.05 + 5 * std::log10(30.0 * 29.5), 1e-4},
        {"Pluto: -1.0", K::Pluto, 1.0, 0, 30.0, 29.0, -1.0 + 5 * std::log10(30.0 * 29.0), 1e-4},
        {"the Sun has no magnitude column", K::Sonne, 0.0, 0, 1.0, 1.0, 0.0, 0.0},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.quelle);
        lines::Arbeitswerte w;
        w.phasenwinkel = f.i_grad * kRad;
        w.B = f.B_grad * kRad;
        w.r = f.r;
        w.Delta = f.Delta;
        EXPECT_NEAR(lines::VisuelleHelligkeit(Daten(f.k), w), f.m, f.tol);
    }
}

// physical.csv (PyEphem, light time included) joined with the B1950 places of
// positions.csv at the same instants.
struct PhysRef {
    std::string iso, body;
    long double jd;
    double elong, phase_pct, mag, size, Delta, r, ra, dec;
};
std::vector<PhysRef> LesePhysik() {
    std::map<std::string, std::pair<double, double>> b1950;
    for (const char* koerper : {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus",
                                "Neptune", "Pluto"})
        for (const referenz::Position& p : referenz::Positionen(koerper, "B1950"))
            b1950[p.zeile.substr(0, p.zeile.find(',')) + p.koerper] = {p.ra_grad, p.dec_grad};
    std::vector<PhysRef> v;
    std::ifstream ein(std::string(ZYL_REFERENZ) + "/physical.csv");
    std::string z;
    std::getline(ein, z);
    while (std::getline(ein, z)) {
        const auto f = referenz::Felder(z, ',');
        if (f.size() < 9) continue;
        PhysRef p{f[1], f[2], std::strtold(f[0].c_str(), nullptr), std::stod(f[3]), std::stod(f[4]), std::stod(f[5]),
                  std::stod(f[6]), std::stod(f[7]), f[8].empty() ? 0.0 : std::stod(f[8]), 0, 0};
        const auto pos = b1950.find(f[0] + f[2]);
        if (pos != b1950.end()) {
            p.ra = pos->second.first * kRad;
            p.dec = pos->second.second * kRad;
        }
        v.push_back(p);
    }
    return v;
}

TEST(PhysikDaten, GegenPyEphem) {
    // Loose checks only. The phase comes from the same distances (0.01 %).
    // PyEphem's magnitudes follow other formulae than Mueller's 1893 ones
    // (brighter zero points today; Mercury and Venus differ most at large phase
    // angles; its own ring term for Saturn): up to 0.7 mag. Its radii differ
    // (Venus with cloud tops, Neptune 24764 km against 24300, Pluto 1195 km
    // against 2500 is beyond comparison).
    using K = Koerper;
    struct Grenze { const char* body; Koerper k; double tol_mag, tol_size_rel; };
    const Grenze kGrenzen[] = {
        {"Sun", K::Sonne, 0, 0.0001},      {"Moon", K::Mond, 0, 0.002},
        {"Mercury", K::Merkur, 0.7, 0.005}, {"Venus", K::Venus, 0.6, 0.015},
        {"Mars", K::Mars, 0.3, 0.005},      {"Jupiter", K::Jupiter, 0.4, 0.002},
        {"Saturn", K::Saturn, 0.3, 0.005},  {"Uranus", K::Uranus, 0.4, 0.01},
        {"Neptune", K::Neptun, 0.2, 0.025}, {"Pluto", K::Pluto, 0.1, 0.0},
    };
    const std::vector<PhysRef> ref = LesePhysik();
    std::map<long double, double> sonne;
    for (const PhysRef& p : ref)
        if (p.body == "Sun") sonne[p.jd] = p.Delta;
    for (const Grenze& g : kGrenzen) {
        for (const PhysRef& p : ref) {
            if (p.body != g.body) continue;
            SCOPED_TRACE(p.iso + " " + p.body);
            lines::Arbeitswerte w;
            w.Delta = p.Delta;
            const double size = lines::ScheinbarerDurchmesser(Daten(g.k), w);
            if (g.tol_size_rel > 0.0) {
                EXPECT_NEAR(size / p.size, 1.0, g.tol_size_rel);
            }
            if (!astro::IstPlanet(g.k)) continue;
            w.r = p.r;
            w.R = sonne[p.jd];
            w.psi = p.elong * kRad;
            w.alpha = p.ra;
            w.delta = p.dec;
            lines::PhysikDaten(Daten(g.k), true, true, p.jd, w);
            EXPECT_EQ(w.phasenwinkel < 0.0, p.elong < 0.0);
            EXPECT_NEAR(50.0 * (1.0 + std::cos(w.phasenwinkel)), p.phase_pct, 0.01);
            EXPECT_NEAR(lines::VisuelleHelligkeit(Daten(g.k), w), p.mag, g.tol_mag);
        }
    }
}

TEST(PhysikDaten, AbsurdeEingaben) {
    // nothing may hang or be undefined (the sanitizer build checks the latter)
    using K = Koerper;
    struct Fall { const char* was; Koerper k; long double jd; double Delta, r; };
    const Fall kFaelle[] = {
        {"NaN date", K::Jupiter, (long double)NAN, 5.0, 5.2},
        {"date 1e30", K::Venus, 1e30L, 1.0, 0.7},
        {"date -1e30", K::Uranus, -1e30L, 19.0, 19.2},
        {"distance 0", K::Saturn, 2451545.0L, 0.0, 0.0},
        {"distance NaN", K::Merkur, 2451545.0L, NAN, 0.4},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        lines::Arbeitswerte w;
        w.alpha = 1.0, w.delta = 0.3, w.Delta = f.Delta, w.r = f.r, w.R = 1.0, w.psi = 0.5;
        lines::PhysikDaten(Daten(f.k), true, true, f.jd, w);
        (void)lines::VisuelleHelligkeit(Daten(f.k), w);
        (void)lines::ScheinbarerDurchmesser(Daten(f.k), w);
    }
    lines::Arbeitswerte w;
    w.Delta = 1.0;
    EXPECT_EQ(lines::VisuelleHelligkeit(Daten(K::Komet), w), 0.0f);
    EXPECT_EQ(lines::ScheinbarerDurchmesser(Daten(K::Nordpunkt), w), 0.0f);
}

}  // namespace

namespace {

// The precise mode's working values of body k at jd_tt: the astrometric J2000
// place and the geometric distances of the precise theories.
lines::Arbeitswerte GenauWerte(Koerper k, long double jd_tt) {
    const astro::GenauOrt p = astro::GenauAstrometrisch(k, jd_tt);
    lines::Arbeitswerte w;
    w.alpha = p.alpha;
    w.delta = p.delta;
    w.Delta = p.Delta;
    w.r = p.r;
    w.R = p.R;
    w.psi = 1.0;
    if (astro::IstPlanet(k)) {
        const astro::GenauOrt s = astro::GenauAstrometrisch(Koerper::Sonne, jd_tt);
        lines::VonDerSonneGesehen(w, p.Delta_licht, s.alpha, s.delta);
    }
    return w;
}

}  // namespace

TEST(PhysikDatenJ2000, MeeusBeispiele) {
    // Meeus, Astronomical Algorithms (2nd ed.), printed to 0.01 deg: ex. 29.a
    // (1992 Oct 13.0 TD) P = 26.27, B0 = 5.99, L0 = 238.63; ex. 42.a (1992 Nov
    // 9.0 UT) P = 347.64, DE = +12.44, omega = 111.55; ex. 43.b (1992 Dec 16.0
    // UT) P = 24.80, DE = -2.48, omega1 = 268.06, omega2 = 72.74, the book's
    // meridians with the correction for phase: the cell's are geometric, so
    // the test takes that correction off (Meeus' formula of ch. 43).
    // the book's Delta T of 1992 for the two 0h UT dates, 59.6 s [days]
    constexpr long double kMeeusDeltaT = 0.00069L;
    struct Fall {
        const char* quelle;
        Koerper k;
        long double jd_tt;
        double P, B, ZM, ZM2;  // deg; NAN: not given
        bool phase;           // the book's meridians are corrected for phase
    };
    const Fall kFaelle[] = {
        {"ex. 29.a, Sun", Koerper::Sonne, 2448908.5L, 26.27, 5.99, 238.63, NAN, false},
        {"ex. 42.a, Mars", Koerper::Mars, 2448935.5L + kMeeusDeltaT, 347.64, 12.44, 111.55, NAN, false},
        {"ex. 43.b, Jupiter", Koerper::Jupiter, 2448972.5L + kMeeusDeltaT, 24.80, -2.48, 268.06, 72.74, true},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.quelle);
        lines::Arbeitswerte w = GenauWerte(f.k, f.jd_tt);
        lines::PhysikDatenJ2000(Daten(f.k), true, false, f.jd_tt, w);
        double korrektur = 0.0;
        if (f.phase) {
            // 57.2958 (2 r Delta + R^2 - r^2 - Delta^2) / (4 r Delta), signed
            // like the phase angle (Jupiter east of the Sun's opposition point)
            korrektur = 57.2958 * (2 * w.r * w.Delta + w.R * w.R - w.r * w.r - w.Delta * w.Delta) /
                        (4 * w.r * w.Delta);
        }
        EXPECT_NEAR(WinkelDiff(Grad(w.P), f.P), 0.0, 0.05);
        EXPECT_NEAR(Grad(w.B), f.B, 0.05);
        EXPECT_NEAR(WinkelDiff(Grad(w.ZM) + korrektur, f.ZM), 0.0, 0.05) << Grad(w.ZM);
        if (!std::isnan(f.ZM2)) {
            EXPECT_NEAR(WinkelDiff(Grad(w.ZM2) + korrektur, f.ZM2), 0.0, 0.05) << Grad(w.ZM2);
        }
    }
}

TEST(PhysikDatenJ2000, Rotation) {
    // With the geometry held fixed, a day apart and far from J2000 (1800 and
    // 2200), each central meridian advances by the model's rate in double
    // precision: to 1e-5 deg (the pole moves by a few 1e-6 deg in a day).
    struct Fall { const char* was; Koerper k; double grad_pro_tag; bool system2; };
    const Fall kFaelle[] = {
        {"Mars", Koerper::Mars, 350.89198226, false},
        {"Jupiter system I", Koerper::Jupiter, 877.90, false},
        {"Jupiter system II", Koerper::Jupiter, 870.27, true},
        {"Saturn", Koerper::Saturn, 810.7939024, false},
        {"Uranus, retrograde", Koerper::Uranus, 501.1600928, false},
    };
    for (const long double jd0 : {2378496.5L, 2524593.5L}) {
        for (const Fall& f : kFaelle) {
            SCOPED_TRACE(f.was);
            double zm[2];
            for (int k = 0; k < 2; ++k) {
                lines::Arbeitswerte w;
                w.alpha = 1.0;
                w.delta = 0.2;
                w.Delta = 0.0;
                lines::PhysikDatenJ2000(Daten(f.k), true, false, jd0 + k, w);
                zm[k] = Grad(f.system2 ? w.ZM2 : w.ZM);
            }
            const double soll = std::remainder(f.grad_pro_tag, 360.0);
            EXPECT_NEAR(WinkelDiff(zm[1] - zm[0], soll), 0.0, 1e-5);
        }
    }
}

TEST(VisuelleHelligkeitGenau, NullpunkteUndPhase) {
    // Mallama and Hilton (2018): V(1, 0) of each law, and each branch at a
    // phase angle, the polynomials evaluated by hand (r Delta = 1).
    using K = Koerper;
    struct Fall { const char* was; Koerper k; double alpha_grad, B_grad, soll; };
    const Fall kFaelle[] = {
        {"Mercury", K::Merkur, 0.0, 0.0, -0.613},     {"Venus", K::Venus, 0.0, 0.0, -4.384},
        {"Mars", K::Mars, 0.0, 0.0, -1.601},          {"Jupiter", K::Jupiter, 0.0, 0.0, -9.395},
        {"Saturn, rings edge-on", K::Saturn, 0.0, 0.0, -8.914},
        {"Uranus, equator", K::Uranus, 0.0, 0.0, -7.110}, {"Neptune", K::Neptun, 0.0, 0.0, -7.00},
        {"Pluto", K::Pluto, 0.0, 0.0, -1.01},
        {"Mercury at 90 deg", K::Merkur, 90.0, 0.0, 2.2583},
        {"Venus at 170 deg", K::Venus, 170.0, 0.0, -0.7147},
        {"Mars at 40 deg", K::Mars, 40.0, 0.0, -0.9025},
        {"Mars at 60 deg", K::Mars, 60.0, 0.0, -0.6706},
        {"Jupiter at 11 deg", K::Jupiter, 11.0, 0.0, -9.3245},
        {"Saturn at 5 deg, B = 20 deg", K::Saturn, 5.0, 20.0, -9.4082},
        {"Uranus at 3 deg, 60 deg latitude (60.13 planetographic)", K::Uranus, 3.0, -60.0, -7.1605},
        {"Uranus at 10 deg, the phase law", K::Uranus, 10.0, 0.0, -7.0337},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        lines::Arbeitswerte w;
        w.r = 2.0;
        w.Delta = 0.5;
        w.phasenwinkel = -f.alpha_grad * kRad;
        w.B = f.B_grad * kRad;
        // 2010: Neptune after its brightening
        EXPECT_NEAR(lines::VisuelleHelligkeitGenau(Daten(f.k), w, 2455197.5L), f.soll, 0.0005);
    }
}

TEST(VisuelleHelligkeitGenau, BeispieleVonMallamaUndHilton) {
    // The worked values of the paper's code (Ap_Mag_Input_V3.txt of its
    // supplementary material: the geometry from JPL Horizons, the magnitude
    // pre-computed), to their last digit: r, Delta [AU], phase angle; Mars'
    // sub-Earth and sub-solar longitudes (west) and heliocentric longitude,
    // Saturn's and Uranus' sub-Earth and sub-solar planetographic latitudes
    // [deg]. Saturn's globe-only rows are left out (the cell shows globe and
    // rings), and the Earth as seen from elsewhere.
    using K = Koerper;
    struct Fall {
        const char* was;
        Koerper k;
        long double jd_tt;
        double r, Delta, alpha, erde, sonne, helio, soll;
    };
    constexpr double x = 0;  // not an input of the law
    const Fall kFaelle[] = {
        {"Mercury 2006-May-19", K::Merkur, 2453874.5L, 0.310295423552, 1.32182643625754, 1.1677, x, x, x, -2.477},
        {"Mercury 2006-Jun-15", K::Merkur, 2453901.5L, 0.413629222334, 0.92644808718613, 90.1662, x, x, x, 0.181},
        {"Mercury 2003-May-07", K::Merkur, 2452766.5L, 0.448947624811, 0.56004973217883, 178.7284, x, x, x, 7.167},
        {"Venus 2006-Oct-28", K::Venus, 2454036.5L, 0.722722540169, 1.71607489554051, 1.3232, x, x, x, -3.917},
        {"Venus 2005-Dec-14", K::Venus, 2453718.5L, 0.721480714554, 0.37762511206278, 124.1348, x, x, x, -4.916},
        {"Venus 2004-Jun-08", K::Venus, 2453164.5L, 0.726166592736, 0.28889582420642, 179.1845, x, x, x, -3.090},
        {"Mars 2003-Aug-28", K::Mars, 2452879.5L, 1.381191244505, 0.37274381097911, 4.8948, 329.27, 330.76, 334.4996,
         -2.862},
        {"Mars 2004-Jul-19", K::Mars, 2453205.5L, 1.664150453905, 2.58995164518460, 11.5877, 76.84, 64.66, 147.3485,
         1.788},
        {"Mars from Jupiter 2018-Feb-11", K::Mars, 2458160.5L, 1.591952180003, 3.85882552272013, 167.9000, 29.50,
         221.11, 212.8886, 8.977},
        {"Jupiter 2004-Sep-21", K::Jupiter, 2453269.5L, 5.446231815414, 6.44985867459088, 0.2446, x, x, x, -1.667},
        {"Jupiter 2010-Sep-21", K::Jupiter, 2455460.5L, 4.957681473205, 3.95393078136013, 0.3431, x, x, x, -2.934},
        {"Jupiter from Saturn 2020-Jan-01", K::Jupiter, 2458849.5L, 5.227587855371, 5.23501920009381, 147.0989, x, x,
         x, 0.790},
        {"Saturn with rings 2032-Dec-25", K::Saturn, 2463226.5L, 9.014989659493, 8.03160470546889, 0.1055, -31.19,
         -31.31, x, -0.552},
        {"Uranus 1970-Mar-28", K::Uranus, 2440673.5L, 18.321003215845, 17.3229728525108, 0.0410, -20.28, -20.29, x,
         5.381},
        {"Uranus 2008-Mar-08", K::Uranus, 2454533.5L, 20.096361095266, 21.0888470145276, 0.0568, 0.97, 1.02, x, 6.025},
        {"Uranus from Neptune 1990-Jan-01", K::Uranus, 2447892.5L, 19.38003071775, 11.1884243801383, 161.7728, 55.11,
         -71.16, x, 8.318},
        {"Neptune 1970-Nov-23", K::Neptun, 2440913.5L, 30.322109867761, 31.3091610098214, 0.0549, x, x, x, 7.997},
        {"Neptune 1990-Apr-27", K::Neptun, 2448008.5L, 30.207767693725, 29.8172370857530, 1.7741, x, x, x, 7.827},
        {"Neptune 2009-Aug-17", K::Neptun, 2455060.5L, 30.028181709541, 29.0158521665744, 0.0381, x, x, x, 7.701},
        {"Neptune from Nereid 2018-Feb-21", K::Neptun, 2458170.5L, 29.94386311956, 0.00940968942251, 88.4363, x, x, x,
         -8.296},
        {"Neptune from Nereid 2018-Mar-06", K::Neptun, 2458183.5L, 29.94363797622, 0.01582757185680, 176.9965, x, x, x,
         -4.203},
    };
    // planetographic latitude [deg] to planetocentric [rad], (b/a)^2 of the spheroid
    const auto zentrisch = [](double grad, double b2a2) { return std::atan(b2a2 * std::tan(grad * kRad)); };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        lines::Arbeitswerte w;
        w.r = f.r;
        w.Delta = f.Delta;
        w.phasenwinkel = f.alpha * kRad;
        if (f.k == K::Mars) {
            w.mit_helio = true;
            w.ZM = f.erde * kRad;
            w.ZM_sonne = f.sonne * kRad;
            w.lambda_helio = f.helio * kRad;
        } else if (f.k == K::Saturn || f.k == K::Uranus) {
            // the paper's code: Saturn's (b/a)^2 0.8137, Uranus' flattening 0.0022927
            const double b2a2 = f.k == K::Saturn ? 0.8137 : (1.0 - 0.0022927) * (1.0 - 0.0022927);
            w.mit_helio = true;
            w.B = zentrisch(f.erde, b2a2);
            w.B_sonne = zentrisch(f.sonne, b2a2);
        }
        EXPECT_NEAR(lines::VisuelleHelligkeitGenau(Daten(f.k), w, f.jd_tt), f.soll, 0.0006);
    }
    // Mars without its corrections: the tables' share on the first date
    lines::Arbeitswerte w;
    w.r = 1.381191244505;
    w.Delta = 0.37274381097911;
    w.phasenwinkel = 4.8948 * kRad;
    EXPECT_GT(std::fabs(lines::VisuelleHelligkeitGenau(Daten(K::Mars), w, 2452879.5L) - -2.862), 0.01);
}

TEST(VisuelleHelligkeitGenau, GegenPyEphem) {
    // PyEphem prints older laws, so these bounds are the measured spread
    // (Mercury and Venus at large phase angles, Mars' rotation and season,
    // Saturn's rings lit from the Sun's side), not an accuracy.
    using K = Koerper;
    struct Grenze { const char* body; Koerper k; double tol_mag; };
    const Grenze kPlaneten[] = {
        {"Mercury", K::Merkur, 0.9}, {"Venus", K::Venus, 0.55}, {"Mars", K::Mars, 0.25},
        {"Jupiter", K::Jupiter, 0.2}, {"Saturn", K::Saturn, 0.2}, {"Uranus", K::Uranus, 0.1},
        {"Neptune", K::Neptun, 0.15}, {"Pluto", K::Pluto, 0.1},
    };
    const std::vector<PhysRef> ref = LesePhysik();
    for (const auto& [name, k, tol] : kPlaneten) {
        int n = 0;
        for (const PhysRef& p : ref) {
            if (p.body != name) continue;
            SCOPED_TRACE(p.iso + " " + p.body);
            lines::Arbeitswerte w = GenauWerte(k, p.jd);
            w.psi = p.elong * kRad;
            lines::PhysikDatenJ2000(Daten(k), false, true, p.jd, w);
            EXPECT_NEAR(lines::VisuelleHelligkeitGenau(Daten(k), w, p.jd), p.mag, tol);
            ++n;
        }
        EXPECT_EQ(n, 40);
    }
}
