#include "astro/planeten.h"

#include <array>
#include <cassert>
#include <cmath>

#include "astro/koerper.h"
#include "astro/numerik.h"
#include "astro/sonne.h"

namespace astro {

namespace {

// Mean orbital elements with linear rates, epoch JD 2415020.0 (1900 Jan 0.5),
// mean ecliptic and equinox B1950; the outer planets have fixed orbits.
// a [AU]; e [1], eRate [1/century]; angles [deg], rates [deg/century].
// Perihel is the longitude of perihelion (node + argument of perihelion).
struct ElementeGrad {
    Koerper koerper;
    const char* name;
    long double a, e, eRate, i, iRate, Knoten, KnotenRate, Perihel, PerihelRate, M0, M0Rate;
};
// clang-format off
constexpr ElementeGrad kElementeGrad[kPlanetAnzahl] = {
    //  body              name                      a           e          eRate       i         iRate     Knoten      KnotenRate  Perihel     PerihelRate  M0           M0Rate
    { Koerper::Merkur,  "Merkur         ",  0.387099L, 0.205614L,  0.000002L,  7.0068L, -0.0059L,  47.802L,   -0.126L,  76.5983L, 0.1582L,  102.2974L,  149472.5153L  },
    { Koerper::Venus,   "Venus          ",  0.723332L, 0.006821L, -0.000048L,  3.3946L, -0.0009L,  76.369L,   -0.279L, 130.8623L, 0.011L,   212.6032L,   58517.8039L  },
    { Koerper::Mars,    "Mars           ",  1.523692L, 0.093313L,  0.000092L,  1.8541L, -0.0082L,  49.319L,   -0.295L, 334.9165L, 0.4439L,  319.5294L,   19139.8585L  },
    { Koerper::Jupiter, "Jupiter        ",  5.202965L, 0.048154L,  0.0L,       1.3065L,  0.0L,    100.0436L,   0.0L,    14.9574L, 0.0L,    -136.8686L,    3034.767337L },
    { Koerper::Saturn,  "Saturn         ",  9.52839L,  0.054141L,  0.0L,       2.489L,   0.0L,    113.1228L,   0.0L,    90.9652L, 0.0L,    -185.8223L,    1224.128091L },
    { Koerper::Uranus,  "Uranus         ", 19.183611L, 0.04594L,   0.0L,       0.7721L,  0.0L,     73.822L,    0.0L,   169.6333L, 0.0L,      74.60995L,   428.4565125L },
    { Koerper::Neptun,  "Neptun         ", 30.080755L, 0.010036L,  0.0L,       1.7735L,  0.0L,    131.259L,    0.0L,    36.9919L, 0.0L,      49.17716L,   218.207655L  },
    { Koerper::Pluto,   "Pluto          ", 39.325849L, 0.246157L,  0.0L,      17.1444L,  0.0L,    109.6228L,   0.0L,   223.6377L, 0.0L,     228.8093L,    145.975815L  },
};
// clang-format on

// Row i names planet i + 1 (object numbers 1 .. 8).
constexpr bool ElementeGeordnet() {
    for (int n = 0; n < kPlanetAnzahl; ++n)
        if (kElementeGrad[n].koerper != PlanetMitNummer(n + 1)) return false;
    return true;
}
static_assert(ElementeGeordnet(), "one row per planet, row i naming planet i + 1");

// A table angle in degrees, stored in radians as a 48-bit real.
double Bogen48(long double grad) { return Real48(grad * kPi / 180.0L); }

std::array<MittlereElemente, kPlanetAnzahl> BaueTabelle() {
    std::array<MittlereElemente, kPlanetAnzahl> t{};
    for (std::size_t n = 0; n < t.size(); ++n) {
        const ElementeGrad& g = kElementeGrad[n];
        t[n] = MittlereElemente{g.name,
                                Real48(g.a),
                                Real48(g.e),
                                Real48(g.eRate),
                                Bogen48(g.i),
                                Bogen48(g.iRate),
                                Bogen48(g.Knoten),
                                Bogen48(g.KnotenRate),
                                Bogen48(g.Perihel),
                                Bogen48(g.PerihelRate),
                                Bogen48(g.M0),
                                Bogen48(g.M0Rate)};
    }
    return t;
}

constexpr long double kEpoche1900 = 2415020.0L;  // JD of 1900 Jan 0.5, epoch of the elements

// Kepler's equation E = M + e sin E by fixed-point iteration. It contracts by at
// most e per step, so the tolerance is reached within ~12 steps for e <= 0.25
// and within the cap for e up to ~0.85. The cap bounds the loop for inputs
// where it would never end (NaN, infinite or absurd M or e, e >= 1); the last
// iterate is then used.
constexpr double kKeplerTol        = 1e-7;  // [rad]
constexpr int    kKeplerMaxSchritte = 100;

}  // namespace

const MittlereElemente& PlanetTabelle(int n) {
    assert(n >= 1 && n <= kPlanetAnzahl);
    static const std::array<MittlereElemente, kPlanetAnzahl> kTabelle = BaueTabelle();
    return kTabelle[static_cast<std::size_t>(n - 1)];
}

void KeplerBahn(double M, double a, double e, double i, double Knoten, double Perihel,
                double& r, double& laenge, double& breite) {
    const double zwei_pi = double(kZweiPi);
    // truncating reduction: a negative M stays negative
    M = Modulo(M, zwei_pi);

    // eccentric anomaly
    double E = M;
    for (int schritt = 0; schritt < kKeplerMaxSchritte; ++schritt) {
        const double E_alt = E;
        E = M + e * std::sin(E_alt);
        if (std::fabs(E - E_alt) < kKeplerTol) break;
    }
    E = Modulo(E, zwei_pi);

    // radius and true anomaly
    r = a * (1.0 - e * std::cos(E));
    const double v = 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * Tan(E / 2.0));

