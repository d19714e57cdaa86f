#include "astro/genau.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "astro/deltat.h"
#include "astro/numerik.h"
#include "astro/planeten.h"
#include "astro/pluto.h"
#include "astro/praezession.h"
#include "astro/reihen.h"
#include "astro/sonne.h"

namespace astro {

namespace {

constexpr double kBogensekProRad = 206264.80624709636;  // arc-seconds per radian
constexpr double kGradProRad = 57.295779513082321;

// Obliquity of the ecliptic J2000 (IAU 1976), which turns the theories'
// ecliptic of J2000 into the mean equator J2000.
constexpr double kSchiefeJ2000 = 84381.448 / kBogensekProRad;

constexpr double kLichtzeitTageProAE = 0.0057755183;  // light time per AU [d] (499.004784 s)
constexpr double kKmProAEGenau = 149597870.7;         // IAU 2012 astronomical unit [km]
constexpr double kErdRadiusAE = 6378.140 / kKmProAEGenau;  // IAU 1976 equatorial radius
constexpr double kAbplattung = 1.0 / 298.257;              // IAU 1976 flattening
constexpr double kErdRadiusM = 6378140.0;                  // the same radius [m]
constexpr double kSonnenRadiusKm = 696000.0;
constexpr double kMondRadiusKm = 1738.0;

// Light-time iterations after the geometric start: each one gains the factor
// (radial velocity / c) ~ 1e-4, so two leave less than 1e-6" for every planet.
constexpr int kLichtzeitSchritte = 2;

constexpr int kKnotenErde = 4;
constexpr int kKnotenMond = 5;
constexpr int kKnotenGemeinsam = kTschebyschewMax;
[[maybe_unused]] constexpr long double kMaxIntervallTage = 2.0L;  // checked by assert
// Step of the central difference that gives the Earth's velocity [d]: small
// against the period of the fitted polynomial, large against rounding.
constexpr long double kGeschwSchritt = 1e-3L;

// Per planet: the nodes of the heliocentric fit over a day and the light time before it (largest error seen from the Earth at the
// planet's least distance: Mercury 0.007" with 4 nodes, Venus 0.0001" with 4,
// 0.07" with 3; Mars 0.005" with 3, the outer planets below 0.0001") and the
// largest geocentric distance [AU], which bounds the light time the fit must
// reach back.
struct PlanetTheorie {
    Koerper koerper;
    int knoten;
    double max_entfernung;
};
// clang-format off
constexpr PlanetTheorie kPlaneten[kPlanetAnzahl] = {
    { Koerper::Merkur,  4,  1.5 },
    { Koerper::Venus,   4,  1.8 },
    { Koerper::Mars,    3,  2.7 },
    { Koerper::Jupiter, 3,  6.5 },
    { Koerper::Saturn,  3, 11.1 },
    { Koerper::Uranus,  3, 21.1 },
    { Koerper::Neptun,  3, 31.4 },
    { Koerper::Pluto,   3, 50.5 },
};
// clang-format on

// Row i names planet i + 1 (object numbers 1 .. 8).
constexpr bool TheorienGeordnet() {
    for (int n = 0; n < kPlanetAnzahl; ++n)
        if (kPlaneten[n].koerper != PlanetMitNummer(n + 1)) return false;
    return true;
}
static_assert(TheorienGeordnet(), "one row per planet, row i naming planet i + 1");

// The theory of a planet.
const PlanetTheorie& Theorie(Koerper koerper) { return kPlaneten[PlanetNummer(koerper) - 1]; }

constexpr int kKnotenBahnkoerper = 4;

// --- vectors and matrices --------------------------------------------------

Vek3 operator+(const Vek3& a, const Vek3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vek3 operator-(const Vek3& a, const Vek3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vek3 operator*(double s, const Vek3& a) { return {s * a.x, s * a.y, s * a.z}; }
double Skalar(const Vek3& a, const Vek3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Betrag(const Vek3& a) { return std::sqrt(Skalar(a, a)); }

using Matrix = double[3][3];

Vek3 Mal(const Matrix& m, const Vek3& v) {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}
// The transposed (inverse) rotation.
Vek3 MalTransponiert(const Matrix& m, const Vek3& v) {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}
void Produkt(const Matrix& a, const Matrix& b, Matrix& c) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
}

// Ecliptic of J2000 -> mean equator J2000, and back.
Vek3 EklJ2000InAequ(const Vek3& v) {
    const double c = std::cos(kSchiefeJ2000), s = std::sin(kSchiefeJ2000);
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}
Vek3 AequJ2000InEkl(const Vek3& v) {
    const double c = std::cos(kSchiefeJ2000), s = std::sin(kSchiefeJ2000);
    return {v.x, c * v.y + s * v.z, -s * v.y + c * v.z};
}

// Right ascension in 0..2pi and declination of a vector.
void Winkel(const Vek3& v, double& alpha, double& delta) {
    alpha = std::atan2(v.y, v.x);
    if (alpha < 0.0) alpha += double(kZweiPi);
    delta = std::atan2(v.z, std::hypot(v.x, v.y));
}

// Precession J2000 -> mean equator of date, IAU 1976 (Lieske et al. 1977;
// Meeus 21.2 with the epoch J2000, and the matrix of the Explanatory
// Supplement 3.211): P = R3(-z) R2(theta) R3(-zeta).
void PraezessionsMatrix(JulDatum jd_tt, Matrix& P) {
    const double T = double((jd_tt - kJ2000) / kTageJhdt);
    const double zeta = (2306.2181 + (0.30188 + 0.017998 * T) * T) * T / kBogensekProRad;
    const double z = (2306.2181 + (1.09468 + 0.018203 * T) * T) * T / kBogensekProRad;
    const double theta = (2004.3109 - (0.42665 + 0.041833 * T) * T) * T / kBogensekProRad;
    const double cz = std::cos(zeta), sz = std::sin(zeta);
    const double cZ = std::cos(z), sZ = std::sin(z);
    const double ct = std::cos(theta), st = std::sin(theta);
    P[0][0] = cz * ct * cZ - sz * sZ;
    P[0][1] = -sz * ct * cZ - cz * sZ;
    P[0][2] = -st * cZ;
    P[1][0] = cz * ct * sZ + sz * cZ;
    P[1][1] = -sz * ct * sZ + cz * cZ;
    P[1][2] = -st * sZ;
    P[2][0] = cz * st;
    P[2][1] = -sz * st;
    P[2][2] = ct;
}

// Nutation, mean -> true equator of date: N = R1(-eps) R3(-dpsi) R1(eps0),
// with the IAU 1980 delta psi, delta epsilon (Meeus ch. 22, reihen.h). Returns the
// equation of the equinoxes dpsi cos(eps) [rad].
// dpsi, deps: the nutation in longitude and obliquity [rad].
double NutationsMatrixAus(JulDatum jd_tt, double dpsi, double deps, Matrix& N) {
    const double eps0 = MittlereSchiefe(jd_tt);
    const double eps = eps0 + deps;
    const double cp = std::cos(dpsi), sp = std::sin(dpsi);
    const double ce0 = std::cos(eps0), se0 = std::sin(eps0);
    const double ce = std::cos(eps), se = std::sin(eps);
    N[0][0] = cp;
    N[0][1] = -sp * ce0;
    N[0][2] = -sp * se0;
    N[1][0] = sp * ce;
    N[1][1] = cp * ce * ce0 + se * se0;
    N[1][2] = cp * ce * se0 - se * ce0;
    N[2][0] = sp * se;
    N[2][1] = cp * se * ce0 - ce * se0;
    N[2][2] = cp * se * se0 + ce * ce0;
    return dpsi * ce;
}

double NutationsMatrix(JulDatum jd_tt, Matrix& N) {
    const Vek3 nut = Nutation1980(jd_tt);
    return NutationsMatrixAus(jd_tt, nut.x, nut.y, N);
}

// The precession-nutation matrix J2000 -> true of date. Returns the equation
// of the equinoxes [rad].
double PraezNutMatrix(JulDatum jd_tt, Matrix& NP) {
    Matrix P, N;
    PraezessionsMatrix(jd_tt, P);
    const double gleichung = NutationsMatrix(jd_tt, N);
    Produkt(N, P, NP);
    return gleichung;
}

// Annual aberration to first order: the direction of g turned towards the
// Earth's velocity v [AU/d]; the length of g is kept.
Vek3 Aberration(const Vek3& g, const Vek3& v) {
    const double d = Betrag(g);
    const Vek3 u = (1.0 / d) * g + kLichtzeitTageProAE * v;
    return (d / Betrag(u)) * u;
}

// Greenwich mean sidereal time of jd_ut (IAU 1982, Meeus 12.4) plus the
// equation of the equinoxes [rad], reduced to 0..2pi. The days since J2000
// are split into whole days, whose 360 deg each drop out, and the fraction
// (both exact from the 80-bit date), so that the rest is summed in doubles
// to some 1e-12 rad over 1800..2200: the searches ask for it some 200 times
// a body and day.
double ScheinbareSternzeit(JulDatum jd_ut, double gleichung) {
    const long double D = jd_ut - kJ2000;
    const long double ganz = static_cast<long double>(static_cast<long long>(D));
    const double bruch = static_cast<double>(D - ganz);
    const double T = static_cast<double>(D / kTageJhdt);
    const double theta = 280.46061837 + 0.98564736629 * static_cast<double>(ganz) + 360.98564736629 * bruch +
                         T * T * (0.000387933 - T / 38710000.0);
    const double mittel = (theta - 360.0 * std::floor(theta / 360.0)) / kGradProRad;
    // mittel in [0, 2pi], the equation of the equinoxes below 1e-4 rad
    double x = mittel + gleichung;
    if (x < 0.0) x += double(kZweiPi);
    if (x >= double(kZweiPi)) x -= double(kZweiPi);
    return x;
}

// --- theories at one instant (J2000 mean equator, AU) -------------------------

Vek3 ErdeHelio(JulDatum jd_tt) { return EklJ2000InAequ(VsopHelio(Koerper::Sonne, jd_tt)); }

Vek3 MondGeo(JulDatum jd_tt) { return (1.0 / kKmProAEGenau) * EklJ2000InAequ(ElpGeo(jd_tt)); }

// Pluto from the program's mean elements: the heliocentric part of its
// geocentric position (the Sun of the same theory taken off again), B1950
// ecliptic precessed to J2000.
Vek3 EigenerPlutoHelio(JulDatum jd_tt) {
    double l = 0, b = 0, Delta = 0, psi = 0, r = 0, R_s = 0;
    PlanetPosition(PlanetTabelle(PlanetNummer(Koerper::Pluto)), jd_tt, l, b, Delta, psi, r, R_s);
    double X = 0, Y = 0, Z = 0;
    PolarInKart(X, Y, Z, Delta, l, b);
    double L_s = 0, B_s = 0, R_s2 = 0;
    Sonne1950(jd_tt, L_s, B_s, R_s2);
    double Xs = 0, Ys = 0, Zs = 0;
    PolarInKart(Xs, Ys, Zs, R_s2, L_s, B_s);
    double rh = 0, lh = 0, bh = 0;
    KartInPolar(X - Xs, Y - Ys, Z - Zs, rh, lh, bh);
    PraezEkliptik(lh, bh, kB1950, kJ2000);
    Vek3 v{};
    PolarInKart(v.x, v.y, v.z, rh, lh, bh);
    return EklJ2000InAequ(v);
}

Vek3 PlutoHelio(JulDatum jd_tt) {
    return PlutoTheorieGilt(jd_tt) ? EklJ2000InAequ(PlutoTafelOrt(jd_tt)) : EigenerPlutoHelio(jd_tt);
}

Vek3 PlanetHelio(Koerper koerper, JulDatum jd_tt) {
    if (koerper == Koerper::Pluto) return PlutoHelio(jd_tt);
    return EklJ2000InAequ(VsopHelio(koerper, jd_tt));
}

// Geocentric astrometric vector [AU] at jd_tt of a body with heliocentric
// positions p(t), for the Earth's heliocentric position e at jd_tt: the body
// taken one light time earlier.
template <typename HelioF>
Vek3 MitLichtzeit(const HelioF& p, JulDatum jd_tt, const Vek3& e) {
    Vek3 g = p(jd_tt) - e;
    for (int i = 0; i < kLichtzeitSchritte; ++i) {
        g = p(jd_tt - kLichtzeitTageProAE * Betrag(g)) - e;
    }
    return g;
}

// Distances and elongation of a geocentric astrometric g, with the Earth e
// (both J2000 mean equator [AU]); Delta: the geometric distance.
GenauOrt Ortsdaten(Koerper koerper, const Vek3& g, const Vek3& e, double Delta) {
    GenauOrt o{};
    Winkel(g, o.alpha, o.delta);
    o.Delta = Delta;
    o.Delta_licht = Betrag(g);
    o.R = Betrag(e);
    if (koerper == Koerper::Sonne) {
        o.r = 0.0;
        o.psi = 0.0;
        return o;
    }
    o.r = Betrag(g + e);
    const Vek3 s = -1.0 * e;
    const double cos_psi = Skalar(g, s) / (Betrag(g) * o.R);
    o.psi = std::acos(std::fmax(-1.0, std::fmin(1.0, cos_psi)));
    const Vek3 ge = AequJ2000InEkl(g), se = AequJ2000InEkl(s);
    // west of the Sun: the body's ecliptic longitude is the smaller one
    if (se.x * ge.y - se.y * ge.x < 0.0) o.psi = -o.psi;
    return o;
}

// The Moon's astrometric place at jd_tt, seen from the Earth e of jd_tt: its
// geocentric vector of one light time earlier plus the Earth's motion since.
// scheinbar_j2000: that vector alone, the Moon seen from the Earth of then,
// the direction of its apparent place (the Earth's motion standing for the
// aberration).
GenauOrt MondOrt(JulDatum jd_tt, const Vek3& e, Vek3& scheinbar_j2000) {
    const double Delta = Betrag(MondGeo(jd_tt));
    const JulDatum vorher = jd_tt - kLichtzeitTageProAE * Delta;
    scheinbar_j2000 = MondGeo(vorher);
    return Ortsdaten(Koerper::Mond, scheinbar_j2000 + (ErdeHelio(vorher) - e), e, Delta);
}

// --- Chebyshev fits --------------------------------------------------------

// cos(pi (k + 1/2) / n), the zeros of T_n on [-1, 1], for n up to
// Spannenfits::kMaxKnoten: every fit asks for them at each of its nodes, and
// the long double cosine costs more than the rest of a node's share of the
// fit; taken once from the same cosine, so the same to the last bit.
long double TschebyschewNull(int n, int k) {
    constexpr int kMax = Spannenfits::kMaxKnoten;
    static_assert(kTschebyschewMax <= kMax);
    struct Tafel {
        long double x[kMax + 1][kMax] = {};
    };
    static const Tafel tafel = [] {
        Tafel t;
        for (int m = 1; m <= kMax; ++m)
            for (int j = 0; j < m; ++j) t.x[m][j] = std::cos(kPi * (j + 0.5L) / m);
        return t;
    }();
    assert(n >= 1 && n <= kMax && k >= 0 && k < n);
    return tafel.x[n][k];
}

// Time of node k of n over [a, b]: the zeros of T_n.
JulDatum Knoten(JulDatum a, JulDatum b, int n, int k) {
    const long double m = 0.5L * (a + b), h = 0.5L * (b - a);
    return m + h * TschebyschewNull(n, k);
}

// The n coefficients c of the series through the values at the n nodes:
// c_j = 2/n sum_k f(x_k) T_j(x_k), T_j by its recurrence at each node.
void KoeffizientenAusStuetzwerten(int n, const Vek3* werte, Vek3* c) {
    for (int j = 0; j < n; ++j) c[j] = {0, 0, 0};
    for (int k = 0; k < n; ++k) {
        const double x = double(TschebyschewNull(n, k));
        double T0 = 1.0, T1 = x;
        for (int j = 0; j < n; ++j) {
            const double Tj = j == 0 ? T0 : T1;
            c[j] = c[j] + (2.0 / n * Tj) * werte[k];
            if (j >= 1) {
                const double T2 = 2.0 * x * T1 - T0;
                T0 = T1;
                T1 = T2;
            }
        }
    }
}

// The series of n coefficients c on [anfang, ende] at jd, by Clenshaw's
// recurrence.
Vek3 Clenshaw(const Vek3* c, int n, JulDatum anfang, JulDatum ende, JulDatum jd) {
    const double x = double((2.0L * jd - anfang - ende) / (ende - anfang));
    Vek3 b1{0, 0, 0}, b2{0, 0, 0};
    for (int j = n - 1; j >= 1; --j) {
        const Vek3 b0 = (2.0 * x) * b1 - b2 + c[j];
        b2 = b1;
        b1 = b0;
    }
    return x * b1 - b2 + 0.5 * c[0];
}

Tschebyschew AusStuetzwerten(JulDatum a, JulDatum b, int n, const Vek3* werte) {
    assert(n >= 1 && n <= kTschebyschewMax);
    Tschebyschew t;
    t.anfang = a;
    t.ende = b;
    t.n = n;
    KoeffizientenAusStuetzwerten(n, werte, t.c);
    return t;
}

template <typename F>
Tschebyschew Anpassen(const F& f, JulDatum a, JulDatum b, int n) {
    Vek3 werte[kTschebyschewMax];
    for (int k = 0; k < n; ++k) werte[k] = f(Knoten(a, b, n, k));
    return AusStuetzwerten(a, b, n, werte);
}

Vek3 Auswerten(const Tschebyschew& t, JulDatum jd) { return Clenshaw(t.c, t.n, t.anfang, t.ende, jd); }

Vek3 Ableitung(const Tschebyschew& t, JulDatum jd) {
    const Vek3 d = Auswerten(t, jd + kGeschwSchritt) - Auswerten(t, jd - kGeschwSchritt);
    return (1.0 / double(2.0L * kGeschwSchritt)) * d;
}

// Astrometric and apparent fits on the common nodes from the geocentric
// astrometric vector at a TT instant. The Moon's geo is the Moon one light
// time earlier seen from the Earth of then, its apparent direction (the
// Earth's motion over the light time stands for the aberration); its
// astrometric place is seen from the Earth at the instant: that motion added.
template <typename GeoF>
void GemeinsameFits(Tagesbahn& b, const GeoF& geo, bool aberration) {
    const Erdbahn& e = b.erde;
    const JulDatum a = e.ut_anfang + e.dt_tage, z = e.ut_ende + e.dt_tage;
    Vek3 astr[kKnotenGemeinsam], sch[kKnotenGemeinsam];
    for (int k = 0; k < kKnotenGemeinsam; ++k) {
        const JulDatum t = Knoten(a, z, kKnotenGemeinsam, k);
        const Vek3 g = geo(t);
        astr[k] = g;
        if (b.koerper == Koerper::Mond) {
            const JulDatum vorher = t - kLichtzeitTageProAE * Betrag(g);
            astr[k] = g + (Auswerten(e.erde, vorher) - Auswerten(e.erde, t));
        }
        sch[k] = Mal(e.np[k], aberration ? Aberration(g, Ableitung(e.erde, t)) : g);
    }
    b.astrometrisch = AusStuetzwerten(a, z, kKnotenGemeinsam, astr);
    b.scheinbar = AusStuetzwerten(a, z, kKnotenGemeinsam, sch);
}

// A planet-like body from its heliocentric positions p (J2000 mean equator).
template <typename HelioF>
void HelioBahn(Tagesbahn& b, const HelioF& p, int knoten, double max_entfernung) {
    const Erdbahn& e = b.erde;
    const JulDatum a = e.ut_anfang + e.dt_tage, z = e.ut_ende + e.dt_tage;
    b.geometrisch = Anpassen(p, a - kLichtzeitTageProAE * max_entfernung, z, knoten);
    const auto fit = [&b](JulDatum t) { return Auswerten(b.geometrisch, t); };
    GemeinsameFits(b, [&](JulDatum t) { return MitLichtzeit(fit, t, Auswerten(e.erde, t)); }, true);
}

}  // namespace

// ---------------------------------------------------------------------------

Beobachter BeobachterAnlegen(double laenge_grad_ost, double breite_grad, double hoehe_m) {
    // Meeus 11: u = atan(b/a tan phi); rho sin phi' = b/a sin u + H/a sin phi,
    // rho cos phi' = cos u + H/a cos phi
    Beobachter o{};
    o.laenge = laenge_grad_ost / kGradProRad;
    o.phi = breite_grad / kGradProRad;
    const double ba = 1.0 - kAbplattung;
    const double u = std::atan2(ba * std::sin(o.phi), std::cos(o.phi));
    const double H = hoehe_m / kErdRadiusM;
    o.rho_sin_phi = ba * std::sin(u) + H * std::sin(o.phi);
    o.rho_cos_phi = std::cos(u) + H * std::cos(o.phi);
    o.sin_phi = std::sin(o.phi);
    o.cos_phi = std::cos(o.phi);
    o.kimmtiefe = Kimmtiefe(hoehe_m);
    return o;
}

double Kimmtiefe(double hoehe_m) {
    constexpr double kBogenminutenJeWurzelMeter = 1.76;
    if (!(hoehe_m > 0.0)) return 0.0;
    return kBogenminutenJeWurzelMeter * std::sqrt(hoehe_m) / 60.0 / kGradProRad;
}

bool GenauKoerper(Koerper koerper) { return koerper >= Koerper::Sonne && koerper <= Koerper::Pluto; }

bool PlutoTheorieGilt(JulDatum jd_tt) { return PlutoTafelGilt(jd_tt); }

double MittlereSchiefe(JulDatum jd_tt) {
    const double T = double((jd_tt - kJ2000) / kTageJhdt);
    return (84381.448 + (-46.8150 + (-0.00059 + 0.001813 * T) * T) * T) / kBogensekProRad;
}

double WahreSternzeit(JulDatum jd_ut, JulDatum jd_tt) {
    Matrix N;
    return ScheinbareSternzeit(jd_ut, NutationsMatrix(jd_tt, N));
}

GenauOrt GenauAstrometrisch(Koerper koerper, JulDatum jd_tt) {
    assert(GenauKoerper(koerper));
    const Vek3 e = ErdeHelio(jd_tt);
    if (koerper == Koerper::Sonne) return Ortsdaten(koerper, -1.0 * e, e, Betrag(e));
    if (koerper == Koerper::Mond) {
        Vek3 m{};
        return MondOrt(jd_tt, e, m);
    }
    const auto p = [koerper](JulDatum t) { return PlanetHelio(koerper, t); };
    const Vek3 g = MitLichtzeit(p, jd_tt, e);
    GenauOrt o = Ortsdaten(koerper, g, e, Betrag(p(jd_tt) - e));
    o.eigenesPluto = koerper == Koerper::Pluto && !PlutoTheorieGilt(jd_tt);
    return o;
}

Vek3 ScheinbarerVektor(const Vek3& g, JulDatum jd_tt, bool mit_aberration) {
    Vek3 v = g;
    if (mit_aberration) {
        const Vek3 erde = (1.0 / double(2.0L * kGeschwSchritt)) *
                          (ErdeHelio(jd_tt + kGeschwSchritt) - ErdeHelio(jd_tt - kGeschwSchritt));
        v = Aberration(v, erde);
    }
    Matrix NP;
    PraezNutMatrix(jd_tt, NP);
    return Mal(NP, v);
}

GenauOrt GenauScheinbar(Koerper koerper, JulDatum jd_tt) {
    if (koerper == Koerper::Mond) {
        Vek3 m{};
        GenauOrt o = MondOrt(jd_tt, ErdeHelio(jd_tt), m);
        Winkel(ScheinbarerVektor(m, jd_tt, false), o.alpha, o.delta);
        return o;
    }
    GenauOrt o = GenauAstrometrisch(koerper, jd_tt);
    Vek3 g{};
    PolarInKart(g.x, g.y, g.z, 1.0, o.alpha, o.delta);
    Winkel(ScheinbarerVektor(g, jd_tt, true), o.alpha, o.delta);
    return o;
}

Erdbahn ErdbahnBerechnen(JulDatum ut_anfang, JulDatum ut_ende, const Spannenfits* spannen) {
    assert(ut_anfang < ut_ende && ut_ende - ut_anfang <= kMaxIntervallTage);
    Erdbahn e;
    e.ut_anfang = ut_anfang;
    e.ut_ende = ut_ende;
    e.dt_tage = DeltaTSekunden(0.5L * (ut_anfang + ut_ende)) / 86400.0;
    const JulDatum a = ut_anfang + e.dt_tage, z = ut_ende + e.dt_tage;
    if (spannen != nullptr)
        e.erde = Anpassen([spannen](JulDatum t) { return spannen->Erde(t); }, a, z, kKnotenErde);
    else
        e.erde = Anpassen(ErdeHelio, a, z, kKnotenErde);
    for (int k = 0; k < kKnotenGemeinsam; ++k) PraezNutMatrix(Knoten(a, z, kKnotenGemeinsam, k), e.np[k]);
    e.gleichung = PraezNutMatrix(0.5L * (a + z), e.np_mitte);
    return e;
}

Tagesbahn TagesbahnBerechnen(Koerper koerper, const Erdbahn& erde, const Spannenfits* spannen) {
    assert(GenauKoerper(koerper));
    Tagesbahn b;
    b.koerper = koerper;
    b.erde = erde;
    const Erdbahn& e = b.erde;
    const JulDatum a = e.ut_anfang + e.dt_tage, z = e.ut_ende + e.dt_tage;
    if (koerper == Koerper::Sonne) {
        GemeinsameFits(b, [&](JulDatum t) { return -1.0 * Auswerten(e.erde, t); }, true);
    } else if (koerper == Koerper::Mond) {
        if (spannen != nullptr)
            b.geometrisch = Anpassen([spannen](JulDatum t) { return spannen->Mond(t); }, a, z, kKnotenMond);
        else
            b.geometrisch = Anpassen(MondGeo, a, z, kKnotenMond);
        GemeinsameFits(
            b,
            [&](JulDatum t) {
                const Vek3 m0 = Auswerten(b.geometrisch, t);
                return Auswerten(b.geometrisch, t - kLichtzeitTageProAE * Betrag(m0));
            },
            false);
    } else {
        // Pluto's table only where it holds over the whole interval
        const bool eigen =
            koerper == Koerper::Pluto &&
            !(PlutoTheorieGilt(a - kLichtzeitTageProAE * Theorie(Koerper::Pluto).max_entfernung) &&
              PlutoTheorieGilt(z));
        b.eigenesPluto = eigen;
        const PlanetTheorie& th = Theorie(koerper);
        if (eigen) {
            HelioBahn(b, EigenerPlutoHelio, th.knoten, th.max_entfernung);
        } else if (koerper == Koerper::Pluto) {
            HelioBahn(b, [](JulDatum t) { return EklJ2000InAequ(PlutoTafelOrt(t)); }, th.knoten, th.max_entfernung);
        } else if (spannen != nullptr) {
            HelioBahn(b, [spannen, koerper](JulDatum t) { return spannen->Planet(koerper, t); }, th.knoten,
                      th.max_entfernung);
        } else {
            HelioBahn(b, [koerper](JulDatum t) { return EklJ2000InAequ(VsopHelio(koerper, t)); }, th.knoten,
                      th.max_entfernung);
        }
    }
    return b;
}

namespace {

// The pieces of a slot of Spannenfits: length [d of TT] and nodes.
struct Stueckart {
    double tage;
    int knoten;
};
// clang-format off
constexpr Stueckart kStueckarten[9] = {
    { 16, 14},  // Earth
    { 12, 16},  // Moon
    { 16, 14},  // Mercury
    { 64, 14},  // Venus
    { 64, 14},  // Mars
    {128, 12},  // Jupiter
    {128, 12},  // Saturn
    {128, 12},  // Uranus
    {128, 12},  // Neptune
};
// clang-format on

Vek3 SpannenTheorie(int platz, JulDatum tt) {
    if (platz == 0) return ErdeHelio(tt);
    if (platz == 1) return MondGeo(tt);
    return EklJ2000InAequ(VsopHelio(PlanetMitNummer(platz - 1), tt));
}

}  // namespace

Vek3 Spannenfits::Erde(JulDatum jd_tt) const { return Wert(0, jd_tt); }
Vek3 Spannenfits::Mond(JulDatum jd_tt) const { return Wert(1, jd_tt); }
Vek3 Spannenfits::Planet(Koerper koerper, JulDatum jd_tt) const {
    assert(PlanetNummer(koerper) >= 1 && PlanetNummer(koerper) <= 7);
    return Wert(PlanetNummer(koerper) + 1, jd_tt);
}

Vek3 Spannenfits::Wert(int platz, JulDatum jd_tt) const {
    const Stueckart art = kStueckarten[platz];
    const long double u = jd_tt / art.tage;
    const auto nummer = static_cast<long long>(std::floor(u));
    std::array<Stueck, 2>& paar = stuecke_[platz];
    // the latest piece first; a new one replaces the older
    if (!(paar[0].da && paar[0].nummer == nummer)) {
        if (paar[1].da && paar[1].nummer == nummer) {
            std::swap(paar[0], paar[1]);
        } else {
            paar[1] = paar[0];
            Stueck& s = paar[0];
            s.da = true;
            s.nummer = nummer;
            s.n = art.knoten;
            s.anfang = static_cast<long double>(nummer) * art.tage;
            s.ende = s.anfang + art.tage;
            Vek3 werte[kMaxKnoten] = {};
            for (int k = 0; k < s.n; ++k) werte[k] = SpannenTheorie(platz, Knoten(s.anfang, s.ende, s.n, k));
            KoeffizientenAusStuetzwerten(s.n, werte, s.c);
        }
    }
    const Stueck& s = paar[0];
    return Clenshaw(s.c, s.n, s.anfang, s.ende, jd_tt);
}

Tagesbahn TagesbahnAusHelio(Koerper koerper, const HelioFunktion& helio, const Erdbahn& erde) {
    Tagesbahn b;
    b.koerper = koerper;
    b.erde = erde;
    const auto p = [&helio](JulDatum t) { return EklJ2000InAequ(helio(t)); };
    // the reach of the light time from the distance at the end, with a margin
    // for the change over the interval
    const JulDatum z = erde.ut_ende + erde.dt_tage;
    const double d = Betrag(p(z) - Auswerten(erde.erde, z));
    HelioBahn(b, p, kKnotenBahnkoerper, 1.2 * d + 0.1);
    return b;
}

double TagesbahnSternzeit(const Tagesbahn& bahn, JulDatum jd_ut) {
    return ScheinbareSternzeit(jd_ut, bahn.erde.gleichung);
}

namespace {

// The observer's geocentric vector [AU] in the true equator of date, at the
// local apparent sidereal time theta [rad].
Vek3 BeobachterVektor(const Beobachter& ort, double theta) {
    return {kErdRadiusAE * ort.rho_cos_phi * std::cos(theta), kErdRadiusAE * ort.rho_cos_phi * std::sin(theta),
            kErdRadiusAE * ort.rho_sin_phi};
}

// Geometric distance at tt [AU], geocentric.
double GeometrischeEntfernung(const Tagesbahn& b, JulDatum tt, const Vek3& e) {
    if (b.koerper == Koerper::Sonne) return Betrag(e);
    if (b.koerper == Koerper::Mond) return Betrag(Auswerten(b.geometrisch, tt));
    return Betrag(Auswerten(b.geometrisch, tt) - e);
}

}  // namespace

GenauOrt TagesbahnOrt(const Tagesbahn& bahn, JulDatum jd_ut, Bezug bezug, const Beobachter* ort) {
    const JulDatum tt = jd_ut + bahn.erde.dt_tage;
    const Vek3 e = Auswerten(bahn.erde.erde, tt);
    const Vek3 g = Auswerten(bahn.astrometrisch, tt);
    GenauOrt o = Ortsdaten(bahn.koerper, g, e, GeometrischeEntfernung(bahn, tt, e));
    o.eigenesPluto = bahn.eigenesPluto;
    Vek3 v = bezug == Bezug::ScheinbarDatum ? Auswerten(bahn.scheinbar, tt) : g;
    if (ort != nullptr) {
        const Vek3 b_datum = BeobachterVektor(*ort, TagesbahnSternzeit(bahn, jd_ut) + ort->laenge);
        const Vek3 b = bezug == Bezug::ScheinbarDatum ? b_datum : MalTransponiert(bahn.erde.np_mitte, b_datum);
        const double d = Betrag(v);
        v = v - b;
        o.Delta += Betrag(v) - d;
        o.Delta_licht += Betrag(v) - d;
    }
    Winkel(v, o.alpha, o.delta);
    return o;
}

namespace {

// The horizon of a Tagesbahn at jd_ut; the azimuth and the semi-diameter
// only when asked for.
Horizont HorizontVon(const Tagesbahn& bahn, const Himmelsdrehung& dreh, JulDatum jd_ut, bool mit_azimut,
                     bool mit_halbmesser) {
    const JulDatum tt = jd_ut + bahn.erde.dt_tage;
    const Vek3 v = Auswerten(bahn.scheinbar, tt) - dreh.beobachter;
    // turned by the local sidereal time: xm towards the upper meridian on the
    // equator, ost towards the east point; then the geodetic vertical and north
    const double ct = dreh.ct, st = dreh.st;
    const double cp = dreh.cos_phi, sp = dreh.sin_phi;
    const double xm = ct * v.x + st * v.y;
    const double ost = -st * v.x + ct * v.y;
    const double oben = cp * xm + sp * v.z;
    const double nord = -sp * xm + cp * v.z;
    Horizont h{};
    h.hoehe = std::atan2(oben, std::sqrt(nord * nord + ost * ost));
    if (mit_azimut) {
        h.azimut = std::atan2(ost, nord);
        if (h.azimut < 0.0) h.azimut += double(kZweiPi);
    }
    h.stundenwinkel = std::atan2(-ost, xm);
    if (mit_halbmesser) {
        const double d = Betrag(v);
        const double radius_km = bahn.koerper == Koerper::Sonne ? kSonnenRadiusKm
                                 : bahn.koerper == Koerper::Mond ? kMondRadiusKm
                                                             : 0.0;
        h.halbmesser = std::asin(radius_km / (d * kKmProAEGenau));
    }
    return h;
}

}  // namespace

Horizont TagesbahnHorizont(const Tagesbahn& bahn, const Beobachter& ort, JulDatum jd_ut) {
    return HorizontVon(bahn, TagesbahnDrehung(bahn, ort, jd_ut), jd_ut, true, true);
}

Horizont TagesbahnHoehe(const Tagesbahn& bahn, const Beobachter& ort, JulDatum jd_ut, bool mit_halbmesser) {
    return HorizontVon(bahn, TagesbahnDrehung(bahn, ort, jd_ut), jd_ut, false, mit_halbmesser);
}

Horizont TagesbahnHoehe(const Tagesbahn& bahn, const Himmelsdrehung& d, JulDatum jd_ut, bool mit_halbmesser) {
    return HorizontVon(bahn, d, jd_ut, false, mit_halbmesser);
}

HorizontGrob TagesbahnHoeheGrob(const Tagesbahn& bahn, const Beobachter& ort, JulDatum jd_ut) {
    return TagesbahnHoeheGrob(bahn, TagesbahnDrehung(bahn, ort, jd_ut), jd_ut);
}

Himmelsdrehung TagesbahnDrehung(const Tagesbahn& bahn, const Beobachter& ort, JulDatum jd_ut) {
    const double theta = TagesbahnSternzeit(bahn, jd_ut) + ort.laenge;
    Himmelsdrehung d;
    d.ct = std::cos(theta);
    d.st = std::sin(theta);
    d.beobachter = BeobachterVektor(ort, theta);
    d.cos_phi = ort.cos_phi;
    d.sin_phi = ort.sin_phi;
    return d;
}

HorizontGrob TagesbahnHoeheGrob(const Tagesbahn& bahn, const Himmelsdrehung& d, JulDatum jd_ut) {
    const JulDatum tt = jd_ut + bahn.erde.dt_tage;
    const Vek3 v = Auswerten(bahn.scheinbar, tt) - d.beobachter;
    const double xm = d.ct * v.x + d.st * v.y;
    const double ost = -d.st * v.x + d.ct * v.y;
    const double oben = d.cos_phi * xm + d.sin_phi * v.z;
    return {oben / Betrag(v), -ost};
}

}  // namespace astro
