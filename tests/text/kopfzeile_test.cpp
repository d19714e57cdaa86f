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
        bool alles;
        std::string kopf;
    };
    const std::string gemeinsam = std::string("   ") + "   Datum  " + "   MEZ " + "    Rektasz." + "   Stundenw." +
                                  "   Deklin." + "    Ekl. Lg.   Ekl. Br" + "     Azimut     Elev. " +
                                  "   Aufg.  Kulm. Unterg";
    const std::string planet = gemeinsam + "  Elong" + "   Entf. " + "  Hell." + "   \xD8 [\"]" + " Phas.W." +
                               " Pos.W. BrErde";
    const Fall faelle[] = {
        {"all off", Objekt::Von(Koerper::Sonne), false, ""},
        {"Sun", Objekt::Von(Koerper::Sonne), true,
         gemeinsam + "  AD\xE4mm  ED\xE4mm" + "   Entf. " + "   \xD8 [\"]" + " Pos.W. BrErde" + "   ZM  "},
        {"Moon", Objekt::Von(Koerper::Mond), true,
         gemeinsam + "  Phase" + "  Alter" + "   Entf. " + "   \xD8 [\"]" + " Phas.W."},
        {"Mercury", Objekt::Von(Koerper::Merkur), true, planet + "   ZM  "},
        {"Jupiter: two central meridians, 186 characters", Objekt::Von(Koerper::Jupiter), true,
         planet + "  ZM I  ZM II"},
        {"Saturn: the ring too, 187 characters", Objekt::Von(Koerper::Saturn), true,
         gemeinsam + "  Elong" + "   Entf. " + "  Hell." + "   \xD8 [\"]" + " \xD8 Ring" + " Phas.W." +
             " Pos.W. BrErde" + "   ZM  "},
        {"Pluto", Objekt::Von(Koerper::Pluto), true, planet + "   ZM  "},
        {"the comet (object 9): the body columns but the elongation are left out", Objekt::AusNummer(9, 9), true,
         gemeinsam + "  Elong"},
        {"the comet's own line: a planet's columns, no ring", Objekt::Von(Koerper::Komet), true, planet + "   ZM  "},
        {"object 12, no body: the elongation from 1 on", Objekt::AusNummer(12, 12), true, gemeinsam + "  Elong"},
        {"object -5, no body", Objekt::AusNummer(-5, 1), true, gemeinsam},
        {"fixed point", Objekt::Von(Koerper::Nordpunkt), true, gemeinsam},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(text::KopfZeile(f.alles ? AllesAn() : Spaltenwahl{}, f.objekt, 1.0f), f.kopf);
    }
    EXPECT_EQ(text::KopfZeile(AllesAn(), Objekt::Von(Koerper::Jupiter), 1.0f).size(), 186u);
    EXPECT_EQ(text::KopfZeile(AllesAn(), Objekt::Von(Koerper::Saturn), 1.0f).size(), 187u);
}

}  // namespace
