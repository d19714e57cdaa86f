// The options --check and --ini, end to end.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/lauf_hilfe.h"

namespace {

using e2e::Ausfuehren;
using e2e::TempVerzeichnis;

const std::vector<std::string> kDeutsch = {"LC_ALL=", "LC_MESSAGES=", "LC_CTYPE=", "LANG=de_DE.UTF-8"};

std::vector<std::string> Sortiert(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The settings in effect on standard output, the warnings on standard error,
// nothing written; 0 only when nothing was said.
TEST(Pruefen, ZeigtDieEinstellungenUndSchreibtNichts) {
    struct Fall {
        const char* was;
        std::string ini;
        std::string aus;
        const char* fehler;
        int status;
    };
    const Fall kFaelle[] = {
        {"clean",
         "[Astronomieprogramm Einstellungen]\nOrt.Name=Sydney\nOrt.Laenge=151.21\nOrt.Breite=-33.87\n"
         "ZeitzonenName=Australia/Sydney\nStartdat=2460660\nTabelle=1\nDeltaTab=200\nAusgabefile=himmel.htm\n",
         "INI-Datei:       \xE2\x80\x9Ezylmarek.ini\xE2\x80\x9C\n"
         "Ort:             Sydney (151.21 O, 33.87 S)\n"
         "Tabelle:         So 15.12.2024 23h 0m UT+11h (ZeitzonenName Australia/Sydney)\n"
         "Zweite Tabelle:  Do 03.07.2025 23h 0m UT+10h (ZeitzonenName Australia/Sydney)\n"
         "Bericht:         \xE2\x80\x9Ehimmel.htm\xE2\x80\x9C (wird angelegt), Windows-1252\n"
         "Startdatei:      \xE2\x80\x9EStart.txt\xE2\x80\x9C (fehlt, wird \xC3\xBC" "bersprungen)\n"
         "Enddatei:        \xE2\x80\x9E" "End.txt\xE2\x80\x9C (fehlt, wird \xC3\xBC" "bersprungen)\n",
         "", 0},
        {"a warning",
         "[Astronomieprogramm Einstellungen]\nTabelle=ja\n",
         "INI-Datei:       \xE2\x80\x9Ezylmarek.ini\xE2\x80\x9C\n"
         "Ort:             Haltern (7.19 O, 51.74 N)\n"
         "Tabelle:         So 11.07.2004 13h 0m MEZ (BasisZeitzone 1)\n"
         "Bericht:         \xE2\x80\x9EZylMarek.htm\xE2\x80\x9C (wird angelegt), Windows-1252\n"
         "Startdatei:      \xE2\x80\x9EStart.txt\xE2\x80\x9C (fehlt, wird \xC3\xBC" "bersprungen)\n"
         "Enddatei:        \xE2\x80\x9E" "End.txt\xE2\x80\x9C (fehlt, wird \xC3\xBC" "bersprungen)\n",
         "zylmarek: zylmarek.ini:2: [Astronomieprogramm Einstellungen] Tabelle = \"ja\": kein Wahrheitswert (1, 0, "
         "TRUE oder FALSE); es gilt die Vorgabe 0\n",
         1},
        // the site's height: beside the site, and that the default mode does not use it (no warning)
        {"a height, the default mode",
         "[Astronomieprogramm Einstellungen]\nOrt.Hoehe=350\n",
         "INI-Datei:       \xE2\x80\x9Ezylmarek.ini\xE2\x80\x9C\n"
         "Ort:             Haltern (7.19 O, 51.74 N, 350 m: im Entwurf nicht verwendet, nur mit Genauigkeit=hoch)\n"
         "Tabelle:         So 11.07.2004 13h 0m MEZ (BasisZeitzone 1)\n"
         "Bericht:         \xE2\x80\x9EZylMarek.htm\xE2\x80\x9C (wird angelegt), Windows-1252\n"
         "Startdatei:      \xE2\x80\x9EStart.txt\xE2\x80\x9C (fehlt, wird \xC3\xBC" "bersprungen)\n"
         "Enddatei:        \xE2\x80\x9E" "End.txt\xE2\x80\x9C (fehlt, wird \xC3\xBC" "bersprungen)\n",
         "", 0},
        {"a height, the precise mode",
         "[Astronomieprogramm Einstellungen]\nOrt.Hoehe=1234.5\nGenauigkeit=hoch\n",
         "INI-Datei:       \xE2\x80\x9Ezylmarek.ini\xE2\x80\x9C\n"
         "Ort:             Haltern (7.19 O, 51.74 N, 1234.5 m)\n"
         "Tabelle:         So 11.07.2004 13h 0m MEZ (BasisZeitzone 1)\n"
         "Genauigkeit:     hoch (TT = UT + 64.6 s)\n"
         "Bericht:         \xE2\x80\x9EZylMarek.htm\xE2\x80\x9C (wird angelegt), Windows-1252\n"
         "Startdatei:      \xE2\x80\x9EStart.txt\xE2\x80\x9C (fehlt, wird \xC3\xBC" "bersprungen)\n"
         "Enddatei:        \xE2\x80\x9E" "End.txt\xE2\x80\x9C (fehlt, wird \xC3\xBC" "bersprungen)\n",
         "", 0},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", f.ini);
        const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {"--check"}, kDeutsch);
        EXPECT_EQ(e.status, f.status);
        EXPECT_EQ(e.aus, f.aus);
        EXPECT_EQ(e.fehler, f.fehler);
        EXPECT_EQ(dir.eintraege(), std::vector<std::string>{"zylmarek.ini"});
    }
}

// The keys of the period page, the events and the cells added to the design's
// columns, each described in the locale's language; the table's date and zone
// in that language too.
TEST(Pruefen, ZeitraumEreignisseUndZellen) {
    const std::string ini =
        "[Astronomieprogramm Einstellungen]\nZeitraum=Monat\nNaechte=0\nEreignisse=1\nKonjunktionsabstand=3.5\n"
        "Ereigniszeichen=deutlich\n[Jahrbucheinstellungen Sonne]\nTageslaenge=1\nGoldeneStunde=1\nBlaueStunde=1\n"
        "AufUntAzimut=1\n[Jahrbucheinstellungen Mond]\nPhasenname=1\nMondalterTage=1\nBeleuchtung=1\n";
    struct Fall {
        const char* was;
        std::string ini;
        std::vector<std::string> umgebung;
        std::vector<const char*> zeilen;
    };
    const std::vector<std::string> englisch = {"LC_ALL=", "LC_MESSAGES=", "LC_CTYPE=", "LANG=en_US.UTF-8"};
    const Fall faelle[] = {
        {"German", ini, kDeutsch,
         {"Tabelle:         So 11.07.2004 13h 0m MEZ (BasisZeitzone 1)\n",
          "Bericht:         \xE2\x80\x9EZylMarek.htm\xE2\x80\x9C (wird angelegt), Windows-1252, fehlende Ereignisse "
          "deutlich (Ereigniszeichen)\n",
          "Zeitraum:        Monat, 31 Tage vom 01.07.2004 bis 31.07.2004, ohne Nachttafel\n",
          "Ereignisse:      der Zeitraum, Konjunktionen bis 3.5\xC2\xB0\n",
          "Zellen:          Beleuchtung (Mond), Phasenname (Mond), MondalterTage (Mond), Tageslaenge (Sonne), "
          "AufUntAzimut (Sonne), GoldeneStunde (Sonne), BlaueStunde (Sonne)\n"}},
        {"English", ini, englisch,
         {"Table:           Su 2004-07-11 13h 0m CET (BasisZeitzone 1)\n",
          "Report:          \"ZylMarek.htm\" (made anew), Windows-1252, missing events marked plainly "
          "(Ereigniszeichen)\n",
          "Period:          month, 31 days from 2004-07-01 to 2004-07-31, without the night table\n",
          "Events:          the period, conjunctions up to 3.5\xC2\xB0\n",
          "Cells:           Beleuchtung (Mond), Phasenname (Mond), MondalterTage (Mond), Tageslaenge (Sonne), "
          "AufUntAzimut (Sonne), GoldeneStunde (Sonne), BlaueStunde (Sonne)\n"}},
        {"the page of one date, 12 days of events, a period of days with its night table",
         "[Astronomieprogramm Einstellungen]\nEreignisse=1\nEreignistage=12\n", kDeutsch,
         {"Ereignisse:      12 Tage ab dem Tabellendatum, Konjunktionen bis 5\xC2\xB0\n"}},
        {"a period of days with its night table", "[Astronomieprogramm Einstellungen]\nZeitraum=3\n", kDeutsch,
         {"Zeitraum:        Tage, 3 Tage vom 11.07.2004 bis 13.07.2004, mit Nachttafel (Naechte)\n"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", f.ini);
        const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {"--check"}, f.umgebung);
        EXPECT_EQ(e.status, 0) << e.fehler;
        for (const char* z : f.zeilen) EXPECT_NE(e.aus.find(z), std::string::npos) << z << "\n" << e.aus;
    }
    // without the keys none of these lines
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\n");
    const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {"--check"}, kDeutsch);
    for (const char* z : {"Zeitraum:", "Ereignisse:", "Zellen:", "Ereigniszeichen"})
        EXPECT_EQ(e.aus.find(z), std::string::npos) << z;
}

// The comet or minor planet of usable elements: its name and where its
// elements come from; none without usable elements.
TEST(Pruefen, Komet) {
    const std::string ceres =
        "MPCORB=00001    3.34  0.15 K24AH 145.84905   73.28579   80.25457   10.58780  0.0795762  0.21429094"
        "   2.7656694 0 E2024-V47  7330 125 1801-2024  0.65 M-v 30k MPCLINUX   0000 (1) Ceres"
        "                   20241101\n";
    const std::string a3 = "MPC=    CK23A030  2024 09 27.7405  0.391423  1.000093  308.4925   21.5596  139.1109"
                           "  20241019   8.0  3.2  C/2023 A3 (Tsuchinshan-ATLAS)   MPEC 2024-UG7\n";
    const std::pair<std::string, std::string> kFaelle[] = {
        {ceres, "\xE2\x80\x9E(1) Ceres\xE2\x80\x9C (Kleinplanetenbahn aus MPCORB=)"},
        {a3 + ceres, "\xE2\x80\x9E" "C/2023 A3 (Tsuchinshan-ATLAS)\xE2\x80\x9C (Kometenbahn aus MPC=)"},
        {"Name=Halley\nT=2446470.9589\nq=0.587104\ne=0.967277\ni=162.2422\nKnoten=58.8601\nPerihel=111.8657\n",
         "\xE2\x80\x9EHalley\xE2\x80\x9C (Kometenbahn)"},
        {"Name=Halley\n", ""},
    };
    for (const auto& [komet, zeile] : kFaelle) {
        SCOPED_TRACE(komet);
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", "[Komet]\n" + komet);
        const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {"--check"}, kDeutsch);
        const std::size_t p = e.aus.find("Komet:           ");
        EXPECT_EQ(p == std::string::npos ? "" : e.aus.substr(p + 17, e.aus.find('\n', p) - p - 17), zeile) << e.aus;
    }
}

