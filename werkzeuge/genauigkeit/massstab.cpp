/*
 * Finds when a body crosses an altitude threshold or the meridian within five days, and computes
 * the default mode's line for comparison. Suchen samples Hoehe and Stundenwinkel on an even grid,
 * then hands brackets to Nullstelle and, around turning points, to Extremum. Both quantities come
 * from day fits that Bahn makes on first use and keeps in mutable members, so even const calls
 * write to the object and threads sharing one need a lock.
 */
#include "massstab.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "astro/planeten.h"
#include "lines/ephemeriden.h"
#include "lines/ereignissuche.h"
#include "werte/spalten.h"

namespace werkzeug {

namespace {

using astro::JulDatum;
using astro::Koerper;

constexpr double kPi = double(astro::kPi);
constexpr double kGrad = kPi / 180.0;
constexpr int kProben = 5 * 144;             // every 10 minutes over five days
constexpr long double kGenauigkeit = 1e-7L;  // a closed bracket [d]

// The geometric vectors of a fit (Clenshaw, as astro/genau.cpp evaluates its
// series: the first coefficient halved).
astro::Vek3 Auswerten(const astro::Tschebyschew& t, JulDatum jd) {
    const double x = double((2.0L * jd - t.anfang - t.ende) / (t.ende - t.anfang));
    double b1[3] = {0, 0, 0}, b2[3] = {0, 0, 0};
    for (int j = t.n - 1; j >= 1; --j) {
        const double c[3] = {t.c[j].x, t.c[j].y, t.c[j].z};
        for (int i = 0; i < 3; ++i) {
            const double b0 = 2.0 * x * b1[i] - b2[i] + c[i];
            b2[i] = b1[i];
            b1[i] = b0;
        }
    }
    return {x * b1[0] - b2[0] + 0.5 * t.c[0].x, x * b1[1] - b2[1] + 0.5 * t.c[0].y,
            x * b1[2] - b2[2] + 0.5 * t.c[0].z};
}

double Umlauf(double w) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough to reach
    // (-pi, pi]: 1.5 pi becomes -0.5 pi, and -pi becomes pi.
    w = std::fmod(w, 2.0 * kPi);
    if (w > kPi) w -= 2.0 * kPi;
    if (w <= -kPi) w += 2.0 * kPi;
    return w;
}

// A root of g in [lo, hi] where g(lo) and g(hi) differ in sign (Illinois).
JulDatum Nullstelle(const std::function<double(JulDatum)>& g, JulDatum lo, JulDatum hi, double glo, double ghi) {
    int seite = 0;
    for (int n = 0; n < 100 && hi - lo > kGenauigkeit; ++n) {
        JulDatum m = (lo * ghi - hi * glo) / (ghi - glo);
        // If one end's value is zero, the secant lands on that end and the bracket would not
        // shrink, so bisection takes over. The negated test also catches a NaN.
        if (!(m > lo && m < hi)) m = 0.5L * (lo + hi);
        const double gm = g(m);
        if ((gm < 0.0) == (glo < 0.0)) {
            lo = m;
            glo = gm;
            // When lo moves twice running, the value kept for hi is halved, which pulls the next
            // secant point towards hi. Otherwise one end could stand still and the bracket would
            // stay wide.
            if (seite == -1) ghi *= 0.5;
            seite = -1;
        } else {
            hi = m;
            ghi = gm;
            if (seite == 1) glo *= 0.5;
            seite = 1;
        }
    }
    return 0.5L * (lo + hi);
}

// The extremum of g on [a, b] (golden section); groesste: the maximum.
JulDatum Extremum(const std::function<double(JulDatum)>& g, JulDatum a, JulDatum b, bool groesste) {
    // r * r = 1 - r lets one inner point serve again after each cut: on 0..1 the points are 0.382
    // and 0.618, and on 0..0.618 the upper one falls at 0.382. Each round thus costs one call of
    // g. The interval must hold a single extremum of the wanted kind.
    const long double r = 0.6180339887498949L;
    const double s = groesste ? -1.0 : 1.0;
    JulDatum c = b - r * (b - a), d = a + r * (b - a);
    double gc = s * g(c), gd = s * g(d);
    while (b - a > kGenauigkeit) {
        if (gc < gd) {
            b = d;
            d = c;
            gd = gc;
            c = b - r * (b - a);
            gc = s * g(c);
        } else {
            a = c;
            c = d;
            gc = gd;
            d = a + r * (b - a);
            gd = s * g(d);
        }
    }
    return 0.5L * (a + b);
}

}  // namespace

