// Named zones from the system's time-zone database: offsets and abbreviations
// on both sides of the changes of summer time, the names that are refused, and
// the check of the compiled zone files.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/zeitzone.h"
#include "tzif_bau.h"

namespace {

using platform::TzifZustaende;
using platform::ZeitzonenNameBekannt;
using platform::ZonenAuskunft;
using platform::ZonenStand;
using platform::ZonenStandBei;

// Binary mode keeps the bytes of zone files as they are. A file that can't be opened gives an
// empty string, which the callers have to tell apart from content themselves.
std::string Lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Unix time of a UTC calendar instant (days from civil, proleptic Gregorian).
long long Unix(int j, int m, int t, int h, int min) {
    // January and February count as months 11 and 12 of the previous year, which puts the leap day
    // at the very end of a year.
    j -= m <= 2;
    // Blocks of 400 years; the -399 makes the division round down for negative years too.
    const long long era = (j >= 0 ? j : j - 399) / 400;
    const long long yoe = j - era * 400;
    // Days since 1 March. (153 * months + 2) / 5 gives the days before the month: for July 4
    // months have passed, 614 / 5 = 122 = 31 + 30 + 31 + 30.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 days make 400 years, and 719468 days lie between 0000-03-01 and 1970-01-01. Check
    // with 1 January 1970: year 1969, era 4, yoe 369, doy 306, doe 135080; 584388 + 135080 -
    // 719468 = 0.
    return (era * 146097 + doe - 719468) * 86400 + h * 3600 + min * 60;
}

TEST(Zeitzone, VersatzUndKuerzel) {
    struct Fall {
        const char* name;
        long long t;
        // Seconds to add to UTC for local time, positive to the east: New York in winter is
        // -18000, five hours behind.
        long sekunden;
        const char* kuerzel;
    };
    // Pairs one minute apart pin the change to its exact instant: the new offset already holds at
    // the instant itself. Sydney has its summer time in December, so a mix-up of the hemispheres
    // would show.
    const Fall faelle[] = {
        {"Europe/Berlin", Unix(2026, 12, 24, 12, 0), 3600, "CET"},
        {"Europe/Berlin", Unix(2026, 7, 1, 12, 0), 7200, "CEST"},
        // the European change: 29.03.2026 01:00 UTC
        {"Europe/Berlin", Unix(2026, 3, 29, 0, 59), 3600, "CET"},
        {"Europe/Berlin", Unix(2026, 3, 29, 1, 0), 7200, "CEST"},
        {"Australia/Sydney", Unix(2026, 12, 24, 0, 0), 39600, "AEDT"},
        {"Australia/Sydney", Unix(2026, 7, 1, 0, 0), 36000, "AEST"},
        // the US change: 08.03.2026 07:00 UTC (2 h EST)
        {"America/New_York", Unix(2026, 3, 8, 6, 59), -18000, "EST"},
        {"America/New_York", Unix(2026, 3, 8, 7, 0), -14400, "EDT"},
        {"Europe/London", Unix(2026, 7, 1, 12, 0), 3600, "BST"},
        {"Africa/Lagos", Unix(2026, 7, 1, 12, 0), 3600, "WAT"},
        {"Europe/Helsinki", Unix(2026, 1, 15, 12, 0), 7200, "EET"},
        {"Asia/Kolkata", Unix(2026, 1, 15, 12, 0), 19800, "IST"},
        {"UTC", Unix(2026, 7, 1, 12, 0), 0, "UTC"},
        // long before and after the tables of the file: its rule still holds
        {"Europe/Berlin", Unix(2150, 7, 1, 12, 0), 7200, "CEST"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + " @" + std::to_string(f.t));
        const ZonenAuskunft s = ZonenStandBei(f.name, f.t);
        // Stops the test before the state is read, as the answer may also be of another kind.
        ASSERT_EQ(s.art, ZonenAuskunft::Art::Stand);
        EXPECT_EQ(s.stand.sekunden_ost, f.sekunden);
        EXPECT_EQ(s.stand.kuerzel, f.kuerzel);
        // asked again (the kept answer) and after another zone: the same
        EXPECT_EQ(ZonenStandBei(f.name, f.t).stand.sekunden_ost, f.sekunden);
    }
}

TEST(Zeitzone, UnbekannteNamen) {
    // Paths that leave the database, absolute paths, doubled or trailing slashes, a directory and
    // a control character are all refused. So are POSIX rule strings, which the C library itself
    // would take as a value of TZ.
    const char* const namen[] = {"",        "Mars/Olympus_Mons", "../../../etc/passwd", "/etc/localtime",
                                 ":Europe/Berlin", "Europe//Berlin", "Europe/Berlin/", "CET-1CEST,M3.5.0,M10.5.0/3",
                                 "EST5EDT4",       "Europe/Berlin\n", "Europe",        "Europe/../Europe/Berlin",
                                 // files of the database that are no zone
                                 "localtime", "posixrules", "Factory", "right/Europe/Berlin", "posix/Europe/Berlin",
                                 "zone.tab", "tzdata.zi", "leapseconds"};
    // Both entry points must agree, so that a name refused by the check can't get an answer by
    // asking for its state directly.
    for (const char* n : namen) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(ZeitzonenNameBekannt(n));
        EXPECT_EQ(ZonenStandBei(n, 0).art, ZonenAuskunft::Art::Unbekannt);
    }
    EXPECT_TRUE(ZeitzonenNameBekannt("Europe/Berlin"));
    EXPECT_TRUE(ZeitzonenNameBekannt("America/Argentina/Buenos_Aires"));
    // Digits and a plus sign belong to real names, so a filter on characters has to let them
    // through.
    EXPECT_TRUE(ZeitzonenNameBekannt("Etc/GMT+5"));
    // Passes as well where the link isn't installed; if the file is there, the name must be known.
    EXPECT_TRUE(ZeitzonenNameBekannt("US/Eastern") || !std::ifstream("/usr/share/zoneinfo/US/Eastern"));  // a link
}

