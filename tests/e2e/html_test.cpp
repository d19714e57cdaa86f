// The HTML tables (Format=HTML) end to end: runs of the built program read
// back with a real HTML5 parser against the run's JSON (html_pruefen.py),
// rendered with headless Chromium on a phone's and a desktop's width; the
// settings' warnings; the start file's character set.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "e2e/lauf_hilfe.h"

namespace {

using e2e::Ausfuehren;
using e2e::TempVerzeichnis;

// Debian's interpreter, which python3-html5lib serves
const std::string kPython = "/usr/bin/python3";
// ZYL_TEST_DATA comes from the build as a string. The checker is found one level above it in e2e,
// the examples two levels above it, so moving any of these directories breaks both paths.
const std::string kPruefer = std::string(ZYL_TEST_DATA) + "/../e2e/html_pruefen.py";
const std::string kBeispiele = std::string(ZYL_TEST_DATA) + "/../../examples";

// the messages in German, UTF-8
const std::vector<std::string> kDeutsch = {"LC_ALL=", "LC_MESSAGES=", "LC_CTYPE=", "LANG=de_DE.UTF-8"};

// Common head of the INIs below. It ends inside the main section, so keys appended directly belong
// to that section until a test appends a heading of its own. JSONfile has to stay, because the
// checker compares the HTML with werte.json.
const std::string kHtml = "[Astronomieprogramm Einstellungen]\nEchoOutput=0\nDatSpeichern=1\nFormat=HTML\n"
                          "JSONfile=werte.json\n";

using e2e::Ausgabe;
using e2e::Befehl;

// Every switch of a section on.
std::string AlleSpalten() {
    // The result carries no section heading: the switches act on whichever section the caller has
    // opened last, which lets the same text serve the main section and a body's.
    std::string s;
    for (const char* k : {"Wochentag", "Datum", "Uhrzeit", "RaDe", "StdwDe", "EklipKoor", "AzimKoor", "AufKulmUnt",
                          "AEDaemm", "Mondphase", "Mondalter", "Elongation", "Entfernung", "Helligkeit",
                          "Durchmesser", "PhysEph"})
        s += std::string(k) + "=1\n";
    return s;
}

// Each case runs the program in a fresh directory and then hands the HTML, the JSON and the
// expected twilight depth to the Python checker. The comparison itself happens there; this test
// sees only its exit status and prints its text when that is not 0.
TEST(Html, TafelnGegenJsonGelesen) {
    struct Fall {
        const char* name;
        std::string ini;
        const char* tiefe;  // DaemmTiefe of the first table
    };
    // The main section's keys have to come first, since the loop below opens a new section for
    // each body and nothing can return to the main one afterwards.
    std::string alle = kHtml + "Startdat=2453198.0\nAequinTag=1\nTabelle=1\nDeltaTab=1\n" + AlleSpalten();
    // ObjDarstell=1 is written for every body because some, such as Uranus, stay hidden by default
    // and their columns would then go unchecked.
    for (const char* k : {"Sonne", "Mond", "Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun", "Pluto"})
        alle += std::string("[Jahrbucheinstellungen ") + k + "]\nObjDarstell=1\n" + AlleSpalten();
    // The last field must agree with the INI: 15 where DaemmTiefe=15 is set, 18 where the key is
    // absent. In the polar case latitude 69.65 and 2461400.5 (26.12.2026, 0 h UT) give a day
    // without sunrise, so the tables must cope with missing times. In the comet case PlanetNr=9
    // selects the body from [Komet], whose T lies five days before Startdat (2455005.5 -
    // 2455000.5).
    const Fall faelle[] = {
        {"the defaults, two tables a day apart", kHtml + "Tabelle=1\nDeltaTab=1\n", "18"},
        {"English, 12-hour times", kHtml + "Sprache=en\nZeitformat=12h\nTabelle=1\nDeltaTab=7\n", "18"},
        {"every column of every body, equinox of date", alle, "18"},
        {"polar night under a named zone, own twilight depth, the precise mode",
         kHtml + "Startdat=2461400.5\nOrt.Breite=69.65\nOrt.Laenge=18.96\nZeitzonenName=Europe/Oslo\n"
                 "DaemmTiefe=15\nGenauigkeit=hoch\n",
         "15"},
        {"west of Greenwich with a half hour, a comet, names to escape",
         kHtml + "Startdat=2455005.5\nOrt.Name=A&B <\"Sternwarte\">\nOrt.Breite=47.56\nOrt.Laenge=-52.71\n"
                 "BasisZeitzone=-3.5\nPlanetNr=9\n[Komet]\nName=C/2009 X1 <Test & Co>\nT=2455000.5\nq=0.5871\n"
                 "e=0.9671\ni=162.3\nKnoten=58.1\nPerihel=111.5\nH=5.5\nK=8\n",
         "18"},
    };
    // Directory and trace are made anew on each pass, so no case can read a table or JSON left by
    // the one before, and a failure names its case.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", f.ini);
        const e2e::Ergebnis e = Ausfuehren(dir.pfad());
        EXPECT_EQ(e.status, 0) << e.fehler;
        // Warnings about the INI go to standard error, so an empty text also shows that every key
        // and value of the case was accepted.
        EXPECT_EQ(e.fehler, "");
        EXPECT_FALSE(e2e::SanitizerBericht(e)) << e.fehler;
        // The checker takes its arguments by position: HTML, JSON, depth. It runs even if the
        // expectations above failed, so one pass can report both kinds of trouble.
        const Ausgabe p = Befehl(kPython + " " + kPruefer + " " + dir.datei("ZylMarek.htm") + " " +
                                 dir.datei("werte.json") + " " + f.tiefe);
        EXPECT_EQ(p.status, 0) << p.text;
    }
}

