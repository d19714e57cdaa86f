#include "astro/genau_ereignisse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "referenz_daten.h"

namespace {

using namespace astro;

constexpr double kPi = 3.14159265358979324;
constexpr double kBogenminute = kPi / (180.0 * 60.0);

// What a reference row asks for: a body's rise, transit and set (objekt), or
// a twilight of the given depth.
struct Suchart {
    Koerper objekt;
    double tiefe_grad;  // > 0: twilight of the Sun's centre at -tiefe_grad
};
const std::map<std::string, Suchart> kSucharten = {
    {"Sun", {Koerper::Sonne, 0}},         {"MoonLimb", {Koerper::Mond, 0}},       {"Mercury", {Koerper::Merkur, 0}},
    {"Venus", {Koerper::Venus, 0}},       {"Mars", {Koerper::Mars, 0}},           {"Jupiter", {Koerper::Jupiter, 0}},
    {"Saturn", {Koerper::Saturn, 0}},     {"Uranus", {Koerper::Uranus, 0}},       {"Neptune", {Koerper::Neptun, 0}},
    {"Pluto", {Koerper::Pluto, 0}},       {"Twilight6", {Koerper::Sonne, 6}},     {"Twilight12", {Koerper::Sonne, 12}},
    {"Twilight18", {Koerper::Sonne, 18}},
};

// The goal: every event within 1.0 min of the reference. An event within
// 2 min of local midnight may fall on either side in the two computations
// and may be missing in one of them.
constexpr double kTolStunden = 1.0 / 60.0;
constexpr double kMitternachtStunden = 2.0 / 60.0;

bool NaheMitternacht(double stunden) {
    return stunden < kMitternachtStunden || stunden > 24.0 - kMitternachtStunden;
}

// One slot against the reference's list (empty: no event; two values: the
// nearer counts). note: the reference's "up all day" / "down all day". An
// event's time of day is its instant's, and it carries the searched date.
void Vergleiche(const char* was, const Ereignis& e, const std::vector<double>& ref, long double t0, float zone,
                const std::string& note, double& max_abw_stunden) {
    SCOPED_TRACE(was);
    const double stunden = double((e.Zeitpunkt() - t0) * 24.0L);
    if (e.Da()) {
        EXPECT_EQ(e.Stunden(), stunden);
        EXPECT_EQ(e.Tag(), OrtsdatumAb(t0, zone));
    }
    if (ref.empty()) {
        if (e.Da()) {
            EXPECT_TRUE(NaheMitternacht(stunden)) << "found at " << stunden << " h";
            return;
        }
        if (note == "up all day") {
            EXPECT_EQ(e.Grund(), OhneEreignis::NieUnter);
        } else if (note == "down all day") {
            EXPECT_EQ(e.Grund(), OhneEreignis::NieAuf);
        } else {
            EXPECT_EQ(e.Grund(), OhneEreignis::NichtAmTag);
        }
        return;
    }
    if (!e.Da()) {
        EXPECT_TRUE(std::all_of(ref.begin(), ref.end(), NaheMitternacht)) << "no event";
        return;
    }
    double abw = 24.0;
    for (double r : ref) abw = std::min(abw, std::fabs(stunden - r));
    EXPECT_LE(abw, kTolStunden) << "at " << stunden << " h";
    max_abw_stunden = std::max(max_abw_stunden, abw);
}

// Every Sun, planet and twilight row of riseset.csv and every row of
// riseset_limb.csv (the Moon's upper limb): 4 sites from 33.9 S to 69.7 N,
// 40 dates 1950..2050, each body's day from its own Tagesbahn.
TEST(GenauEreignisse, GegenReferenz) {
    std::vector<referenz::RiseSetZeile> zeilen = referenz::LeseRiseSet();
    ASSERT_EQ(zeilen.size(), 2240u);
    const std::vector<referenz::RiseSetZeile> mond = referenz::LeseRiseSet("riseset_limb.csv");
    ASSERT_EQ(mond.size(), 160u);
    zeilen.insert(zeilen.end(), mond.begin(), mond.end());

    std::map<std::string, double> max_abw;  // per body [h], for the record
    int geprueft = 0;
    for (const referenz::RiseSetZeile& z : zeilen) {
        const auto art = kSucharten.find(z.koerper);
        if (art == kSucharten.end()) continue;  // Moon, MoonGeo: other definitions
        SCOPED_TRACE(z.ort + " " + z.datum + " " + z.koerper + " " + z.notiz);
        const long double t0 = z.jd_mitternacht;
        const Erdbahn erde = ErdbahnBerechnen(t0, t0 + 1.0L);
        const Tagesbahn bahn = TagesbahnBerechnen(art->second.objekt, erde);
        const Beobachter ort = BeobachterAnlegen(z.laenge, z.breite);
        double& m = max_abw[z.koerper];
        const float zone = float(z.zone);
        if (art->second.tiefe_grad > 0.0) {
            const Tageslauf d = GenauDaemmerungSuche(bahn, ort, t0, zone, art->second.tiefe_grad);
            Vergleiche("begin", d.auf, z.auf, t0, zone, z.notiz, m);
            Vergleiche("end", d.unt, z.unt, t0, zone, z.notiz, m);
        } else {
            const Tageslauf l = GenauAufKulmUnt(bahn, ort, t0, zone);
            Vergleiche("rise", l.auf, z.auf, t0, zone, z.notiz, m);
            Vergleiche("transit", l.kulm, z.kulm, t0, zone, "", m);
            Vergleiche("set", l.unt, z.unt, t0, zone, z.notiz, m);
        }
        ++geprueft;
    }
    EXPECT_EQ(geprueft, 160 * 13);
    for (const auto& [koerper, h] : max_abw) RecordProperty("max_" + koerper + "_ms", int(h * 3600.0e3 + 0.5));
}

// ---------------------------------------------------------------------------
// The search against a dense scan of the same altitudes: every 20 s over the
// day, crossings and upward transits by linear interpolation, then the same
// rule (time order, a later event replacing an earlier one of its kind until
// every kind is there). Cases where crossings come close together: near the
// poles, grazing days, and the Moon's double rises and sets at high latitude.

struct Abgetastet {
    bool da[3] = {false, false, false};  // rise, transit, set
    double t[3] = {0, 0, 0};             // JD - t0 [d]
    double f_min = 1e9, f_max = -1e9;    // extremes of the sampled altitude above the threshold [rad]
};

Abgetastet DichteAbtastung(const Tagesbahn& b, const Beobachter& ort, long double t0, double h0,
                           bool oberer_rand, bool mit_kulm) {
    constexpr int n = 4320;
    struct Fund {
        double t;
        int art;
    };
    std::vector<Fund> funde;
    Abgetastet a;
    double t_alt = 0, f_alt = 0, H_alt = 0;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        const Horizont h = TagesbahnHorizont(b, ort, t0 + t);
        const double f = h.hoehe + (oberer_rand ? h.halbmesser : 0.0) - h0;
        a.f_min = std::min(a.f_min, f);
        a.f_max = std::max(a.f_max, f);
        if (i > 0) {
            if ((f_alt < 0) != (f < 0)) {
                funde.push_back({t_alt + (t - t_alt) * f_alt / (f_alt - f), f_alt < 0 ? 0 : 2});
            }
            if (mit_kulm && H_alt < 0 && h.stundenwinkel >= 0 && h.stundenwinkel - H_alt < kPi) {
                funde.push_back({t_alt + (t - t_alt) * H_alt / (H_alt - h.stundenwinkel), 1});
            }
        }
        t_alt = t;
        f_alt = f;
        H_alt = h.stundenwinkel;
    }
    std::sort(funde.begin(), funde.end(), [](const Fund& x, const Fund& y) { return x.t < y.t; });
    bool alle[3] = {false, !mit_kulm, false};
    for (const Fund& f : funde) {
        if (f.t >= 1.0) continue;
        a.da[f.art] = alle[f.art] = true;
        a.t[f.art] = f.t;
        if (alle[0] && alle[1] && alle[2]) break;
    }
    return a;
}

