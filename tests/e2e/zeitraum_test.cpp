// Pages for a period (key Zeitraum), end to end: the blocks against the page
// of one date for each date, the clock's times across the changes of summer
// time, the continuation lines and the marks of a missing event, bad values.

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/lauf_hilfe.h"

namespace {

using e2e::Ausfuehren;
using e2e::TempVerzeichnis;

struct Seite {
    e2e::Ergebnis lauf;
    std::string roh;
    std::vector<std::string> zeilen;
    std::map<std::string, std::string> dateien;
    bool schema_gueltig = false;
    std::string schema_meldung;
};

// A run in a directory of its own; dateien: further files it writes, read
// back into Seite::dateien.
Seite Lauf(const std::string& ini, const std::vector<std::string>& dateien = {}) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nEchoOutput=0\n" + ini);
    Seite s;
    s.lauf = Ausfuehren(dir.pfad());
    EXPECT_EQ(s.lauf.status, 0) << s.lauf.fehler;
    s.roh = dir.lesen("ZylMarek.htm");
    s.zeilen = e2e::Zeilen(s.roh);
    for (const std::string& d : dateien) s.dateien[d] = dir.lesen(d);
    if (!dateien.empty()) {
        // the JSON against the schema
        const e2e::Ausgabe a = e2e::Befehl(
            "python3 -c 'import json,sys,jsonschema; jsonschema.validate(json.load(open(sys.argv[2])), "
            "json.load(open(sys.argv[1])))' " ZYL_TEST_DATA "/../../doc/zylmarek.schema.json " +
            dir.pfad() + "/z.json");
        s.schema_gueltig = a.status == 0;
        s.schema_meldung = a.text;
    }
    return s;
}

bool Beginnt(const std::string& s, const std::string& anfang) { return s.rfind(anfang, 0) == 0; }

// A block of a period page: the lines below its heading (beginning with
// `titel`) and its column header, up to the next empty line or rule; date
// lines and continuation lines (they begin with a blank), change lines.
struct Block {
    std::vector<std::string> tage;                  // the date lines, in order
    std::map<std::size_t, std::vector<std::string>> folge;  // continuation lines after date line n
    std::vector<std::string> rest;                  // change lines, legend
};
Block BlockVon(const Seite& s, const std::string& titel, int kopfzeilen = 1) {
    Block b;
    std::size_t i = 0;
    while (i < s.zeilen.size() && !Beginnt(s.zeilen[i], titel)) ++i;
    EXPECT_LT(i, s.zeilen.size()) << titel;
    for (i += 1 + static_cast<std::size_t>(kopfzeilen); i < s.zeilen.size(); ++i) {
        const std::string& z = s.zeilen[i];
        if (z.empty() || z == "<HR>" || Beginnt(z, "<!End")) break;
        if (z[0] == ' ') b.folge[b.tage.size() - 1].push_back(z);
        else if (Beginnt(z, "am ") || Beginnt(z, "on ") || Beginnt(z, "*****") || Beginnt(z, "/////"))
            b.rest.push_back(z);
        else b.tage.push_back(z);
    }
    return b;
}

// JD (UT) of the date at 12h UT.
long double Mittag(int jahr, int monat, int tag) {
    // days from 2000 Jan 1 (JD 2451545.0) by the Gregorian calendar
    const auto tage = [](int j, int m, int t) {
        if (m <= 2) {
            j -= 1;
            m += 12;
        }
        return 365L * j + j / 4 - j / 100 + j / 400 + (153L * (m - 3) + 2) / 5 + t;
    };
    return 2451545.0L + static_cast<long double>(tage(jahr, monat, tag) - tage(2000, 1, 1));
}

std::string Jd(long double jd) {
    char s[32];
    std::snprintf(s, sizeof s, "%.6Lf", jd);
    return s;
}

