/*
 * Finds the table interval for a time and sums its Chebyshev series per coordinate; the evaluation
 * never calls the range test itself.
 */
#include "astro/pluto.h"

#include <algorithm>
#include <cmath>

namespace astro {

bool PlutoTafelGilt(JulDatum jd_tt) {
    const PlutoTafel& t = kPlutoTafel;
    return jd_tt >= t.anfang && jd_tt < t.anfang + t.intervalle * static_cast<long double>(t.laenge);
}

Vek3 PlutoTafelOrt(JulDatum jd_tt) {
    const PlutoTafel& t = kPlutoTafel;
    const long double u = (jd_tt - t.anfang) / t.laenge;
    const int i = std::clamp(static_cast<int>(std::floor(u)), 0, t.intervalle - 1);
    // Maps the interval onto [-1, 1], where Chebyshev polynomials stay bounded: u = 3.25 gives i =
    // 3, x = -0.5.
    const double x = static_cast<double>(2.0L * (u - i) - 1.0L);
    const double* c = t.koeffizienten + static_cast<long>(i) * 3 * t.terme;
    double p[3];
    // Clenshaw's recurrence for each coordinate
    for (int q = 0; q < 3; ++q, c += t.terme) {
        double b1 = 0.0, b2 = 0.0;
        for (int m = t.terme - 1; m >= 1; --m) {
            const double b0 = 2.0 * x * b1 - b2 + c[m];
            b2 = b1;
            b1 = b0;
        }
        // The closing step takes x, not 2x, since T1 = x.
        p[q] = x * b1 - b2 + 0.5 * c[0];
    }
    return {p[0], p[1], p[2]};
}

}  // namespace astro
