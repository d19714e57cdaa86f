#include "astro/mondphasen.h"

#include <cmath>

#include "astro/deltat.h"
#include "astro/genau.h"
#include "astro/himmelssuche.h"

namespace astro {

namespace {

constexpr double kPiD = static_cast<double>(kPi);
constexpr double kZweiPiD = static_cast<double>(kZweiPi);
constexpr double kViertel = kPiD / 2.0;
// 12 h either side of the instant [d]
constexpr long double kHalbTag = 0.5L;
// Where grob's elongation lies this close to a principal phase at the ends
// of the window, fein decides [rad]: 0.1 deg, some 12 minutes of the Moon's
// motion from the Sun, many times what the two models differ by.
constexpr double kRand = 0.1 * kPiD / 180.0;
// Half the span of grob's rate [d].
constexpr long double kSekantenschritt = 0.01L;
// The mean synodic month (Meeus 49.1) [d], the margin of the estimated age,
// and the age beyond which an estimate counts as too early [d].
constexpr long double kSynodischerMonat = 29.530588861L;
constexpr long double kSpielraum = 2.0L;
constexpr long double kHoechstalter = 25.0L;

// An angle within (-pi, pi].
double Reduziert(double x) {
    double r = std::fmod(x, kZweiPiD);
    if (r > kPiD) r -= kZweiPiD;
    if (r <= -kPiD) r += kZweiPiD;
    return r;
}

// The Moon's elongation in apparent longitude east of the Sun [rad].
double Elongation(const Himmelsmodell& m, JulDatum t) {
    return m.Ort(Koerper::Mond, t).laenge - m.Ort(Koerper::Sonne, t).laenge;
}

// The principal phase k (0..3) whose instant lies between the elongations
// da (12 h before) and db (12 h after), or -1; the elongation grows by 11 to
// 15 deg a day, so at most one lies between.
int HauptphaseZwischen(double da, double db) {
    for (int k = 0; k < 4; ++k) {
        const double ga = Reduziert(da - k * kViertel), gb = Reduziert(db - k * kViertel);
        if (ga <= 0.0 && gb >= 0.0 && gb - ga < kPiD) return k;
    }
    return -1;
}

bool NaheHauptphase(double d) {
    for (int k = 0; k < 4; ++k)
        if (std::fabs(Reduziert(d - k * kViertel)) < kRand) return true;
    return false;
}

// The precise theories at an instant.
class GenauPunktModell final : public Himmelsmodell {
public:
    EklOrt Ort(Koerper koerper, JulDatum jd_ut) const override {
        const JulDatum tt = TTAusUT(jd_ut);
        const GenauOrt g = GenauScheinbar(koerper, tt);
        const double eps = MittlereSchiefe(tt);
        EklOrt o;
        o.entfernung = g.Delta;
        o.laenge = std::atan2(std::sin(g.alpha) * std::cos(eps) + std::tan(g.delta) * std::sin(eps), std::cos(g.alpha));
        if (o.laenge < 0.0) o.laenge += kZweiPiD;
        o.breite = std::asin(std::sin(g.delta) * std::cos(eps) - std::cos(g.delta) * std::sin(eps) * std::sin(g.alpha));
        return o;
    }
    double Sternzeit(JulDatum jd_ut) const override { return WahreSternzeit(jd_ut, TTAusUT(jd_ut)); }
    double Schiefe(JulDatum jd_ut) const override { return MittlereSchiefe(TTAusUT(jd_ut)); }
};

// The new Moon near grob's t0 on fein's elongation: one Newton step from t0
// with grob's rate (the rates of the two differ by far less than 1e-3, the
// elongations by some 20"; the step leaves some 0.02 s), one place of each
// body from fein.
JulDatum Verfeinert(const Himmelsmodell& grob, const Himmelsmodell& fein, JulDatum t0) {
    const double g = Reduziert(Elongation(fein, t0));
    const double rate = Reduziert(Elongation(grob, t0 + kSekantenschritt) - Elongation(grob, t0 - kSekantenschritt));
    if (!(rate > 0.0) || !std::isfinite(g)) return t0;  // keep the coarse instant
    return t0 - static_cast<long double>(g / rate) * 2.0L * kSekantenschritt;
}

// NeumondVor of m, its day-by-day search begun near the new Moon: the age
// estimated from the elongation at jd by the mean synodic rate (the true new
// Moon lies within some 14 h of the mean one), two days of margin; a start
// that was too early shows as an age beyond 25 days, and the search is then
// made from jd itself.
JulDatum GrobNeumondVor(const Himmelsmodell& m, JulDatum jd) {
    double d = std::fmod(Elongation(m, jd), kZweiPiD);
    if (d < 0.0) d += kZweiPiD;
    const long double alter = static_cast<long double>(d / kZweiPiD) * kSynodischerMonat;
    const JulDatum start = std::fmin(jd, jd - alter + kSpielraum);
    if (!(start < jd)) return NeumondVor(m, jd);
    const JulDatum t = NeumondVor(m, start);
    return jd - t <= kHoechstalter ? t : NeumondVor(m, jd);
}

}  // namespace

Mondphasenname MondphasennameBei(const Himmelsmodell& grob, const Himmelsmodell* fein, JulDatum jd) {
    double da = Elongation(grob, jd - kHalbTag), db = Elongation(grob, jd + kHalbTag);
    if (fein != nullptr && (NaheHauptphase(da) || NaheHauptphase(db))) {
        da = Elongation(*fein, jd - kHalbTag);
        db = Elongation(*fein, jd + kHalbTag);
    }
    constexpr Mondphasenname kHaupt[] = {Mondphasenname::Neumond, Mondphasenname::ErstesViertel,
                                         Mondphasenname::Vollmond, Mondphasenname::LetztesViertel};
    constexpr Mondphasenname kZwischen[] = {Mondphasenname::ZunehmendeSichel, Mondphasenname::ZunehmenderMond,
                                            Mondphasenname::AbnehmenderMond, Mondphasenname::AbnehmendeSichel};
    if (const int k = HauptphaseZwischen(da, db); k >= 0) return kHaupt[k];
    // no principal phase within 12 h: the elongation at jd lies at least 5 deg from each
    double d = std::fmod(Elongation(grob, jd), kZweiPiD);
    if (d < 0.0) d += kZweiPiD;
    const int viertel = static_cast<int>(d / kViertel);
    return kZwischen[viertel < 0 ? 0 : (viertel > 3 ? 3 : viertel)];
}

JulDatum LetzterNeumond(const Himmelsmodell& grob, const Himmelsmodell* fein, JulDatum jd) {
    const JulDatum t = GrobNeumondVor(grob, jd);
    if (fein == nullptr) return t;
    // jd just before grob's new Moon may lie just after fein's
    const double d = Reduziert(Elongation(grob, jd));
    if (d < 0.0 && d > -kRand) {
        const JulDatum n = Verfeinert(grob, *fein, NeumondNach(grob, jd));
        if (n <= jd) return n;
    }
    const JulDatum f = Verfeinert(grob, *fein, t);
    if (f <= jd) return f;
    // the fine new Moon falls after jd, a few seconds after the coarse one: the one before it
    return Verfeinert(grob, *fein, GrobNeumondVor(grob, t - 1.0L));
}

Mondphasenname MondphasennameBei(const Himmelsmodell* fein, JulDatum jd) {
    return MondphasennameBei(StandardHimmel(), fein, jd);
}

JulDatum LetzterNeumond(const Himmelsmodell* fein, JulDatum jd) { return LetzterNeumond(StandardHimmel(), fein, jd); }

const Himmelsmodell& GenauerPunkthimmel() {
    // (it keeps no state of its own)
    static const GenauPunktModell modell;
    return modell;
}

}  // namespace astro
