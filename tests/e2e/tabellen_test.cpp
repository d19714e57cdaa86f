// The object and twilight tables, end to end: which lines appear, their
// labels, block headings and column widths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/lauf_hilfe.h"

namespace {

using e2e::Ausfuehren;
using e2e::TempVerzeichnis;

const char* const kObjektSektionen[] = {"Sonne",  "Mond",   "Merkur", "Venus",  "Mars",
                                        "Jupiter", "Saturn", "Uranus", "Neptun", "Pluto"};
const char* const kSchalter[] = {"Wochentag",  "Datum",      "Uhrzeit",    "RaDe",       "StdwDe",
                                 "EklipKoor",  "AzimKoor",   "AufKulmUnt", "AEDaemm",    "Entfernung",
                                 "Elongation", "Helligkeit", "Durchmesser", "Mondphase", "Mondalter",
                                 "PhysEph"};

// Entities back to single characters, so that widths count as in the <PRE> block.
std::string Entschluesselt(std::string s) {
    const char* const paare[][2] = {{"&Auml;", "\xC4"}, {"&Uuml;", "\xDC"}, {"&Ouml;", "\xD6"},
                                    {"&auml;", "\xE4"}, {"&uuml;", "\xFC"}, {"&ouml;", "\xF6"},
                                    {"&szlig;", "\xDF"}};
    for (const auto& p : paare) {
        std::size_t pos;
        while ((pos = s.find(p[0])) != std::string::npos) s.replace(pos, std::char_traits<char>::length(p[0]), p[1]);
    }
    return s;
}

struct Bericht {
    e2e::Ergebnis lauf;
    std::vector<std::string> zeilen;  // the <PRE> body between the start marker and the end marker
};

Bericht Lauf(const std::string& ini) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", ini);
    Bericht b;
    b.lauf = Ausfuehren(dir.pfad());
    EXPECT_EQ(b.lauf.status, 0) << b.lauf.fehler;
    EXPECT_FALSE(e2e::SanitizerBericht(b.lauf)) << b.lauf.fehler;
    bool drin = false;
    for (const std::string& z : e2e::Zeilen(dir.lesen("ZylMarek.htm"))) {
        if (z.rfind("<!End ZYLMAREK", 0) == 0) break;
        if (drin) b.zeilen.push_back(Entschluesselt(z));
        if (z == "<PRE>") drin = true;
    }
    return b;
}

// The labels (first 9 characters, blanks cut) of the object table's lines.
std::vector<std::string> ObjektEtiketten(const Bericht& b) {
    std::vector<std::string> namen;
    for (std::size_t k = 4; k < b.zeilen.size() && b.zeilen[k] != "<HR>"; ++k) {
        std::string n = b.zeilen[k].substr(0, 9);
        n.erase(n.find_last_not_of(' ') + 1);
        namen.push_back(n);
    }
    return namen;
}

std::string Sektion(const char* name, const std::string& inhalt) {
    return std::string("[Jahrbucheinstellungen ") + name + "]\n" + inhalt;
}

