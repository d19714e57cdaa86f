#include "astro/genau_ereignisse.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "astro/numerik.h"

namespace astro {

namespace {

constexpr double kBogenminute = double(kPi) / (180.0 * 60.0);  // [rad]
constexpr double kH0Sonne = -50.0 * kBogenminute;  // Sun's centre: 34' refraction + 16' semi-diameter
constexpr double kH0Mond = -34.0 * kBogenminute;   // Moon's upper limb: 34' refraction

// A JD up to 0.864 s before local midnight counts for the following date, as
// in the fast search.
constexpr long double kTagesanfangSchub = 0.00001L;
constexpr long double kStundenJeTag = 24.0L;

// Samples per day: 10 minutes. Between two samples the hour angle moves by
// 2.5 deg, so a transit is never stepped over; an extremum of the altitude
// is seen in the samples unless a second one follows within the same step,
// which needs a wiggle of the altitude smaller than h'' dt^2 (a few
// arc-seconds within a degree or two of a pole, nothing elsewhere).
constexpr int kSchritte = 144;
constexpr long double kSchrittTage = 1.0L / kSchritte;

// Root brackets are closed to 1e-6 d (0.09 s). The Illinois method gains at
// least a factor of two every two steps from a 10-minute bracket, so ~40 steps
// suffice; the cap only stops a pathological function.
constexpr long double kZeitTol = 1e-6L;
constexpr int kMaxWurzelSchritte = 100;
// Extrema of the altitude to 1e-5 d (0.9 s) by golden section: 16 steps from
// 20 minutes; the altitude error at the extremum is then below 1e-9 rad.
constexpr long double kExtremTol = 1e-5L;
constexpr int kMaxExtremSchritte = 60;

struct Schwelle {
    double h0;         // threshold altitude [rad]
    bool oberer_rand;  // the upper limb, not the centre
};

// The threshold of rise and set, lowered by the dip of the horizon [rad].
Schwelle SchwelleVon(Koerper koerper, double kimmtiefe) {
    if (koerper == Koerper::Sonne) return {kH0Sonne - kimmtiefe, false};
    if (koerper == Koerper::Mond) return {kH0Mond - kimmtiefe, true};
    return {-kimmtiefe, false};
}

// The searched functions at one instant: the altitude of the reference point
// above the threshold, and the hour angle.
struct Probe {
    JulDatum t;
    double f;  // [rad]
    double H;  // [rad, -pi..pi]
    // f and H as above, or (a sample) values of their signs and order only:
    // the sine of the altitude less that of the threshold, and -ost
    bool genau = true;
};

struct Suche {
    Suche(const Tagesbahn& b, const Beobachter& o, Schwelle s)
        : bahn(b), ort(o), schwelle(s), sin_h0(std::sin(s.h0)) {}

    const Tagesbahn& bahn;
    const Beobachter& ort;
    Schwelle schwelle;
    double sin_h0;

