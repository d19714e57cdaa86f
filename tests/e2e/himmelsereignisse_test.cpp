// The sky events block end to end (key Ereignisse): its place and lines in
// German, English and with 24-hour times, the clock's zone across a change
// of summer time, the eclipses' rows, the keys' bad values, the data forms'
// events, and a period page's events against those of its days.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/lauf_hilfe.h"

namespace {

using e2e::Ausfuehren;
using e2e::TempVerzeichnis;

struct Seite {
    e2e::Ergebnis lauf;
    std::vector<std::string> zeilen;
    std::string json, csv, ics;
};

Seite Lauf(const std::string& ini, bool formen = false) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nEchoOutput=0\n" + ini +
                                      (formen ? "JSONfile=w.json\nCSVfile=w.csv\nICSfile=w.ics\n" : ""));
    Seite s;
    s.lauf = Ausfuehren(dir.pfad());
    EXPECT_EQ(s.lauf.status, 0) << s.lauf.fehler;
    s.zeilen = e2e::Zeilen(dir.lesen("ZylMarek.htm"));
    if (formen) {
        s.json = dir.lesen("w.json");
        s.csv = dir.lesen("w-ereignisse.csv");
        s.ics = dir.lesen("w.ics");
    }
    return s;
}

bool Beginnt(const std::string& s, const std::string& anfang) { return s.rfind(anfang, 0) == 0; }

// The block: its heading line and the event lines up to the end marker.
struct Block {
    std::string kopf;
    std::vector<std::string> zeilen;
};
Block BlockVon(const Seite& s, const std::string& titel) {
    Block b;
    std::size_t i = 0;
    while (i < s.zeilen.size() && !Beginnt(s.zeilen[i], "<B>" + titel)) ++i;
    if (i == s.zeilen.size()) return b;
    b.kopf = s.zeilen[i];
    for (i += 2; i < s.zeilen.size() && !Beginnt(s.zeilen[i], "<!End"); ++i) b.zeilen.push_back(s.zeilen[i]);
    return b;
}

bool Hat(const std::vector<std::string>& z, const std::string& zeile) {
    return std::find(z.begin(), z.end(), zeile) != z.end();
}

const std::string kJanuar = "Startdat=2461409.0\nEreignisse=1\n";  // 2027 Jan 3, 12h UT

// The block after the tables, before the end marker, in each language and time format.
TEST(Himmelsereignisse, BlockInSpracheUndZeitformat) {
    struct Fall {
        const char* ini;
        const char* kopf;
        std::vector<const char*> zeilen;
    };
    const Fall kFaelle[] = {
        {"", "<B>Himmelsereignisse vom 03.01. bis 01.02.2027</B>, Zeiten in MEZ",
         {"Do 07.01.2027 21h24m  Neumond", "Fr 22.01.2027 13h17m  Vollmond",
          "Do 07.01.2027  9h 9m  Mond in Erdferne (406550 km)",
          "So 10.01.2027 14h 1m  Mars station&auml;r (danach r&uuml;ckl&auml;ufig)"}},
        {"Sprache=en\n", "<B>Sky events from 2027-01-03 to 2027-02-01</B>, times in CET",
         {"Th 2027-01-07 21h24m  New Moon", "Fr 2027-01-22 13h17m  Full Moon",
          "Su 2027-01-10 14h 1m  Mars stationary (retrograde from then on)"}},
        {"Zeitformat=24h\n", "<B>Himmelsereignisse vom 03.01. bis 01.02.2027</B>, Zeiten in MEZ",
         {"Do 07.01.2027  21:24  Neumond", "Fr 22.01.2027  13:17  Vollmond"}},
        {"Zeitformat=12h\nSprache=en\n", "<B>Sky events from 2027-01-03 to 2027-02-01</B>, times in CET",
         {"Th 2027-01-07  9:24 pm  New Moon", "Fr 2027-01-22  1:17 pm  Full Moon"}},
    };
    for (const Fall& f : kFaelle) {
        const Seite s = Lauf(kJanuar + f.ini);
        const bool en = std::string(f.ini).find("en") != std::string::npos;
        const Block b = BlockVon(s, en ? "Sky events" : "Himmelsereignisse");
        EXPECT_EQ(b.kopf, f.kopf) << f.ini;
        for (const char* z : f.zeilen) EXPECT_TRUE(Hat(b.zeilen, z)) << f.ini << z;
        // in time order, after the twilight table's lines
        const auto twilight = std::find_if(s.zeilen.begin(), s.zeilen.end(), [&](const std::string& z) {
            return Beginnt(z, en ? "astronomical" : "astronomisch");
        });
        const auto kopf = std::find(s.zeilen.begin(), s.zeilen.end(), b.kopf);
        EXPECT_LT(twilight, kopf) << f.ini;
    }
    // without the key the page has no block
    const Seite ohne = Lauf("Startdat=2461409.0\n");
    EXPECT_TRUE(BlockVon(ohne, "Himmelsereignisse").kopf.empty());
}