TEST(ObjektTabelle, WelcheKoerperErscheinen) {
    struct Fall {
        const char* name;
        std::string ini;
        std::vector<std::string> etiketten;
    };
    const std::vector<std::string> vorgabe = {"Sonne", "Mond", "", "Merkur", "Venus", "Mars", "Jupiter", "Saturn"};
    const Fall faelle[] = {
        {"defaults", "", vorgabe},
        {"Pluto switched on", Sektion("Pluto", "ObjDarstell=1\n"),
         {"Sonne", "Mond", "", "Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Pluto"}},
        {"Moon hidden: no empty line either", Sektion("Mond", "ObjDarstell=0\n"),
         {"Sonne", "Merkur", "Venus", "Mars", "Jupiter", "Saturn"}},
        {"Sun hidden, the header stays", Sektion("Sonne", "ObjDarstell=0\n"),
         {"Mond", "", "Merkur", "Venus", "Mars", "Jupiter", "Saturn"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Bericht b = Lauf(f.ini);
        ASSERT_GE(b.zeilen.size(), 4u);
        EXPECT_EQ(b.zeilen[3].substr(0, 9), std::string(9, ' '));  // the header line
        EXPECT_EQ(b.zeilen[3].substr(9, 16), "      Datum     ");
        EXPECT_EQ(ObjektEtiketten(b), f.etiketten);
    }
}

TEST(ObjektTabelle, AlleVerborgenGibtBlockUeberschriften) {
    std::string ini;
    for (const char* s : kObjektSektionen) ini += Sektion(s, "ObjDarstell=0\n");
    const Bericht b = Lauf(ini);
    // heading, date line, empty line, bare header, <HR>, twilight heading, header
    ASSERT_GE(b.zeilen.size(), 7u);
    EXPECT_EQ(b.zeilen[4], "<HR>");
    std::size_t k = 7;
    // the first twilight line: empty line and place line, then for each
    // line an empty line, the title and a bare header
    ASSERT_LT(k + 1, b.zeilen.size());
    EXPECT_EQ(b.zeilen[k], "");
    EXPECT_EQ(b.zeilen[k + 1], "Ort: Haltern,  7.19\xB0O  51.74\xB0N   \xC4quin.:   2000.0");
    k += 2;
    for (const char* name : {"b\xFCrgerlich  ", "nautisch    ", "astronomisch"}) {
        SCOPED_TRACE(name);
        ASSERT_LT(k + 3, b.zeilen.size());
        EXPECT_EQ(b.zeilen[k], "");
        EXPECT_EQ(b.zeilen[k + 1], "Sonne");
        EXPECT_EQ(b.zeilen[k + 2].substr(0, 6), "      ");  // bare header: no label blanks in front
        EXPECT_EQ(b.zeilen[k + 3].rfind(name, 0), 0u);
        EXPECT_EQ(b.zeilen[k + 3].size(), 12 + b.zeilen[k + 2].size());
        k += 4;
    }
    EXPECT_EQ(k, b.zeilen.size());
}

// Every switch on for one object in the twilight table (all bodies hidden in
// the object table, so that each line gets its own bare header): the cells
// must stand exactly under their header texts.
TEST(Zeilenlayout, JedeZelleUnterIhremKopf) {
    struct Fall {
        int objekt;
        std::size_t kopf_breite;  // header width with every switch on
        std::size_t zellen_breite;  // the cells behind the label
    };
    // 3+10+7+12+12+10+22+22+22 = 120 for the common cells, then per object.
    // The last header text "   ZM  " ends in two blanks over a 6-character
    // column of numbers, so lines with it are one character shorter than their header.
    const Fall faelle[] = {
        {-2, 120, 120},
        {-1, 120 + 14 + 9 + 8 + 14 + 7, 171},
        {0, 120 + 7 + 7 + 9 + 8 + 8, 159},
        {1, 120 + 7 + 9 + 7 + 8 + 8 + 14 + 7, 179},
        {4, 186, 186},
        {5, 187, 186},
        {8, 120 + 7 + 9 + 7 + 8 + 8 + 14 + 7, 179},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.objekt);
        std::string ini;
        for (const char* s : kObjektSektionen) ini += Sektion(s, "ObjDarstell=0\n");
        ini += "[Astronomieprogramm Einstellungen]\nAequinTag=1\nMondTopozentrisch=1\nPlanetNr=" +
               std::to_string(f.objekt < 1 ? 1 : f.objekt) + "\nObjekt=" + std::to_string(f.objekt) + "\n";
        for (const char* s : kSchalter) ini += std::string(s) + "=1\n";
        const Bericht b = Lauf(ini);
        EXPECT_EQ(b.lauf.fehler, "");
        int gefunden = 0;
        for (std::size_t k = 1; k < b.zeilen.size(); ++k) {
            const std::string& z = b.zeilen[k];
            if (z.rfind("nautisch    ", 0) != 0) continue;
            ++gefunden;
            const std::string& kopf = b.zeilen[k - 1];
            EXPECT_EQ(kopf.size(), f.kopf_breite) << kopf;
            EXPECT_EQ(z.size(), 12 + f.zellen_breite) << "\n" << std::string(12, ' ') << kopf << "\n" << z;
        }
        EXPECT_EQ(gefunden, 1);
    }
}

TEST(Aequinoktium, StundenwinkelWarnungOhneTerminalHeisstNein) {
    // Without a terminal nobody can answer: the Sun's line is dropped, the Moon's stays.
    const Bericht ohne = Lauf(Sektion("Sonne", "StdwDe=1\n"));
    EXPECT_NE(ohne.lauf.fehler.find("Falsches"), std::string::npos);
    std::vector<std::string> etiketten = ObjektEtiketten(ohne);
    EXPECT_EQ(etiketten, (std::vector<std::string>{"Mond", "", "Merkur", "Venus", "Mars", "Jupiter", "Saturn"}));

    const Bericht mit = Lauf(Sektion("Sonne", "StdwDe=1\n") +
                             "[Astronomieprogramm Einstellungen]\nAequinTag=1\n");
    EXPECT_EQ(mit.lauf.fehler, "");
    EXPECT_EQ(ObjektEtiketten(mit).at(0), "Sonne");
}

}  // namespace

namespace {

// The Sun's twilight pair in the object table is for DaemmTiefe: the INI value
// in the first table, the astronomical depth left by the twilight table in the
// second.
TEST(ObjektTabelle, SonnenDaemmerungFolgtDaemmTiefe) {
    const Bericht b = Lauf("[Astronomieprogramm Einstellungen]\nDaemmTiefe=6\nTabelle=1\nDeltaTab=7\n");
    std::vector<const std::string*> sonne;
    const std::string* buergerlich = nullptr;
    for (const std::string& z : b.zeilen) {
        if (z.rfind("Sonne    ", 0) == 0) sonne.push_back(&z);
        if (z.rfind("b\xFCrgerlich", 0) == 0) buergerlich = &z;
    }
    ASSERT_EQ(sonne.size(), 2u);
    ASSERT_NE(buergerlich, nullptr);
    const auto paar = [](const std::string& z) { return z.substr(z.size() - 13); };
    EXPECT_EQ(paar(*sonne[0]), paar(*buergerlich));  // civil twilight, 11 July 2004
    EXPECT_EQ(paar(*sonne[1]), " -----  -----");   // no astronomical night at 51.7 N in July
}

}  // namespace
