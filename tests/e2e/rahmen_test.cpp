// The report frame, end to end: the built program run in a temporary directory.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/lauf_hilfe.h"

namespace {

using e2e::Ausfuehren;
using e2e::TempVerzeichnis;
using e2e::Zeilen;

// The column heads of the object and twilight tables without the blanks that stand over the row
// labels. Each use puts those in front itself: 9 for the object table, 12 for the twilight table.
// The letters are entities here because the tests compare the raw lines of the report.
const std::string kKopfSonne =
    "   " "   Datum  " "   MEZ " "    Rektasz." "   Deklin." "   Aufg.  Kulm. Unterg"
    "  AD&auml;mm  ED&auml;mm";

// Runs the program without arguments and returns the report's lines. The checks are EXPECT, since
// a fatal ASSERT cannot be used in a function that returns a value. A failed run therefore still
// goes on to read the file, and callers have to check the size or the position found before they
// index.
std::vector<std::string> LaufUndZeilen(const TempVerzeichnis& dir, const std::string& datei = "ZylMarek.htm") {
    const e2e::Ergebnis e = Ausfuehren(dir.pfad());
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_FALSE(e2e::SanitizerBericht(e)) << e.fehler;
    return Zeilen(dir.lesen(datei));
}

// Compares whole lines and gives the index of the first match, so text standing inside a longer
// line is not found.
std::size_t Finde(const std::vector<std::string>& z, const std::string& zeile) {
    for (std::size_t k = 0; k < z.size(); ++k)
        if (z[k] == zeile) return k;
    // Callers must test for npos before they reckon with the result: npos + 1 wraps round to 0 and
    // would quietly look at the first line.
    return std::string::npos;
}

TEST(Rahmen, OhneIniDateiDieVorgaben) {
    TempVerzeichnis dir;
    const e2e::Ergebnis e = Ausfuehren(dir.pfad());
    ASSERT_EQ(e.status, 0) << e.fehler;
    EXPECT_EQ(e.fehler, "");
    const std::vector<std::string> z = Zeilen(dir.lesen("ZylMarek.htm"));
    ASSERT_GE(z.size(), 15u);
    EXPECT_EQ(z[0], "<!Created with ZylMarek.exe  v. 11.07.2004   by zylmarek@example.org>");
    // SOURCE_DATE_EPOCH 1734775200 is 2024-12-21 10:00 UTC
    EXPECT_EQ(z[1], "<!Date 21.12.2024 >");
    // With no Start.txt in the directory the marker follows the date line directly; copied lines
    // would stand between the two.
    EXPECT_EQ(z[2], "<!Start ZYLMAREK-Insertion ***************************>");
    EXPECT_EQ(z[3], "<PRE>");
    EXPECT_EQ(z[4], "<B>Auf-, Unterg&auml;nge und Kulminationen <BR>f&uuml;r Haltern</B>");
    EXPECT_EQ(z[5], "am So 11.07.2004, Zeiten in MEZ");
    EXPECT_EQ(z[6], "");
    EXPECT_EQ(z[7], std::string(9, ' ') + kKopfSonne);
    const std::size_t hr = Finde(z, "<HR>");
    ASSERT_NE(hr, std::string::npos);
    EXPECT_EQ(z[hr + 1], "<B>Anfang und Ende der D&auml;mmerung:</B>");
    EXPECT_EQ(z[hr + 2], std::string(12, ' ') + kKopfSonne);
    // The exact size keeps z[hr + 3] to z[hr + 7] in range and also rules out lines after </PRE>,
    // such as those of an end file.
    ASSERT_EQ(z.size(), hr + 8);
    // The three labels fill the same 12 columns once the entity counts as one letter: 10 + 2
    // blanks, 8 + 4, and 12 + 0.
    EXPECT_EQ(z[hr + 3].rfind("b&uuml;rgerlich  ", 0), 0u);
    EXPECT_EQ(z[hr + 4].rfind("nautisch    ", 0), 0u);
    EXPECT_EQ(z[hr + 5].rfind("astronomisch", 0), 0u);
    EXPECT_EQ(z[hr + 6], "<!End ZYLMAREK-Insertion ***************************>");
    EXPECT_EQ(z[hr + 7], "</PRE>");
    // the echo is on by default: every file line also went to standard output
    EXPECT_NE(e.aus.find("<!End ZYLMAREK-Insertion"), std::string::npos);
    // no second block without "Tabelle"
    EXPECT_EQ(Finde(z, "<HR>"), hr);
    // nothing but the report is left in the directory
    EXPECT_EQ(dir.eintraege(), std::vector<std::string>{"ZylMarek.htm"});
}

TEST(Rahmen, StartUndEndDateiWerdenGanzKopiert) {
    TempVerzeichnis dir;
    const std::string lang(300000, 'x');
    // Three lines that mix CRLF and LF ends. The German letters must come out as entities, while
    // the markup, the ready-made &amp; and the degree sign stay as they are. The last line, of
    // 300001 bytes, must arrive uncut and still have its final letter converted.
    dir.schreiben("kopf.txt", "<html>\r\nG\xE4nseb\xE4r \xDF\xDF <b>&amp;</b> \xB0\n" + lang + "\xFC\n");
    dir.schreiben("fuss.txt", "</html>");  // no line end at the end
    dir.schreiben("zylmarek.ini",
                  "[Astronomieprogramm Einstellungen]\nStartfile=kopf.txt\nEndfile=fuss.txt\nEchoOutput=0\n");
    const e2e::Ergebnis e = Ausfuehren(dir.pfad());
    ASSERT_EQ(e.status, 0) << e.fehler;
    EXPECT_EQ(e.aus, "");  // echo off
    const std::vector<std::string> z = Zeilen(dir.lesen("ZylMarek.htm"));
    ASSERT_GE(z.size(), 8u);
    EXPECT_EQ(z[2], "<html>");
    EXPECT_EQ(z[3], "G&auml;nseb&auml;r &szlig;&szlig; <b>&amp;</b> \xB0");
    EXPECT_EQ(z[4], lang + "&uuml;");
    EXPECT_EQ(z[5], "<!Start ZYLMAREK-Insertion ***************************>");
    // The end file comes after </PRE>, and its only line counts although no line end closes it.
    EXPECT_EQ(z.back(), "</html>");
    EXPECT_EQ(z[z.size() - 2], "</PRE>");
}

// An empty start file is not the same as a missing one: it adds one empty line, which moves the
// start marker from z[2] to z[3].
TEST(Rahmen, LeereStartDateiGibtEineLeereZeile) {
    TempVerzeichnis dir;
    dir.schreiben("Start.txt", "");
    const std::vector<std::string> z = LaufUndZeilen(dir);
    ASSERT_GE(z.size(), 4u);
    EXPECT_EQ(z[2], "");
    EXPECT_EQ(z[3], "<!Start ZYLMAREK-Insertion ***************************>");
}

TEST(Rahmen, ZweiterBlockUeberschrift) {
    struct Fall {
        const char* delta;
        const char* ueberschrift;
    };
    // 2453198.0 (11 July 2004, 12 h UT) plus DeltaTab days; the choice of
    // "einer Woche" goes by the rounded value (halves to even), the text shows the value.
    const Fall faelle[] = {
        {"7", "<B>in einer Woche</B> (So 18.07.2004):"},
        {"7.4", "<B>in einer Woche</B> (So 18.07.2004):"},
        {"6.5", "<B>in 6.5 Tagen</B> (So 18.07.2004):"},
        {"7.5", "<B>in 7.5 Tagen</B> (Mo 19.07.2004):"},
        {"30", "<B>in 30 Tagen</B> (Di 10.08.2004):"},
    };
    // The date is that of the shifted moment in MEZ, one hour ahead of UT. 6.5 days lead to 18
    // July 0 h UT, thus 1 h MEZ on the 18th, and 7.5 days to the 19th. For the wording 7.4 rounds
    // to 7 and gives the week, while 6.5 rounds to 6 and 7.5 to 8, so both keep their number of
    // days.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.delta);
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", std::string("[Astronomieprogramm Einstellungen]\nTabelle=1\nDeltaTab=") +
                                          f.delta + "\n");
        const std::vector<std::string> z = LaufUndZeilen(dir);
        const std::size_t k = Finde(z, f.ueberschrift);
        ASSERT_NE(k, std::string::npos);
        EXPECT_EQ(z[k - 1], "<HR>");
        EXPECT_EQ(z[k + 1], "");
        EXPECT_EQ(z[k + 2], std::string(9, ' ') + kKopfSonne);
    }
}

