#include "lines/aufkulmunt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "referenz_daten.h"

namespace {

using referenz::CellStunden;
using referenz::RiseSetZeile;

// One kind of search against the reference rows of one body. Tolerances in
// minutes include the half minute of the printed cell.
struct ArtFall {
    const char* koerper;  // body column of riseset.csv
    int16_t code;
    double tol_auf, tol_kulm, tol_unt;  // [min]; tol_kulm < 0: no culmination column
};
const ArtFall kArten[] = {
    // the low-precision Sun is good to about 1' (4 s of time, more at grazing crossings)
    {"Sun", -1, 2.0, 2.0, 2.0},
    // the Moon's series carries a few arc-minutes; at the culmination the
    // altitude is flat, so 1' in the parabola's vertex is minutes of time
    {"MoonGeo", 0, 2.0, 13.0, 2.0},
    {"Twilight6", 96, 2.0, -1.0, 2.0},
    {"Twilight12", 102, 2.0, -1.0, 2.0},
    {"Twilight18", 108, 2.0, -1.0, 2.0},
};

struct Abweichung {
    double min = 0;
    std::string zeile;
};

// An event within tol minutes of a midnight may fall on either date (the two
// computations place it on different sides); only then may one side lack it.
bool AnMitternacht(double stunden, double tol_min) {
    return stunden * 60.0 <= tol_min || (24.0 - stunden) * 60.0 <= tol_min;
}

// ours < 0: placeholder. ref: the reference times of this date (the later one
// counts when there are two: later finds replace earlier ones in the search).
void PruefeEreignis(const char* was, double ours, const std::vector<double>& ref, double tol_min,
                    Abweichung& worst, const std::string& zeile) {
    SCOPED_TRACE(was);
    if (ours >= 0.0 && !ref.empty()) {
        const double diff = std::fabs(ours - ref.back()) * 60.0;
        EXPECT_LE(diff, tol_min) << "ours " << ours << " h, reference " << ref.back() << " h";
        if (diff > worst.min) worst = {diff, zeile};
    } else if (ours >= 0.0) {
        EXPECT_TRUE(AnMitternacht(ours, tol_min)) << "event at " << ours << " h not in the reference";
    } else if (!ref.empty()) {
        EXPECT_TRUE(AnMitternacht(ref.back(), tol_min)) << "reference event at " << ref.back() << " h missing";
    }
}

TEST(AufKulmUntSuche, GegenReferenz) {
    const std::vector<RiseSetZeile> zeilen = referenz::LeseRiseSet();
    ASSERT_GT(zeilen.size(), 2000u);
    for (const ArtFall& a : kArten) {
        Abweichung w_auf, w_kulm, w_unt;
        int n = 0;
        for (const RiseSetZeile& z : zeilen) {
            if (z.koerper != a.koerper) continue;
            const std::string name = z.ort + " " + z.datum + " " + z.koerper;
            SCOPED_TRACE(name);
            ++n;
            // any instant of the local date: here 6 h after local midnight
            const std::string s = lines::AufKulmUntSuche(a.code, z.jd_mitternacht + 0.25L, float(z.zone),
                                                         float(-z.laenge), float(z.breite));
            const bool daemm = a.tol_kulm < 0.0;
            ASSERT_EQ(s.size(), daemm ? 13u : 20u) << s;
            const double auf = CellStunden(s.substr(0, 6));
            const double unt = CellStunden(s.substr(daemm ? 6 : 13, 7));
            PruefeEreignis("rise", auf, z.auf, a.tol_auf, w_auf, name);
            PruefeEreignis("set", unt, z.unt, a.tol_unt, w_unt, name);
            if (daemm) continue;
            const double kulm = CellStunden(s.substr(6, 7));
            if (z.notiz == "down all day") {
                // the reference lists the transit below the threshold too; we show none
                EXPECT_LT(kulm, 0.0) << s;
            } else {
                PruefeEreignis("culmination", kulm, z.kulm, a.tol_kulm, w_kulm, name);
            }
        }
        EXPECT_EQ(n, 160);
        std::printf("%-10s worst: rise %.2f min (%s), culmination %.2f min (%s), set %.2f min (%s)\n",
                    a.koerper, w_auf.min, w_auf.zeile.c_str(), w_kulm.min, w_kulm.zeile.c_str(), w_unt.min,
                    w_unt.zeile.c_str());
    }
}

// Geocentric RA/Dec of date from ERFA (positions.csv, frame "date"); its JD is
// TT, ours UT: Delta T (up to 70 s here) moves the Moon by 0.6" per second.
struct RefOrt {
    std::string iso, body;
    long double jd;
    double ra_grad, dec_grad;
};
std::vector<RefOrt> LesePositionenDatum() {
    std::vector<RefOrt> v;
    for (const char* koerper : {"Sun", "Moon"})
        for (const referenz::Position& p : referenz::Positionen(koerper, "date"))
            v.push_back({p.iso, p.koerper, p.jd, p.ra_grad, p.dec_grad});
    return v;
}

TEST(MiniSonneMond, GegenReferenz) {
    // Montenbruck & Pfleger give about 1' for their short solar series; the
    // lunar one omits terms up to ~40" each and carries a few arc-minutes.
    struct Grenze { const char* body; double tol_bogenmin; };
    const Grenze kGrenzen[] = {{"Sun", 1.0}, {"Moon", 4.0}};
    const std::vector<RefOrt> orte = LesePositionenDatum();
    ASSERT_EQ(orte.size(), 80u);
    for (const Grenze& g : kGrenzen) {
        double worst = 0;
        std::string worst_iso;
        for (const RefOrt& o : orte) {
            if (o.body != g.body) continue;
            SCOPED_TRACE(o.iso + " " + o.body);
            const double T = double((o.jd - 2451545.0L) / 36525.0L);
            double ra = -1, dec = 0;
            if (o.body == "Sun") lines::MiniSonne(T, ra, dec); else lines::MiniMond(T, ra, dec);
            EXPECT_GE(ra, 0.0);
            EXPECT_LT(ra, 24.0);
            double dra = ra * 15.0 - o.ra_grad;
            dra = std::remainder(dra, 360.0) * std::cos(o.dec_grad * M_PI / 180.0);
            const double d = std::hypot(dra, dec - o.dec_grad) * 60.0;
            EXPECT_LE(d, g.tol_bogenmin);
            if (d > worst) { worst = d; worst_iso = o.iso; }
        }
        std::printf("%-4s worst %.2f' (%s)\n", g.body, worst, worst_iso.c_str());
    }
}

TEST(QuadInterpol, Parabeln) {
    // samples of known curves at x = -1, 0, 1; roots and vertex by hand
    struct Fall {
        const char* kurve;
        double ym, y0, yp;
        int16_t anzahl;
        double root1, root2;  // expected (99: left untouched)
    };
    const Fall kFaelle[] = {
        {"x^2 - 1/4: two roots", 0.75, -0.25, 0.75, 2, -0.5, 0.5},
        {"(x-1)^2 - 1/4: root 0.5 inside, 1.5 outside", 3.75, 0.75, -0.25, 1, 0.5, 1.5},
        {"(x+1)^2 - 1/4: the inside root -0.5 moves to root1", -0.25, 0.75, 3.75, 1, -0.5, -0.5},
        {"x^2 - 1: roots on the borders count", 0.0, -1.0, 0.0, 2, -1.0, 1.0},
        {"x^2 + 1: no real root, roots untouched", 2.0, 1.0, 2.0, 0, 99.0, 99.0},
        {"line x/2 + 1/4: crossing -0.5", -0.25, 0.25, 0.75, 1, -0.5, -0.5},
        {"line x/4 + 1/2: crossing -2 outside", 0.25, 0.5, 0.75, 0, 99.0, 99.0},
        {"constant", 1.0, 1.0, 1.0, 0, 99.0, 99.0},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.kurve);
        double xe = 0, ye = 0, r1 = 99.0, r2 = 99.0;
        int16_t n = -1;
        lines::QuadInterpol(f.ym, f.y0, f.yp, xe, ye, r1, r2, n);
        EXPECT_EQ(n, f.anzahl);
        EXPECT_NEAR(r1, f.root1, 1e-12);
        if (f.anzahl != 1) {
            EXPECT_NEAR(r2, f.root2, 1e-12);
        }
        const double A = 0.5 * (f.ym + f.yp) - f.y0;
        if (A != 0.0) {
            // vertex of a x^2 + b x + c
            const double b = 0.5 * (f.yp - f.ym);
            EXPECT_NEAR(xe, -b / (2 * A), 1e-12);
            EXPECT_NEAR(ye, f.y0 - b * b / (4 * A), 1e-12);
        } else {
            // a line has no extremum: nothing may pass as a culmination
            EXPECT_FALSE(ye > 0.0 && std::fabs(xe) <= 1.05);
        }
    }
}

