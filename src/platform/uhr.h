#pragma once

#include <cstdint>

// The system clock as an instant of UTC, to the hundredth of a second, and
// what a clock set to a given zone reads at that instant. The machine's own
// zone (TZ, /etc/localtime) plays no part: a server in UTC and a desktop in
// Berlin give the same instant. When SOURCE_DATE_EPOCH is set to a Unix time
// (seconds of UTC), that instant is the clock instead.

namespace platform {

// One instant: hundredths of a second of UTC since 1970-01-01 00:00 UTC (the
// Unix time times 100; leap seconds are not counted, as in Unix time).
struct Uhrzeit {
    std::int64_t utc_hundertstel = 0;
};

Uhrzeit UhrLesen();

// The date and time of day that a clock set to a zone shows.
struct Uhrablesung {
    std::int64_t jahr = 1970;  // proleptic Gregorian
    int monat = 1, tag = 1;
    int stunde = 0, minute = 0, sekunde = 0, hundertstel = 0;
};

// The reading of a clock of the zone [h east of Greenwich] at the instant:
// the UTC instant plus round(zone * 360000) hundredths of a second (halves to
// even), broken down into the proleptic Gregorian calendar in integers. An
// offset beyond +-10^17 hundredths (some 3 million years) is held at that
// bound and NaN counts as 0, so every zone gives a defined reading.
Uhrablesung UhrInZone(const Uhrzeit& uhr, float zone_stunden);

}  // namespace platform
