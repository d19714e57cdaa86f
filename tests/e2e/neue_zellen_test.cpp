// The new cells end to end: each a cell of every day's line of a period page
// (the polar night's "nie" on each of its dates), in both modes.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e/lauf_hilfe.h"

namespace {

using e2e::Ausfuehren;
using e2e::TempVerzeichnis;

// The lines of the block that begins with the heading `kopf`, up to the next blank line.
std::vector<std::string> Block(const std::string& bericht, const std::string& kopf) {
    std::vector<std::string> z;
    std::istringstream ein(bericht);
    std::string zeile;
    bool drin = false;
    while (std::getline(ein, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (!drin && zeile.rfind(kopf, 0) == 0) {
            drin = true;
            continue;
        }
        if (drin && zeile.empty()) break;
        if (drin) z.push_back(zeile);
    }
    return z;
}

TEST(NeueZellen, ZellenDerTageEinerZeitraumseite) {
    struct Fall {
        const char* was;
        std::string ini;
        const char* sonne;  // the end of each of the Sun's day lines
    };
    const std::string zellen =
        "Zeitraum=3\nNaechte=0\n[Jahrbucheinstellungen Sonne]\nTageslaenge=1\n"
        "[Jahrbucheinstellungen Mond]\nPhasenname=1\nMondalterTage=1\n";
    const Fall faelle[] = {
        {"Tromso's polar night, default mode",
         "[Astronomieprogramm Einstellungen]\nOrt.Name=Tromso\nOrt.Breite=69.65\nOrt.Laenge=18.96\n"
         "Startdat=2460666.0\n" + zellen, "    nie"},
        {"Tromso's polar night, precise mode",
         "[Astronomieprogramm Einstellungen]\nOrt.Name=Tromso\nOrt.Breite=69.65\nOrt.Laenge=18.96\n"
         "Startdat=2460666.0\nGenauigkeit=hoch\n" + zellen, "    nie"},
        {"Tromso's polar day, English",
         "[Astronomieprogramm Einstellungen]\nOrt.Name=Tromso\nOrt.Breite=69.65\nOrt.Laenge=18.96\n"
         "Startdat=2460483.0\nSprache=en\n" + zellen, " always"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", f.ini);
        const e2e::Ergebnis e = Ausfuehren(dir.pfad());
        ASSERT_EQ(e.status, 0) << e.fehler;
        EXPECT_EQ(e.fehler, "");
        EXPECT_FALSE(e2e::SanitizerBericht(e)) << e.fehler;
        const bool en = f.ini.find("Sprache=en") != std::string::npos;
        const std::vector<std::string> sonne = Block(e.aus, en ? "Sun, " : "Sonne, ");
        const std::vector<std::string> mond = Block(e.aus, en ? "Moon, " : "Mond, ");
        // the header and a line for each of the three dates
        ASSERT_EQ(sonne.size(), 4u) << e.aus;
        ASSERT_EQ(mond.size(), 4u) << e.aus;
        // the day length the last cell (the header's twilight labels are written as entities)
        EXPECT_EQ(sonne[0].substr(sonne[0].size() - 7), en ? " DayLen" : " Tagesl") << sonne[0];
        EXPECT_NE(mond[0].find(en ? " Phase name       " : " Phasenname       "), std::string::npos) << mond[0];
        for (std::size_t i = 1; i < 4; ++i) {
            EXPECT_EQ(sonne[i].substr(sonne[i].size() - 7), f.sonne) << sonne[i];
            EXPECT_EQ(mond[i].size(), mond[0].size()) << mond[i];
        }
    }
}

TEST(NeueZellen, ZuLangeZeileInDerSpracheDesBerichts) {
    // the Sun with every column in 12-hour times: the cells' header reaches the report line's 255 characters;
    // the header says so in the report's language, the Sun's line is left out on the day page and its block on
    // the period page alike, and no line of either is longer
    const std::string sonne =
        "Zeitformat=12h\nAequinTag=1\n[Jahrbucheinstellungen Sonne]\nStdwDe=1\nEklipKoor=1\nAzimKoor=1\n"
        "Entfernung=1\nHelligkeit=1\nDurchmesser=1\nPhysEph=1\nAufUntAzimut=1\nTageslaenge=1\nGoldeneStunde=1\n"
        "BlaueStunde=1\nBeleuchtung=1\n[Jahrbucheinstellungen Mond]\nObjDarstell=0\n";
    struct Fall {
        const char* was;
        std::string ini;
        const char* kopf;
    };
    const Fall faelle[] = {
        {"day page, German", "", "Zeile zu Lang"},
        {"day page, English", "Sprache=en\n", "Line too long"},
        {"period page, German", "Zeitraum=3\nNaechte=0\n", "Zeile zu Lang"},
        {"period page, English", "Zeitraum=3\nNaechte=0\nSprache=en\n", "Line too long"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nEchoOutput=0\n" + f.ini + sonne);
        const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {}, {"LC_ALL=", "LC_MESSAGES=", "LANG=en_US.UTF-8"});
        ASSERT_EQ(e.status, 0) << e.fehler;
        EXPECT_NE(e.fehler.find("So many columns do not fit into one line!"), std::string::npos) << e.fehler;
        const std::string bericht = dir.lesen("ZylMarek.htm");
        EXPECT_NE(bericht.find(std::string(f.kopf) + "\r\n"), std::string::npos) << bericht;
        EXPECT_EQ(bericht.find(f.kopf == std::string("Line too long") ? "Zeile zu Lang" : "Line too long"),
                  std::string::npos);
        for (const std::string& z : e2e::Zeilen(bericht)) EXPECT_LT(z.size(), 255U) << z;
        // the Sun's cells (its right ascension) are nowhere
        EXPECT_EQ(bericht.find("Sun "), std::string::npos);
        EXPECT_EQ(bericht.find("Sonne "), std::string::npos);
    }
}

}  // namespace