TEST(OrtsSternzeit, Almanach) {
    // GMST at 2000 Jan 1: 0h UT 6h 39m 52.2707s, 12h UT 18h 41m 50.5484s (IAU 1982)
    struct Fall { const char* quelle; double mjd, laenge_west, stunden; };
    const Fall kFaelle[] = {
        {"2000 Jan 1, 0h UT, Greenwich", 51544.0, 0.0, 6.0 + 39.0 / 60 + 52.2707 / 3600},
        {"2000 Jan 1, 12h UT, Greenwich", 51544.5, 0.0, 18.0 + 41.0 / 60 + 50.5484 / 3600},
        {"2000 Jan 1, 0h UT, 15 deg west", 51544.0, 15.0, 5.0 + 39.0 / 60 + 52.2707 / 3600},
        {"2000 Jan 1, 0h UT, 105 deg east: wraps past 24 h", 51544.0, -105.0, 6.0 + 39.0 / 60 + 52.2707 / 3600 + 7.0 - 24.0 + 24.0},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.quelle);
        const double s = lines::OrtsSternzeit(f.mjd, f.laenge_west);
        EXPECT_NEAR(s, std::fmod(f.stunden, 24.0), 0.01 / 3600);  // 0.01 s
        EXPECT_GE(s, 0.0);
        EXPECT_LT(s, 24.0);
    }
}

