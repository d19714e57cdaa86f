/*
 * Checks the conversion of a UTC instant into calendar date and time of day for a zone given in
 * hours. The first test compares exact readings, among them year changes, leap days and an instant
 * before 1970. The second feeds in zones that no calendar could follow and asks only for fields
 * within their ranges.
 */
#include "platform/uhr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using platform::Uhrablesung;
using platform::Uhrzeit;
using platform::UhrInZone;

struct AblesungsFall {
    const char* quelle;
    // Hundredths of a second since the Unix epoch, negative before it. The instant -1 must give
    // 23:59:59.99 of the day before, so days and seconds have to be rounded down, not towards
    // zero.
    std::int64_t utc_hundertstel;
    // Hours east of Greenwich; one hour is 360000 hundredths. The float 0.0001 lies slightly below
    // its decimal value, so the exact product falls just short of 36 and cutting it off would give
    // 35.
    float zone;
    Uhrablesung erwartet;
};

// Readings as `TZ=UTC date -d @SECONDS+ZONE*3600` prints them.
const AblesungsFall kAblesungen[] = {
    {"2024-12-21 10:00 UTC in zone 1", 173477520000, 1.0F, {2024, 12, 21, 11, 0, 0, 0}},
    {"the same instant in zone 10 (Sydney standard time)", 173477520000, 10.0F, {2024, 12, 21, 20, 0, 0, 0}},
    {"the same instant in zone -5 (New York standard time)", 173477520000, -5.0F, {2024, 12, 21, 5, 0, 0, 0}},
    {"the same instant in zone 5.5 (India)", 173477520000, 5.5F, {2024, 12, 21, 15, 30, 0, 0}},
    {"2025-01-01 00:00 UTC in zone -10.5: back into the old year", 173568960000, -10.5F,
     {2024, 12, 31, 13, 30, 0, 0}},
    {"2025-10-24 22:05 UTC in zone 2: the next day", 176134350000, 2.0F, {2025, 10, 25, 0, 5, 0, 0}},
    {"one hundredth before the Unix epoch", -1, 0.0F, {1969, 12, 31, 23, 59, 59, 99}},
    {"2000-02-29 (a Gregorian leap day)", 95178240000, 0.0F, {2000, 2, 29, 0, 0, 0, 0}},
    {"2100-03-01 (2100 is no leap year)", 410754240000, 0.0F, {2100, 3, 1, 0, 0, 0, 0}},
    {"0001-01-01 00:00 UTC", -6213559680000, 0.0F, {1, 1, 1, 0, 0, 0, 0}},
    {"hundredths carried: 12.34 s past the minute", 173477521234, 0.0F, {2024, 12, 21, 10, 0, 12, 34}},
    {"a zone of 0.0001 h is 36 hundredths", 173477520000, 0.0001F, {2024, 12, 21, 10, 0, 0, 36}},
};

TEST(Uhr, AblesungInZone) {
    for (const AblesungsFall& f : kAblesungen) {
        SCOPED_TRACE(f.quelle);
        const Uhrablesung a = UhrInZone(Uhrzeit{f.utc_hundertstel}, f.zone);
        EXPECT_EQ(a.jahr, f.erwartet.jahr);
        EXPECT_EQ(a.monat, f.erwartet.monat);
        EXPECT_EQ(a.tag, f.erwartet.tag);
        EXPECT_EQ(a.stunde, f.erwartet.stunde);
        EXPECT_EQ(a.minute, f.erwartet.minute);
        EXPECT_EQ(a.sekunde, f.erwartet.sekunde);
        EXPECT_EQ(a.hundertstel, f.erwartet.hundertstel);
    }
}

// Zones far beyond any on Earth and NaN still give a reading within the calendar.
TEST(Uhr, AbsurdeZonen) {
    // Converting a float beyond the integer's range, or NaN, to an integer is undefined in C++, so
    // such zones have to be caught before the conversion.
    const float kZonen[] = {1e30F, -1e30F, std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (const float z : kZonen) {
        SCOPED_TRACE(z);
        const Uhrablesung a = UhrInZone(Uhrzeit{173477520000}, z);
        EXPECT_GE(a.monat, 1);
        EXPECT_LE(a.monat, 12);
        EXPECT_GE(a.tag, 1);
        EXPECT_LE(a.tag, 31);
        EXPECT_LT(a.stunde, 24);
    }
    const Uhrablesung nan = UhrInZone(Uhrzeit{173477520000}, std::numeric_limits<float>::quiet_NaN());
    // The instant is 10:00 UTC, so hour 10 is the reading without any shift.
    EXPECT_EQ(nan.stunde, 10) << "NaN counts as zone 0";
}

}  // namespace