// The line of a page in the zone after a change of summer time as a clock
// shows it on the date of the change: the times before the clock's step
// (bis [h] in the new zone) by the old offset, schritt hours earlier.
std::string VorDemWechsel(std::string zeile, int bis, int schritt) {
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 2; i + 3 < zeile.size(); ++i) {
        if (zeile[i] != 'h' || zeile[i + 3] != 'm' || !ziffer(zeile[i - 1]) || !ziffer(zeile[i + 2])) continue;
        const int stunde = std::stoi(zeile.substr(i - 2, 2)), minute = std::stoi(zeile.substr(i + 1, 2));
        if (stunde >= bis) continue;
        const int neu = ((stunde - schritt) * 60 + minute + 1440) % 1440;
        char zelle[32];
        std::snprintf(zelle, sizeof zelle, "%2dh%2dm", neu / 60, neu % 60);
        zeile.replace(i - 2, 6, zelle);
    }
    return zeile;
}

// Every body's line of the month's block equals its line on the page of that
// date (the cells after the label) at the same time of day by the clock, in
// both modes: a month of one zone, the months of both changes of summer time
// (the date of the change too), and the further cells; a date with a
// continuation line keeps the event that page shows.
TEST(Zeitraum, MonatGleichDenTagesseiten) {
    struct Fall {
        const char* ini;
        int monat;
        const char* monatsname;
        const char* zonen;
        int wechsel;  // the date of the change of summer time (0: none)
        int schritt;  // the clock's step there [h]
        int bis;      // the hour of the change by the new offset
        std::vector<int> tage;  // the dates compared (empty: all)
    };
    const char* const kNeueZellen =
        "[Jahrbucheinstellungen Sonne]\nAufUntAzimut=1\nTageslaenge=1\nGoldeneStunde=1\nBlaueStunde=1\n"
        "Beleuchtung=1\n[Jahrbucheinstellungen Mond]\nAufUntAzimut=1\nBeleuchtung=1\nPhasenname=1\n"
        "MondalterTage=1\n[Jahrbucheinstellungen Mars]\nAufUntAzimut=1\nBeleuchtung=1\n";
    const Fall kFaelle[] = {
        {"", 1, "Januar", "MEZ", 0, 0, 0, {}},
        {"ZeitzonenName=Europe/Berlin\n", 3, "M&auml;rz", "MEZ bzw. MESZ", 28, 1, 3, {}},
        {"ZeitzonenName=Europe/Berlin\n", 10, "Oktober", "MESZ bzw. MEZ", 31, -1, 2, {}},
        {kNeueZellen, 1, "Januar", "MEZ", 0, 0, 0, {1, 3, 17, 31}},
        {kNeueZellen, 7, "Juli", "MEZ", 0, 0, 0, {1, 20}},
    };
    const char* const kKoerper[] = {"Sonne", "Mond", "Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus"};
    for (const Fall& f : kFaelle) {
        for (const char* modus : {"Entwurf", "hoch"}) {
            SCOPED_TRACE(std::string(f.monatsname) + " " + modus + " " + f.ini);
            const std::string gemeinsam = std::string("Genauigkeit=") + modus + "\n" + f.ini +
                                          "[Jahrbucheinstellungen Uranus]\nObjDarstell=1\n";
            const Seite monat = Lauf("Zeitraum=Monat\nStartdat=" + Jd(Mittag(2027, f.monat, 15)) + "\n" + gemeinsam);
            const std::string titel = std::string(f.monatsname) + " 2027, Haltern, Zeiten in " + f.zonen;
            std::map<std::string, Block> bloecke;
            std::size_t anzahl = 0;
            for (const char* k : kKoerper) {
                bloecke[k] = BlockVon(monat, std::string(k) + ", " + titel);
                anzahl = bloecke[k].tage.size();
                ASSERT_EQ(anzahl, 31u) << k;
            }
            const Block daemmerung = BlockVon(monat, titel, 2);
            ASSERT_EQ(daemmerung.tage.size(), anzahl);
            std::vector<int> tage = f.tage;
            for (int tag = 1; f.tage.empty() && tag <= 31; ++tag) tage.push_back(tag);
            for (const int tag : tage) {
                SCOPED_TRACE(tag);
                // the same time of day by the clock
                const long double jd =
                    Mittag(2027, f.monat, tag) - (f.wechsel > 0 && tag >= f.wechsel ? f.schritt / 24.0L : 0.0L);
                const Seite t = Lauf("Startdat=" + Jd(jd) + "\n" + gemeinsam);
                for (const char* k : kKoerper) {
                    std::string eigen;
                    for (const std::string& z : t.zeilen)
                        if (Beginnt(z, std::string(k) + " ") && z.size() > 9 && z[9] != ' ') eigen = z.substr(9);
                    // on the date of the change an event before it by the old offset; a planet's one transit
                    // of the default mode in the zone of its line, as that page has it
                    const bool eine_kulmination = std::string(modus) == "Entwurf" && std::string(k) != "Sonne" && std::string(k) != "Mond";
                    if (tag == f.wechsel && !eine_kulmination) eigen = VorDemWechsel(eigen, f.bis, f.schritt);
                    EXPECT_EQ(bloecke[k].tage[static_cast<std::size_t>(tag - 1)], eigen) << k;
                }
                // the twilight pairs of the three lines
                std::string paare;
                for (const char* name : {"b&uuml;rgerlich", "nautisch", "astronomisch"})
                    for (const std::string& z : t.zeilen)
                        if (Beginnt(z, name)) paare += " " + z.substr(z.size() - 13);
                EXPECT_EQ(daemmerung.tage[static_cast<std::size_t>(tag - 1)].substr(13), paare);
            }
        }
    }
}