    // from the orbital plane to the ecliptic: argument of latitude u, node, inclination
    const double u = Perihel - Knoten + v;
    double x = 0.0, y = 0.0;
    PolarInKart2(x, y, r, u);
    double rs = 0.0, lambdas = 0.0, beta = 0.0;
    KartInPolar(x, y * std::cos(i), y * std::sin(i), rs, lambdas, beta);
    laenge = lambdas + Knoten;
    breite = beta;
}

void PlanetPosition(const MittlereElemente& planet, JulDatum jd, double& laenge, double& breite,
                    double& entfernung, double& elongation, double& radius_vektor,
                    double& sonnen_entfernung) {
    const MittlereElemente p = planet;

    // elements of the date; 48-bit fields, arithmetic in 80-bit
    const long double T = (jd - kEpoche1900) / static_cast<long double>(kTageJhdt);
    const auto linear = [T](double wert, double rate) {
        return double(static_cast<long double>(wert) + static_cast<long double>(rate) * T);
    };
    const double e     = linear(p.e, p.eRate);
    const double i     = linear(p.i, p.iRate);
    const double Omega = linear(p.Knoten, p.KnotenRate);
    const double pi_q  = linear(p.Perihel, p.PerihelRate);
    const double M     = linear(p.M0, p.M0Rate);

    // heliocentric ecliptic position
    double r = 0.0, l = 0.0, b = 0.0;
    KeplerBahn(M, p.a, e, i, Omega, pi_q, r, l, b);
    radius_vektor = r;
    double x = 0.0, y = 0.0, z = 0.0;
    PolarInKart(x, y, z, r, l, b);

    // geocentric Sun, same frame, same instant (no light time)
    double L_s = 0.0, B_s = 0.0, R_s = 0.0;
    Sonne1950(jd, L_s, B_s, R_s);
    sonnen_entfernung = R_s;
    double X = 0.0, Y = 0.0, Z = 0.0;
    PolarInKart(X, Y, Z, R_s, L_s, B_s);

    // geocentric planet
    double Delta = 0.0, lambda = 0.0, beta = 0.0;
    KartInPolar(x + X, y + Y, z + Z, Delta, lambda, beta);
    entfernung = Delta;
    laenge     = lambda;
    breite     = beta;

    // elongation, positive east of the Sun
    elongation = ArcCos(std::cos(beta) * std::cos(lambda - L_s));
    if (std::sin(lambda - L_s) < 0.0) elongation = -elongation;
}

}  // namespace astro
