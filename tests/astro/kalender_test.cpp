#include "astro/kalender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "absurde_werte.h"

namespace {

using namespace astro;

struct DatumFall {
    const char* quelle;
    int16_t jahr, monat;
    float tag;
    JulDatum jd;
    double tol_tage;  // exact, or the resolution of the 32-bit day field
};

// Meeus, Astronomical Algorithms, 2nd ed., ch. 7 (examples 7.a, 7.b and the
// table on p. 62), and the reform dates; the day field is a float, so a day
// fraction such as .81 is good to ~2e-7 d.
const DatumFall kDatumFaelle[] = {
    {"2004 Jul 11.5", 2004, 7, 11.5F, 2453198.0L, 0.0},
    {"2000 Jan 1.5 = J2000 (January is month 13 of 1999)", 2000, 1, 1.5F, 2451545.0L, 0.0},
    {"2004 Mar 0.5 = 29 Feb 2004, 12h", 2004, 3, 0.5F, 2453065.0L, 0.0},
    {"1582 Oct 15.0, first Gregorian day", 1582, 10, 15.0F, 2299160.5L, 0.0},
    {"1582 Oct 4.0, last Julian day", 1582, 10, 4.0F, 2299159.5L, 0.0},
    {"1582 Oct 14.99 still Julian", 1582, 10, 14.99F, 2299170.49L, 1e-6},
    {"Meeus ex. 7.a: 1957 Oct 4.81", 1957, 10, 4.81F, 2436116.31L, 1e-6},
    {"Meeus ex. 7.b: 333 Jan 27.5", 333, 1, 27.5F, 1842713.0L, 0.0},
    {"Meeus p. 62: 1900 Jan 1.0", 1900, 1, 1.0F, 2415020.5L, 0.0},
    {"Meeus p. 62: 1600 Dec 31.0", 1600, 12, 31.0F, 2305812.5L, 0.0},
    {"Meeus p. 62: 1988 Jun 19.5", 1988, 6, 19.5F, 2447332.0L, 0.0},
    {"Meeus p. 62: 837 Apr 10.3", 837, 4, 10.3F, 2026871.8L, 1e-6},
    {"Meeus p. 62: -123 Dec 31.0", -123, 12, 31.0F, 1676496.5L, 0.0},
    {"Meeus p. 62: -122 Jan 1.0", -122, 1, 1.0F, 1676497.5L, 0.0},
    {"Meeus p. 62: -1000 Jul 12.5", -1000, 7, 12.5F, 1356001.0L, 0.0},
    {"Meeus p. 62: -1000 Feb 29.0", -1000, 2, 29.0F, 1355866.5L, 0.0},
    {"Meeus p. 62: -1001 Aug 17.9", -1001, 8, 17.9F, 1355671.4L, 1e-6},
    {"Meeus p. 62: -4712 Jan 1.5 = JD 0", -4712, 1, 1.5F, 0.0L, 0.0},
};

TEST(Kalender, KalenderNachJD) {
    for (const DatumFall& f : kDatumFaelle) {
        SCOPED_TRACE(f.quelle);
        EXPECT_NEAR(double(KalenderNachJD(f.jahr, f.monat, f.tag) - f.jd), 0.0, f.tol_tage);
    }
}

// The day carries the 0.000001 d of the fraction step; expected days are the
// float nearest to day + 0.000001.
struct JDFall {
    const char* quelle;
    JulDatum jd;
    int16_t jahr, monat;
    float tag;
};

TEST(Kalender, JDNachKalender) {
    const JDFall faelle[] = {
        {"2004 Jul 11, 12h", 2453198.0L, 2004, 7, 11.500001F},
        {"first Gregorian day", 2299160.5L, 1582, 10, 15.000001F},
        {"last Julian day", 2299159.5L, 1582, 10, 4.000001F},
        {"Meeus ex. 7.c: 1957 Oct 4.81", 2436116.31L, 1957, 10, 4.810001F},
        {"Meeus ex. 7.b backwards: 333 Jan 27.5", 1842713.0L, 333, 1, 27.500001F},
        {"Meeus ex. 7.d: -584 May 28.63", 1507900.13L, -584, 5, 28.630001F},
        {"year start 2000", 2451544.5L, 2000, 1, 1.000001F},
        {"year end 1999, 21:36", 2451544.4L, 1999, 12, 31.900001F},
        {"leap day 2004", 2453065.0L, 2004, 2, 29.500001F},
        {"1900 is no Gregorian leap year: Mar 1 follows Feb 28", 2415079.5L, 1900, 3, 1.000001F},
        {"1900 Feb 28", 2415078.5L, 1900, 2, 28.000001F},
        {"2000 is a leap year: Feb 29", 2451603.5L, 2000, 2, 29.000001F},
        {"Julian 1500 is a leap year: Feb 29", 2268991.5L, 1500, 2, 29.000001F},
        // the 0.50001 in the day number starts a date 0.864 s before midnight,
        // while the fraction (0.500001) has not yet wrapped
        {"0.5 s before midnight: already the 11th", 2453197.5L - 0.5L / 86400, 2004, 7, 11.9999952F},
    };
    for (const JDFall& f : faelle) {
        SCOPED_TRACE(f.quelle);
        int16_t jahr = 0, monat = 0;
        float tag = 0.0F;
        JDNachKalender(f.jd, jahr, monat, tag);
        EXPECT_EQ(jahr, f.jahr);
        EXPECT_EQ(monat, f.monat);
        EXPECT_EQ(tag, f.tag);  // the float nearest to the exact day
    }
}

// Calendar -> JD -> calendar over the calendar reform and a run of century
// and leap years: every day 10 h 30 m lands on itself.
TEST(Kalender, HinUndZurueckUeberReformUndSchaltjahre) {
    for (const long double start : {2299000.9375L, 2415000.9375L, 2451500.9375L, 1355800.9375L}) {
        for (int i = 0; i < 800; ++i) {
            const JulDatum jd = start + i;
            int16_t jahr = 0, monat = 0;
            float tag = 0.0F;
            JDNachKalender(jd, jahr, monat, tag);
            const JulDatum zurueck = KalenderNachJD(jahr, monat, tag);
            if (std::fabs(double(zurueck - jd - 0.000001L)) > 3e-6) {
                ADD_FAILURE() << "JD " << double(jd) << " -> " << jahr << "-" << monat << "-" << tag << " -> "
                              << double(zurueck);
                return;
            }
        }
    }
}

struct WochentagFall {
    const char* quelle;
    JulDatum jd;
    float zone;
    int w;  // 0 Monday .. 6 Sunday
};

TEST(Kalender, WochentagNummer) {
    const WochentagFall faelle[] = {
        {"2004 Jul 11 (Sunday), 13h MEZ", 2453198.0L, 1.0F, 6},
        {"2000 Jan 1 (Saturday), 0h UT", 2451544.5L, 0.0F, 5},
        {"local midnight MEZ starts Sunday", 2453197.5L - 1.0L / 24, 1.0F, 6},
        {"10 s before local midnight: Saturday", 2453197.5L - 1.0L / 24 - 10.0L / 86400, 1.0F, 5},
        {"Sunday 12h UT is Saturday 23:30 in zone -12.5", 2453198.0L, -12.5F, 5},
        {"1582 Oct 4 (Thursday), last Julian day", 2299160.0L, 0.0F, 3},
        {"1582 Oct 15 (Friday), first Gregorian day", 2299161.0L, 0.0F, 4},
        {"JD 0 is a Monday", 0.0L, 0.0F, 0},
        {"JD -1 is a Sunday (remainder not negative)", -1.0L, 0.0F, 6},
        {"JD -1e6: 1e6 = 7 * 142857 + 1", -1e6L, 0.0F, 6},
        {"JD 1e12: 10^12 = 1 mod 7", 1e12L, 0.0F, 1},
    };
    for (const WochentagFall& f : faelle) {
        SCOPED_TRACE(f.quelle);
        EXPECT_EQ(WochentagNummer(f.jd, f.zone), f.w);
    }
}

struct SommerFall {
    const char* quelle;
    JulDatum jd0;  // 0h UT of the local date
    double stunde;  // local standard time [h]
    float basis;
    float zone;  // expected
};

// Last Sundays: 2004 Mar 28 and Oct 31, 2002 Mar 31, 2007 Mar 25 and Oct 28,
// 1995 Sep 24 (end in September before 1996), 1996 Oct 27. JD of 0h UT from
// the Unix epoch (JD 2440587.5).
const SommerFall kSommerFaelle[] = {
    {"2004 Mar 28 01:00 MEZ", 2453092.5L, 1.0, 1.0F, 1.0F},
    {"2004 Mar 28 03:00 MEZ", 2453092.5L, 3.0, 1.0F, 2.0F},
    {"2004 Oct 30 12:00 MEZ", 2453308.5L, 12.0, 1.0F, 2.0F},
    {"2004 Oct 31 01:00 MEZ (31 Oct is the last Sunday)", 2453309.5L, 1.0, 1.0F, 2.0F},
    {"2004 Oct 31 03:00 MEZ", 2453309.5L, 3.0, 1.0F, 1.0F},
    {"2002 Mar 30 12:00 MEZ (31 Mar is the last Sunday)", 2452363.5L, 12.0, 1.0F, 1.0F},
    {"2002 Mar 31 01:30 MEZ", 2452364.5L, 1.5, 1.0F, 1.0F},
    {"2002 Mar 31 02:30 MEZ", 2452364.5L, 2.5, 1.0F, 2.0F},
    {"2007 Mar 24 12:00 MEZ (earliest last Sunday, 25 Mar)", 2454183.5L, 12.0, 1.0F, 1.0F},
    {"2007 Mar 25 01:59 MEZ", 2454184.5L, 1.0 + 59.0 / 60, 1.0F, 1.0F},
    {"2007 Mar 25 02:01 MEZ", 2454184.5L, 2.0 + 1.0 / 60, 1.0F, 2.0F},
    {"2007 Oct 28 01:59 MEZ", 2454401.5L, 1.0 + 59.0 / 60, 1.0F, 2.0F},
    {"2007 Oct 28 02:01 MEZ", 2454401.5L, 2.0 + 1.0 / 60, 1.0F, 1.0F},
    {"1995 Sep 24 01:00 MEZ", 2449984.5L, 1.0, 1.0F, 2.0F},
    {"1995 Sep 24 03:00 MEZ", 2449984.5L, 3.0, 1.0F, 1.0F},
    {"1995 Oct 15: winter time already", 2450005.5L, 12.0, 1.0F, 1.0F},
    {"1996 Sep 29: still summer time", 2450355.5L, 12.0, 1.0F, 2.0F},
    {"1996 Oct 27 01:00 MEZ", 2450383.5L, 1.0, 1.0F, 2.0F},
    {"1996 Oct 27 03:00 MEZ", 2450383.5L, 3.0, 1.0F, 1.0F},
    {"2004 Jan 15", 2453019.5L, 12.0, 1.0F, 1.0F},
    {"2004 Jul 11", 2453197.5L, 12.0, 1.0F, 2.0F},
    {"2004 Dec 31 23:00 MEZ", 2453370.5L, 23.0, 1.0F, 1.0F},
    {"zone 0: 2004 Mar 28 01:30", 2453092.5L, 1.5, 0.0F, 0.0F},
    {"zone 0: 2004 Mar 28 02:30", 2453092.5L, 2.5, 0.0F, 1.0F},
    {"zone -5: 2004 Mar 28 01:30", 2453092.5L, 1.5, -5.0F, -5.0F},
    {"zone -5: 2004 Mar 28 02:30", 2453092.5L, 2.5, -5.0F, -4.0F},
};

// The time cells' local time of day: 2453198.0 is 12 h UT, 13 h MEZ; the nudge
// (0.50002 day, about 1.7 s) keeps a whole minute from printing as the one before.
TEST(Kalender, OrtsZeitStunden) {
    struct Fall {
        const char* was;
        JulDatum jd;
        float zone;
        double stunden, tol;
    };
    const Fall faelle[] = {
        {"noon UT in MEZ", 2453198.0L, 1.0f, 13.0, 0.001},
        {"noon UT in UT", 2453198.0L, 0.0f, 12.0, 0.001},
        {"local midnight is 0 h", 2453197.5L - 1.0L / 24.0L, 1.0f, 0.0, 0.001},
        {"a second before local midnight is still the old day", 2453198.5L - 1.0L / 24.0L - 3.0L / 86400.0L, 1.0f,
         24.0 - 3.0 / 3600.0, 0.001},
        {"western zone", 2453198.0L, -5.0f, 7.0, 0.001},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_NEAR(OrtsZeitStunden(f.jd, f.zone), f.stunden, f.tol);
    }
}

TEST(Kalender, SommerzeitPruefen) {
    for (const SommerFall& f : kSommerFaelle) {
        SCOPED_TRACE(f.quelle);
        const JulDatum jd = f.jd0 + (static_cast<long double>(f.stunde) - f.basis) / 24.0L;
        // from standard time and from summer time: the change is reported
        // only when the zone actually moves
        for (const float vorher : {f.basis, f.basis + 1.0F}) {
            float zone = vorher;
            EXPECT_EQ(SommerzeitPruefen(jd, f.basis, zone), vorher != f.zone);
            EXPECT_EQ(zone, f.zone);
            EXPECT_FALSE(SommerzeitPruefen(jd, f.basis, zone)) << "second call with the same JD";
            EXPECT_EQ(zone, f.zone);
        }
    }
}

// A wall-clock reading as local time of a zone; the day that leaves the month
// is carried into its neighbour. JD from the Unix epoch (JD 2440587.5 =
// 1970 Jan 1, 0h UT) and the Unix times `date -u -d` gives.
struct UhrFall {
    const char* quelle;
    int jahr, monat, tag, stunde, minute, sekunde, hundertstel;
    float zone;
    JulDatum jd;
};

TEST(Kalender, JDAusUhrzeit) {
    const UhrFall faelle[] = {
        {"2004 Jul 11 13:00:00.00 in zone 1", 2004, 7, 11, 13, 0, 0, 0, 1.0F, 2453198.0L},
        {"the same clock read as UT", 2004, 7, 11, 13, 0, 0, 0, 0.0F, 2453198.0L + 1.0L / 24},
        {"2004 Jul 1 00:30 in zone 1: carried into June", 2004, 7, 1, 0, 30, 0, 0, 1.0F, 2453187.5L - 0.5L / 24},
        {"2005 Jan 1 00:30 in zone 1: carried into the old year", 2005, 1, 1, 0, 30, 0, 0, 1.0F,
         2453371.5L - 0.5L / 24},
        {"Unix epoch", 1970, 1, 1, 0, 0, 0, 0, 0.0F, 2440587.5L},
        {"one day before the Unix epoch", 1969, 12, 31, 0, 0, 0, 0, 0.0F, 2440586.5L},
        {"seconds and hundredths: 1089550800 + 59.99 s", 2004, 7, 11, 13, 0, 59, 99, 1.0F,
         2453198.0L + 59.99L / 86400},
    };
    for (const UhrFall& f : faelle) {
        SCOPED_TRACE(f.quelle);
        const JulDatum jd = JDAusUhrzeit(f.jahr, f.monat, f.tag, f.stunde, f.minute, f.sekunde, f.hundertstel, f.zone);
        EXPECT_NEAR(double(jd - f.jd), 0.0, 2e-6);  // float day: ~0.1 s
    }
}

TEST(Kalender, UnsinnigeDaten) {
    int16_t jahr = 0, monat = 0;
    float tag = 0.0F;
    for (const long double jd : absurd::kDaten) {
        SCOPED_TRACE(double(jd));
        JDNachKalender(jd, jahr, monat, tag);
        float zone = 1.0F;
        SommerzeitPruefen(jd, 1.0F, zone);
        EXPECT_TRUE(zone == 1.0F || zone == 2.0F);
        // beyond every calendar: any defined weekday
        const int w = WochentagNummer(jd, 1.0F);
        EXPECT_GE(w, 0);
        EXPECT_LE(w, 6);
    }
    const float tage[] = {1e30F, -1e30F, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    for (const float t : tage) {
        SCOPED_TRACE(t);
        (void)KalenderNachJD(32767, 32767, t);
        (void)KalenderNachJD(-32768, -32768, t);
        (void)JDAusUhrzeit(1 << 30, 1 << 30, 1 << 30, 0, 0, 0, 0, t);
    }
    // the 16-bit year of a far future date wraps instead of overflowing
    JDNachKalender(1e12L, jahr, monat, tag);
    EXPECT_GE(monat, 1);
    EXPECT_LE(monat, 12);
}

}  // namespace