// The clock's offset changes at the instant of the change: the heading names
// both zones, a line under each block names the change, and the lines on
// either side equal the pages of their dates at the same time of day by the
// clock.
TEST(Zeitraum, SommerzeitWechsel) {
    struct Fall {
        const char* zone;
        int jahr, monat;
        const char* monatsname;
        const char* zonen;
        const char* wechsel;
        int vorher, nachher;  // dates on either side of the change
        int schritt;          // the clock's step [h]
    };
    const Fall kFaelle[] = {
        {"Europe/Berlin", 2027, 3, "M&auml;rz", "MEZ bzw. MESZ", "am 28.03. um 2h beginnt die MESZ", 27, 29, 1},
        {"Europe/Berlin", 2027, 10, "Oktober", "MESZ bzw. MEZ", "am 31.10. um 3h endet die MESZ", 30, 31, -1},
        {"America/New_York", 2027, 3, "M&auml;rz", "UT-5h bzw. UT-4h", "am 14.03. um 2h gilt UT-4h", 13, 15, 1},
        {"America/New_York", 2027, 11, "November", "UT-4h bzw. UT-5h", "am 07.11. um 2h gilt UT-5h", 6, 8, -1},
        {"Australia/Sydney", 2027, 4, "April", "UT+11h bzw. UT+10h", "am 04.04. um 3h gilt UT+10h", 3, 5, -1},
        {"Australia/Sydney", 2027, 10, "Oktober", "UT+10h bzw. UT+11h", "am 03.10. um 2h gilt UT+11h", 2, 4, 1},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(std::string(f.zone) + " " + f.monatsname);
        const std::string ort = std::string("ZeitzonenName=") + f.zone + "\n";
        const Seite monat = Lauf("Zeitraum=Monat\nStartdat=" + Jd(Mittag(f.jahr, f.monat, 1)) + "\n" + ort);
        const std::string titel =
            std::string(f.monatsname) + " " + std::to_string(f.jahr) + ", Haltern, Zeiten in " + f.zonen;
        const Block sonne = BlockVon(monat, "Sonne, " + titel);
        ASSERT_FALSE(sonne.rest.empty());
        EXPECT_EQ(sonne.rest.front(), f.wechsel);
        // the Sun's pair at 18 degrees is the astronomical twilight of the block below, by the clock
        // on the day of the change too
        const Block daemmerung = BlockVon(monat, titel, 2);
        ASSERT_EQ(daemmerung.tage.size(), sonne.tage.size());
        for (std::size_t n = 0; n < sonne.tage.size(); ++n)
            EXPECT_EQ(sonne.tage[n].substr(sonne.tage[n].size() - 13),
                      daemmerung.tage[n].substr(daemmerung.tage[n].size() - 13))
                << n + 1;
        const Block mond = BlockVon(monat, "Mond, " + titel);
        ASSERT_FALSE(mond.rest.empty());
        EXPECT_EQ(mond.rest.front(), f.wechsel);
        for (const int tag : {f.vorher, f.nachher}) {
            // the same time of day by the clock
            const long double jd = Mittag(f.jahr, f.monat, tag) - (tag == f.nachher ? f.schritt / 24.0L : 0.0L);
            const Seite t = Lauf("Startdat=" + Jd(jd) + "\n" + ort);
            for (const std::string& z : t.zeilen)
                if (Beginnt(z, "Sonne    "))
                    EXPECT_EQ(sonne.tage[static_cast<std::size_t>(tag - 1)], z.substr(9)) << tag;
        }
    }
}

