#include "astro/genau.h"

#include <gtest/gtest.h>

#include <libnova/libnova.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "astro/deltat.h"
#include "astro/planeten.h"
#include "astro/praezession.h"
#include "astro/reihen.h"
#include "referenz_daten.h"

namespace {

using namespace astro;

constexpr double kBogensekProRad = 206264.80624709636;

// astrometric.csv: PyEphem's astrometric geocentric places (J2000, light
// time, no aberration), jd in UT.
struct Astrometrisch {
    std::string zeile;
    long double jd_ut;
    Koerper objekt;
    double ra_grad, dec_grad, dist_ae;
};

const std::map<std::string, Koerper> kObjekte = {
    {"Sun", Koerper::Sonne},         {"Moon", Koerper::Mond},     {"Mercury", Koerper::Merkur},
    {"Venus", Koerper::Venus},       {"Mars", Koerper::Mars},     {"Jupiter", Koerper::Jupiter},
    {"Saturn", Koerper::Saturn},     {"Uranus", Koerper::Uranus}, {"Neptune", Koerper::Neptun},
    {"Pluto", Koerper::Pluto},
};

std::vector<Astrometrisch> LeseAstrometrisch() {
    std::vector<Astrometrisch> v;
    std::ifstream ein(std::string(ZYL_REFERENZ) + "/astrometric.csv");
    std::string zeile;
    std::getline(ein, zeile);  // header
    while (std::getline(ein, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        const std::vector<std::string> f = referenz::Felder(zeile, ',');
        if (f.size() < 7) continue;
        v.push_back({zeile, std::strtold(f[0].c_str(), nullptr), kObjekte.at(f[3]), std::stod(f[4]),
                     std::stod(f[5]), std::stod(f[6])});
    }
    return v;
}

Vek3 Einheit(double alpha, double delta) {
    return {std::cos(delta) * std::cos(alpha), std::cos(delta) * std::sin(alpha), std::sin(delta)};
}

// Angle between two directions ["].
double Abstand(double a1, double d1, double a2, double d2) {
    const Vek3 u = Einheit(a1, d1), w = Einheit(a2, d2);
    const double s = std::hypot(std::hypot(u.x - w.x, u.y - w.y), u.z - w.z);
    return 2.0 * std::asin(0.5 * s) * kBogensekProRad;
}

// Tolerances: the goal of the printed cells' rounding plus 10" leaves 10" for
// the place itself (Pluto 30": the reference's own Pluto is up to ~20" off a
// DE431-based ephemeris). Distances: the distance cell prints 1e-5 AU, the
// Moon's 1 km; the reference's own theories differ by up to 2e-5 AU (Neptune),
// its Pluto by 1e-3 AU.
double TolBogensek(Koerper objekt) { return objekt == Koerper::Pluto ? 30.0 : 10.0; }
double TolAE(Koerper objekt) {
    return objekt == Koerper::Mond ? 1.0 / 149597870.7 : objekt == Koerper::Pluto ? 1e-3 : 3e-5;
}

// UT -> TT by the program's own Delta T, then the place: the whole chain.
TEST(Genau, AstrometrischGegenReferenz) {
    const std::vector<Astrometrisch> zeilen = LeseAstrometrisch();
    ASSERT_EQ(zeilen.size(), 400u);
    for (const Astrometrisch& z : zeilen) {
        SCOPED_TRACE(z.zeile);
        const GenauOrt o = GenauAstrometrisch(z.objekt, TTAusUT(z.jd_ut));
        EXPECT_FALSE(o.eigenesPluto);
        EXPECT_LE(Abstand(o.alpha, o.delta, referenz::GradInRad(z.ra_grad), referenz::GradInRad(z.dec_grad)),
                  TolBogensek(z.objekt));
        EXPECT_NEAR(o.Delta, z.dist_ae, TolAE(z.objekt));
    }
}

// The same instants from day fits: a day [jd - 0.3, jd + 0.7] around each
// instant, for all ten bodies, against the reference, and against the single
// instant (the fits' residual, stated in genau.h: 0.01", 1e-8 AU = 1.5 km).
TEST(Genau, TagesbahnGegenReferenzUndEinzelort) {
    const std::vector<Astrometrisch> zeilen = LeseAstrometrisch();
    ASSERT_EQ(zeilen.size(), 400u);
    for (std::size_t i = 0; i < zeilen.size();) {
        const long double jd = zeilen[i].jd_ut;
        const Erdbahn erde = ErdbahnBerechnen(jd - 0.3L, jd + 0.7L);
        const long double tt = jd + erde.dt_tage;
        for (; i < zeilen.size() && zeilen[i].jd_ut == jd; ++i) {
            const Astrometrisch& z = zeilen[i];
            SCOPED_TRACE(z.zeile);
            const Tagesbahn b = TagesbahnBerechnen(z.objekt, erde);
            const GenauOrt o = TagesbahnOrt(b, jd, Bezug::AstrometrischJ2000);
            EXPECT_LE(Abstand(o.alpha, o.delta, referenz::GradInRad(z.ra_grad), referenz::GradInRad(z.dec_grad)),
                      TolBogensek(z.objekt));
            EXPECT_NEAR(o.Delta, z.dist_ae, TolAE(z.objekt));

            const GenauOrt e = GenauAstrometrisch(z.objekt, tt);
            EXPECT_LE(Abstand(o.alpha, o.delta, e.alpha, e.delta), 0.01);
            EXPECT_NEAR(o.Delta, e.Delta, 1e-8);
            EXPECT_NEAR(o.r, e.r, 1e-8);
            EXPECT_NEAR(o.R, e.R, 1e-8);
            EXPECT_NEAR(o.psi, e.psi, 1e-7);
            const GenauOrt os = TagesbahnOrt(b, jd, Bezug::ScheinbarDatum);
            const GenauOrt es = GenauScheinbar(z.objekt, tt);
            EXPECT_LE(Abstand(os.alpha, os.delta, es.alpha, es.delta), 0.01);
        }
    }
}

// Worked examples of Meeus, Astronomical Algorithms (2nd ed.), printed to
// 0.001" and 0.0001 s.
TEST(Genau, SchiefeUndSternzeitNachMeeus) {
    // ex. 22.a: 1987 Apr 10, 0h TD: eps0 = 23 deg 26' 27.407"
    EXPECT_NEAR(MittlereSchiefe(2446895.5L) * kBogensekProRad - (23 * 3600 + 26 * 60), 27.407, 0.001);
    // ex. 12.a: 1987 Apr 10, 0h UT: apparent sidereal time 13h 10m 46.1351s
    // (the nutation taken at the same instant, as Meeus does)
    const double theta_s = WahreSternzeit(2446895.5L, 2446895.5L) * 43200.0 / 3.14159265358979324;
    EXPECT_NEAR(theta_s - (13 * 3600 + 10 * 60), 46.1351, 0.0005);
    // ex. 12.b: 1987 Apr 10, 19h 21m 0s UT: mean sidereal time 8h 34m 57.0896s;
    // with the nutation of 0h TD the equation of the equinoxes of ex. 12.a, -0.2317 s
    const double theta_b = WahreSternzeit(2446896.30625L, 2446895.5L) * 43200.0 / 3.14159265358979324;
    EXPECT_NEAR(theta_b - (8 * 3600 + 34 * 60), 57.0896 - 0.2317, 0.0005);
}

// Meeus ex. 23.a: theta Persei, 2028 Nov 13.19 TD. Its mean place of J2000
// moved by the proper motion to the date (ex. 21.b: 2h 44m 12.975s,
// +49 deg 13' 39.90"), then apparent: 2h 46m 14.390s, +49 deg 21' 07.45"
// (Meeus with the Ron-Vondrak aberration; the first-order formula here from
// the VSOP87 velocity differs by a few milliarcseconds).
TEST(Genau, ScheinbarerOrtNachMeeus) {
    const double pi = 3.14159265358979324;
    const double alpha0 = (2.0 + 44.0 / 60.0 + 12.975 / 3600.0) * pi / 12.0;
    const double delta0 = (49.0 + 13.0 / 60.0 + 39.90 / 3600.0) * pi / 180.0;
    const Vek3 v = ScheinbarerVektor(Einheit(alpha0, delta0), 2462088.69L, true);
    const double alpha = std::atan2(v.y, v.x), delta = std::asin(v.z);
    const double alpha_erw = (2.0 + 46.0 / 60.0 + 14.390 / 3600.0) * pi / 12.0;
    const double delta_erw = (49.0 + 21.0 / 60.0 + 7.45 / 3600.0) * pi / 180.0;
    EXPECT_NEAR((alpha - alpha_erw) * std::cos(delta) * kBogensekProRad, 0.0, 0.05);
    EXPECT_NEAR((delta - delta_erw) * kBogensekProRad, 0.0, 0.05);
}

// Pluto comes from its table (1795 Jan 1 .. 2209 Dec 9, TT), beyond it from
// the program's own elements, flagged.
TEST(Genau, PlutoAusserhalbDerTafel) {
    struct Fall {
        const char* name;
        long double jd_tt;
        bool eigen;
    };
    const Fall faelle[] = {
        {"1794 Dec 31", 2376669.5L, true},
        {"1795 Jan 1", 2376670.5L, false},
        {"1884 Dec 31", 2409176.5L, false},
        {"2150 Jun 1", 2506451.5L, false},
        {"2209 Dec 8, 12h", 2528222.0L, false},
        {"2209 Dec 9", 2528222.5L, true},
        {"2300 Jan 1", 2561117.5L, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(PlutoTheorieGilt(f.jd_tt), !f.eigen);
        const GenauOrt o = GenauAstrometrisch(Koerper::Pluto, f.jd_tt);
        EXPECT_EQ(o.eigenesPluto, f.eigen);
        EXPECT_TRUE(std::isfinite(o.alpha) && std::isfinite(o.delta));
        EXPECT_GT(o.Delta, 28.0);
        EXPECT_LT(o.Delta, 51.0);
    }
    // the fallback is the program's Pluto: its geocentric B1950 place turned to
    // the J2000 equator agrees to the light time (Pluto's own motion over
    // ~0.2 d: 3") and the two Earths (libnova's and the program's Sun: 2")
    for (const long double jd : {2376669.5L, 2561117.5L}) {
        double l = 0, b = 0, Delta = 0, psi = 0, r = 0, R = 0;
        PlanetPosition(PlanetTabelle(PlanetNummer(Koerper::Pluto)), jd, l, b, Delta, psi, r, R);
        double alpha = 0, delta = 0;
        EklInAequ(l, b, alpha, delta);
        PraezAequator(alpha, delta, kB1950, kJ2000);
        const GenauOrt o = GenauAstrometrisch(Koerper::Pluto, jd);
        EXPECT_LT(Abstand(o.alpha, o.delta, alpha, delta), 10.0);
        EXPECT_NEAR(o.Delta, Delta, 1e-4);
    }
    // and a day reaching over the table's end takes the elements throughout
    const long double jd = 2528222.0L;
    const Erdbahn erde = ErdbahnBerechnen(jd - 0.5L, jd + 0.5L);
    EXPECT_TRUE(TagesbahnBerechnen(Koerper::Pluto, erde).eigenesPluto);
    const Erdbahn davor = ErdbahnBerechnen(jd - 1.5L, jd - 0.5L);
    EXPECT_FALSE(TagesbahnBerechnen(Koerper::Pluto, davor).eigenesPluto);
}

// A body from the caller's heliocentric positions (a comet, a minor planet):
// the day fit against the place formed directly, the body taken one light
// time earlier than the Earth of the single-instant Sun. A circular orbit of
// 1.2 AU, inclined, passing near the Earth (0.2 AU) on the day.
TEST(Genau, BahnkoerperAusHeliozentrischenOrten) {
    const double pi = 3.14159265358979324;
    const double eps = 84381.448 / kBogensekProRad;
    const long double jd = 2460000.5L;
    const Erdbahn erde = ErdbahnBerechnen(jd, jd + 1.0L);
    const long double tt0 = jd + erde.dt_tage;
    // the Earth's heliocentric ecliptic longitude at the day's start, so that
    // the body comes close
    const GenauOrt sonne0 = GenauAstrometrisch(Koerper::Sonne, tt0);
    const Vek3 s0 = Einheit(sonne0.alpha, sonne0.delta);
    const double l0 = std::atan2(std::cos(eps) * s0.y + std::sin(eps) * s0.z, s0.x) + pi;
    const auto helio = [&](JulDatum tt) {
        const double u = l0 + double(tt - tt0) * 2.0 * pi / 480.0, i = 0.3;
        return Vek3{1.2 * std::cos(u), 1.2 * std::sin(u) * std::cos(i), 1.2 * std::sin(u) * std::sin(i)};
    };
    const Tagesbahn b = TagesbahnAusHelio(Koerper::Komet, helio, erde);
    EXPECT_EQ(b.koerper, Koerper::Komet);
    for (int k = 0; k <= 8; ++k) {
        const long double t = jd + k / 8.0L;
        SCOPED_TRACE(k);
        const long double tt = t + erde.dt_tage;
        const GenauOrt s = GenauAstrometrisch(Koerper::Sonne, tt);
        const Vek3 su = Einheit(s.alpha, s.delta);
        const Vek3 e{-s.Delta * su.x, -s.Delta * su.y, -s.Delta * su.z};  // Earth, J2000 equator
        Vek3 g{};
        double tau = 0.0;
        for (int n = 0; n < 4; ++n) {
            const Vek3 p = helio(tt - tau);
            g = {p.x - e.x, std::cos(eps) * p.y - std::sin(eps) * p.z - e.y,
                 std::sin(eps) * p.y + std::cos(eps) * p.z - e.z};
            tau = 0.0057755183 * std::hypot(std::hypot(g.x, g.y), g.z);
        }
        const GenauOrt o = TagesbahnOrt(b, t, Bezug::AstrometrischJ2000);
        EXPECT_LE(Abstand(o.alpha, o.delta, std::atan2(g.y, g.x), std::asin(g.z / (tau / 0.0057755183))), 0.01);
        EXPECT_NEAR(o.r, 1.2, 1e-9);
        EXPECT_LT(o.Delta, 0.3);
    }
}

}  // namespace

namespace {

// The series in the J2000 mean equator, as the pieces hold them.
astro::Vek3 Aequatorial(const astro::Vek3& v) {
    const double e = 84381.448 / 206264.80624709636;
    return {v.x, std::cos(e) * v.y - std::sin(e) * v.z, std::sin(e) * v.y + std::cos(e) * v.z};
}

double Abstand3(const astro::Vek3& a, const astro::Vek3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// The long pieces against the series they stand for, at instants spread over
// 1800..2200 (each piece's own error, not the day fits'): a position error as
// the angle it makes at the body's least distance from the Earth (the
// Earth's at Venus' 0.26 AU), the Moon's as the angle of its direction.
TEST(Spannenfits, GegenReihen) {
    using namespace astro;
    const Spannenfits s;
    constexpr int kProben = 3000;
    constexpr double kBs = 206264.80624709636;
    double erde = 0, mond = 0, planet[7] = {};
    const double naechste[7] = {0.55, 0.26, 0.37, 3.9, 8.0, 17.3, 28.8};
    for (int i = 0; i < kProben; ++i) {
        const long double t = 2378496.5L + (2524593.5L - 2378496.5L) * (i + 0.37L) / kProben;
        erde = std::fmax(erde, Abstand3(s.Erde(t), Aequatorial(VsopHelio(Koerper::Sonne, t))) / 0.26 * kBs);
        const Vek3 mk = Aequatorial(ElpGeo(t));
        const Vek3 m0 = {mk.x / 149597870.7, mk.y / 149597870.7, mk.z / 149597870.7};
        mond = std::fmax(mond, Abstand3(s.Mond(t), m0) / std::sqrt(m0.x * m0.x + m0.y * m0.y + m0.z * m0.z) * kBs);
        for (int p = 0; p < 7; ++p) {
            const Koerper k = PlanetMitNummer(p + 1);
            planet[p] = std::fmax(planet[p], Abstand3(s.Planet(k, t), Aequatorial(VsopHelio(k, t))) / naechste[p] * kBs);
        }
    }
    EXPECT_LE(erde, 0.001);
    EXPECT_LE(mond, 0.001);
    for (int p = 0; p < 7; ++p) EXPECT_LE(planet[p], 0.001) << "planet " << p + 1;
}

// The nutation against libnova's at instants a day and more apart (libnova
// keeps its last value for 0.1 d): the same table, and libnova's time
// argument the JD given plus its own Delta T, some 0.0001" apart.
TEST(Nutation1980, WieLibnova) {
    for (int i = 0; i < 200; ++i) {
        const long double t = 2378496.5L + 730.6L * i;
        ln_nutation n{};
        ln_get_nutation(double(t), &n);
        const astro::Vek3 v = astro::Nutation1980(t);
        EXPECT_NEAR(v.x * 206264.80624709636, n.longitude * 3600.0, 0.002);
        EXPECT_NEAR(v.y * 206264.80624709636, n.obliquity * 3600.0, 0.002);
    }
}

}  // namespace

namespace {

// An apparent place is a function of its instant alone: asked for right after
// an instant 0.05 d later it is the same as after a distant one (libnova's
// nutation kept its value for 0.1 d and gave the later instant's, 0.004"
// off in this right ascension).
TEST(Genau, ScheinbarOhneVorgeschichte) {
    using namespace astro;
    const long double t = 2460000.3L;
    GenauScheinbar(Koerper::Mars, t - 10.0L);
    const GenauOrt zuerst = GenauScheinbar(Koerper::Mars, t);
    GenauScheinbar(Koerper::Mars, t + 10.0L);
    GenauScheinbar(Koerper::Mars, t + 0.05L);
    const GenauOrt danach = GenauScheinbar(Koerper::Mars, t);
    EXPECT_EQ(zuerst.alpha, danach.alpha);
    EXPECT_EQ(zuerst.delta, danach.delta);
}

}  // namespace