// Every zone and link that the system's database lists is a sound file whose
// states include what the C library answers, before, during and after its
// transitions.
TEST(Tzif, JedeZoneDerDatenbank) {
    // The database's text form. A zone line starts with Z and the zone's name; a link line is L,
    // the target, then the additional name, hence a in one case and b in the other.
    std::istringstream zi(Lesen("/usr/share/zoneinfo/tzdata.zi"));
    std::vector<std::string> namen;
    for (std::string zeile; std::getline(zi, zeile);) {
        std::istringstream z(zeile);
        std::string art, a, b;
        z >> art >> a >> b;
        // Factory is listed as a zone but belongs to the names that are refused, so it would fail
        // the check below.
        if (art == "Z" && a != "Factory") namen.push_back(a);
        if (art == "L") namen.push_back(b);
    }
    // A missing or unreadable list would leave the loop below with nothing to check; this stops
    // the test instead.
    ASSERT_GT(namen.size(), 400u);
    int geprueft = 0;
    for (const std::string& n : namen) {
        const std::string datei = Lesen("/usr/share/zoneinfo/" + n);
        if (datei.empty()) continue;  // a link whose file another package installs
        SCOPED_TRACE(n);
        ASSERT_TRUE(TzifZustaende(datei).has_value());
        EXPECT_TRUE(ZeitzonenNameBekannt(n));
        // 1800, 1950, 2026 and 2150
        for (const long long t : {-5364662400LL, -631152000LL, 1774143000LL, 5680281600LL})
            EXPECT_EQ(ZonenStandBei(n, t).art, ZonenAuskunft::Art::Stand) << t;
        ++geprueft;
    }
    // Counts the files really examined, so that skipping absent ones can't hollow out the test.
    EXPECT_GT(geprueft, 400);
}

// The base plan for the sound and the damaged files. Each transition names its type by index, so
// the first one leads to CEST (2). KaputteDateien computes byte positions from this plan: 3
// transitions, 3 types, 13 bytes of abbreviations with their NULs and a rule of 26 characters. A
// change here moves those positions.
tzif::Bauplan Berlin() {
    tzif::Bauplan b;
    b.typen = {{3208, false, "LMT"}, {3600, false, "CET"}, {7200, true, "CEST"}};
    b.uebergaenge = {{-1693706400LL, 2}, {-1680483600LL, 1}, {-1663455600LL, 2}};
    b.regel = "CET-1CEST,M3.5.0,M10.5.0/3";
    return b;
}