// kHtml is not used here because it sets EchoOutput=0, and the last expectation needs the report
// on standard output as well.
TEST(Html, RahmenUndNamen) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nFormat=HTML\nOrt.Name=M\xC3\xBC"
                                  "nster & <Umgebung>\n");
    // A lone byte E4 is not valid UTF-8, while the report around it is UTF-8. Any recoding of the
    // start file would therefore change this line, and so would any rewriting of the entity beside
    // it.
    dir.schreiben("Start.txt", "<p>Kopf \xE4 &auml;</p>\n");
    const e2e::Ergebnis e = Ausfuehren(dir.pfad());
    ASSERT_EQ(e.status, 0) << e.fehler;
    const std::string b = dir.lesen("ZylMarek.htm");
    const std::vector<std::string> z = e2e::Zeilen(b);
    // Must stop the test when it fails, since fixed indices up to 3 and back() follow.
    ASSERT_GT(z.size(), 5u);
    // the frame as the <PRE> form has it, the start file's bytes as they are
    EXPECT_EQ(z[0].rfind("<!Created with ZylMarek.exe", 0), 0u);
    // rfind with position 0 matches only at the start of the string, which makes it a prefix test.
    // The rest of the line is left open because the date differs from run to run.
    EXPECT_EQ(z[1].rfind("<!Date ", 0), 0u);
    // The start file's single line stands between the date and the start marker; a second line in
    // Start.txt would shift the indices used here.
    EXPECT_EQ(z[2], "<p>Kopf \xE4 &auml;</p>");
    EXPECT_EQ(z[3], "<!Start ZYLMAREK-Insertion ***************************>");
    EXPECT_EQ(z.back(), "<!End ZYLMAREK-Insertion ***************************>");
    // UTF-8 without entities, what HTML needs escaped escaped
    EXPECT_NE(b.find("f\xC3\xBCr M\xC3\xBCnster &amp; &lt;Umgebung&gt;<br>am "), std::string::npos) << b;
    EXPECT_NE(b.find("<th scope=\"col\" class=\"name\">D\xC3\xA4mmerung</th>"), std::string::npos);
    EXPECT_EQ(b.find("<PRE>"), std::string::npos);
    // the echo is the report's text
    EXPECT_NE(e.aus.find("f\xC3\xBCr M\xC3\xBCnster &amp; &lt;Umgebung&gt;"), std::string::npos);
}

