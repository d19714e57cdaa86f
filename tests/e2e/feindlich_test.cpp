// Hostile settings, end to end: every run of the built program ends within the
// hang guard, either with a complete report (exit 0) or with a message that
// names the fault (exit 1); never with a sanitizer report; and a failed run
// leaves the report of an earlier run as it was.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/lauf_hilfe.h"

namespace {

using e2e::TempVerzeichnis;

const std::string kHaupt = "[Astronomieprogramm Einstellungen]\n";
const std::string kAlterBericht = "der alte Bericht\r\n";
const std::string kBerichtsEnde = "<!End ZYLMAREK-Insertion ***************************>\r\n</PRE>\r\n";
// Hang guard only: a plain build needs a few hundredths of a second per run,
// a sanitizer build a few tenths.
constexpr double kZeitlimitS = 10.0;

const char* const kObjekte[] = {"Sonne",  "Mond",   "Merkur", "Venus",  "Mars",
                                "Jupiter", "Saturn", "Uranus", "Neptun", "Pluto"};
const char* const kSchalter[] = {"ObjDarstell", "Wochentag",  "Datum",       "Uhrzeit",   "RaDe",
                                 "StdwDe",      "EklipKoor",  "AzimKoor",    "AufKulmUnt", "AEDaemm",
                                 "Entfernung",  "Elongation", "Helligkeit",  "Durchmesser", "Mondphase",
                                 "Mondalter",   "PhysEph",    "MondTopozentrisch"};

// Runs the program in dir over an earlier report and checks the rules above.
// Returns the new report, or "" after a failed run.
std::string Lauf(const TempVerzeichnis& dir, const std::vector<std::string>& env = {}) {
    dir.schreiben("ZylMarek.htm", kAlterBericht);
    const e2e::Ergebnis e = e2e::Ausfuehren(dir.pfad(), {}, env, kZeitlimitS);
    EXPECT_FALSE(e.zeit_ueberschritten) << "no end within " << kZeitlimitS << " s";
    EXPECT_FALSE(e2e::SanitizerBericht(e)) << e.fehler.substr(0, 4000);
    const std::string bericht = dir.lesen("ZylMarek.htm");
    if (e.status == 0) {
        EXPECT_GE(bericht.size(), kBerichtsEnde.size());
        EXPECT_NE(bericht.find(kBerichtsEnde), std::string::npos) << "report incomplete";
        e2e::Zeilen(bericht);  // every line ends in CR LF
        return bericht;
    }
    EXPECT_EQ(e.status, 1) << e.fehler.substr(0, 4000);
    EXPECT_NE(e.fehler.find("Fehler"), std::string::npos) << e.fehler;
    EXPECT_EQ(bericht, kAlterBericht) << "a failed run replaced the earlier report";
    return "";
}

std::string LaufMit(const std::string& ini, const std::vector<std::string>& env = {}) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", ini);
    return Lauf(dir, env);
}

TEST(Feindlich, UnbrauchbareZahlen) {
    const char* const schluessel[] = {"Ort.Laenge", "Ort.Breite", "Startdat",   "DeltaTab", "BasisZeitzone",
                                      "Aequinokt",  "Objekt",     "PlanetNr",   "DaemmTiefe"};
    struct Wert {
        const char* text;
        bool vorgabe;  // no number at all: the run must be that of the default
    };
    const Wert werte[] = {{"nan", true}, {"inf", true}, {"1e999", true}, {"-1e308", false},
                          {"", true},    {"+", true},   {".", false},    {"0x10", true}};
    const std::string rest = "EchoOutput=0\nTabelle=1\nAutoSommerzeit=1\n";
    const std::string vorgabe = LaufMit(kHaupt + rest);
    ASSERT_NE(vorgabe, "");
    for (const char* s : schluessel) {
        for (const Wert& w : werte) {
            SCOPED_TRACE(std::string(s) + "=" + w.text);
            const std::string bericht = LaufMit(kHaupt + rest + s + "=" + w.text + "\n");
            EXPECT_NE(bericht, "");
            if (w.vorgabe) {
                EXPECT_EQ(bericht, vorgabe);
            }
        }
    }
}

