// What the INI holds that cannot be used: one warning line each on standard
// error, the report and the exit status as without the line. End to end.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/lauf_hilfe.h"

namespace {

using e2e::Ausfuehren;
using e2e::TempVerzeichnis;

const std::string kHaupt = "[Astronomieprogramm Einstellungen]\n";
// Start of a warning about the INI; the line number follows directly. Messages about the file as a
// whole have no number and are written out instead.
const std::string kVorsatz = "zylmarek: zylmarek.ini:";

// The report without any INI file.
const std::string& VorgabeBericht() {
    // The program runs once, on the first call, and later calls return the same text. EXPECT is
    // used because ASSERT would need a function without a return value.
    static const std::string bericht = [] {
        TempVerzeichnis dir;
        const e2e::Ergebnis e = Ausfuehren(dir.pfad());
        EXPECT_EQ(e.status, 0);
        return dir.lesen("ZylMarek.htm");
    }();
    return bericht;
}

// The defaults let a case end after its message. To name a locale a case has to give vorgabe as
// well, since the fields are filled in order. vorgabe is false where the INI also holds something
// that takes effect, such as a latitude of 95 that is used as it stands.
struct Fall {
    const char* was;
    std::string ini;
    std::string fehler;        // standard error, whole
    bool vorgabe = true;       // the report is the one without an INI
    const char* gebiet = "C";  // LANG
};

// The cases the first users met, and one of each kind.
std::vector<Fall> Faelle() {
    // Byte escapes followed by digits are split into two literals, as in "\xB0" "31'", because a
    // hex escape would swallow the digits. Texts with NUL bytes need an explicit length, 12 for
    // the UTF-16 file and 13 for the empty latitude, or they would end at the first NUL. Hints in
    // the messages are computed from the value: 52 degrees 31 minutes becomes 52 + 31/60 =
    // 52.5167. Under LANG=C the messages are German in plain ASCII, so the degree sign appears as
    // "Grad" and an umlaut as two letters.
    const std::string h = "[Astronomieprogramm Einstellungen] ";
    return {
        {"decimal comma", kHaupt + "Ort.Laenge=13,41\n",
         kVorsatz + "2: " + h + "Ort.Laenge = \"13,41\": keine Zahl (Dezimalpunkt statt Komma: 13.41); es gilt die Vorgabe 7.19\n"},
        {"degrees and minutes", kHaupt + "Ort.Breite=52\xC2\xB0" "31'\n",
         kVorsatz + "2: " + h + "Ort.Breite = \"52Grad31'\": keine Zahl (Grad als Dezimalzahl: 52.5167); es gilt die Vorgabe 51.74\n"},
        {"a letter for south", kHaupt + "Ort.Breite=33.87S\n",
         kVorsatz + "2: " + h + "Ort.Breite = \"33.87S\": keine Zahl (Sueden und Westen negativ: -33.87); es gilt die Vorgabe 51.74\n"},
        {"a comment after the value", kHaupt + "Ort.Laenge=13.41 ; Berlin\n",
         kVorsatz + "2: " + h + "Ort.Laenge = \"13.41 ; Berlin\": keine Zahl (kein Kommentar hinter einem Wert: 13.41); es gilt die Vorgabe 7.19\n"},
        {"hours and minutes", kHaupt + "BasisZeitzone=+10:00\n",
         kVorsatz + "2: " + h + "BasisZeitzone = \"+10:00\": keine Zahl (Stunden als Dezimalzahl: 10); es gilt die Vorgabe 1\n"},
        {"an ISO date", kHaupt + "Startdat=2026-12-24\n",
         kVorsatz + "2: " + h + "Startdat = \"2026-12-24\": keine Zahl (ein julianisches Datum, z. B. 2461399 fuer den 24.12.2026, 12 h UT); es gilt die Vorgabe 2453198\n"},
        {"a German date", kHaupt + "Startdat=24.12.2026\n",
         kVorsatz + "2: " + h + "Startdat = \"24.12.2026\": keine Zahl (ein julianisches Datum, z. B. 2461399 fuer den 24.12.2026, 12 h UT); es gilt die Vorgabe 2453198\n"},
        {"yes for a boolean", kHaupt + "Tabelle=yes\n",
         kVorsatz + "2: " + h + "Tabelle = \"yes\": kein Wahrheitswert (1, 0, TRUE oder FALSE); es gilt die Vorgabe 0\n"},
        {"a typo in a key", kHaupt + "Ort.Lange=13.41\n",
         kVorsatz + "2: " + h + "Ort.Lange = \"13.41\": unbekannter Schluessel (gemeint: Ort.Laenge?); wird nicht gelesen\n"},
        {"a key far from every known one", kHaupt + "Farbe=rot\n",
         kVorsatz + "2: " + h + "Farbe = \"rot\": unbekannter Schluessel; wird nicht gelesen\n"},
        {"a key of the main section in a body's", "[Jahrbucheinstellungen Mond]\nTabelle=1\n",
         kVorsatz + "2: [Jahrbucheinstellungen Mond] Tabelle = \"1\": unbekannter Schluessel (gilt nur in [Astronomieprogramm Einstellungen]); wird nicht gelesen\n"},
        {"a wrong section", "[Astronomie Einstellungen]\nOrt.Breite=1\n",
         kVorsatz + "1: [Astronomie Einstellungen]: unbekannter Abschnitt (gemeint: [Astronomieprogramm Einstellungen]?); seine Schluessel werden nicht gelesen\n"},
        {"an appended second main section", kHaupt + "Ort.Name=Haltern\n" + kHaupt + "Ort.Breite=1\n",
         kVorsatz + "3: [Astronomieprogramm Einstellungen]: wiederholter Abschnitt (zuerst in Zeile 1); diese Wiederholung wird nicht gelesen\n"},
        {"a repeated key", kHaupt + "DaemmTiefe=18\nDaemmTiefe=6\n",
         kVorsatz + "3: " + h + "DaemmTiefe = \"6\": wiederholter Schluessel (zuerst in Zeile 2); dieser Wert wird nicht gelesen\n"},
        {"a key before the first section", "Ort.Breite=1\n" + kHaupt,
         kVorsatz + "1: Ort.Breite = \"1\": steht vor dem ersten Abschnitt; wird nicht gelesen\n"},
        {"a control byte in the value", kHaupt + "Ort.Breite=5\x01\n",
         kVorsatz + "2: " + h + "Ort.Breite = \"5\\x01\": keine Zahl; es gilt die Vorgabe 51.74\n"},
        {"a number too large for the field", kHaupt + "PlanetNr=40000\n",
         kVorsatz + "2: " + h + "PlanetNr = \"40000\": zu gross fuer diesen Schluessel; es gilt die Vorgabe 1\n"},
        {"a UTF-16 file", std::string("\xFF\xFE[\0A\0]\0\r\0\n\0", 12),
         "zylmarek: zylmarek.ini: UTF-16-kodiert, keine Textdatei in UTF-8 oder Windows-1252; es gelten die Vorgaben (als UTF-8 speichern)\n"},
        {"NUL bytes", kHaupt + "Ort.Name=Haltern\n" + std::string("Ort.Breite=\0\n", 13),
         kVorsatz + "3: " + h + "Ort.Breite = \"\\x00\": keine Zahl; es gilt die Vorgabe 51.74\n" + kVorsatz +
             "3: NUL-Bytes: keine Textdatei; die Zeilen werden gelesen, wie sie stehen\n"},
        {"a redirection to a missing file", "[Ini]\nIniFile=fehlt.ini\n",
         kVorsatz + "2: [Ini] IniFile = \"fehlt.ini\": die Datei \"fehlt.ini\" gibt es nicht; es gelten die Vorgaben\n"},
        {"a latitude no site has", kHaupt + "Ort.Breite=95\n",
         kVorsatz + "2: " + h + "Ort.Breite = \"95\": Breite jenseits von +-90Grad; wird so verwendet\n", false},
        {"a zone no site has", kHaupt + "BasisZeitzone=-15\n",
         kVorsatz + "2: " + h + "BasisZeitzone = \"-15\": Zone jenseits von +-14 h; wird so verwendet\n", false},
        {"an unknown character set", kHaupt + "Zeichensatz=latin1\n",
         kVorsatz + "2: " + h + "Zeichensatz = \"latin1\": unbekannter Zeichensatz (Windows-1252 oder UTF-8); es gilt Windows-1252\n"},
        // the report's form: a bad value gives the default report
        {"an unknown time format", kHaupt + "Zeitformat=13:05\n",
         kVorsatz + "2: " + h + "Zeitformat = \"13:05\": kein Zeitformat (klassisch, 24h oder 12h); es gilt die Vorgabe klassisch\n"},
        {"a language the report has not", kHaupt + "Sprache=fr\n",
         kVorsatz + "2: " + h + "Sprache = \"fr\": keine Sprache des Berichts (de oder en); es gilt die Vorgabe de\n"},
        {"a template switch that is no boolean", kHaupt + "Vorlage=ja\n",
         kVorsatz + "2: " + h + "Vorlage = \"ja\": kein Wahrheitswert (1, 0, TRUE oder FALSE); es gilt die Vorgabe 0\n"},
        {"the report's language is not the messages'", kHaupt + "Sprache=en\nZeitformat=x\n",
         kVorsatz + "3: " + h + "Zeitformat = \"x\": kein Zeitformat (klassisch, 24h oder 12h); es gilt die Vorgabe klassisch\n",
         false},
        {"English", kHaupt + "Ort.Laenge=13,41\n",
         kVorsatz + "2: " + h + "Ort.Laenge = \"13,41\": not a number (decimal point, not comma: 13.41); using the default 7.19\n",
         true, "en_US.UTF-8"},
        {"German in UTF-8", kHaupt + "Ort.Lange=1\n",
         kVorsatz + "2: " + h + "Ort.Lange = \"1\": unbekannter Schl\xC3\xBCssel (gemeint: Ort.Laenge?); wird nicht gelesen\n",
         true, "de_DE.UTF-8"},
        // the default the run really takes: Uranus is hidden unless asked for
        {"a body's own visibility default", "[Jahrbucheinstellungen Uranus]\nObjDarstell=ja\n",
         kVorsatz + "2: [Jahrbucheinstellungen Uranus] ObjDarstell = \"ja\": kein Wahrheitswert (1, 0, TRUE oder FALSE); es gilt die Vorgabe 0\n"},
        {"a bright body's own visibility default", "[Jahrbucheinstellungen Saturn]\nObjDarstell=ja\n",
         kVorsatz + "2: [Jahrbucheinstellungen Saturn] ObjDarstell = \"ja\": kein Wahrheitswert (1, 0, TRUE oder FALSE); es gilt die Vorgabe 1\n"},
        // lines that are neither a section nor a key, and a file with CR line ends
        {"a line without =", kHaupt + "Garbage line\n",
         kVorsatz + "2: \"Garbage line\": weder Abschnitt noch Schluessel = Wert; wird nicht gelesen\n"},
        {"a # comment", "# Sternwarte\n" + kHaupt,
         kVorsatz + "1: \"# Sternwarte\": ein Kommentar beginnt mit ; (nicht #); wird nicht gelesen\n"},
        {"an unclosed section", kHaupt + "[Unclosed section\nOrt.Laenge=1\n",
         kVorsatz + "2: \"[Unclosed section\": Abschnitt ohne ]; wird nicht gelesen\n", false},
        {"no key before =", kHaupt + "= 7.19\n", kVorsatz + "2: \"= 7.19\": kein Schluessel vor =; wird nicht gelesen\n"},
        {"CR line ends", "[Astronomieprogramm Einstellungen]\rOrt.Laenge=13,41\r",
         kVorsatz + "2: " + h + "Ort.Laenge = \"13,41\": keine Zahl (Dezimalpunkt statt Komma: 13.41); es gilt die Vorgabe 7.19\n"},
        // a table date no calendar can print: the default date
        {"a Julian date with a digit too many", kHaupt + "Startdat=24531980\n",
         kVorsatz + "2: " + h + "Startdat = \"24531980\": ausserhalb der Jahre -4712 bis 9999 (06.03.62454); es gilt die Vorgabe 2453198 (11.07.2004)\n"},
        {"a Julian date beyond any calendar", kHaupt + "Startdat=1e300\n",
         kVorsatz + "2: " + h + "Startdat = \"1e300\": ausserhalb der Jahre -4712 bis 9999 (kein Kalenderdatum); es gilt die Vorgabe 2453198 (11.07.2004)\n"},
        {"a calendar date of eight digits", kHaupt + "Startdat=20261224\n",
         kVorsatz + "2: " + h + "Startdat = \"20261224\": ausserhalb der Jahre -4712 bis 9999 (31.03.50761) (ein julianisches Datum, z. B. 2461399 fuer den 24.12.2026, 12 h UT); es gilt die Vorgabe 2453198 (11.07.2004)\n"},
        {"a second table beyond the calendar", kHaupt + "Tabelle=1\nDeltaTab=-1e9\n",
         kVorsatz + "3: " + h + "DeltaTab = \"-1e9\": die zweite Tabelle laege ausserhalb der Jahre -4712 bis 9999 (14.09.-2735847); es gilt die Vorgabe 30\n",
         false},
        // what a newcomer met
        {"the comet entry without a comet", kHaupt + "PlanetNr=9\n",
         kVorsatz + "2: " + h + "PlanetNr = \"9\": kein Komet in [Komet] (Name oder brauchbare Bahnelemente); es gilt 1 (Merkur)\n"},
        {"a typographic minus", kHaupt + "Ort.Laenge=\xE2\x88\x92" "7.5\n",
         kVorsatz + "2: " + h + "Ort.Laenge = \"?7.5\": keine Zahl (nur ASCII-Zeichen in Zahlen: -7.5); es gilt die Vorgabe 7.19\n"},
        {"a no-break space", kHaupt + "DeltaTab=1\xC2\xA0" "000\n",
         kVorsatz + "2: " + h + "DeltaTab = \"1 000\": keine Zahl (nur ASCII-Zeichen in Zahlen: 1000); es gilt die Vorgabe 30\n"},
        {"a site's name too long", kHaupt + "Ort.Name=Sternwarte am Wilhelmsplatz in Oberhausen\n",
         kVorsatz + "2: " + h + "Ort.Name = \"Sternwarte am Wilhelmsplatz in Oberhausen\": laenger als 25 Zeichen; gekuerzt auf \"Sternwarte am Wilhelmspla\"\n",
         false},
        {"a comet element by its English name", "[Komet]\nNode=12\nw=3\n",
         kVorsatz + "2: [Komet] Node = \"12\": unbekannter Schluessel (gemeint: Knoten?); wird nicht gelesen\n" + kVorsatz +
             "3: [Komet] w = \"3\": unbekannter Schluessel (gemeint: Perihel?); wird nicht gelesen\n"},
        {"a key with a letter ASCII has not, in the C locale", kHaupt + "Ort.L\xC3\xA4nge=13.4\n",
         kVorsatz + "2: " + h + "Ort.L\\xC3\\xA4nge = \"13.4\": unbekannter Schluessel (gemeint: Ort.Laenge?); wird nicht gelesen\n"},
        {"the same in a UTF-8 locale", kHaupt + "Ort.L\xC3\xA4nge=13.4\n",
         kVorsatz + "2: " + h + "Ort.L\xC3\xA4nge = \"13.4\": unbekannter Schl\xC3\xBCssel (gemeint: Ort.Laenge?); wird nicht gelesen\n",
         true, "de_DE.UTF-8"},
        // a body section is read for each object table: warned once
        {"read twice, warned once", kHaupt + "Tabelle=1\nDeltaTab=30\n[Jahrbucheinstellungen Sonne]\nRaDe=ja\n",
         kVorsatz + "5: [Jahrbucheinstellungen Sonne] RaDe = \"ja\": kein Wahrheitswert (1, 0, TRUE oder FALSE); es gilt die Vorgabe 1\n",
         false},
        // in file and line order, whatever the order of reading
        {"several, in line order", "[Jahrbucheinstellungen Mond]\nRaDe=2\n" + kHaupt + "Ort.Laenge=x\n",
         kVorsatz + "2: [Jahrbucheinstellungen Mond] RaDe = \"2\": kein Wahrheitswert (1, 0, TRUE oder FALSE); es gilt die Vorgabe 1\n" +
             kVorsatz + "4: " + h + "Ort.Laenge = \"x\": keine Zahl; es gilt die Vorgabe 7.19\n"},
    };
}

// Standard error is compared as a whole, so a second warning, a missing one or a change of order
// fails just as a wrong word does. The exit status stays 0 in every case: an unusable line never
// stops the run.
TEST(IniWarnungen, JeFallEineZeile) {
    for (const Fall& f : Faelle()) {
        SCOPED_TRACE(f.was);
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", f.ini);
        // The empty LC variables matter: they outrank LANG, and a value inherited from the
        // caller's environment would otherwise choose the language and character set of the
        // messages.
        const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {}, {"LC_ALL=", "LC_MESSAGES=", "LC_CTYPE=", std::string("LANG=") + f.gebiet});
        EXPECT_EQ(e.status, 0);
        EXPECT_EQ(e.fehler, f.fehler);
        // Where vorgabe is false only the messages are checked, because the report rightly differs
        // from the default one, for example in English when Sprache=en stands beside a bad
        // Zeitformat.
        if (f.vorgabe) {
            // Equality with the run without an INI shows that the bad line left no trace, neither
            // a half-read number nor a shifted setting.
            EXPECT_EQ(dir.lesen("ZylMarek.htm"), VorgabeBericht());
        }
    }
}

