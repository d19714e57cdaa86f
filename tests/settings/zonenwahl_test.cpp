#include "settings/zonenwahl.h"

#include <gtest/gtest.h>

#include "settings/einstellungen.h"

namespace {

constexpr long double kUnixJD = 2440587.5L;  // JD of 1970 Jan 1, 0h UT
constexpr long double kSekunde = 1.0L / 86400.0L;

long double JD(long long unix_sekunden) { return kUnixJD + static_cast<long double>(unix_sekunden) / 86400.0L; }

settings::EinstellungsSatz Satz(long long start, long double delta, bool auto_sommerzeit, const char* name) {
    settings::EinstellungsSatz e{};
    e.BasisZeitzone = 1.0F;
    e.Zeitzone = 1.0F;
    e.AutoSommerzeit = auto_sommerzeit;
    e.ZeitzonenName = name;
    e.Startdat = e.AktDatum = JD(start);
    e.DeltaTab = delta;
    return e;
}

// The second table across a change of zone: the local time of day of the
// first stays; without a change it is DeltaTab days later.
TEST(Zonenwahl, ZweiteTafel) {
    struct Fall {
        const char* was;
        long long start;  // Unix time of the first table
        long double delta;
        bool regel;
        const char* name;
        long long zweite;  // Unix time of the second table
        float zone1, zone2;
    };
    const Fall kFaelle[] = {
        // 2026-10-24 22:05 UTC (00:05 MESZ) + 7 d: 2026-10-31 23:05 UTC (00:05 MEZ)
        {"October, rule", 1792879500, 7, true, "", 1792879500 + 7 * 86400 + 3600, 2, 1},
        {"October, named zone", 1792879500, 7, false, "Europe/Berlin", 1792879500 + 7 * 86400 + 3600, 2, 1},
        // back across the change: 2026-10-31 23:05 UTC (00:05 MEZ) - 7 d: 2026-10-24 22:05 UTC
        {"October, backwards", 1793487900, -7, true, "", 1793487900 - 7 * 86400 - 3600, 1, 2},
        // 2026-03-22 01:30 UTC (02:30 MEZ) + 7 d: 2026-03-29 00:30 UTC, printed 02:30 MESZ
        {"March, rule", 1774143000, 7, true, "", 1774143000 + 7 * 86400 - 3600, 1, 2},
        {"no rule", 1792879500, 7, false, "", 1792879500 + 7 * 86400, 1, 1},
        // New York: 2026-10-31 12:00 UTC (08:00 EDT) + 1 d: 2026-11-01 13:00 UTC (08:00 EST)
        {"New York", 1793448000, 1, false, "America/New_York", 1793534400 + 3600, -4, -5},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        const settings::EinstellungsSatz e = Satz(f.start, f.delta, f.regel, f.name);
        const settings::Tafelbeginn erste = settings::ErsteTafel(e);
        EXPECT_EQ(erste.zone.zone, f.zone1);
        const settings::Tafelbeginn zweite = settings::ZweiteTafel(e, erste.zone);
        EXPECT_EQ(zweite.zone.zone, f.zone2);
        EXPECT_NEAR(double(zweite.datum - JD(f.zweite)), 0.0, double(kSekunde) / 100);
    }
}

// MEZ and MESZ only for the zones that say CET and CEST.
TEST(Zonenwahl, MezNamen) {
    const struct {
        const char* name;
        float zone;
        bool mez;
    } kFaelle[] = {
        {"Europe/Berlin", 1, true}, {"Europe/London", 0, false}, {"Africa/Lagos", 1, false}, {"Europe/Helsinki", 2, false},
    };
    for (const auto& f : kFaelle) {
        SCOPED_TRACE(f.name);
        const settings::EinstellungsSatz e = Satz(1734775200, 0, false, f.name);  // 2024-12-21 10:00 UTC
        const settings::Tafelzone z = settings::ZoneBei(e, e.AktDatum, 7.0F);
        EXPECT_EQ(z.zone, f.zone);
        EXPECT_EQ(z.mez_namen, f.mez);
    }
}

}  // namespace
