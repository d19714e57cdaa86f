#include "astro/kalender.h"

#include <cmath>

#include "astro/numerik.h"

// Calendar conversions after Montenbruck & Pfleger, "Astronomie mit dem
// Personal Computer" (and Meeus, Astronomical Algorithms, ch. 7), with the
// nudges 0.50001 and 0.500001 that keep a day's start from falling on an
// integer boundary.
//
// Absurd inputs (NaN, infinities, JD 1e12, years far outside int16) are carried
// through in long double and narrowed only through GanzzahlTrunc/GanzzahlRund
// (NaN -> 0, saturation) and Auf16Bit (low 16 bits), so every result is defined
// though meaningless: NaN gives year 0, month 0 and a NaN day.

namespace astro {

namespace {

constexpr long double kJDKalenderNull = 1720996.5L;  // constant of the day count (Montenbruck & Pfleger)
constexpr long double kErsterGregTag  = 2299161.0L;  // JD at noon of 1582 Oct 15 (first Gregorian day)
constexpr long double kGregSchluessel = 15821015.0L; // 1582 Oct 15 as year*10000 + month*100 + day
constexpr long double kTagStart       = 0.50001L;    // JD -> civil day number, nudged past .5
constexpr long double kTagFrac        = 0.500001L;   // JD -> fraction of the civil day
constexpr long double kWochentagSchub = 0.000001L;   // keeps local midnight off an exact half

// Sunday 02:00 as day-of-week plus fraction (6 + 2/24, as written to 10 decimals).
constexpr double kSonntagZweiUhr = 6.0833333333;
constexpr double kZweiUhr        = 2.0 / 24.0;
constexpr int16_t kErstesJahrOktober = 1996;  // summer time ends in October from this year on

}  // namespace

JulDatum KalenderNachJD(int16_t jahr, int16_t monat, float tag) {
    // January and February count as months 13 and 14 of the previous year
    int J = jahr, M = monat;
    if (M <= 2) {
        J -= 1;
        M += 12;
    }
    // Gregorian from 1582 Oct 15.0 on: Jahr + Monat/100 + Tag/10000 >= 1582.1015,
    // compared scaled by 10000 so the boundary date itself is exact
    const long double schluessel = 10000.0L * J + 100.0L * M + static_cast<long double>(tag);
    // whole centuries and quadricentennia: integer division meant (J > 0 here)
    const int gregorianisch = J / 400 - J / 100;
    const long double B = schluessel >= kGregSchluessel ? static_cast<long double>(gregorianisch) : -2.0L;
    // days of the whole years; for years <= 0 the -0.75 makes trunc act as floor
    const long double C = J > 0 ? Ganzteil(365.25L * J) : Ganzteil(365.25L * J - 0.75L);
    // days of the whole months since March
    const long double D = Ganzteil(30.6001L * (M + 1));
    return C + D + B + static_cast<long double>(tag) + kJDKalenderNull;
}

void JDNachKalender(JulDatum jd, int16_t& jahr, int16_t& monat, float& tag) {
    const long double Z = Ganzteil(jd + kTagStart);
    long double A;
    if (Z < kErsterGregTag) {
        A = Z + 1524.0L;
    } else {
        // Gregorian: the century leap days dropped since the calendar reform
        const long double alpha = Ganzteil((Z - 1867216.25L) / 36524.25L);
        A = Z + alpha - Ganzteil(alpha / 4.0L) + 1525.0L;
    }
    const long double C = Ganzteil((A - 122.1L) / 365.25L);
    const long double D = Ganzteil(365.25L * C);
    const long double E = Ganzteil((A - D) / 30.6001L);
    tag = static_cast<float>((A - D - Ganzteil(30.6001L * E)) + Frac(jd + kTagFrac));
    const long double M = E < 14.0L ? E - 1.0L : E - 13.0L;
    const long double J = M > 2.0L ? C - 4716.0L : C - 4715.0L;
    monat = Auf16Bit(GanzzahlTrunc(M));
    jahr  = Auf16Bit(GanzzahlTrunc(J));
}

JulDatum JDAusUhrzeit(int jahr, int monat, int tag, int stunde, int minute, int sekunde, int hundertstel,
                      float zone) {
    // the clock is local time of the zone; the day may leave the month and is
    // carried into the neighbouring one by KalenderNachJD
    const float t = static_cast<float>(tag - static_cast<long double>(zone) / 24.0L + stunde / 24.0L +
                                       minute / 1440.0L + (sekunde + hundertstel / 100.0L) / 86400.0L);
    return KalenderNachJD(Auf16Bit(jahr), Auf16Bit(monat), t);
}

int WochentagNummer(JulDatum jd, float zone) {
    // JD of the local date's noon is an integer; JD 0 (noon) was a Monday.
    // NaN counts as day 0 and values past int64 saturate: defined, meaningless.
    const int64_t n = GanzzahlRund(jd + static_cast<long double>(zone) / 24.0L + kWochentagSchub);
    const int64_t w = n % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

bool SommerzeitPruefen(JulDatum jd, float basis, float& zone) {
    // local standard time and its calendar date
    const JulDatum t = jd + static_cast<long double>(basis) / 24.0L;
    int16_t jahr = 0, monat = 0;
    float tag = 0.0F;
    JDNachKalender(t, jahr, monat, tag);
    const int w = WochentagNummer(jd, basis);
    // days from t to the coming Sunday 02:00 standard time
    double d = kSonntagZweiUhr - w - Frac(static_cast<double>(tag));
    if (d < 0.0) d += 7.0;
    // that Sunday as month*100 + day; the day may run past the month's end
    const double S = 100.0 * monat + tag + d;
    // summer time ends on the last Sunday of October, before 1996 of September
    const double ende = jahr >= kErstesJahrOktober ? 1031.0 : 930.0;
    // in summer time when the coming Sunday 02:00 lies after 31 March and not
    // after the last day of the end month: the last Sunday of March has passed
    // and the last one of the end month has not
    const bool sommer = S > 331.0 + kZweiUhr && S <= ende + kZweiUhr;
    const float neu = sommer ? basis + 1.0F : basis;
    const bool geaendert = std::fabs(static_cast<double>(zone) - neu) > 0.1;
    zone = neu;
    return geaendert;
}

float OrtsZeitStunden(JulDatum jd, float zone) {
    // 24.0001 and the added 0.50002 day (not 0.5) nudge an instant that lies
    // on a whole minute safely into it.
    return static_cast<float>(24.0L * Frac(jd + zone / 24.0001L + 0.50002L));
}

}  // namespace astro
