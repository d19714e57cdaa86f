// The night table of a period page, end to end: against the Sun's block of
// the same page (sunset and the end of twilight of the evening's date, the
// begin of twilight and sunrise of the next), across the change to summer
// time, in both modes; the polar words at 78 N; a leap year's 366 nights;
// Naechte=0; the JSON list (valid by the schema), the CSV file beside the
// CSV file and the HTML table.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/lauf_hilfe.h"

namespace {

std::vector<std::string> Seite(const std::string& ini) {
    e2e::TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nEchoOutput=0\nDatSpeichern=1\n" + ini);
    const e2e::Ergebnis r = e2e::Ausfuehren(dir.pfad());
    EXPECT_EQ(r.status, 0) << r.fehler;
    return e2e::Zeilen(dir.lesen("ZylMarek.htm"));
}

bool Beginnt(const std::string& s, const std::string& anfang) { return s.rfind(anfang, 0) == 0; }

// The lines of a block below its first line and the kopfzeilen after it, up
// to an empty line, a rule or the end marker; only those that begin with a
// weekday and a date.
std::vector<std::string> Block(const std::vector<std::string>& zeilen, const std::string& titel, int kopfzeilen) {
    std::size_t i = 0;
    while (i < zeilen.size() && !Beginnt(zeilen[i], titel)) ++i;
    EXPECT_LT(i, zeilen.size()) << titel;
    std::vector<std::string> b;
    for (i += 1 + static_cast<std::size_t>(kopfzeilen); i < zeilen.size(); ++i) {
        const std::string& z = zeilen[i];
        if (z.empty() || z == "<HR>" || Beginnt(z, "<!End")) break;
        if (z.size() > 13 && z[0] != ' ' && z[2] == ' ' && z[5] == '.' && z[9] != ' ') b.push_back(z);
    }
    return b;
}

// Minutes of a cell "18h11m", " 7h 2m"; -1 for any other text.
int Minuten(const std::string& zelle) {
    const std::size_t h = zelle.find('h');
    if (h == std::string::npos || zelle.back() != 'm') return -1;
    return std::atoi(zelle.substr(0, h).c_str()) * 60 + std::atoi(zelle.substr(h + 1).c_str());
}

// A night line's cell i (0 sunset, 1 end of twilight, 2 its begin, 3 sunrise, 4 moonrise, 5 moonset).
std::string Nachtzelle(const std::string& z, std::size_t i) { return z.substr(14 + 7 * i, 6); }
// The Sun's line: rise, culmination, set, begin and end of twilight, the last 34 characters.
std::string Sonnenzelle(const std::string& z, std::size_t i) { return z.substr(z.size() - 34 + 7 * i, 6); }

// March 2027 at Haltern with the European summer time: each night's sunset
// and end of twilight are the Sun's of that date, the begin and sunrise the
// next date's (one minute apart at most on the night of the change, which
// the Sun's block takes from the day of the new zone, the night from the
// evening's: other samples of the standard search), default and precise.
TEST(NaechteSeite, WieDieSonneDerSeite) {
    for (const char* modus : {"", "Genauigkeit=hoch\n"}) {
        SCOPED_TRACE(modus);
        const std::vector<std::string> s = Seite(std::string("AutoSommerzeit=1\nStartdat=2461480.0\nZeitraum=Monat\n") +
                                                 modus);
        const std::vector<std::string> sonne = Block(s, "Sonne, M", 1);
        const std::vector<std::string> naechte = Block(s, "<B>Die N&auml;chte:</B>", 3);
        ASSERT_EQ(sonne.size(), 31U);
        ASSERT_EQ(naechte.size(), 31U);
        for (std::size_t d = 0; d + 1 < naechte.size(); ++d) {
            SCOPED_TRACE(naechte[d]);
            EXPECT_EQ(naechte[d].substr(0, 13), sonne[d].substr(0, 13));
            const int tol = (d == 26 || d == 27) ? 1 : 0;  // the nights of Mar 27 and 28
            EXPECT_NEAR(Minuten(Nachtzelle(naechte[d], 0)), Minuten(Sonnenzelle(sonne[d], 2)), tol);
            EXPECT_NEAR(Minuten(Nachtzelle(naechte[d], 1)), Minuten(Sonnenzelle(sonne[d], 4)), tol);
            EXPECT_NEAR(Minuten(Nachtzelle(naechte[d], 2)), Minuten(Sonnenzelle(sonne[d + 1], 3)), tol);
            EXPECT_NEAR(Minuten(Nachtzelle(naechte[d], 3)), Minuten(Sonnenzelle(sonne[d + 1], 0)), tol);
        }
        // the change is named under the table
        std::size_t i = 0;
        while (i < s.size() && !Beginnt(s[i], "<B>Die N&auml;chte:</B>")) ++i;
        ASSERT_LT(i, s.size());
        bool wechsel = false;
        for (; i < s.size() && !Beginnt(s[i], "<!End"); ++i) wechsel = wechsel || s[i] == "am 28.03. um 2h beginnt die MESZ";
        EXPECT_TRUE(wechsel);
    }
}

// A year at 78 N with twilight at 6 deg: the midnight Sun's nights say "keine
// Nacht", the polar night's without the Moon "ganztags dunkel", the white
// nights' "keine Dunkelheit"; 2028 has 366 nights; Naechte=0 leaves the table
// out.
TEST(NaechteSeite, PolarUndSchaltjahr) {
    const std::vector<std::string> s = Seite("Ort.Name=Spitzbergen\nOrt.Laenge=15.63\nOrt.Breite=78.22\n"
                                             "Startdat=2461938.0\nZeitraum=Jahr\nDaemmTiefe=6\n");
    const std::vector<std::string> n = Block(s, "<B>Die N&auml;chte:</B>", 3);
    ASSERT_EQ(n.size(), 366U);
    int keine_nacht = 0, ganz_dunkel = 0, keine_dunkelheit = 0;
    for (const std::string& z : n) {
        const auto endet = [&z](const std::string& e) { return z.size() >= e.size() && z.substr(z.size() - e.size()) == e; };
        keine_nacht += endet("keine Nacht");
        ganz_dunkel += endet("ganztags dunkel");
        keine_dunkelheit += endet("keine Dunkelheit");
    }
    EXPECT_GT(keine_nacht, 100);
    EXPECT_GT(ganz_dunkel, 20);
    EXPECT_GT(keine_dunkelheit, 5);

    const std::vector<std::string> ohne = Seite("Startdat=2461480.0\nZeitraum=Monat\nNaechte=0\n");
    for (const std::string& z : ohne) EXPECT_FALSE(Beginnt(z, "<B>Die N&auml;chte:</B>"));
}

// The nights from the page's own events are those of the nights' own search:
// January 2027 (no change of the clock) with the Sun and the Moon shown, and
// with neither (no block to take the events from), both modes; and the
// twilight at 17.6 degrees, none of the twilight block's depths, in the
// default mode rounded to 18 as the block's astronomical twilight.
TEST(NaechteSeite, EigeneSucheWieSeite) {
    const auto tafel = [](const std::vector<std::string>& s) {
        std::vector<std::string> t;
        std::size_t i = 0;
        while (i < s.size() && !Beginnt(s[i], "<B>Die N&auml;chte:</B>")) ++i;
        for (i += 2; i < s.size() && !Beginnt(s[i], "<!End"); ++i) t.push_back(s[i]);
        return t;
    };
    for (const char* modus : {"", "Genauigkeit=hoch\n"}) {
        SCOPED_TRACE(modus);
        const std::string ini = std::string("Startdat=2461420.0\nZeitraum=Monat\n") + modus;
        const std::vector<std::string> mit = tafel(Seite(ini));
        ASSERT_EQ(mit.size(), 33U);  // two header lines, 31 nights
        const std::string ohne_sonne_mond =
            "[Jahrbucheinstellungen Sonne]\nObjDarstell=0\n[Jahrbucheinstellungen Mond]\nObjDarstell=0\n";
        EXPECT_EQ(tafel(Seite(ini + ohne_sonne_mond)), mit);
        if (modus[0] == '\0') {
            EXPECT_EQ(tafel(Seite(ini + "DaemmTiefe=17.6\n")), mit);
        }
    }
}

// The clock's offset of each instant in period.nights on the night of a
// change: Berlin and New York into summer time (2027 Mar 28, Mar 14), Sydney
// out of it (2027 Apr 4): the evening in the old offset, the morning in the new.
TEST(NaechteSeite, WechselDerUhr) {
    struct Fall {
        const char* ort;  // the keys of the site and zone
        const char* startdat;
        std::size_t nacht;  // the night of the date before the change
        const char* abend;
        const char* morgen;
    };
    const Fall faelle[] = {
        {"ZeitzonenName=Europe/Berlin\n", "2461480.0", 26, "+01:00", "+02:00"},
        {"Ort.Laenge=-74.0\nOrt.Breite=40.7\nZeitzonenName=America/New_York\n", "2461480.0", 12, "-05:00", "-04:00"},
        {"Ort.Laenge=151.21\nOrt.Breite=-33.87\nZeitzonenName=Australia/Sydney\n", "2461502.0", 2, "+11:00", "+10:00"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ort);
        e2e::TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", std::string("[Astronomieprogramm Einstellungen]\nEchoOutput=0\nDatSpeichern=1\n") +
                                          f.ort + "Startdat=" + f.startdat + "\nZeitraum=Monat\nJSONfile=z.json\n");
        ASSERT_EQ(e2e::Ausfuehren(dir.pfad()).status, 0);
        const nlohmann::json n = nlohmann::json::parse(dir.lesen("z.json"))["period"]["nights"];
        ASSERT_GT(n.size(), f.nacht + 1);
        for (const char* k : {"sunset", "dusk"}) {
            EXPECT_EQ(n[f.nacht][k].get<std::string>().substr(19), f.abend) << k;
            EXPECT_EQ(n[f.nacht + 1][k].get<std::string>().substr(19), f.morgen) << k;
        }
        for (const char* k : {"dawn", "sunrise"}) {
            EXPECT_EQ(n[f.nacht - 1][k].get<std::string>().substr(19), f.abend) << k;
            EXPECT_EQ(n[f.nacht][k].get<std::string>().substr(19), f.morgen) << k;
        }
    }
}