TEST(Rahmen, FehlgeschlageneAusgabe) {
    struct Fall {
        const char* name;
        const char* ausgabefile;
    };
    // The cases fail at different points: /dev/full can be opened and refuses only the writing,
    // whereas the others cannot be opened or created as a file at all. /proc refuses new files
    // even to root, so that case does not depend on who runs the tests.
    const Fall faelle[] = {
        {"missing directory", "fehlt/ZylMarek.htm"},
        {"a directory", "."},
        {"a device that is full", "/dev/full"},
        {"a directory nobody may create files in", "/proc/ZylMarek.htm"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", std::string("[Astronomieprogramm Einstellungen]\nAusgabefile=") +
                                          f.ausgabefile + "\nEchoOutput=0\n");
        const e2e::Ergebnis e = Ausfuehren(dir.pfad());
        EXPECT_EQ(e.status, 1);
        EXPECT_NE(e.fehler.find(f.ausgabefile), std::string::npos) << e.fehler;
        EXPECT_NE(e.fehler.find("Fehler"), std::string::npos) << e.fehler;
        EXPECT_FALSE(e2e::SanitizerBericht(e)) << e.fehler;
        // Only the INI is left, so a failed run must not leave a partly written file behind.
        EXPECT_EQ(dir.eintraege(), std::vector<std::string>{"zylmarek.ini"});
    }
}

