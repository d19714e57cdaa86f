#include "lines/physik.h"

#include <cmath>

#include "astro/numerik.h"
#include "astro/praezession.h"
#include "astro/sonnephys.h"
#include "settings/einstellungen.h"

namespace lines {

namespace {

// Pole of rotation, equatorial J2000, after the IAU working group on
// cartographic coordinates and rotational elements (Davies et al.):
// alpha0 = A0 + (A1 + A2) T, delta0 = D0 + (D1 + D2) T [deg], T in Julian centuries.
struct Pol {
    float A0, A1, A2, D0, D1, D2;
};
// clang-format off
constexpr Pol kPolLage[9] = {
    {},                                                   // (no row 0)
    { 281.02f,  -0.033f, 0.276f,  61.45f,  -0.005f,  0.107f },  // 1 Merkur
    { 272.78f,   0.0f,  -0.043f,  67.21f,   0.0f,    0.027f },  // 2 Venus
    { 317.681f, -0.108f, 0.786f,  52.886f, -0.061f,  0.413f },  // 3 Mars
    { 268.05f,  -0.009f, 0.116f,  64.49f,   0.003f, -0.018f },  // 4 Jupiter
    {  40.66f,  -0.036f, 4.731f,  83.52f,  -0.004f,  0.407f },  // 5 Saturn
    { 257.43f,   0.0f,   1.429f, -15.1f,    0.0f,   -0.114f },  // 6 Uranus
    { 295.33f,   0.0f,   0.849f,  40.65f,   0.0f,    0.242f },  // 7 Neptun
    { 311.63f,   0.0f,   1.25f,    4.18f,   0.0f,    0.374f },  // 8 Pluto
};
// clang-format on

// Prime meridian W = W0 + W1 d + W2 T: W0 [deg], W1 [deg/day], W2 [deg per Julian
// century]; d in days from J2000. Row 9 is Jupiter's system II. A negative W1
// is a retrograde rotation (Venus, Uranus, Pluto).
struct Meridian {
    float W0, W1, W2;
};
// clang-format off
constexpr Meridian kRotation[10] = {
    {},                                      // (no row 0)
    { 329.71f,     6.1385026f,  1.145f },  // 1 Merkur
    { 159.91f,    -1.4814205f,  1.436f },  // 2 Venus
    { 176.655f,  350.89197f,    0.62f  },  // 3 Mars
    {  67.1f,    877.9f,        1.291f },  // 4 Jupiter, system I
    { 227.2037f, 844.3f,       -3.47f  },  // 5 Saturn
    { 261.62f,  -554.913f,      0.564f },  // 6 Uranus
    { 107.21f,   468.75f,       0.662f },  // 7 Neptun
    { 252.66f,   -56.364f,      0.413f },  // 8 Pluto
    {  43.3f,    870.27f,       1.291f },  // 9 Jupiter, system II
};
// clang-format on
constexpr int16_t kJupiterSystemII = 9;

// Magnitude at unit distances (r = Delta = 1 AU) and phase angle 0, in the
// formulae of G. Mueller (1893), Mercury's expanded about i = 0.
constexpr float kGrundHelligkeit[9] = {0.0f, -0.003f, -4.0f, -1.3f, -8.93f,
                                       -8.68f, -6.85f, -7.05f, -1.0f};

// Equatorial radii [km], index ObjNr + 1: Sun, Moon, Mercury .. Pluto.
constexpr float kRadius[10] = {696000.0f, 1738.0f,  2439.0f,  6052.0f,  3397.2f,
                               71398.0f,  60000.0f, 25400.0f, 24300.0f, 2500.0f};

// Added to the UT date for the rotation data (about TT - UT): 52 s [days].
constexpr float kDeltaT = 0.00060185185f;
// Light time per AU [days].
constexpr long double kLichtzeitTage = 0.005776L;
// 2 x 206264.8 / 149597870: arc-seconds of diameter per km of radius at 1 AU.
constexpr double kDurchmesserFaktor = 0.00275759;

constexpr double kZweiPi = double(astro::kZweiPi);
constexpr int kUmlaufSchritte = 4;  // W - L lies within (-3 pi, 3 pi)

bool IstPlanet(int16_t n) { return n >= 1 && n <= 8; }

// The geometry shared by the position angle and the central meridians: the
// pole (alpha0, delta0) and the body's direction (alpha, delta), J2000 [rad];
// d [days] and T [centuries] from J2000, reduced by the light time.
struct PolGeometrie {
    double alpha0, delta0, alpha, delta, d, T;
};

// Central meridian [rad, 0..2pi) in rotation system k (1..9) and the
// planetocentric latitude of the Earth B [rad]: the Earth's direction in the
// body's equatorial frame (x towards the ascending node of the body's equator
// on the Earth's), its longitude counted from the prime meridian W.
double Zentralmeridian(int16_t k, const PolGeometrie& g, double& B) {
    const Meridian& m = kRotation[k];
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

void PhysEphemeride(int16_t n, Arbeitswerte& w) {
    const settings::EinstellungsSatz& e = settings::Einstellungen;
    if (n == -1) {
        astro::SonnePhysisch(e.AktDatum, w.P, w.B, w.ZM, w.Delta);
        return;
    }
    if (!IstPlanet(n)) return;

    // The rotation elements refer to the equator and equinox of J2000.
    PolGeometrie g{};
    g.alpha = w.alpha;
    g.delta = w.delta;
    astro::PraezAequator(g.alpha, g.delta, astro::EpocheJD(1950.0f), astro::EpocheJD(2000.0f));
    // time of emission: less the light time
    g.d = double(e.AktDatum - astro::kJ2000 - kLichtzeitTage * std::fabs(w.Delta) + kDeltaT);
    g.T = g.d / astro::kTageJhdt;
    const Pol& p = kPolLage[n];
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

    w.ZM = Zentralmeridian(n, g, w.B);
    if (n == 4) w.ZM2 = Zentralmeridian(kJupiterSystemII, g, w.B);
}

void PhysikDaten(Arbeitswerte& w) {
    const settings::EinstellungsSatz& e = settings::Einstellungen;
    const int16_t n = e.Objekt;
    const bool phys = e.Optionen.PhysEph;
    const bool hell = e.Optionen.Helligkeit;
    if (n == -2) return;
    // Saturn's magnitude needs B, the tilt of its rings towards the Earth.
    if (n != 0 && (phys || (hell && n == 5))) PhysEphemeride(n, w);
    // The Moon's phase angle comes from its phase value, not from here.
    if (n < 1) return;
    // Phase angle Sun-planet-Earth from the triangle's sides; signed like the
    // elongation (negative west of the Sun). Only Mercury, Venus, Mars and
    // Saturn have a phase term in their magnitude.
    if (phys || (hell && (n == 1 || n == 2 || n == 3 || n == 5))) {
        w.i = astro::ArcCos((w.Delta * w.Delta + w.r * w.r - w.R * w.R) / (2.0 * w.Delta * w.r));
        if (w.psi < 0.0) w.i = -w.i;
    }
}

float VisuelleHelligkeit(int16_t n, const Arbeitswerte& w) {
    if (!IstPlanet(n)) return 0.0f;
    // a: phase angle in units of 100 degrees
    const double a = std::fabs(astro::RadInGrad(w.i / 100.0));
    const double V = kGrundHelligkeit[n];
    double m = V;
    switch (n) {
        case 1: m = 1.815 * a + V + 1.023 * a * a; break;
        case 2: m = 1.322 * a + V + 0.4247 * astro::Hoch(a, 3.0); break;
        case 3: m = 1.486 * a + V; break;
        case 5: {
            // the rings: brighter the wider they open
            const double sB = std::sin(w.B);
            m = V - 2.6 * std::sin(std::fabs(w.B)) + 1.25 * sB * sB + 4.4 * a;
            break;
        }
        default: break;
    }
    return float(m + 5.0 * std::log(w.r * w.Delta) / std::log(10.0));
}

float ScheinbarerDurchmesser(int16_t n, const Arbeitswerte& w) {
    if (n < -1 || n > 8) return 0.0f;
    return float(kDurchmesserFaktor * double(kRadius[n + 1]) / w.Delta);
}

}  // namespace lines
