#include "astro/praezession.h"

#include <cmath>

#include "astro/numerik.h"

namespace astro {

namespace {

constexpr double kEpsGrad = 23.44579;  // fixed obliquity of the ecliptic [deg], B1950
constexpr long double kTageBessJahr = 365.2422L;  // days per Besselian year of the epochs

// Angle given in arcseconds, in radians.
double BogensekInRad(double sek) { return GradInRad(sek / 3600.0); }

// T: centuries from J2000 to jd1; t: centuries from jd1 to jd2. Both differences
// are taken in 80-bit and narrowed once.
void Zeitargumente(JulDatum jd1, JulDatum jd2, double& T, double& t) {
    T = double((jd1 - kJ2000) / kTageJhdt);
    t = double((jd2 - jd1) / kTageJhdt);
}

}  // namespace

void PraezEkliptik(double& laenge, double& breite, JulDatum jd1, JulDatum jd2) {
    double T = 0.0, t = 0.0;
    Zeitargumente(jd1, jd2, T, t);

    // IAU 1976 ecliptic precession quantities (Lieske et al. 1977; Meeus, Astronomical Algorithms, ch. 21) ["]
    const double Pi  = BogensekInRad(3289.48 * T + 629554.98 + 0.61 * T * T -
                                     (0.5 * T + 869.81) * t + 0.04 * t * t);
    const double eta = BogensekInRad((47.003 - 0.067 * T) * t - 0.033 * t * t);
    const double p   = BogensekInRad((5029.097 + 2.222 * T) * t + 1.111 * t * t);

    // rotation about the node of the two ecliptics
    const double lambda = laenge, beta = breite;
    const double sin_pl = std::sin(Pi - lambda), cos_pl = std::cos(Pi - lambda);
    const double betas  = ArcSin(std::sin(eta) * std::cos(beta) * sin_pl +
                                 std::cos(eta) * std::sin(beta));
    const double cos_betas = std::cos(betas);
    // At an ecliptic pole every longitude is right; keep Pi + p and avoid 0/0.
    if (cos_betas == 0.0) {
        laenge = Pi + p;
        breite = betas;
        return;
    }
    double A = ArcCos(std::cos(beta) * cos_pl / cos_betas);
    // only the sign of D = arcsin(sin_D) is used, and the arc sine keeps the sign
    const double sin_D =
        (std::cos(eta) * std::cos(beta) * sin_pl - std::sin(eta) * std::sin(beta)) / cos_betas;
    if (sin_D < 0.0) A = double(kZweiPi) - A;
    laenge = Pi + p - A;
    breite = betas;
}

void PraezAequator(double& rekt, double& dekl, JulDatum jd1, JulDatum jd2) {
    double T = 0.0, t = 0.0;
    Zeitargumente(jd1, jd2, T, t);

    // IAU 1976 equatorial precession angles (Lieske et al. 1977; Meeus, ch. 21) ["]
    const double t2 = t * t, t3 = t2 * t;
    const double zeta_sek = (2306.218 + 1.397 * T) * t + 0.302 * t2 + 0.018 * t3;
    const double zeta     = BogensekInRad(zeta_sek);
    const double z        = BogensekInRad(zeta_sek + 0.793 * t2);
    const double theta    = BogensekInRad((2004.311 - 0.853 * T) * t - 0.427 * t2 - 0.042 * t3);

    // rotations by -zeta about the pole, theta about the new y axis, -z about the new pole
    const double alpha = rekt, delta = dekl;
    const double cos_d = std::cos(delta), sin_d = std::sin(delta);
    const double x  = std::cos(theta) * cos_d * std::cos(alpha + zeta) - std::sin(theta) * sin_d;
    const double y  = cos_d * std::sin(alpha + zeta);
    const double zs = std::sin(theta) * cos_d * std::cos(alpha + zeta) + std::cos(theta) * sin_d;
    double r = 0.0, alphas = 0.0, deltas = 0.0;
    KartInPolar(x, y, zs, r, alphas, deltas);
    rekt = alphas + z;
    dekl = deltas;
}

JulDatum EpocheJD(float jahr) {
    return kB1950 + (static_cast<long double>(jahr) - 1950.0L) * kTageBessJahr;
}

void EklInAequ(double laenge, double breite, double& rekt, double& dekl) {
    const double eps = GradInRad(kEpsGrad);
    const double lambda = laenge, beta = breite;
    const double delta = ArcSin(std::sin(beta) * std::cos(eps) +
                                std::cos(beta) * std::sin(eps) * std::sin(lambda));
    // half-angle form of alpha = atan2(zaehler, cos beta cos lambda): no quadrant test
    const double zaehler =
        std::cos(beta) * std::cos(eps) * std::sin(lambda) - std::sin(beta) * std::sin(eps);
    const double nenner = std::cos(delta) + std::cos(beta) * std::cos(lambda);
    // A zero denominator is right ascension 12h (the limit of the half-angle form);
    // testing it avoids the division by zero.
    const double pi = double(kPi);
    rekt = nenner == 0.0 ? (zaehler < 0.0 ? -pi : pi) : 2.0 * std::atan(zaehler / nenner);
    dekl = delta;
}

void AequInEkl(double& laenge, double& breite, double rekt, double dekl) {
    // the inverse rotation is the same rotation applied to the mirrored point
    double r = 0.0, d = 0.0;
    EklInAequ(-rekt, dekl, r, d);
    laenge = -r;
    breite = d;
}

void AequInHor(double stundenwinkel, double dekl, double phi, double& azimut, double& hoehe) {
    double x = 0.0, y = 0.0, z = 0.0;
    PolarInKart(x, y, z, 1.0, stundenwinkel, dekl);
    // tilt the pole down to the zenith: x then points south, z to the zenith
    Drehung(x, z, double(kPiHalbe) - phi);
    double r = 0.0, A = 0.0, h = 0.0;
    KartInPolar(x, y, z, r, A, h);
    // A counts from south through west; the azimuth from north through east
    azimut = Modulo(A + double(kPi), double(kZweiPi));
    hoehe  = h;
}

void HorInAequ(double& stundenwinkel, double& dekl, double phi, double azimut, double hoehe) {
    double x = 0.0, y = 0.0, z = 0.0;
    PolarInKart(x, y, z, 1.0, azimut - double(kPi), hoehe);
    Drehung(x, z, phi - double(kPiHalbe));
    double r = 0.0, H = 0.0, delta = 0.0;
    KartInPolar(x, y, z, r, H, delta);
    stundenwinkel = H;
    dekl = delta;
}

}  // namespace astro
