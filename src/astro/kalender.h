#pragma once

#include <cstdint>

#include "astro/konstanten.h"

// Julian dates (UT) and calendar dates, a wall-clock reading as a Julian date,
// the weekday and the summer-time rule. No conversion between time scales
// anywhere: UT throughout. The clock itself is read by the caller
// (platform/uhr.h): nothing here looks at the system.

namespace astro {

// Calendar date; Tag carries the time of day as its fraction (11.5 = 11th, 12 h).
// Julian calendar before 1582 Oct 15, Gregorian from then on.
JulDatum KalenderNachJD(int16_t jahr, int16_t monat, float tag);
void JDNachKalender(JulDatum jd, int16_t& jahr, int16_t& monat, float& tag);
// Julian date (UT) of a wall-clock reading taken as local time of the zone
// (hours east): the day with the time of day as its fraction, less zone/24,
// held as a 32-bit day (about 0.1 s near the end of a month) and converted by
// KalenderNachJD; a day that leaves the month is carried into the next or
// previous one.
JulDatum JDAusUhrzeit(int jahr, int monat, int tag, int stunde, int minute, int sekunde, int hundertstel,
                      float zone);
// Local time of day [h] as the report's time cells show it:
// 24 * frac(jd + zone/24.0001 + 0.50002) (negative before JD 0).
float OrtsZeitStunden(JulDatum jd, float zone);
// Weekday of the local date: 0 Monday .. 6 Sunday; round(jd + zone/24 + 0.000001)
// mod 7. Always in 0..6, also for NaN (0) or dates beyond int64 (saturated).
int WochentagNummer(JulDatum jd, float zone);
// Sets zone to basis or basis + 1 (summer time) for the instant jd; TRUE when it changed.
bool SommerzeitPruefen(JulDatum jd, float basis, float& zone);

}  // namespace astro