// Start and end files: present, missing (normal, no warning), or present and
// unreadable (what a run would end on: an error, status 1).
TEST(Pruefen, StartUndEndDatei) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nStartfile=kopf.html\nEndfile=schleife.html\n");
    dir.schreiben("kopf.html", "<html>\n");
    // a link to itself: no permission bits can hide a file from root, ELOOP does
    ASSERT_EQ(::symlink("schleife.html", dir.datei("schleife.html").c_str()), 0);
    const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {"--check"}, {"LC_ALL=", "LANG=C"});
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.aus.find("Startdatei:      \"kopf.html\" (lesbar, wird eingefuegt)\n"), std::string::npos) << e.aus;
    EXPECT_NE(e.aus.find("Enddatei:        \"schleife.html\" (nicht lesbar: "), std::string::npos) << e.aus;
    EXPECT_EQ(e.fehler.rfind("zylmarek: Fehler beim Oeffnen der Datei \"schleife.html\": ", 0), 0u) << e.fehler;
    // the run ends on it too, with the same message
    const e2e::Ergebnis lauf = Ausfuehren(dir.pfad(), {}, {"LC_ALL=", "LANG=C"});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler, e.fehler);
    EXPECT_EQ(Sortiert(dir.eintraege()), Sortiert({"kopf.html", "schleife.html", "zylmarek.ini"}));
}

