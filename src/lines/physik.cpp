#include "lines/physik.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "astro/genau.h"
#include "astro/numerik.h"
#include "astro/praezession.h"
#include "astro/sonnephys.h"

namespace lines {

namespace {

using astro::Helligkeitsformel;
using astro::Koerper;

// Added to the UT date for the rotation data (about TT - UT): 52 s [days].
constexpr float kDeltaT = 0.00060185185f;
// Light time per AU [days].
constexpr long double kLichtzeitTage = 0.005776L;
// 2 x 206264.8 / 149597870: arc-seconds of diameter per km of radius at 1 AU.
constexpr double kDurchmesserFaktor = 0.00275759;

constexpr double kZweiPi = double(astro::kZweiPi);
constexpr int kUmlaufSchritte = 4;  // W - L lies within (-3 pi, 3 pi)

// The geometry shared by the position angle and the central meridians: the
// pole (alpha0, delta0) and the body's direction (alpha, delta), J2000 [rad];
// d [days] and T [centuries] from J2000, reduced by the light time.
struct PolGeometrie {
    double alpha0, delta0, alpha, delta, d, T;
};

// Central meridian [rad, 0..2pi) of a rotation system and the planetocentric
// latitude of the Earth B [rad]: the Earth's direction in the body's
// equatorial frame (x towards the ascending node of the body's equator on the
// Earth's), its longitude counted from the prime meridian W.
double ZentralmeridianVon(double W_grad, bool retrograd, const PolGeometrie& g, double& B) {
    const double W = astro::GradInRad(astro::Modulo(W_grad, 360.0));
    const double cda = std::cos(g.alpha0 - g.alpha);
    const double X = std::cos(g.delta) * std::sin(g.alpha0 - g.alpha);
    const double Y = -std::cos(g.delta0) * std::sin(g.delta) + std::sin(g.delta0) * std::cos(g.delta) * cda;
    const double Z = -std::sin(g.delta0) * std::sin(g.delta) - std::cos(g.delta0) * std::cos(g.delta) * cda;
    double rho = 0, L = 0;
    astro::KartInPolar(X, Y, Z, rho, L, B);
    double zm = W - L;
    // longitudes increase against the rotation of a retrograde rotator
    if (retrograd) zm = -zm;
    for (int n = 0; zm < 0.0 && n < kUmlaufSchritte; ++n) zm = zm + kZweiPi;
    return zm;
}

double Zentralmeridian(const astro::Meridian& m, const PolGeometrie& g, double& B) {
    return ZentralmeridianVon(double(m.W1) * g.d + double(m.W0) + double(m.W2) * g.T, m.W1 < 0.0f, g, B);
}

// Position angle of the axis [rad] from the pole and the body's direction.
double Positionswinkel(const PolGeometrie& g) {
    const double cda = std::cos(g.alpha0 - g.alpha);
    const double x = std::sin(g.delta0) * std::cos(g.delta) - std::cos(g.delta0) * std::sin(g.delta) * cda;
    const double y = std::cos(g.delta0) * std::sin(g.alpha0 - g.alpha);
    return std::atan2(y, x);
}

}  // namespace

double MondPhasenwinkel(double phasenwert) {
    constexpr double kPi = double(astro::kPi);
    return phasenwert >= 0 ? (1.0 - phasenwert) * kPi : (-1.0 - phasenwert) * kPi;
}

bool HelligkeitMitPhase(const astro::KoerperDaten& koerper) {
    const Helligkeitsformel f = koerper.formel;
    return f == Helligkeitsformel::Merkur || f == Helligkeitsformel::Venus || f == Helligkeitsformel::Mars ||
           f == Helligkeitsformel::Saturn;
}

namespace {

// Ecliptic longitude and latitude [rad] of an equatorial place for the obliquity eps.
void EkliptikAus(double alpha, double delta, double eps, double& lambda, double& beta) {
    lambda = std::atan2(std::sin(alpha) * std::cos(eps) + std::tan(delta) * std::sin(eps), std::cos(alpha));
    if (lambda < 0.0) lambda += kZweiPi;
    beta = std::asin(std::sin(delta) * std::cos(eps) - std::cos(delta) * std::sin(eps) * std::sin(alpha));
}

// The precise mode's physical ephemeris of a planet: its model in double
// precision at the TT instant jd less the light time, w.alpha, w.delta the
// astrometric J2000 direction.
void PhysEphemerideGenau(const astro::RotationIAU& iau, astro::JulDatum jd, Arbeitswerte& w) {
    PolGeometrie g{};
    g.alpha = w.alpha;
    g.delta = w.delta;
    g.d = double(jd - astro::kJ2000) - double(kLichtzeitTage) * std::fabs(w.Delta);
    g.T = g.d / double(astro::kTageJhdt);
    double a0 = iau.a0 + iau.a1 * g.T, d0 = iau.d0 + iau.d1 * g.T, W = iau.w0 + iau.w1 * g.d;
    if (iau.neptun) {
        // Neptune's pole precesses with N = 357.85 + 52.316 T deg
        const double N = astro::GradInRad(357.85 + 52.316 * g.T);
        a0 += 0.70 * std::sin(N);
        d0 -= 0.51 * std::cos(N);
        W -= 0.48 * std::sin(N);
    }
    g.alpha0 = astro::GradInRad(a0);
    g.delta0 = astro::GradInRad(d0);
    w.P = Positionswinkel(g);
    const bool retrograd = iau.w1 < 0.0;
    w.ZM = ZentralmeridianVon(W, retrograd, g, w.B);
    if (iau.system2) w.ZM2 = ZentralmeridianVon(iau.w0_2 + iau.w1_2 * g.d, retrograd, g, w.B);
    if (w.mit_helio) {
        // the same seen from the Sun: the sub-solar point
        PolGeometrie s = g;
        s.alpha = w.alpha_helio;
        s.delta = w.delta_helio;
        w.ZM_sonne = ZentralmeridianVon(W, retrograd, s, w.B_sonne);
    }
}

// PhysEphemeride for either frame of w.alpha, w.delta: B1950 with the UT date
// jd (the standard line's chain), or J2000 with the TT instant jd (the precise mode,
// whose Sun keeps its own distance).
void PhysEphemerideIn(const astro::KoerperDaten& koerper, astro::JulDatum jd, bool j2000_tt, Arbeitswerte& w) {
    if (koerper.koerper == Koerper::Sonne && j2000_tt) {
        // the apparent Sun of date, its longitude on the ecliptic of date
        const astro::GenauOrt s = astro::GenauScheinbar(Koerper::Sonne, jd);
        const double eps = astro::MittlereSchiefe(jd);
        double lambda = 0, beta = 0;
        EkliptikAus(s.alpha, s.delta, eps, lambda, beta);
        astro::SonnePhysischCarrington(jd, lambda, eps, w.P, w.B, w.ZM);
        return;
    }
    if (koerper.koerper == Koerper::Sonne) {
        double R = 0;
        astro::SonnePhysisch(jd, w.P, w.B, w.ZM, R);
        if (!j2000_tt) w.Delta = R;
        return;
    }
    if (j2000_tt) {
        if (const astro::RotationIAU* iau = astro::RotationGenau(koerper.koerper)) PhysEphemerideGenau(*iau, jd, w);
        return;
    }
    if (!koerper.rotation) return;
    const astro::Rotationsdaten& rot = *koerper.rotation;

    // The rotation elements refer to the equator and equinox of J2000.
    PolGeometrie g{};
    g.alpha = w.alpha;
    g.delta = w.delta;
    if (!j2000_tt) astro::PraezAequator(g.alpha, g.delta, astro::EpocheJD(1950.0f), astro::EpocheJD(2000.0f));
    // time of emission: less the light time (a UT date is first moved by the fixed Delta T)
    g.d = double(jd - astro::kJ2000 - kLichtzeitTage * std::fabs(w.Delta) + (j2000_tt ? 0.0f : kDeltaT));
    g.T = g.d / astro::kTageJhdt;
    const astro::Pollage& p = rot.pol;
    g.alpha0 = astro::GradInRad(double(p.A0) + (double(p.A1) + double(p.A2)) * g.T);
    g.delta0 = astro::GradInRad(double(p.D0) + (double(p.D1) + double(p.D2)) * g.T);

    // position angle of the axis, from the north point through east
    const double cda = std::cos(g.alpha0 - g.alpha);
    const double x = std::sin(g.delta0) * std::cos(g.delta) - std::cos(g.delta0) * std::sin(g.delta) * cda;
    const double y = std::cos(g.delta0) * std::sin(g.alpha0 - g.alpha);
    // z only completes the unit vector (it does not enter P); rounding may make
    // the radicand a hair negative
    const double z = std::sqrt(std::fmax(0.0, 1.0 - x * x - y * y));
    double r = 0, breite = 0;
    astro::KartInPolar(x, y, z, r, w.P, breite);

    w.ZM = Zentralmeridian(rot.system1, g, w.B);
    if (rot.system2) w.ZM2 = Zentralmeridian(*rot.system2, g, w.B);
}

void PhysikDatenIn(const astro::KoerperDaten& koerper, bool phys_eph, bool helligkeit, astro::JulDatum jd,
                   bool j2000_tt, Arbeitswerte& w) {
    const Koerper k = koerper.koerper;
    if (k == Koerper::Nordpunkt) return;
    // Saturn's magnitude needs B, the tilt of its rings towards the Earth.
    // The precise mode's Uranus needs the Earth's latitude as well, its Mars
    // the central meridian.
    const bool breite_noetig = koerper.formel == Helligkeitsformel::Saturn ||
                               (j2000_tt && (k == Koerper::Uranus || k == Koerper::Mars));
    if (k != Koerper::Mond && (phys_eph || (helligkeit && breite_noetig))) PhysEphemerideIn(koerper, jd, j2000_tt, w);
    // The Moon's phase angle comes from its phase value, not from here.
    if (k == Koerper::Sonne || k == Koerper::Mond) return;
    // Phase angle Sun-body-Earth from the triangle's sides; signed like the
    // elongation (negative west of the Sun).
    // (the precise mode's laws have a phase term for every planet)
    if (phys_eph || (helligkeit && (HelligkeitMitPhase(koerper) || j2000_tt))) {
        double q = (w.Delta * w.Delta + w.r * w.r - w.R * w.R) / (2.0 * w.Delta * w.r);
        // The precise distances are of two instants (the geometric Delta now, r
        // when the light left), so their triangle closes only to ~1e-9: near
        // opposition the quotient may pass 1 by more than ArcCos allows.
        if (j2000_tt) q = std::fmax(-1.0, std::fmin(1.0, q));
        w.phasenwinkel = astro::ArcCos(q);
        if (w.psi < 0.0) w.phasenwinkel = -w.phasenwinkel;
    }
}

}  // namespace

void VonDerSonneGesehen(Arbeitswerte& w, double entfernung, double alpha_sonne, double delta_sonne) {
    const double x = entfernung * std::cos(w.delta) * std::cos(w.alpha) - w.R * std::cos(delta_sonne) * std::cos(alpha_sonne);
    const double y = entfernung * std::cos(w.delta) * std::sin(w.alpha) - w.R * std::cos(delta_sonne) * std::sin(alpha_sonne);
    const double z = entfernung * std::sin(w.delta) - w.R * std::sin(delta_sonne);
    w.mit_helio = true;
    w.alpha_helio = std::atan2(y, x);
    w.delta_helio = std::atan2(z, std::hypot(x, y));
    // the ecliptic longitude J2000 (the obliquity 84381.448")
    const double eps = astro::MittlereSchiefe(astro::kJ2000);
    w.lambda_helio = std::atan2(std::cos(eps) * y + std::sin(eps) * z, x);
    if (w.lambda_helio < 0.0) w.lambda_helio += kZweiPi;
}

void PhysEphemeride(const astro::KoerperDaten& koerper, astro::JulDatum jd, Arbeitswerte& w) {
    PhysEphemerideIn(koerper, jd, false, w);
}

void PhysikDaten(const astro::KoerperDaten& koerper, bool phys_eph, bool helligkeit, astro::JulDatum jd,
                 Arbeitswerte& w) {
    PhysikDatenIn(koerper, phys_eph, helligkeit, jd, false, w);
}

void PhysikDatenJ2000(const astro::KoerperDaten& koerper, bool phys_eph, bool helligkeit, astro::JulDatum jd_tt,
                      Arbeitswerte& w) {
    PhysikDatenIn(koerper, phys_eph, helligkeit, jd_tt, true, w);
}

float VisuelleHelligkeit(const astro::KoerperDaten& koerper, const Arbeitswerte& w) {
    if (koerper.formel == Helligkeitsformel::Keine || koerper.formel == Helligkeitsformel::Bahn) return 0.0f;
    // a: phase angle in units of 100 degrees
    const double a = std::fabs(astro::RadInGrad(w.phasenwinkel / 100.0));
    const double V = koerper.grund_helligkeit;
    double m = V;
    switch (koerper.formel) {
        case Helligkeitsformel::Merkur: m = 1.815 * a + V + 1.023 * a * a; break;
        case Helligkeitsformel::Venus: m = 1.322 * a + V + 0.4247 * astro::Hoch(a, 3.0); break;
        case Helligkeitsformel::Mars: m = 1.486 * a + V; break;
        case Helligkeitsformel::Saturn: {
            // the rings: brighter the wider they open
            const double sB = std::sin(w.B);
            m = V - 2.6 * std::sin(std::fabs(w.B)) + 1.25 * sB * sB + 4.4 * a;
            break;
        }
        case Helligkeitsformel::Konstant:
        case Helligkeitsformel::Keine:
        case Helligkeitsformel::Bahn: break;
    }
    return float(m + 5.0 * std::log(w.r * w.Delta) / std::log(10.0));
}

namespace {

// a0 + a1 x + a2 x^2 + ... (Horner)
template <std::size_t N>
double Polynom(const double (&a)[N], double x) {
    double s = 0.0;
    for (std::size_t i = N; i-- > 0;) s = s * x + a[i];
    return s;
}

}  // namespace

namespace {

// Mallama (2007), as Mallama and Hilton's code tabulates them: Mars' magnitude
// correction every 10 deg from -20 to 370 deg (entry k + 2 at 10 k deg, so
// that five entries around every tabulated angle are at hand), by the
// effective central meridian (the mean of the sub-Earth and sub-solar
// longitudes, west, as the ephemerides give them) and by the season Ls.
constexpr double kMarsRotation[40] = {
    0.024,  0.034,  0.036,  0.045,  0.038,  0.023,  0.015,  0.011,  0.000,  -0.012, -0.018, -0.036, -0.044, -0.059,
    -0.060, -0.055, -0.043, -0.041, -0.041, -0.036, -0.036, -0.018, -0.038, -0.011, 0.002,  0.004,  0.018,  0.019,
    0.035,  0.050,  0.035,  0.027,  0.037,  0.048,  0.025,  0.022,  0.024,  0.034,  0.036,  0.045};
constexpr double kMarsJahreszeit[40] = {
    -0.030, -0.017, -0.029, -0.017, -0.014, -0.006, -0.018, -0.020, -0.014, -0.030, -0.008, -0.040, -0.024, -0.037,
    -0.036, -0.032, 0.010,  0.010,  -0.001, 0.044,  0.025,  -0.004, -0.016, -0.008, 0.029,  -0.054, -0.033, 0.055,
    0.017,  0.052,  0.006,  0.087,  0.006,  0.064,  0.030,  0.019,  -0.030, -0.017, -0.029, -0.017};
// Mars' season: Ls = heliocentric ecliptic longitude - 85 deg (the paper's offset).
constexpr double kMarsLsVersatz = -85.0;
// Uranus' flattening, for its planetographic latitudes.
constexpr double kUranusAbplattung = 0.0022927;

// 0 <= grad < 360.
double Vollkreis(double grad) {
    grad = std::fmod(grad, 360.0);
    return grad < 0.0 ? grad + 360.0 : grad;
}

// A table of kMarsRotation's layout at an angle [deg]: Stirling's central
// formula to fourth differences about the tabulated angle below.
double MarsKorrektur(const double (&tafel)[40], double grad) {
    const double x = Vollkreis(grad) / 10.0;
    if (!(x >= 0.0 && x < 36.0)) return 0.0;  // no number
    const int k = std::min(35, static_cast<int>(x));
    const double p = x - k;
    const double* f = &tafel[k];  // f[2] at 10 k deg
    const double d1[4] = {f[1] - f[0], f[2] - f[1], f[3] - f[2], f[4] - f[3]};
    const double d2[3] = {d1[1] - d1[0], d1[2] - d1[1], d1[3] - d1[2]};
    const double d3[2] = {d2[1] - d2[0], d2[2] - d2[1]};
    const double d4 = d3[1] - d3[0];
    const double a4 = d4 / 24.0, a3 = (d3[0] + d3[1]) / 12.0;
    const double a2 = d2[1] / 2.0 - a4, a1 = (d1[1] + d1[2]) / 2.0 - a3;
    return f[2] + p * (a1 + p * (a2 + p * (a3 + p * a4)));
}

// Planetographic latitude [deg] of a planetocentric one [rad] on a spheroid of flattening f.
double Planetographisch(double breite, double f) {
    return astro::RadInGrad(std::atan2(std::sin(breite), (1.0 - f) * (1.0 - f) * std::cos(breite)));
}

}  // namespace

float VisuelleHelligkeitGenau(const astro::KoerperDaten& koerper, const Arbeitswerte& w, astro::JulDatum jd_tt) {
    if (!astro::IstPlanet(koerper.koerper)) return VisuelleHelligkeit(koerper, w);
    const double a = std::fabs(astro::RadInGrad(w.phasenwinkel));  // phase angle [deg]
    double V = 0.0;                                                  // V(1, alpha)
    switch (koerper.koerper) {
        case Koerper::Merkur: {
            static constexpr double k[] = {-0.613, 6.3280e-02, -1.6336e-03, 3.3644e-05,
                                           -3.4265e-07, 1.6893e-09, -3.0334e-12};
            V = Polynom(k, a);
            break;
        }
        case Koerper::Venus: {
            static constexpr double k1[] = {-4.384, -1.044e-03, 3.687e-04, -2.814e-06, 8.938e-09};
            static constexpr double k2[] = {236.05828, -2.81914, 8.39034e-03};
            V = a < 163.7 ? Polynom(k1, a) : Polynom(k2, a);
            break;
        }
        case Koerper::Mars: {
            static constexpr double k1[] = {-1.601, 0.02267, -0.0001302};
            static constexpr double k2[] = {-0.367, -0.02573, 0.0003445};
            V = a <= 50.0 ? Polynom(k1, a) : Polynom(k2, a);
            if (w.mit_helio) {
                // the effective central meridian: the mean of the two, the short way round
                const double erde = Vollkreis(astro::RadInGrad(w.ZM)), sonne = Vollkreis(astro::RadInGrad(w.ZM_sonne));
                double mitte = 0.5 * (erde + sonne);
                if (std::fabs(erde - sonne) > 180.0) mitte += 180.0;
                V += MarsKorrektur(kMarsRotation, mitte) +
                     MarsKorrektur(kMarsJahreszeit, astro::RadInGrad(w.lambda_helio) + kMarsLsVersatz);
            }
            break;
        }
        case Koerper::Jupiter: {
            static constexpr double k1[] = {-9.395, -3.7e-04, 6.16e-04};
            if (a <= 12.0) {
                V = Polynom(k1, a);
            } else {
                static constexpr double k2[] = {1.0, -1.507, -0.363, -0.062, 2.809, -1.876};
                V = -9.428 - 2.5 * std::log10(Polynom(k2, a / 180.0));
            }
            break;
        }
        case Koerper::Saturn: {
            // globe and rings: the rings' tilt the geometric mean of the
            // Sun's and the Earth's saturnicentric latitudes, none when they
            // light and show opposite faces
            double beta = std::fabs(w.B);
            if (w.mit_helio) {
                const double produkt = w.B * w.B_sonne;
                beta = produkt > 0.0 ? std::sqrt(produkt) : 0.0;
            }
            const double sB = std::sin(beta);
            V = -8.914 - 1.825 * sB + 0.026 * a - 0.378 * sB * std::exp(-2.25 * a);
            break;
        }
        case Koerper::Uranus: {
            // the mean of the Sun's and the Earth's planetographic latitudes
            const double erde = std::fabs(Planetographisch(w.B, kUranusAbplattung));
            const double sonne = w.mit_helio ? std::fabs(Planetographisch(w.B_sonne, kUranusAbplattung)) : erde;
            V = -7.110 - 8.4e-04 * 0.5 * (erde + sonne);
            if (a > 3.1) V += 6.587e-03 * a + 1.045e-04 * a * a;
            break;
        }
        case Koerper::Neptun: {
            // brightening from 1980 to 2000; the phase law fitted after 2000
            const double jahr = 2000.0 + double(jd_tt - astro::kJ2000) / 365.25;
            V = jahr < 1980.0 ? -6.89 : jahr <= 2000.0 ? -6.89 - 0.0054 * (jahr - 1980.0) : -7.00;
            if (a > 1.9 && jahr > 2000.0) V += 7.944e-03 * a + 9.617e-05 * a * a;
            break;
        }
        default: V = -1.01; break;  // Pluto
    }
    return float(V + 5.0 * std::log10(w.r * w.Delta));
}

float ScheinbarerDurchmesser(const astro::KoerperDaten& koerper, const Arbeitswerte& w) {
    if (!koerper.durchmesser) return 0.0f;
    return float(kDurchmesserFaktor * double(koerper.radius_km) / w.Delta);
}

}  // namespace lines
