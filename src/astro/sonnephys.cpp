#include "astro/sonnephys.h"

#include <cmath>

#include "astro/numerik.h"
#include "astro/sonne.h"

namespace astro {

namespace {

// Orientation of the solar equator (Carrington), held fixed [rad]:
constexpr double kK     = 75.75 * double(kPi) / 180.0;  // node on the ecliptic, 75.75 deg
constexpr double kISonne = 7.251 * double(kPi) / 180.0;  // inclination to the ecliptic, 7.251 deg

// Position angle of the axis as a Fourier series in the Sun's heliographic
// node-referred longitude eta' [rad]: 26.534 deg sin(285.298 deg - eta')
// + 0.388 deg sin 3(269.06 deg - eta') + 0.01 deg sin 5(269.06 deg - eta').
constexpr double kP1 = 0.4631056637, kP1Phase = 4.979389449;
constexpr double kP3 = 0.006771877498, kP35Phase = 4.695982885;
constexpr double kP5 = 0.0001745329252;

// Rotation of the Sun: its prime meridian W = W0 + w d + w2 d / 36525 [deg],
// d in days from J2000, and the offset of the disc centre's longitude [deg].
constexpr long double kW0 = 84.11L, kWTag = 14.1844L, kWJhdt = 1.222L;
constexpr long double kL0Versatz = 165.357L;

}  // namespace

void SonnePhysisch(JulDatum jd, double& positionswinkel, double& B0, double& L0, double& R) {
    // the Sun of date
    double L = 0.0, B = 0.0;
    SonneDatum(jd, L, B, R);

    // direction to the Earth in the frame of the solar equator, counted from its node
    double x = 0.0, y = 0.0, z = 0.0;
    PolarInKart(x, y, z, 1.0, L - kK, B);
    Drehung(y, z, kISonne);
    double r = 0.0, eta = 0.0;
    KartInPolar(x, y, z, r, eta, B0);
    const double etas = eta + kK;

    // position angle of the rotation axis
    positionswinkel = kP1 * std::sin(kP1Phase - etas) + kP3 * std::sin(3.0 * (kP35Phase - etas)) +
                      kP5 * std::sin(5.0 * (kP35Phase - etas));

    // heliographic longitude of the disc centre, reduced to one turn
    const long double d = jd - kJ2000;
    const long double W = kW0 + kWTag * d + kWJhdt * d / static_cast<long double>(kTageJhdt);
    const long double eta_grad = static_cast<long double>(etas) * 180.0L / kPi;
    long double f = (eta_grad - W + kL0Versatz) / 360.0L;
    f = f - std::trunc(f) + 1.0L;
    if (f >= 1.0L) f = f - 1.0L;
    L0 = double(kZweiPi * f);
}

}  // namespace astro

namespace astro {

void SonnePhysischCarrington(JulDatum jd_tt, double lambda, double epsilon, double& positionswinkel, double& B0,
                             double& L0) {
    constexpr double kGrad = double(kPi) / 180.0;
    const double jd = double(jd_tt);
    const double theta = Modulo((jd - 2398220.0) * 360.0 / 25.38, 360.0) * kGrad;
    const double I = 7.25 * kGrad;
    const double K = (73.6667 + 1.3958333 * (jd - 2396758.0) / 36525.0) * kGrad;
    const double x = std::atan(-std::cos(lambda) * std::tan(epsilon));
    const double y = std::atan(-std::cos(lambda - K) * std::tan(I));
    positionswinkel = x + y;
    B0 = std::asin(std::sin(lambda - K) * std::sin(I));
    const double eta = std::atan2(-std::sin(lambda - K) * std::cos(I), -std::cos(lambda - K));
    L0 = Modulo(eta - theta, double(kZweiPi));
    if (L0 < 0.0) L0 += double(kZweiPi);
}

}  // namespace astro
