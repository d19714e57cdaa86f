#include "lines/physik.h"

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
    // The precise mode's Uranus needs the Earth's latitude as well.
    const bool breite_noetig =
        koerper.formel == Helligkeitsformel::Saturn || (j2000_tt && k == Koerper::Uranus);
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

float VisuelleHelligkeitGenau(const astro::KoerperDaten& koerper, const Arbeitswerte& w) {
    if (!astro::IstPlanet(koerper.koerper)) return VisuelleHelligkeit(koerper, w);
    const double a = std::fabs(astro::RadInGrad(w.phasenwinkel));  // phase angle [deg]
    double V = 0.0;                                                  // V(1, alpha)
    switch (koerper.koerper) {
        case Koerper::Merkur: {
            // fitted over 2..170 deg
            static constexpr double k[] = {-0.613, 6.3280e-02, -1.6336e-03, 3.3644e-05,
                                           -3.4265e-07, 1.6893e-09, -3.0334e-12};
            V = Polynom(k, std::fmin(a, 170.0));
            break;
        }
        case Koerper::Venus: {
            static constexpr double k1[] = {-4.384, -1.044e-03, 3.687e-04, -2.814e-06, 8.938e-09};
            static constexpr double k2[] = {236.05828, -2.81914, 8.39034e-03};
            V = a < 163.7 ? Polynom(k1, a) : Polynom(k2, std::fmin(a, 179.0));
            break;
        }
        case Koerper::Mars: {
            // without the corrections for the orbital and rotational longitude
            static constexpr double k1[] = {-1.601, 0.02267, -0.0001302};
            static constexpr double k2[] = {-0.367, -0.02573, 0.0003445};
            V = a <= 50.0 ? Polynom(k1, a) : Polynom(k2, a);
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
            // globe and rings; the ring's tilt is taken as the Earth's latitude B
            // (the paper's mean of the Sun's and the Earth's, equal within a few
            // degrees at the phase angles seen from the Earth)
            const double sB = std::sin(std::fabs(w.B));
            V = -8.914 - 1.825 * sB + 0.026 * a - 0.378 * sB * std::exp(-2.25 * a);
            break;
        }
        case Koerper::Uranus:
            V = -7.110 - 8.4e-04 * std::fabs(astro::RadInGrad(w.B)) + 6.587e-03 * a + 1.045e-04 * a * a;
            break;
        case Koerper::Neptun: V = -7.00 + 7.944e-03 * a + 9.617e-05 * a * a; break;
        default: V = -1.01; break;  // Pluto
    }
    return float(V + 5.0 * std::log10(w.r * w.Delta));
}

float ScheinbarerDurchmesser(const astro::KoerperDaten& koerper, const Arbeitswerte& w) {
    if (!koerper.durchmesser) return 0.0f;
    return float(kDurchmesserFaktor * double(koerper.radius_km) / w.Delta);
}

}  // namespace lines
