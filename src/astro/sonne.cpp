#include "astro/sonne.h"

#include <cmath>
#include <cstddef>
#include <span>

#include "astro/numerik.h"
#include "astro/praezession.h"

namespace astro {

namespace {

// The series' own full circle: every mean anomaly and lunar argument is
// 6.283185307 * (revolutions); only the final longitude uses the exact 2 pi.
constexpr double kP2 = kP2Sonne;

constexpr double kBogensekProKreis = 1296000.0;  // arcseconds in a full circle

// Multiples of the Earth's mean anomaly M: j = -1 .. 7.
constexpr int kJMin = -1;
constexpr int kJMax = 7;
// Multiples of a perturbing planet's mean anomaly: k = -8 .. 0.
constexpr int kKMin = -8;

struct Vielfache {
    double c[kJMax - kJMin + 1];
    double s[kJMax - kJMin + 1];
};
struct StoererVielfache {
    double c[-kKMin + 1];
    double s[-kKMin + 1];
};

// Perturbation term: argument j*M + k*M_P, times T^n (a row with n > 0 reuses
// the argument of the row before it). dl*, db* in arcseconds, dr* in 1e-6 AU;
// *c multiplies the cosine, *s the sine of the argument.
struct TermSonne {
    int j, k, n;
    double dlc, dls, drc, drs, dbc, dbs;
};

// Montenbruck & Pfleger, Astronomy on the Personal Computer, SUN200: the
// perturbations by Venus, Mars, Jupiter and Saturn, in the book's order.
// Columns: j (of M), k (of M_P), n (power of T), dL cos, dL sin ["],
// dR cos, dR sin [1e-6 AU], dB cos, dB sin ["].
// clang-format off
constexpr TermSonne kTermeVenus[] = {
    { 1,  0, 0,  -0.22,  6892.76, -16707.37, -0.54,  0.00,  0.00 },
    { 1,  0, 1,  -0.06,   -17.35,     42.04, -0.15,  0.00,  0.00 },
    { 1,  0, 2,  -0.01,    -0.05,      0.13, -0.02,  0.00,  0.00 },
    { 2,  0, 0,   0.00,    71.98,   -139.57,  0.00,  0.00,  0.00 },
    { 2,  0, 1,   0.00,    -0.36,      0.70,  0.00,  0.00,  0.00 },
    { 3,  0, 0,   0.00,     1.04,     -1.75,  0.00,  0.00,  0.00 },
    { 0, -1, 0,   0.03,    -0.07,     -0.16, -0.07,  0.02, -0.02 },
    { 1, -1, 0,   2.35,    -4.23,     -4.75, -2.64,  0.00,  0.00 },
    { 1, -2, 0,  -0.10,     0.06,      0.12,  0.20,  0.02,  0.00 },
    { 2, -1, 0,  -0.06,    -0.03,      0.20, -0.01,  0.01, -0.09 },
    { 2, -2, 0,  -4.70,     2.90,      8.28, 13.42,  0.01, -0.01 },
    { 3, -2, 0,   1.80,    -1.74,     -1.44, -1.57,  0.04, -0.06 },
    { 3, -3, 0,  -0.67,     0.03,      0.11,  2.43,  0.01,  0.00 },
    { 4, -2, 0,   0.03,    -0.03,      0.10,  0.09,  0.01, -0.01 },
    { 4, -3, 0,   1.51,    -0.40,     -0.88, -3.36,  0.18, -0.10 },
    { 4, -4, 0,  -0.19,    -0.09,     -0.38,  0.77,  0.00,  0.00 },
    { 5, -3, 0,   0.76,    -0.68,      0.30,  0.37,  0.01,  0.00 },
    { 5, -4, 0,  -0.14,    -0.04,     -0.11,  0.43, -0.03,  0.00 },
    { 5, -5, 0,  -0.05,    -0.07,     -0.31,  0.21,  0.00,  0.00 },
    { 6, -4, 0,   0.15,    -0.04,     -0.06, -0.21,  0.01,  0.00 },
    { 6, -5, 0,  -0.03,    -0.03,     -0.09,  0.09, -0.01,  0.00 },
    { 6, -6, 0,   0.00,    -0.04,     -0.18,  0.02,  0.00,  0.00 },
    { 7, -5, 0,  -0.12,    -0.03,     -0.08,  0.31, -0.02, -0.01 },
};
constexpr TermSonne kTermeMars[] = {
    { 1, -1, 0,  -0.22,     0.17,     -0.21, -0.27,  0.00,  0.00 },
    { 1, -2, 0,  -1.66,     0.62,      0.16,  0.28,  0.00,  0.00 },
    { 2, -2, 0,   1.96,     0.57,     -1.32,  4.55,  0.00,  0.01 },
    { 2, -3, 0,   0.40,     0.15,     -0.17,  0.46,  0.00,  0.00 },
    { 2, -4, 0,   0.53,     0.26,      0.09, -0.22,  0.00,  0.00 },
    { 3, -3, 0,   0.05,     0.12,     -0.35,  0.15,  0.00,  0.00 },
    { 3, -4, 0,  -0.13,    -0.48,      1.06, -0.29,  0.01,  0.00 },
    { 3, -5, 0,  -0.04,    -0.20,      0.20, -0.04,  0.00,  0.00 },
    { 4, -4, 0,   0.00,    -0.03,      0.10,  0.04,  0.00,  0.00 },
    { 4, -5, 0,   0.05,    -0.07,      0.20,  0.14,  0.00,  0.00 },
    { 4, -6, 0,  -0.10,     0.11,     -0.23, -0.22,  0.00,  0.00 },
    { 5, -7, 0,  -0.05,     0.00,      0.01, -0.14,  0.00,  0.00 },
    { 5, -8, 0,   0.05,     0.01,     -0.02,  0.10,  0.00,  0.00 },
};
constexpr TermSonne kTermeJupiter[] = {
    {-1, -1, 0,   0.01,     0.07,      0.18, -0.02,  0.00, -0.02 },
    { 0, -1, 0,  -0.31,     2.58,      0.52,  0.34,  0.02,  0.00 },
    { 1, -1, 0,  -7.21,    -0.06,      0.13,-16.27,  0.00, -0.02 },
    { 1, -2, 0,  -0.54,    -1.52,      3.09, -1.12,  0.01, -0.17 },
    { 1, -3, 0,  -0.03,    -0.21,      0.38, -0.06,  0.00, -0.02 },
    { 2, -1, 0,  -0.16,     0.05,     -0.18, -0.31,  0.01,  0.00 },
    { 2, -2, 0,   0.14,    -2.73,      9.23,  0.48,  0.00,  0.00 },
    { 2, -3, 0,   0.07,    -0.55,      1.83,  0.25,  0.01,  0.00 },
    { 2, -4, 0,   0.02,    -0.08,      0.25,  0.06,  0.00,  0.00 },
    { 3, -2, 0,   0.01,    -0.07,      0.16,  0.04,  0.00,  0.00 },
    { 3, -3, 0,  -0.16,    -0.03,      0.08, -0.64,  0.00,  0.00 },
    { 3, -4, 0,  -0.04,    -0.01,      0.03, -0.17,  0.00,  0.00 },
};
constexpr TermSonne kTermeSaturn[] = {
    { 0, -1, 0,   0.00,     0.32,      0.01,  0.00,  0.00,  0.00 },
    { 1, -1, 0,  -0.08,    -0.41,      0.97, -0.18,  0.00, -0.01 },
    { 1, -2, 0,   0.04,     0.10,     -0.23,  0.10,  0.00,  0.00 },
    { 2, -2, 0,   0.04,     0.10,     -0.35,  0.13,  0.00,  0.00 },
};
// clang-format on

// Mean anomaly of a body [rad] from a + b*T revolutions.
double MittlAnomalie(double a, double b, double T) { return kP2 * FracPositiv(a + b * T); }

// The perturbation sums: adds one planet's rows to dL, dR, dB. The argument of
// a row with n = 0 is formed from the multiple-angle tables by the angle-sum
// rule; a row with n > 0 multiplies the previous row's (u, v) by T once more.
void SummeStoerungen(std::span<const TermSonne> terme, const Vielfache& erde,
                     const StoererVielfache& planet, double T, double& dL, double& dR,
                     double& dB) {
    double u = 0.0, v = 0.0;
    for (const TermSonne& t : terme) {
        if (t.n == 0) {
            const std::size_t j = static_cast<std::size_t>(t.j - kJMin);
            const std::size_t k = static_cast<std::size_t>(-t.k);
            AdditionsTheorem(erde.c[j], erde.s[j], planet.c[k], planet.s[k], u, v);
        } else {
            u = u * T;
            v = v * T;
        }
        dL += t.dlc * u + t.dls * v;
        dR += t.drc * u + t.drs * v;
        dB += t.dbc * u + t.dbs * v;
    }
}

// Entries k = -1 .. -k_max of a perturbing planet's table; entry 0 stays (1, 0).
void BaueStoererVielfache(double M_P, int k_max, StoererVielfache& p) {
    p.c[1] = std::cos(M_P);
    p.s[1] = -std::sin(M_P);
    for (int k = 2; k <= k_max; ++k) {
        AdditionsTheorem(p.c[k - 1], p.s[k - 1], p.c[1], p.s[1], p.c[k], p.s[k]);
    }
}

}  // namespace

void SonneDatum(JulDatum jd, double& L, double& B, double& R) {
    const double T = double((jd - kJ2000) / kTageJhdt);

    // mean anomalies of Venus, Earth, Mars, Jupiter, Saturn; lunar arguments
    const double M2 = MittlAnomalie(0.1387306, 162.5485917, T);
    const double M  = MittlAnomalie(0.9931266, 99.9973604, T);
    const double M4 = MittlAnomalie(0.054325, 53.1666028, T);
    const double M5 = MittlAnomalie(0.055175, 8.4293972, T);
    const double M6 = MittlAnomalie(0.88165, 3.3938722, T);
    const double D  = MittlAnomalie(0.8274, 1236.8531, T);
    const double A  = MittlAnomalie(0.3749, 1325.5524, T);
    const double U  = MittlAnomalie(0.2591, 1342.2278, T);

    // multiples j*M, j = -1 .. 7, from one cosine and sine
    Vielfache erde;
    const auto e = [](int j) { return static_cast<std::size_t>(j - kJMin); };
    erde.c[e(0)] = 1.0;
    erde.s[e(0)] = 0.0;
    erde.c[e(1)] = std::cos(M);
    erde.s[e(1)] = std::sin(M);
    erde.c[e(-1)] = erde.c[e(1)];
    erde.s[e(-1)] = -erde.s[e(1)];
    for (int j = 2; j <= kJMax; ++j) {
        AdditionsTheorem(erde.c[e(j - 1)], erde.s[e(j - 1)], erde.c[e(1)], erde.s[e(1)],
                         erde.c[e(j)], erde.s[e(j)]);
    }

    // planetary perturbations, each planet with its own multiples k*M_P
    double dL = 0.0, dR = 0.0, dB = 0.0;
    StoererVielfache planet;
    planet.c[0] = 1.0;
    planet.s[0] = 0.0;
    BaueStoererVielfache(M2, 6, planet);
    SummeStoerungen(kTermeVenus, erde, planet, T, dL, dR, dB);
    BaueStoererVielfache(M4, 8, planet);
    SummeStoerungen(kTermeMars, erde, planet, T, dL, dR, dB);
    BaueStoererVielfache(M5, 4, planet);
    SummeStoerungen(kTermeJupiter, erde, planet, T, dL, dR, dB);
    BaueStoererVielfache(M6, 2, planet);
    SummeStoerungen(kTermeSaturn, erde, planet, T, dL, dR, dB);

    // Earth-Moon barycentre to the Earth's centre; D +- A and D +- M by the
    // angle-sum rule from the cosines and sines of D, A and M
    const double cD = std::cos(D), sD = std::sin(D);
    const double cA = std::cos(A), sA = std::sin(A);
    const double cM = erde.c[e(1)], sM = erde.s[e(1)];
    double c_dma, s_dma, c_dpa, s_dpa, c_dmm, s_dmm, c_dpm, s_dpm;
    AdditionsTheorem(cD, sD, cA, -sA, c_dma, s_dma);
    AdditionsTheorem(cD, sD, cA, sA, c_dpa, s_dpa);
    AdditionsTheorem(cD, sD, cM, -sM, c_dmm, s_dmm);
    AdditionsTheorem(cD, sD, cM, sM, c_dpm, s_dpm);
    dL += 6.45 * sD - 0.42 * s_dma + 0.18 * s_dpa + 0.17 * s_dmm - 0.06 * s_dpm;
    dR += 30.76 * cD - 3.06 * c_dma + 0.85 * c_dpa - 0.58 * c_dpm + 0.57 * c_dmm;
    dB += 0.576 * std::sin(U);

    // long-period terms; their arguments stay unreduced
    dL += 6.4 * std::sin(kP2 * (0.6983 + 0.0561 * T)) + 1.87 * std::sin(kP2 * (0.5764 + 0.4174 * T)) +
          0.27 * std::sin(kP2 * (0.4189 + 0.3306 * T)) + 0.2 * std::sin(kP2 * (0.3581 + 2.4814 * T));

    // ecliptic coordinates of date
    const double f = FracPositiv(0.7859453 + M / kP2 +
                                 ((6191.2 + 1.1 * T) * T + dL) / kBogensekProKreis);
    L = double(kZweiPi * f);
    R = 1.0001398 - 0.0000007 * T + dR * 0.000001;
    B = GradInRad(dB / 3600.0);
}

void Sonne1950(JulDatum jd, double& L, double& B, double& R) {
    SonneDatum(jd, L, B, R);
    PraezEkliptik(L, B, jd, kB1950);
}

double KurzeMittlereAnomalie(double T) { return MittlAnomalie(0.993133, 99.997361, T); }

double KurzeSonnenLaenge(double T) {
    // mean anomaly and the two largest terms of the equation of centre ["]
    const double M = KurzeMittlereAnomalie(T);
    return kP2 * FracPositiv(0.7859453 + M / kP2 +
                             (6893.0 * std::sin(M) + 72.0 * std::sin(2.0 * M) + 6191.2 * T) / kBogensekProKreis);
}

float MiniSonnenLaenge(JulDatum jd) {
    const double T = double((jd - kJ2000) / kTageJhdt);
    return static_cast<float>(KurzeSonnenLaenge(T));
}

}  // namespace astro
