#include "astro/reihen.h"

#include <gtest/gtest.h>

#include <libnova/libnova.h>

#include <cmath>

#include "astro/koerper.h"

namespace {

using namespace astro;

constexpr double kBogensekProRad = 206264.80624709636;
constexpr double kKmProAE = 149597870.7;

// 1800 Jan 1 to 2200 Jan 1 (TT).
constexpr long double kAnfang = 2378496.5L;
constexpr long double kEnde = 2524593.5L;

double Betrag(const Vek3& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
Vek3 Minus(const Vek3& a, const Vek3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Angle between two directions ["].
double Winkel(const Vek3& a, const Vek3& b) {
    const double na = Betrag(a), nb = Betrag(b);
    const Vek3 d = {a.x / na - b.x / nb, a.y / na - b.y / nb, a.z / na - b.z / nb};
    return 2.0 * std::asin(0.5 * Betrag(d)) * kBogensekProRad;
}

using LnHelio = void (*)(double, ln_helio_posn*);

// The full series: libnova's heliocentric place as x, y, z.
Vek3 Voll(LnHelio f, long double jd_tt) {
    ln_helio_posn h{};
    f(double(jd_tt), &h);
    const double L = h.L / 57.295779513082321, B = h.B / 57.295779513082321;
    return {h.R * std::cos(B) * std::cos(L), h.R * std::cos(B) * std::sin(L), h.R * std::sin(B)};
}

// The samples: n instants spread over 1800..2200 at a step that is no
// multiple of a day or of a planet's period.
long double Zeitpunkt(int i, int n) { return kAnfang + (kEnde - kAnfang) * (i + 0.5L) / n; }

// The truncated series against the full ones, as seen from the Earth (the
// Earth's own truncation included): every body's largest angle and distance
// error over 1800..2200 within the bounds stated in reihen.h. The Sun's bound
// also holds the frame: without libnova's FK5 turn (0.09") it would fail.
struct Fall {
    const char* name;
    Koerper koerper;
    LnHelio voll;
    double grenze_bogensek;
    double grenze_ae;
};

TEST(Reihen, GekuerztGegenVollGeozentrisch) {
    // clang-format off
    const Fall faelle[] = {
        {"Sonne",   Koerper::Sonne,   nullptr,                     0.03, 2e-7},
        {"Merkur",  Koerper::Merkur,  ln_get_mercury_helio_coords, 0.13, 4e-7},
        {"Venus",   Koerper::Venus,   ln_get_venus_helio_coords,   0.16, 3e-7},
        {"Mars",    Koerper::Mars,    ln_get_mars_helio_coords,    0.25, 5e-7},
        {"Jupiter", Koerper::Jupiter, ln_get_jupiter_helio_coords, 0.12, 1.5e-6},
        {"Saturn",  Koerper::Saturn,  ln_get_saturn_helio_coords,  0.12, 3e-6},
        {"Uranus",  Koerper::Uranus,  ln_get_uranus_helio_coords,  0.12, 3e-6},
        {"Neptun",  Koerper::Neptun,  ln_get_neptune_helio_coords, 0.13, 3e-6},
    };
    // clang-format on
    constexpr int kProben = 1500;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        double winkel = 0, abstand = 0;
        for (int i = 0; i < kProben; ++i) {
            const long double t = Zeitpunkt(i, kProben);
            const Vek3 erde = Voll(ln_get_earth_helio_coords, t), erde_k = VsopHelio(Koerper::Sonne, t);
            const Vek3 null{0, 0, 0};
            const Vek3 g = Minus(f.voll ? Voll(f.voll, t) : null, erde);
            const Vek3 g_k = Minus(f.voll ? VsopHelio(f.koerper, t) : null, erde_k);
            winkel = std::fmax(winkel, Winkel(g, g_k));
            abstand = std::fmax(abstand, std::fabs(Betrag(g) - Betrag(g_k)));
        }
        EXPECT_LE(winkel, f.grenze_bogensek);
        EXPECT_LE(abstand, f.grenze_ae);
        EXPECT_GT(winkel, 0.0);  // truncated indeed
    }
}

TEST(Reihen, MondGekuerztGegenVoll) {
    constexpr int kProben = 300;  // the full ELP2000-82B costs some 1.4 ms a place
    double winkel = 0, abstand = 0;
    for (int i = 0; i < kProben; ++i) {
        const long double t = Zeitpunkt(i, kProben);
        ln_rect_posn m{};
        ln_get_lunar_geo_posn(double(t), &m, 0.0);
        const Vek3 g{m.X, m.Y, m.Z}, g_k = ElpGeo(t);
        winkel = std::fmax(winkel, Winkel(g, g_k));
        abstand = std::fmax(abstand, std::fabs(Betrag(g) - Betrag(g_k)));
    }
    EXPECT_LE(winkel, 0.25);
    EXPECT_LE(abstand, 0.25);  // km
    EXPECT_GT(winkel, 0.0);
}

}  // namespace