std::optional<werte::Zeilenwerte> StandardZeile(Koerper koerper, JulDatum jd, float zone, const settings::OrtTyp& ort) {
    werte::Spaltenwahl wahl;
    wahl.Setzen(werte::Spalte::RaDe).Setzen(werte::Spalte::AufKulmUnt).Setzen(werte::Spalte::Entfernung);
    const bool planet = astro::IstPlanet(koerper);
    const lines::Zeilenauftrag a{
        .objekt = astro::Objekt::Von(koerper),
        .bedarf = werte::ZeilenBedarf(wahl, astro::Daten(koerper)),
        .jd = jd,
        .zone = zone,
        .ort = &ort,
        .aequinokt = 2000.0f,
        .planet = planet ? &astro::PlanetTabelle(astro::PlanetNummer(koerper)) : nullptr,
        .suche = &lines::StandardSuche(),
    };
    return lines::EphemeridenZeile(a);
}

Ziel ZielVon(Koerper koerper) {
    if (koerper == Koerper::Sonne) return {koerper, -50.0 / 60.0, true};
    if (koerper == Koerper::Mond) return {koerper, 8.0 / 60.0, false};
    return {koerper, 0.0, false};
}

Ziel DaemmerungsZiel(double tiefe_grad) { return {Koerper::Sonne, -tiefe_grad, true}; }

Massstab::Massstab(JulDatum mitternacht_ut) : mitternacht_(mitternacht_ut) {}

const astro::Tagesbahn& Massstab::Bahn(Koerper koerper, JulDatum t) const {
    // Each fit covers one day. The clamp gives an instant at Ende(), offset 5, the last fit with
    // index 4, which Suchen needs for its final sample.
    long double tag = std::floor(t - Anfang());
    if (tag < 0.0L) tag = 0.0L;
    if (tag > 4.0L) tag = 4.0L;
    const auto j = static_cast<std::size_t>(tag);
    // The Earth's fit is shared by the bodies of that day and has to exist before a body's fit,
    // which is built on it.
    if (!erde_[j]) {
        const JulDatum a = Anfang() + static_cast<long double>(j);
        erde_[j] = astro::ErdbahnBerechnen(a, a + 1.0L);
    }
    std::optional<astro::Tagesbahn>& b = bahnen_[astro::KoerperIndex(koerper)][j];
    if (!b) b = astro::TagesbahnBerechnen(koerper, *erde_[j]);
    return *b;
}

double Massstab::Hoehe(const Ziel& ziel, const astro::Beobachter& ort, JulDatum t) const {
    const astro::Tagesbahn& b = Bahn(ziel.koerper, t);
    if (ziel.topozentrisch) return astro::TagesbahnHorizont(b, ort, t).hoehe;
    const astro::GenauOrt o = astro::TagesbahnOrt(b, t, astro::Bezug::ScheinbarDatum);
    const double H = astro::TagesbahnSternzeit(b, t) + ort.laenge - o.alpha;
    const double s = std::sin(ort.phi) * std::sin(o.delta) + std::cos(ort.phi) * std::cos(o.delta) * std::cos(H);
    // Rounding can push s just past 1 near the zenith, where asin would return NaN.
    return std::asin(std::fmax(-1.0, std::fmin(1.0, s)));
}

double Massstab::Stundenwinkel(const Ziel& ziel, const astro::Beobachter& ort, JulDatum t) const {
    const astro::Tagesbahn& b = Bahn(ziel.koerper, t);
    if (ziel.topozentrisch) return astro::TagesbahnHorizont(b, ort, t).stundenwinkel;
    const astro::GenauOrt o = astro::TagesbahnOrt(b, t, astro::Bezug::ScheinbarDatum);
    // Wrapped so that the value jumps from pi to -pi at the lower meridian, the jump Suchen looks
    // for.
    return Umlauf(astro::TagesbahnSternzeit(b, t) + ort.laenge - o.alpha);
}

