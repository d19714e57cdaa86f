#include "astro/mond.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "absurde_werte.h"
#include "referenz_daten.h"

namespace {

using namespace astro;
using referenz::RadInGrad;

// Tolerances about 1.3 x the worst case of the truncated series on the
// reference set 1950..2050 (the reference Moon itself is good to a few ").
// The distance includes the series' Earth radius of 6377.397 km (~45 km
// below the usual 6378.14 km at the Moon's distance).
constexpr double kTolLaengeSek = 10.0;   // longitude x cos(latitude) ["]
constexpr double kTolBreiteSek = 5.0;    // latitude ["]
constexpr double kTolAbstandKm = 100.0;  // distance [km]

TEST(Mond, DatumGegenReferenz) {
    const auto zeilen = referenz::Positionen("Moon", "date");
    ASSERT_EQ(zeilen.size(), 40u);
    for (const referenz::Position& z : zeilen) {
        SCOPED_TRACE(z.zeile);
        double laenge = 0.0, breite = 0.0, entfernung = 0.0, phase = 0.0;
        MondPosition(z.jd, laenge, breite, entfernung, phase);
        const double cos_b = std::cos(referenz::GradInRad(z.lat_grad));
        EXPECT_GE(laenge, 0.0);
        EXPECT_LT(laenge, 2.0 * double(kPi));
        EXPECT_NEAR(referenz::WinkelDiffSek(RadInGrad(laenge), z.lon_grad) * cos_b, 0.0,
                    kTolLaengeSek);
        EXPECT_NEAR((RadInGrad(breite) - z.lat_grad) * 3600.0, 0.0, kTolBreiteSek);
        // the report turns AU into km with 149597870.0 km, the reference with its own AU
        EXPECT_NEAR(entfernung * kKmProAE - z.dist_ae * referenz::kKmProAE, 0.0, kTolAbstandKm);
    }
}

// The phase value is the elongation in longitude (Moon minus Sun, both of
// date) over 180 deg, in -0.9998 .. 1.0002. Expected from the reference's Moon
// and Sun; tolerance: the short solar longitude is good to 0.02 deg, the Moon
// to 10", together 0.0225 deg / 180 deg.
TEST(Mond, PhaseAusDerElongation) {
    const auto monde = referenz::Positionen("Moon", "date");
    const auto sonnen = referenz::Positionen("Sun", "date");
    ASSERT_EQ(monde.size(), sonnen.size());
    constexpr double kTol = 0.0225 / 180.0;
    for (std::size_t n = 0; n < monde.size(); ++n) {
        SCOPED_TRACE(monde[n].zeile);
        ASSERT_EQ(monde[n].jd, sonnen[n].jd);
        const double erwartet = std::remainder(monde[n].lon_grad - sonnen[n].lon_grad, 360.0) / 180.0;
        double laenge = 0.0, breite = 0.0, entfernung = 0.0, phase = 0.0;
        MondPosition(monde[n].jd, laenge, breite, entfernung, phase);
        EXPECT_GE(phase, -0.9998);
        EXPECT_LT(phase, 1.0002);
        // compared modulo 2, so a value on either side of the jump after full Moon counts
        EXPECT_NEAR(std::remainder(phase - erwartet, 2.0), 0.0, kTol);
    }
}

// Dates no calendar reaches: the series must return (no hang, no undefined
// behaviour under the sanitizers) and never give a finite value out of range.
TEST(Mond, UnsinnigeDaten) {
    for (const JulDatum jd : absurd::kDaten) {
        SCOPED_TRACE(double(jd));
        double laenge = 0.0, breite = 0.0, entfernung = 0.0, phase = 0.0;
        MondPosition(jd, laenge, breite, entfernung, phase);
        EXPECT_FALSE(laenge < 0.0 || laenge >= 2.0 * double(kPi)) << laenge;
        EXPECT_FALSE(phase < -0.9998 || phase >= 1.0002) << phase;
    }
}

}  // namespace