TEST(Feindlich, GrenzwerteUndFerneDaten) {
    const char* const zeilen[] = {
        // dates far in the past and the future, and JD 0
        "Startdat=-1e6", "Startdat=1e12", "Startdat=0",
        // the poles and beyond
        "Ort.Breite=90", "Ort.Breite=-90", "Ort.Breite=100",
        // twilight below the nadir, at the horizon, at the zenith
        "DaemmTiefe=-95", "DaemmTiefe=0", "DaemmTiefe=90", "DaemmTiefe=-1e30", "DaemmTiefe=1e19",
        "DaemmTiefe=3e38",
        // object and planet numbers outside 1..8, and the comet entry
        "Objekt=-32768", "Objekt=9", "Objekt=12", "Objekt=40000",
        "PlanetNr=-32768", "PlanetNr=9", "PlanetNr=12", "PlanetNr=40000",
        "PlanetNr=9\nObjekt=9\n[Komet]\nName=Halley", "PlanetNr=12\nObjekt=12",
        // the second block far away in either direction
        "DeltaTab=-30", "DeltaTab=-1e12", "DeltaTab=1e12", "DeltaTab=1e300", "DeltaTab=-1e300",
    };
    for (const char* z : zeilen) {
        SCOPED_TRACE(z);
        EXPECT_NE(LaufMit(kHaupt + "EchoOutput=0\nTabelle=1\nAutoSommerzeit=1\n" + z + "\n"), "");
    }
}

// Every key of every section, each boolean switched on, in one file.
std::string AllesAn(const char* aequin_tag) {
    std::string schalter;
    for (const char* s : kSchalter) schalter += std::string(s) + "=1\n";
    std::string ini = "[Ini]\nIniFile=zylmarek.ini\nUseWinDir=1\n" + kHaupt + schalter +
                      "DatSpeichern=1\nTabelle=1\nAutoSommerzeit=1\nEchoOutput=1\nAequinTag=" + aequin_tag +
                      "\nOrt.Name=G\xE4nseb\xE4rstra\xDF" "e am S\xFC" "dhang des Wiehengebirges\n"
                      "Ort.Laenge=-123.456\nOrt.Breite=66.6\nStartdat=2460665.5\nDeltaTab=7\n"
                      "BasisZeitzone=-8\nAequinokt=1950\nObjekt=-2\nPlanetNr=9\nDaemmTiefe=12\n"
                      "Ausgabefile=ZylMarek.htm\nStartfile=Start.txt\nEndfile=End.txt\n"
                      "[Komet]\nName=C/1995 O1\n";
    for (const char* o : kObjekte) ini += std::string("[Jahrbucheinstellungen ") + o + "]\n" + schalter;
    return ini;
}

TEST(Feindlich, AlleSchalterAn) {
    // With AequinTag=0 the hour angle asks a question, answered No without a terminal.
    for (const char* aequin_tag : {"1", "0"}) {
        SCOPED_TRACE(std::string("AequinTag=") + aequin_tag);
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", AllesAn(aequin_tag));
        dir.schreiben("Start.txt", "<html>\n");
        dir.schreiben("End.txt", "</html>\n");
        const std::string bericht = Lauf(dir, {"XDG_CONFIG_HOME=" + dir.pfad()});
        EXPECT_NE(bericht.find("<B>in einer Woche</B>"), std::string::npos);
        EXPECT_NE(bericht.find("</html>\r\n"), std::string::npos);
    }
}

TEST(Feindlich, RiesigeStartdatei) {
    // 10 MB: a 1 MB line, then lines of 100 bytes, with NUL bytes and umlauts throughout.
    std::string lang(1 << 20, 'x');
    for (std::size_t k = 0; k < lang.size(); k += 4096) lang[k] = '\0';
    std::string start = lang + "\n";
    const std::string kurz = std::string("ab\0c\xE4", 5) + std::string(94, 'y') + "\n";
    while (start.size() < 10u << 20) start += kurz;
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", kHaupt + "EchoOutput=0\n");
    dir.schreiben("Start.txt", start);
    const std::string bericht = Lauf(dir);
    EXPECT_GT(bericht.size(), start.size());
    EXPECT_NE(bericht.find("\r\n" + lang + "\r\n"), std::string::npos) << "the long line is not whole";
    EXPECT_NE(bericht.find(std::string("ab\0c&auml;", 10)), std::string::npos);
}

