// The eclipses among the sky events of a span: each eclipse of astro/finsternis.h
// as its event record, with its figures and contacts in the record's order,
// and the site's height in the precise mode alone.

#include "lines/himmelsereignisse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "astro/finsternis.h"

namespace {

using astro::Himmelsereignis;
using astro::Himmelsereignisart;
using astro::JulDatum;

// August 2026: the partial solar eclipse of the 12th, which ends after sunset
// at Haltern, and the partial lunar eclipse of the 28th.
constexpr JulDatum kVon = 2461253.5L, kBis = 2461284.5L;  // 2026 Aug 1 .. Sep 1, 0h UT

std::vector<Himmelsereignis> Finsternisse(bool genau, double hoehe_m, JulDatum von = kVon, JulDatum bis = kBis) {
    static settings::OrtTyp ort;
    ort = {"Haltern", 7.19, 51.74, hoehe_m};
    lines::Ereignisauftrag a;
    a.von = von;
    a.bis = bis;
    a.ort = &ort;
    a.genau = genau;
    std::vector<Himmelsereignis> l = lines::Himmelsereignisse(a);
    l.erase(std::remove_if(l.begin(), l.end(), [](const Himmelsereignis& e) { return !e.finsternis; }), l.end());
    return l;
}

TEST(FinsternisEreignisse, WieDieFinsternisse) {
    for (const bool genau : {false, true}) {
        SCOPED_TRACE(genau ? "genau" : "standard");
        const auto theorie = genau ? astro::FinsternisTheorie::Genau : astro::FinsternisTheorie::Standard;
        const astro::Beobachter b = astro::BeobachterAnlegen(7.19, 51.74);
        const auto mond = astro::Mondfinsternisse(theorie, kVon, kBis, b);
        const auto sonne = astro::Sonnenfinsternisse(theorie, kVon, kBis, b);
        ASSERT_EQ(mond.size(), 1u);
        ASSERT_EQ(sonne.size(), 1u);
        const std::vector<Himmelsereignis> l = Finsternisse(genau, 0.0);
        ASSERT_EQ(l.size(), 2u);
        // in time order: the Sun's on the 12th, the Moon's on the 28th
        const Himmelsereignis& s = l[0];
        const Himmelsereignis& m = l[1];
        ASSERT_EQ(s.art, Himmelsereignisart::Sonnenfinsternis);
        ASSERT_EQ(m.art, Himmelsereignisart::Mondfinsternis);
        EXPECT_EQ(s.zeitpunkt, sonne[0].maximum);
        EXPECT_EQ(s.finsternis->typ, astro::Finsternistyp::Partiell);
        EXPECT_EQ(s.finsternis->beginn, sonne[0].beginn);
        EXPECT_EQ(s.finsternis->ende, sonne[0].ende);
        EXPECT_EQ(s.finsternis->bedeckung, sonne[0].bedeckung);
        EXPECT_NEAR(s.finsternis->sonnenhoehe_grad, sonne[0].sonnenhoehe * 57.29577951308232, 1e-9);
        EXPECT_TRUE(s.finsternis->sichtbar);

        EXPECT_EQ(m.zeitpunkt, mond[0].maximum);
        EXPECT_EQ(m.finsternis->typ, astro::Finsternistyp::Partiell);
        EXPECT_EQ(m.finsternis->groesse, mond[0].groesse);
        EXPECT_EQ(m.finsternis->sichtbar, mond[0].mond_ueber_horizont);
        const std::optional<JulDatum> k[] = {mond[0].p1, mond[0].u1, mond[0].u2, mond[0].u3, mond[0].u4, mond[0].p4};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(m.finsternis->kontakte[i], k[i]) << i;
    }
}

// From 1000 m the eclipse of the 12th is seen to its end in the precise mode;
// the default mode keeps the sea-level horizon, as for its sunset.
TEST(FinsternisEreignisse, HoeheNurGenau) {
    for (const bool genau : {false, true}) {
        SCOPED_TRACE(genau ? "genau" : "standard");
        const std::vector<Himmelsereignis> meer = Finsternisse(genau, 0.0), berg = Finsternisse(genau, 1000.0);
        ASSERT_FALSE(meer.empty());
        ASSERT_FALSE(berg.empty());
        if (genau) {
            EXPECT_GT(*berg[0].finsternis->ende, *meer[0].finsternis->ende);
        } else {
            EXPECT_EQ(*berg[0].finsternis->ende, *meer[0].finsternis->ende);
        }
    }
}

}  // namespace

namespace {

// Beyond the precise theories' reach (the year 9000) the precise mode's
// eclipses are the default mode's, as its tables are.
TEST(FinsternisEreignisse, JenseitsDerTheorien) {
    const JulDatum von = astro::kJ2000 + 7000 * 365.25L, bis = von + 365.25L;
    const std::vector<Himmelsereignis> genau = Finsternisse(true, 0.0, von, bis);
    const std::vector<Himmelsereignis> standard = Finsternisse(false, 0.0, von, bis);
    ASSERT_FALSE(standard.empty());
    ASSERT_EQ(genau.size(), standard.size());
    for (std::size_t i = 0; i < genau.size(); ++i) EXPECT_EQ(genau[i].zeitpunkt, standard[i].zeitpunkt) << i;
}

}  // namespace
