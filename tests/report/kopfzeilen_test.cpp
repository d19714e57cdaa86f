#include "report/kopfzeilen.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/einstellungen.h"

namespace {

using settings::Einstellungen;

settings::JahrbuchOptionen AllesAus() { return {}; }

settings::JahrbuchOptionen AllesAn() {
    return {true, true, true, true, true, true, true, true, true,
            true, true, true, true, true, true, true, true};
}

// The defaults of a run without INI file.
void Vorgabe() {
    Einstellungen.Ort = {"Haltern", 7.19, 51.74};
    Einstellungen.Zeitzone = 1.0f;
    Einstellungen.AktDatum = 2453198.0L;  // 2004-07-11 12 h UT
    Einstellungen.Aequinokt = 2000.0f;
    Einstellungen.AequinTag = false;
    Einstellungen.Objekt = -1;
}

TEST(KopfZeile, ZonenKopf) {
    struct Fall {
        float zone;
        const char* kopf;
    };
    // the time column's header is 7 characters wide, or longer only for odd zones
    const Fall faelle[] = {
        {0.0f, "   UT  "},  {1.0f, "   MEZ "},   {2.0f, "  MESZ "},   {3.0f, " UT+ 3h"},
        {-10.0f, " UT-10h"}, {3.5f, "UT+3.5h"},  {10.5f, "UT+10.5"},  {-3.5f, "UT-3.5h"},
        {-0.5f, "UT-0.5h"},  {1.0004f, " UT+ 1h"},
    };
    Vorgabe();
    Einstellungen.Optionen = AllesAus();
    Einstellungen.Optionen.Uhrzeit = true;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zone);
        Einstellungen.Zeitzone = f.zone;
        EXPECT_EQ(report::KopfZeile(), f.kopf);
    }
}

TEST(KopfZeile, SpaltenNachObjekt) {
    struct Fall {
        const char* was;
        int16_t objekt;
        bool alles;
        std::string kopf;
    };
    const std::string gemeinsam = std::string("   ") + "   Datum  " + "   MEZ " + "    Rektasz." + "   Stundenw." +
                                  "   Deklin." + "    Ekl. Lg.   Ekl. Br" + "     Azimut     Elev. " +
                                  "   Aufg.  Kulm. Unterg";
    const Fall faelle[] = {
        {"all off", -1, false, ""},
        {"Sun", -1, true, gemeinsam + "  AD\xE4mm  ED\xE4mm" + "   Entf. " + "   \xD8 [\"]" + " Pos.W. BrErde" + "   ZM  "},
        {"Moon", 0, true, gemeinsam + "  Phase" + "  Alter" + "   Entf. " + "   \xD8 [\"]" + " Phas.W."},
        {"Jupiter: 186 characters", 4, true,
         gemeinsam + "  Elong" + "   Entf. " + "  Hell." + "   \xD8 [\"]" + " Phas.W." + " Pos.W. BrErde" + "  ZM I  ZM II"},
        {"Saturn: the ring too", 5, true,
         gemeinsam + "  Elong" + "   Entf. " + "  Hell." + "   \xD8 [\"]" + " \xD8 Ring" + " Phas.W." + " Pos.W. BrErde" +
             "   ZM  "},
        {"object 9: the body columns are left out", 9, true, gemeinsam + "  Elong"},
        {"fixed point", -2, true, gemeinsam},
    };
    Vorgabe();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Einstellungen.Optionen = f.alles ? AllesAn() : AllesAus();
        Einstellungen.Objekt = f.objekt;
        EXPECT_EQ(report::KopfZeile(), f.kopf);
    }
    Einstellungen.Objekt = 4;
    Einstellungen.Optionen = AllesAn();
    EXPECT_EQ(report::KopfZeile().size(), 186u);
    Einstellungen.Objekt = 5;
    EXPECT_EQ(report::KopfZeile().size(), 187u);
}

TEST(OrtsZeile, WasDieZeilenNichtZeigen) {
    struct Fall {
        const char* was;
        float zone;
        double laenge, breite;
        bool datum_uhrzeit, aequin_tag;
        std::string zeile;
    };
    const std::string ort = "Ort: Haltern,  7.19\xB0O  51.74\xB0N   ";
    const Fall faelle[] = {
        {"lines show date and time", 1.0f, 7.19, 51.74, true, false, ort + "\xC4quin.:   2000.0"},
        {"date and time stated once", 1.0f, 7.19, 51.74, false, false,
         "11.07.2004  13h 0m MEZ   " + ort + "\xC4quin.:   2000.0"},
        {"zone +3 (without the blank of the header)", 3.0f, 7.19, 51.74, false, false,
         "11.07.2004  15h 0m UT+3h  " + ort + "\xC4quin.:   2000.0"},
        {"zone -3.5", -3.5f, 7.19, 51.74, false, false,
         "11.07.2004   8h30m UT-3.5h  " + ort + "\xC4quin.:   2000.0"},
        {"west and south", 1.0f, -0.5, -33.87, true, false,
         "Ort: Haltern,  0.5\xB0W  33.87\xB0S   \xC4quin.:   2000.0"},
        {"Greenwich", 1.0f, 0.0, 51.74, true, false, "Ort: Haltern,  0\xB0O  51.74\xB0N   \xC4quin.:   2000.0"},
        {"equinox of date", 1.0f, 7.19, 51.74, true, true, ort + "\xC4quin.: Datum  "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Vorgabe();
        Einstellungen.Optionen = AllesAus();
        Einstellungen.Optionen.Datum = Einstellungen.Optionen.Uhrzeit = f.datum_uhrzeit;
        Einstellungen.Optionen.RaDe = Einstellungen.Optionen.AufKulmUnt = true;
        Einstellungen.Zeitzone = f.zone;
        Einstellungen.Ort.Laenge = f.laenge;
        Einstellungen.Ort.Breite = f.breite;
        Einstellungen.AequinTag = f.aequin_tag;
        EXPECT_EQ(report::OrtsZeile(), f.zeile);
    }
}

TEST(OrtsZeile, OrtNurFuerOrtsabhaengigeSpalten) {
    Vorgabe();
    Einstellungen.Optionen = AllesAus();
    Einstellungen.Optionen.Datum = Einstellungen.Optionen.Uhrzeit = true;
    EXPECT_EQ(report::OrtsZeile(), "");
    // the twilight pair depends on the site, but only the Sun has it
    Einstellungen.Optionen.AEDaemm = true;
    EXPECT_EQ(report::OrtsZeile().rfind("Ort: Haltern", 0), 0u);
    Einstellungen.Objekt = 0;
    EXPECT_EQ(report::OrtsZeile(), "");
}

}  // namespace