TEST(Html, TafelOhneZeilen) {
    // no body shown: no object table, its heading before the twilight table's
    std::string ini = kHtml;
    // Only these seven need switching off. A body hidden by default is not listed, and one that
    // became visible by default would make the object table appear and fail the test.
    for (const char* k : {"Sonne", "Mond", "Merkur", "Venus", "Mars", "Jupiter", "Saturn"})
        ini += std::string("[Jahrbucheinstellungen ") + k + "]\nObjDarstell=0\n";
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", ini);
    const e2e::Ergebnis e = Ausfuehren(dir.pfad());
    ASSERT_EQ(e.status, 0) << e.fehler;
    const std::string b = dir.lesen("ZylMarek.htm");
    EXPECT_EQ(b.find("class=\"zylmarek objekte\""), std::string::npos);
    // The caption joins three parts with <br>: the heading the object table would have carried,
    // the place, date and zone, and the twilight table's own title. Place and date are the
    // defaults, Haltern and Julian date 2453198, which is Sunday 11.07.2004.
    EXPECT_NE(b.find("<table class=\"zylmarek daemmerung\">\r\n<caption>Auf-, Unterg\xC3\xA4nge und Kulminationen "
                     "f\xC3\xBCr Haltern<br>am So 11.07.2004, Zeiten in MEZ<br>Anfang und Ende der D\xC3\xA4mmerung"
                     "</caption>"),
              std::string::npos)
        << b;
    // The checker has to accept a report without an object table too, and still find the twilight
    // table equal to the JSON.
    const Ausgabe p = Befehl(kPython + " " + kPruefer + " " + dir.datei("ZylMarek.htm") + " " +
                             dir.datei("werte.json") + " 18");
    EXPECT_EQ(p.status, 0) << p.text;
}

// One flag, html, decides every check on the report's form, so a report that mixes the two forms
// fails at least one of them.
TEST(Html, UnbrauchbareWerte) {
    struct Fall {
        const char* name;
        std::string ini;
        const char* warnung;  // part of the one warning line
        bool html;            // the report has the HTML tables
    };
    // The values also vary in case and blanks: " pre " and "html" must be taken without complaint.
    // Where Format=HTML meets Windows-1252, the format wins and the character set gives way, hence
    // a warning together with html = true.
    const Fall faelle[] = {
        {"unknown Format", "Format=Tabelle\n",
         "] Format = \"Tabelle\": unbekanntes Format (PRE oder HTML); es gilt PRE", false},
        {"PRE named", "Format= pre \n", nullptr, false},
        {"Windows-1252 with HTML", "Format=html\nZeichensatz=Windows-1252\n",
         "] Zeichensatz = \"Windows-1252\": Format = HTML schreibt UTF-8; es gilt UTF-8", true},
        {"UTF-8 with HTML", "Format=HTML\nZeichensatz=UTF-8\n", nullptr, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nEchoOutput=0\n" + f.ini);
        const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {}, kDeutsch);
        EXPECT_EQ(e.status, 0) << e.fehler;
        if (f.warnung != nullptr) {
            EXPECT_NE(e.fehler.find(f.warnung), std::string::npos) << e.fehler;
            // The first line break being the last character means exactly one line. With empty
            // output both sides would equal npos, which is why the text is searched for first.
            EXPECT_EQ(e.fehler.find('\n'), e.fehler.size() - 1) << e.fehler;
        } else {
            EXPECT_EQ(e.fehler, "");
        }
        const std::string b = dir.lesen("ZylMarek.htm");
        // Comparing two truth values checks both directions: <PRE> must be absent with HTML and
        // present without it.
        EXPECT_EQ(b.find("<PRE>") == std::string::npos, f.html);
        // the check tells the form
        const e2e::Ergebnis c = Ausfuehren(dir.pfad(), {"--check"}, kDeutsch);
        EXPECT_EQ(c.aus.find(", UTF-8, HTML-Tabellen\n") != std::string::npos, f.html) << c.aus;
        EXPECT_EQ(b.find("<table class=\"zylmarek objekte\">") != std::string::npos, f.html);
        // a UTF-8 report without entities, or the classic one with them
        EXPECT_EQ(b.find("Unterg\xC3\xA4nge") != std::string::npos, f.html);
        EXPECT_EQ(b.find("Unterg&auml;nge") != std::string::npos, !f.html);
    }
}