// A 64 MiB INI of bad lines: the first kMaxIniWarnungen warnings, then how
// many more there are; the report as without them; the memory the run needs
// in proportion to the file, not to its warnings.
TEST(IniWarnungen, ObergrenzeUndSpeicher) {
    TempVerzeichnis dir;
    // 67108864 / 3 gives 22369621 lines, and the file is one byte short of 64 MiB. The division is
    // by the three bytes of a line, so another line text needs another divisor.
    constexpr std::size_t kZeilen = (std::size_t{64} << 20) / 3;  // "a=\n"
    std::string ini;
    // Reserving the full size first keeps the string from being copied as it grows, which would
    // briefly hold old and new buffer together.
    ini.reserve(3 * kZeilen);
    for (std::size_t i = 0; i < kZeilen; ++i) ini += "a=\n";
    dir.schreiben("zylmarek.ini", ini);
    // clear alone keeps the buffer; shrink_to_fit asks for it back, so that the test does not hold
    // a second 64 MiB while the program works on the file.
    ini.clear();
    ini.shrink_to_fit();
    // LC_ALL outranks the other locale variables, so setting it alone is enough to get the ASCII
    // messages compared below.
    const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {}, {"LC_ALL=C"}, 300.0);
    // RUSAGE_CHILDREN covers children that have ended and been waited for, so it has to be read
    // after the run. ru_maxrss is the peak of the largest of them, not a sum; an earlier, smaller
    // run in the same process does not disturb it. It is read before VorgabeBericht, which may
    // start another run.
    rusage r{};
    ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &r), 0);
    EXPECT_EQ(e.status, 0);
    std::vector<std::string> zeilen;
    std::istringstream fehler(e.fehler);
    for (std::string z; std::getline(fehler, z);) zeilen.push_back(z);
    // 100 warnings and one closing line. This must be an ASSERT because the indices up to 99 and
    // 100 are used next, and the printed text is cut to 500 characters in case the limit fails and
    // the output is huge.
    ASSERT_EQ(zeilen.size(), 101u) << e.fehler.substr(0, 500);
    // The file has no section at all, so each line counts as standing before the first one; the
    // empty value is quoted as "".
    EXPECT_EQ(zeilen[0], kVorsatz + "1: a = \"\": steht vor dem ersten Abschnitt; wird nicht gelesen");
    EXPECT_EQ(zeilen[99], kVorsatz + "100: a = \"\": steht vor dem ersten Abschnitt; wird nicht gelesen");
    // The rest is counted although it is not printed: 22369621 - 100 = 22369521.
    EXPECT_EQ(zeilen[100], "zylmarek: " + std::to_string(kZeilen - 100) + " weitere Warnungen zur INI-Datei werden nicht gezeigt");
    // None of the lines is a setting, so the report has to be the default one in spite of their
    // number.
    EXPECT_EQ(dir.lesen("ZylMarek.htm"), VorgabeBericht());