// Local midnight of 1800 Jan 1 at Haltern (zone +1): JD 2378496.5 - 1/24, MJD
// -21504 - 1/24, before MJD 0. The Moon's rise found from local noon must lie on
// that date: at the printed minute its altitude is the threshold's, to the
// half minute of rounding (0.155 deg/min at 51.7 deg). A search of the following
// date would find a rise some 50 minutes later, several degrees off.
TEST(AufKulmUntSuche, TagesanfangVorMJDNull) {
    const float zone = 1.0f, lw = -7.19f, phi = 51.74f;
    const long double jd0 = 2378496.5L - 1.0L / 24.0L;
    const double mjd0 = -21504.0 - 1.0 / 24.0;
    const std::string s = lines::AufKulmUntSuche(0, jd0 + 0.5L, zone, lw, phi);
    const double auf = referenz::CellStunden(s.substr(0, 6));
    ASSERT_GE(auf, 0.0) << s;
    const double rad = M_PI / 180.0;
    const double sinh = lines::SinHoehe(1, mjd0, auf, lw, std::cos(phi * rad), std::sin(phi * rad));
    EXPECT_NEAR(sinh, std::sin(8.0 / 60.0 * rad), 0.003) << s;
}

// A JD up to 0.864 s before local midnight counts for the following date.
TEST(AufKulmUntSuche, TagesanfangSchub) {
    struct Fall { const char* was; long double jd0; };
    const Fall kFaelle[] = {
        {"Haltern 1950 Jan 1", 2433282.5L - 1.0L / 24.0L},
        {"Haltern 1800 Jan 1 (before MJD 0)", 2378496.5L - 1.0L / 24.0L},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        const auto moon = [](long double jd) { return lines::AufKulmUntSuche(0, jd, 1.0f, -7.19f, 51.74f); };
        const std::string heute = moon(f.jd0 + 0.5L);
        const std::string gestern = moon(f.jd0 - 0.5L);
        ASSERT_NE(heute, gestern);
        EXPECT_EQ(moon(f.jd0 - 0.5L / 86400.0L), heute);   // 0.5 s before midnight
        EXPECT_EQ(moon(f.jd0 - 1.5L / 86400.0L), gestern);  // 1.5 s before
        EXPECT_EQ(moon(f.jd0 + 0.9999L), heute);
    }
}

TEST(AufKulmUntSuche, Codes) {
    const long double jd = 2451545.0L;
    const auto suche = [&](int16_t code) { return lines::AufKulmUntSuche(code, jd, 1.0f, -7.19f, 51.74f); };
    // the internal kinds 1..3 are the Moon, the Sun and the Sun at -12 deg
    EXPECT_EQ(suche(1), suche(0));
    EXPECT_EQ(suche(2), suche(-1));
    EXPECT_EQ(suche(3), suche(102));
    // codes below -1 have no kind: empty twilight columns
    EXPECT_EQ(suche(-2), " -----  -----");
    EXPECT_EQ(suche(-32768), " -----  -----");
}

// Absurd inputs end with cells of the right width, without hanging; the
// sanitizer build checks that nothing undefined happens on the way.
TEST(AufKulmUntSuche, AbsurdeEingaben) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall { const char* was; int16_t code; long double jd; float zone, lw, phi; };
    const Fall kFaelle[] = {
        {"NaN date", -1, (long double)nan, 1, -7, 51},
        {"infinite date", 0, (long double)inf, 1, -7, 51},
        {"date 1e30", 0, 1e30L, 1, -7, 51},
        {"date -1e30", -1, -1e30L, 1, -7, 51},
        {"date 1e4000", 108, 1e4000L, 1, -7, 51},
        {"latitude 100", -1, 2451545.0L, 1, -7, 100},
        {"latitude 1e30", 0, 2451545.0L, 1, -7, 1e30f},
        {"latitude NaN", 96, 2451545.0L, 1, -7, float(nan)},
        {"longitude 1e30", 0, 2451545.0L, 1, 1e30f, 51},
        {"zone 1e30", -1, 2451545.0L, 1e30f, -7, 51},
        {"code 32767", 32767, 2451545.0L, 1, -7, 51},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        const std::string s = lines::AufKulmUntSuche(f.code, f.jd, f.zone, f.lw, f.phi);
        EXPECT_EQ(s.size(), (f.code == -1 || f.code == 0) ? 20u : 13u) << s;
    }
    EXPECT_EQ(lines::AufKulmUntSuche(0, (long double)nan, 1, -7, 51), " -----  -----  -----");
}

}  // namespace