// The charset declared in the start file is compared with the one the report is written in: UTF-8
// with Format=HTML or Zeichensatz=UTF-8, otherwise Windows-1252. A warning is due only where the
// two differ.
TEST(Html, ZeichensatzDerStartdatei) {
    struct Fall {
        const char* name;
        std::string ini, kopf;
        const char* warnung;  // nullptr: none
    };
    // The line breaks matter: the meta element stands on the third line here and on the first in
    // cp, and the warnings quote those numbers.
    const std::string utf8 = "<!DOCTYPE html>\n<html><head>\n<meta charset=\"UTF-8\">\n";
    const std::string cp =
        "<html><head><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\n";
    // In the last case the tag opens on the third line and its charset attribute follows on the
    // fourth; the warning names the line where the tag opens.
    const Fall faelle[] = {
        {"UTF-8 page, classic report", "", utf8,
         "Start.txt:3: erkl\xC3\xA4rt den Zeichensatz \"UTF-8\", der Bericht ist in Windows-1252"},
        {"UTF-8 page, HTML report", "Format=HTML\n", utf8, nullptr},
        {"UTF-8 page, UTF-8 report", "Zeichensatz=UTF-8\n", utf8, nullptr},
        {"windows-1252 page by http-equiv, HTML report", "Format=HTML\n", cp,
         "Start.txt:1: erkl\xC3\xA4rt den Zeichensatz \"windows-1252\", der Bericht ist in UTF-8"},
        {"windows-1252 page, classic report", "", cp, nullptr},
        {"latin1 is windows-1252 to a browser", "", "<meta charset=latin1>\n", nullptr},
        {"a declaration in a comment does not count", "", "<!-- <meta charset=\"utf-8\"> -->\n", nullptr},
        {"ISO-8859-15, classic report", "", "<head>\n\n<meta\ncharset='iso-8859-15'>\n",
         "Start.txt:3: erkl\xC3\xA4rt den Zeichensatz \"iso-8859-15\", der Bericht ist in Windows-1252"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nEchoOutput=0\n" + f.ini);
        dir.schreiben("Start.txt", f.kopf);
        const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {}, kDeutsch);
        EXPECT_EQ(e.status, 0) << e.fehler;
        // the check tells it as the run does
        const e2e::Ergebnis c = Ausfuehren(dir.pfad(), {"--check"}, kDeutsch);
        // The run ends with 0 whether or not it warns, but --check turns the same warning into
        // exit status 1.
        if (f.warnung == nullptr) {
            EXPECT_EQ(e.fehler, "");
            EXPECT_EQ(c.fehler, "");
        } else {
            EXPECT_NE(e.fehler.find(f.warnung), std::string::npos) << e.fehler;
            EXPECT_NE(c.fehler.find(f.warnung), std::string::npos) << c.fehler;
            EXPECT_EQ(c.status, 1);
        }
        // the file is copied as it is either way, line by line
        const std::string b = dir.lesen("ZylMarek.htm");
        // a is the start of a line and n its line break. Every kopf must end in a line break:
        // otherwise find gives npos, n + 1 wraps to 0 and the loop starts over without end. The
        // report ends its lines with CRLF, so each line is looked for with that ending.
        for (std::size_t a = 0, n; a < f.kopf.size(); a = n + 1) {
            n = f.kopf.find('\n', a);
            EXPECT_NE(b.find(f.kopf.substr(a, n - a) + "\r\n"), std::string::npos) << f.kopf.substr(a, n - a);
        }
    }
    // the end file is judged too
    TempVerzeichnis dir;
    // Format=HTML makes the report UTF-8, so the windows-1252 page in cp contradicts it when used
    // as the end file.
    dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nEchoOutput=0\nFormat=HTML\n");
    dir.schreiben("End.txt", cp);
    const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {}, kDeutsch);
    EXPECT_NE(e.fehler.find("End.txt:1: "), std::string::npos) << e.fehler;
}

