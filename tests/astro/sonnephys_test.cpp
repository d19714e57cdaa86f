#include "astro/sonnephys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "referenz_daten.h"

namespace {

using namespace astro;
using referenz::RadInGrad;

// Orientation of the disc on dates with known figures. P and B0 run through
// their yearly extremes (+-26.3 deg, +-7.25 deg = the solar equator's
// inclination) in early April/October and early March/September.
struct DiscFall {
    const char* quelle;
    JulDatum jd;
    std::optional<double> P, B0, L0;  // expected [deg]
    double tol_grad;
};
const DiscFall kDiscFaelle[] = {
    // printed to 0.01 deg; the series' mean Sun differs from the apparent
    // one by aberration and nutation, about 0.006 deg
    {"Meeus, Astronomical Algorithms, ex. 29.a, 1992 Oct 13.0", 2448908.5L, 26.27, 5.99, 238.63, 0.02},
    // B0 at its extremes, to the inclination's 7.25 deg
    {"2024 Mar 7: B0 at its minimum", 2460376.5L, {}, -7.25, {}, 0.02},
    {"2024 Sep 8: B0 at its maximum", 2460561.5L, {}, 7.25, {}, 0.02},
    // P near its extremes, 26 deg to half a degree
    {"2024 Apr 6: P near its minimum", 2460406.5L, -26.0, {}, {}, 0.5},
    {"2024 Oct 6: P near its maximum", 2460589.5L, 26.0, {}, {}, 0.5},
    // P passes zero; P moves ~0.46 deg a day there, so 2.5 deg is ~5 days
    {"2024 Jan 4: P passes zero", 2460313.5L, 0.0, {}, {}, 2.5},
    {"2024 Jul 6: P passes zero", 2460497.5L, 0.0, {}, {}, 2.5},
};

TEST(SonnePhysisch, ScheibeAnBekanntenTagen) {
    for (const DiscFall& f : kDiscFaelle) {
        SCOPED_TRACE(f.quelle);
        double P = 0.0, B0 = 0.0, L0 = 0.0, R = 0.0;
        SonnePhysisch(f.jd, P, B0, L0, R);
        if (f.P) {
            EXPECT_NEAR(RadInGrad(P), *f.P, f.tol_grad);
        }
        if (f.B0) {
            EXPECT_NEAR(RadInGrad(B0), *f.B0, f.tol_grad);
        }
        if (f.L0) {
            EXPECT_NEAR(RadInGrad(L0), *f.L0, f.tol_grad);
        }
    }
}

// L0 lies in one turn on every date, before J2000 (negative day count) as well.
TEST(SonnePhysisch, L0InEinemUmlauf) {
    const double kZweiPiD = 2.0 * double(kPi);
    for (const JulDatum jd : {2415020.0L, 2433282.423L, 2451544.9L, 2451545.0L, 2451545.1L,
                              2469807.5L, 2305447.5L}) {
        SCOPED_TRACE(double(jd));
        double P = 0.0, B0 = 0.0, L0 = 0.0, R = 0.0;
        SonnePhysisch(jd, P, B0, L0, R);
        EXPECT_GE(L0, 0.0);
        EXPECT_LT(L0, kZweiPiD);
    }
    // dates no calendar reaches: it returns, and nothing finite out of range
    const JulDatum nan = std::numeric_limits<JulDatum>::quiet_NaN();
    const JulDatum inf = std::numeric_limits<JulDatum>::infinity();
    for (const JulDatum jd : {nan, inf, -inf, 1e300L, -1e300L}) {
        SCOPED_TRACE(double(jd));
        double P = 0.0, B0 = 0.0, L0 = 0.0, R = 0.0;
        SonnePhysisch(jd, P, B0, L0, R);
        EXPECT_FALSE(L0 < 0.0 || L0 >= kZweiPiD) << L0;
    }
}

}  // namespace
