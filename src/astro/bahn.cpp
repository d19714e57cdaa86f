#include "astro/bahn.h"

#include <algorithm>
#include <cmath>

#include "astro/numerik.h"
#include "astro/praezession.h"
#include "astro/sonne.h"

namespace astro {

namespace {

// Gaussian gravitational constant k [AU^(3/2) / d]: GM of the Sun = k^2 (the
// body's own mass neglected).
constexpr double kGauss = 0.01720209895;
// Light time for one astronomical unit [d]: 499.004784 s (IAU 1976 / 2009).
constexpr double kLichtzeitProAE = 499.004784 / 86400.0;
// Light-time iterations: the first correction is at most a few minutes of the
// body's motion, each further one smaller by its speed / c (< 1e-3).
constexpr int kLichtzeitSchritte = 2;

// Both Kepler equations: Newton steps at most, and the relative step below
// which the root counts as found (a few units of the last place of E; the
// rounding noise of f / f' near e = 1 stays under it).
constexpr int kNewtonMaxSchritte = 100;
constexpr double kNewtonTol = 1e-14;
// Below this |E| (|H|), E - sin E (sinh H - H) comes from its series.
constexpr double kReiheGrenze = 0.25;
// On 0..pi, E - sin E >= E^3 / 6 (1 - E^2 / 20) >= E^3 (1 - pi^2 / 20) / 6.
constexpr double kKubischUnten = (1.0 - double(kPi * kPi) / 20.0) / 6.0;
// For H >= 3, H <= c sinh H with c = 3 / sinh 3, the largest H / sinh H there.
constexpr double kSinhAb    = 3.0;
constexpr double kSinhQuote = 0.29947;  // 3 / sinh 3 = 0.299465, rounded up

// Equinox years from which elements count as Julian epochs (IAU, 1984 on).
constexpr double kJulEpochenAb = 1984.0;
constexpr double kJahrJ2000    = 2000.0;  // the Julian epoch J2000.0 = JD 2451545.0
constexpr double kTageJulJahr  = 365.25;
// Range of equinox years the precession polynomials serve [years].
constexpr double kAequinoktiumMin = 1000.0;
constexpr double kAequinoktiumMax = 3000.0;

// IAU H-G system (Bowell et al. 1989): Phi_k = exp(-A_k tan(i/2)^B_k).
constexpr double kHG_A1 = 3.33, kHG_B1 = 0.63;
constexpr double kHG_A2 = 1.87, kHG_B2 = 1.22;

// The series of sin x (s = -1) or sinh x (s = +1) from its third term on,
// x^3/3! + s x^5/5! + x^7/7! + ..., summed from the inside: 8 terms, below
// 1e-17 relative for |x| < kReiheGrenze.
double ReiheAbX3(double x, double s) {
    const double x2 = x * x;
    double summe = 1.0;
    for (int k = 17; k >= 5; k -= 2) summe = 1.0 + s * x2 / (k * (k - 1)) * summe;
    return x * x2 / 6.0 * summe;
}

// E - sin E and sinh H - H, also for small arguments, where the direct
// difference loses the leading digits.
double EMinusSin(double E) { return std::fabs(E) >= kReiheGrenze ? E - std::sin(E) : ReiheAbX3(E, -1.0); }
double SinhMinusH(double H) { return std::fabs(H) >= kReiheGrenze ? std::sinh(H) - H : ReiheAbX3(H, 1.0); }

// Newton's method for an increasing function f, convex right of the root, on
// the bracket [unten, oben] with f(unten) <= 0 <= f(oben), started at oben: the
// iterates then decrease monotonically onto the root. A step that leaves the
// bracket (only by rounding) is replaced by bisection, and every new point
// narrows the bracket, so the loop ends also when the tolerance cannot be met.
template <class F, class Fs>
Anomalie NewtonVonOben(F f, Fs fs, double unten, double oben) {
    Anomalie loesung;
    double x = oben;
    for (int schritt = 1; schritt <= kNewtonMaxSchritte; ++schritt) {
        const double fx = f(x);
        if (fx == 0.0) {
            loesung.wert = x;
            loesung.status = BahnStatus::Konvergiert;
            loesung.schritte = schritt;
            return loesung;
        }
        if (fx < 0.0) unten = x;
        else oben = x;
        double neu = x - fx / fs(x);
        if (!(neu >= unten && neu <= oben)) neu = 0.5 * (unten + oben);
        // (the floor only keeps a root at 0 from asking for a step of exactly 0)
        const double schranke = kNewtonTol * std::max(std::fabs(neu), 1e-300);
        const bool fertig = std::fabs(neu - x) <= schranke || oben - unten <= schranke;
        x = neu;
        if (fertig) {
            loesung.wert = x;
            loesung.status = BahnStatus::Konvergiert;
            loesung.schritte = schritt;
            return loesung;
        }
    }
    loesung.wert = x;
    loesung.status = BahnStatus::Schrittgrenze;
    loesung.schritte = kNewtonMaxSchritte;
    return loesung;
}

BahnVektor Summe(const BahnVektor& u, double a, const BahnVektor& v, double b) {
    return {a * u.x + b * v.x, a * u.y + b * v.y, a * u.z + b * v.z};
}

double Betrag(const BahnVektor& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

bool Endlich(const BahnVektor& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Julian date of an equinox year: Besselian before 1984, Julian from then on.
JulDatum AequinoktiumJD(double jahr) {
    if (jahr < kJulEpochenAb) return EpocheJD(float(jahr));
    return kJ2000 + static_cast<long double>(jahr - kJahrJ2000) * kTageJulJahr;
}

// Image of a unit vector of the ecliptic of jd1 in the ecliptic of jd2.
BahnVektor PraezessionSpalte(double laenge, JulDatum jd1, JulDatum jd2) {
    double l = laenge, b = 0.0;
    PraezEkliptik(l, b, jd1, jd2);
    BahnVektor v;
    PolarInKart(v.x, v.y, v.z, 1.0, l, b);
    return v;
}

// v turned from the ecliptic of the equinox year into that of B1950. The
// rotation's columns are the images of the x and y axes under PraezEkliptik
// (both far from its pole, where it loses digits) and their cross product.
struct Drehmatrix {
    BahnVektor sx{1, 0, 0}, sy{0, 1, 0}, sz{0, 0, 1};
    BahnVektor Mal(const BahnVektor& v) const {
        return {sx.x * v.x + sy.x * v.y + sz.x * v.z, sx.y * v.x + sy.y * v.y + sz.y * v.z,
                sx.z * v.x + sy.z * v.y + sz.z * v.z};
    }
};

Drehmatrix PraezessionNach1950(double jahr) {
    Drehmatrix d;
    const JulDatum jd = AequinoktiumJD(jahr);
    if (jd == kB1950) return d;
    d.sx = PraezessionSpalte(0.0, jd, kB1950);
    d.sy = PraezessionSpalte(double(kPiHalbe), jd, kB1950);
    d.sz = {d.sx.y * d.sy.z - d.sx.z * d.sy.y, d.sx.z * d.sy.x - d.sx.x * d.sy.z,
            d.sx.x * d.sy.y - d.sx.y * d.sy.x};
    return d;
}

bool ElementeEndlich(const BahnElemente& el) {
    const bool zeit = el.satz == BahnSatz::Komet
                          ? std::isfinite(el.T) && std::isfinite(el.q)
                          : std::isfinite(el.Epoche) && std::isfinite(el.M_grad) && std::isfinite(el.a);
    return zeit && std::isfinite(el.e) && std::isfinite(el.i_grad) && std::isfinite(el.Knoten_grad) &&
           std::isfinite(el.Perihel_grad) && std::isfinite(el.aequinoktium) &&
           std::isfinite(el.K) && std::isfinite(el.G) && (!el.H || std::isfinite(*el.H));
}

}  // namespace

Anomalie KeplerGleichung(double M, double e) {
    if (!std::isfinite(M) || !(e >= 0.0 && e < 1.0)) return {};
    // reduced to -pi..pi; by symmetry solved for |M| in 0..pi
    const double Mr = std::remainder(M, 2.0 * double(kPi));
    const double m = std::fabs(Mr);
    const double pi = double(kPi);
    // upper bounds of the root: E - e sin E >= E - e, >= (1 - e) E, and
    // >= e kKubischUnten E^3 + (1 - e) E >= e kKubischUnten E^3
    double oben = std::min(pi, m + e);
    oben = std::min(oben, m / (1.0 - e));
    if (e > 0.0) oben = std::min(oben, std::cbrt(m / (e * kKubischUnten)));
    const auto f = [m, e](double E) { return (1.0 - e) * E + e * EMinusSin(E) - m; };
    // 1 - e cos E = (1 - e) + 2 e sin^2(E/2), without cancellation near perihelion
    const auto fs = [e](double E) {
        const double s = std::sin(0.5 * E);
        return (1.0 - e) + 2.0 * e * s * s;
    };
    Anomalie l = NewtonVonOben(f, fs, 0.0, oben);
    if (Mr < 0.0) l.wert = -l.wert;
    return l;
}

Anomalie HyperbelGleichung(double M, double e) {
    if (!std::isfinite(M) || !(e > 1.0) || !std::isfinite(e)) return {};
    const double m = std::fabs(M);
    // e sinh H - H >= (e - 1) sinh H, >= e H^3 / 6, and for H >= 3 >= (e - c) sinh H
    // (the last keeps the start close for large M); e sinh H - H <= e sinh H
    double oben = std::min(std::asinh(m / (e - 1.0)), std::cbrt(6.0 * m / e));
    const double gross = std::asinh(m / (e - kSinhQuote));
    if (gross >= kSinhAb) oben = std::min(oben, gross);
    const double unten = std::min(std::asinh(m / e), oben);
    const auto f = [m, e](double H) { return (e - 1.0) * H + e * SinhMinusH(H) - m; };
    const auto fs = [e](double H) {
        const double s = std::sinh(0.5 * H);
        return (e - 1.0) + 2.0 * e * s * s;
    };
    Anomalie l = NewtonVonOben(f, fs, unten, oben);
    if (M < 0.0) l.wert = -l.wert;
    return l;
}

Anomalie BarkerGleichung(double W) {
    if (!std::isfinite(W)) return {};
    // s^3 + 3 s = W with s = 2 sinh(phi) becomes 2 sinh(3 phi) = W
    Anomalie l;
    l.wert = 2.0 * std::sinh(std::asinh(0.5 * W) / 3.0);
    l.status = std::isfinite(l.wert) ? BahnStatus::Konvergiert : BahnStatus::Ungueltig;
    return l;
}

bool AequinoktiumBrauchbar(double jahr) {
    return jahr >= kAequinoktiumMin && jahr <= kAequinoktiumMax;
}

Bahn BahnAusElementen(const BahnElemente& el) {
    Bahn b;
    b.satz = el.satz;
    b.H = el.H;
    b.K = el.K;
    b.G = el.G;
    if (!ElementeEndlich(el) || el.e < 0.0 || !AequinoktiumBrauchbar(el.aequinoktium)) return b;
    b.e = el.e;

    // shape and time law
    if (el.satz == BahnSatz::Komet) {
        if (!(el.q > 0.0)) return b;
        b.q = el.q;
        b.t0 = el.T;
        b.M0 = 0.0;
        if (el.e == 1.0) {
            // Barker: W = 3 k / sqrt(2 q^3) (t - T)
            b.a = 0.0;
            b.n = 3.0 * kGauss / std::sqrt(2.0 * b.q * b.q * b.q);
        } else {
            b.a = b.q / std::fabs(1.0 - b.e);
            b.n = kGauss / (b.a * std::sqrt(b.a));
        }
    } else {
        if (!(el.a > 0.0) || !(el.e < 1.0)) return b;
        b.a = el.a;
        b.q = el.a * (1.0 - el.e);
        b.t0 = el.Epoche;
        b.M0 = GradInRad(el.M_grad);
        b.n = kGauss / (b.a * std::sqrt(b.a));
    }

    // orientation: Gaussian vectors P, Q in the ecliptic of the equinox
    // (omega argument of perihelion, Omega node, i inclination)
    const double w = GradInRad(el.Perihel_grad), O = GradInRad(el.Knoten_grad), i = GradInRad(el.i_grad);
    const double cw = std::cos(w), sw = std::sin(w), cO = std::cos(O), sO = std::sin(O);
    const double ci = std::cos(i), si = std::sin(i);
    const BahnVektor P{cw * cO - sw * sO * ci, cw * sO + sw * cO * ci, sw * si};
    const BahnVektor Q{-sw * cO - cw * sO * ci, -sw * sO + cw * cO * ci, cw * si};
    const Drehmatrix d = PraezessionNach1950(el.aequinoktium);
    b.P = d.Mal(P);
    b.Q = d.Mal(Q);

    if (!std::isfinite(b.n) || !(b.n > 0.0) || !std::isfinite(b.a) || !std::isfinite(b.q)) return b;
    b.status = BahnStatus::Konvergiert;
    return b;
}

BahnVektor HeliozentrischerOrt(const Bahn& bahn, JulDatumTT t, BahnStatus* status) {
    if (status) *status = BahnStatus::Ungueltig;
    if (bahn.status != BahnStatus::Konvergiert) return {};
    const double dt = double(t.jd - bahn.t0);  // [d], formed in 80-bit
    const double M = bahn.M0 + bahn.n * dt;

    // position in the orbital plane: x towards perihelion, y 90 deg further on
    double x = 0.0, y = 0.0;
    Anomalie l;
    if (bahn.e < 1.0) {
        // x = a (cos E - e) = q - 2 a sin^2(E/2), y = a sqrt(1 - e^2) sin E
        l = KeplerGleichung(M, bahn.e);
        const double s = std::sin(0.5 * l.wert);
        x = bahn.q - 2.0 * bahn.a * s * s;
        y = std::sqrt(bahn.a * bahn.q * (1.0 + bahn.e)) * std::sin(l.wert);
    } else if (bahn.e > 1.0) {
        // x = a (e - cosh H) = q - 2 a sinh^2(H/2), y = a sqrt(e^2 - 1) sinh H
        l = HyperbelGleichung(M, bahn.e);
        const double s = std::sinh(0.5 * l.wert);
        x = bahn.q - 2.0 * bahn.a * s * s;
        y = std::sqrt(bahn.a * bahn.q * (1.0 + bahn.e)) * std::sinh(l.wert);
    } else {
        // x = q (1 - s^2), y = 2 q s with s = tan(v/2)
        l = BarkerGleichung(M);
        x = bahn.q * (1.0 - l.wert * l.wert);
        y = 2.0 * bahn.q * l.wert;
    }
    const BahnVektor v = Summe(bahn.P, x, bahn.Q, y);
    if (status) *status = Endlich(v) ? l.status : BahnStatus::Ungueltig;
    return v;
}

KometOrt KometPosition(const Bahn& bahn, JulDatumTT t) {
    KometOrt o;
    if (bahn.status != BahnStatus::Konvergiert) return o;

    // geocentric Sun at the instant of observation
    double L_s = 0.0, B_s = 0.0, R_s = 0.0;
    Sonne1950(t.jd, L_s, B_s, R_s);
    BahnVektor S;
    PolarInKart(S.x, S.y, S.z, R_s, L_s, B_s);

    // the body where the light left it: start with the geometric distance
    BahnStatus status = BahnStatus::Konvergiert;
    BahnVektor h = HeliozentrischerOrt(bahn, t, &status);
    BahnVektor g = Summe(h, 1.0, S, 1.0);
    for (int k = 0; k < kLichtzeitSchritte && status == BahnStatus::Konvergiert; ++k) {
        const long double tau = static_cast<long double>(Betrag(g) * kLichtzeitProAE);
        h = HeliozentrischerOrt(bahn, JulDatumTT{t.jd - tau}, &status);
        g = Summe(h, 1.0, S, 1.0);
    }
    if (status != BahnStatus::Konvergiert) {
        o.status = status;
        return o;
    }

    KartInPolar(g.x, g.y, g.z, o.Delta, o.lambda, o.beta);
    o.r = Betrag(h);
    o.R = R_s;
    if (!(o.Delta > 0.0) || !(o.r > 0.0) || !std::isfinite(o.Delta) || !std::isfinite(o.r)) {
        o.status = BahnStatus::Ungueltig;
        return o;
    }

    // elongation and phase angle from the vectors (cosines held in -1..1),
    // signed as the planets' elongation: negative west of the Sun
    const auto winkel = [](const BahnVektor& u, const BahnVektor& v, double bu, double bv) {
        const double c = (u.x * v.x + u.y * v.y + u.z * v.z) / (bu * bv);
        return std::acos(std::clamp(c, -1.0, 1.0));
    };
    const bool westlich = std::sin(o.lambda - L_s) < 0.0;
    o.psi = winkel(g, S, o.Delta, R_s);
    o.i = winkel(h, g, o.r, o.Delta);  // angle between Sun->body and Earth->body
    if (westlich) {
        o.psi = -o.psi;
        o.i = -o.i;
    }

    o.m = BahnHelligkeit(bahn, o.r, o.Delta, o.i);
    o.status = BahnStatus::Konvergiert;
    return o;
}

std::optional<double> BahnHelligkeit(const Bahn& bahn, double r, double Delta, double i) {
    if (!bahn.H) return std::nullopt;
    double m = 0.0;
    if (bahn.satz == BahnSatz::Komet) {
        m = *bahn.H + 5.0 * std::log10(Delta) + 2.5 * bahn.K * std::log10(r);
    } else {
        const double t2 = std::tan(0.5 * std::fabs(i));
        const double Phi1 = std::exp(-kHG_A1 * std::pow(t2, kHG_B1));
        const double Phi2 = std::exp(-kHG_A2 * std::pow(t2, kHG_B2));
        const double summe = (1.0 - bahn.G) * Phi1 + bahn.G * Phi2;
        m = summe > 0.0 ? *bahn.H + 5.0 * std::log10(r * Delta) - 2.5 * std::log10(summe) : std::nan("");
    }
    if (!std::isfinite(m)) return std::nullopt;
    return m;
}

}  // namespace astro