// The README's example is the program's block as a browser shows it (its
// entities and the degree sign in UTF-8), line for line.
TEST(Himmelsereignisse, BeispielDesHandbuchs) {
    std::ifstream f(std::string(ZYL_TEST_DATA) + "/../../README.md", std::ios::binary);
    std::ostringstream readme;
    readme << f.rdbuf();
    const std::string r = readme.str();
    const std::string anfang = "```\n<HR>\n<B>Himmelsereignisse vom";
    const std::size_t a = r.find(anfang);
    ASSERT_NE(a, std::string::npos);
    const std::size_t ende = r.find("\n```", a + 4);
    const std::string beispiel = r.substr(a + 4, ende + 1 - (a + 4));
    const Seite s = Lauf(kJanuar);
    // from the last rule before the end marker
    std::string block;
    for (const std::string& z : s.zeilen) {
        if (Beginnt(z, "<!End")) break;
        if (z == "<HR>") block.clear();
        block += z + "\n";
    }
    const std::pair<const char*, const char*> kZeichen[] = {
        {"&auml;", "\xC3\xA4"}, {"&ouml;", "\xC3\xB6"}, {"&uuml;", "\xC3\xBC"}, {"&szlig;", "\xC3\x9F"}, {"\xB0", "\xC2\xB0"}};
    for (const auto& [von, nach] : kZeichen)
        for (std::size_t p = block.find(von); p != std::string::npos; p = block.find(von, p + std::strlen(nach)))
            block.replace(p, std::strlen(von), nach);
    EXPECT_EQ(block, beispiel);
}

// Across the change to summer time each event has the offset in force at its
// instant: the full Moon of 22 March in MEZ, the last quarter of 30 March in MESZ.
TEST(Himmelsereignisse, UeberDieSommerzeit) {
    const Seite s = Lauf("Startdat=2461485.0\nEreignisse=1\nEreignistage=20\nAutoSommerzeit=1\n", true);
    const Block b = BlockVon(s, "Himmelsereignisse");
    EXPECT_EQ(b.kopf, "<B>Himmelsereignisse vom 20.03. bis 08.04.2027</B>, Zeiten in MEZ bzw. MESZ");
    EXPECT_TRUE(Hat(b.zeilen, "Mo 22.03.2027 11h44m  Vollmond"));
    EXPECT_TRUE(Hat(b.zeilen, "Di 30.03.2027  2h54m  Letztes Viertel"));
    const nlohmann::json j = nlohmann::json::parse(s.json);
    ASSERT_TRUE(j.contains("events"));
    std::string voll, letzt;
    for (const auto& e : j["events"]) {
        if (e["kind"] == "full_moon") voll = e["time"];
        if (e["kind"] == "last_quarter") letzt = e["time"];
    }
    EXPECT_EQ(voll.substr(0, 16), "2027-03-22T11:43") << voll;  // 10:43:xx UT
    EXPECT_EQ(voll.substr(voll.size() - 6), "+01:00");
    EXPECT_EQ(letzt.substr(letzt.size() - 6), "+02:00");
}