#ifndef __SANITIZE_ADDRESS__
    // ru_maxrss in KiB: at most 16 bytes for each byte of the file (the run
    // before the cap took 7 GB and wrote 2.6 GB of warnings)
    EXPECT_LT(r.ru_maxrss, 16L * (64L << 10)) << "peak KiB";
#endif
}

// Keys left in a file that redirects are not read, and said so; the
// target's own [Ini] section is not followed.
TEST(IniWarnungen, Umleitung) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", "[Ini]\nIniFile=ziel.ini\n[Astronomieprogramm Einstellungen]\nOrt.Name=Hier\n");
    // weiter.ini is never created. If the second redirection were followed, the program would warn
    // about a missing file instead of saying that it follows only one.
    dir.schreiben("ziel.ini", "[Ini]\nIniFile=weiter.ini\n[Astronomieprogramm Einstellungen]\nOrt.Name=Dort\n");
    const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {}, {"LC_ALL=", "LANG=C"});
    EXPECT_EQ(e.status, 0);
    // The warnings come in the order of the files, first the one that redirects, then its target,
    // and each carries the name of the file in which its line stands.
    EXPECT_EQ(e.fehler,
              "zylmarek: zylmarek.ini:4: [Astronomieprogramm Einstellungen] Ort.Name = \"Hier\": die Datei leitet um "
              "([Ini] IniFile); wird nicht gelesen, die Einstellungen kommen aus \"ziel.ini\"\n"
              "zylmarek: ziel.ini:2: [Ini] IniFile = \"weiter.ini\": die Umleitung wird nur einmal verfolgt; wird nicht "
              "gelesen\n");
    // The name from the target reaches the report. The entity is there because no Format or
    // Zeichensatz is set, which leaves the classic form.
    EXPECT_NE(dir.lesen("ZylMarek.htm").find("f&uuml;r Dort</B>"), std::string::npos);
    // a redirection to the file itself leaves nothing unread
    TempVerzeichnis selbst;
    // The redirecting file and the target are the same here, so its keys are read after all.
    // Neither the warning about unread keys nor the one about a second redirection may appear.
    selbst.schreiben("zylmarek.ini", "[Ini]\nIniFile=zylmarek.ini\n[Astronomieprogramm Einstellungen]\nOrt.Name=Hier\n");
    EXPECT_EQ(Ausfuehren(selbst.pfad()).fehler, "");
}