TEST(Html, BeispielSeitePasst) {
    // the example INI's report and the example page's top agree
    TempVerzeichnis dir;
    for (const char* f : {"zylmarek.ini", "kopf.html", "fuss.html"}) {
        TempVerzeichnis quelle;
        // quelle serves only for its lesen, which is given a path under kBeispiele instead of a
        // name inside the directory.
        dir.schreiben(f, quelle.lesen(kBeispiele + "/" + f));
    }
    const e2e::Ergebnis e = Ausfuehren(dir.pfad());
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_EQ(e.fehler, "");
    // The example INI names its own output file, so ZylMarek.htm is not the one to read here.
    EXPECT_FALSE(dir.lesen("himmel.htm").empty());
}

// The path of a program on the PATH, or "".
std::string Programm(const std::string& name) {
    // The shell's own lookup is used, so the result is what the same name would start in a later
    // Befehl.
    const Ausgabe a = Befehl("command -v " + name);
    if (a.status != 0 || a.text.empty()) return "";
    // Only the first line is kept; without a line break find gives npos and substr returns the
    // whole text.
    return a.text.substr(0, a.text.find('\n'));
}

// A page of the report with the example style sheet, at a window's width:
// the page no wider than the window, and each table shown and either
// scrolling inside its box or with every cell inside the window. The report
// is seen through a frame of that width (Chromium's window is at least 500
// px wide); the outer page takes the report's result into its own DOM.
TEST(Html, ImBrowserLesbar) {
    const std::string chromium = Programm("chromium");
    if (chromium.empty()) GTEST_SKIP() << "chromium is not on the PATH (Debian: apt-get install chromium; .ci/pakete)";
    TempVerzeichnis dir;
    // The second table adds to the number of tables on the page; the end of the test counts on at
    // least three.
    std::string ini = kHtml + "Tabelle=1\nDeltaTab=7\n";
    for (const char* k : {"Sonne", "Mond", "Merkur", "Venus", "Mars", "Jupiter", "Saturn"})
        ini += std::string("[Jahrbucheinstellungen ") + k + "]\nEklipKoor=1\nAzimKoor=1\nEntfernung=1\nHelligkeit=1\n";
    dir.schreiben("zylmarek.ini", ini);
    TempVerzeichnis quelle;
    // The start file links the style sheet by a relative name, so it has to lie beside the report.
    dir.schreiben("zylmarek.css", quelle.lesen(kBeispiele + "/zylmarek.css"));
    // Start.txt opens html and body, and End.txt closes them, so the report's tables land inside a
    // complete page.
    dir.schreiben("Start.txt",
                  "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">\n"
                  "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                  "<link rel=\"stylesheet\" href=\"zylmarek.css\"><title>Test</title></head><body>\n");
    // Placed after the tables, the script finds them already parsed. It writes one line such as
    // "seite=true breite=360 tafel=true", with one tafel entry per table. A 900 px table in a 340
    // px box passes if the box scrolls and itself fits the window; without a scrolling box every
    // cell must fit. The margins of 0.5 and 1 px allow for fractional layout sizes.
    dir.schreiben("End.txt", R"(<script>
const w = innerWidth;
let s = 'seite=' + (document.documentElement.scrollWidth <= w) + ' breite=' + w;
for (const t of document.querySelectorAll('table.zylmarek')) {
  const box = t.parentElement, r = t.getBoundingClientRect(), b = box.getBoundingClientRect();
  const st = getComputedStyle(t), sb = getComputedStyle(box);
  const sichtbar = r.width > 0 && r.height > 0 && st.visibility === 'visible' && sb.visibility === 'visible';
  const rollt = ['auto', 'scroll'].includes(sb.overflowX) && box.scrollWidth >= r.width - 1 &&
                b.left >= 0 && b.right <= w + 0.5;
  let drin = true;
  for (const c of t.querySelectorAll('caption, th, td')) {
    const q = c.getBoundingClientRect();
    if (q.left < -0.5 || q.right > w + 0.5) drin = false;
  }
  s += ' tafel=' + (sichtbar && (rollt || drin));
}
const p = document.createElement('p');
p.id = 'ergebnis';
p.textContent = s;
document.body.appendChild(p);
</script>
</body></html>
)");
    const e2e::Ergebnis e = Ausfuehren(dir.pfad());
    ASSERT_EQ(e.status, 0) << e.fehler;
    for (const int breite : {360, 1280}) {
        SCOPED_TRACE(breite);
        const std::string seite = "seite" + std::to_string(breite) + ".html";
        // The outer page waits for the frame's load event, because the inner script has written
        // its result by then. The copy gets an id of its own, so the two paragraphs cannot be
        // confused.
        dir.schreiben(seite, "<!DOCTYPE html>\n<html><body style=\"margin:0\">\n<iframe id=\"f\" src=\"ZylMarek.htm\" "
                             "style=\"width:" + std::to_string(breite) +
                                 "px;height:900px;border:0\"></iframe>\n<script>\n"
                             "document.getElementById('f').addEventListener('load', () => {\n"
                             "  const d = document.getElementById('f').contentDocument;\n"
                             "  const p = document.createElement('p');\n  p.id = 'aussen';\n"
                             "  p.textContent = d.getElementById('ergebnis').textContent;\n"
                             "  document.body.appendChild(p);\n});\n</script>\n</body></html>\n");
        TempVerzeichnis profil;
        // the frame's document is read from the outer page: both files, one origin
        std::string befehl = "timeout 120 " + chromium +
                             " --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking"
                             " --disable-component-update --disable-sync --allow-file-access-from-files"
                             " --user-data-dir=" + profil.pfad() + " --window-size=" + std::to_string(breite + 40) +
                             ",1000 --dump-dom file://" + dir.datei(seite);
        // Chromium's sandbox refuses to run as root
        if (::geteuid() == 0) befehl += " --no-sandbox";
        // A browser that hangs is ended by timeout after 120 seconds with a status other than 0,
        // so the test fails instead of blocking.
        const Ausgabe a = Befehl(befehl, false);
        ASSERT_EQ(a.status, 0) << a.text;
        // This is the form of the element in the dumped DOM. The script's source, which is dumped
        // too, only contains p.id = 'aussen' and cannot match.
        const std::size_t p = a.text.find("<p id=\"aussen\">");
        ASSERT_NE(p, std::string::npos) << a.text.substr(0, 2000);
        const std::size_t anfang = p + std::string("<p id=\"aussen\">").size();
        const std::string ergebnis = a.text.substr(anfang, a.text.find("</p>", anfang) - anfang);
        // The width is part of the expected prefix, which proves that the frame and not the wider
        // window was measured. The blank after it keeps 360 from matching 3600.
        EXPECT_EQ(ergebnis.rfind("seite=true breite=" + std::to_string(breite) + " ", 0), 0u) << ergebnis;
        // Three in a row prove that enough tables were there to be judged; the next check extends
        // the demand to any further ones.
        EXPECT_NE(ergebnis.find(" tafel=true tafel=true tafel=true"), std::string::npos) << ergebnis;
        EXPECT_EQ(ergebnis.find("tafel=false"), std::string::npos) << ergebnis;
    }
}

}  // namespace