// A leap year has 366 lines in each block, a common year 365; the twilight
// block as many.
TEST(Zeitraum, JahrMitSchalttag) {
    struct Fall {
        int jahr;
        std::size_t tage;
    };
    for (const Fall f : {Fall{2028, 366}, Fall{2027, 365}}) {
        const Seite s = Lauf("Zeitraum=Jahr\nNaechte=0\nStartdat=" + Jd(Mittag(f.jahr, 6, 1)) + "\n");
        EXPECT_EQ(BlockVon(s, "Sonne, " + std::to_string(f.jahr) + ", Haltern").tage.size(), f.tage);
        EXPECT_EQ(BlockVon(s, "Saturn, " + std::to_string(f.jahr) + ", Haltern").tage.size(), f.tage);
        EXPECT_EQ(BlockVon(s, std::to_string(f.jahr) + ", Haltern", 2).tage.size(), f.tage);
    }
}

// Values that name no period: a warning, and the page of one date byte for byte.
TEST(Zeitraum, SchlechteWerte) {
    const Seite ohne = Lauf("");
    for (const char* wert : {"0", "3661", "Woche", "1e9", "-5", "7.5"}) {
        SCOPED_TRACE(wert);
        const Seite s = Lauf(std::string("Zeitraum=") + wert + "\n");
        EXPECT_EQ(s.roh, ohne.roh);
        EXPECT_NE(s.lauf.fehler.find("Zeitraum = \"" + std::string(wert) + "\": kein Zeitraum"), std::string::npos)
            << s.lauf.fehler;
    }
    // a number of days: that many dates from the table date
    const Seite zehn = Lauf("Zeitraum=10\n");
    EXPECT_EQ(BlockVon(zehn, "Sonne, 11.07.2004 bis 20.07.2004, Haltern, Zeiten in MEZ").tage.size(), 10u);
    EXPECT_TRUE(zehn.lauf.fehler.empty()) << zehn.lauf.fehler;
}

// Tabelle on a period page and Naechte without a period are warned about and ignored.
TEST(Zeitraum, TabelleUndNaechteOhneWirkung) {
    const Seite mit_tabelle = Lauf("Zeitraum=3\nTabelle=1\n");
    EXPECT_NE(mit_tabelle.lauf.fehler.find("Tabelle = \"1\": keine zweite Tabelle"), std::string::npos);
    EXPECT_EQ(mit_tabelle.roh, Lauf("Zeitraum=3\n").roh);
    const Seite naechte = Lauf("Naechte=0\n");
    EXPECT_NE(naechte.lauf.fehler.find("Naechte = \"0\": die N"), std::string::npos) << naechte.lauf.fehler;
    EXPECT_EQ(naechte.roh, Lauf("").roh);
}