TEST(Rahmen, AbgebrochenerLaufLaesstDenAltenBerichtStehen) {
    TempVerzeichnis dir;
    dir.schreiben("ZylMarek.htm", "der alte Bericht\r\n");
    // The start file alone is larger than the 100000 passed to the run below, so the report cannot
    // be completed whatever the length of its tables.
    dir.schreiben("Start.txt", std::string(200000, 's') + "\n");
    // the disk fills up while the report is being written
    const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {}, {}, 10.0, 100000);
    EXPECT_EQ(e.status, 1) << e.fehler;
    EXPECT_NE(e.fehler.find("ZylMarek.htm"), std::string::npos) << e.fehler;
    EXPECT_EQ(dir.lesen("ZylMarek.htm"), "der alte Bericht\r\n");
    // The order of directory entries is not fixed, hence the sorting before the comparison. Two
    // names exactly means that no unfinished output stays beside the old report.
    std::vector<std::string> namen = dir.eintraege();
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"Start.txt", "ZylMarek.htm"}));
}

TEST(Rahmen, AusgabeGleichStartDatei) {
    // A report that would replace its own start file (and so grow by one page
    // every night) is an error; nothing is replaced.
    TempVerzeichnis dir;
    // The file has to exist beforehand, so that the run meets a readable start file and the
    // content can be compared afterwards.
    dir.schreiben("seite.htm", "<p>alt</p>\n");
    dir.schreiben("zylmarek.ini",
                  "[Astronomieprogramm Einstellungen]\nAusgabefile=seite.htm\nStartfile=seite.htm\n");
    const e2e::Ergebnis e = Ausfuehren(dir.pfad());
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.fehler.find("\"seite.htm\": zugleich die Eingabedatei"), std::string::npos) << e.fehler;
    EXPECT_EQ(dir.lesen("seite.htm"), "<p>alt</p>\n");
}

// The three calls share one directory, so the check for emptiness at the end covers them all. A
// wrong option gives status 2, apart from the 1 of a run that fails, and writes to standard error
// only.
TEST(Aufruf, HilfeVersionUndFalscheArgumente) {
    TempVerzeichnis dir;
    const e2e::Ergebnis hilfe = Ausfuehren(dir.pfad(), {"--help"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_NE(hilfe.aus.find("zylmarek.ini"), std::string::npos);
    EXPECT_NE(hilfe.aus.find("SOURCE_DATE_EPOCH"), std::string::npos);
    const e2e::Ergebnis version = Ausfuehren(dir.pfad(), {"--version"});
    EXPECT_EQ(version.status, 0);
    // rfind with position 0 tests for a prefix, so the version number behind the name may change
    // without touching this test.
    EXPECT_EQ(version.aus.rfind("zylmarek ", 0), 0u);
    const e2e::Ergebnis falsch = Ausfuehren(dir.pfad(), {"--bogus"});
    EXPECT_EQ(falsch.status, 2);
    EXPECT_EQ(falsch.aus, "");
    EXPECT_EQ(falsch.fehler.rfind("zylmarek: ", 0), 0u);
    // no argument run left a report behind
    EXPECT_TRUE(dir.eintraege().empty());
}

}  // namespace