// A month with every form: period.nights valid by the schema, one a date,
// the clock's offset on each instant; the file "-naechte" beside the CSV file
// a row per night with the JSON's times; with Format=HTML a table of its own
// with a row per night; Naechte=0 writes no such file.
TEST(NaechteSeite, Datenformen) {
    e2e::TempVerzeichnis dir;
    const std::string ini = "[Astronomieprogramm Einstellungen]\nEchoOutput=0\nDatSpeichern=1\nAutoSommerzeit=1\n"
                            "Startdat=2461480.0\nZeitraum=Monat\nJSONfile=z.json\nCSVfile=z.csv\n";
    dir.schreiben("zylmarek.ini", ini);
    const e2e::Ergebnis r = e2e::Ausfuehren(dir.pfad());
    ASSERT_EQ(r.status, 0) << r.fehler;
    const e2e::Ausgabe schema = e2e::Befehl(
        "python3 -c 'import json,sys,jsonschema; jsonschema.validate(json.load(open(sys.argv[2])), "
        "json.load(open(sys.argv[1])))' " ZYL_TEST_DATA "/../../doc/zylmarek.schema.json " +
        dir.pfad() + "/z.json");
    EXPECT_EQ(schema.status, 0) << schema.text;
    const nlohmann::json j = nlohmann::json::parse(dir.lesen("z.json"));
    const nlohmann::json& n = j["period"]["nights"];
    ASSERT_EQ(n.size(), 31U);
    EXPECT_EQ(n[0]["date"], "2027-03-01");
    EXPECT_EQ(n[26]["sunset"].get<std::string>().substr(19), "+01:00");  // Mar 27 in MEZ,
    EXPECT_EQ(n[26]["sunrise"].get<std::string>().substr(19), "+02:00");  // the morning after in MESZ
    const std::vector<std::string> csv = e2e::Zeilen(dir.lesen("z-naechte.csv"));
    ASSERT_EQ(csv.size(), 32U);
    EXPECT_EQ(csv[0], "date,sunset,dusk,dawn,sunrise,moonrise,moonset,moon_illuminated_percent,dark,dark_hours");
    for (std::size_t i = 0; i < n.size(); ++i) {
        SCOPED_TRACE(csv[i + 1]);
        // the JSON's instant to the nearest minute
        const std::string sunset = n[i]["sunset"].get<std::string>();
        const int m = std::atoi(sunset.substr(11, 2).c_str()) * 60 + std::atoi(sunset.substr(14, 2).c_str()) +
                      (std::atoi(sunset.substr(17, 2).c_str()) >= 30 ? 1 : 0);
        char hhmm[8];
        std::snprintf(hhmm, sizeof hhmm, "%02d:%02d", m / 60, m % 60);
        EXPECT_EQ(csv[i + 1].rfind(n[i]["date"].get<std::string>() + "," + hhmm + ",", 0), 0U);
    }

    dir.schreiben("zylmarek.ini", ini + "Format=HTML\nNaechte=0\n");
    dir.schreiben("z-naechte.csv", "");
    ASSERT_EQ(e2e::Ausfuehren(dir.pfad()).status, 0);
    EXPECT_EQ(dir.lesen("z-naechte.csv"), "");  // not written again
    EXPECT_EQ(dir.lesen("ZylMarek.htm").find("zylmarek naechte"), std::string::npos);
    dir.schreiben("zylmarek.ini", ini + "Format=HTML\n");
    ASSERT_EQ(e2e::Ausfuehren(dir.pfad()).status, 0);
    const std::string html = dir.lesen("ZylMarek.htm");
    const std::size_t tafel = html.find("<table class=\"zylmarek naechte zeitraum\">");
    ASSERT_NE(tafel, std::string::npos);
    const std::string rest = html.substr(tafel, html.find("</table>", tafel) - tafel);
    std::size_t reihen = 0;
    for (std::size_t p = rest.find("<tr><th scope=\"row\""); p != std::string::npos;
         p = rest.find("<tr><th scope=\"row\"", p + 1))
        ++reihen;
    EXPECT_EQ(reihen, 31U);
    EXPECT_NE(rest.find("<time datetime=\"2027-03-28T0"), std::string::npos);
    EXPECT_NE(rest.find("N\xC3\xA4" "chte"), std::string::npos);  // UTF-8 in the HTML tables
}

}  // namespace