// A period past the year 9999 is cut at its edge, with a warning.
TEST(Zeitraum, AmKalenderrandGekuerzt) {
    const Seite s = Lauf("Zeitraum=100\nStartdat=" + Jd(Mittag(9999, 12, 1)) + "\n");
    EXPECT_NE(s.lauf.fehler.find("Zeitraum"), std::string::npos) << s.lauf.fehler;
    EXPECT_EQ(BlockVon(s, "Sonne, 01.12.9999 bis 31.12.9999").tage.size(), 31u);
}

// A year at 78 N and at 70 S, precise: the marks agree with the events (a
// day marked up or down all day has no rise and no set; a blank has a
// neighbouring date with that event), and the second events of a date stand
// on continuation lines.
TEST(Zeitraum, PolarjahrZeichenUndFolgezeilen) {
    struct Fall {
        const char* breite;
        const char* laenge;
    };
    for (const Fall f : {Fall{"78.22", "15.65"}, Fall{"-70.0", "11.0"}}) {
        SCOPED_TRACE(f.breite);
        const Seite s = Lauf(std::string("Zeitraum=Jahr\nNaechte=0\nGenauigkeit=hoch\nEreigniszeichen=deutlich\n") +
                             "Startdat=" + Jd(Mittag(2027, 6, 1)) + "\nOrt.Breite=" + f.breite + "\nOrt.Laenge=" +
                             f.laenge + "\nBasisZeitzone=0\n[Jahrbucheinstellungen Sonne]\nRaDe=0\nAEDaemm=0\n"
                             "[Jahrbucheinstellungen Mond]\nRaDe=0\nMondphase=0\nMondalter=0\n");
        std::size_t oben = 0, unten = 0, leer = 0, folge = 0;
        for (const char* k : {"Sonne", "Mond"}) {
            const Block b = BlockVon(s, std::string(k) + ", 2027, Haltern");
            ASSERT_EQ(b.tage.size(), 365u) << k;
            // the rise and set cells after "Fr 01.01.2027 12h 0m" and two blanks
            const auto zelle = [&](std::size_t n, int i) { return b.tage[n].substr(20 + 2 + 7 * i, 6); };
            for (std::size_t n = 0; n < b.tage.size(); ++n) {
                for (const int i : {0, 2}) {
                    const std::string c = zelle(n, i);
                    if (c == " *****" || c == " -----") {
                        // up or down all day: neither rise nor set that date
                        EXPECT_EQ(zelle(n, 2 - i), c) << k << " " << b.tage[n];
                        ++(c == " *****" ? oben : unten);
                    } else if (c == "      ") {
                        ++leer;
                        const bool nachbar = (n > 0 && zelle(n - 1, i).find('h') != std::string::npos) ||
                                             (n + 1 < b.tage.size() && zelle(n + 1, i).find('h') != std::string::npos);
                        EXPECT_TRUE(nachbar) << k << " " << b.tage[n];
                    }
                }
            }
            for (const auto& [n, zeilen] : b.folge) folge += zeilen.size();
            ASSERT_FALSE(b.rest.empty()) << "legend";
            // (the Sun's twilight pair is not shown here, nor its mark in the legend)
            EXPECT_EQ(b.rest.back().find("/////"), std::string::npos) << k;
        }
        EXPECT_GT(oben, 100u);
        EXPECT_GT(unten, 100u);
        EXPECT_GT(leer, 0u);
        EXPECT_GT(folge, 0u);
    }
}

