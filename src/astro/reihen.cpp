#include "astro/reihen.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "astro/planeten.h"

namespace astro {

namespace {

constexpr double kBogensekProRad = 206264.80624709636;  // ["/rad]
constexpr double kGradProRad = 57.295779513082321;
constexpr double kViertelkreis = 1.57079632679489661923;  // pi/2

// ELP2000-82B: the mean longitude of the Moon W1 (with the corrections to
// DE200/LE200 as libnova has them), the scale of the distance (A0 / ATH) and
// Laskar's precession of the ecliptic (P, Q) to J2000.
constexpr double kW1[5] = {(218.0 + 18.0 / 60.0 + 59.95571 / 3600.0) * 3.14159265358979323846 / 180.0,
                           1732559343.73604 / kBogensekProRad, -5.8883 / kBogensekProRad,
                           0.006604 / kBogensekProRad, -0.00003169 / kBogensekProRad};
constexpr double kA0 = 384747.9806448954;
constexpr double kAth = 384747.9806743165;
constexpr double kP[5] = {0.10180391e-4, 0.47020439e-6, -0.5417367e-9, -0.2507948e-11, 0.463486e-14};
constexpr double kQ[5] = {-0.113469002e-3, 0.12372674e-6, 0.1265417e-8, -0.1371808e-11, -0.320334e-14};

// Index of a body's table: Mercury, Venus, Earth (Koerper::Sonne), Mars..Neptune.
int TafelIndex(Koerper koerper) {
    if (koerper == Koerper::Sonne) return 2;
    const int n = PlanetNummer(koerper);
    assert(n >= 1 && n <= 7);
    return n <= 2 ? n - 1 : n;
}

// cos x, for the series' arguments: x reduced by the nearest multiple q of pi
// in three parts (Cody and Waite, pi split as in fdlibm, the products exact for
// |q| < 2^20), then cos r, |r| <= pi/2, by its Taylor series to r^22 (error
// below 1e-19), with the sign of (-1)^q. Within 1e-16 of std::cos and, having
// no branches, some twice as fast in the sums; |x| < 1e6 rad (beyond it, for
// dates far from J2000, and for no number KosinusSumme takes std::cos). The sign
// comes from the lowest bit of the shifted quotient (1.5 2^52 + q, whose
// spacing is 1 and whose base is even), not from a conversion to an integer,
// so that a loop of it is vectorized.
inline double KosinusKern(double x) {
    constexpr double kEinsDurchPi = 0.31830988618379067154;
    constexpr double kPi_1 = 3.14159265346825122833e+00;
    constexpr double kPi_2 = 1.21542010126079319532e-10;
    constexpr double kPi_3 = 4.04453249742233291160e-21;
    // round to the nearest whole number by the shift of 2^52 + 2^51
    constexpr double kRunden = 6755399441055744.0;
    const double verschoben = x * kEinsDurchPi + kRunden;
    const double q = verschoben - kRunden;
    const double r = ((x - q * kPi_1) - q * kPi_2) - q * kPi_3;
    const double z = r * r;
    const double c =
        1.0 + z * (-1.0 / 2 + z * (1.0 / 24 + z * (-1.0 / 720 + z * (1.0 / 40320 + z * (-1.0 / 3628800 +
        z * (1.0 / 479001600 + z * (-1.0 / 87178291200 + z * (1.0 / 20922789888000 + z * (-1.0 / 6402373705728000 +
        z * (1.0 / 2432902008176640000.0 + z * (-1.0 / 1124000727777607680000.0)))))))))));
    const uint64_t vorzeichen = (std::bit_cast<uint64_t>(verschoben) & 1U) << 63U;
    return std::bit_cast<double>(std::bit_cast<uint64_t>(c) ^ vorzeichen);
}

bool KosinusKernGilt(double x) { return std::fabs(x) < 1.0e6; }

// sum_j amplitude(j) cos(argument(j)) over j = 0 .. n-1, in that order, the
// cosine by KosinusKern where it holds, else std::cos:
// the arguments and the cosines of a block first, each in a loop without
// branches (vectorized), then their sum.
template <typename Argument, typename Amplitude>
double KosinusSumme(int n, const Argument& argument, const Amplitude& amplitude) {
    constexpr int kBlock = 128;
    double x[kBlock];
    double k[kBlock];
    double summe = 0.0;
    for (int anfang = 0; anfang < n; anfang += kBlock) {
        const int m = std::min(kBlock, n - anfang);
        for (int j = 0; j < m; ++j) x[j] = argument(anfang + j);
        for (int j = 0; j < m; ++j) k[j] = KosinusKern(x[j]);
        for (int j = 0; j < m; ++j)
            if (!KosinusKernGilt(x[j])) k[j] = std::cos(x[j]);
        for (int j = 0; j < m; ++j) summe += amplitude(anfang + j) * k[j];
    }
    return summe;
}

// Horner's scheme of a polynomial of degree 4.
double Polynom4(const double* c, double t) { return c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * c[4]))); }

}  // namespace