// --ini FILE and -c FILE: that INI instead of ./zylmarek.ini, for the main
// section and every body section; its [Ini] redirection still applies;
// file names in it stay relative to the working directory.
TEST(Pruefen, IniOption) {
    for (const std::vector<std::string>& argumente :
         {std::vector<std::string>{"--ini", "conf/andere.ini"}, std::vector<std::string>{"-c", "conf/andere.ini"},
          std::vector<std::string>{"--ini=conf/andere.ini"}}) {
        SCOPED_TRACE(argumente[0]);
        TempVerzeichnis dir;
        std::filesystem::create_directory(dir.datei("conf"));
        dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nOrt.Name=Falsch\n");
        dir.schreiben("conf/andere.ini",
                      "[Astronomieprogramm Einstellungen]\nOrt.Name=Richtig\nAusgabefile=seite.htm\nEchoOutput=0\n"
                      "[Jahrbucheinstellungen Mond]\nObjDarstell=0\n");
        const e2e::Ergebnis e = Ausfuehren(dir.pfad(), argumente);
        ASSERT_EQ(e.status, 0) << e.fehler;
        EXPECT_EQ(e.fehler, "");
        const std::string bericht = dir.lesen("seite.htm");
        EXPECT_NE(bericht.find("f&uuml;r Richtig</B>"), std::string::npos);
        EXPECT_EQ(bericht.find("Mond "), std::string::npos) << "the body sections come from the same file";
        EXPECT_FALSE(dir.vorhanden("conf/seite.htm"));
    }
    // the redirection of the named file is followed
    TempVerzeichnis dir;
    dir.schreiben("a.ini", "[Ini]\nIniFile=b.ini\n");
    dir.schreiben("b.ini", "[Astronomieprogramm Einstellungen]\nOrt.Name=Umgeleitet\nEchoOutput=0\n");
    const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {"-c", "a.ini"});
    ASSERT_EQ(e.status, 0) << e.fehler;
    EXPECT_NE(dir.lesen("ZylMarek.htm").find("f&uuml;r Umgeleitet</B>"), std::string::npos);
    const e2e::Ergebnis pruefung = Ausfuehren(dir.pfad(), {"--check", "-c", "a.ini"}, {"LC_ALL=", "LANG=C"});
    EXPECT_EQ(pruefung.status, 0) << pruefung.fehler;
    EXPECT_EQ(pruefung.aus.rfind("INI-Datei:       \"a.ini\" -> \"b.ini\"\n", 0), 0u) << pruefung.aus;
}

