// The comet's line: its place from the orbit through the planets' chain, a
// planet's columns with blanks where a body of orbital elements has no value.

#include "lines/komet.h"

#include <gtest/gtest.h>

#include <string>

#include "astro/bahn.h"
#include "astro/koerper.h"
#include "astro/planeten.h"
#include "lines/ephemeriden.h"
#include "lines/ereignissuche.h"
#include "settings/spalten.h"

namespace {

using astro::Koerper;
using astro::Objekt;

const settings::OrtTyp kHaltern{"Haltern", 7.19, 51.74};

settings::JahrbuchOptionen AllesAn() {
    settings::JahrbuchOptionen o;
    for (const settings::Schalter& s : settings::Schalterliste()) o.*s.feld = true;
    return o;
}

// The Halley-like test orbit S1 of smallbodies.csv, 5 days after perihelion.
astro::BahnElemente Halley() {
    astro::BahnElemente el;
    el.T = 2455000.5L;
    el.q = 0.5871;
    el.e = 0.9671;
    el.i_grad = 162.3;
    el.Knoten_grad = 58.1;
    el.Perihel_grad = 111.5;
    el.H = 5.5;
    el.K = 8.0;
    return el;
}
constexpr long double kJD = 2455005.5L;

lines::Zeilenauftrag Auftrag(Objekt objekt, const lines::Ortsquelle* komet, const astro::MittlereElemente* planet) {
    return lines::Zeilenauftrag{
        .objekt = objekt,
        .optionen = AllesAn(),
        .jd = kJD,
        .zone = 1.0f,
        .ort = &kHaltern,
        .aequin_tag = true,
        .planet = planet,
        .komet = komet,
        .suche = &lines::StandardSuche(),
    };
}

// Every switch on: the comet's line is as wide as Mercury's (179 characters),
// its magnitude and phase angle are numbers, the diameter (8) and the position
// angle, latitude and central meridian (20) are blanks; no ring cell. Without
// H the magnitude is a blank cell of its width too.
TEST(KometZeile, PlanetenspaltenMitLeerenZellen) {
    constexpr std::size_t kHell = 136, kDurchm = 143, kPhase = 151, kPhysEph = 159, kBreite = 179;
    const astro::MittlereElemente& merkur = astro::PlanetTabelle(astro::PlanetNummer(Koerper::Merkur));
    const std::string m = lines::EphemeridenZeile(Auftrag(Objekt::Von(Koerper::Merkur), nullptr, &merkur)).zellen;
    ASSERT_EQ(m.size(), kBreite);

    for (const bool mit_h : {true, false}) {
        SCOPED_TRACE(mit_h ? "with H" : "without H");
        astro::BahnElemente el = Halley();
        if (!mit_h) el.H.reset();
        const lines::Ortsquelle q = lines::KometOrtsquelle(astro::BahnAusElementen(el));
        const lines::Zeilenauftrag a = Auftrag(Objekt::Von(Koerper::Komet), &q, nullptr);
        ASSERT_TRUE(lines::OrtBekannt(a));
        const lines::Zeile z = lines::EphemeridenZeile(a);
        ASSERT_FALSE(z.ohne_ort);
        const std::string& c = z.zellen;
        ASSERT_EQ(c.size(), kBreite) << c;
        EXPECT_EQ(c.substr(kHell, 7) == std::string(7, ' '), !mit_h) << c;
        EXPECT_EQ(c.substr(kDurchm, 8), std::string(8, ' ')) << c;
        EXPECT_NE(c.substr(kPhase, 8), std::string(8, ' ')) << c;
        EXPECT_EQ(c.substr(kPhysEph), std::string(20, ' ')) << c;
        EXPECT_EQ(c.find("nan"), std::string::npos) << c;
        EXPECT_EQ(c.find("inf"), std::string::npos) << c;
    }
}

// The place source takes the line's UT for TT; an orbit with no place leaves
// the line out instead of printing what the numbers would give.
TEST(KometZeile, OrtsquelleUndOhneOrt) {
    const astro::Bahn bahn = astro::BahnAusElementen(Halley());
    const std::optional<lines::GeozentrischerOrt> p = lines::KometOrtsquelle(bahn)(kJD);
    const std::optional<lines::GeozentrischerOrt> tt = lines::KometOrt(bahn, astro::JulDatumTT{kJD});
    ASSERT_TRUE(p && tt);
    EXPECT_EQ(p->lambda, tt->lambda);
    EXPECT_EQ(p->Delta, tt->Delta);
    ASSERT_TRUE(p->m.has_value());

    astro::Bahn kaputt = bahn;
    kaputt.status = astro::BahnStatus::Ungueltig;
    EXPECT_FALSE(lines::KometOrt(kaputt, astro::JulDatumTT{kJD}));
    const lines::Ortsquelle q = lines::KometOrtsquelle(kaputt);
    const lines::Zeile z = lines::EphemeridenZeile(Auftrag(Objekt::Von(Koerper::Komet), &q, nullptr));
    EXPECT_TRUE(z.ohne_ort);
    EXPECT_EQ(z.zellen, "");
}

}  // namespace
