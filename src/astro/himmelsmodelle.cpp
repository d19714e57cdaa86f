#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "astro/deltat.h"
#include "astro/genau.h"
#include "astro/himmelssuche.h"
#include "astro/mond.h"
#include "astro/numerik.h"
#include "astro/planeten.h"
#include "astro/praezession.h"
#include "astro/reihen.h"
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

// The places of a mode as its theories give them: a body's apparent place
// less the nutation in longitude, as a vector of the mean ecliptic and
// equinox of date [AU] (aberration and light time as the mode has them);
// the nutation (Delta psi, Delta epsilon [rad]); the sidereal time.
class Quelle {
public:
    virtual ~Quelle() = default;
    virtual std::array<double, 3> Vektor(Koerper k, JulDatum jd_ut) const = 0;
    virtual std::array<double, 3> Nutation(JulDatum jd_ut) const = 0;
    virtual double Sternzeit(JulDatum jd_ut) const = 0;
    // The Moon's series has terms of a few days' period (the default mode's).
    virtual bool KurzeMondterme() const = 0;
};

std::array<double, 3> VektorAus(double laenge, double breite, double r) {
    const double cb = std::cos(breite);
    return {r * cb * std::cos(laenge), r * cb * std::sin(laenge), r * std::sin(breite)};
}

class StandardQuelle final : public Quelle {
public:
    bool KurzeMondterme() const override { return true; }
    std::array<double, 3> Vektor(Koerper koerper, JulDatum jd_ut) const override {
        const JulDatum tt = TTAusUT(jd_ut);
        double L = 0, B = 0, R = 0;
        if (koerper == Koerper::Mond) {
            MondDatum(tt, L, B, R);
            return VektorAus(L, B, R * kErdradiusMond / kKmProAE);
        }
        SonneDatum(tt, L, B, R);
        if (koerper == Koerper::Sonne) return VektorAus(L - kAberration / R, B, R);
        double laenge = 0, breite = 0, entfernung = 0, elong = 0, r = 0, sonne = 0;
        PlanetPosition(PlanetTabelle(PlanetNummer(koerper)), tt, laenge, breite, entfernung, elong, r, sonne);
        PraezEkliptik(laenge, breite, kB1950, tt);
        // the annual aberration (Meeus 23.2, without the eccentricity terms)
        const double d = L - laenge;
        const double b = breite - kAberration * std::sin(breite) * std::sin(d);
        return VektorAus(laenge - kAberration * std::cos(d) / std::cos(breite), b, entfernung);
    }
    std::array<double, 3> Nutation(JulDatum jd_ut) const override {
        double dpsi = 0, deps = 0;
        KurzeNutation(Jahrhunderte(TTAusUT(jd_ut)), dpsi, deps);
        return {dpsi, deps, 0.0};
    }
    double Sternzeit(JulDatum jd_ut) const override {
        const std::array<double, 3> nut = Nutation(jd_ut);
        const double T = Jahrhunderte(jd_ut);
        const double mittel = 280.46061837 + 360.98564736629 * static_cast<double>(jd_ut - kJ2000) +
                              T * T * (0.000387933 - T / 38710000.0);
        return Umlauf(GradInRad(mittel) + nut[0] * std::cos(MittlereSchiefe(TTAusUT(jd_ut)) + nut[1]));
    }
};