struct AbtastFall {
    const char* name;
    double laenge, breite;
    long double jd0;  // first local midnight (UT)
    int tage;
    Koerper objekt;
    double tiefe_grad;  // > 0: twilight
};

// clang-format off
const AbtastFall kAbtastFaelle[] = {
    {"Sun, the last days above -50' before the solstice, 67.393 N", 25.0, 67.393, 2459540.5L, 40, Koerper::Sonne, 0},
    {"Sun, first days of polar day, 66.8 N",                       25.0, 66.8, 2459370.5L, 16, Koerper::Sonne, 0},
    {"Moon, 78.2 N: double rises and sets",                       15.6, 78.2, 2459580.5L, 30, Koerper::Mond, 0},
    {"Moon, 89.5 N",                                                0.0, 89.5, 2459580.5L, 30, Koerper::Mond, 0},
    {"Moon, 60 S",                                                -70.0, -60.0, 2451544.5L, 30, Koerper::Mond, 0},
    {"Mercury, 70 N",                                              19.0, 70.0, 2459600.5L, 20, Koerper::Merkur, 0},
    {"Venus, equator",                                              0.0, 0.0, 2459600.5L, 8, Koerper::Venus, 0},
    {"Twilight 18 deg grazing at the solstice, 48.564 N",           8.0, 48.564, 2459376.5L, 20, Koerper::Sonne, 18},
    {"Twilight 6 deg, 72 N",                                       25.0, 72.0, 2459300.5L, 20, Koerper::Sonne, 6},
};
// clang-format on

