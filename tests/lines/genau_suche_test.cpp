// The precise mode's event search as the line engine sees it: reasons for a
// day without events, the twilight depth as given, what is left to the
// standard search, the theories' reach, and the day fits of one date.

#include "lines/genau_suche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "astro/bahn.h"
#include "astro/genau_ereignisse.h"
#include "zeile_hilfe.h"

namespace {

using astro::Ereignis;
using astro::Koerper;
using astro::OhneEreignis;

const settings::OrtTyp kTromsoe{"Tromso", 18.96, 69.65};
const settings::OrtTyp kHaltern{"Haltern", 7.19, 51.74};

// Polar night and midnight Sun at Tromsø (69.65 N: the Sun stays below the
// horizon from about 27 November to 15 January and above it from about 20
// May to 22 July): no rise and set, for the right reason, and the upper
// transit all the same: at local mean noon, 12h - 18.96/15 h = 10h44m UT or
// 11h44m in zone +1, less the equation of time (within 4 min on these dates).
TEST(GenauSuche, PolarnachtUndMitternachtssonne) {
    struct Fall {
        const char* name;
        astro::JulDatum jd;  // noon UT of the date
        OhneEreignis grund;
    };
    const Fall faelle[] = {
        {"2004 Dec 21", 2453361.0L, OhneEreignis::NieAuf},
        {"2004 Jun 21", 2453178.0L, OhneEreignis::NieUnter},
        {"1999 Jan 1", 2451180.0L, OhneEreignis::NieAuf},
    };
    const lines::GenauRechnung genau;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const astro::Tageslauf l = genau.AufKulmUnt(Koerper::Sonne, f.jd, 1.0f, kTromsoe, 0.0, 0.0);
        EXPECT_EQ(l.auf, Ereignis::Keins(f.grund));
        EXPECT_EQ(l.unt, Ereignis::Keins(f.grund));
        ASSERT_TRUE(l.kulm.Da());
        EXPECT_NEAR(l.kulm.Stunden(), 11.0 + 44.2 / 60.0, 4.0 / 60.0);
        EXPECT_TRUE(l.mit_kulmination);
    }
}

// The depth is taken as given, not rounded to whole degrees as the standard
// search's code does: at Haltern the Sun sinks about 0.15 deg a minute at
// civil twilight, so 0.4 deg more depth is some 2.5 minutes.
TEST(GenauSuche, DaemmerungstiefeUngerundet) {
    const lines::GenauRechnung genau;
    const astro::JulDatum jd = 2453198.0L;  // 2004 Jul 11, 12h UT
    const astro::Tageslauf d6 = genau.Daemmerung(jd, 1.0f, kHaltern, 6.0f);
    const astro::Tageslauf d64 = genau.Daemmerung(jd, 1.0f, kHaltern, 6.4f);
    EXPECT_FALSE(d6.mit_kulmination);
    ASSERT_TRUE(d6.auf.Da() && d6.unt.Da() && d64.auf.Da() && d64.unt.Da());
    EXPECT_GT((d6.auf.Stunden() - d64.auf.Stunden()) * 60.0, 1.5);
    EXPECT_GT((d64.unt.Stunden() - d6.unt.Stunden()) * 60.0, 1.5);
    // the standard search rounds 6.4 to 6
    const lines::Ereignissuche& standard = lines::StandardSuche();
    EXPECT_EQ(standard.Daemmerung(jd, 1.0f, kHaltern, 6.4f), standard.Daemmerung(jd, 1.0f, kHaltern, 6.0f));
    // absurd depths: no event, never a hang
    for (const float tiefe : {std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f}) {
        const astro::Tageslauf d = genau.Daemmerung(jd, 1.0f, kHaltern, tiefe);
        EXPECT_FALSE(d.auf.Da());
        EXPECT_FALSE(d.unt.Da());
    }
}

// What the precise mode has no theory for goes to the standard search, with
// the same result: the north point, the comet without an orbit, a date
// beyond 6000 years from J2000, a zone that puts the instant on no day.
TEST(GenauSuche, RestBeiDerStandardsuche) {
    const lines::GenauRechnung genau;
    const lines::Ereignissuche& standard = lines::StandardSuche();
    struct Fall {
        const char* name;
        Koerper koerper;
        astro::JulDatum jd;
        float zone;
    };
    const Fall faelle[] = {
        {"north point", Koerper::Nordpunkt, 2453198.0L, 1.0f},
        {"comet without orbit", Koerper::Komet, 2453198.0L, 1.0f},
        {"year -5000 (Sun)", Koerper::Sonne, 0.0L, 1.0f},
        {"year 9000 (Moon)", Koerper::Mond, 5008000.0L, 1.0f},
        {"zone 1e30 h", Koerper::Mars, 2453198.0L, 1e30f},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(genau.Berechenbar(f.koerper, f.jd, f.zone));
        EXPECT_EQ(genau.AufKulmUnt(f.koerper, f.jd, f.zone, kHaltern, 1.0, 0.3),
                  standard.AufKulmUnt(f.koerper, f.jd, f.zone, kHaltern, 1.0, 0.3));
    }
    EXPECT_TRUE(genau.Berechenbar(Koerper::Pluto, 2453198.0L, 1.0f));
    EXPECT_TRUE(genau.Berechenbar(Koerper::Sonne, 2451545.0L - 5999.0L * 365.25L, -12.0f));
    EXPECT_FALSE(genau.Berechenbar(Koerper::Sonne, std::numeric_limits<long double>::quiet_NaN(), 1.0f));
}

