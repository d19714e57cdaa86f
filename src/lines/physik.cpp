#include "lines/physik.h"

#include <cmath>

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
double Zentralmeridian(const astro::Meridian& m, const PolGeometrie& g, double& B) {
    const double W = astro::GradInRad(astro::Modulo(double(m.W1) * g.d + double(m.W0) + double(m.W2) * g.T, 360.0));
    const double cda = std::cos(g.alpha0 - g.alpha);
    const double X = std::cos(g.delta) * std::sin(g.alpha0 - g.alpha);
    const double Y = -std::cos(g.delta0) * std::sin(g.delta) + std::sin(g.delta0) * std::cos(g.delta) * cda;
    const double Z = -std::sin(g.delta0) * std::sin(g.delta) - std::cos(g.delta0) * std::cos(g.delta) * cda;
    double rho = 0, L = 0;
    astro::KartInPolar(X, Y, Z, rho, L, B);
    double zm = W - L;
    // longitudes increase against the rotation of a retrograde rotator
    if (m.W1 < 0.0f) zm = -zm;
    for (int n = 0; zm < 0.0 && n < kUmlaufSchritte; ++n) zm = zm + kZweiPi;
    return zm;
}

}  // namespace

bool HelligkeitMitPhase(const astro::KoerperDaten& koerper) {
    const Helligkeitsformel f = koerper.formel;
    return f == Helligkeitsformel::Merkur || f == Helligkeitsformel::Venus || f == Helligkeitsformel::Mars ||
           f == Helligkeitsformel::Saturn;
}

void PhysEphemeride(const astro::KoerperDaten& koerper, astro::JulDatum jd, Arbeitswerte& w) {
    if (koerper.koerper == Koerper::Sonne) {
        astro::SonnePhysisch(jd, w.P, w.B, w.ZM, w.Delta);
        return;
    }
    if (!koerper.rotation) return;
    const astro::Rotationsdaten& rot = *koerper.rotation;

    // The rotation elements refer to the equator and equinox of J2000.
    PolGeometrie g{};
    g.alpha = w.alpha;
    g.delta = w.delta;
    astro::PraezAequator(g.alpha, g.delta, astro::EpocheJD(1950.0f), astro::EpocheJD(2000.0f));
    // time of emission: less the light time
    g.d = double(jd - astro::kJ2000 - kLichtzeitTage * std::fabs(w.Delta) + kDeltaT);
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

void PhysikDaten(const astro::KoerperDaten& koerper, bool phys_eph, bool helligkeit, astro::JulDatum jd,
                 Arbeitswerte& w) {
    const Koerper k = koerper.koerper;
    if (k == Koerper::Nordpunkt) return;
    // Saturn's magnitude needs B, the tilt of its rings towards the Earth.
    if (k != Koerper::Mond && (phys_eph || (helligkeit && koerper.formel == Helligkeitsformel::Saturn)))
        PhysEphemeride(koerper, jd, w);
    // The Moon's phase angle comes from its phase value, not from here.
    if (k == Koerper::Sonne || k == Koerper::Mond) return;
    // Phase angle Sun-body-Earth from the triangle's sides; signed like the
    // elongation (negative west of the Sun).
    if (phys_eph || (helligkeit && HelligkeitMitPhase(koerper))) {
        w.phasenwinkel = astro::ArcCos((w.Delta * w.Delta + w.r * w.r - w.R * w.R) / (2.0 * w.Delta * w.r));
        if (w.psi < 0.0) w.phasenwinkel = -w.phasenwinkel;
    }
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

float ScheinbarerDurchmesser(const astro::KoerperDaten& koerper, const Arbeitswerte& w) {
    if (!koerper.durchmesser) return 0.0f;
    return float(kDurchmesserFaktor * double(koerper.radius_km) / w.Delta);
}

}  // namespace lines
