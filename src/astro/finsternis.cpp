#include "astro/finsternis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "astro/deltat.h"
#include "astro/mond.h"
#include "astro/sonne.h"

namespace astro {

namespace {

constexpr double kPiD = 3.14159265358979323846;
constexpr double kBogensekProRad = 206264.80624709636;
constexpr double kBogenminute = kPiD / (180.0 * 60.0);
constexpr double kErdRadiusKm = 6378.14;      // equatorial radius, IAU 1976
constexpr double kSonnenRadiusKm = 696000.0;  // as the Sun's disc of the rise and set
constexpr double kMondRadiusKm = 1738.0;      // as the Moon's limb of the rise and set
constexpr double kMondSerieErdradiusKm = 6377.397;  // the unit of the Moon series' distance
// The Earth's shadow is cast by a sphere of its mean radius and an opaque
// layer of its atmosphere (Danjon's rule), 6371 km + 88 km.
constexpr double kSchattenRadiusKm = 6371.0 + 88.0;
constexpr double kSonnenHorizont = -50.0 * kBogenminute;  // the Sun's centre at sunrise and sunset
constexpr double kMondHorizont = -34.0 * kBogenminute;    // the Moon's upper limb at moonrise
// Annual aberration of the Sun in longitude at 1 AU (Meeus 25.10: -20.4898" / R).
constexpr double kAberrationSonne = 20.4898 / kBogensekProRad;

// Synodic month and the mean phases of Meeus, Astronomical Algorithms, ch. 49:
// JDE of the mean new Moon k (k + 0.5: full Moon) and the Moon's argument of
// latitude F there.
constexpr double kSynodMonat = 29.530588861;
constexpr long double kNeumondEpoche = 2451550.09766L;
// Far from a node there is no eclipse: |sin F| > 0.36 rules one out (Meeus
// ch. 54); the search looks a little wider, since the geometry decides.
constexpr double kSinFGrenze = 0.42;
// Meeus' mean F holds over a few thousand years; beyond 3000 years from J2000
// its square term alone is degrees, and every syzygy is asked.
constexpr double kFGiltJhdt = 30.0;
constexpr double kLunationenMax = 1e9;

// Half a window around a mean syzygy that holds the true one (the periodic
// terms of Meeus 49 stay below 0.6 d), and the reach of a contact from the
// maximum (a lunar eclipse's penumbral phase lasts at most about 6.5 h).
constexpr double kSyzygieFenster = 0.75;
constexpr double kKontaktReichweite = 0.3;
// Half the interval of the precise fits around the greatest eclipse.
constexpr double kGenauHalbFenster = 0.5;
// Step of the samples of the Sun's altitude during a solar eclipse and of the
// topocentric distance of the discs [d].
constexpr double kHoehenSchritt = 10.0 / 1440.0;
constexpr double kAbstandSchritt = 20.0 / 1440.0;
// Root and minimum found to 1e-7 d (0.01 s).
constexpr double kZeitToleranz = 1e-7;

struct V3 {
    double x, y, z;
};
V3 operator-(const V3& a, const V3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Skalar(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Betrag(const V3& a) { return std::sqrt(Skalar(a, a)); }
// Angle between two directions, exact also for small angles.
double Winkel(const V3& a, const V3& b) {
    const V3 k{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    return std::atan2(Betrag(k), Skalar(a, b));
}
V3 AusPolar(double r, double laenge, double breite) {
    return {r * std::cos(breite) * std::cos(laenge), r * std::cos(breite) * std::sin(laenge), r * std::sin(breite)};
}

// The geocentric Sun and Moon of an instant [km], equator of date, with the
// Greenwich sidereal time of that equator [rad].
struct Stand {
    V3 sonne, mond;
    double sternzeit;
};

class Quelle {
public:
    virtual ~Quelle() = default;
    virtual Stand Bei(JulDatum ut) const = 0;
};

// Greenwich mean sidereal time [rad] at jd_ut (Meeus 12.4).
double MittlereSternzeit(JulDatum jd_ut) {
    const long double d = jd_ut - kJ2000;
    const double T = double(d / kTageJhdt);
    const long double grad = 280.46061837L + 360.98564736629L * d;
    const double rest = double(std::fmod(grad, 360.0L)) + (0.000387933 - T / 38710000.0) * T * T;
    return std::fmod(rest, 360.0) / 180.0 * kPiD;
}

// The default mode's series: ecliptic of date turned by the mean obliquity; the Sun
// apparent by its aberration (nutation moves both alike and is left out).
class StandardQuelle final : public Quelle {
public:
    Stand Bei(JulDatum ut) const override {
        const JulDatum tt = TTAusUT(ut);
        double L = 0, B = 0, R = 0, l = 0, b = 0, r = 0;
        SonneDatum(tt, L, B, R);
        MondDatum(tt, l, b, r);
        const double eps = MittlereSchiefe(tt);
        Stand s{};
        s.sonne = Aequator(AusPolar(R * kKmProAE, L - kAberrationSonne / R, B), eps);
        s.mond = Aequator(AusPolar(r * kMondSerieErdradiusKm, l, b), eps);
        s.sternzeit = MittlereSternzeit(ut);
        return s;
    }

private:
    static V3 Aequator(const V3& e, double eps) {
        const double c = std::cos(eps), sn = std::sin(eps);
        return {e.x, c * e.y - sn * e.z, sn * e.y + c * e.z};
    }
};

// The precise theories by their day fits over [mitte - 0.5 d, mitte + 0.5 d]:
// apparent places of date.
class GenauQuelle final : public Quelle {
public:
    explicit GenauQuelle(JulDatum mitte)
        : erde_(ErdbahnBerechnen(mitte - kGenauHalbFenster, mitte + kGenauHalbFenster)),
          sonne_(TagesbahnBerechnen(Koerper::Sonne, erde_)),
          mond_(TagesbahnBerechnen(Koerper::Mond, erde_)) {}
    Stand Bei(JulDatum ut) const override {
        const JulDatum t = std::clamp(ut, erde_.ut_anfang, erde_.ut_ende);
        const GenauOrt s = TagesbahnOrt(sonne_, t, Bezug::ScheinbarDatum);
        const GenauOrt m = TagesbahnOrt(mond_, t, Bezug::ScheinbarDatum);
        return {AusPolar(s.Delta * kKmProAE, s.alpha, s.delta), AusPolar(m.Delta * kKmProAE, m.alpha, m.delta),
                TagesbahnSternzeit(sonne_, t)};
    }

private:
    Erdbahn erde_;
    Tagesbahn sonne_, mond_;
};

// The observer's geocentric vector [km] and zenith in the equator of date.
struct Standort {
    V3 ort, zenit;
};
Standort StandortBei(const Beobachter& b, double sternzeit) {
    const double theta = sternzeit + b.laenge;
    const double c = std::cos(theta), s = std::sin(theta);
    return {{kErdRadiusKm * b.rho_cos_phi * c, kErdRadiusKm * b.rho_cos_phi * s, kErdRadiusKm * b.rho_sin_phi},
            {std::cos(b.phi) * c, std::cos(b.phi) * s, std::sin(b.phi)}};
}
// Geometric altitude [rad] of the topocentric vector v.
double Hoehe(const V3& v, const V3& zenit) { return std::asin(std::clamp(Skalar(v, zenit) / Betrag(v), -1.0, 1.0)); }

// Area of the part of a disc of radius r1 that a disc of radius r2 at the
// centres' distance d covers, as a fraction of the first disc.
double Bedeckung(double r1, double r2, double d) {
    if (d >= r1 + r2) return 0.0;
    if (d <= std::fabs(r1 - r2)) return r2 >= r1 ? 1.0 : (r2 * r2) / (r1 * r1);
    const double a1 = std::acos(std::clamp((d * d + r1 * r1 - r2 * r2) / (2.0 * d * r1), -1.0, 1.0));
    const double a2 = std::acos(std::clamp((d * d + r2 * r2 - r1 * r1) / (2.0 * d * r2), -1.0, 1.0));
    const double k = (-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2);
    const double A = r1 * r1 * a1 + r2 * r2 * a2 - 0.5 * std::sqrt(std::max(0.0, k));
    return std::clamp(A / (kPiD * r1 * r1), 0.0, 1.0);
}

// Least of f on [a, b] (f unimodal there), Brent's method (golden section
// with parabolic steps); offsets in days from a centre.
template <class F>
double Minimum(F f, double a, double b) {
    constexpr double kGold = 0.3819660112501051;
    double x = a + kGold * (b - a), w = x, v = x;
    double fx = f(x), fw = fx, fv = fx;
    double d = 0.0, e = 0.0;
    for (int i = 0; i < 100; ++i) {
        const double m = 0.5 * (a + b);
        const double tol = kZeitToleranz;
        if (std::fabs(x - m) <= 2.0 * tol - 0.5 * (b - a)) break;
        bool golden = true;
        if (std::fabs(e) > tol) {
            // the parabola through x, w, v
            double r = (x - w) * (fx - fv), q = (x - v) * (fx - fw), p = (x - v) * q - (x - w) * r;
            q = 2.0 * (q - r);
            if (q > 0.0) p = -p;
            q = std::fabs(q);
            if (std::fabs(p) < std::fabs(0.5 * q * e) && p > q * (a - x) && p < q * (b - x)) {
                e = d;
                d = p / q;
                const double u = x + d;
                if (u - a < 2.0 * tol || b - u < 2.0 * tol) d = x < m ? tol : -tol;
                golden = false;
            }
        }
        if (golden) {
            e = (x < m ? b : a) - x;
            d = kGold * e;
        }
        const double u = std::fabs(d) >= tol ? x + d : x + (d > 0 ? tol : -tol);
        const double fu = f(u);
        if (fu <= fx) {
            (u < x ? b : a) = x;
            v = w, fv = fw;
            w = x, fw = fx;
            x = u, fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw;
                w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
    }
    return x;
}

// Zero of f between a and b, where f(a) and f(b) differ in sign (Illinois).
template <class F>
double Nullstelle(F f, double a, double b, double fa, double fb) {
    int seite = 0;
    for (int i = 0; i < 100 && std::fabs(b - a) > kZeitToleranz; ++i) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = f(c);
        if (fc == 0.0) return c;
        if ((fc < 0.0) == (fb < 0.0)) {
            b = c, fb = fc;
            if (seite == -1) fa *= 0.5;
            seite = -1;
        } else {
            a = c, fa = fc;
            if (seite == 1) fb *= 0.5;
            seite = 1;
        }
    }
    return 0.5 * (a + b);
}

// Where g (negative at x0) reaches 0 going from x0 to x0 + reichweite (or back
// with a negative reach); none when it stays negative.
template <class F>
std::optional<double> Austritt(F g, double x0, double g0, double reichweite) {
    const double x1 = x0 + reichweite, g1 = g(x1);
    if (g1 < 0.0) return std::nullopt;
    return Nullstelle(g, x0, x1, g0, g1);
}

// Mean syzygies (phase 0 new Moon, 0.5 full Moon) near a node in [von, bis]
// [JD, UT], for the phase. Their JDE is TT: a few thousand years away Delta T
// is a day or more, beyond the reach of the windows around them.
std::vector<JulDatum> Kandidaten(JulDatum von, JulDatum bis, double phase) {
    std::vector<JulDatum> t;
    const double k0 = std::floor(double((von - kNeumondEpoche) / kSynodMonat) - phase);
    // (beyond some 80 million years the lunation's number no longer counts
    // one by one, and no theory holds)
    if (!(std::fabs(k0) < kLunationenMax)) return t;
    for (double k = k0 + phase;; k += 1.0) {
        const double T = k / 1236.85;
        const JulDatum jde = kNeumondEpoche + kSynodMonat * k + (0.00015437 - 0.000000150 * T) * T * T;
        const JulDatum ut = jde - DeltaTSekunden(jde) / 86400.0L;
        if (ut > bis) break;
        if (ut < von) continue;
        const double F = (160.7108 + 390.67050284 * k - (0.0016118 + 0.00000227 * T) * T * T) / 180.0 * kPiD;
        if (std::fabs(T) > kFGiltJhdt || std::fabs(std::sin(F)) <= kSinFGrenze) t.push_back(ut);
    }
    return t;
}

// --- lunar eclipses ---------------------------------------------------------

// The Moon against the Earth's shadow at an instant [rad]: the distance of its
// centre from the axis, its semi-diameter, the radii of umbra and penumbra.
struct Schatten {
    double D, s_M, rho_u, rho_p;
};
Schatten SchattenBei(const Stand& s) {
    const double dM = Betrag(s.mond), dS = Betrag(s.sonne);
    // the parallaxes of the shadow-casting sphere
    const double pi_M = std::asin(kSchattenRadiusKm / dM), pi_S = std::asin(kSchattenRadiusKm / dS);
    const double s_S = std::asin(kSonnenRadiusKm / dS);
    Schatten w{};
    w.D = Winkel(s.mond, V3{-s.sonne.x, -s.sonne.y, -s.sonne.z});
    w.s_M = std::asin(kMondRadiusKm / dM);
    w.rho_u = pi_M + pi_S - s_S;
    w.rho_p = pi_M + pi_S + s_S;
    return w;
}

// Greatest eclipse near t0 [JD, UT] within +-fenster days: the offset from t0.
double GroessteMondfinsternis(const Quelle& q, JulDatum t0, double fenster) {
    return Minimum([&](double x) { return SchattenBei(q.Bei(t0 + x)).D; }, -fenster, fenster);
}

// The least of f near 0 [d]: over +-fenster, the window moved on while the
// least lies at its edge (thousands of years away the mean syzygy of Meeus 49
// is a day or more from the series' true one).
template <class F>
double MinimumNahe(F f, double fenster) {
    double mitte = 0.0;
    for (int i = 0; i < 4; ++i) {
        const double x = Minimum(f, mitte - fenster, mitte + fenster);
        if (std::fabs(x - mitte) < 0.9 * fenster) return x;
        mitte = x;
    }
    return mitte;
}

}  // namespace

std::optional<Mondfinsternis> MondfinsternisAmVollmond(FinsternisTheorie theorie, JulDatum t_mittel,
                                                       const Beobachter& ort) {
    const StandardQuelle standard;
    const double x_std =
        MinimumNahe([&](double x) { return SchattenBei(standard.Bei(t_mittel + x)).D; }, kSyzygieFenster);
    {
        const Schatten w = SchattenBei(standard.Bei(t_mittel + x_std));
        // well outside the penumbra in the cheap theory: no eclipse
        if (w.D > w.rho_p + w.s_M + 60.0 / kBogensekProRad) return std::nullopt;
    }
    JulDatum t0 = t_mittel + x_std;
    std::unique_ptr<GenauQuelle> genau;
    const Quelle* q = &standard;
    double x_max = 0.0;
    if (theorie == FinsternisTheorie::Genau) {
        genau = std::make_unique<GenauQuelle>(t0);
        q = genau.get();
        x_max = GroessteMondfinsternis(*q, t0, 0.1);
    }
    const Schatten w = SchattenBei(q->Bei(t0 + x_max));
    if (w.D >= w.rho_p + w.s_M) return std::nullopt;

    Mondfinsternis f;
    f.maximum = t0 + x_max;
    f.groesse = (w.rho_u + w.s_M - w.D) / (2.0 * w.s_M);
    f.halbschatten_groesse = (w.rho_p + w.s_M - w.D) / (2.0 * w.s_M);
    f.bedeckung = Bedeckung(w.s_M, w.rho_u, w.D);
    f.art = w.D <= w.rho_u - w.s_M   ? FinsternisArt::Total
            : w.D < w.rho_u + w.s_M  ? FinsternisArt::Partiell
                                     : FinsternisArt::Halbschatten;
    // contacts: the distance from the axis reaching each circle, on either side
    const auto kontakte = [&](auto grenze, std::optional<JulDatum>& vor, std::optional<JulDatum>& nach) {
        const auto g = [&](double x) {
            const Schatten s = SchattenBei(q->Bei(t0 + x));
            return s.D - grenze(s);
        };
        const double g0 = w.D - grenze(w);
        if (g0 >= 0.0) return;
        if (const auto x = Austritt(g, x_max, g0, -kKontaktReichweite)) vor = t0 + *x;
        if (const auto x = Austritt(g, x_max, g0, kKontaktReichweite)) nach = t0 + *x;
    };
    std::optional<JulDatum> p1, p4;
    kontakte([](const Schatten& s) { return s.rho_p + s.s_M; }, p1, p4);
    f.p1 = p1.value_or(f.maximum);
    f.p4 = p4.value_or(f.maximum);
    kontakte([](const Schatten& s) { return s.rho_u + s.s_M; }, f.u1, f.u4);
    kontakte([](const Schatten& s) { return s.rho_u - s.s_M; }, f.u2, f.u3);

    // the Moon at the site
    const Stand s = q->Bei(f.maximum);
    const Standort o = StandortBei(ort, s.sternzeit);
    const V3 topo = s.mond - o.ort;
    f.mondhoehe = Hoehe(topo, o.zenit);
    f.mond_ueber_horizont = f.mondhoehe + std::asin(kMondRadiusKm / Betrag(topo)) > kMondHorizont - ort.kimmtiefe;
    return f;
}

// --- solar eclipses ---------------------------------------------------------

namespace {

// The discs at the site [rad]: distance of the centres, semi-diameters, and
// the Sun's altitude.
struct Scheiben {
    double d, s_S, s_M, h_S;
};
Scheiben ScheibenBei(const Stand& s, const Beobachter& ort) {
    const Standort o = StandortBei(ort, s.sternzeit);
    const V3 sonne = s.sonne - o.ort, mond = s.mond - o.ort;
    const double dS = Betrag(sonne), dM = Betrag(mond);
    return {Winkel(sonne, mond), std::asin(kSonnenRadiusKm / dS), std::asin(kMondRadiusKm / dM), Hoehe(sonne, o.zenit)};
}

// Least geocentric distance of the centres near a mean new Moon: its offset
// and whether the Moon's penumbra can reach the site there at all (the
// topocentric Moon stands at most its parallax away from the geocentric one).
struct Konjunktion {
    double x;
    bool moeglich;
};
Konjunktion GeozentrischeNaehe(const Quelle& q, JulDatum t0) {
    const auto abstand = [&](double x) {
        const Stand s = q.Bei(t0 + x);
        return Winkel(s.sonne, s.mond);
    };
    Konjunktion k{};
    k.x = MinimumNahe(abstand, kSyzygieFenster);
    const Stand s = q.Bei(t0 + k.x);
    const double dM = Betrag(s.mond), dS = Betrag(s.sonne);
    const double reichweite = std::asin(kErdRadiusKm / dM) + std::asin(kMondRadiusKm / (dM - kErdRadiusKm)) +
                              std::asin(kSonnenRadiusKm / dS);
    k.moeglich = Winkel(s.sonne, s.mond) < reichweite + 0.1 * kPiD / 180.0;
    return k;
}

}  // namespace

std::optional<Sonnenfinsternis> SonnenfinsternisAmNeumond(FinsternisTheorie theorie, JulDatum t_mittel,
                                                          const Beobachter& ort) {
    const StandardQuelle standard;
    const Konjunktion k = GeozentrischeNaehe(standard, t_mittel);
    if (!k.moeglich) return std::nullopt;
    const JulDatum t0 = t_mittel + k.x;
    std::unique_ptr<GenauQuelle> genau;
    const Quelle* q = &standard;
    if (theorie == FinsternisTheorie::Genau) {
        genau = std::make_unique<GenauQuelle>(t0);
        q = genau.get();
    }
    const auto scheiben = [&](double x) { return ScheibenBei(q->Bei(t0 + x), ort); };
    const auto ueberlappung = [&](double x) {
        const Scheiben s = scheiben(x);
        return s.d - (s.s_S + s.s_M);
    };
    // the least topocentric distance: the best of samples, refined
    constexpr double kHalb = 0.25;
    double x_best = -kHalb, d_best = std::numeric_limits<double>::infinity();
    for (double x = -kHalb; x <= kHalb + 1e-9; x += kAbstandSchritt) {
        const double d = ueberlappung(x);
        if (d < d_best) d_best = d, x_best = x;
    }
    const double x_max = Minimum(ueberlappung, x_best - kAbstandSchritt, x_best + kAbstandSchritt);
    const double g0 = ueberlappung(x_max);
    if (g0 >= 0.0) return std::nullopt;
    const auto c1 = Austritt(ueberlappung, x_max, g0, -kHalb);
    const auto c4 = Austritt(ueberlappung, x_max, g0, kHalb);
    if (!c1 || !c4) return std::nullopt;  // no eclipse lasts half a day

    // the parts seen: the Sun's centre above -50', sampled and refined
    const auto hoehe = [&](double x) { return scheiben(x).h_S - (kSonnenHorizont - ort.kimmtiefe); };
    struct Teil {
        double a, b;
    };
    std::vector<Teil> teile;
    {
        const int n = std::max(1, int(std::ceil((*c4 - *c1) / kHoehenSchritt)));
        const double schritt = (*c4 - *c1) / n;
        double xa = *c1, ha = hoehe(xa);
        double anfang = xa;  // where the part above began, while ha > 0
        for (int i = 1; i <= n; ++i) {
            const double xb = i == n ? *c4 : *c1 + i * schritt, hb = hoehe(xb);
            if ((ha > 0.0) != (hb > 0.0)) {
                const double x = Nullstelle(hoehe, xa, xb, ha, hb);
                if (hb > 0.0) {
                    anfang = x;
                } else {
                    teile.push_back({anfang, x});
                }
            }
            xa = xb, ha = hb;
        }
        if (ha > 0.0) teile.push_back({anfang, *c4});
    }
    if (teile.empty()) return std::nullopt;

    // the maximum of the part seen: the true one, else the end of a part nearest to it
    double x_seen = teile.front().a;
    bool gefunden = false;
    for (const Teil& t : teile) {
        if (t.a <= x_max && x_max <= t.b) x_seen = x_max, gefunden = true;
    }
    if (!gefunden) {
        double bester = std::numeric_limits<double>::infinity();
        for (const Teil& t : teile) {
            for (double x : {t.a, t.b}) {
                const double g = ueberlappung(x);
                if (g < bester) bester = g, x_seen = x;
            }
        }
    }
    const Scheiben s = scheiben(x_seen);
    Sonnenfinsternis f;
    f.kontakt1 = t0 + *c1;
    f.kontakt4 = t0 + *c4;
    f.beginn = t0 + teile.front().a;
    f.ende = t0 + teile.back().b;
    f.maximum = t0 + x_seen;
    f.groesse = std::max(0.0, (s.s_S + s.s_M - s.d) / (2.0 * s.s_S));
    f.bedeckung = Bedeckung(s.s_S, s.s_M, s.d);
    f.sonnenhoehe = s.h_S;
    f.art = s.d > std::fabs(s.s_M - s.s_S) ? FinsternisArt::Partiell
            : s.s_M >= s.s_S               ? FinsternisArt::Total
                                           : FinsternisArt::Ringfoermig;
    return f;
}

namespace {

bool Spanne(JulDatum von, JulDatum bis) { return std::isfinite(von) && std::isfinite(bis) && von < bis; }

}  // namespace

std::vector<Mondfinsternis> Mondfinsternisse(FinsternisTheorie theorie, JulDatum von, JulDatum bis,
                                             const Beobachter& ort) {
    std::vector<Mondfinsternis> liste;
    if (!Spanne(von, bis)) return liste;
    for (const JulDatum t : Kandidaten(von - 3.0L, bis + 3.0L, 0.5)) {
        const auto f = MondfinsternisAmVollmond(theorie, t, ort);
        if (f && f->maximum >= von && f->maximum < bis) liste.push_back(*f);
    }
    return liste;
}

std::vector<Sonnenfinsternis> Sonnenfinsternisse(FinsternisTheorie theorie, JulDatum von, JulDatum bis,
                                                 const Beobachter& ort) {
    std::vector<Sonnenfinsternis> liste;
    if (!Spanne(von, bis)) return liste;
    for (const JulDatum t : Kandidaten(von - 3.0L, bis + 3.0L, 0.0)) {
        const auto f = SonnenfinsternisAmNeumond(theorie, t, ort);
        if (f && f->maximum >= von && f->maximum < bis) liste.push_back(*f);
    }
    return liste;
}

}  // namespace astro
