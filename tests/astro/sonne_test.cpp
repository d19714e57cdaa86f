#include "astro/sonne.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "absurde_werte.h"
#include "referenz_daten.h"

namespace {

using namespace astro;
using referenz::RadInGrad;

// Tolerances about 1.3 x the worst case of the series on the reference set
// 1950..2050 (the series itself is good to ~1" in longitude; the reference's
// own Sun is accurate to milliarcseconds).
constexpr double kTolLaengeSek = 3.0;   // longitude x cos(latitude) ["]
constexpr double kTolBreiteSek = 1.0;   // latitude ["]
constexpr double kTolAbstandAE = 3e-6;  // distance [AU]

TEST(Sonne, B1950GegenReferenz) {
    const auto zeilen = referenz::Positionen("Sun", "B1950");
    ASSERT_EQ(zeilen.size(), 40u);
    for (const referenz::Position& z : zeilen) {
        SCOPED_TRACE(z.zeile);
        double L = 0.0, B = 0.0, R = 0.0;
        Sonne1950(z.jd, L, B, R);
        const double cos_b = std::cos(referenz::GradInRad(z.lat_grad));
        EXPECT_NEAR(referenz::WinkelDiffSek(RadInGrad(L), z.lon_grad) * cos_b, 0.0, kTolLaengeSek);
        EXPECT_NEAR((RadInGrad(B) - z.lat_grad) * 3600.0, 0.0, kTolBreiteSek);
        EXPECT_NEAR(R - z.dist_ae, 0.0, kTolAbstandAE);
    }
}

// The longitude of date lies in [0, 2pi) on every date, the reference dates
// included.
TEST(Sonne, LaengeDesDatumsInEinemUmlauf) {
    for (const referenz::Position& z : referenz::Positionen("Sun", "date")) {
        SCOPED_TRACE(z.zeile);
        double L = 0.0, B = 0.0, R = 0.0;
        SonneDatum(z.jd, L, B, R);
        EXPECT_GE(L, 0.0);
        EXPECT_LT(L, 2.0 * double(kPi));
        EXPECT_NEAR(referenz::WinkelDiffSek(RadInGrad(L), z.lon_grad), 0.0, kTolLaengeSek);
    }
}

// The short series follows the full one to better than 0.02 deg over
// 1900..2100; checked every 5.1 days so that all seasons and phases of the
// omitted terms are met.
TEST(Sonne, MiniSonnenLaengeFolgtDerReihe) {
    constexpr double kTolSek = 0.02 * 3600.0;
    for (JulDatum jd = 2415020.5L; jd <= 2488070.5L; jd += 5.1L) {
        double L = 0.0, B = 0.0, R = 0.0;
        SonneDatum(jd, L, B, R);
        const float mini = MiniSonnenLaenge(jd);
        ASSERT_GE(mini, 0.0f);
        ASSERT_LE(mini, float(2.0 * double(kPi)));
        ASSERT_NEAR(referenz::WinkelDiffSek(RadInGrad(mini), RadInGrad(L)), 0.0, kTolSek)
            << "JD " << double(jd);
    }
}

// Dates no calendar reaches: the series must return (no hang, no undefined
// behaviour under the sanitizers) and never give a finite value out of range.
TEST(Sonne, UnsinnigeDaten) {
    for (const JulDatum jd : absurd::kDaten) {
        SCOPED_TRACE(double(jd));
        double L = 0.0, B = 0.0, R = 0.0;
        SonneDatum(jd, L, B, R);
        EXPECT_FALSE(L < 0.0 || L >= 2.0 * double(kPi)) << L;
        Sonne1950(jd, L, B, R);
        const float mini = MiniSonnenLaenge(jd);
        EXPECT_FALSE(mini < 0.0f || mini > 6.3f) << mini;
    }
}

}  // namespace