// What the report's comment tells (lines::TheorieReicht): within the reach
// every body with a theory, the comet with its orbit given, in 1800 and 2200
// as in 2000; Pluto also outside its table (from the mean elements there,
// which the comment names); beyond the reach none.
TEST(GenauSuche, ReichweiteDerTheorien) {
    lines::GenauRechnung genau;
    genau.BahnSetzen(Koerper::Komet, astro::BahnAusElementen(testhilfe::Halley()));
    const long double kReichweite = 6000.0L * 365.25L;
    const astro::JulDatum kDaten[] = {2378496.5L, 2451545.0L, 2524593.5L, 2341973.0L,
                                      2451545.0L - kReichweite + 1.0L, 2451545.0L + kReichweite - 1.0L};
    for (const astro::JulDatum jd : kDaten) {
        SCOPED_TRACE(static_cast<double>(jd));
        EXPECT_TRUE(lines::TheorieReicht(jd));
        for (const Koerper k : {Koerper::Sonne, Koerper::Mond, Koerper::Merkur, Koerper::Neptun, Koerper::Pluto,
                                Koerper::Komet})
            EXPECT_TRUE(genau.Berechenbar(k, jd, 1.0f));
    }
    for (const astro::JulDatum jd : {2451545.0L - kReichweite - 1.0L, 2451545.0L + kReichweite + 1.0L}) {
        EXPECT_FALSE(lines::TheorieReicht(jd));
        EXPECT_FALSE(genau.Berechenbar(Koerper::Komet, jd, 1.0f));
        EXPECT_FALSE(genau.Berechenbar(Koerper::Mond, jd, 1.0f));
    }
}

// The fits of a date cover its whole local day, a line's instant up to 0.864
// s before the midnight included (it counts for the following date), and a
// new date gets new fits.
TEST(GenauSuche, TagesbahnenEinesDatums) {
    const lines::GenauRechnung genau;
    const float zone = 10.0f;
    const astro::JulDatum mitternacht = 2453197.0L + 0.5L - 10.0L / 24.0L;  // 2004 Jul 11, 0h zone time
    for (const astro::JulDatum jd : {mitternacht + 0.5L, mitternacht - 0.5L / 86400.0L, mitternacht + 1.5L,
                                     mitternacht + 0.999L}) {
        const astro::Tagesbahn& b = genau.TagesbahnVon(Koerper::Mond, jd, zone);
        const astro::JulDatum t0 = astro::LokaleMitternacht(jd, zone);
        EXPECT_LE(b.erde.ut_anfang, jd);
        EXPECT_LE(b.erde.ut_anfang, t0);
        EXPECT_GE(b.erde.ut_ende, t0 + 1.0L);
        EXPECT_EQ(b.koerper, Koerper::Mond);
    }
}

}  // namespace

namespace {

// A page of successive dates with the long pieces: from the third
// neighbouring date on the day fits take their nodes from astro::Spannenfits.
// Forty dates one after the other, across the pieces' boundaries (the Moon's
// every 12 days, the Earth's every 16), against a fresh object for each date
// (day fits from the series): every place within 0.001", every event within
// the search's tolerance, 0.09 s; without the switch the same to the bit.
TEST(GenauSuche, FolgetageWieEinzeln) {
    lines::GenauRechnung folge;
    folge.LangeStueckeNutzen(true);
    const lines::GenauRechnung ohne;
    double zeit = 0, winkel = 0;
    for (int tag = 0; tag < 40; ++tag) {
        const astro::JulDatum jd = 2460000.0L + tag;  // noon UT
        const lines::GenauRechnung einzeln;
        for (const Koerper k : {Koerper::Sonne, Koerper::Mond, Koerper::Merkur, Koerper::Mars, Koerper::Saturn}) {
            const astro::Tageslauf a = folge.AufKulmUnt(k, jd, 1.0f, kHaltern, 0.0, 0.0);
            const astro::Tageslauf b = einzeln.AufKulmUnt(k, jd, 1.0f, kHaltern, 0.0, 0.0);
            EXPECT_EQ(ohne.AufKulmUnt(k, jd, 1.0f, kHaltern, 0.0, 0.0), b);
            for (const auto& [x, y] : {std::pair{a.auf, b.auf}, std::pair{a.kulm, b.kulm}, std::pair{a.unt, b.unt}}) {
                ASSERT_EQ(x.Da(), y.Da());
                if (x.Da()) zeit = std::fmax(zeit, std::fabs(x.Stunden() - y.Stunden()) * 3600.0);
            }
            const astro::GenauOrt p = astro::TagesbahnOrt(folge.TagesbahnVon(k, jd, 1.0f), jd, astro::Bezug::ScheinbarDatum);
            const astro::GenauOrt q =
                astro::TagesbahnOrt(einzeln.TagesbahnVon(k, jd, 1.0f), jd, astro::Bezug::ScheinbarDatum);
            const double dx = std::cos(p.delta) * std::cos(p.alpha) - std::cos(q.delta) * std::cos(q.alpha);
            const double dy = std::cos(p.delta) * std::sin(p.alpha) - std::cos(q.delta) * std::sin(q.alpha);
            const double dz = std::sin(p.delta) - std::sin(q.delta);
            const double d = std::sqrt(dx * dx + dy * dy + dz * dz);  // the chord: the angle for small ones
            winkel = std::fmax(winkel, d * 206264.80624709636);
        }
    }
    EXPECT_LE(zeit, 0.1);
    EXPECT_LE(winkel, 0.001);
}

}  // namespace