// Ereigniszeichen=deutlich on the page of one date: the Sun up all day at
// 78 N in June, the twilight never that deep, each table with its legend;
// without the key the cells are the day page's.
TEST(Zeitraum, DeutlicheZeichenAufDerTagesseite) {
    const std::string ini = "Ort.Breite=78.22\nOrt.Laenge=15.63\nStartdat=" + Jd(Mittag(2027, 6, 21)) + "\n";
    const Seite einfach = Lauf(ini);
    const Seite deutlich = Lauf(ini + "Ereigniszeichen=deutlich\n");
    const auto zeile = [](const Seite& s, const std::string& anfang) {
        for (const std::string& z : s.zeilen)
            if (Beginnt(z, anfang)) return z;
        return std::string();
    };
    // "Sonne    Mo 21.06.2027 13h 0m ... Aufg.  Kulm. Unterg  ADaemm  EDaemm" at the line's end
    const std::string sonne = zeile(deutlich, "Sonne    ");
    ASSERT_GE(sonne.size(), 34u);
    EXPECT_EQ(sonne.substr(sonne.size() - 34), " ***** 11h58m  *****  /////  /////") << sonne;
    const std::string sonne_einfach = zeile(einfach, "Sonne    ");
    EXPECT_EQ(sonne_einfach.substr(sonne_einfach.size() - 34), " ----- 11h58m  -----  -----  -----") << sonne_einfach;
    std::size_t legenden = 0;
    for (const std::string& z : deutlich.zeilen) {
        legenden += Beginnt(z, "***** ") + Beginnt(z, "///// ");
        // the object table's legend names the mark of the Sun's twilight pair
        if (Beginnt(z, "***** ")) EXPECT_NE(z.find(", ///// "), std::string::npos) << z;
    }
    EXPECT_EQ(legenden, 2u);
    EXPECT_EQ(deutlich.zeilen.size(), einfach.zeilen.size() + 2);
}

