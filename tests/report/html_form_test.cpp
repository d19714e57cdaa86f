/*
 * Checks the pieces of the HTML report: time stamps, clock texts, escaped text, and the search for
 * the character set that a page declares. The search is done by an object that takes a line in
 * parts and is told of line ends separately, so its result must not depend on where the text was
 * cut. A further check compares a declared name with the encoding actually written.
 */
#include "report/html_form.h"

#include <gtest/gtest.h>

#include <string>

#include "report/zeichensatzangabe.h"

namespace {

// Julian dates begin at noon, so midnight UT ends in .5.
constexpr long double kTag = 2461408.5L;  // 2027-01-03 0h UT
constexpr long double kStunde = 1.0L / 24.0L;

TEST(HtmlZeitpunkt, DieGedruckteMinuteAmTagDesEreignisses) {
    struct Fall {
        const char* name;
        long double jd;  // the event's instant [JD, UT]
        double stunden;  // the local time of day the search gives [h]
        float zone;
        const char* erwartet;
    };
    // The jd fixes the date and stunden the printed minute; the two differ by the zone. In the
    // first case 6.7533 h UT + 1 = 7.7533 h, or 465.2 minutes, printed as 07:45. In the evening
    // case -1.78333 + 1 = -0.78333 h falls before local midnight, hence 2 January. With zone 5.75
    // the UT date is still 2 January, but the local one is the 3rd.
    const Fall faelle[] = {
        {"morning, MEZ", kTag + 6.7533L * kStunde, 7.7533, 1.0f, "2027-01-03T07:45+01:00"},
        // 23:59:45 prints as 24h 0m: the next day's first minute
        {"just before midnight", kTag + 22.995833L * kStunde, 23.995833, 1.0f, "2027-01-04T00:00+01:00"},
        // a fixed-position rise on the evening before its culmination
        {"the evening before", kTag - 1.78333L * kStunde, 23.21667, 1.0f, "2027-01-02T23:13+01:00"},
        {"west, a half hour", kTag + 12.0L * kStunde, 8.5, -3.5f, "2027-01-03T08:30-03:30"},
        {"east, three quarters, the next local date", kTag - 4.0L * kStunde, 1.75, 5.75f,
         "2027-01-03T01:45+05:45"},
        {"UT", kTag + 0.5L * kStunde, 0.5, 0.0f, "2027-01-03T00:30+00:00"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(report::HtmlZeitpunkt(f.jd, f.stunden, f.zone), f.erwartet);
    }
}

TEST(HtmlText, UhrzeitUndZeichen) {
    struct Fall {
        double stunden;
        const char* text;
    };
    // Minutes are rounded and padded with a blank. 23.9999 h is 1439.99 minutes and prints as 24h
    // 0m; it isn't wrapped to 0h.
    const Fall zeiten[] = {{7.75, "7h45m"}, {13.0 + 5.0 / 60.0, "13h 5m"}, {23.9999, "24h 0m"}, {0.0, "0h 0m"}};
    for (const Fall& f : zeiten) EXPECT_EQ(report::UhrzeitText(f.stunden), f.text) << f.stunden;
    EXPECT_EQ(report::HtmlText("A&B <\"C\"> 'D' \xC3\xA4"), "A&amp;B &lt;&quot;C&quot;&gt; 'D' \xC3\xA4");
}

TEST(Zeichensatzangabe, ErsteAngabeAusserhalbVonKommentaren) {
    struct Fall {
        const char* name;
        std::string text;
        const char* angabe;  // nullptr: none
        unsigned zeile;
    };
    const Fall faelle[] = {
        {"meta charset", "<html>\n<head>\n<meta charset=\"utf-8\">\n", "utf-8", 3},
        {"unquoted, self-closing", "<meta charset=windows-1252/>", "windows-1252", 1},
        {"http-equiv", "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=ISO-8859-1\">", "ISO-8859-1", 1},
        {"a tag over lines", "\n<meta\n  charset = 'UTF-8'\n>", "UTF-8", 2},
        {"in a comment", "<!-- <meta charset=\"utf-8\"> -->\n<p>", nullptr, 0},
        {"after a comment", "<!-- x -- y -->\n<meta charset=\"koi8-r\">", "koi8-r", 2},
        {"the first one counts", "<meta charset=utf-8><meta charset=latin1>", "utf-8", 1},
        {"another tag", "<metadata charset=utf-8><p charset=utf-8>", nullptr, 0},
        {"no value", "<meta charset=>", nullptr, 0},
        {"none at all", "<p>charset=utf-8</p>", nullptr, 0},
    };
    for (const Fall& f : faelle) {
        // whole, and in pieces of one and of three bytes
        for (const std::size_t stueck : {f.text.size(), std::size_t{1}, std::size_t{3}}) {
            SCOPED_TRACE(std::string(f.name) + ", pieces of " + std::to_string(stueck));
            // The object keeps its place in the text between calls, so each run needs a new one.
            report::ZeichensatzSpuerer s;
            // line ends come apart, as the file copy hands them over
            for (std::size_t a = 0; a < f.text.size(); a += stueck) {
                const std::string t = f.text.substr(a, stueck);
                std::size_t b = 0;
                // Hands over the text before each line end, then the line end itself. The rest
                // after the last one goes out below and may be empty.
                for (std::size_t n; (n = t.find('\n', b)) != std::string::npos; b = n + 1) {
                    s.Teil(t.substr(b, n - b));
                    s.ZeilenEnde();
                }
                s.Teil(t.substr(b));
            }
            ASSERT_EQ(s.Angabe().has_value(), f.angabe != nullptr);
            // Without a declaration there is no value to read below.
            if (f.angabe == nullptr) continue;
            EXPECT_EQ(s.Angabe()->name, f.angabe);
            EXPECT_EQ(s.Angabe()->zeile, f.zeile);
        }
    }
}

TEST(Zeichensatzangabe, WieEinBrowserSieLiest) {
    struct Fall {
        const char* angabe;
        bool utf8, gleich;
    };
    // Browsers treat ISO-8859-1 and us-ascii as names for Windows-1252, so these match output that
    // isn't UTF-8. ISO-8859-15 is a different set and matches neither. Upper and lower case make
    // no difference.
    const Fall faelle[] = {
        {"UTF-8", true, true},         {"utf8", true, true},         {"windows-1252", true, false},
        {"Windows-1252", false, true}, {"ISO-8859-1", false, true},  {"us-ascii", false, true},
        {"utf-8", false, false},       {"iso-8859-15", false, false}, {"iso-8859-15", true, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(report::GleicherZeichensatz(f.angabe, f.utf8), f.gleich) << f.angabe << " " << f.utf8;
}

}  // namespace
