#include "astro/bahn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "astro/praezession.h"
#include "referenz_daten.h"

namespace {

using namespace astro;
using referenz::GradInRad;
using referenz::RadInGrad;

constexpr long double kPiL = 3.141592653589793238462643383279502884L;
constexpr long double kGaussL = 0.01720209895L;  // Gaussian constant k [AU^1.5/d]
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Mean anomalies -pi..pi in 64 steps, with the ends, zero and tiny values,
// where Newton's start and the cancellation in E - e sin E are hardest.
std::vector<double> Anomalien() {
    std::vector<double> M;
    for (int k = -32; k <= 32; ++k) M.push_back(double(kPiL) * k / 32.0);
    for (double m : {1e-300, 1e-12, 1e-6, 1e-3}) {
        M.push_back(m);
        M.push_back(-m);
    }
    M.push_back(std::nextafter(double(kPiL), 0.0));
    return M;
}

// Kepler's equation: the residual E - e sin E - M, formed in 80-bit, is at the
// rounding level of E (its derivative 1 - e cos E times a few units of the last
// place of E, plus the 80-bit rounding of the check itself); E keeps the sign
// of M and lies in -pi..pi; few Newton steps.
TEST(Bahn, KeplerGleichungResiduum) {
    for (double e : {0.0, 0.5, 0.967, 0.9999, 1.0 - 1e-12}) {
        for (double M : Anomalien()) {
            SCOPED_TRACE("e = " + std::to_string(e) + ", M = " + std::to_string(M));
            const Anomalie l = KeplerGleichung(M, e);
            ASSERT_EQ(l.status, BahnStatus::Konvergiert);
            EXPECT_LE(l.schritte, 10);
            const long double E = l.wert;
            const long double rest = E - e * std::sin(E) - M;
            const long double ableitung = 1.0L - e * std::cos(E);
            EXPECT_LE(std::fabs(rest), (4e-15L * ableitung + 4e-19L) * std::fabs(E) + 1e-300L) << "E = " << l.wert;
            EXPECT_LE(std::fabs(l.wert), double(kPiL));
            if (M != 0.0) {
                EXPECT_EQ(std::signbit(l.wert), std::signbit(M));
            }
        }
    }
    // a mean anomaly of several turns is reduced first
    EXPECT_NEAR(KeplerGleichung(0.3 + 40.0 * double(kPiL), 0.5).wert, KeplerGleichung(0.3, 0.5).wert, 1e-13);
}

// The hyperbolic equation e sinh H - H = M over mean anomalies from 1e-12 to
// 1e8 (decades from perihelion on a fast hyperbola).
TEST(Bahn, HyperbelGleichungResiduum) {
    for (double e : {1.0 + 1e-12, 1.0001, 1.2, 5.0}) {
        for (double m : {0.0, 1e-12, 1e-6, 1e-3, 0.1, 1.0, 3.0, 10.0, 1e3, 1e6, 1e8}) {
            for (double M : {m, -m}) {
                SCOPED_TRACE("e = " + std::to_string(e) + ", M = " + std::to_string(M));
                const Anomalie l = HyperbelGleichung(M, e);
                ASSERT_EQ(l.status, BahnStatus::Konvergiert);
                EXPECT_LE(l.schritte, 10);
                const long double H = l.wert;
                const long double rest = e * std::sinh(H) - H - M;
                const long double ableitung = e * std::cosh(H) - 1.0L;
                EXPECT_LE(std::fabs(rest), 4e-15L * ableitung * std::fabs(H) + 4e-19L * e * std::fabs(std::sinh(H)) + 1e-300L)
                    << "H = " << l.wert;
                if (M != 0.0) {
                    EXPECT_EQ(std::signbit(l.wert), std::signbit(M));
                }
            }
        }
    }
}

// Barker's cubic s^3 + 3 s = W in closed form.
TEST(Bahn, BarkerGleichungResiduum) {
    for (double w : {0.0, 1e-15, 1e-6, 0.01, 1.0, 3.0, 100.0, 1e6, 1e12}) {
        for (double W : {w, -w}) {
            SCOPED_TRACE("W = " + std::to_string(W));
            const Anomalie l = BarkerGleichung(W);
            ASSERT_EQ(l.status, BahnStatus::Konvergiert);
            const long double s = l.wert;
            EXPECT_LE(std::fabs(s * s * s + 3.0L * s - W), 4e-15L * (3.0L + 3.0L * s * s) * std::fabs(s) + 1e-300L);
        }
    }
}

// Input outside the domains: a status, at once, never a hang.
TEST(Bahn, GleichungenAusserhalb) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(KeplerGleichung(kNaN, 0.5).status, BahnStatus::Ungueltig);
    EXPECT_EQ(KeplerGleichung(inf, 0.5).status, BahnStatus::Ungueltig);
    EXPECT_EQ(KeplerGleichung(1.0, 1.0).status, BahnStatus::Ungueltig);
    EXPECT_EQ(KeplerGleichung(1.0, -0.1).status, BahnStatus::Ungueltig);
    EXPECT_EQ(KeplerGleichung(1.0, kNaN).status, BahnStatus::Ungueltig);
    EXPECT_EQ(HyperbelGleichung(1.0, 1.0).status, BahnStatus::Ungueltig);
    EXPECT_EQ(HyperbelGleichung(kNaN, 2.0).status, BahnStatus::Ungueltig);
    EXPECT_EQ(HyperbelGleichung(1.0, inf).status, BahnStatus::Ungueltig);
    EXPECT_EQ(BarkerGleichung(kNaN).status, BahnStatus::Ungueltig);
}