// An eclipse of each type: a total lunar eclipse seen at the site and one
// not seen, a partial and an annular solar eclipse where they are seen, one
// that ends after sunset (its last contact is the Sun's setting).
TEST(Himmelsereignisse, Finsternisse) {
    const std::string sydney = "Ort.Name=Sydney\nOrt.Laenge=151.21\nOrt.Breite=-33.87\nBasisZeitzone=10\n";
    struct Fall {
        const char* ort;
        const char* datum;  // the table date: the day of the eclipse, 0h UT
        const char* art;
        const char* typ;
        bool sichtbar;
        const char* text;
    };
    const Fall kFaelle[] = {
        {"", "2458326.5", "lunar_eclipse", "total", true, "Totale Mondfinsternis"},       // 2018-07-27
        {"", "2459891.5", "lunar_eclipse", "total", false, "Totale Mondfinsternis"},      // 2022-11-08
        {"", "2460763.5", "solar_eclipse", "partial", true, "Partielle Sonnenfinsternis"}, // 2025-03-29
        {"sydney", "2484151.5", "solar_eclipse", "annular", true, "Ringf&ouml;rmige Sonnenfinsternis"}, // 2089-04-10
        {"", "2461796.5", "solar_eclipse", "partial", true, "Partielle Sonnenfinsternis"}, // 2028-01-26
    };
    for (const Fall& f : kFaelle) {
        const std::string ort = std::string(f.ort) == "sydney" ? sydney : "";
        const Seite s = Lauf(ort + "Startdat=" + f.datum + "\nEreignisse=1\nEreignistage=2\n", true);
        const nlohmann::json j = nlohmann::json::parse(s.json);
        const nlohmann::json* e = nullptr;
        for (const auto& x : j["events"])
            if (x["kind"] == f.art) e = &x;
        ASSERT_NE(e, nullptr) << f.datum;
        EXPECT_EQ((*e)["type"], f.typ) << f.datum;
        EXPECT_EQ((*e)["visible"], f.sichtbar) << f.datum;
        const Block b = BlockVon(s, "Himmelsereignisse");
        const auto zeile = std::find_if(b.zeilen.begin(), b.zeilen.end(), [&](const std::string& z) {
            return z.find(f.text) != std::string::npos;
        });
        ASSERT_NE(zeile, b.zeilen.end()) << f.datum;
        EXPECT_EQ(zeile->find("nicht sichtbar") != std::string::npos, !f.sichtbar) << *zeile;
        if (std::string(f.art) == "lunar_eclipse") {
            EXPECT_TRUE((*e)["contacts"].contains("u2")) << f.datum;  // a total one has all six
            EXPECT_TRUE((*e)["contacts"].contains("p4")) << f.datum;
            EXPECT_EQ((*e)["moon_up"], f.sichtbar);
        } else {
            EXPECT_GE((*e)["sun_altitude_deg"].get<double>(), -0.84) << f.datum;
            EXPECT_LE((*e)["begin"].get<std::string>(), (*e)["time"].get<std::string>());
            EXPECT_LE((*e)["time"].get<std::string>(), (*e)["end"].get<std::string>());
        }
    }
    // 2028-01-26: the eclipse's last contact is at 17:54 UT, the Sun sets before it
    const Seite s = Lauf("Startdat=2461796.5\nEreignisse=1\nEreignistage=2\n", true);
    const nlohmann::json j = nlohmann::json::parse(s.json);
    for (const auto& x : j["events"]) {
        if (x["kind"] == "solar_eclipse") {
            EXPECT_LT(x["end"].get<std::string>(), "2028-01-26T17:30+01:00");
        }
    }
}

// A bad Ereignistage or Konjunktionsabstand is warned about and gives the default.
TEST(Himmelsereignisse, SchlechteWerte) {
    const Seite vorgabe = Lauf(kJanuar);
    const Block b0 = BlockVon(vorgabe, "Himmelsereignisse");
    for (const char* w : {"Ereignistage=0\n", "Ereignistage=3661\n", "Ereignistage=viele\n", "Konjunktionsabstand=0\n",
                          "Konjunktionsabstand=20.5\n", "Konjunktionsabstand=-3\n", "Konjunktionsabstand=x\n"}) {
        const Seite s = Lauf(kJanuar + w);
        const std::string schluessel = std::string(w).substr(0, std::string(w).find('='));
        EXPECT_NE(s.lauf.fehler.find(schluessel), std::string::npos) << w << s.lauf.fehler;
        const Block b = BlockVon(s, "Himmelsereignisse");
        EXPECT_EQ(b.kopf, b0.kopf) << w;
        EXPECT_EQ(b.zeilen, b0.zeilen) << w;
    }
    // the limits themselves are good values, without a warning
    for (const char* w : {"Ereignistage=1\n", "Ereignistage=3660\n", "Konjunktionsabstand=20\n",
                          "Konjunktionsabstand=0.1\n"}) {
        const Seite s = Lauf(kJanuar + w);
        EXPECT_EQ(s.lauf.fehler.find(std::string(w).substr(0, 8)), std::string::npos) << w << s.lauf.fehler;
    }
    // the dates end with the calendar's: 9999 Dec 31
    const Seite rand = Lauf("Startdat=5373480.0\nEreignisse=1\nEreignistage=3660\n");
    EXPECT_NE(rand.lauf.fehler.find("Ereignistage"), std::string::npos) << rand.lauf.fehler;
    EXPECT_EQ(BlockVon(rand, "Himmelsereignisse").kopf,
              "<B>Himmelsereignisse vom 27.12. bis 31.12.9999</B>, Zeiten in MEZ");
    // a larger conjunction distance lists more
    const Block weit = BlockVon(Lauf(kJanuar + "Konjunktionsabstand=20\n"), "Himmelsereignisse");
    EXPECT_GT(weit.zeilen.size(), b0.zeilen.size());
}

