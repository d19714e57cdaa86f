/*
 * Checks the exact text of the line that states date, zone, site and equinox, and of the title
 * chosen for each body. The tests start from the settings of Vorgabe(), vary settings, options or
 * object, and compare whole strings, so the number of blanks counts too. The expected texts are
 * Windows-1252 bytes: \xB0 is the degree sign, \xC4 the capital A umlaut.
 */
#include "report/kopfzeilen.h"

#include <gtest/gtest.h>

#include <string>

#include "astro/koerper.h"
#include "astro/planeten.h"
#include "settings/einstellungen.h"

namespace {

using astro::Koerper;
using astro::Objekt;
using settings::JahrbuchOptionen;

// The defaults of a run without INI file.
settings::EinstellungsSatz Vorgabe() {
    settings::EinstellungsSatz e{};
    e.Ort = {"Haltern", 7.19, 51.74};
    e.Aequinokt = 2000.0f;
    e.AequinTag = false;
    e.Titel = "Unbenannt";
    e.KometName = "C/2023 A3";
    return e;
}
// A whole Julian date is noon UT, so the zone can be read off the expected hour: zone 1 gives 13h
// 0m, zone -3.5 gives 8h30m.
constexpr long double kJD = 2453198.0L;  // 2004-07-11 12 h UT

TEST(OrtsZeile, WasDieZeilenNichtZeigen) {
    struct Fall {
        const char* was;
        float zone;
        double laenge, breite;
        bool datum_uhrzeit, aequin_tag;
        std::string zeile;
    };
    const std::string ort = "Ort: Haltern,  7.19\xB0O  51.74\xB0N   ";
    // Date and time appear in this line only when datum_uhrzeit is false, that is, when the
    // table's lines do not show them. Only a zone of exactly 1 is named MEZ: 1.0004 prints as
    // UT+1h, although its rounded number is the same. Negative coordinates lose their sign and
    // turn O into W and N into S, and longitude 0 counts as east.
    const Fall faelle[] = {
        {"lines show date and time", 1.0f, 7.19, 51.74, true, false, ort + "\xC4quin.:   2000.0"},
        {"date and time stated once", 1.0f, 7.19, 51.74, false, false,
         "11.07.2004  13h 0m MEZ   " + ort + "\xC4quin.:   2000.0"},
        {"zone +3 (without the blank of the header)", 3.0f, 7.19, 51.74, false, false,
         "11.07.2004  15h 0m UT+3h  " + ort + "\xC4quin.:   2000.0"},
        {"zone -3.5", -3.5f, 7.19, 51.74, false, false,
         "11.07.2004   8h30m UT-3.5h  " + ort + "\xC4quin.:   2000.0"},
        {"zone 1.0004: compared exactly", 1.0004f, 7.19, 51.74, false, false,
         "11.07.2004  13h 0m UT+1h  " + ort + "\xC4quin.:   2000.0"},
        {"west and south", 1.0f, -0.5, -33.87, true, false,
         "Ort: Haltern,  0.5\xB0W  33.87\xB0S   \xC4quin.:   2000.0"},
        {"Greenwich", 1.0f, 0.0, 51.74, true, false, "Ort: Haltern,  0\xB0O  51.74\xB0N   \xC4quin.:   2000.0"},
        {"equinox of date", 1.0f, 7.19, 51.74, true, true, ort + "\xC4quin.: Datum  "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        settings::EinstellungsSatz e = Vorgabe();
        e.Ort.Laenge = f.laenge;
        e.Ort.Breite = f.breite;
        e.AequinTag = f.aequin_tag;
        // RaDe and AufKulmUnt stay on in each row, because with date and time alone the line is
        // empty, as the next test shows.
        const JahrbuchOptionen o{.Datum = f.datum_uhrzeit, .Uhrzeit = f.datum_uhrzeit, .RaDe = true,
                                 .AufKulmUnt = true};
        EXPECT_EQ(report::OrtsZeile(o, Objekt::Von(Koerper::Sonne), kJD, f.zone, e), f.zeile);
    }
}

TEST(OrtsZeile, OrtNurFuerOrtsabhaengigeSpalten) {
    const settings::EinstellungsSatz e = Vorgabe();
    JahrbuchOptionen o{.Datum = true, .Uhrzeit = true};
    EXPECT_EQ(report::OrtsZeile(o, Objekt::Von(Koerper::Sonne), kJD, 1.0f, e), "");
    // the twilight pair depends on the site, but only the Sun has it
    o.AEDaemm = true;
    // rfind with position 0 tests for a prefix: it returns 0 on a match and npos otherwise, so the
    // rest of the line is left open.
    EXPECT_EQ(report::OrtsZeile(o, Objekt::Von(Koerper::Sonne), kJD, 1.0f, e).rfind("Ort: Haltern", 0), 0u);
    EXPECT_EQ(report::OrtsZeile(o, Objekt::Von(Koerper::Mond), kJD, 1.0f, e), "");
    EXPECT_EQ(report::OrtsZeile(o, Objekt::AusNummer(12, 12), kJD, 1.0f, e), "");
}

TEST(BlockTitel, JeKoerper) {
    const settings::EinstellungsSatz e = Vorgabe();
    // Passed for each object, so the rows other than Saturn also check that the planet's name is
    // not used for them.
    const astro::MittlereElemente& saturn = astro::PlanetTabelle(5);
    const JahrbuchOptionen koordinaten{.RaDe = true};
    // Has no coordinate column: the topocentric suffix needs topo and such a column together, and
    // the Sun does not get it even then.
    const JahrbuchOptionen ohne_koordinaten{.AufKulmUnt = true};
    struct Fall { const char* was; Objekt objekt; JahrbuchOptionen o; bool topo; std::string titel; };
    const Fall kFaelle[] = {
        {"the Sun", Objekt::Von(Koerper::Sonne), koordinaten, true, "Sonne"},
        {"the Moon", Objekt::Von(Koerper::Mond), koordinaten, false, "Mond"},
        {"the topocentric Moon (two blanks)", Objekt::Von(Koerper::Mond), koordinaten, true,
         "Mond  (topozentrische Koordinaten)"},
        {"topocentric, but no coordinate cell", Objekt::Von(Koerper::Mond), ohne_koordinaten, true, "Mond"},
        {"a planet: its name field as stored", Objekt::Von(Koerper::Saturn), koordinaten, false, "Saturn         "},
        {"the north point: the title", Objekt::Von(Koerper::Nordpunkt), koordinaten, false, "Unbenannt"},
        {"the comet: its name", Objekt::AusNummer(9, 9), koordinaten, false, "C/2023 A3"},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(report::BlockTitel(f.objekt, f.o, f.topo, saturn, e), f.titel);
    }
}

}  // namespace