    Probe operator()(JulDatum t) const {
        const Horizont h = TagesbahnHoehe(bahn, ort, t, schwelle.oberer_rand);
        const double f = h.hoehe + (schwelle.oberer_rand ? h.halbmesser : 0.0) - schwelle.h0;
        return {t, f, h.stundenwinkel};
    }
    // A sample: the signs and the order of f and the signs of H as above at
    // a third less of the cost (no arctangents), where the threshold is the
    // centre's at an altitude (the sine is monotonic there); the upper limb's
    // threshold moves with the distance, so the Moon's samples are exact, and
    // so are those of a depth beyond the zenith or no number.
    bool MitGrob() const { return !schwelle.oberer_rand && std::fabs(schwelle.h0) <= 0.5 * double(kPi); }
    // The sample at t from the body's place there (TagesbahnHoeheGrob).
    Probe GrobAus(JulDatum t, const HorizontGrob& g) const { return {t, g.sin_hoehe - sin_h0, g.minus_ost, false}; }
    // The exact values of a sample.
    Probe Genau(const Probe& p) const { return p.genau ? p : (*this)(p.t); }
    // The exact values at t with the sky's turn there (TagesbahnDrehung).
    Probe Exakt(JulDatum t, const Himmelsdrehung& d) const {
        const Horizont h = TagesbahnHoehe(bahn, d, t, schwelle.oberer_rand);
        const double f = h.hoehe + (schwelle.oberer_rand ? h.halbmesser : 0.0) - schwelle.h0;
        return {t, f, h.stundenwinkel};
    }
};

// The samples of a body's day on its fit, which do not depend on the
// threshold: the Sun's day is searched for its rise and set and for twilight
// at each depth over the same samples, so those of the day sampled last are
// kept (a cache: the same fit, observer and day give the same samples, bit
// for bit; the fit is compared by its contents, not by where it lies).
struct Tagesraster {
    bool belegt = false;
    Koerper koerper = Koerper::Sonne;
    Tschebyschew scheinbar;
    JulDatum ut_anfang = 0, ut_ende = 0;
    double dt_tage = 0, gleichung = 0;
    Beobachter ort{};
    JulDatum t0 = 0;
    HorizontGrob g[kSchritte + 1] = {};
};

bool GleicheReihe(const Tschebyschew& a, const Tschebyschew& b) {
    if (a.anfang != b.anfang || a.ende != b.ende || a.n != b.n) return false;
    for (int i = 0; i < kTschebyschewMax; ++i)
        if (a.c[i].x != b.c[i].x || a.c[i].y != b.c[i].y || a.c[i].z != b.c[i].z) return false;
    return true;
}

bool GleicherOrt(const Beobachter& a, const Beobachter& b) {
    return a.laenge == b.laenge && a.phi == b.phi && a.rho_sin_phi == b.rho_sin_phi &&
           a.rho_cos_phi == b.rho_cos_phi && a.sin_phi == b.sin_phi && a.cos_phi == b.cos_phi &&
           a.kimmtiefe == b.kimmtiefe;
}

// The turn of the sky at the samples of a day, which every body of one
// Erdbahn shares (the same instants, sidereal time and observer): those of the
// day turned last are kept, for the planets' searches of a date.
struct Drehraster {
    bool belegt = false;
    JulDatum t0 = 0;
    double gleichung = 0;
    Beobachter ort{};
    Himmelsdrehung d[kSchritte + 1] = {};
};

const Drehraster& DrehrasterVon(const Tagesbahn& bahn, const Beobachter& ort, JulDatum t0) {
    static Drehraster r;
    if (r.belegt && r.t0 == t0 && r.gleichung == bahn.erde.gleichung && GleicherOrt(r.ort, ort)) return r;
    r.belegt = true;
    r.t0 = t0;
    r.gleichung = bahn.erde.gleichung;
    r.ort = ort;
    for (int i = 0; i <= kSchritte; ++i) r.d[i] = TagesbahnDrehung(bahn, ort, t0 + i * kSchrittTage);
    return r;
}

// (a NaN never equals itself: such a day is sampled anew)
const Tagesraster& RasterVon(const Tagesbahn& bahn, const Beobachter& ort, JulDatum t0) {
    static Tagesraster r;
    if (r.belegt && r.koerper == bahn.koerper && r.t0 == t0 && r.ut_anfang == bahn.erde.ut_anfang &&
        r.ut_ende == bahn.erde.ut_ende && r.dt_tage == bahn.erde.dt_tage && r.gleichung == bahn.erde.gleichung &&
        GleicheReihe(r.scheinbar, bahn.scheinbar) && GleicherOrt(r.ort, ort))
        return r;
    r.belegt = true;
    r.koerper = bahn.koerper;
    r.scheinbar = bahn.scheinbar;
    r.ut_anfang = bahn.erde.ut_anfang;
    r.ut_ende = bahn.erde.ut_ende;
    r.dt_tage = bahn.erde.dt_tage;
    r.gleichung = bahn.erde.gleichung;
    r.ort = ort;
    r.t0 = t0;
    const Drehraster& d = DrehrasterVon(bahn, ort, t0);
    for (int i = 0; i <= kSchritte; ++i) r.g[i] = TagesbahnHoeheGrob(bahn, d.d[i], t0 + i * kSchrittTage);
    return r;
}

// An extremum between two samples lies within half a step (5 minutes) of one
// of them, where the altitude has moved by at most 0.023 rad (the sky's turn
// and the Moon's own motion, less than 6.6 rad a day; the sine of it by no
// more): where the three samples around it lie farther than kFern from the
// threshold on one side, so does the extremum, and refining it could add no
// crossing and change no reason of the day.
constexpr double kFern = 0.1;  // [rad, or the sine's difference]
bool FernDerSchwelle(double fm, double f0, double fp) {
    return (fm > kFern && f0 > kFern && fp > kFern) || (fm < -kFern && f0 < -kFern && fp < -kFern);
}

enum Art { kAuf = 0, kKulm = 1, kUnt = 2 };

struct Fund {
    JulDatum t;
    Art art;
};

struct Tagesergebnis {
    Ereignis e[3] = {Ereignis::Keins(OhneEreignis::NichtAmTag), Ereignis::Keins(OhneEreignis::NichtAmTag),
                     Ereignis::Keins(OhneEreignis::NichtAmTag)};
};

// The whole search of one day [t0, t0 + 1) of the zone [h east]; mit_kulm:
// also the upper transit. A value that is no number anywhere gives no events.
// alle: when given, every event of the day is added to it in time order.
Tagesergebnis TagSuchen(const Suche& suche, JulDatum t0, float zone, bool mit_kulm,
                        std::vector<Tagesereignis>* alle) {
    Tagesergebnis erg;
    Probe probe[kSchritte + 1];
    // (the exact samples, as the Moon's, with the sky's turn the day's bodies share)
    const Tagesraster* raster = suche.MitGrob() ? &RasterVon(suche.bahn, suche.ort, t0) : nullptr;
    const Drehraster* drehung = raster == nullptr ? &DrehrasterVon(suche.bahn, suche.ort, t0) : nullptr;
    for (int i = 0; i <= kSchritte; ++i) {
        const JulDatum t = t0 + i * kSchrittTage;
        probe[i] = raster != nullptr ? suche.GrobAus(t, raster->g[i]) : suche.Exakt(t, drehung->d[i]);
        if (!std::isfinite(probe[i].f) || !std::isfinite(probe[i].H)) return erg;
    }
    const JulDatum tag = OrtsdatumAb(t0, zone);

    // samples and refined extrema of the altitude, in time order
    std::vector<Probe> punkte;
    punkte.reserve(2 * std::size_t{kSchritte});
    punkte.push_back(probe[0]);
    const auto f_plus = [&suche](JulDatum t) { return suche(t).f; };
    const auto f_minus = [&suche](JulDatum t) { return -suche(t).f; };
    for (int i = 1; i < kSchritte; ++i) {
        const double fm = probe[i - 1].f, f0 = probe[i].f, fp = probe[i + 1].f;
        const bool maximum = f0 > fm && f0 >= fp;
        const bool minimum = f0 < fm && f0 <= fp;
        if ((maximum || minimum) && !FernDerSchwelle(fm, f0, fp)) {
            const JulDatum a = probe[i - 1].t, b = probe[i + 1].t;
            const Probe x = suche(maximum ? GoldenerSchnitt(f_plus, a, b, kExtremTol, kMaxExtremSchritte)
                                          : GoldenerSchnitt(f_minus, a, b, kExtremTol, kMaxExtremSchritte));
            if (x.t < probe[i].t) {
                punkte.push_back(x);
                punkte.push_back(probe[i]);
            } else {
                punkte.push_back(probe[i]);
                punkte.push_back(x);
            }
        } else {
            punkte.push_back(probe[i]);
        }
    }
    punkte.push_back(probe[kSchritte]);
    // two extrema refined within the same step may come out in either order
    // (seldom: the points are mostly in order already)
    const auto frueher = [](const Probe& x, const Probe& y) { return x.t < y.t; };
    if (!std::is_sorted(punkte.begin(), punkte.end(), frueher)) std::sort(punkte.begin(), punkte.end(), frueher);

    // crossings of the threshold, one per monotonic piece
    std::vector<Fund> funde;
    double f_min = punkte[0].f;
    double f_max = f_min;
    for (std::size_t i = 0; i + 1 < punkte.size(); ++i) {
        const Probe& a = punkte[i];
        const Probe& b = punkte[i + 1];
        f_min = std::min(f_min, b.f);
        f_max = std::max(f_max, b.f);
        if ((a.f < 0.0) == (b.f < 0.0)) continue;
        const Probe ga = suche.Genau(a), gb = suche.Genau(b);
        const JulDatum t = Illinois(f_plus, ga.t, ga.f, gb.t, gb.f, kZeitTol, kMaxWurzelSchritte);
        funde.push_back({t, a.f < 0.0 ? kAuf : kUnt});
    }

    // upper transits: the hour angle through 0 upwards (not the wrap at +-pi)
    if (mit_kulm) {
        const auto H = [&suche](JulDatum t) { return suche(t).H; };
        for (int i = 0; i < kSchritte; ++i) {
            if (!(probe[i].H < 0.0 && probe[i + 1].H >= 0.0)) continue;
            const Probe a = suche.Genau(probe[i]), b = suche.Genau(probe[i + 1]);
            if (a.H < 0.0 && b.H >= 0.0 && b.H - a.H < double(kPi)) {
                funde.push_back({Illinois(H, a.t, a.H, b.t, b.H, kZeitTol, kMaxWurzelSchritte), kKulm});
            }
        }
    }

    // in time order, a later event replacing an earlier one of its kind until
    // every kind is present; the day is [t0, t0 + 1)
    std::sort(funde.begin(), funde.end(), [](const Fund& x, const Fund& y) { return x.t < y.t; });
    // (a bracket not closed within the cap gives its last estimate, which lies
    // inside the day and within ten minutes of the event)
    bool da[3] = {false, !mit_kulm, false};
    if (alle != nullptr)
        for (const Fund& f : funde)
            if (f.t >= t0 && f.t < t0 + 1.0L && std::isfinite(f.t))
                alle->push_back({static_cast<Ereignisart>(f.art),
                                 Ereignis::Um(double((f.t - t0) * kStundenJeTag), f.t, tag)});
    for (const Fund& f : funde) {
        if (f.t < t0 || f.t >= t0 + 1.0L) continue;
        erg.e[f.art] = std::isfinite(f.t) ? Ereignis::Um(double((f.t - t0) * kStundenJeTag), f.t, tag)
                                          : Ereignis::Keins(OhneEreignis::NichtAmTag);
        da[f.art] = true;
        if (da[kAuf] && da[kKulm] && da[kUnt]) break;
    }
    const OhneEreignis ohne = f_min >= 0.0   ? OhneEreignis::NieUnter
                              : f_max < 0.0 ? OhneEreignis::NieAuf
                                            : OhneEreignis::NichtAmTag;
    if (!da[kAuf]) erg.e[kAuf] = Ereignis::Keins(ohne);
    if (!da[kUnt]) erg.e[kUnt] = Ereignis::Keins(ohne);
    if (!da[kKulm]) erg.e[kKulm] = Ereignis::Keins(OhneEreignis::NichtAmTag);
    return erg;
}

// The Chebyshev fits hold inside their interval only.
void PruefeIntervall([[maybe_unused]] const Tagesbahn& bahn, [[maybe_unused]] JulDatum t0) {
    assert(t0 >= bahn.erde.ut_anfang - kTagesanfangSchub && t0 + 1.0L <= bahn.erde.ut_ende + kTagesanfangSchub);
}

// The rise, transit and set of the day (alle as in TagSuchen).
Tageslauf AufKulmUntSuchen(const Tagesbahn& bahn, const Beobachter& ort, JulDatum mitternacht_ut, float zone,
                           std::vector<Tagesereignis>* alle) {
    PruefeIntervall(bahn, mitternacht_ut);
    const Suche suche{bahn, ort, SchwelleVon(bahn.koerper, ort.kimmtiefe)};
    const Tagesergebnis t = TagSuchen(suche, mitternacht_ut, zone, true, alle);
    Tageslauf lauf;
    lauf.auf = t.e[kAuf];
    lauf.kulm = t.e[kKulm];
    lauf.unt = t.e[kUnt];
    return lauf;
}

// The begin and end of twilight at the Sun's depth tiefe_grad (alle as in TagSuchen).
Tageslauf DaemmerungSuchen(const Tagesbahn& sonne, const Beobachter& ort, JulDatum mitternacht_ut, float zone,
                           double tiefe_grad, std::vector<Tagesereignis>* alle) {
    assert(sonne.koerper == Koerper::Sonne);
    PruefeIntervall(sonne, mitternacht_ut);
    const Suche suche{sonne, ort, {-tiefe_grad * 60.0 * kBogenminute, false}};
    const Tagesergebnis t = TagSuchen(suche, mitternacht_ut, zone, false, alle);
    Tageslauf lauf;
    lauf.mit_kulmination = false;
    lauf.auf = t.e[kAuf];
    lauf.unt = t.e[kUnt];
    return lauf;
}

}  // namespace

JulDatum LokaleMitternacht(JulDatum jd_ut, float zone) {
    const long double z = zone / 24.0L;
    return std::floor(jd_ut - 0.5L + z + kTagesanfangSchub) + 0.5L - z;
}

Tageslauf GenauAufKulmUnt(const Tagesbahn& bahn, const Beobachter& ort, JulDatum mitternacht_ut, float zone) {
    return AufKulmUntSuchen(bahn, ort, mitternacht_ut, zone, nullptr);
}

Tageslauf GenauDaemmerungSuche(const Tagesbahn& sonne, const Beobachter& ort, JulDatum mitternacht_ut, float zone,
                               double tiefe_grad) {
    return DaemmerungSuchen(sonne, ort, mitternacht_ut, zone, tiefe_grad, nullptr);
}

Tageslauf GenauAlleEreignisse(const Tagesbahn& bahn, const Beobachter& ort, JulDatum mitternacht_ut, float zone,
                              std::vector<Tagesereignis>& alle) {
    return AufKulmUntSuchen(bahn, ort, mitternacht_ut, zone, &alle);
}

Tageslauf GenauAlleDaemmerungen(const Tagesbahn& sonne, const Beobachter& ort, JulDatum mitternacht_ut, float zone,
                                double tiefe_grad, std::vector<Tagesereignis>& alle) {
    return DaemmerungSuchen(sonne, ort, mitternacht_ut, zone, tiefe_grad, &alle);
}

}  // namespace astro