// The comet entry's perihelion, with its name, when it falls in the span (T 2027 Jan 15.0 TT:
// 14 Jan 23h58m51s UT).
TEST(Himmelsereignisse, KometImPerihel) {
    const std::string komet = "[Komet]\nName=C/2027 A1 (Test)\nT=2461420.5\nq=0.5871\ne=0.9671\ni=162.3\n"
                              "Knoten=58.1\nPerihel=111.5\n";
    const Block b = BlockVon(Lauf(kJanuar + komet), "Himmelsereignisse");
    EXPECT_TRUE(Hat(b.zeilen, "Fr 15.01.2027  0h59m  C/2027 A1 (Test) im Perihel")) << b.zeilen.size();
    const Block spaeter = BlockVon(Lauf("Startdat=2461430.0\nEreignisse=1\n" + komet), "Himmelsereignisse");
    for (const std::string& z : spaeter.zeilen) EXPECT_EQ(z.find("Perihel ("), std::string::npos) << z;
    for (const std::string& z : spaeter.zeilen) EXPECT_EQ(z.find("Test) im Perihel"), std::string::npos) << z;
}

// The data forms: an element of "events" per line of the block, a VEVENT each
// (ICSInhalt Ereignisse), a CSV row each in the file named after CSVfile.
TEST(Himmelsereignisse, Datenformen) {
    const Seite s = Lauf(kJanuar, true);
    const Block b = BlockVon(s, "Himmelsereignisse");
    const nlohmann::json j = nlohmann::json::parse(s.json);
    EXPECT_EQ(j["events"].size(), b.zeilen.size());
    std::size_t zeilen = 0;
    for (std::size_t p = 0; (p = s.csv.find("\r\n", p)) != std::string::npos; p += 2) ++zeilen;
    EXPECT_EQ(zeilen, b.zeilen.size() + 1);
    std::size_t termine = 0;
    for (std::size_t p = 0; (p = s.ics.find("UID:", p)) != std::string::npos; ++p)
        if (s.ics.compare(p + 13, 9, "ereignis-") == 0) ++termine;
    EXPECT_EQ(termine, b.zeilen.size());
    const Seite ohne = Lauf(kJanuar + "ICSInhalt=Sonne,Mond\n", true);
    EXPECT_EQ(ohne.ics.find("-ereignis-"), std::string::npos);
}

// With Format=HTML the block is a table of the events of the JSON, read back
// with an HTML5 parser (html_pruefen.py); in English and on a period page too.
TEST(Himmelsereignisse, HtmlTafel) {
    const std::string pruefer = std::string(ZYL_TEST_DATA) + "/../e2e/html_pruefen.py";
    for (const char* ini : {"", "Sprache=en\nZeitformat=12h\n", "Zeitraum=7\nNaechte=0\n"}) {
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nEchoOutput=0\nFormat=HTML\n"
                                      "JSONfile=w.json\n" + kJanuar + ini);
        const e2e::Ergebnis l = Ausfuehren(dir.pfad());
        ASSERT_EQ(l.status, 0) << l.fehler;
        const std::string htm = dir.lesen("ZylMarek.htm");
        EXPECT_NE(htm.find("<table class=\"zylmarek ereignisse\">"), std::string::npos) << ini;
        if (std::string(ini).find("Zeitraum") != std::string::npos) continue;  // the checker reads a date's page
        const e2e::Ausgabe p =
            e2e::Befehl("/usr/bin/python3 " + pruefer + " " + dir.datei("ZylMarek.htm") + " " + dir.datei("w.json") + " 18");
        EXPECT_EQ(p.status, 0) << ini << p.text;
    }
}

// A period page lists the events of its period: those of its days, each
// day's page with Ereignistage=1 (the same instants, whatever the span).
TEST(Himmelsereignisse, ZeitraumGleichSeinenTagen) {
    const std::string grund = "Ereignisse=1\nAutoSommerzeit=1\nGenauigkeit=hoch\n";
    const Seite monat = Lauf(grund + "Startdat=2461497.0\nZeitraum=Monat\nNaechte=0\n");  // April 2027
    const Block b = BlockVon(monat, "Himmelsereignisse");
    EXPECT_EQ(b.kopf, "<B>Himmelsereignisse vom 01.04. bis 30.04.2027</B>, Zeiten in MESZ");
    std::vector<std::string> tage;
    for (int t = 0; t < 30; ++t) {
        char datum[32];
        std::snprintf(datum, sizeof datum, "Startdat=%.1f\n", 2461497.0 + t);
        for (const std::string& z : BlockVon(Lauf(grund + datum + "Ereignistage=1\n"), "Himmelsereignisse").zeilen)
            if (z != "keine") tage.push_back(z);
    }
    EXPECT_EQ(b.zeilen, tage);
}

}  // namespace
