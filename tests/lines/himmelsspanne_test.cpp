// The comet entry's perihelia among the sky events: a comet's T, a minor
// planet's from its mean anomaly and mean motion, every revolution in the
// span, each in UT; and the events of a span are those of its parts.

#include "lines/himmelsereignisse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/bahn.h"
#include "astro/deltat.h"

namespace {

using astro::JulDatum;

TEST(Himmelsspanne, Periheldurchgaenge) {
    astro::BahnElemente komet;
    komet.satz = astro::BahnSatz::Komet;
    komet.T = 2461420.5L;
    komet.q = 0.5;
    komet.e = 0.9;
    astro::BahnElemente klein;
    klein.satz = astro::BahnSatz::Kleinplanet;
    klein.Epoche = 2461400.5L;
    klein.M_grad = 90;
    klein.a = 2.0;  // a period of 1032.4 days
    klein.e = 0.1;
    const astro::Bahn kb = astro::BahnAusElementen(komet), mb = astro::BahnAusElementen(klein);
    ASSERT_EQ(kb.status, astro::BahnStatus::Konvergiert);
    ASSERT_EQ(mb.status, astro::BahnStatus::Konvergiert);
    const double periode = 2 * M_PI / mb.n;
    const JulDatum t0 = klein.Epoche - periode / 4;  // the perihelion before the epoch (M = 90 deg)
    struct Fall {
        const astro::Bahn* bahn;
        JulDatum von, bis;
        std::vector<JulDatum> tt;  // the perihelia, TT
    };
    const Fall kFaelle[] = {
        {&kb, 2461400.5L, 2461450.5L, {komet.T}},
        {&kb, 2461421.5L, 2461450.5L, {}},  // after it: none, the comet's elements are of one passage
        {&mb, t0 - 10, t0 + 2.5L * periode, {t0, t0 + periode, t0 + 2 * periode}},
        {&mb, t0 + 1, t0 + periode - 1, {}},
    };
    for (const Fall& f : kFaelle) {
        const std::vector<JulDatum> t = lines::Periheldurchgaenge(*f.bahn, f.von, f.bis);
        ASSERT_EQ(t.size(), f.tt.size()) << static_cast<double>(f.von);
        for (std::size_t i = 0; i < t.size(); ++i) {
            const JulDatum ut = f.tt[i] - astro::DeltaTSekunden(f.tt[i]) / 86400.0L;
            EXPECT_NEAR(static_cast<double>(t[i] - ut), 0, 1e-6) << i;
        }
    }
    // an unusable orbit has none
    EXPECT_TRUE(lines::Periheldurchgaenge(astro::Bahn{}, 2461400.5L, 2461450.5L).empty());
}

// The events of a span are those of its two halves, instant for instant
// (the search samples the same days whatever the span), in both modes.
TEST(Himmelsspanne, SpanneGleichIhrenTeilen) {
    const settings::OrtTyp ort{"Haltern", 7.19, 51.74};
    for (const bool genau : {false, true}) {
        lines::Ereignisauftrag a;
        a.ort = &ort;
        a.genau = genau;
        a.von = 2461406.5L;
        a.bis = a.von + 120;
        const std::vector<astro::Himmelsereignis> ganz = lines::Himmelsereignisse(a);
        a.bis = a.von + 47;
        std::vector<astro::Himmelsereignis> teile = lines::Himmelsereignisse(a);
        a.von = a.bis;
        a.bis = 2461406.5L + 120;
        for (const astro::Himmelsereignis& e : lines::Himmelsereignisse(a)) teile.push_back(e);
        ASSERT_EQ(ganz.size(), teile.size()) << genau;
        for (std::size_t i = 0; i < ganz.size(); ++i) {
            EXPECT_EQ(ganz[i].art, teile[i].art) << genau << " " << i;
            EXPECT_NEAR(static_cast<double>(ganz[i].zeitpunkt - teile[i].zeitpunkt), 0, 1e-9) << genau << " " << i;
        }
    }
}

}  // namespace
