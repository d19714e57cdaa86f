/*
 * Checks the header line that KopfZeile puts together from a column selection, an object and a
 * zone. The expected headers are joined from literal pieces, one per column or group of columns,
 * so a changed width or order shows up as a different string. The first test varies the zone, the
 * second turns on whole selections for many kinds of object, and the third takes one column at a
 * time through languages and time formats.
 */
#include "text/spalten.h"

#include <gtest/gtest.h>

#include <string>

#include "astro/koerper.h"

namespace {

using astro::Koerper;
using astro::Objekt;
using werte::Spalte;
using werte::Spaltenwahl;

Spaltenwahl AllesAn() { return Spaltenwahl::Alle(); }

// The three headers are all 7 characters wide. 1.0004 prints as 1 but does not get the name MEZ,
// so the name does not follow from the rounded offset; -3.5 needs the leading blank for its
// digits.
TEST(KopfZeile, Zeitspalte) {
    // the time column's header follows the zone (the zone texts themselves: tests/text/zone_test.cpp)
    const Spaltenwahl o = Spaltenwahl().Setzen(Spalte::Uhrzeit);
    EXPECT_EQ(text::KopfZeile(o, Objekt::Von(Koerper::Sonne), 1.0f), "   MEZ ");
    EXPECT_EQ(text::KopfZeile(o, Objekt::Von(Koerper::Sonne), 1.0004f), " UT+ 1h");
    EXPECT_EQ(text::KopfZeile(o, Objekt::Von(Koerper::Sonne), -3.5f), "UT-3.5h");
}

TEST(KopfZeile, SpaltenNachObjekt) {
    struct Fall {
        const char* was;
        Objekt objekt;
        Spaltenwahl wahl;
        std::string kopf;
    };
    const Spaltenwahl alles = AllesAn();
    // The two columns left out take 28 characters each. Without them the Sun's header is 199
    // characters long and prints in full, where the complete selection gives only the message.
    const Spaltenwahl ohne_licht = AllesAn().Setzen(Spalte::GoldeneStunde, false).Setzen(Spalte::BlaueStunde, false);
    // the cells of rise and set azimuths and of the illuminated fraction
    const std::string az_bel = std::string(" Az.Auf Az.Unt") + " Bel.%";
    // The columns that do not depend on the kind of object, 120 characters together. They open
    // each expected header below except the empty one and the message, and for the fixed point
    // they are all there is.
    const std::string gemeinsam = std::string("   ") + "   Datum  " + "   MEZ " + "    Rektasz." + "   Stundenw." +
                                  "   Deklin." + "    Ekl. Lg.   Ekl. Br" + "     Azimut     Elev. " +
                                  "   Aufg.  Kulm. Unterg";
    // Adds 53 characters for a planet. Saturn cannot use this piece, because its ring column
    // stands between the diameter and the phase angle, so its row spells the order out.
    const std::string planet = gemeinsam + "  Elong" + "   Entf. " + "  Hell." + "   \xD8 [\"]" + " Phas.W." +
                               " Pos.W. BrErde";
    const Fall faelle[] = {
        {"all off", Objekt::Von(Koerper::Sonne), {}, ""},
        {"Sun, without the golden and blue hours", Objekt::Von(Koerper::Sonne), ohne_licht,
         gemeinsam + "  AD\xE4mm  ED\xE4mm" + "   Entf. " + "   \xD8 [\"]" + " Pos.W. BrErde" + "   ZM  " +
             " Az.Auf Az.Unt" + " Tagesl" + " Bel.%"},
        {"Sun, every column: beyond the line's 255 characters", Objekt::Von(Koerper::Sonne), alles, "Zeile zu Lang"},
        {"Moon", Objekt::Von(Koerper::Mond), alles,
         gemeinsam + "  Phase" + "  Alter" + "   Entf. " + "   \xD8 [\"]" + " Phas.W." + az_bel +
             " Phasenname       " + "  Tg.NM"},
        {"Mercury", Objekt::Von(Koerper::Merkur), alles, planet + "   ZM  " + az_bel},
        {"Jupiter: two central meridians, 206 characters", Objekt::Von(Koerper::Jupiter), alles,
         planet + "  ZM I  ZM II" + az_bel},
        {"Saturn: the ring too, 207 characters", Objekt::Von(Koerper::Saturn), alles,
         gemeinsam + "  Elong" + "   Entf. " + "  Hell." + "   \xD8 [\"]" + " \xD8 Ring" + " Phas.W." +
             " Pos.W. BrErde" + "   ZM  " + az_bel},
        {"Pluto", Objekt::Von(Koerper::Pluto), alles, planet + "   ZM  " + az_bel},
        {"the comet (object 9): the body columns but the elongation are left out, no phase for a fraction",
         Objekt::AusNummer(9, 9), alles, gemeinsam + "  Elong" + " Az.Auf Az.Unt"},
        {"the comet's own line: a planet's columns, no ring", Objekt::Von(Koerper::Komet), alles,
         planet + "   ZM  " + az_bel},
        {"object 12, no body: the elongation from 1 on", Objekt::AusNummer(12, 12), alles, gemeinsam + "  Elong"},
        {"object -5, no body", Objekt::AusNummer(-5, 1), alles, gemeinsam},
        {"fixed point", Objekt::Von(Koerper::Nordpunkt), alles, gemeinsam},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(text::KopfZeile(f.wahl, f.objekt, 1.0f), f.kopf);
    }
    // Jupiter: 120 common + 53 planet + 13 for two meridians + 20 for azimuths and fraction = 206.
    // The length is counted in bytes, so the diameter sign must stay the single byte \xD8.
    EXPECT_EQ(text::KopfZeile(AllesAn(), Objekt::Von(Koerper::Jupiter), 1.0f).size(), 206u);
    // Saturn: 120 + 53 + 7 for the ring + 7 for its one meridian + 20 = 207.
    EXPECT_EQ(text::KopfZeile(AllesAn(), Objekt::Von(Koerper::Saturn), 1.0f).size(), 207u);
}

TEST(KopfZeile, NeueZellenInSpracheUndZeitformat) {
    // each header stands above its cell: as wide as it, in either language and time format
    struct Fall {
        Spalte spalte;
        Koerper koerper;
        text::Textform form;
        std::string kopf;
    };
    using text::Zeitformat;
    // de relies on the defaults of Textform being German and the classic time format.
    const text::Textform de{}, en{Zeitformat::Klassisch, text::Sprache::En}, de12{Zeitformat::H12, text::Sprache::De};
    // A golden or blue hour header covers four times, each with a leading blank: 4 * (6 + 1) = 28
    // characters in the classic format, 4 * (8 + 1) = 36 with the 12-hour clock. Translations keep
    // the width, so Phasenname and Phase name both fill 18.
    const Fall faelle[] = {
        {Spalte::AufUntAzimut, Koerper::Mond, de, " Az.Auf Az.Unt"},
        {Spalte::AufUntAzimut, Koerper::Mond, en, " Az.Ris Az.Set"},
        {Spalte::Tageslaenge, Koerper::Sonne, de, " Tagesl"},
        {Spalte::Tageslaenge, Koerper::Sonne, en, " DayLen"},
        {Spalte::GoldeneStunde, Koerper::Sonne, de, " Gold.M    bis Gold.A    bis"},
        {Spalte::GoldeneStunde, Koerper::Sonne, en, " GoldAM     to GoldPM     to"},
        {Spalte::GoldeneStunde, Koerper::Sonne, de12, "   Gold.M      bis   Gold.A      bis"},
        {Spalte::BlaueStunde, Koerper::Sonne, de, " Blau.M    bis Blau.A    bis"},
        {Spalte::BlaueStunde, Koerper::Sonne, en, " BlueAM     to BluePM     to"},
        {Spalte::Beleuchtung, Koerper::Venus, de, " Bel.%"},
        {Spalte::Beleuchtung, Koerper::Venus, en, " Ill.%"},
        {Spalte::Phasenname, Koerper::Mond, de, " Phasenname       "},
        {Spalte::Phasenname, Koerper::Mond, en, " Phase name       "},
        {Spalte::MondalterTage, Koerper::Mond, de, "  Tg.NM"},
        {Spalte::MondalterTage, Koerper::Mond, en, "   d.NM"},
        {Spalte::Phasenname, Koerper::Venus, de, ""},
        // a switch in the section of a body without the cell: no column
        {Spalte::Tageslaenge, Koerper::Mond, de, ""},
        {Spalte::GoldeneStunde, Koerper::Jupiter, de, ""},
        {Spalte::AufUntAzimut, Koerper::Nordpunkt, de, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kopf);
        // With a single column selected the result is that column's header alone, and an empty
        // string means that the object does not have the column.
        EXPECT_EQ(text::KopfZeile(Spaltenwahl().Setzen(f.spalte), Objekt::Von(f.koerper), 1.0f, true, f.form), f.kopf);
    }
}

}  // namespace