// Sound files: the states of their types and of their rule string.
TEST(Tzif, ZustaendeGesunderDateien) {
    // A file with a single type and no transitions, so whatever follows {0, "UTC"} in the result
    // comes from the rule string.
    const auto mit_regel = [](const std::string& regel) {
        tzif::Bauplan b;
        b.typen = {{0, false, "UTC"}};
        b.regel = regel;
        return tzif::Bauen(b);
    };
    tzif::Bauplan v1 = Berlin();
    v1.version = '\0';
    tzif::Bauplan v4 = Berlin();
    v4.version = '4';
    // The states are expected in order, first those of the types, then standard and summer time of
    // the rule, with repeats kept: CET and CEST appear twice for version 2. Version 1 has no rule
    // and ends after the types. Offsets in a rule count west as positive, so "<+0530>-5:30" gives
    // +19800. Without an offset of its own, summer time is one hour ahead: EST5EDT gives -18000
    // and -14400.
    const struct {
        const char* was;
        std::string datei;
        std::vector<ZonenStand> staende;
    } kFaelle[] = {
        {"version 2", tzif::Bauen(Berlin()),
         {{3208, "LMT"}, {3600, "CET"}, {7200, "CEST"}, {3600, "CET"}, {7200, "CEST"}}},
        {"version 1", tzif::Bauen(v1), {{3208, "LMT"}, {3600, "CET"}, {7200, "CEST"}}},
        {"version 4", tzif::Bauen(v4),
         {{3208, "LMT"}, {3600, "CET"}, {7200, "CEST"}, {3600, "CET"}, {7200, "CEST"}}},
        {"no rule string", mit_regel(""), {{0, "UTC"}}},
        {"bracketed names", mit_regel("<+0530>-5:30"), {{0, "UTC"}, {19800, "+0530"}}},
        {"negative summer time", mit_regel("IST-1GMT0,M10.5.0,M3.5.0/1"), {{0, "UTC"}, {3600, "IST"}, {0, "GMT"}}},
        {"summer time an hour ahead", mit_regel("EST5EDT,M3.2.0,M11.1.0"),
         {{0, "UTC"}, {-18000, "EST"}, {-14400, "EDT"}}},
        {"hours of change below zero", mit_regel("<-02>2<-01>,M3.5.0/-1,M10.5.0/0"),
         {{0, "UTC"}, {-7200, "-02"}, {-3600, "-01"}}},
        {"seconds", mit_regel("LMT-0:53:28"), {{0, "UTC"}, {3208, "LMT"}}},
        {"largest offset", mit_regel("<+2359>-23:59:59"), {{0, "UTC"}, {86399, "+2359"}}},
    };
    for (const auto& f : kFaelle) {
        SCOPED_TRACE(f.was);
        const auto z = TzifZustaende(f.datei);
        ASSERT_TRUE(z.has_value());
        EXPECT_EQ(*z, f.staende);
    }
}