// An INI named on the command line that is not there or no regular file is
// an error naming it, in a run and in the check: exit 1, nothing written, an
// earlier report kept. Without --ini a missing zylmarek.ini means the defaults.
TEST(Pruefen, GenannteIniFehlt) {
    struct Fall {
        std::vector<std::string> argumente;
        const char* fehler;  // standard error, whole
        const char* gebiet = "C";
    };
    const std::string fehlt = "zylmarek: Fehler beim Lesen der Datei \"sternwate.ini\": No such file or directory (E/A-Fehler 2)\n";
    const std::string keine = "\": keine gewoehnliche Datei (eine INI-Datei wird nur als gewoehnliche Datei gelesen)\n";
    const Fall kFaelle[] = {
        {{"--ini", "sternwate.ini"}, fehlt.c_str()},
        {{"--ini=sternwate.ini"}, fehlt.c_str()},
        {{"--check", "--ini", "sternwate.ini"}, fehlt.c_str()},
        {{"-c", "sternwate.ini", "--check"}, fehlt.c_str()},
        {{"--ini", "sternwate.ini"},
         "zylmarek: Error reading the file \"sternwate.ini\": No such file or directory (I/O error 2)\n", "en_US.UTF-8"},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.argumente[0] + " " + f.argumente.back());
        TempVerzeichnis dir;
        dir.schreiben("ZylMarek.htm", "alt");
        const e2e::Ergebnis e = Ausfuehren(dir.pfad(), f.argumente, {"LC_ALL=" + std::string(f.gebiet)});
        EXPECT_EQ(e.status, 1);
        EXPECT_EQ(e.fehler, f.fehler);
        EXPECT_EQ(e.aus, "");
        EXPECT_EQ(dir.lesen("ZylMarek.htm"), "alt");
        EXPECT_EQ(dir.eintraege().size(), 1u);
    }
    // a FIFO (with no writer: no waiting) and a pipe are no regular files
    TempVerzeichnis dir;
    ASSERT_EQ(::mkfifo(dir.datei("fifo.ini").c_str(), 0600), 0);
    for (const std::string& name : {std::string("fifo.ini"), std::string("/dev/stdin")}) {
        SCOPED_TRACE(name);
        for (const char* pruefen : {"--ini", "--check"}) {
            std::vector<std::string> argumente{"--ini", name};
            if (std::string(pruefen) == "--check") argumente.insert(argumente.begin(), "--check");
            const e2e::Ergebnis e = Ausfuehren(dir.pfad(), argumente, {"LC_ALL=C"});
            EXPECT_EQ(e.status, 1);
            EXPECT_EQ(e.fehler, "zylmarek: Fehler beim Lesen der Datei \"" + name + keine);
            EXPECT_FALSE(dir.vorhanden("ZylMarek.htm"));
        }
    }
    // the default name may be missing
    TempVerzeichnis leer;
    const e2e::Ergebnis e = Ausfuehren(leer.pfad(), {"--check"}, {"LC_ALL=C"});
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_EQ(e.aus.rfind("INI-Datei:       \"zylmarek.ini\" (fehlt: alle Vorgaben)\n", 0), 0u) << e.aus;
}