class GenauQuelle final : public Quelle {
public:
    // reihen: each place from the series themselves in the ecliptic of J2000,
    // precessed to the date (PraezEkliptik); else GenauScheinbar's.
    explicit GenauQuelle(bool reihen) : reihen_(reihen) {}
    bool KurzeMondterme() const override { return false; }
    // GenauScheinbar's place less the nutation: the body one light time
    // earlier (the Moon's geocentric vector, a planet's heliocentric one; the
    // Sun as the negated Earth), the Sun and the planets with the annual
    // aberration of the Earth's velocity, in the ecliptic of J2000 precessed
    // to the mean ecliptic and equinox of date (Pluto from GenauScheinbar).
    std::array<double, 3> Vektor(Koerper k, JulDatum jd_ut) const override {
        const JulDatum tt = TTAusUT(jd_ut);
        if (!reihen_ || k == Koerper::Pluto) return AusScheinbar(k, tt);
        const Vek3 erde = VsopHelio(Koerper::Sonne, tt);
        Vek3 g{};
        double Delta = 0;
        bool aberration = true;
        if (k == Koerper::Sonne) {
            g = {-erde.x, -erde.y, -erde.z};
            Delta = Laenge3(g);
        } else if (k == Koerper::Mond) {
            Delta = Laenge3(ElpGeo(tt)) / kKmProAEGenau;
            g = ElpGeo(tt - kLichtzeitTageProAE * Delta);
            aberration = false;
        } else {
            const auto geo = [&](JulDatum t) {
                const Vek3 p = VsopHelio(k, t);
                return Vek3{p.x - erde.x, p.y - erde.y, p.z - erde.z};
            };
            g = geo(tt);
            Delta = Laenge3(g);
            for (int i = 0; i < kLichtzeitSchritte; ++i) g = geo(tt - kLichtzeitTageProAE * Laenge3(g));
        }
        if (aberration) {
            const Vek3 a = VsopHelio(Koerper::Sonne, tt + kGeschwSchritt);
            const Vek3 z = VsopHelio(Koerper::Sonne, tt - kGeschwSchritt);
            const double f = kLichtzeitTageProAE / static_cast<double>(2 * kGeschwSchritt);
            const double d = Laenge3(g);
            g = {g.x / d + f * (a.x - z.x), g.y / d + f * (a.y - z.y), g.z / d + f * (a.z - z.z)};
        }
        double laenge = std::atan2(g.y, g.x);
        double breite = std::atan2(g.z, std::sqrt(g.x * g.x + g.y * g.y));
        PraezEkliptik(laenge, breite, kJ2000, tt);
        return VektorAus(laenge, breite, Delta);
    }
    std::array<double, 3> Nutation(JulDatum jd_ut) const override {
        const Vek3 n = Nutation1980(TTAusUT(jd_ut));
        return {n.x, n.y, 0.0};
    }
    double Sternzeit(JulDatum jd_ut) const override { return WahreSternzeit(jd_ut, TTAusUT(jd_ut)); }

private:
    // as the precise theories (genau.cpp): the light time of 1 AU [d] and its
    // iterations, the step of the Earth's velocity [d], the astronomical unit
    static constexpr double kLichtzeitTageProAE = 0.0057755183;
    static constexpr int kLichtzeitSchritte = 2;
    static constexpr long double kGeschwSchritt = 1e-3L;
    static constexpr double kKmProAEGenau = 149597870.7;
    static double Laenge3(const Vek3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
    // GenauScheinbar's place, turned from the true equator of date to the
    // mean ecliptic and equinox of date.
    static std::array<double, 3> AusScheinbar(Koerper k, JulDatum tt) {
        const Vek3 nut = Nutation1980(tt);
        const GenauOrt g = GenauScheinbar(k, tt);
        const double eps = MittlereSchiefe(tt) + nut.y;
        const double cd = std::cos(g.delta);
        const double x = cd * std::cos(g.alpha), y = cd * std::sin(g.alpha), z = std::sin(g.delta);
        const double ye = y * std::cos(eps) + z * std::sin(eps), ze = z * std::cos(eps) - y * std::sin(eps);
        const double c = std::cos(nut.x), s = std::sin(nut.x);
        return {g.Delta * (x * c + ye * s), g.Delta * (ye * c - x * s), g.Delta * ze};
    }
    bool reihen_;
};

EklOrt OrtAus(const std::array<double, 3>& v, double dpsi) {
    EklOrt o;
    o.entfernung = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    o.laenge = Umlauf(std::atan2(v[1], v[0]) + dpsi);
    o.breite = std::asin(v[2] / o.entfernung);
    return o;
}

// A mode's places straight from its theories.
class DirektesModell final : public Himmelsmodell {
public:
    explicit DirektesModell(const Quelle& q) : q_(q) {}
    EklOrt Ort(Koerper k, JulDatum jd_ut) const override { return OrtAus(q_.Vektor(k, jd_ut), q_.Nutation(jd_ut)[0]); }
    double Sternzeit(JulDatum jd_ut) const override { return q_.Sternzeit(jd_ut); }
    double Schiefe(JulDatum jd_ut) const override {
        return MittlereSchiefe(TTAusUT(jd_ut)) + q_.Nutation(jd_ut)[1];
    }

private:
    const Quelle& q_;
};

// A mode's places fitted by Chebyshev series over fixed intervals of the
// Julian date, made when first asked for and kept: the nutation; the Sun and
// the Moon as they are; a planet as its vector from the Sun's place (the
// Earth's monthly wobble about the Earth-Moon barycentre, 6" in the Sun's
// direction, cancels in the difference, which follows the planet's own
// motion), the Sun's place added back. Within 0.05" of the theories, the
// precise Moon 0.25" (tests/astro/himmelssuche_test.cpp).
class AngepasstesModell final : public Himmelsmodell {
public:
    explicit AngepasstesModell(std::unique_ptr<Quelle> q) : q_(std::move(q)) {}
    EklOrt Ort(Koerper koerper, JulDatum jd_ut) const override {
        std::array<double, 3> v = Wert(StueckBei(Platz(koerper), jd_ut), jd_ut);
        if (IstPlanet(koerper)) {
            const std::array<double, 3> sonne = Wert(StueckBei(Platz(Koerper::Sonne), jd_ut), jd_ut);
            for (int i = 0; i < 3; ++i) v[i] += sonne[i];
        }
        return OrtAus(v, Wert(StueckBei(kNutation, jd_ut), jd_ut)[0]);
    }
    double Sternzeit(JulDatum jd_ut) const override { return q_->Sternzeit(jd_ut); }
    double Schiefe(JulDatum jd_ut) const override {
        return MittlereSchiefe(TTAusUT(jd_ut)) + Wert(StueckBei(kNutation, jd_ut), jd_ut)[1];
    }

private:
    static constexpr int kKnotenMax = 24;  // at least every slot's nodes (StueckLaenge)
    static constexpr int kNutation = 0;  // the slot of the nutation; the bodies' from 1 on
    static int Platz(Koerper k) { return static_cast<int>(k) + 2; }
    static Koerper KoerperVon(int platz) { return static_cast<Koerper>(platz - 2); }
    struct Stueck {
        JulDatum anfang = 0, ende = 0;
        int n = 0;
        std::array<std::array<double, 3>, kKnotenMax> c{};
        std::array<double, 3> wert_anfang{}, wert_ende{};  // the theories' values at the ends
    };
    struct Laenge {
        double tage;
        int knoten;
    };
    // Interval [d] and nodes of a slot (the default mode's Moon has short
    // terms the precise one does not need as many nodes for).
    Laenge StueckLaenge(int platz) const {
        if (platz == kNutation) return {16, 16};
        switch (KoerperVon(platz)) {
            case Koerper::Sonne: return {48, 20};
            case Koerper::Mond: return q_->KurzeMondterme() ? Laenge{16, 18} : Laenge{28, 22};
            case Koerper::Merkur: return {48, 20};
            case Koerper::Venus: return {128, 18};
            case Koerper::Mars: return {256, 20};
            default: return {512, 18};
        }
    }
    // The value a slot fits at jd_ut.
    std::array<double, 3> Roh(int platz, JulDatum jd_ut) const {
        if (platz == kNutation) return q_->Nutation(jd_ut);
        const Koerper k = KoerperVon(platz);
        std::array<double, 3> v = q_->Vektor(k, jd_ut);
        if (IstPlanet(k)) {
            const std::array<double, 3> sonne = Wert(StueckBei(Platz(Koerper::Sonne), jd_ut), jd_ut);
            for (int i = 0; i < 3; ++i) v[i] -= sonne[i];
        }
        return v;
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
        // the interval asked for last, most often asked again
        const Stueck* z = zuletzt_[static_cast<std::size_t>(platz)];
        if (z != nullptr && jd_ut >= z->anfang && jd_ut < z->ende) return *z;
        const Laenge l = StueckLaenge(platz);
        const auto nummer = static_cast<int64_t>(std::floor(jd_ut / l.tage));
        const int64_t schluessel = nummer * 16 + platz;
        const auto it = stuecke_.find(schluessel);
        if (it != stuecke_.end()) return *(zuletzt_[static_cast<std::size_t>(platz)] = &it->second);
        Stueck s;
        s.anfang = static_cast<JulDatum>(nummer) * l.tage;
        s.ende = s.anfang + l.tage;
        s.n = l.knoten;
        // The extrema of the Chebyshev polynomial as nodes, the interval's
        // ends among them: neighbouring intervals meet in the theories' value
        // there, with no step a scan could take for an extremum.
        // An end shared with a neighbour made before takes its value.
        std::array<std::array<double, 3>, kKnotenMax> werte{};
        const double pi = static_cast<double>(kPi);
        const int N = s.n - 1;
        const auto vorher = stuecke_.find((nummer - 1) * 16 + platz);
        const auto nachher = stuecke_.find((nummer + 1) * 16 + platz);
        for (int j = 0; j <= N; ++j) {
            if (j == 0 && nachher != stuecke_.end()) {
                werte[j] = nachher->second.wert_anfang;
                continue;
            }
            if (j == N && vorher != stuecke_.end()) {
                werte[j] = vorher->second.wert_ende;
                continue;
            }
            const double x = std::cos(pi * j / N);
            const JulDatum t =
                j == 0 ? s.ende : (j == N ? s.anfang : (s.anfang + s.ende) / 2 + x * (s.ende - s.anfang) / 2);
            werte[j] = Roh(platz, t);
        }
        s.wert_ende = werte[0];
        s.wert_anfang = werte[N];
        // cos(pi m j / N) depends on m j modulo 2 N alone
        std::array<double, static_cast<std::size_t>(2) * kKnotenMax> kosinus{};
        for (int k = 0; k < 2 * N; ++k) kosinus[static_cast<std::size_t>(k)] = std::cos(pi * k / N);
        for (int m = 0; m <= N; ++m)
            for (int i = 0; i < 3; ++i) {
                double summe = (werte[0][i] + werte[N][i] * (m % 2 == 0 ? 1.0 : -1.0)) / 2;
                for (int j = 1; j < N; ++j) summe += werte[j][i] * kosinus[static_cast<std::size_t>(m * j % (2 * N))];
                s.c[m][i] = 2.0 * summe / N;
            }
        return *(zuletzt_[static_cast<std::size_t>(platz)] = &stuecke_.emplace(schluessel, s).first->second);
    }
    std::unique_ptr<Quelle> q_;
    // (the map's elements stay where they are when it grows)
    mutable std::unordered_map<int64_t, Stueck> stuecke_;
    mutable std::array<const Stueck*, 16> zuletzt_{};
};

}  // namespace

const Himmelsmodell& StandardHimmel() {
    static const StandardQuelle quelle;
    static const DirektesModell modell(quelle);
    return modell;
}

std::unique_ptr<Himmelsmodell> AngepassterStandardHimmel() {
    return std::make_unique<AngepasstesModell>(std::make_unique<StandardQuelle>());
}

const Himmelsmodell& GenauerHimmelDirekt() {
    static const GenauQuelle quelle(false);
    static const DirektesModell modell(quelle);
    return modell;
}

std::unique_ptr<Himmelsmodell> GenauerHimmel() {
    return std::make_unique<AngepasstesModell>(std::make_unique<GenauQuelle>(true));
}

}  // namespace astro
