/*
 * Computes the Moon's ecliptic longitude, latitude and distance for a Julian date from a
 * trigonometric series, together with a signed phase value. MondPosition is the full path: it lets
 * MondDatum evaluate the series and then compares the resulting longitude with the Sun's. Within
 * MondDatum the fundamental arguments come first, then a local table of their multiples, then the
 * term sums that read this table, and last the conversion to radians and Earth radii. Nothing is
 * kept between calls, so results depend on the arguments alone.
 */
#include "astro/mond.h"

#include <cmath>
#include <cstddef>
#include <span>

#include "astro/numerik.h"
#include "astro/sonne.h"

namespace astro {

namespace {

constexpr double kARC = 206264.81;    // arcseconds per radian, as the series uses it
// Fundamental multiplies by this value and the final longitude divides by it again, so the
// rounding cancels there only while both places use the same constant.
constexpr double kP2  = 6.283185308;  // the series' own full circle (last digit 8)

// MondDatum gives the distance in Earth radii; MondPosition turns it into km with this value
// before dividing by the km per astronomical unit.
constexpr double kErdradiusKm = 6377.397;  // Earth radius of the distance [km]

// Multiples -6 .. 6 of the four arguments l, l', F, D (index 0 .. 3).
constexpr int kVielMax = 6;
// Row n holds the scaled cosine and sine of j times argument n at index j + 6. BaueVielfache fills
// a row only up to the maximum it is given and leaves the rest uninitialised: with a maximum of 4,
// indices 2 to 10 are valid.
struct Vielfache {
    double co[4][2 * kVielMax + 1];
    double si[4][2 * kVielMax + 1];
};

// Multipliers of l, l', F, D in one term of the series.
struct Argument {
    // Signed whole numbers: {1, 0, 0, -2} stands for the angle l - 2D. Their size must stay within
    // the maximum built for the row in MondDatum.
    int p, q, r, s;
};

// Montenbruck & Pfleger, Astronomy on the Personal Computer, MOON (after Brown's
// theory): solar perturbation terms. p, q, r, s multiply l, l', F, D; dlambda
// and dS are coefficients of the sine, gamma1C and sin pi of the cosine of the
// argument, all in arcseconds.
struct TermMond {
    // Example: the row {1, 0, 0, 0} adds 22639.5 times the sine of l to the longitude and 186.5398
    // times its cosine to the parallax, each with the scale factor of l already in the sine and
    // cosine.
    Argument arg;
    double dlambda, dS, gamma1C, sinpi;
};
// clang-format off
constexpr TermMond kSonnenTerme[] = {
    {{ 0, 0, 0, 4},     13.902,    14.06,  -0.001,   0.2607 },
    {{ 0, 0, 0, 3},      0.403,    -4.01,   0.394,   0.0023 },
    {{ 0, 0, 0, 2},   2369.912,  2373.36,   0.601,  28.2333 },
    {{ 0, 0, 0, 1},   -125.154,  -112.79,  -0.725,  -0.9781 },
    {{ 1, 0, 0, 4},      1.979,     6.98,  -0.445,   0.0433 },
    {{ 1, 0, 0, 2},    191.953,   192.72,   0.029,   3.0861 },
    {{ 1, 0, 0, 1},     -8.466,   -13.51,   0.455,  -0.1093 },
    {{ 1, 0, 0, 0},  22639.500, 22609.07,   0.079, 186.5398 },
    {{ 1, 0, 0,-1},     18.609,     3.59,  -0.094,   0.0118 },
    {{ 1, 0, 0,-2},  -4586.465, -4578.13,  -0.077,  34.3117 },
    {{ 1, 0, 0,-3},      3.215,     5.44,   0.192,  -0.0386 },
    {{ 1, 0, 0,-4},    -38.428,   -38.64,   0.001,   0.6008 },
    {{ 1, 0, 0,-6},     -0.393,    -1.43,  -0.092,   0.0086 },
    {{ 0, 1, 0, 4},     -0.289,    -1.59,   0.123,  -0.0053 },
    {{ 0, 1, 0, 2},    -24.420,   -25.10,   0.040,  -0.3000 },
    {{ 0, 1, 0, 1},     18.023,    17.93,   0.007,   0.1494 },
    {{ 0, 1, 0, 0},   -668.146,  -126.98,  -1.302,  -0.3997 },
    {{ 0, 1, 0,-1},      0.560,     0.32,  -0.001,  -0.0037 },
    {{ 0, 1, 0,-2},   -165.145,  -165.06,   0.054,   1.9178 },
    {{ 0, 1, 0,-4},     -1.877,    -6.46,  -0.416,   0.0339 },
    {{ 2, 0, 0, 4},      0.213,     1.02,  -0.074,   0.0054 },
    {{ 2, 0, 0, 2},     14.387,    14.78,  -0.017,   0.2833 },
    {{ 2, 0, 0, 1},     -0.586,    -1.20,   0.054,  -0.0100 },
    {{ 2, 0, 0, 0},    769.016,   767.96,   0.107,  10.1657 },
    {{ 2, 0, 0,-1},      1.750,     2.01,  -0.018,   0.0155 },
    {{ 2, 0, 0,-2},   -211.656,  -152.53,   5.679,  -0.3039 },
    {{ 2, 0, 0,-3},      1.225,     0.91,  -0.030,  -0.0088 },
    {{ 2, 0, 0,-4},    -30.773,   -34.07,  -0.308,   0.3722 },
    {{ 2, 0, 0,-6},     -0.570,    -1.40,  -0.074,   0.0109 },
    {{ 1, 1, 0, 2},     -2.921,   -11.75,   0.787,  -0.0484 },
    {{ 1, 1, 0, 1},      1.267,     1.52,  -0.022,   0.0164 },
    {{ 1, 1, 0, 0},   -109.673,  -115.18,   0.461,  -0.9490 },
    {{ 1, 1, 0,-2},   -205.962,  -182.36,   2.056,   1.4437 },
    {{ 1, 1, 0,-3},      0.233,     0.36,   0.012,  -0.0025 },
    {{ 1, 1, 0,-4},     -4.391,    -9.66,  -0.471,   0.0673 },
    {{ 1,-1, 0, 4},      0.283,     1.53,  -0.111,   0.0060 },
    {{ 1,-1, 0, 2},     14.577,    31.70,  -1.540,   0.2302 },
    {{ 1,-1, 0, 0},    147.687,   138.76,   0.679,   1.1528 },
    {{ 1,-1, 0,-1},     -1.089,     0.55,   0.021,   0.0000 },
    {{ 1,-1, 0,-2},     28.475,    23.59,  -0.443,  -0.2257 },
    {{ 1,-1, 0,-3},     -0.276,    -0.38,  -0.006,  -0.0036 },
    {{ 1,-1, 0,-4},      0.636,     2.27,   0.146,  -0.0102 },
    {{ 0, 2, 0, 2},     -0.189,    -1.68,   0.131,  -0.0028 },
    {{ 0, 2, 0, 0},     -7.486,    -0.66,  -0.037,  -0.0086 },
    {{ 0, 2, 0,-2},     -8.096,   -16.35,  -0.740,   0.0918 },
    {{ 0, 0, 2, 2},     -5.741,    -0.04,   0.000,  -0.0009 },
    {{ 0, 0, 2, 1},      0.255,     0.00,   0.000,   0.0000 },
    {{ 0, 0, 2, 0},   -411.608,    -0.20,   0.000,  -0.0124 },
    {{ 0, 0, 2,-1},      0.584,     0.84,   0.000,   0.0071 },
    {{ 0, 0, 2,-2},    -55.173,   -52.14,   0.000,  -0.1052 },
    {{ 0, 0, 2,-3},      0.254,     0.25,   0.000,  -0.0017 },
    {{ 0, 0, 2,-4},      0.025,    -1.67,   0.000,   0.0031 },
    {{ 3, 0, 0, 2},      1.060,     2.96,  -0.166,   0.0243 },
    {{ 3, 0, 0, 0},     36.124,    50.64,  -1.300,   0.6215 },
    {{ 3, 0, 0,-2},    -13.193,   -16.40,   0.258,  -0.1187 },
    {{ 3, 0, 0,-4},     -1.187,    -0.74,   0.042,   0.0074 },
    {{ 3, 0, 0,-6},     -0.293,    -0.31,  -0.002,   0.0046 },
    {{ 2, 1, 0, 2},     -0.290,    -1.45,   0.116,  -0.0051 },
    {{ 2, 1, 0, 0},     -7.649,   -10.56,   0.259,  -0.1038 },
    {{ 2, 1, 0,-2},     -8.627,    -7.59,   0.078,  -0.0192 },
    {{ 2, 1, 0,-4},     -2.740,    -2.54,   0.022,   0.0324 },
    {{ 2,-1, 0, 2},      1.181,     3.32,  -0.212,   0.0213 },
    {{ 2,-1, 0, 0},      9.703,    11.67,  -0.151,   0.1268 },
    {{ 2,-1, 0,-1},     -0.352,    -0.37,   0.001,  -0.0028 },
    {{ 2,-1, 0,-2},     -2.494,    -1.17,  -0.003,  -0.0017 },
    {{ 2,-1, 0,-4},      0.360,     0.20,  -0.012,  -0.0043 },
    {{ 1, 2, 0, 0},     -1.167,    -1.25,   0.008,  -0.0106 },
    {{ 1, 2, 0,-2},     -7.412,    -6.12,   0.117,   0.0484 },
    {{ 1, 2, 0,-4},     -0.311,    -0.65,  -0.032,   0.0044 },
    {{ 1,-2, 0, 2},      0.757,     1.82,  -0.105,   0.0112 },
    {{ 1,-2, 0, 0},      2.580,     2.32,   0.027,   0.0196 },
    {{ 1,-2, 0,-2},      2.533,     2.40,  -0.014,  -0.0212 },
    {{ 0, 3, 0,-2},     -0.344,    -0.57,  -0.025,   0.0036 },
    {{ 1, 0, 2, 2},     -0.992,    -0.02,   0.000,   0.0000 },
    {{ 1, 0, 2, 0},    -45.099,    -0.02,   0.000,  -0.0010 },
    {{ 1, 0, 2,-2},     -0.179,    -9.52,   0.000,  -0.0833 },
    {{ 1, 0, 2,-4},     -0.301,    -0.33,   0.000,   0.0014 },
    {{ 1, 0,-2, 2},     -6.382,    -3.37,   0.000,  -0.0481 },
    {{ 1, 0,-2, 0},     39.528,    85.13,   0.000,  -0.7136 },
    {{ 1, 0,-2,-2},      9.366,     0.71,   0.000,  -0.0112 },
    {{ 1, 0,-2,-4},      0.202,     0.02,   0.000,   0.0000 },
    {{ 0, 1, 2, 0},      0.415,     0.10,   0.000,   0.0013 },
    {{ 0, 1, 2,-2},     -2.152,    -2.26,   0.000,  -0.0066 },
    {{ 0, 1,-2, 2},     -1.440,    -1.30,   0.000,   0.0014 },
    {{ 0, 1,-2,-2},      0.384,    -0.04,   0.000,   0.0000 },
    {{ 4, 0, 0, 0},      1.938,     3.60,  -0.145,   0.0401 },
    {{ 4, 0, 0,-2},     -0.952,    -1.58,   0.052,  -0.0130 },
    {{ 3, 1, 0, 0},     -0.551,    -0.94,   0.032,  -0.0097 },
    {{ 3, 1, 0,-2},     -0.482,    -0.57,   0.005,  -0.0045 },
    {{ 3,-1, 0, 0},      0.681,     0.96,  -0.026,   0.0115 },
    {{ 2, 2, 0,-2},     -0.297,    -0.27,   0.002,  -0.0009 },
    {{ 2,-2, 0,-2},      0.254,     0.21,  -0.003,   0.0000 },
    {{ 1, 3, 0,-2},     -0.250,    -0.22,   0.004,   0.0014 },
    {{ 2, 0, 2, 0},     -3.996,     0.00,   0.000,   0.0004 },
    {{ 2, 0, 2,-2},      0.557,    -0.75,   0.000,  -0.0090 },
    {{ 2, 0,-2, 2},     -0.459,    -0.38,   0.000,  -0.0053 },
    {{ 2, 0,-2, 0},     -1.298,     0.74,   0.000,   0.0004 },
    {{ 2, 0,-2,-2},      0.538,     1.14,   0.000,  -0.0141 },
    {{ 1, 1, 2, 0},      0.263,     0.02,   0.000,   0.0000 },
    {{ 1, 1,-2,-2},      0.426,     0.07,   0.000,  -0.0006 },
    {{ 1,-1, 2, 0},     -0.304,     0.03,   0.000,   0.0003 },
    {{ 1,-1,-2, 2},     -0.372,    -0.19,   0.000,  -0.0027 },
    {{ 0, 0, 4, 0},      0.418,     0.00,   0.000,   0.0000 },
    {{ 3, 0, 2, 0},     -0.330,    -0.04,   0.000,   0.0000 },
};
// clang-format on

// The same source: latitude terms N, coefficient of the sine ["].
struct TermN {
    // Here the multiplier of F is 1 in each row, so the sum changes sign with F, as a latitude
    // must when the Moon crosses the ecliptic.
    Argument arg;
    double N;
};
// clang-format off
constexpr TermN kBreitenTerme[] = {
    {{ 0, 0, 1,-2},  -526.069 },
    {{ 0, 0, 1,-4},    -3.352 },
    {{ 1, 0, 1,-2},    44.297 },
    {{ 1, 0, 1,-4},    -6.000 },
    {{-1, 0, 1, 0},    20.599 },
    {{-1, 0, 1,-2},   -30.598 },
    {{-2, 0, 1, 0},   -24.649 },
    {{-2, 0, 1,-2},    -2.000 },
    {{ 0, 1, 1,-2},   -22.571 },
    {{ 0,-1, 1,-2},    10.985 },
};
// clang-format on

// The one summation of both tables: for each row, x + iy = the product of the
// multiple-angle entries of its four multipliers (zeros skipped), then
// add(row, x, y) accumulates the row's coefficients.
template <class Term, class Addiere>
void SummeTerme(std::span<const Term> terme, const Vielfache& v, Addiere add) {
    for (const Term& t : terme) {
        const int m[4] = {t.arg.p, t.arg.q, t.arg.r, t.arg.s};
        // 1 + 0i is the neutral start of the product.
        double x = 1.0, y = 0.0;
        for (std::size_t n = 0; n < 4; ++n) {
            if (m[n] != 0) {
                // Shifts a multiplier to its array index, -6 to 0 and 6 to 12. A larger multiplier
                // would leave the array, and one beyond the row's built maximum would read an
                // unset entry.
                const int j = m[n] + kVielMax;  // 0 .. 12
                // Multiplying by the next entry adds its angle: for {1, 0, 0, -2} the pair goes
                // from the cosine and sine of l to those of l - 2D. The scale factors multiply
                // along with it.
                AdditionsTheorem(x, y, v.co[n][j], v.si[n][j], x, y);
            }
        }
        add(t, x, y);
    }
}

// Table n of multiples -max .. max of (faktor * e^(i*arg))^j.
void BaueVielfache(Vielfache& v, std::size_t n, double arg, double faktor, int max) {
    // cppcheck-suppress uninitvar ; the row is about to be filled: taking its address reads nothing
    double* co = v.co[n] + kVielMax;  // co[j] for j = -6 .. 6
    // Both pointers stand on the middle of their row, so negative j is a valid offset down to -6.
    double* si = v.si[n] + kVielMax;
    co[0] = 1.0;
    si[0] = 0.0;
    // The factor enters only here; the recurrence below then raises it to the power j by itself.
    co[1] = faktor * std::cos(arg);
    si[1] = faktor * std::sin(arg);
    // Each multiple is built from the one before it, so the order must be ascending, and only one
    // cosine and one sine are computed per argument.
    for (int j = 2; j <= max; ++j) {
        AdditionsTheorem(co[j - 1], si[j - 1], co[1], si[1], co[j], si[j]);
    }
    // Cosine is even and sine odd, so negative multiples are mirrored. Their scale is therefore
    // the factor to the power |j|, not its reciprocal: a term in -l' shrinks with the factor just
    // as one in +l' does.
    for (int j = 1; j <= max; ++j) {
        co[-j] = co[j];
        si[-j] = -si[j];
    }
}

// A fundamental argument [rad]: P2 * (a + b T + c T^2 revolutions) + d ["].
double Fundamental(double a, double b, double c, double d, double T, double T2) {
    // Whole revolutions are dropped before the multiplication, which keeps the angle small and its
    // rounding error low. The correction d is added afterwards, so the result may lie slightly
    // outside one circle. Example: a = 0.60643382 with T = 0 and d = 0 gives about 3.8103 rad.
    return kP2 * FracPositiv(a + b * T + c * T2) + d / kARC;
}

}  // namespace

// The argument is in revolutions, not radians: 0.25 gives 1.
double SinusUmlauf(double x) { return std::sin(kP2 * FracPositiv(x)); }

// Longitude and latitude come back in radians, R in Earth radii.
void MondDatum(JulDatum jd, double& laenge, double& breite, double& R) {
    // The subtraction is done in long double and only the small quotient is narrowed, so the time
    // of day is not rounded at the size of a full Julian date. JD 2469807.5 gives T = 0.5.
    const double T  = double((jd - kJ2000) / kTageJhdt);
    const double T2 = T * T;

    // long-period corrections ["]
    const double S1 = SinusUmlauf(0.19833 + 0.05611 * T);
    const double S2 = SinusUmlauf(0.27869 + 0.04508 * T);
    const double S3 = SinusUmlauf(0.16827 - 0.36903 * T);
    const double S4 = SinusUmlauf(0.34734 - 5.37261 * T);
    const double S5 = SinusUmlauf(0.10498 - 5.37899 * T);
    const double S6 = SinusUmlauf(0.42681 - 0.41855 * T);
    const double S7 = SinusUmlauf(0.14943 - 5.37511 * T);
    const double dL0 = 0.84 * S1 + 0.31 * S2 + 14.27 * S3 + 7.26 * S4 + 0.28 * S5 + 0.24 * S6;
    const double dl  = 2.94 * S1 + 0.31 * S2 + 14.27 * S3 + 9.34 * S4 + 1.12 * S5 + 0.83 * S6;
    const double dls = -6.4 * S1 - 1.89 * S6;
    const double dF  = 0.21 * S1 + 0.31 * S2 + 14.27 * S3 - 88.7 * S4 - 15.3 * S5 +
                       0.24 * S6 - 1.86 * S7;
    // D is the Moon's mean longitude minus the Sun's, so its correction is the difference of the
    // two and must follow changes to either.
    const double dD  = dL0 - dls;
    // A pure number, not arcseconds. The amplitudes add up to 0.000003935, which through the
    // factor 139.978 changes fac by at most about 0.00055, or some 10" in the latitude.
    const double dgamma = -0.000003332 * SinusUmlauf(0.59734 - 5.37261 * T) -
                          0.000000539 * SinusUmlauf(0.35498 - 5.37899 * T) -
                          0.000000064 * SinusUmlauf(0.39943 - 5.37511 * T);

    // fundamental arguments [rad]
    const double L0 = Fundamental(0.60643382, 1336.85522467, -0.00000313, dL0, T, T2);
    const double l  = Fundamental(0.37489701, 1325.55240982, 0.00002565, dl, T, T2);
    const double ls = Fundamental(0.99312619, 99.99735956, -0.00000044, dls, T, T2);
    const double F  = Fundamental(0.25909118, 1342.2278298, -0.00000892, dF, T, T2);
    const double D  = Fundamental(0.82736186, 1236.85308708, -0.00000397, dD, T, T2);

    // multiple-angle tables; the factors carry the secular changes of e, e' and gamma
    const double fac = 1.000002708 + 139.978 * dgamma;
    Vielfache v;
    // The last arguments, 4, 3, 4 and 6, are the largest multipliers of l, l', F and D in the two
    // term tables. A new term with a larger one needs a higher maximum here, and all four rows
    // must be built before the first summation.
    BaueVielfache(v, 0, l, 1.000002208, 4);
    // At T = 0 the term -668.146 in l' thus acts as about -666.479, and terms in 2l' carry the
    // square, about 0.99502.
    BaueVielfache(v, 1, ls, 0.997504612 - 0.002495388 * T, 3);
    BaueVielfache(v, 2, F, fac, 4);
    BaueVielfache(v, 3, D, 1.0, 6);

    // solar perturbations ["]
    double dlambda = 0.0, dS = 0.0, gamma1C = 0.0, sinpi = 3422.7;
    SummeTerme<TermMond>(kSonnenTerme, v, [&](const TermMond& t, double x, double y) {
        dlambda = dlambda + t.dlambda * y;
        dS      = dS + t.dS * y;
        gamma1C = gamma1C + t.gamma1C * x;
        sinpi   = sinpi + t.sinpi * x;
    });

    // latitude terms N ["]
    double N = 0.0;
    // The latitude terms are pure sines, so the cosine is ignored.
    SummeTerme<TermN>(kBreitenTerme, v, [&](const TermN& t, double, double y) { N = N + t.N * y; });

    // planetary perturbations of the longitude ["]
    dlambda = dlambda + 0.82 * SinusUmlauf(0.7736 - 62.5512 * T) +
              0.31 * SinusUmlauf(0.0466 - 125.1025 * T) +
              0.35 * SinusUmlauf(0.5785 - 25.1042 * T) +
              0.66 * SinusUmlauf(0.4591 + 1335.8075 * T) +
              0.64 * SinusUmlauf(0.313 - 91.568 * T) +
              1.14 * SinusUmlauf(0.148 + 1331.2898 * T) +
              0.21 * SinusUmlauf(0.5918 + 1056.5859 * T) +
              0.44 * SinusUmlauf(0.5784 + 1322.8595 * T) +
              0.24 * SinusUmlauf(0.2275 - 5.7374 * T) +
              0.28 * SinusUmlauf(0.2965 + 2.6929 * T) +
              0.33 * SinusUmlauf(0.3132 + 6.3368 * T);

    // longitude: the exact 2 pi times the revolutions counted with P2
    laenge = double(kZweiPi * FracPositiv((L0 + dlambda / kARC) / kP2));

    // latitude
    const double S = F + dS / kARC;
    // The sum is in arcseconds; 3600 makes it degrees before the change to radians. With S at a
    // quarter circle and N and gamma1C zero, the latitude is about 18526", or 5.146 degrees.
    breite = GradInRad((fac * (18519.7 + gamma1C) * std::sin(S) - 6.24 * std::sin(3.0 * S) + N) /
                       3600.0);

    // distance from the horizontal parallax
    sinpi = sinpi * 0.999953253;
    // sinpi is the sine of the parallax times kARC, so this quotient is 1 / sin(parallax). The
    // constant part alone gives 206264.81 / 3422.54, about 60.27 Earth radii.
    R = kARC / sinpi;
}

// Both longitudes are in radians. The value is 0 at new Moon, 0.5 at first quarter, 1 at full Moon
// and -0.5 at last quarter, so it is positive while the Moon waxes.
double Phasenwert(double laenge_mond, double laenge_sonne) {
    // elongation in longitude over pi; the offsets 2.4999 and 0.4999 put the
    // jump of the value just after full Moon
    const double x = (laenge_mond - laenge_sonne) / double(kZweiPi) + 2.4999;
    // The whole turns in the offset keep x positive for longitudes within one circle, so trunc
    // acts as floor: differences of -0.25 and 0.75 turns both give -0.5. At exactly half a turn x
    // is 2.9999 and the result 1; from 0.5001 turns on it restarts near -1.
    return 2.0 * (x - std::trunc(x) - 0.4999);
}

void MondPosition(JulDatum jd, double& laenge, double& breite, double& entfernung,
                  double& phase) {
    double R = 0.0;
    // Must come before the phase, which reads the longitude written here.
    MondDatum(jd, laenge, breite, R);
    phase = Phasenwert(laenge, MiniSonnenLaenge(jd));

    // From Earth radii through km to astronomical units: 60.27 radii are about 384,350 km or
    // 0.00257 AU.
    entfernung = R * kErdradiusKm / kKmProAE;
}

}  // namespace astro
