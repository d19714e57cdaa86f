#include <libnova/libnova.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "astro/deltat.h"
#include "astro/genau.h"
#include "astro/himmelssuche.h"
#include "astro/mond.h"
#include "astro/numerik.h"
#include "astro/planeten.h"
#include "astro/praezession.h"
#include "astro/sonne.h"

// The two models of the sky the event search runs on (himmelssuche.h).

namespace astro {

namespace {

constexpr double kBogensekunde = static_cast<double>(kPi) / 648000.0;
constexpr double kAberration = 20.49552 * kBogensekunde;  // the constant of aberration
constexpr double kErdradiusMond = 6377.397;               // km per Earth radius of MondDatum

double Umlauf(double x) {
    x = std::fmod(x, static_cast<double>(kZweiPi));
    return x < 0 ? x + static_cast<double>(kZweiPi) : x;
}

// Nutation in longitude and obliquity [rad] from the four largest terms
// (Meeus ch. 22, within 0.5" and 0.1"); T in Julian centuries TT from J2000.
void KurzeNutation(double T, double& dpsi, double& deps) {
    const double omega = GradInRad(125.04452 - 1934.136261 * T);
    const double l_sonne = GradInRad(280.4665 + 36000.7698 * T), l_mond = GradInRad(218.3165 + 481267.8813 * T);
    dpsi = (-17.20 * std::sin(omega) - 1.32 * std::sin(2 * l_sonne) - 0.23 * std::sin(2 * l_mond) +
            0.21 * std::sin(2 * omega)) * kBogensekunde;
    deps = (9.20 * std::cos(omega) + 0.57 * std::cos(2 * l_sonne) + 0.10 * std::cos(2 * l_mond) -
            0.09 * std::cos(2 * omega)) * kBogensekunde;
}

double Jahrhunderte(JulDatum jd) { return static_cast<double>((jd - kJ2000) / kTageJhdt); }

class StandardModell final : public Himmelsmodell {
public:
    EklOrt Ort(Koerper koerper, JulDatum jd_ut) const override {
        const JulDatum tt = TTAusUT(jd_ut);
        double dpsi = 0, deps = 0;
        KurzeNutation(Jahrhunderte(tt), dpsi, deps);
        EklOrt o;
        double L = 0, B = 0, R = 0;
        if (koerper == Koerper::Mond) {
            MondDatum(tt, o.laenge, o.breite, R);
            o.entfernung = R * kErdradiusMond / kKmProAE;
            o.laenge = Umlauf(o.laenge + dpsi);
            return o;
        }
        SonneDatum(tt, L, B, R);
        if (koerper == Koerper::Sonne) {
            o.laenge = Umlauf(L + dpsi - kAberration / R);
            o.breite = B;
            o.entfernung = R;
            return o;
        }
        double elong = 0, r = 0, sonne = 0;
        PlanetPosition(PlanetTabelle(PlanetNummer(koerper)), tt, o.laenge, o.breite, o.entfernung, elong, r, sonne);
        PraezEkliptik(o.laenge, o.breite, kB1950, tt);
        // the annual aberration (Meeus 23.2, without the eccentricity terms)
        const double d = L - o.laenge;
        o.laenge += (-kAberration * std::cos(d) / std::cos(o.breite)) + dpsi;
        o.breite += -kAberration * std::sin(o.breite) * std::sin(d);
        o.laenge = Umlauf(o.laenge);
        return o;
    }
    double Sternzeit(JulDatum jd_ut) const override {
        const JulDatum tt = TTAusUT(jd_ut);
        double dpsi = 0, deps = 0;
        KurzeNutation(Jahrhunderte(tt), dpsi, deps);
        const double T = Jahrhunderte(jd_ut);
        const double mittel = 280.46061837 + 360.98564736629 * static_cast<double>(jd_ut - kJ2000) +
                              T * T * (0.000387933 - T / 38710000.0);
        return Umlauf(GradInRad(mittel) + dpsi * std::cos(Schiefe(jd_ut)));
    }
    double Schiefe(JulDatum jd_ut) const override {
        const JulDatum tt = TTAusUT(jd_ut);
        double dpsi = 0, deps = 0;
        KurzeNutation(Jahrhunderte(tt), dpsi, deps);
        return MittlereSchiefe(tt) + deps;
    }
};

// The precise model: each body's place in the mean ecliptic and equinox of
// date fitted over fixed intervals of the Julian date, the nutation
// (Delta psi, Delta epsilon) over intervals of its own; the apparent
// longitude is the one plus the other. Without the nutation's short terms
// (0.2" over 13.7 days) a body's interval may be long.
class GenauModell final : public Himmelsmodell {
public:
    EklOrt Ort(Koerper koerper, JulDatum jd_ut) const override {
        const std::array<double, 3> v = Wert(StueckBei(Platz(koerper), jd_ut), jd_ut);
        const std::array<double, 3> nut = Wert(StueckBei(kNutation, jd_ut), jd_ut);
        EklOrt o;
        o.entfernung = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        o.laenge = Umlauf(std::atan2(v[1], v[0]) + nut[0]);
        o.breite = std::asin(v[2] / o.entfernung);
        return o;
    }
    double Sternzeit(JulDatum jd_ut) const override { return WahreSternzeit(jd_ut, TTAusUT(jd_ut)); }
    double Schiefe(JulDatum jd_ut) const override {
        return MittlereSchiefe(TTAusUT(jd_ut)) + Wert(StueckBei(kNutation, jd_ut), jd_ut)[1];
    }

private:
    static constexpr int kKnotenMax = 18;
    static constexpr int kNutation = 0;  // the slot of the nutation; the bodies' from 1 on
    static int Platz(Koerper k) { return static_cast<int>(k) + 2; }
    struct Stueck {
        JulDatum anfang = 0, ende = 0;
        int n = 0;
        std::array<std::array<double, 3>, kKnotenMax> c{};
    };
    struct Laenge {
        double tage;
        int knoten;
    };
    // Interval and nodes of a slot: within 0.004" of the theories (the
    // Moon, Mercury) or 0.001" (the others; tests/astro/himmelssuche_test.cpp).
    static Laenge StueckLaenge(int platz) {
        if (platz == kNutation) return {8, 12};
        switch (static_cast<Koerper>(platz - 2)) {
            case Koerper::Mond: return {16, 18};
            case Koerper::Merkur: return {32, 16};
            case Koerper::Sonne: return {96, 16};
            case Koerper::Venus:
            case Koerper::Mars: return {64, 16};
            default: return {128, 16};
        }
    }
    // Delta psi, Delta epsilon [rad] (IAU 1980, libnova), TT.
    static std::array<double, 3> Nutation(JulDatum tt) {
        ln_nutation nut{};
        ln_get_nutation(static_cast<double>(tt), &nut);
        return {GradInRad(nut.longitude), GradInRad(nut.obliquity), 0.0};
    }
    // The place of a slot's body as a vector of the mean ecliptic and equinox
    // of date [AU]: the apparent one turned to the true ecliptic, less Delta psi.
    static std::array<double, 3> Vektor(int platz, JulDatum jd_ut) {
        const JulDatum tt = TTAusUT(jd_ut);
        const std::array<double, 3> nut = Nutation(tt);
        if (platz == kNutation) return nut;
        const GenauOrt g = GenauScheinbar(static_cast<Koerper>(platz - 2), tt);
        const double eps = MittlereSchiefe(tt) + nut[1];
        const double cd = std::cos(g.delta);
        const double x = cd * std::cos(g.alpha), y = cd * std::sin(g.alpha), z = std::sin(g.delta);
        const double ye = y * std::cos(eps) + z * std::sin(eps), ze = z * std::cos(eps) - y * std::sin(eps);
        const double c = std::cos(nut[0]), s = std::sin(nut[0]);
        return {g.Delta * (x * c + ye * s), g.Delta * (ye * c - x * s), g.Delta * ze};
    }
    // Clenshaw's recurrence on the interval's variable -1..1.
    static std::array<double, 3> Wert(const Stueck& s, JulDatum jd_ut) {
        const double x = static_cast<double>((2 * jd_ut - s.anfang - s.ende) / (s.ende - s.anfang));
        // (the first and the last coefficient halved)
        std::array<double, 3> b1{}, b2{};
        for (int k = s.n - 1; k >= 1; --k)
            for (int j = 0; j < 3; ++j) {
                const double b0 = 2 * x * b1[j] - b2[j] + (k == s.n - 1 ? s.c[k][j] / 2 : s.c[k][j]);
                b2[j] = b1[j];
                b1[j] = b0;
            }
        std::array<double, 3> v{};
        for (int j = 0; j < 3; ++j) v[j] = x * b1[j] - b2[j] + s.c[0][j] / 2;
        return v;
    }
    const Stueck& StueckBei(int platz, JulDatum jd_ut) const {
        const Laenge l = StueckLaenge(platz);
        const auto nummer = static_cast<int64_t>(std::floor(jd_ut / l.tage));
        const int64_t schluessel = nummer * 16 + platz;
        const auto it = stuecke_.find(schluessel);
        if (it != stuecke_.end()) return it->second;
        Stueck s;
        s.anfang = static_cast<JulDatum>(nummer) * l.tage;
        s.ende = s.anfang + l.tage;
        s.n = l.knoten;
        // The extrema of the Chebyshev polynomial as nodes, the interval's
        // ends among them: neighbouring intervals meet in the theories' value
        // there, with no step a scan could take for an extremum.
        std::array<std::array<double, 3>, kKnotenMax> werte{};
        const double pi = static_cast<double>(kPi);
        const int N = s.n - 1;
        for (int j = 0; j <= N; ++j) {
            const double x = std::cos(pi * j / N);
            const JulDatum t = j == 0 ? s.ende : (j == N ? s.anfang : (s.anfang + s.ende) / 2 + x * (s.ende - s.anfang) / 2);
            werte[j] = Vektor(platz, t);
        }
        for (int m = 0; m <= N; ++m)
            for (int i = 0; i < 3; ++i) {
                double summe = (werte[0][i] + werte[N][i] * (m % 2 == 0 ? 1.0 : -1.0)) / 2;
                for (int j = 1; j < N; ++j) summe += werte[j][i] * std::cos(pi * m * j / N);
                s.c[m][i] = 2.0 * summe / N;
            }
        return stuecke_.emplace(schluessel, s).first->second;
    }
    mutable std::unordered_map<int64_t, Stueck> stuecke_;
};

}  // namespace

const Himmelsmodell& StandardHimmel() {
    static const StandardModell modell;
    return modell;
}

std::unique_ptr<Himmelsmodell> GenauerHimmel() { return std::make_unique<GenauModell>(); }

}  // namespace astro