// The period's headers: the time column names the zone of the period, or
// none when it changes within it (the block heading names both), in the same
// width; each block's legend names the marks its cells can show (the Sun's
// twilight pair "/////" all summer at 78 N); an HTML period table names the
// date once, as the rows' header.
TEST(Zeitraum, KoepfeUndLegenden) {
    struct Fall {
        const char* ini;
        const char* zone;   // the zone key (a change of summer time within the month)
        const char* titel;  // the Sun's block heading begins so
        const char* kopf;   // its column header begins so
    };
    const Fall kFaelle[] = {
        {"Startdat=2461480.0\n", "", "Sonne, M&auml;rz 2027, Haltern, Zeiten in MEZ", "      Datum     MEZ     Rektasz."},
        {"Startdat=2461480.0\n", "ZeitzonenName=Europe/Berlin\n",
         "Sonne, M&auml;rz 2027, Haltern, Zeiten in MEZ bzw. MESZ", "      Datum  Uhrzeit    Rektasz."},
        {"Startdat=2461480.0\nSprache=en\n", "ZeitzonenName=America/New_York\n",
         "Sun, March 2027, Haltern, times in UT-5h or UT-4h", "      Date     Time     R.A."},
        {"Startdat=2461511.0\nZeitformat=12h\n", "ZeitzonenName=Australia/Sydney\n",
         "Sonne, April 2027, Haltern, Zeiten in UT+11h bzw. UT+10h", "      Datum    Uhrzeit    Rektasz."},
    };
    // the column header of the Sun's block
    const auto kopf = [](const Seite& s, const std::string& titel) {
        std::size_t i = 0;
        while (i + 1 < s.zeilen.size() && !Beginnt(s.zeilen[i], titel)) ++i;
        return i + 1 < s.zeilen.size() ? s.zeilen[i + 1] : std::string();
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(std::string(f.ini) + f.zone);
        const std::string k = kopf(Lauf(std::string("Zeitraum=Monat\nNaechte=0\n") + f.ini + f.zone), f.titel);
        EXPECT_TRUE(Beginnt(k, f.kopf)) << k;
        // as wide as the header of one zone
        const std::string eine = kopf(Lauf(std::string("Zeitraum=Monat\nNaechte=0\n") + f.ini),
                                      std::string(f.titel).substr(0, 6));
        EXPECT_EQ(k.size(), eine.size()) << eine;
    }

    const Seite nord = Lauf("Zeitraum=Jahr\nNaechte=0\nEreigniszeichen=deutlich\nStartdat=" + Jd(Mittag(2027, 6, 1)) +
                            "\nOrt.Laenge=15.63\nOrt.Breite=78.22\nZeitzonenName=Arctic/Longyearbyen\n");
    const Block sonne = BlockVon(nord, "Sonne, 2027, Haltern");
    std::size_t nie_so_tief = 0;
    for (const std::string& z : sonne.tage) nie_so_tief += z.find("/////") != std::string::npos;
    EXPECT_GT(nie_so_tief, 100u);
    ASSERT_FALSE(sonne.rest.empty());
    EXPECT_NE(sonne.rest.back().find(", ///// "), std::string::npos) << sonne.rest.back();
    const Block mond = BlockVon(nord, "Mond, 2027, Haltern");
    ASSERT_FALSE(mond.rest.empty());
    EXPECT_TRUE(Beginnt(mond.rest.back(), "***** ")) << mond.rest.back();
    EXPECT_EQ(mond.rest.back().find("/////"), std::string::npos) << mond.rest.back();

    const Seite html = Lauf("Zeitraum=3\nNaechte=0\nFormat=HTML\nStartdat=2461480.0\n");
    std::size_t tafeln = 0;
    for (std::size_t n = 0; n + 1 < html.zeilen.size(); ++n) {
        if (html.zeilen[n] != "<table class=\"zylmarek objekte zeitraum\">") continue;
        ++tafeln;
        std::size_t kopf = n;
        while (kopf < html.zeilen.size() && !Beginnt(html.zeilen[kopf], "<tr><th scope=\"col\"")) ++kopf;
        ASSERT_LT(kopf + 2, html.zeilen.size());
        const std::string& k = html.zeilen[kopf];
        EXPECT_EQ(k.find(">Datum</th>"), k.rfind(">Datum</th>")) << k;
        EXPECT_EQ(k.find(">Tag</th>"), std::string::npos) << k;
        // the first row: its date as its header, no cell of it
        const std::string& zeile = html.zeilen[kopf + 3];
        EXPECT_NE(zeile.find("<th scope=\"row\" class=\"name\">Mo 15.03.2027</th>"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("class=\"datum\""), std::string::npos) << zeile;
    }
    EXPECT_GT(tafeln, 3u);
}

// The English page with 12-hour times: its headings, the change line in the
// time format, the date lines of a block all of one width; a template's
// period placeholders.
TEST(Zeitraum, EnglischZwoelfStundenUndVorlage) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nEchoOutput=0\nZeitraum=Monat\nStartdat=" +
                                      Jd(Mittag(2027, 3, 15)) +
                                      "\nZeitzonenName=Europe/Berlin\nSprache=en\nZeitformat=12h\nVorlage=1\n");
    dir.schreiben("Start.txt", "{{period.first}}|{{period.last}}|{{period.name}}|{{period.zones}}\n");
    const e2e::Ergebnis e = Ausfuehren(dir.pfad());
    ASSERT_EQ(e.status, 0) << e.fehler;
    EXPECT_TRUE(e.fehler.empty()) << e.fehler;
    Seite s;
    s.zeilen = e2e::Zeilen(dir.lesen("ZylMarek.htm"));
    EXPECT_EQ(s.zeilen.at(2), "2027-03-01|2027-03-31|March 2027|CET or CEST");
    for (const char* k : {"Sun", "Moon", "Saturn"}) {
        const Block b = BlockVon(s, std::string(k) + ", March 2027, Haltern, times in CET or CEST");
        ASSERT_EQ(b.tage.size(), 31u) << k;
        for (const std::string& z : b.tage) EXPECT_EQ(z.size(), b.tage.front().size()) << z;
        ASSERT_FALSE(b.rest.empty()) << k;
        EXPECT_EQ(b.rest.front(), "on 03-28 at 2:00 am CEST begins");
        EXPECT_EQ(b.tage[27].substr(0, 22), "Su 2027-03-28  1:00 pm");
    }
}

