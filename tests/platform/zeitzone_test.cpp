// Named zones from the system's time-zone database: offsets and abbreviations
// on both sides of the changes of summer time, and the names that are refused.

#include <gtest/gtest.h>

#include <string>

#include "platform/zeitzone.h"

namespace {

using platform::ZeitzonenNameBekannt;
using platform::ZonenStandBei;

// Unix time of a UTC calendar instant (days from civil, proleptic Gregorian).
long long Unix(int j, int m, int t, int h, int min) {
    j -= m <= 2;
    const long long era = (j >= 0 ? j : j - 399) / 400;
    const long long yoe = j - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return (era * 146097 + doe - 719468) * 86400 + h * 3600 + min * 60;
}

TEST(Zeitzone, VersatzUndKuerzel) {
    struct Fall {
        const char* name;
        long long t;
        long sekunden;
        const char* kuerzel;
    };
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
        const auto s = ZonenStandBei(f.name, f.t);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->sekunden_ost, f.sekunden);
        EXPECT_EQ(s->kuerzel, f.kuerzel);
        // asked again (the kept answer) and after another zone: the same
        EXPECT_EQ(ZonenStandBei(f.name, f.t)->sekunden_ost, f.sekunden);
    }
}

TEST(Zeitzone, UnbekannteNamen) {
    const char* const namen[] = {"",        "Mars/Olympus_Mons", "../../../etc/passwd", "/etc/localtime",
                                 ":Europe/Berlin", "Europe//Berlin", "Europe/Berlin/", "CET-1CEST,M3.5.0,M10.5.0/3",
                                 "EST5EDT4",       "Europe/Berlin\n", "Europe",        "Europe/../Europe/Berlin"};
    for (const char* n : namen) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(ZeitzonenNameBekannt(n));
        EXPECT_FALSE(ZonenStandBei(n, 0).has_value());
    }
    EXPECT_TRUE(ZeitzonenNameBekannt("Europe/Berlin"));
    EXPECT_TRUE(ZeitzonenNameBekannt("America/Argentina/Buenos_Aires"));
    EXPECT_TRUE(ZeitzonenNameBekannt("Etc/GMT+5"));
}

}  // namespace
