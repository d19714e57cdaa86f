#include "lines/aufkulmunt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "astro/numerik.h"
#include "astro/sonne.h"
#include "referenz_daten.h"

namespace {

using astro::Ereignis;
using astro::Koerper;
using astro::OhneEreignis;
using astro::Tageslauf;
using referenz::RiseSetZeile;

// One kind of search against the reference rows of one body. Tolerances in
// minutes of the unrounded times.
struct ArtFall {
    const char* koerper;  // body column of riseset.csv
    Koerper suche;        // the Sun or the Moon; the Sun with a depth: twilight
    float tiefe_grad;
    double tol_auf, tol_kulm, tol_unt;  // [min]; tol_kulm < 0: no culmination
};
const ArtFall kArten[] = {
    // the low-precision Sun is good to about 1' (4 s of time, more at grazing crossings)
    {"Sun", Koerper::Sonne, 0.0f, 2.0, 2.0, 2.0},
    // the Moon's series carries a few arc-minutes; at the culmination the
    // altitude is flat, so 1' in the parabola's vertex is minutes of time
    {"MoonGeo", Koerper::Mond, 0.0f, 2.0, 13.0, 2.0},
    {"Twilight6", Koerper::Sonne, 6.0f, 2.0, -1.0, 2.0},
    {"Twilight12", Koerper::Sonne, 12.0f, 2.0, -1.0, 2.0},
    {"Twilight18", Koerper::Sonne, 18.0f, 2.0, -1.0, 2.0},
};

Tageslauf Suchen(const ArtFall& a, long double jd, float zone, float lw, float phi) {
    if (a.tiefe_grad > 0.0f) return lines::DaemmerungsSuche(a.tiefe_grad, jd, zone, lw, phi);
    return lines::AufKulmUntSuche(a.suche, jd, zone, lw, phi);
}

struct Abweichung {
    double min = 0;
    std::string zeile;
};

// An event within tol minutes of a midnight may fall on either date (the two
// computations place it on different sides); only then may one side lack it.
bool AnMitternacht(double stunden, double tol_min) {
    return stunden * 60.0 <= tol_min || (24.0 - stunden) * 60.0 <= tol_min;
}

// The reference events of a date that the search shows: it goes through the
// day in time order, a later event replacing an earlier one of its kind, and
// stops once every kind it looks for is found. ref[k]: the times of kind k.
std::vector<std::vector<double>> Gezeigt(const std::vector<const std::vector<double>*>& ref) {
    struct E { double t; std::size_t art; };
    std::vector<E> alle;
    for (std::size_t k = 0; k < ref.size(); ++k)
        for (double t : *ref[k]) alle.push_back({t, k});
    std::sort(alle.begin(), alle.end(), [](const E& a, const E& b) { return a.t < b.t; });
    std::vector<std::vector<double>> gezeigt(ref.size());
    std::size_t gefunden = 0;
    for (const E& e : alle) {
        if (gezeigt[e.art].empty()) ++gefunden;
        gezeigt[e.art] = {e.t};
        if (gefunden == ref.size()) break;
    }
    return gezeigt;
}

void PruefeEreignis(const char* was, const Ereignis& ours, const std::vector<double>& ref, double tol_min,
                    Abweichung& worst, const std::string& zeile) {
    SCOPED_TRACE(was);
    if (ours.Da() && !ref.empty()) {
        const double diff = std::fabs(ours.Stunden() - ref.back()) * 60.0;
        EXPECT_LE(diff, tol_min) << "ours " << ours.Stunden() << " h, reference " << ref.back() << " h";
        if (diff > worst.min) worst = {diff, zeile};
    } else if (ours.Da()) {
        EXPECT_TRUE(AnMitternacht(ours.Stunden(), tol_min)) << "event at " << ours.Stunden() << " h not in the reference";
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
            const Tageslauf l = Suchen(a, z.jd_mitternacht + 0.25L, float(z.zone), float(-z.laenge), float(z.breite));
            const bool daemm = a.tol_kulm < 0.0;
            ASSERT_EQ(l.mit_kulmination, !daemm);
            const auto gezeigt = daemm ? Gezeigt({&z.auf, &z.unt}) : Gezeigt({&z.auf, &z.kulm, &z.unt});
            PruefeEreignis("rise", l.auf, gezeigt.front(), a.tol_auf, w_auf, name);
            PruefeEreignis("set", l.unt, gezeigt.back(), a.tol_unt, w_unt, name);
            // a day without rise and set is one on one side of the threshold
            if (z.notiz == "up all day") {
                EXPECT_EQ(l.auf, Ereignis::Keins(OhneEreignis::NieUnter));
                EXPECT_EQ(l.unt, Ereignis::Keins(OhneEreignis::NieUnter));
            } else if (z.notiz == "down all day") {
                EXPECT_EQ(l.auf, Ereignis::Keins(OhneEreignis::NieAuf));
                EXPECT_EQ(l.unt, Ereignis::Keins(OhneEreignis::NieAuf));
            }
            if (daemm) continue;
            if (z.notiz == "down all day") {
                // the reference lists the transit below the threshold too; we show none
                EXPECT_EQ(l.kulm, Ereignis::Keins(OhneEreignis::NieAuf));
            } else {
                PruefeEreignis("culmination", l.kulm, gezeigt[1], a.tol_kulm, w_kulm, name);
            }
        }
        EXPECT_EQ(n, 160);
        std::printf("%-10s worst: rise %.2f min (%s), culmination %.2f min (%s), set %.2f min (%s)\n",
                    a.koerper, w_auf.min, w_auf.zeile.c_str(), w_kulm.min, w_kulm.zeile.c_str(), w_unt.min,
                    w_unt.zeile.c_str());
    }
}