// The data forms of a month at 69.65 N, across the change to summer time,
// and at the end of the midnight sun (two sunsets on 28 July): the JSON's
// period object (valid by the schema), the CSV's row per body and date with
// the same instants, the twilight CSV beside it, the calendar's events of
// every date.
TEST(Zeitraum, DatenformenEinesMonats) {
    for (const int monat : {3, 7}) {
        SCOPED_TRACE(monat);
        const Seite s = Lauf("Zeitraum=Monat\nStartdat=" + Jd(Mittag(2027, monat, 15)) +
                                 "\nZeitzonenName=Europe/Berlin\nOrt.Breite=69.65\nOrt.Laenge=18.96\n"
                                 "JSONfile=z.json\nCSVfile=z.csv\nICSfile=z.ics\nICSInhalt=Sonne,Mond,Daemmerung\n",
                             {"z.json", "z.csv", "z-daemmerung.csv", "z.ics"});
        EXPECT_TRUE(s.schema_gueltig) << s.schema_meldung;
        const nlohmann::json j = nlohmann::json::parse(s.dateien.at("z.json"));
        EXPECT_TRUE(j["tables"].empty());
        const nlohmann::json& p = j["period"];
        EXPECT_EQ(p["first"], monat == 3 ? "2027-03-01" : "2027-07-01");
        EXPECT_EQ(p["last"], monat == 3 ? "2027-03-31" : "2027-07-31");
        ASSERT_EQ(p["zone_changes"].size(), monat == 3 ? 1u : 0u);
        if (monat == 3) EXPECT_EQ(p["zone_changes"][0]["instant"], "2027-03-28T03:00:00+02:00");
        EXPECT_EQ(p["twilight_days"].size(), 31u);
        // the instants of a kind, as the CSV joins them
        const auto instants = [](const nlohmann::json& v) {
            if (v.is_string()) return v.get<std::string>();
            if (v.is_object()) return std::string();
            std::string t;
            for (const auto& x : v) t += (t.empty() ? "" : ";") + x.get<std::string>();
            return t;
        };
        std::map<std::string, std::string> csv;  // "date,body" -> the row
        for (const std::string& z : e2e::Zeilen(s.dateien.at("z.csv"))) {
            const std::size_t a = z.find(','), b = z.find(',', a + 1);
            csv[z.substr(0, b)] = z;
        }
        std::size_t kalender = 0, listen = 0;
        for (const auto& body : p["bodies"]) {
            ASSERT_EQ(body["days"].size(), 31u) << body["id"];
            for (const auto& day : body["days"]) {
                const std::string datum = day["date"];
                const std::string zeile = csv[datum + "," + body["id"].get<std::string>()];
                for (const char* k : {"rise", "transit", "set"}) {
                    const std::string t = instants(day[k]);
                    if (!t.empty()) EXPECT_NE(zeile.find("," + t + ","), std::string::npos) << zeile << " " << k;
                    if (day[k].is_array()) ++listen;
                    // the clock's offset on either side of the change
                    if (!t.empty() && datum < "2027-03-28") EXPECT_EQ(t.substr(19, 6), "+01:00") << t;
                    if (!t.empty() && datum > "2027-03-28") EXPECT_EQ(t.substr(19, 6), "+02:00") << t;
                    if (datum == "2027-07-28" && body["id"] == "sun" && std::string(k) == "set")
                        EXPECT_TRUE(day[k].is_array()) << day[k];
                }
                if (body["id"] == "sun" || body["id"] == "moon")
                    for (const char* k : {"rise", "set"})
                        kalender += day[k].is_array() ? day[k].size() : day[k].is_string();
            }
        }
        for (const auto& tag : p["twilight_days"])
            for (const auto& t : tag["twilight"])
                for (const char* k : {"begin", "end"}) kalender += t[k].is_array() ? t[k].size() : t[k].is_string();
        EXPECT_EQ(csv.size(), 1u + 31u * p["bodies"].size());
        if (monat == 7) EXPECT_GT(listen, 0u);
        EXPECT_EQ(e2e::Zeilen(s.dateien.at("z-daemmerung.csv")).size(), 32u);
        std::size_t vevents = 0;
        const std::string& ics = s.dateien.at("z.ics");
        for (std::size_t i = 0; (i = ics.find("BEGIN:VEVENT", i)) != std::string::npos; ++i) ++vevents;
        EXPECT_EQ(vevents, kalender);
    }
}

}  // namespace
