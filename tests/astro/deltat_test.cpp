#include "astro/deltat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "referenz_daten.h"

namespace {

using namespace astro;

struct Zeile {
    std::string text;
    long double jd;
    double delta_t;
};

// Rows of a reference file: jd (UT) in column jd_spalte, Delta T [s] in dt_spalte.
std::vector<Zeile> Lese(const char* datei, std::size_t jd_spalte, std::size_t dt_spalte) {
    std::vector<Zeile> v;
    std::ifstream ein(std::string(ZYL_REFERENZ) + "/" + datei);
    std::string zeile;
    std::getline(ein, zeile);  // header
    while (std::getline(ein, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        const std::vector<std::string> f = referenz::Felder(zeile, ',');
        if (f.size() <= std::max(jd_spalte, dt_spalte)) continue;
        v.push_back({zeile, std::strtold(f[jd_spalte].c_str(), nullptr), std::stod(f[dt_spalte])});
    }
    return v;
}

// Every yearly value of the model is reproduced (deltat.csv: 1 January 0h UT,
// printed to the millisecond).
TEST(DeltaT, TabellenwerteDesModells) {
    const std::vector<Zeile> jahre = Lese("deltat.csv", 1, 2);
    ASSERT_EQ(jahre.size(), 401u);
    for (const Zeile& z : jahre) {
        SCOPED_TRACE(z.text);
        EXPECT_NEAR(DeltaTSekunden(z.jd), z.delta_t, 1e-9);
        EXPECT_TRUE(DeltaTTabelliert(z.jd));
    }
}

// Between the yearly values: PyEphem's own Delta T at the 40 instants of
// astrometric.csv (within a year the model's curvature leaves the straight
// line by up to 0.022 s over 1950..2050).
TEST(DeltaT, ZwischenDenJahrenGegenDasModell) {
    const std::vector<Zeile> momente = Lese("astrometric.csv", 0, 2);
    ASSERT_EQ(momente.size(), 400u);
    for (const Zeile& z : momente) {
        SCOPED_TRACE(z.text);
        EXPECT_NEAR(DeltaTSekunden(z.jd), z.delta_t, 0.03);
        EXPECT_NEAR(double((TTAusUT(z.jd) - z.jd) * 86400.0L), z.delta_t, 0.03);
    }
}

// Beyond the table: Morrison & Stephenson's parabola -20 + 32 u^2 s,
// u = (year - 1820) / 100, joined to the table's end values: no step at
// either end, and differences from the end value as the parabola's own
// (1700: 32 (1.2^2 - 0.2^2) = 44.8 s; 2300: 32 (4.8^2 - 3.8^2) = 275.2 s;
// 1000: 32 (8.2^2 - 0.2^2) = 2150.4 s). The tolerance allows for the
// year's definition (Julian years from J2000 against calendar years: up to
// 0.034 years by 1000, times the slope).
TEST(DeltaT, ParabelJenseitsDerTabelle) {
    const long double jd1800 = 2378496.5L, jd2200 = 2524593.5L;
    const long double eine_sekunde = 1.0L / 86400.0L;
    // continuity at both ends: the step over one second of time is the slope's
    EXPECT_NEAR(DeltaTSekunden(jd1800 - eine_sekunde), 13.700, 1e-6);
    EXPECT_NEAR(DeltaTSekunden(jd2200 + eine_sekunde), 442.080, 1e-6);
    EXPECT_FALSE(DeltaTTabelliert(jd1800 - eine_sekunde));
    EXPECT_FALSE(DeltaTTabelliert(jd2200 + eine_sekunde));

    struct Fall {
        const char* name;
        long double jd;
        double erwartet, tol_sek;
    };
    const Fall faelle[] = {
        {"1700 Jan 1", 2341972.5L, 13.700 + 44.8, 0.05},
        {"2300 Jan 1", 2561117.5L, 442.080 + 275.2, 0.05},
        {"1000 Jan 1 (Julian calendar), slope 5.2 s per year", 2086307.5L, 13.700 + 2150.4, 0.3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(DeltaTSekunden(f.jd), f.erwartet, f.tol_sek);
    }
}

TEST(DeltaT, NichtEndlicheEingaben) {
    EXPECT_TRUE(std::isnan(DeltaTSekunden(std::numeric_limits<long double>::quiet_NaN())));
    EXPECT_FALSE(DeltaTTabelliert(std::numeric_limits<long double>::quiet_NaN()));
    EXPECT_EQ(DeltaTSekunden(std::numeric_limits<long double>::infinity()),
              std::numeric_limits<double>::infinity());
}

}  // namespace