// The hour angle without the equinox of date: the check says that a run
// asks, and that a run without a terminal leaves those lines out.
TEST(Pruefen, FrageOhneTerminal) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", "[Jahrbucheinstellungen Sonne]\nStdwDe=1\n[Jahrbucheinstellungen Uranus]\nStdwDe=1\n");
    const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {"--check"}, {"LC_ALL=C"});
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.fehler, "zylmarek: [Jahrbucheinstellungen Sonne] StdwDe = 1 ohne AequinTag = 1: der Lauf fragt, ob er "
                        "weiterrechnen soll; ohne Terminal (cron) fehlen die Zeilen dieses Abschnitts\n")
        << "Uranus is hidden: no question for it";
    dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nStdwDe=1\nAequinTag=1\n");
    EXPECT_EQ(Ausfuehren(dir.pfad(), {"--check"}, {"LC_ALL=C"}).fehler, "");
}

// Zeichensatz=UTF-8: the report's own text in UTF-8, German letters as
// entities, names as typed and cut by characters, copied lines' UTF-8 letters
// as entities however they are split; the default stays Windows-1252.
TEST(Zeichensatz, Utf8Bericht) {
    TempVerzeichnis cp, utf8;
    const std::string ini = "[Astronomieprogramm Einstellungen]\nEchoOutput=0\nTabelle=1\nEklipKoor=1\n";
    cp.schreiben("zylmarek.ini", ini);
    utf8.schreiben("zylmarek.ini", ini + "Zeichensatz=UTF-8\n");
    ASSERT_EQ(Ausfuehren(cp.pfad()).status, 0);
    ASSERT_EQ(Ausfuehren(utf8.pfad()).status, 0);
    // every byte of the default report read as Windows-1252 (all its non-ASCII bytes are Latin-1 ones)
    std::string erwartet;
    for (const char c : cp.lesen("ZylMarek.htm")) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            erwartet += c;
        } else {
            ASSERT_GE(b, 0xA0);
            erwartet += static_cast<char>(0xC0 | (b >> 6));
            erwartet += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    EXPECT_EQ(utf8.lesen("ZylMarek.htm"), erwartet);

    struct Fall {
        const char* was;
        std::string name, start;
        std::string ueberschrift, kopie;
    };
    const std::string lang(70000, 'x');
    const Fall kFaelle[] = {
        {"a name beyond Windows-1252, cut to 25 characters", "\xC5\x81\xC3\xB3" "d\xC5\xBA Obserwatorium Astronomiczne",
         "<p>Gr\xC3\xB6\xC3\x9F" "e \xE2\x80\x93 Ma\xC3\x9F</p>\n",
         "<B>Auf-, Unterg&auml;nge und Kulminationen <BR>f&uuml;r \xC5\x81\xC3\xB3" "d\xC5\xBA Obserwatorium Astron</B>",
         "<p>Gr&ouml;&szlig;e \xE2\x80\x93 Ma&szlig;</p>"},
        {"a name typed in Windows-1252", "M\xFCnster", "\xE4\n", "<B>Auf-, Unterg&auml;nge und Kulminationen <BR>f&uuml;r M&uuml;nster</B>",
         "\xE4"},
        // the copy goes in pieces of 64 KiB: the letter straddles the first boundary
        {"a letter across two pieces of a long line", "Haltern", lang.substr(0, 65535) + "\xC3\xA4" + "y\n",
         "<B>Auf-, Unterg&auml;nge und Kulminationen <BR>f&uuml;r Haltern</B>", lang.substr(0, 65535) + "&auml;y"},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini",
                      "[Astronomieprogramm Einstellungen]\nZeichensatz=utf-8\nOrt.Name=" + f.name + "\n");
        dir.schreiben("Start.txt", f.start);
        const e2e::Ergebnis e = Ausfuehren(dir.pfad());
        ASSERT_EQ(e.status, 0) << e.fehler;
        const std::vector<std::string> z = e2e::Zeilen(dir.lesen("ZylMarek.htm"));
        ASSERT_GE(z.size(), 6u);
        EXPECT_EQ(z[2], f.kopie);
        EXPECT_EQ(z[5], f.ueberschrift);
        // the echo is the report with LF line ends, not converted again
        std::string echo = dir.lesen("ZylMarek.htm");
        for (std::size_t p; (p = echo.find("\r\n")) != std::string::npos;) echo.replace(p, 2, 1, '\n');
        EXPECT_EQ(e.aus, echo);
    }
}

// The comet's name in a UTF-8 report: as typed, its label cut to 8 characters
// and filled to the column by characters, not bytes.
TEST(Zeichensatz, Utf8Kometenname) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini",
                  "[Astronomieprogramm Einstellungen]\nStartdat=2460596.0\nPlanetNr=9\nZeichensatz=UTF-8\n"
                  "[Komet]\nName=\xC4\x86ometa \xC5\x81\xC3\xB3" "d\xC5\xBA\n"
                  "MPC=    CK23A030  2024 09 27.7405  0.391423  1.000093  308.4925   21.5596  139.1109  20241019"
                  "   8.0  3.2  C/2023 A3 (Tsuchinshan-ATLAS)   MPEC 2024-UG7\n");
    const e2e::Ergebnis e = Ausfuehren(dir.pfad());
    ASSERT_EQ(e.status, 0) << e.fehler;
    bool gefunden = false;
    for (const std::string& z : e2e::Zeilen(dir.lesen("ZylMarek.htm")))
        if (z.rfind("\xC4\x86ometa \xC5\x81 Sa 12.10.2024", 0) == 0) gefunden = true;
    EXPECT_TRUE(gefunden);
}

}  // namespace