TEST(GenauEreignisse, GegenDichteAbtastung) {
    for (const AbtastFall& fall : kAbtastFaelle) {
        const Beobachter ort = BeobachterAnlegen(fall.laenge, fall.breite);
        for (int tag = 0; tag < fall.tage; ++tag) {
            const long double t0 = fall.jd0 + tag;
            SCOPED_TRACE(std::string(fall.name) + ", day " + std::to_string(tag));
            const Erdbahn erde = ErdbahnBerechnen(t0, t0 + 1.0L);
            const Tagesbahn b = TagesbahnBerechnen(fall.objekt, erde);
            const bool daemmerung = fall.tiefe_grad > 0.0;
            const double h0 = daemmerung ? -fall.tiefe_grad * 60.0 * kBogenminute
                              : fall.objekt == Koerper::Sonne ? -50.0 * kBogenminute
                              : fall.objekt == Koerper::Mond  ? -34.0 * kBogenminute
                                                              : 0.0;
            const Abgetastet a = DichteAbtastung(b, ort, t0, h0, fall.objekt == Koerper::Mond, !daemmerung);
            const Tageslauf l = daemmerung ? GenauDaemmerungSuche(b, ort, t0, 0.0f, fall.tiefe_grad)
                                           : GenauAufKulmUnt(b, ort, t0, 0.0f);
            const Ereignis e[3] = {l.auf, l.kulm, l.unt};
            for (int k = 0; k < 3; ++k) {
                if (daemmerung && k == 1) continue;
                SCOPED_TRACE(k == 0 ? "rise" : k == 1 ? "transit" : "set");
                ASSERT_EQ(e[k].Da(), a.da[k]);
                if (a.da[k]) {
                    EXPECT_NEAR(double(e[k].Zeitpunkt() - t0) * 86400.0, a.t[k] * 86400.0, 2.0);
                } else if (k != 1) {
                    const OhneEreignis ohne = a.f_min >= 0 ? OhneEreignis::NieUnter
                                              : a.f_max < 0 ? OhneEreignis::NieAuf
                                                            : OhneEreignis::NichtAmTag;
                    EXPECT_EQ(e[k].Grund(), ohne);
                }
            }
        }
    }
}

// A site or depth given as NaN: no event in any slot, and no hang.
TEST(GenauEreignisse, NichtEndlicheWerte) {
    const long double t0 = 2451544.5L;
    const Erdbahn erde = ErdbahnBerechnen(t0, t0 + 1.0L);
    const Tagesbahn b = TagesbahnBerechnen(Koerper::Sonne, erde);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Ereignis keins = Ereignis::Keins(OhneEreignis::NichtAmTag);
    const Tageslauf l = GenauAufKulmUnt(b, BeobachterAnlegen(nan, nan), t0, 0.0f);
    EXPECT_EQ(l.auf, keins);
    EXPECT_EQ(l.kulm, keins);
    EXPECT_EQ(l.unt, keins);
    const Tageslauf d = GenauDaemmerungSuche(b, BeobachterAnlegen(7.0, 51.0), t0, 0.0f, nan);
    EXPECT_EQ(d.auf, keins);
    EXPECT_EQ(d.unt, keins);
}

// Local midnight of the local date, with the fast search's day start: up to
// 0.864 s before a midnight already counts for the next date.
TEST(GenauEreignisse, LokaleMitternacht) {
    struct Fall {
        const char* name;
        long double jd;
        float zone;
        long double erwartet;
    };
    const long double s = 1.0L / 86400.0L;
    const Fall faelle[] = {
        {"2000 Jan 1, 12h UT, zone 0", 2451545.0L, 0.0f, 2451544.5L},
        {"0.5 s before 2000 Jan 2, 0h UT: the next date", 2451545.5L - 0.5L * s, 0.0f, 2451545.5L},
        {"1 s before 2000 Jan 2, 0h UT: still Jan 1", 2451545.5L - s, 0.0f, 2451544.5L},
        {"2000 Jan 1, 0h UT in zone +1 (1h local)", 2451544.5L, 1.0f, 2451544.5L - 1.0L / 24.0L},
        {"2000 Jan 1, 3h UT in zone -5 (22h of Dec 31)", 2451544.625L, -5.0f, 2451543.5L + 5.0L / 24.0L},
        {"zone +5.5, 2000 Jan 1, 20h UT (1h30 of Jan 2)", 2451545.333333L, 5.5f, 2451545.5L - 5.5L / 24.0L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(double(LokaleMitternacht(f.jd, f.zone) - f.erwartet), 0.0, 1e-9);
    }
}

}  // namespace