TEST(Feindlich, IniUmleitung) {
    struct Fall {
        const char* name;
        std::string ini_file;    // value of [Ini] IniFile ("" for none)
        bool use_win_dir;
        const char* ort;         // the site the report must name
    };
    const Fall faelle[] = {
        {"to itself", "zylmarek.ini", false, "Selbst"},
        {"to itself through the configuration directory", "zylmarek.ini", true, "Selbst"},
        {"a loop of two files is followed once", "zwei.ini", false, "Zwei"},
        {"to the directory itself", ".", false, "Haltern"},
        {"to a subdirectory", "unter", false, "Haltern"},
        {"to the root directory", "/", false, "Haltern"},
        {"to a FIFO nobody writes", "fifo", false, "Haltern"},
        {"to a device without end", "/dev/zero", false, "Haltern"},
        {"to a file that is missing", "fehlt.ini", false, "Haltern"},
        {"configuration directory without IniFile, its zylmarek.ini a directory", "", true, "Haltern"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TempVerzeichnis dir;
        const std::string ini = "[Ini]\nIniFile=" + f.ini_file + "\nUseWinDir=" + (f.use_win_dir ? "1" : "0") +
                                "\n" + kHaupt + "EchoOutput=0\nOrt.Name=Selbst\n";
        dir.schreiben("zylmarek.ini", ini);
        dir.schreiben("zwei.ini", "[Ini]\nIniFile=zylmarek.ini\n" + kHaupt + "EchoOutput=0\nOrt.Name=Zwei\n");
        ASSERT_EQ(::mkdir(dir.datei("unter").c_str(), 0755), 0);
        ASSERT_EQ(::mkfifo(dir.datei("fifo").c_str(), 0644), 0);
        // the configuration directory: this one, or one whose zylmarek.ini is a directory
        std::string konfig = dir.pfad();
        if (f.ini_file.empty()) {
            konfig = dir.datei("konfig");
            ASSERT_EQ(::mkdir(konfig.c_str(), 0755), 0);
            ASSERT_EQ(::mkdir((konfig + "/zylmarek.ini").c_str(), 0755), 0);
        }
        const std::string bericht = Lauf(dir, {"XDG_CONFIG_HOME=" + konfig});
        EXPECT_NE(bericht.find(std::string("<BR>f&uuml;r ") + f.ort + "</B>"), std::string::npos);
    }
}

TEST(Feindlich, GeraeteUndLangeNamen) {
    // A start or end file that never ends or that nobody writes is skipped like
    // a missing one.
    const char* const faelle[] = {"Startfile=/dev/zero", "Endfile=/dev/zero", "Startfile=fifo", "Endfile=fifo",
                                  "Startfile=.", "Endfile=/"};
    for (const char* z : faelle) {
        SCOPED_TRACE(z);
        TempVerzeichnis dir;
        ASSERT_EQ(::mkfifo(dir.datei("fifo").c_str(), 0644), 0);
        dir.schreiben("zylmarek.ini", kHaupt + "EchoOutput=0\n" + z + "\n");
        const std::vector<std::string> bericht = e2e::Zeilen(Lauf(dir));
        ASSERT_GE(bericht.size(), 4u);
        EXPECT_EQ(bericht[2], "<!Start ZYLMAREK-Insertion ***************************>");
        EXPECT_EQ(bericht.back(), "</PRE>");
    }
    // The longest report name a value can hold (253 characters) is written.
    const std::string lang(253, 'a');
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", kHaupt + "EchoOutput=0\nAusgabefile=" + lang + "\n");
    const e2e::Ergebnis e = e2e::Ausfuehren(dir.pfad(), {}, {}, kZeitlimitS);
    EXPECT_EQ(e.status, 0) << e.fehler;
    std::vector<std::string> namen = dir.eintraege();
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{lang, "zylmarek.ini"}));
}

}  // namespace

namespace {

// INI files that hold nothing usable give the report of a run without INI file.
TEST(Feindlich, KaputteIniDateien) {
    TempVerzeichnis ohne;
    const std::string vorgabe = Lauf(ohne);
    ASSERT_FALSE(vorgabe.empty());

    std::string schrott;
    uint32_t z = 12345;
    for (int k = 0; k < 65536; ++k) {
        z = z * 1103515245u + 12345u;  // a fixed pseudo-random byte sequence
        schrott += char(z >> 24);
    }
    const std::string faelle[] = {
        schrott,
        // a 1 MB line without line end, the main section's name inside it
        std::string(1 << 20, 'x') + "[Astronomieprogramm Einstellungen]Ort.Name=Lang",
        // keys without any section
        "Ort.Name=Nirgendwo\nOrt.Breite=10\nTabelle=1\n",
        // unusable values, and a second main section that is never read
        kHaupt + "Ort.Laenge=7,19\nOrt.Breite=nan\nStartdat=1e999\nTabelle=ja\n" + kHaupt + "Ort.Name=Zweite\n",
        std::string("\0\0\0[\0]\r\r\n=\n==\n[]\n[ ]\n", 20),
    };
    for (const std::string& ini : faelle) {
        SCOPED_TRACE(ini.substr(0, 40));
        EXPECT_EQ(LaufMit(ini), vorgabe);
    }
}

}  // namespace