// Damaged, cut and crafted files are refused, and every cut of a real one.
TEST(Tzif, KaputteDateien) {
    const std::string gut = tzif::Bauen(Berlin());
    // The undamaged file has to be accepted, or the refusals below would prove nothing about the
    // damage.
    ASSERT_TRUE(TzifZustaende(gut).has_value());
    // The search starts at 4 to pass over the magic of the first header at 0.
    const std::size_t kopf2 = gut.find("TZif", 4);  // the second header
    // a copy with the 32-bit word at pos set to w (the counts: 20 isut, 24 isstd, 28 leap, 32 time, 36 type, 40 char)
    const auto wort = [](std::string s, std::size_t pos, std::uint32_t w) {
        std::string b;
        tzif::Wort(b, w, 4);
        return s.replace(pos, 4, b);
    };
    const auto byte = [](std::string s, std::size_t pos, char c) {
        s[pos] = c;
        return s;
    };
    // Changes the plan before the file is built, whereas wort and byte patch bytes of the finished
    // file and keep its length.
    const auto plan = [](auto aendern) {
        tzif::Bauplan b = Berlin();
        aendern(b);
        return tzif::Bauen(b);
    };
    // A header has 44 bytes, and each transition of the second block takes 9: an 8-byte time and a
    // 1-byte type index. A type takes 6 bytes: the offset in 0..3, the summer-time flag at 4, the
    // abbreviation index at 5. The abbreviations follow, so typen2 + 3 * 6 + 12 is their last NUL.
    const std::size_t typen2 = kopf2 + 44 + 3 * 9;  // the types of the second block
    // Each case departs from the sound file in one respect, apart from the one with several counts
    // at their largest. Size - 28 is the line end before the rule, as 26 characters and the
    // closing line end follow it. Counts of 0xFFFFFFFF make block sizes that don't fit into 32
    // bits. A type index is one byte, so a 257th type could never be named.
    const struct {
        const char* was;
        std::string datei;
    } kFaelle[] = {
        {"empty", ""},
        {"magic only", "TZif"},
        {"header only", gut.substr(0, 44)},
        {"a byte beyond", gut + "x"},
        {"rule string without its line end", gut.substr(0, gut.size() - 1)},
        {"rule string without a line before it", byte(gut, gut.size() - 28, 'x')},
        {"version 1 (the byte '1')", byte(gut, 4, '1')},
        {"second magic broken", byte(gut, kopf2, 'X')},
        {"first block's counts beyond the file", wort(gut, 32, 0xFFFFFFFF)},
        {"second block's counts beyond the file", wort(gut, kopf2 + 36, 0xFFFFFFFF)},
        {"every count at its largest", wort(wort(wort(gut, 32, 0xFFFFFFFF), 40, 0xFFFFFFFF), 28, 0xFFFFFFFF)},
        {"flags of standard time for one of three types", wort(gut, kopf2 + 24, 1)},
        {"no type", plan([](tzif::Bauplan& b) { b.typen.clear(); b.uebergaenge.clear(); b.regel.clear(); })},
        {"257 types", plan([](tzif::Bauplan& b) { b.typen.resize(257, tzif::Typ{0, false, "ABC"}); })},
        {"transition to a type that does not exist", plan([](tzif::Bauplan& b) { b.uebergaenge[1].second = 3; })},
        {"transitions out of order", plan([](tzif::Bauplan& b) { std::swap(b.uebergaenge[0], b.uebergaenge[1]); })},
        {"two transitions at one instant", plan([](tzif::Bauplan& b) { b.uebergaenge[1].first = b.uebergaenge[0].first; })},
        {"offset of -2^31 s", plan([](tzif::Bauplan& b) { b.typen[0].versatz = INT32_MIN; })},
        {"summer-time flag 2", byte(gut, typen2 + 4, 2)},
        {"abbreviation index beyond the abbreviations", byte(gut, typen2 + 5, 40)},
        {"abbreviation without its NUL", byte(gut, typen2 + 3 * 6 + 12, 'X')},
        {"rule string with a control byte", plan([](tzif::Bauplan& b) { b.regel = "CET-1CEST\x1b"; })},
        {"rule string with a zone's name", plan([](tzif::Bauplan& b) { b.regel = "Europe/Berlin"; })},
        {"rule string without an offset", plan([](tzif::Bauplan& b) { b.regel = "CET"; })},
        {"rule string with a short name", plan([](tzif::Bauplan& b) { b.regel = "CE-1"; })},
        {"rule string with 25 hours", plan([](tzif::Bauplan& b) { b.regel = "CET-25"; })},
        {"rule string with 60 minutes", plan([](tzif::Bauplan& b) { b.regel = "CET-1:60"; })},
        {"rule string with something after the offset", plan([](tzif::Bauplan& b) { b.regel = "CET-1 CEST"; })},
        {"rule string with dates of another form", plan([](tzif::Bauplan& b) { b.regel = "CET-1CEST,Q3"; })},
    };
    for (const auto& f : kFaelle) {
        SCOPED_TRACE(f.was);
        EXPECT_FALSE(TzifZustaende(f.datei).has_value());
    }
    // every cut of a file of the database
    const std::string berlin = Lesen("/usr/share/zoneinfo/Europe/Berlin");
    // Also stops here if the file is missing, since the loop below would then have no cuts to try.
    ASSERT_TRUE(TzifZustaende(berlin).has_value());
    for (std::size_t n = 0; n < berlin.size(); ++n)
        ASSERT_FALSE(TzifZustaende(berlin.substr(0, n)).has_value()) << n << " bytes";
}

}  // namespace