Vek3 VsopHelio(Koerper koerper, JulDatum jd_tt) {
    const VsopTafel& tafel = kVsopTafeln[TafelIndex(koerper)];
    const double tau = double((jd_tt - kJ2000) / 365250.0L);
    const VsopGlied* g = tafel.glieder;
    double wert[3];
    for (int k = 0; k < 3; ++k) {
        // sum_n tau^n sum A cos(B + C tau), the highest power first
        double s[6];
        for (int n = 0; n < 6; ++n) {
            s[n] = KosinusSumme(
                tafel.anzahl[k][n], [g, tau](int j) { return g[j].B + g[j].C * tau; },
                [g](int j) { return g[j].A; });
            g += tafel.anzahl[k][n];
        }
        wert[k] = s[0] + tau * (s[1] + tau * (s[2] + tau * (s[3] + tau * (s[4] + tau * s[5]))));
    }
    // VSOP87 to the FK5 frame, as libnova turns it (Meeus, Astronomical
    // Algorithms, eq. 32.3): a rotation of some 0.09" about the ecliptic's pole
    const double T = 10.0 * tau;
    const double L1 = wert[0] - (1.397 + 0.00031 * T) * T / kGradProRad;
    const double B = wert[1] + 0.03916 / kBogensekProRad * (std::cos(L1) - std::sin(L1));
    const double L = wert[0] + (-0.09033 + 0.03916 * (std::cos(L1) + std::sin(L1)) * std::tan(wert[1])) / kBogensekProRad;
    const double R = wert[2];
    return {R * std::cos(B) * std::cos(L), R * std::cos(B) * std::sin(L), R * std::sin(B)};
}

Vek3 ElpGeo(JulDatum jd_tt) {
    const ElpTafel& tafel = kElpTafel;
    const double T = double((jd_tt - kJ2000) / kTageJhdt);
    double D[4];
    for (int i = 0; i < 4; ++i) D[i] = Polynom4(tafel.delaunay[i], T);
    double wert[3];
    const ElpHauptglied* h = tafel.haupt;
    const ElpStoerglied* s = tafel.stoer;
    for (int k = 0; k < 3; ++k) {
        const double summe = KosinusSumme(
            tafel.haupt_anzahl[k],
            [h, &D, k](int j) {
                const double y = h[j].i[0] * D[0] + h[j].i[1] * D[1] + h[j].i[2] * D[2] + h[j].i[3] * D[3];
                return k == 2 ? y : y - kViertelkreis;
            },
            [h](int j) { return h[j].A; });
        h += tafel.haupt_anzahl[k];
        double potenz[3];
        for (int n = 0; n < 3; ++n) {
            potenz[n] = KosinusSumme(
                tafel.stoer_anzahl[k][n], [s, T](int j) { return s[j].phase + s[j].frequenz * T; },
                [s](int j) { return s[j].A; });
            s += tafel.stoer_anzahl[k][n];
        }
        wert[k] = summe + potenz[0] + T * (potenz[1] + T * potenz[2]);
    }
    const double lambda = wert[0] / kBogensekProRad + Polynom4(kW1, T);
    const double beta = wert[1] / kBogensekProRad;
    const double r = wert[2] * kA0 / kAth;
    const double x0 = r * std::cos(beta) * std::cos(lambda);
    const double y0 = r * std::cos(beta) * std::sin(lambda);
    const double z0 = r * std::sin(beta);
    // Laskar's precession of the ecliptic: the mean ecliptic of date to J2000
    double pw = T * (kP[0] + T * (kP[1] + T * (kP[2] + T * (kP[3] + T * kP[4]))));
    double qw = T * (kQ[0] + T * (kQ[1] + T * (kQ[2] + T * (kQ[3] + T * kQ[4]))));
    const double ra = 2.0 * std::sqrt(1.0 - pw * pw - qw * qw);
    const double pwqw = 2.0 * pw * qw;
    const double pw2 = 1.0 - 2.0 * pw * pw;
    const double qw2 = 1.0 - 2.0 * qw * qw;
    pw *= ra;
    qw *= ra;
    return {pw2 * x0 + pwqw * y0 + pw * z0, pwqw * x0 + qw2 * y0 - qw * z0, -pw * x0 + qw * y0 + (pw2 + qw2 - 1.0) * z0};
}

Vek3 Nutation1980(JulDatum jd_tt) {
    const double T = double((jd_tt - kJ2000) / kTageJhdt);
    // Meeus 22: the mean elongation of the Moon, the mean anomalies of the Sun
    // and the Moon, the Moon's argument of latitude and its ascending node [deg]
    const double arg[5] = {
        297.85036 + T * (445267.111480 + T * (-0.0019142 + T / 189474.0)),
        357.52772 + T * (35999.050340 + T * (-0.0001603 - T / 300000.0)),
        134.96298 + T * (477198.867398 + T * (0.0086972 + T / 56250.0)),
        93.27191 + T * (483202.017538 + T * (-0.0036825 + T / 327270.0)),
        125.04452 + T * (-1934.136261 + T * (0.0020708 + T / 450000.0)),
    };
    double rad[5];
    for (int k = 0; k < 5; ++k) rad[k] = arg[k] / kGradProRad;
    const NutationsGlied* g = kNutationsGlieder;
    constexpr int kGlieder = sizeof(kNutationsGlieder) / sizeof(kNutationsGlieder[0]);
    const auto argument = [g, &rad](int j) {
        double y = 0.0;
        for (int k = 0; k < 5; ++k) y += g[j].i[k] * rad[k];
        return y;
    };
    const double dpsi = KosinusSumme(
        kGlieder, [&argument](int j) { return argument(j) - kViertelkreis; },
        [g, T](int j) { return g[j].s0 + g[j].s1 * T; });
    const double deps = KosinusSumme(kGlieder, argument, [g, T](int j) { return g[j].c0 + g[j].c1 * T; });
    return {dpsi / (1e4 * kBogensekProRad), deps / (1e4 * kBogensekProRad), 0.0};
}

}  // namespace astro