// Two moonrises on one date, at Tromso (69.65 N, 18.96 E, zone +1) on
// 2000 Jun 28: 0h03m and 23h53m MEZ (geocentric centre at +8'), with the
// culmination and the set between them. The search stops once it has all
// three, so the earlier rise is the one shown.
TEST(AufKulmUntSuche, ZweiAufgaengeDerFruehereGezeigt) {
    const float zone = 1.0f, lw = -18.96f, phi = 69.65f;
    const long double mitternacht = 2451723.5L - 1.0L / 24.0L;  // 2000 Jun 28, 0h MEZ
    const Tageslauf l = lines::AufKulmUntSuche(Koerper::Mond, mitternacht + 0.5L, zone, lw, phi);
    ASSERT_TRUE(l.auf.Da() && l.kulm.Da() && l.unt.Da());
    EXPECT_NEAR(l.auf.Stunden() * 60.0, 3.0, 2.0);
    EXPECT_NEAR(l.kulm.Stunden(), 8.0 + 33.0 / 60.0, 13.0 / 60.0);
    EXPECT_NEAR(l.unt.Stunden(), 17.0 + 37.0 / 60.0, 2.0 / 60.0);
    // the second rise is there: the altitude passes +8' upward between 23h50m and 23h56m
    const double rad = M_PI / 180.0, mjd0 = 51723.0 - 1.0 / 24.0, h0 = std::sin(8.0 / 60.0 * rad);
    const auto y = [&](double h) { return lines::SinHoehe(1, mjd0, h, lw, std::cos(phi * rad), std::sin(phi * rad)) - h0; };
    EXPECT_LT(y(23.0 + 50.0 / 60.0), 0.0);
    EXPECT_GT(y(23.0 + 56.0 / 60.0), 0.0);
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

// The short Sun of the search and that of the Moon's phase share one
// longitude; each keeps its arithmetic of before bit for bit. The two forms
// as they were written before they shared it:
double MiniSonneLaengeVorher(double T) {
    const double P2 = 6.283185307;
    const double M = P2 * astro::FracPositiv(0.993133 + 99.997361 * T);
    const double DL = 6893.0 * std::sin(M) + 72.0 * std::sin(2.0 * M);
    return P2 * astro::FracPositiv(0.7859453 + M / P2 + (6191.2 * T + DL) / 1296000.0);
}
float MiniSonnenLaengeVorher(long double jd) {
    const double P2 = 6.283185307;
    const double T = double((jd - 2451545.0L) / 36525.0);
    const double M = P2 * astro::FracPositiv(0.993133 + 99.997361 * T);
    return static_cast<float>(
        P2 * astro::FracPositiv(0.7859453 + M / P2 + (6893.0 * std::sin(M) + 72.0 * std::sin(2.0 * M) + 6191.2 * T) /
                                                         1296000.0));
}
void RaDecVorher(double L, double& ra, double& dec) {
    const double P2 = 6.283185307, SL = std::sin(L), X = std::cos(L), Y = 0.91748 * SL, Z = 0.39778 * SL;
    const double RHO = std::sqrt(1.0 - Z * Z);
    dec = (360.0 / P2) * std::atan(Z / RHO);
    ra = (48.0 / P2) * std::atan(Y / (X + RHO));
    if (ra < 0.0) ra = ra + 24.0;
}

TEST(MiniSonneMond, KurzeSonneBitgleich) {
    std::mt19937_64 zufall(1800);
    std::uniform_real_distribution<double> datum(2378496.5, 2524593.5);  // 1800 .. 2200
    for (int i = 0; i < 20000; ++i) {
        const long double jd = datum(zufall);
        SCOPED_TRACE(double(jd));
        ASSERT_EQ(astro::MiniSonnenLaenge(jd), MiniSonnenLaengeVorher(jd));
        const double T = (double(jd - 2400000.5L) - 51544.5) / 36525.0;
        double ra = 0, dec = 0, ra0 = 0, dec0 = 0;
        lines::MiniSonne(T, ra, dec);
        RaDecVorher(MiniSonneLaengeVorher(T), ra0, dec0);
        ASSERT_EQ(ra, ra0);
        ASSERT_EQ(dec, dec0);
    }
}

TEST(QuadInterpol, Parabeln) {
    // samples of known curves at x = -1, 0, 1; roots and vertex by hand
    struct Fall {
        const char* kurve;
        double ym, y0, yp;
        int16_t anzahl;
        double root1, root2;  // expected (99: left untouched)
        bool scheitel;        // a vertex (xe, ye); a line has none
        double xe, ye;
    };
    const Fall kFaelle[] = {
        {"x^2 - 1/4: two roots", 0.75, -0.25, 0.75, 2, -0.5, 0.5, true, 0.0, -0.25},
        {"(x-1)^2 - 1/4: root 0.5 inside, 1.5 outside", 3.75, 0.75, -0.25, 1, 0.5, 1.5, true, 1.0, -0.25},
        {"(x+1)^2 - 1/4: the inside root -0.5 moves to root1", -0.25, 0.75, 3.75, 1, -0.5, -0.5, true, -1.0, -0.25},
        {"x^2 - 1: roots on the borders count", 0.0, -1.0, 0.0, 2, -1.0, 1.0, true, 0.0, -1.0},
        {"x^2 + 1: no real root, roots untouched", 2.0, 1.0, 2.0, 0, 99.0, 99.0, true, 0.0, 1.0},
        {"-(x-1/2)^2 + 1: a maximum", -1.25, 0.75, 0.75, 1, -0.5, -0.5, true, 0.5, 1.0},
        {"line x/2 + 1/4: crossing -0.5", -0.25, 0.25, 0.75, 1, -0.5, -0.5, false, 0, 0},
        {"line x/4 + 1/2: crossing -2 outside", 0.25, 0.5, 0.75, 0, 99.0, 99.0, false, 0, 0},
        {"constant", 1.0, 1.0, 1.0, 0, 99.0, 99.0, false, 0, 0},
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
        if (f.scheitel) {
            EXPECT_NEAR(xe, f.xe, 1e-12);
            EXPECT_NEAR(ye, f.ye, 1e-12);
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
// that date: at its time its altitude is the threshold's (0.155 deg/min at
// 51.7 deg). A search of the following date would find a rise some 50 minutes
// later, several degrees off.
TEST(AufKulmUntSuche, TagesanfangVorMJDNull) {
    const float zone = 1.0f, lw = -7.19f, phi = 51.74f;
    const long double jd0 = 2378496.5L - 1.0L / 24.0L;
    const double mjd0 = -21504.0 - 1.0 / 24.0;
    const Tageslauf l = lines::AufKulmUntSuche(Koerper::Mond, jd0 + 0.5L, zone, lw, phi);
    ASSERT_TRUE(l.auf.Da());
    const double rad = M_PI / 180.0;
    const double sinh = lines::SinHoehe(true, mjd0, l.auf.Stunden(), lw, std::cos(phi * rad), std::sin(phi * rad));
    EXPECT_NEAR(sinh, std::sin(8.0 / 60.0 * rad), 0.001);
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
        const auto moon = [](long double jd) {
            return lines::AufKulmUntSuche(Koerper::Mond, jd, 1.0f, -7.19f, 51.74f);
        };
        const Tageslauf heute = moon(f.jd0 + 0.5L);
        const Tageslauf gestern = moon(f.jd0 - 0.5L);
        ASSERT_NE(heute, gestern);
        EXPECT_EQ(moon(f.jd0 - 0.5L / 86400.0L), heute);   // 0.5 s before midnight
        EXPECT_EQ(moon(f.jd0 - 1.5L / 86400.0L), gestern);  // 1.5 s before
        EXPECT_EQ(moon(f.jd0 + 0.9999L), heute);
    }
}

// The twilight search's code is the rounded depth + 90; at depths no twilight
// has it keeps the search's other kinds: the Sun's and the Moon's rise and
// set, the internal kinds 1..3 (the Moon, the Sun, the Sun at -12 deg), and
// no kind at all below -1.
TEST(AufKulmUntSuche, DaemmerungsCodes) {
    const long double jd = 2451545.0L;
    const auto daemmerung = [&](float tiefe) { return lines::DaemmerungsSuche(tiefe, jd, 1.0f, -7.19f, 51.74f); };
    const auto lauf = [&](Koerper k) { return lines::AufKulmUntSuche(k, jd, 1.0f, -7.19f, 51.74f); };
    EXPECT_EQ(daemmerung(-91.0f), lauf(Koerper::Sonne));
    EXPECT_EQ(daemmerung(-90.0f), lauf(Koerper::Mond));
    EXPECT_EQ(daemmerung(-89.0f), lauf(Koerper::Mond));
    EXPECT_EQ(daemmerung(-87.0f), daemmerung(12.0f));
    EXPECT_EQ(daemmerung(12.4f), daemmerung(12.0f));
    EXPECT_TRUE(lauf(Koerper::Sonne).mit_kulmination);
    EXPECT_FALSE(daemmerung(18.0f).mit_kulmination);
    // below -91 deg, and NaN: no kind, a twilight pair without events
    for (const float tiefe : {-92.0f, -1e30f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(tiefe);
        const Tageslauf l = daemmerung(tiefe);
        EXPECT_FALSE(l.mit_kulmination);
        EXPECT_FALSE(l.auf.Da() || l.unt.Da());
    }
    // a body other than the Sun and the Moon has no events here
    EXPECT_EQ(lauf(Koerper::Mars), Tageslauf{});
}

// The events' instants and dates: the Sun at Haltern on 2004 Jul 11 (zone
// +1) rises at 4h26m, that is 3h26m UT of that date.
TEST(AufKulmUntSuche, ZeitpunktUndDatum) {
    const long double mitternacht = 2453197.5L - 1.0L / 24.0L;
    const Tageslauf l = lines::AufKulmUntSuche(Koerper::Sonne, mitternacht + 0.5L, 1.0f, -7.19f, 51.74f);
    for (const Ereignis& e : {l.auf, l.kulm, l.unt}) {
        ASSERT_TRUE(e.Da());
        EXPECT_EQ(e.Tag(), 2453198.0L);
        EXPECT_NEAR(double((e.Zeitpunkt() - mitternacht) * 24.0L), e.Stunden(), 1e-9);
    }
    EXPECT_NEAR(double(l.auf.Zeitpunkt() - 2453197.5L) * 24.0, 3.0 + 26.0 / 60.0, 1.0 / 60.0);
}

// Absurd inputs end with a day's events or none, without hanging; the
// sanitizer build checks that nothing undefined happens on the way.
TEST(AufKulmUntSuche, AbsurdeEingaben) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // kind: the Sun (-1), the Moon (0), twilight of 18 deg (18)
    struct Fall { const char* was; int art; long double jd; float zone, lw, phi; };
    const Fall kFaelle[] = {
        {"NaN date", -1, (long double)nan, 1, -7, 51},
        {"infinite date", 0, (long double)inf, 1, -7, 51},
        {"date 1e30", 0, 1e30L, 1, -7, 51},
        {"date -1e30", -1, -1e30L, 1, -7, 51},
        {"date 1e4000", 18, 1e4000L, 1, -7, 51},
        {"latitude 100", -1, 2451545.0L, 1, -7, 100},
        {"latitude 1e30", 0, 2451545.0L, 1, -7, 1e30f},
        {"latitude NaN", 18, 2451545.0L, 1, -7, float(nan)},
        {"longitude 1e30", 0, 2451545.0L, 1, 1e30f, 51},
        {"zone 1e30", -1, 2451545.0L, 1e30f, -7, 51},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        const Tageslauf l = f.art == 18   ? lines::DaemmerungsSuche(18.0f, f.jd, f.zone, f.lw, f.phi)
                            : f.art == -1 ? lines::AufKulmUntSuche(Koerper::Sonne, f.jd, f.zone, f.lw, f.phi)
                                          : lines::AufKulmUntSuche(Koerper::Mond, f.jd, f.zone, f.lw, f.phi);
        EXPECT_EQ(l.mit_kulmination, f.art != 18);
        for (const Ereignis& e : {l.auf, l.kulm, l.unt}) {
            if (e.Da()) {
                EXPECT_TRUE(e.Stunden() >= 0.0 && e.Stunden() <= 24.0) << e.Stunden();
            }
        }
    }
    // the largest depth a code holds, and beyond
    for (const float tiefe : {32677.0f, 1e30f}) {
        const Tageslauf l = lines::DaemmerungsSuche(tiefe, 2451545.0L, 1, -7, 51);
        EXPECT_FALSE(l.auf.Da() || l.unt.Da());
    }
    const Tageslauf l = lines::AufKulmUntSuche(Koerper::Mond, (long double)nan, 1, -7, 51);
    EXPECT_FALSE(l.auf.Da() || l.kulm.Da() || l.unt.Da());
}

}  // namespace
