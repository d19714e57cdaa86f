// The comet's line: its place from the orbit through the planets' chain, a
// planet's columns with blanks where a body of orbital elements has no value.

#include <gtest/gtest.h>

#include <string>

#include "astro/bahn.h"
#include "astro/koerper.h"
#include "astro/planeten.h"
#include "lines/ephemeriden.h"
#include "lines/ereignissuche.h"
#include "lines/zeile_hilfe.h"

namespace {

using astro::Koerper;
using astro::Objekt;

const settings::OrtTyp kHaltern{"Haltern", 7.19, 51.74};

const werte::Spaltenwahl kAlle = werte::Spaltenwahl::Alle();

using testhilfe::Halley;
constexpr long double kJD = 2455005.5L;

lines::Zeilenauftrag Auftrag(Objekt objekt, const astro::Bahn* bahn, const astro::MittlereElemente* planet) {
    return lines::Zeilenauftrag{
        .objekt = objekt,
        .bedarf = werte::ZeilenBedarf(kAlle, *objekt.Daten()),
        .jd = kJD,
        .zone = 1.0f,
        .ort = &kHaltern,
        .aequin_tag = true,
        .planet = planet,
        .bahn = bahn,
        .suche = &lines::StandardSuche(),
    };
}

// Every switch on: the comet's line is as wide as Mercury's (199 characters),
// its magnitude and phase angle are numbers, the diameter (8) and the position
// angle, latitude and central meridian (20) are blanks; no ring cell. Without
// H the magnitude is a blank cell of its width too.
TEST(KometZeile, PlanetenspaltenMitLeerenZellen) {
    constexpr std::size_t kHell = 136, kDurchm = 143, kPhase = 151, kPhysEph = 159, kBreite = 199;
    const astro::MittlereElemente& merkur = astro::PlanetTabelle(astro::PlanetNummer(Koerper::Merkur));
    const std::string m = testhilfe::Zellen(Auftrag(Objekt::Von(Koerper::Merkur), nullptr, &merkur), kAlle);
    ASSERT_EQ(m.size(), kBreite);

    for (const bool mit_h : {true, false}) {
        SCOPED_TRACE(mit_h ? "with H" : "without H");
        astro::BahnElemente el = Halley();
        if (!mit_h) el.H.reset();
        const astro::Bahn bahn = astro::BahnAusElementen(el);
        const lines::Zeilenauftrag a = Auftrag(Objekt::Von(Koerper::Komet), &bahn, nullptr);
        ASSERT_TRUE(lines::OrtBekannt(a));
        const std::string c = testhilfe::Zellen(a, kAlle);
        ASSERT_EQ(c.size(), kBreite) << c;
        EXPECT_EQ(c.substr(kHell, 7) == std::string(7, ' '), !mit_h) << c;
        EXPECT_EQ(c.substr(kDurchm, 8), std::string(8, ' ')) << c;
        EXPECT_NE(c.substr(kPhase, 8), std::string(8, ' ')) << c;
        EXPECT_EQ(c.substr(kPhysEph, 20), std::string(20, ' ')) << c;
        EXPECT_EQ(c.find("nan"), std::string::npos) << c;
        EXPECT_EQ(c.find("inf"), std::string::npos) << c;
    }
}

// The line takes its UT for the orbit's TT; an orbit with no place leaves
// the line out instead of printing what the numbers would give.
TEST(KometZeile, UtAlsTtUndOhneOrt) {
    const astro::Bahn bahn = astro::BahnAusElementen(Halley());
    const astro::KometOrt p = astro::KometPosition(bahn, astro::JulDatumTT{kJD});
    const std::optional<werte::Zeilenwerte> w = lines::EphemeridenZeile(Auftrag(Objekt::Von(Koerper::Komet), &bahn, nullptr));
    ASSERT_TRUE(w && p.m);
    EXPECT_EQ(w->entfernung_ae, p.Delta);
    EXPECT_EQ(w->helligkeit, static_cast<float>(*p.m));

    astro::Bahn kaputt = bahn;
    kaputt.status = astro::BahnStatus::Ungueltig;
    EXPECT_FALSE(lines::EphemeridenZeile(Auftrag(Objekt::Von(Koerper::Komet), &kaputt, nullptr)));
    EXPECT_FALSE(lines::OrtBekannt(Auftrag(Objekt::Von(Koerper::Komet), nullptr, nullptr)));
}

}  // namespace