// ---------------------------------------------------------------------------
// Orbits by their properties. Elements for the equinox 1950, the program's own
// frame, so the heliocentric vectors are in the frame of the elements.

struct Vek {
    long double x, y, z;
};
Vek operator-(Vek a, Vek b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vek operator+(Vek a, Vek b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vek operator*(long double s, Vek a) { return {s * a.x, s * a.y, s * a.z}; }
long double Punkt(Vek a, Vek b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vek Kreuz(Vek a, Vek b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
long double Betrag(Vek a) { return std::sqrt(Punkt(a, a)); }

Vek Ort(const Bahn& b, JulDatum t) {
    BahnStatus s = BahnStatus::Ungueltig;
    const BahnVektor v = HeliozentrischerOrt(b, JulDatumTT{t}, &s);
    EXPECT_EQ(s, BahnStatus::Konvergiert);
    return {v.x, v.y, v.z};
}

// Velocity from positions by the five-point central difference [AU/d],
// independent of any formula of the orbit. The step follows the time scale
// r / v of the motion: h = 2e-3 r / v keeps the truncation error (h v / r)^4 / 30
// below 1e-12 and makes the step long far from the Sun, where the rounding of
// the time argument (a few 1e-12 d at decades from perihelion) would
// otherwise dominate.
Vek Geschwindigkeit(const Bahn& b, JulDatum t) {
    const long double h0 = 1e-3L;
    const Vek grob = (1.0L / (2.0L * h0)) * (Ort(b, t + h0) - Ort(b, t - h0));
    const long double h = 2e-3L * Betrag(Ort(b, t)) / Betrag(grob);
    return (1.0L / (12.0L * h)) *
           (8.0L * (Ort(b, t + h) - Ort(b, t - h)) - (Ort(b, t + 2.0L * h) - Ort(b, t - 2.0L * h)));
}

struct BahnFall {
    const char* name;
    double q, e, i_grad, Knoten_grad, Perihel_grad;
};
// clang-format off
const BahnFall kBahnen[] = {
    {"circle",                 1.0,    0.0,       12.0,  80.0,  30.0},
    {"ellipse e 0.5",          0.8,    0.5,       35.0, 200.0, 300.0},
    {"Halley-like e 0.967",    0.587,  0.967,    162.3,  58.1, 111.5},
    {"near-parabolic 0.9999",  0.4,    0.9999,    75.0, 310.0,  10.0},
    {"parabola",               1.1,    1.0,      130.0,  15.0, 250.0},
    {"near-parabolic 1.0001",  0.25,   1.0001,    20.0, 100.0, 170.0},
    {"hyperbola e 1.2",        2.0,    1.2,       95.0,  33.0,  66.0},
    {"hyperbola e 5",          0.3,    5.0,        3.0, 355.0,  90.0},
};
// clang-format on
// Days from perihelion, up to six decades.
const double kZeiten[] = {-21915.0, -3652.5, -200.0, -25.0, -1.0, 0.0, 0.37, 30.0, 200.0, 7305.0, 21915.0};
constexpr JulDatum kT = 2455000.5L;

Bahn Baue(const BahnFall& f) {
    BahnElemente el;
    el.satz = BahnSatz::Komet;
    el.T = kT;
    el.q = f.q;
    el.e = f.e;
    el.i_grad = f.i_grad;
    el.Knoten_grad = f.Knoten_grad;
    el.Perihel_grad = f.Perihel_grad;
    el.aequinoktium = 1950.0;
    const Bahn b = BahnAusElementen(el);
    EXPECT_EQ(b.status, BahnStatus::Konvergiert);
    return b;
}

// Energy v^2/2 - k^2/r = -k^2 (1 - e) / (2 q) and angular momentum
// r x v = k sqrt(q (1 + e)) along the orbit's pole, at every time: the
// vis-viva law and Kepler's second law, which a wrong mean motion, a wrong
// parabola constant or a wrong branch of the solution would break. Errors are
// measured against the size of the terms (v^2/2 + k^2/r, and r v), which the
// differences carry to a few 1e-11.
TEST(Bahn, EnergieUndDrehimpulsErhalten) {
    for (const BahnFall& f : kBahnen) {
        const Bahn b = Baue(f);
        const long double mu = kGaussL * kGaussL;
        const long double h_soll = kGaussL * std::sqrt(f.q * (1.0L + f.e));
        const long double i = GradInRad(f.i_grad), O = GradInRad(f.Knoten_grad);
        const Vek pol{std::sin(i) * std::sin(O), -std::sin(i) * std::cos(O), std::cos(i)};
        for (double dt : kZeiten) {
            SCOPED_TRACE(std::string(f.name) + ", t - T = " + std::to_string(dt));
            const Vek r = Ort(b, kT + dt);
            const Vek v = Geschwindigkeit(b, kT + dt);
            const long double R = Betrag(r), V = Betrag(v);
            const long double energie = V * V / 2.0L - mu / R;
            const long double groesse = V * V / 2.0L + mu / R;
            EXPECT_NEAR(double((energie + mu * (1.0L - f.e) / (2.0L * f.q)) / groesse), 0.0, 3e-10);
            const Vek h = Kreuz(r, v);
            EXPECT_NEAR(double((Betrag(h) - h_soll) / (R * V)), 0.0, 3e-10);
            EXPECT_NEAR(double(Betrag(Kreuz(h, pol)) / (R * V)), 0.0, 3e-10);
        }
    }
}

// Round trip position -> elements: from r and v (differences) the elements
// back, each by a route that stays well conditioned far from the Sun: e from
// the energy and the angular momentum, q = p / (1 + e) with p = h^2 / k^2, i
// and the node from the pole, the true anomaly nu from r = p / (1 + e cos nu),
// the argument of perihelion as the argument of latitude less nu, and the
// time from perihelion from nu by the forward anomaly equations.
TEST(Bahn, RundreiseOrtNachElementen) {
    for (const BahnFall& f : kBahnen) {
        const Bahn b = Baue(f);
        const long double mu = kGaussL * kGaussL;
        for (double dt : kZeiten) {
            SCOPED_TRACE(std::string(f.name) + ", t - T = " + std::to_string(dt));
            const JulDatum t = kT + dt;
            const Vek r = Ort(b, t);
            const Vek v = Geschwindigkeit(b, t);
            const long double R = Betrag(r);
            const Vek h = Kreuz(r, v);
            const long double H = Betrag(h);
            const long double p = H * H / mu;
            const long double energie = Punkt(v, v) / 2.0L - mu / R;
            const long double e = std::sqrt(std::fmax(0.0L, 1.0L + 2.0L * energie * p / mu));
            const long double q = p / (1.0L + e);
            EXPECT_NEAR(double(e), f.e, 5e-9);
            EXPECT_NEAR(double(q / f.q - 1.0L), 0.0, 5e-9);
            const double i_grad = RadInGrad(double(std::acos(h.z / H)));
            const double knoten_grad = RadInGrad(double(std::atan2(h.x, -h.y)));
            EXPECT_NEAR((i_grad - f.i_grad) * 3600.0, 0.0, 1e-4);
            EXPECT_NEAR(referenz::WinkelDiffSek(knoten_grad, f.Knoten_grad), 0.0, 1e-4);
            if (f.e == 0.0) continue;  // no perihelion on a circle

            // argument of latitude u (from the node), true anomaly nu, omega = u - nu;
            // near perihelion the arc cosine resolves nu only to ~1e-8 rad (2 ms of arc)
            const Vek knoten{-h.y, h.x, 0.0L};
            const Vek quer = Kreuz(h, knoten);  // in the plane, 90 deg beyond the node
            const long double u = std::atan2(Punkt(r, quer) / Betrag(quer), Punkt(r, knoten) / Betrag(knoten));
            long double nu = std::acos(std::fmax(-1.0L, std::fmin(1.0L, (p / R - 1.0L) / e)));
            if (Punkt(r, v) < 0.0L) nu = -nu;
            EXPECT_NEAR(referenz::WinkelDiffSek(RadInGrad(double(u - nu)), f.Perihel_grad), 0.0, 3e-3);

            // time from perihelion; an error d nu is a time error r^2 / h d nu
            const long double tan_halb = std::tan(nu / 2.0L);
            long double seit = 0.0L;  // t - T [d]
            if (f.e < 1.0) {
                const long double a = f.q / (1.0L - f.e);
                const long double E = 2.0L * std::atan(std::sqrt((1.0L - f.e) / (1.0L + f.e)) * tan_halb);
                const long double periode = 2.0L * kPiL * a * std::sqrt(a) / kGaussL;
                seit = (E - f.e * std::sin(E)) * a * std::sqrt(a) / kGaussL;
                // on the ellipse only modulo the period
                seit += periode * std::nearbyint((dt - seit) / periode);
            } else if (f.e > 1.0) {
                const long double a = f.q / (f.e - 1.0L);
                const long double F = 2.0L * std::atanh(std::sqrt((f.e - 1.0L) / (f.e + 1.0L)) * tan_halb);
                seit = (f.e * std::sinh(F) - F) * a * std::sqrt(a) / kGaussL;
            } else {
                seit = std::sqrt(2.0L * f.q * f.q * f.q) / kGaussL * (tan_halb + tan_halb * tan_halb * tan_halb / 3.0L);
            }
            EXPECT_NEAR(double((seit - dt) / (R * R / H)), 0.0, 2e-8) << "as an angle [rad]";
        }
    }
}

// Continuity through e = 1: at the same q, T and time the ellipse and the
// hyperbola next to the parabola lie on either side of it, at a distance of
// first order in |e - 1| (under 5 |e - 1| r here), and their mean is the
// parabola to second order (under 10 (e - 1)^2 r), down to |e - 1| = 1e-10,
// where the rounding of the near-parabolic solutions would show.
TEST(Bahn, StetigDurchParabel) {
    for (double d : {1e-4, 1e-7, 1e-10}) {
        for (double dt : {-3652.5, -100.0, -5.0, 0.2, 40.0, 700.0}) {
            SCOPED_TRACE("|e - 1| = " + std::to_string(d) + ", t - T = " + std::to_string(dt));
            const BahnFall p{"parabola", 0.7, 1.0, 50.0, 120.0, 200.0};
            BahnFall el = p, hy = p;
            el.e = 1.0 - d;
            hy.e = 1.0 + d;
            const Vek rp = Ort(Baue(p), kT + dt), re = Ort(Baue(el), kT + dt), rh = Ort(Baue(hy), kT + dt);
            const long double R = Betrag(rp);
            EXPECT_LT(double(Betrag(re - rp) / R), 5.0 * d);
            EXPECT_LT(double(Betrag(rh - rp) / R), 5.0 * d);
            EXPECT_LT(double(Betrag(0.5L * (re - rp) + 0.5L * (rh - rp)) / R), 10.0 * d * d + 1e-15);
        }
    }
}

// Elements that describe no orbit: the prepared orbit and every position say
// so, and nothing in them is NaN; without H there is no magnitude.
TEST(Bahn, UnbrauchbareElemente) {
    BahnElemente gut;
    gut.T = kT;
    gut.q = 0.5;
    gut.e = 0.9;
    gut.i_grad = 10.0;
    BahnElemente klein = gut;
    klein.satz = BahnSatz::Kleinplanet;
    klein.Epoche = kT;
    klein.a = 2.7;
    klein.e = 0.1;
    struct Fall {
        const char* name;
        BahnElemente el;
    };
    std::vector<Fall> faelle;
    auto mit = [&](const char* name, BahnElemente el, auto aendern) {
        aendern(el);
        faelle.push_back({name, el});
    };
    mit("e < 0", gut, [](BahnElemente& el) { el.e = -0.01; });
    mit("q = 0", gut, [](BahnElemente& el) { el.q = 0.0; });
    mit("q < 0", gut, [](BahnElemente& el) { el.q = -1.0; });
    mit("q NaN", gut, [](BahnElemente& el) { el.q = kNaN; });
    mit("T NaN", gut, [](BahnElemente& el) { el.T = kNaN; });
    mit("i infinite", gut, [](BahnElemente& el) { el.i_grad = std::numeric_limits<double>::infinity(); });
    mit("H NaN", gut, [](BahnElemente& el) { el.H = kNaN; });
    mit("equinox 500", gut, [](BahnElemente& el) { el.aequinoktium = 500.0; });
    mit("a = 0", klein, [](BahnElemente& el) { el.a = 0.0; });
    mit("a < 0", klein, [](BahnElemente& el) { el.a = -2.0; });
    mit("e = 1 with a", klein, [](BahnElemente& el) { el.e = 1.0; });
    mit("e > 1 with a", klein, [](BahnElemente& el) { el.e = 1.5; });
    mit("M NaN", klein, [](BahnElemente& el) { el.M_grad = kNaN; });
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Bahn b = BahnAusElementen(f.el);
        EXPECT_EQ(b.status, BahnStatus::Ungueltig);
        BahnStatus s = BahnStatus::Konvergiert;
        const BahnVektor v = HeliozentrischerOrt(b, JulDatumTT{kT}, &s);
        EXPECT_EQ(s, BahnStatus::Ungueltig);
        EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
        const KometOrt o = KometPosition(b, JulDatumTT{kT});
        EXPECT_EQ(o.status, BahnStatus::Ungueltig);
        EXPECT_FALSE(std::isnan(o.lambda) || std::isnan(o.beta) || std::isnan(o.Delta) || o.m.has_value());
    }
    for (const BahnElemente& el : {gut, klein}) {
        const KometOrt o = KometPosition(BahnAusElementen(el), JulDatumTT{kT + 100.0L});
        EXPECT_EQ(o.status, BahnStatus::Konvergiert);
        EXPECT_FALSE(o.m.has_value());
    }
}

// Valid but extreme orbits, up to a century from perihelion: every position
// converges and is finite (no NaN can reach a cell), the distance from the Sun
// is at least q.
TEST(Bahn, ExtremeBahnenEndlich) {
    struct Fall {
        const char* name;
        double q, e;
    };
    const Fall kFaelle[] = {
        {"sungrazer", 0.005, 0.99995},  {"e = 1 - 1e-15", 1.0, 1.0 - 1e-15}, {"e = 1 + 1e-15", 1.0, 1.0 + 1e-15},
        {"e = 1e6", 1.0, 1e6},          {"q = 1e-6, e = 3", 1e-6, 3.0},     {"q = 1000, circle", 1000.0, 0.0},
        {"q = 1e-6 parabola", 1e-6, 1.0}, {"q = 1e4 parabola", 1e4, 1.0},   {"e = 0.999999999", 0.1, 0.999999999},
    };
    for (const Fall& f : kFaelle) {
        BahnElemente el;
        el.T = kT;
        el.q = f.q;
        el.e = f.e;
        el.i_grad = 33.0;
        el.Knoten_grad = 200.0;
        el.Perihel_grad = 10.0;
        el.H = 10.0;
        const Bahn b = BahnAusElementen(el);
        ASSERT_EQ(b.status, BahnStatus::Konvergiert) << f.name;
        for (double dt : {-36525.0, -1.0, -1e-6, 0.0, 1e-9, 0.5, 36525.0}) {
            SCOPED_TRACE(std::string(f.name) + ", t - T = " + std::to_string(dt));
            const KometOrt o = KometPosition(b, JulDatumTT{kT + dt});
            ASSERT_EQ(o.status, BahnStatus::Konvergiert);
            for (double x : {o.lambda, o.beta, o.Delta, o.r, o.psi, o.i}) EXPECT_TRUE(std::isfinite(x));
            EXPECT_GE(o.r, f.q * (1.0 - 1e-12));
            EXPECT_TRUE(o.m.has_value() && std::isfinite(*o.m));
        }
    }
}

// ---------------------------------------------------------------------------
// Against smallbodies.csv (six test orbits, independent positions).

// Delta T = TT - UT [s] on 1 January 0h UT of the years the file needs, from
// deltat.csv of the same reference set (PyEphem 4.1.4's model, with which the
// file was made); linear in between.
struct DeltaTJahr {
    long double jd_ut;
    double sek;
};
// clang-format off
const DeltaTJahr kDeltaT[] = {
    {2433282.5L, 29.150}, {2433647.5L, 29.570}, {2434012.5L, 29.970},  // 1950..1952
    {2436204.5L, 32.180}, {2436569.5L, 32.680}, {2436934.5L, 33.150},  // 1958..1960
    {2439856.5L, 38.290}, {2440222.5L, 39.200}, {2440587.5L, 40.180},  // 1968..1970
    {2450083.5L, 61.630}, {2450449.5L, 62.300}, {2450814.5L, 62.970},  // 1996..1998
    {2454466.5L, 65.460}, {2454832.5L, 65.780}, {2455197.5L, 66.070},  // 2008..2010
    {2455562.5L, 66.320},                                              // 2011
    {2459580.5L, 70.883}, {2459945.5L, 71.516}, {2460310.5L, 72.209},  // 2022..2024
};
// clang-format on
double DeltaTSek(JulDatum jd_ut) {
    for (std::size_t k = 0; k + 1 < std::size(kDeltaT); ++k) {
        const DeltaTJahr& a = kDeltaT[k];
        const DeltaTJahr& b = kDeltaT[k + 1];
        if (jd_ut >= a.jd_ut && jd_ut <= b.jd_ut && b.jd_ut - a.jd_ut < 400.0L)
            return a.sek + double((jd_ut - a.jd_ut) / (b.jd_ut - a.jd_ut)) * (b.sek - a.sek);
    }
    ADD_FAILURE() << "no Delta T for JD " << double(jd_ut);
    return 0.0;
}

double Zahl(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

BahnElemente ElementeAus(const referenz::KleinkoerperZeile& z) {
    BahnElemente el;
    el.satz = z.art == "comet" ? BahnSatz::Komet : BahnSatz::Kleinplanet;
    if (el.satz == BahnSatz::Komet) {
        el.T = std::strtold(z.T.c_str(), nullptr);
        el.q = Zahl(z.q);
        if (!z.K.empty()) el.K = Zahl(z.K);
    } else {
        el.Epoche = std::strtold(z.Epoche.c_str(), nullptr);
        el.M_grad = Zahl(z.M);
        el.a = Zahl(z.a);
        if (!z.G.empty()) el.G = Zahl(z.G);
    }
    el.e = Zahl(z.e);
    el.i_grad = Zahl(z.i);
    el.Knoten_grad = Zahl(z.Knoten);
    el.Perihel_grad = Zahl(z.Perihel);
    el.aequinoktium = Zahl(z.Aequinoktium);
    if (!z.H.empty()) el.H = Zahl(z.H);
    return el;
}

// Astrometric J2000 right ascension and declination [deg] of a position.
void J2000(const KometOrt& o, double& ra_grad, double& dec_grad) {
    double alpha = 0.0, delta = 0.0;
    EklInAequ(o.lambda, o.beta, alpha, delta);
    PraezAequator(alpha, delta, kB1950, kJ2000);
    ra_grad = RadInGrad(alpha);
    dec_grad = RadInGrad(delta);
}

// Each row twice. At the reference's own TT (jd_ut + Delta T): the place within
// 3" (measured 1.8"; the Sun series is good to 1.9", the reference's second
// route agrees with it to 1"), Delta within 1e-5 (the Sun series' 2e-6 AU at
// the smallest distance, 0.51 AU), r within 1e-6, the signed elongation within
// 10", the magnitude within 0.011 (PyEphem rounds to 0.01). With UT taken for
// TT, as the default mode does: the goals of the table, 1' in right ascension
// (times cos dec) and in declination, 0.1 % in Delta, 0.1 mag (measured 13").
TEST(Bahn, GegenReferenz) {
    const auto zeilen = referenz::Kleinkoerper();
    ASSERT_EQ(zeilen.size(), 120u);
    for (const referenz::KleinkoerperZeile& z : zeilen) {
        SCOPED_TRACE(z.zeile);
        const Bahn b = BahnAusElementen(ElementeAus(z));
        ASSERT_EQ(b.status, BahnStatus::Konvergiert);
        for (const bool genau : {true, false}) {
            SCOPED_TRACE(genau ? "TT" : "UT taken for TT");
            const JulDatum t = genau ? z.jd_ut + DeltaTSek(z.jd_ut) / 86400.0L : z.jd_ut;
            const KometOrt o = KometPosition(b, JulDatumTT{t});
            ASSERT_EQ(o.status, BahnStatus::Konvergiert);
            ASSERT_TRUE(o.m.has_value());
            double ra = 0, dec = 0;
            J2000(o, ra, dec);
            const double dra_sek = referenz::WinkelDiffSek(ra, z.ra_grad) * std::cos(GradInRad(z.dec_grad));
            const double ddec_sek = (dec - z.dec_grad) * 3600.0;
            if (genau) {
                EXPECT_LT(std::hypot(dra_sek, ddec_sek), 3.0);
                EXPECT_NEAR(o.Delta / z.delta_ae - 1.0, 0.0, 1e-5);
                EXPECT_NEAR(o.r / z.r_ae - 1.0, 0.0, 1e-6);
                EXPECT_NEAR((RadInGrad(o.psi) - z.elong_grad) * 3600.0, 0.0, 10.0);
                EXPECT_NEAR(*o.m, z.mag, 0.011);
            } else {
                EXPECT_NEAR(dra_sek, 0.0, 60.0);
                EXPECT_NEAR(ddec_sek, 0.0, 60.0);
                EXPECT_NEAR(o.Delta / z.delta_ae - 1.0, 0.0, 1e-3);
                EXPECT_NEAR(*o.m, z.mag, 0.1);
            }
        }
    }
}

}  // namespace