// A clean INI gives no output at all: every row of the golden table and both
// example files (aside: the golden row that asks the hour angle's question,
// and the one that selects the comet without elements, which is warned about).
TEST(IniWarnungen, SaubereDateienSchweigen) {
    // The list is collected first, so that golden rows and example files pass through the same
    // loop.
    std::vector<std::filesystem::path> inis;
    // The directory is read at run time, so a new golden INI is covered without a change here. One
    // that is meant to warn has to be excluded by its stem like these two. The iterator's order is
    // unspecified, which does no harm because every file gets a run of its own.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ZYL_TEST_DATA) / "golden" / "tabelle"))
        if (e.path().extension() == ".ini" && e.path().stem() != "stundenwinkel_ohne_aequintag" &&
            e.path().stem() != "objekt_9_komet")
            inis.push_back(e.path());
    // The two files lie outside the test data, two levels up in doc and examples, and are added by
    // name: if one is moved, the check for empty content below reports it.
    inis.push_back(std::filesystem::path(ZYL_TEST_DATA) / ".." / ".." / "doc" / "zylmarek.ini");
    inis.push_back(std::filesystem::path(ZYL_TEST_DATA) / ".." / ".." / "examples" / "zylmarek.ini");
    for (const auto& ini : inis) {
        // The path is the only hint to which file failed, since inside the directory every one is
        // called zylmarek.ini.
        SCOPED_TRACE(ini.string());
        // Binary mode hands on line ends and non-ASCII bytes unchanged, so the program sees
        // exactly the bytes of the stored file.
        std::ifstream f(ini, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        // A file that cannot be opened yields an empty text, and an empty INI might well run
        // without a warning. Without this check a wrong path would pass as a clean file.
        ASSERT_FALSE(s.str().empty());
        TempVerzeichnis dir;
        // Only the INI itself is copied. A file listed here therefore has to run in silence
        // without any companion files beside it.
        dir.schreiben("zylmarek.ini", s.str());
        const e2e::Ergebnis e = Ausfuehren(dir.pfad());
        EXPECT_EQ(e.status, 0);
        // No locale is set for this run and none is needed, as the expected text is empty in every
        // language.
        EXPECT_EQ(e.fehler, "");
    }
}

}  // namespace
