/*
 * Checks, blank for blank, the texts returned by the formatters for numbers, signs, weekdays,
 * dates, hours and angles. Most tests walk a local table of arguments and expected text; a trace
 * around each comparison names the failing row, and since the checks are non-fatal the remaining
 * rows still run. The tests keep no state between them, so their order does not matter. The last
 * one feeds extreme values to nearly all the formatters and, except for one NaN, asks only that a
 * text of sensible length comes back.
 */
#include "text/texte.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "absurde_werte.h"

namespace {

using namespace text;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// 24 h make 360 degrees. Nothing is wrapped here, so -1/60 h becomes -0.25 degrees and the
// formatter under test has to do the wrapping.
double GradAusStunden(double h) { return h * 15.0; }

struct ZahlFall {
    long double x;
    // Negative decimals mean at most that many, with trailing zeros removed after the field was
    // padded: -4 at width 8 and -3 is first "  -4.000", then "  -4", shorter than its width. Only
    // zeros behind the point may go, so 30 stays "30".
    int16_t breite, dezimalen;
    const char* text;
};

TEST(Texte, ZahlText) {
    const ZahlFall faelle[] = {
        {100.0L, 1, -2, "100"},
        {0.0L, 1, -2, "0"},
        {2.5L, 6, 2, "  2.50"},
        {1234.5L, 3, 1, "1234.5"},  // never cut
        {30.0L, 1, -3, "30"},
        {6.5L, 1, -3, "6.5"},
        {0.25L, 1, -3, "0.25"},
        {-4.0L, 1, -3, "-4"},
        {-4.0L, 8, -3, "  -4"},   // the field's leading blanks stay
        {5.5L, 10, -2, "      5.5"},
        {1e20L, 1, 0, "100000000000000000000"},
        {-0.0L, 4, 1, " 0.0"},    // negative zero is zero
        {12.34L, -5, 1, "12.3"},  // a negative width is no width
        // exact binary halves go to the even digit
        {0.125L, 1, 2, "0.12"},
        {0.375L, 1, 2, "0.38"},
        {2.5L, 1, 0, "2"},
        {3.5L, 1, 0, "4"},
        {-2.5L, 1, 0, "-2"},
        // not a half in binary: 1.005 lies below 1.005 exactly
        {1.005L, 1, 2, "1.00"},
        {0.9996L, 6, 3, " 1.000"},
    };
    for (const ZahlFall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(ZahlText(f.x, f.breite, f.dezimalen), f.text);
    }
    // a text holds at most 255 characters
    EXPECT_EQ(ZahlText(1.0L, 300, 2).size(), 255U);
    // 1e300 has 301 digits before the point, so the cut falls inside the whole number and no
    // decimals are reached.
    EXPECT_EQ(ZahlText(1e300L, 1, 100).size(), 255U);
    // The magnitude 32768 does not fit in int16_t, so the sign must be dropped in a wider type.
    EXPECT_EQ(ZahlText(1.0L, 1, -32768), "1");
}

TEST(Texte, VorzeichenText) {
    EXPECT_EQ(VorzeichenText(0.0F), " ");
    EXPECT_EQ(VorzeichenText(-0.0F), " ");
    EXPECT_EQ(VorzeichenText(0.1F), "+");
    // The sign comes from the value itself, not from a rounded one: however small, a nonzero
    // number keeps its sign.
    EXPECT_EQ(VorzeichenText(-1e-30F), "-");
}

TEST(Texte, WochentagText) {
    // 2004 Jul 11 is a Sunday; the following days in order
    const char* tage[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        // A whole Julian day number is noon UT, here 13h local time, far from either change of
        // date.
        EXPECT_EQ(WochentagText(2453198.0L + k, 1.0F), tage[k]);
    }
    // Day 0 is a Monday, so this day lies one before a Monday. The remainder of a negative number
    // must wrap around to Sunday instead of giving a negative index.
    EXPECT_EQ(WochentagText(-1e6L, 0.0F), "So");  // 1e6 = 7 * 142857 + 1
    // Julian days begin at noon, so a civil day begins at .5; the 1/24 taken off cancels the
    // zone's one hour.
    EXPECT_EQ(WochentagText(2453197.5L - 1.0L / 24, 1.0F), "So") << "local midnight starts the day";
}

struct DatumFall {
    const char* name;
    JulDatum jd;
    // Hours east of UT, added to the instant before the date is taken: 0h UT in zone -5 is 19h of
    // the day before.
    float zone;
    // Day and month carry leading zeros, while the year is filled with blanks to four places, a
    // minus sign included.
    const char* text;
};

TEST(Texte, DatumText) {
    const DatumFall faelle[] = {
        {"2004 Jul 11 13h MEZ", 2453198.0L, 1.0F, "11.07.2004"},
        {"local midnight MEZ gives the new day", 2453197.5L - 1.0L / 24, 1.0F, "11.07.2004"},
        {"one minute before local midnight", 2453197.5L - 1.0L / 24 - 1.0L / 1440, 1.0F, "10.07.2004"},
        // the nudges move the change of date 2.6 s before local midnight
        {"1 s before local midnight: already the new day", 2453197.5L - 1.0L / 24 - 1.0L / 86400, 1.0F, "11.07.2004"},
        {"3 s before local midnight: still the old day", 2453197.5L - 1.0L / 24 - 3.0L / 86400, 1.0F, "10.07.2004"},
        // where the day number (0.50001) has moved and the day fraction
        // (0.500001) has not: never the day after tomorrow, never day 32
        {"2 s before local midnight: the new day, not the 12th", 2453197.5L - 1.0L / 24 - 2.0L / 86400, 1.0F,
         "11.07.2004"},
        {"2.63 s before the end of July: not the 32nd", 2453218.5L - 1.0L / 24 - 2.63L / 86400, 1.0F, "01.08.2004"},
        {"UT midnight", 2453197.5L, 0.0F, "11.07.2004"},
        {"New Year at local midnight", 2453371.5L - 1.0L / 24, 1.0F, "01.01.2005"},
        {"one minute before New Year", 2453371.5L - 1.0L / 24 - 1.0L / 1440, 1.0F, "31.12.2004"},
        {"0h UT of Jul 12 is Jul 11 in zone -5", 2453198.5L, -5.0F, "11.07.2004"},
        {"19:00 UT of Jul 11 is Jul 12 in zone 5.5", 2453198.2916666667L, 5.5F, "12.07.2004"},
        {"first Gregorian day", 2299160.5L, 0.0F, "15.10.1582"},
        {"a year below 1000 keeps its blank (Meeus ex. 7.b)", 1842713.0L, 0.0F, "27.01. 333"},
        {"a negative year (Meeus ex. 7.d)", 1507900.13L, 0.0F, "28.05.-584"},
    };
    for (const DatumFall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(DatumText(f.jd, f.zone), f.text);
    }
}

// The total is rounded to whole minutes before it is split: 23.999 h is 1439.94 min, becomes 1440
// and reads "24h 0m", neither "23h60m" nor " 0h 0m".
TEST(Texte, StundenMinutenText) {
    const struct {
        float h;
        const char* text;
    } faelle[] = {
        {5.05F, " 5h 3m"},
        {13.5F, "13h30m"},
        {0.0F, " 0h 0m"},
        {12.0F, "12h 0m"},
        {23.999F, "24h 0m"},
        {23.9999F, "24h 0m"},
        {9.999F, "10h 0m"},
        {0.0083F, " 0h 0m"},
        {0.0084F, " 0h 1m"},
        // exact half minutes go to the even minute
        {0.125F, " 0h 8m"},   // 7.5 min
        {0.375F, " 0h22m"},   // 22.5 min
        {0.625F, " 0h38m"},   // 37.5 min
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(StundenMinutenText(f.h), f.text);
    }
}

// Wrapping into one turn comes before rounding. So -90 degrees becomes 270 and reads 18h, but 23h
// 59.96m rounds up to 24h and is not wrapped again.
TEST(Texte, RektaszensionText) {
    const struct {
        const char* name;
        double winkel;
        const char* text;
    } faelle[] = {
        {"5h 12.3m", GradAusStunden(5.0 + 12.3 / 60), " 5h 12.3m"},
        {"23h 0.5m", GradAusStunden(23.0 + 0.5 / 60), "23h  0.5m"},
        {"-90 deg wraps to 18h", -90.0, "18h  0.0m"},
        {"-1 min wraps to 23h 59m", GradAusStunden(-1.0 / 60), "23h 59.0m"},
        {"zero", 0.0, " 0h  0.0m"},
        {"negative zero", -0.0, " 0h  0.0m"},
        {"12h", 180.0, "12h  0.0m"},
        {"beyond a full turn", 360.0 + GradAusStunden(1.0), " 1h  0.0m"},
        {"rounds up to 24h", GradAusStunden(23.0 + 59.96 / 60), "24h  0.0m"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(RektaszensionText(f.winkel), f.text);
    }
}

// The sign has a column of its own ahead of the padded degrees, so -0.5 keeps its minus although
// its degrees read 0. Exactly zero shows no sign.
TEST(Texte, DeklinationText) {
    const struct {
        double grad;
        // The degree sign is the single byte B0. A hex escape takes in every hex digit that
        // follows, so the blank after it also ends the escape.
        const char* text;
    } faelle[] = {
        {23.0 + 26.0 / 60, "  +23\xB0 26'"},
        {-5.5, "  - 5\xB0 30'"},
        {0.0, "    0\xB0  0'"},
        {23.995, "  +24\xB0  0'"},  // the minutes never read 60
        {-0.5, "  - 0\xB0 30'"},
        {90.0, "  +90\xB0  0'"},
        {-90.0, "  -90\xB0  0'"},
        {270.0, "  -90\xB0  0'"},   // above 180 deg: one turn back
        {-45.0 - 59.9 / 60, "  -46\xB0  0'"},
        // 0.00001 deg lifts a half arcminute that lies just below the half
        {30.5 / 60 - 1e-7, "  + 0\xB0 31'"},
        {-30.5 / 60 + 1e-7, "  - 0\xB0 31'"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.grad);
        EXPECT_EQ(DeklinationText(f.grad), f.text);
    }
}

// The first angle is brought into one turn and has no sign (730 reads 10); the second is signed
// like a declination. The lift of 0.00001 degrees is 0.0006', enough to carry 10.499994' over the
// half to 11', and it acts away from zero for negative angles.
TEST(Texte, WinkelPaarText) {
    const struct {
        double l, b;
        const char* text;
    } faelle[] = {
        {359.9999, 0.0, " 360\xB0  0'    0\xB0  0'"},
        {123.45, 1.0 + 14.0 / 60, " 123\xB0 27'  + 1\xB0 14'"},
        {-90.0, -45.5, " 270\xB0  0'  -45\xB0 30'"},
        {0.0, 90.0, "   0\xB0  0'  +90\xB0  0'"},
        {730.0, -0.25, "  10\xB0  0'  - 0\xB0 15'"},
        {-0.0001, 0.0, " 360\xB0  0'    0\xB0  0'"},  // just below 0 wraps, rounds to 360
        {10.5 / 60 - 1e-7, -10.5 / 60 + 1e-7, "   0\xB0 11'  - 0\xB0 11'"},  // the 0.00001 deg lift
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(WinkelPaarText(f.l, f.b), f.text);
    }
}

// Absurd arguments: defined text, no hang, no sanitizer report.
TEST(Texte, UnsinnigeArgumente) {
    for (const long double wert : absurd::kDaten) {
        const double x = double(wert);
        SCOPED_TRACE(x);
        EXPECT_FALSE(ZahlText(x, 5, -2).empty());
        EXPECT_FALSE(WochentagText(x, 1.0F).empty());
        // Ten characters are the shortest date, "11.07.2004"; a year of more than four places
        // makes it longer, hence a lower bound.
        EXPECT_EQ(DatumText(x, 1.0F).size() >= 10U, true);
        EXPECT_FALSE(StundenMinutenText(static_cast<float>(x)).empty());
        EXPECT_FALSE(RektaszensionText(x).empty());
        EXPECT_FALSE(DeklinationText(x).empty());
        EXPECT_FALSE(WinkelPaarText(x, x).empty());
    }
    // NaN reads the same as zero, without a sign.
    EXPECT_EQ(DeklinationText(kNaN), "    0\xB0  0'");
}

}  // namespace