void Massstab::GeometrischJ2000(Koerper koerper, JulDatum t, double& alpha, double& delta, double& entfernung) const {
    const astro::Tagesbahn& b = Bahn(koerper, t);
    const JulDatum tt = t + b.erde.dt_tage;
    const astro::Vek3 e = Auswerten(b.erde.erde, tt);
    // The Sun seen from the Earth is the Earth's heliocentric vector reversed. The Moon's fit is
    // already geocentric and replaces it; a planet's is heliocentric and has the Earth's
    // subtracted.
    astro::Vek3 g{-e.x, -e.y, -e.z};
    if (koerper == Koerper::Mond) {
        g = Auswerten(b.geometrisch, tt);
    } else if (koerper != Koerper::Sonne) {
        const astro::Vek3 p = Auswerten(b.geometrisch, tt);
        g = {p.x - e.x, p.y - e.y, p.z - e.z};
    }
    entfernung = std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z);
    alpha = std::atan2(g.y, g.x);
    if (alpha < 0.0) alpha += 2.0 * kPi;
    delta = std::asin(g.z / entfernung);
}

Verlauf Massstab::Suchen(const Ziel& ziel, const astro::Beobachter& ort) const {
    const double h0 = ziel.schwelle_grad * kGrad;
    const std::function<double(JulDatum)> f = [&](JulDatum t) { return Hoehe(ziel, ort, t) - h0; };
    const std::function<double(JulDatum)> H = [&](JulDatum t) { return Stundenwinkel(ziel, ort, t); };
    // the lower meridian: the hour angle counted from it
    const std::function<double(JulDatum)> H_unten = [&](JulDatum t) { return Umlauf(H(t) - kPi); };
    std::vector<JulDatum> t(kProben + 1);
    std::vector<double> fv(kProben + 1), hv(kProben + 1);
    for (int i = 0; i <= kProben; ++i) {
        t[i] = Anfang() + (Ende() - Anfang()) * static_cast<long double>(i) / kProben;
        fv[i] = f(t[i]);
        hv[i] = H(t[i]);
    }
    Verlauf v;
    for (int i = 0; i < kProben; ++i) {
        // Zero counts as above the threshold, so samples -1, 0, 1 give one rise, in the first
        // interval.
        if ((fv[i] < 0.0) != (fv[i + 1] < 0.0))
            (fv[i] < 0.0 ? v.auf : v.unt).push_back(Nullstelle(f, t[i], t[i + 1], fv[i], fv[i + 1]));
        if (hv[i] < 0.0 && hv[i + 1] >= 0.0 && hv[i + 1] - hv[i] < kPi)
            v.obere.push_back(Nullstelle(H, t[i], t[i + 1], hv[i], hv[i + 1]));
        // At the lower meridian H drops from near pi to near -pi, for example from 3.12 to -3.12,
        // a fall of 6.24. H_unten has no jump there: it runs from -0.02 to 0.02, which gives
        // Nullstelle a proper change of sign.
        if (hv[i] > 0.0 && hv[i + 1] < 0.0 && hv[i] - hv[i + 1] > kPi)
            v.untere.push_back(Nullstelle(H_unten, t[i], t[i + 1], H_unten(t[i]), H_unten(t[i + 1])));
    }
    // an extremum between the samples that just reaches across the threshold
    for (int i = 1; i < kProben; ++i) {
        const bool hoch = fv[i] >= fv[i - 1] && fv[i] >= fv[i + 1] && fv[i + 1] < 0.0 && fv[i - 1] < 0.0;
        const bool tief = fv[i] <= fv[i - 1] && fv[i] <= fv[i + 1] && fv[i + 1] >= 0.0 && fv[i - 1] >= 0.0;
        if (!hoch && !tief) continue;
        // Samples of -0.002, -0.0005 and -0.001 show no change of sign, yet a peak of 0.0001
        // between them means a rise and a set. The search spans the 20 minutes between the
        // neighbours, and m then splits them into two brackets.
        const JulDatum m = Extremum(f, t[i - 1], t[i + 1], hoch);
        const double fm = f(m);
        if (hoch && fm >= 0.0) {
            v.auf.push_back(Nullstelle(f, t[i - 1], m, fv[i - 1], fm));
            v.unt.push_back(Nullstelle(f, m, t[i + 1], fm, fv[i + 1]));
        } else if (tief && fm < 0.0) {
            v.unt.push_back(Nullstelle(f, t[i - 1], m, fv[i - 1], fm));
            v.auf.push_back(Nullstelle(f, m, t[i + 1], fm, fv[i + 1]));
        }
    }
    // The second pass appends its crossings after those of the first, so these two lists need
    // sorting; the transits come from one pass in time order.
    std::sort(v.auf.begin(), v.auf.end());
    std::sort(v.unt.begin(), v.unt.end());
    return v;
}

}  // namespace werkzeug
