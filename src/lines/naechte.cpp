#include "lines/naechte.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "astro/genau.h"
#include "astro/genau_ereignisse.h"
#include "astro/mond.h"
#include "astro/numerik.h"
#include "lines/aufkulmunt.h"

namespace lines {

namespace {

using astro::JulDatum;
using astro::Koerper;

constexpr long double kMjdNull = 2400000.5L;  // JD of MJD 0
constexpr double kMjdJ2000 = 51544.5;         // MJD of J2000.0
constexpr long double kStundenJeTag = 24.0L;
constexpr long double kGradJeTag = 360.0L;
constexpr double kSternzeitFaktor = 1.0027379093;  // sidereal per solar time
// A JD up to 0.864 s before local midnight counts for the following date, as
// in both searches.
constexpr long double kTagesanfangSchub = 0.00001L;
// WahrerMittag: three steps of the hour angle from the mean noon; the first
// moves by the equation of time (< 17 min), each further by a few thousandths of it.
constexpr int kMittagSchritte = 3;

constexpr double kBogenminute = double(astro::kPi) / (180.0 * 60.0);  // [rad]
constexpr double kGradRad = double(astro::kPi) / 180.0;
constexpr double kGrenzTiefe = 90.0;  // [deg]: the deepest a depth can be

// Thresholds of the standard mode [deg]: the Moon's geocentric centre at +8',
// the Sun's centre at -50' (those of AufKulmUntSuche).
constexpr double kStdH0Mond = 8.0 / 60.0;
constexpr double kStdH0Sonne = -50.0 / 60.0;
constexpr int kStdFenster = 12;  // two-hour windows of a day, centred on 1 h, 3 h, ..., 23 h

// Thresholds of the precise mode [rad]: the Sun's centre at -50', the Moon's
// upper limb at -34' (those of GenauAufKulmUnt).
constexpr double kGenauH0Sonne = -50.0 * kBogenminute;
constexpr double kGenauH0Mond = -34.0 * kBogenminute;
// Samples of the precise mode: every 10 minutes, as in its search; a
// crossing bracket is closed to 1e-6 d (0.09 s) by the Illinois method, an
// extremum refined to 1e-5 d by golden section, each within its cap.
constexpr int kGenauSchritte = 144;
constexpr long double kZeitTol = 1e-6L;
constexpr int kMaxWurzelSchritte = 100;
constexpr long double kExtremTol = 1e-5L;
constexpr int kMaxExtremSchritte = 60;

// A crossing of a threshold: upwards (auf) or downwards.
struct Kreuzung {
    JulDatum t;
    bool auf;
};

// A quantity against its threshold over the noon-to-noon span: above it at
// the start or not, and its crossings in time order, alternating.
struct Verlauf {
    bool oben_anfang = false;
    std::vector<Kreuzung> kreuzungen;
};

// The part of the span within one local date of the night's zone: [von, bis)
// of the date that begins at midnight m [JD, UT].
struct Abschnitt {
    JulDatum m, von, bis;
};

// The crossings of a span as they were found, sorted, reduced to alternating
// ones (a crossing found twice, on the border of two windows or of two dates,
// counts once) and to the span [von, bis); oben: the quantity's side at von
// when no crossing tells it.
Verlauf Ordnen(std::vector<Kreuzung> k, JulDatum von, JulDatum bis, bool oben) {
    std::sort(k.begin(), k.end(), [](const Kreuzung& x, const Kreuzung& y) { return x.t < y.t; });
    Verlauf v;
    bool erste = true;
    for (const Kreuzung& x : k) {
        if (!(x.t >= von && x.t < bis)) continue;
        if (erste) {
            v.oben_anfang = !x.auf;
            erste = false;
        } else if (x.auf == v.kreuzungen.back().auf) {
            continue;
        }
        v.kreuzungen.push_back(x);
    }
    if (erste) v.oben_anfang = oben;
    return v;
}

// The intervals of [von, bis) where the quantity is below its threshold.
std::vector<Zeitspanne> Unten(const Verlauf& v, JulDatum von, JulDatum bis) {
    std::vector<Zeitspanne> u;
    bool oben = v.oben_anfang;
    JulDatum beginn = von;
    for (const Kreuzung& k : v.kreuzungen) {
        if (k.auf) {
            if (!oben && k.t > beginn) u.push_back({beginn, k.t});
        } else {
            beginn = k.t;
        }
        oben = k.auf;
    }
    if (!oben && bis > beginn) u.push_back({beginn, bis});
    return u;
}

std::vector<Zeitspanne> Schnitt(const std::vector<Zeitspanne>& a, const std::vector<Zeitspanne>& b) {
    std::vector<Zeitspanne> s;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const JulDatum anfang = std::max(a[i].anfang, b[j].anfang);
        const JulDatum ende = std::min(a[i].ende, b[j].ende);
        if (anfang < ende) s.push_back({anfang, ende});
        if (a[i].ende < b[j].ende) {
            ++i;
        } else {
            ++j;
        }
    }
    return s;
}

// ---- standard mode: the hourly parabolas of AufKulmUntSuche

// The samples sin(h) of one body at the whole hours of one local date, made
// when first needed.
class Stundenproben {
public:
    Stundenproben(bool mond, double mjd0, double laenge_west, double cos_phi, double sin_phi)
        : mond_(mond), mjd0_(mjd0), laenge_west_(laenge_west), cos_phi_(cos_phi), sin_phi_(sin_phi) {}
    double operator()(int stunde) {
        double& w = werte_[static_cast<std::size_t>(stunde)];
        if (!da_[static_cast<std::size_t>(stunde)]) {
            w = SinHoehe(mond_, mjd0_, double(stunde), laenge_west_, cos_phi_, sin_phi_);
            da_[static_cast<std::size_t>(stunde)] = true;
        }
        return w;
    }

private:
    bool mond_;
    double mjd0_, laenge_west_, cos_phi_, sin_phi_;
    double werte_[2 * kStdFenster + 1] = {};
    bool da_[2 * kStdFenster + 1] = {};
};

// The crossings of sin(h) through sin_h0 in the windows of one date that
// reach into [von, bis): every root of every window's parabola, its direction
// as AufKulmUntSuche takes it.
void StdKreuzungen(Stundenproben& probe, double mjd0, const Abschnitt& s, double sin_h0, std::vector<Kreuzung>& k) {
    const double h_von = double((s.von - s.m) * kStundenJeTag);
    const double h_bis = double((s.bis - s.m) * kStundenJeTag);
    const int erstes = std::clamp(int(std::floor(h_von / 2.0)), 0, kStdFenster - 1);
    const int letztes = std::clamp(int(std::ceil(h_bis / 2.0)) - 1, 0, kStdFenster - 1);
    const auto um = [&](double stunden) { return kMjdNull + mjd0 + stunden / kStundenJeTag; };
    for (int f = erstes; f <= letztes; ++f) {
        const int stunde = 2 * f + 1;
        const double ym = probe(stunde - 1) - sin_h0;
        const double y0 = probe(stunde) - sin_h0;
        const double yp = probe(stunde + 1) - sin_h0;
        double xe = 0, ye = 0, r1 = 0, r2 = 0;
        int16_t anzahl = 0;
        QuadInterpol(ym, y0, yp, xe, ye, r1, r2, anzahl);
        if (anzahl == 1) {
            k.push_back({um(stunde + r1), ym < 0.0});
        } else if (anzahl == 2) {
            k.push_back({um(stunde + r1), ye >= 0.0});
            k.push_back({um(stunde + r2), ye < 0.0});
        }
    }
}

// The parts of a span by the local dates of the zone.
// A span of a day or a few minutes more meets at most three local dates; the
// cap keeps a zone far beyond any clock's (whose midnight loses its digits)
// from asking for more.
constexpr std::size_t kMaxAbschnitte = 3;
std::vector<Abschnitt> Abschnitte(const Zeitspanne& w, float zone) {
    std::vector<Abschnitt> abschnitte;
    for (JulDatum m = astro::LokaleMitternacht(w.anfang, zone); m < w.ende && abschnitte.size() < kMaxAbschnitte; m += 1.0L)
        abschnitte.push_back({m, std::max(m, w.anfang), std::min(m + 1.0L, w.ende)});
    return abschnitte;
}

// The site as the standard mode takes it: 32-bit degrees, west positive.
struct StdOrt {
    double laenge_west, cos_phi, sin_phi;
};
StdOrt StdOrtVon(const settings::OrtTyp& ort) {
    const float breite = static_cast<float>(ort.Breite);
    const double phi = double(breite * static_cast<long double>(astro::kPi) / 180.0L);
    return {-static_cast<float>(ort.Laenge), std::cos(phi), std::sin(phi)};
}

// The standard mode's body (the Moon or the Sun) over the span w against
// each threshold sin(h0) of sin_h0 (at most two).
std::vector<Verlauf> StdVerlaeufe(bool mond, const StdOrt& o, const Zeitspanne& w, float zone,
                                  const std::vector<double>& sin_h0) {
    std::vector<std::vector<Kreuzung>> k(sin_h0.size());
    const long double zone_tage = zone / kStundenJeTag;
    for (const Abschnitt& s : Abschnitte(w, zone)) {
        // the date's midnight as the search forms it
        const JulDatum mitte = s.von + 0.5L * (s.bis - s.von);
        const long double tag_mjd = std::floor(mitte - kMjdNull + zone_tage + kTagesanfangSchub);
        const double mjd0 = double(tag_mjd - zone_tage);
        Stundenproben probe(mond, mjd0, o.laenge_west, o.cos_phi, o.sin_phi);
        for (std::size_t i = 0; i < sin_h0.size(); ++i) StdKreuzungen(probe, mjd0, s, sin_h0[i], k[i]);
    }
    // the side at the start of the span, where no crossing tells it
    const double h = SinHoehe(mond, double(w.anfang - kMjdNull), 0.0, o.laenge_west, o.cos_phi, o.sin_phi);
    std::vector<Verlauf> v;
    for (std::size_t i = 0; i < sin_h0.size(); ++i) v.push_back(Ordnen(k[i], w.anfang, w.ende, h > sin_h0[i]));
    return v;
}

// ---- precise mode: the day fits' altitudes

// A sample: the instant and the altitude of the body's reference point
// (the Sun's centre, the Moon's upper limb) [rad].
struct Probe {
    JulDatum t;
    double h;
};

// The extremum of h on [a, b] (a maximum with vorzeichen +1, a minimum with -1).
template <typename H>
Probe Extremum(const H& h, JulDatum a, JulDatum b, double vorzeichen) {
    const auto g = [&](JulDatum x) { return vorzeichen * h(x); };
    const JulDatum t = astro::GoldenerSchnitt(g, a, b, kExtremTol, kMaxExtremSchritte);
    return {t, h(t)};
}

// The samples of h over [von, bis) of one date, at the 10-minute steps of
// its midnight m that reach it, with every sampled extremum refined and put
// in its place: between two neighbouring points h is monotonic.
template <typename H>
std::vector<Probe> Punkte(const H& h, const Abschnitt& s) {
    const int erster = std::clamp(int(std::floor(double((s.von - s.m) * kGenauSchritte))), 0, kGenauSchritte);
    const int letzter = std::clamp(int(std::ceil(double((s.bis - s.m) * kGenauSchritte))), 0, kGenauSchritte);
    std::vector<Probe> p;
    for (int i = erster; i <= letzter; ++i) {
        const JulDatum t = s.m + static_cast<long double>(i) / kGenauSchritte;
        p.push_back({t, h(t)});
    }
    std::vector<Probe> punkte;
    punkte.reserve(2 * p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        punkte.push_back(p[i]);
        if (i == 0 || i + 1 == p.size()) continue;
        const bool maximum = p[i].h > p[i - 1].h && p[i].h >= p[i + 1].h;
        const bool minimum = p[i].h < p[i - 1].h && p[i].h <= p[i + 1].h;
        if (maximum || minimum) punkte.push_back(Extremum(h, p[i - 1].t, p[i + 1].t, maximum ? 1.0 : -1.0));
    }
    std::sort(punkte.begin(), punkte.end(), [](const Probe& x, const Probe& y) { return x.t < y.t; });
    return punkte;
}

template <typename H>
void GenauKreuzungen(const H& h, const std::vector<Probe>& punkte, double h0, std::vector<Kreuzung>& k) {
    const auto g = [&](JulDatum t) { return h(t) - h0; };
    for (std::size_t i = 0; i + 1 < punkte.size(); ++i) {
        const double ga = punkte[i].h - h0, gb = punkte[i + 1].h - h0;
        if (!std::isfinite(ga) || !std::isfinite(gb) || (ga < 0.0) == (gb < 0.0)) continue;
        const JulDatum t = astro::Illinois(g, punkte[i].t, ga, punkte[i + 1].t, gb, kZeitTol, kMaxWurzelSchritte);
        k.push_back({t, ga < 0.0});
    }
}

// The Moon's illuminated fraction [%] at jd (UT), from its fit.
double GenauBeleuchtet(const astro::Tagesbahn& mond, JulDatum jd) {
    const astro::GenauOrt o = astro::TagesbahnOrt(mond, jd, astro::Bezug::AstrometrischJ2000);
    const double psi = std::fabs(o.psi);
    const double i = std::atan2(o.R * std::sin(psi), o.Delta - o.R * std::cos(psi));
    return 50.0 * (1.0 + std::cos(i));
}

double StdBeleuchtet(JulDatum jd) {
    double laenge = 0, breite = 0, entfernung = 0, phase = 0;
    astro::MondPosition(jd, laenge, breite, entfernung, phase);
    return 50.0 * (1.0 - std::cos(double(astro::kPi) * phase));
}

// The precise mode's Sun (its centre) against each threshold of h0 [rad] and
// the Moon (its upper limb) against its own over the span w, from the fits of
// each date of the zone: both bodies of a date at once, for the memo holds
// the fits of one date.
struct GenauVerlauf {
    std::vector<Verlauf> sonne;
    Verlauf mond;
};
GenauVerlauf GenauVerlaeufe(const Nachtauftrag& a, const astro::Beobachter& ort, const Zeitspanne& w, float zone,
                            const std::vector<double>& h0) {
    std::vector<std::vector<Kreuzung>> k(h0.size());
    std::vector<Kreuzung> km;
    // the Moon's rise and set lowered by the dip of the horizon, as for the lines
    const double h0_mond = kGenauH0Mond - ort.kimmtiefe;
    double hs_anfang = 0, hm_anfang = 0;
    bool erster = true;
    for (const Abschnitt& s : Abschnitte(w, zone)) {
        const JulDatum mitte = s.von + 0.5L * (s.bis - s.von);
        const astro::Tagesbahn& sonne = a.genau->TagesbahnVon(Koerper::Sonne, mitte, zone);
        const astro::Tagesbahn& mond = a.genau->TagesbahnVon(Koerper::Mond, mitte, zone);
        const auto hs = [&](JulDatum t) { return astro::TagesbahnHorizont(sonne, ort, t).hoehe; };
        const auto hm = [&](JulDatum t) {
            const astro::Horizont x = astro::TagesbahnHorizont(mond, ort, t);
            return x.hoehe + x.halbmesser;
        };
        const std::vector<Probe> ps = Punkte(hs, s);
        for (std::size_t i = 0; i < h0.size(); ++i) GenauKreuzungen(hs, ps, h0[i], k[i]);
        GenauKreuzungen(hm, Punkte(hm, s), h0_mond, km);
        if (erster) {
            hs_anfang = hs(w.anfang);
            hm_anfang = hm(w.anfang);
        }
        erster = false;
    }
    GenauVerlauf v;
    for (std::size_t i = 0; i < h0.size(); ++i) v.sonne.push_back(Ordnen(k[i], w.anfang, w.ende, hs_anfang > h0[i]));
    v.mond = Ordnen(km, w.anfang, w.ende, hm_anfang > h0_mond);
    return v;
}

// The part of a course within the span t, with its side at t's start.
Verlauf Teil(const Verlauf& v, const Zeitspanne& t) {
    Verlauf teil;
    teil.oben_anfang = v.oben_anfang;
    for (const Kreuzung& k : v.kreuzungen) {
        if (k.t < t.anfang) {
            teil.oben_anfang = k.auf;
        } else if (k.t < t.ende) {
            teil.kreuzungen.push_back(k);
        }
    }
    return teil;
}

// The course over the span w from the crossings of its two dates d and d1
// (w lies within them): the side at w's start, where no crossing within it
// tells it, from d's last crossing before it, or from d's reason.
Verlauf AusVorgabe(const Tagesuebergaenge& d, const Tagesuebergaenge& d1, const Zeitspanne& w) {
    std::vector<Kreuzung> k;
    std::optional<Kreuzung> davor;
    for (const Tagesuebergaenge* t : {&d, &d1}) {
        for (const bool auf : {true, false}) {
            for (const JulDatum x : auf ? t->auf : t->unt) {
                k.push_back({x, auf});
                if (x < w.anfang && (!davor || x > davor->t)) davor = Kreuzung{x, auf};
            }
        }
    }
    const bool oben = davor ? davor->auf : d.ohne == astro::OhneEreignis::NieUnter;
    return Ordnen(std::move(k), w.anfang, w.ende, oben);
}

// The crossings of both dates of the span, where the caller has them.
std::optional<std::pair<Tagesuebergaenge, Tagesuebergaenge>> Vorgegeben(const Nachtauftrag& a, Nachtkoerper k,
                                                                        int64_t tag) {
    if (!a.vorgabe) return std::nullopt;
    std::optional<Tagesuebergaenge> d = a.vorgabe(k, tag);
    if (!d) return std::nullopt;
    std::optional<Tagesuebergaenge> d1 = a.vorgabe(k, tag + 1);
    if (!d1) return std::nullopt;
    return std::make_pair(std::move(*d), std::move(*d1));
}

// The depth as an altitude can have it [deg]: beyond 90 deg (and NaN) the Sun
// never gets that deep, below -90 deg it is always that deep.
double TiefeImBereich(float tiefe_grad) {
    if (std::isnan(tiefe_grad)) return kGrenzTiefe;
    return std::clamp(double(tiefe_grad), -kGrenzTiefe, kGrenzTiefe);
}

// The wall clock's midnight that begins the date after tag [JD, UT]: the
// instant whose zone puts it at 0h of that date; where a change of the zone
// skips or repeats midnight, the one of the zone z in force before.
JulDatum WandMitternacht(const Nachtauftrag& a, JulDatum tag, float z) {
    const auto mitternacht = [&](float zone) { return tag + 0.5L - zone / kStundenJeTag; };
    const JulDatum u0 = mitternacht(z);
    const float z1 = a.zone_bei(u0);
    if (z1 == z) return u0;
    const JulDatum u1 = mitternacht(z1);
    return a.zone_bei(u1) == z1 ? u1 : u0;
}

}  // namespace

JulDatum WahrerMittag(JulDatum tag, double laenge_grad) {
    JulDatum t = tag - laenge_grad / kGradJeTag;
    for (int i = 0; i < kMittagSchritte; ++i) {
        const double mjd = double(t - kMjdNull);
        double ra = 0, dec = 0;
        MiniSonne((mjd - kMjdJ2000) / astro::kTageJhdt, ra, dec);
        // the hour angle [h], -12..12
        double H = OrtsSternzeit(mjd, -laenge_grad) - ra;
        H -= 24.0 * std::floor((H + 12.0) / 24.0);
        t -= H / (kStundenJeTag * kSternzeitFaktor);
    }
    return t;
}

Nacht NachtBerechnen(const Nachtauftrag& a, JulDatum tag) {
    Nacht n;
    n.tag = tag;
    n.mittage = {WahrerMittag(tag, a.ort.Laenge), WahrerMittag(tag + 1.0L, a.ort.Laenge)};
    const Zeitspanne& w = n.mittage;
    const float zone = a.zone_bei(w.anfang);
    n.mitternacht = WandMitternacht(a, tag, zone);

    bool genau = a.genau != nullptr;
    for (const Abschnitt& s : Abschnitte(w, zone)) {
        const JulDatum mitte = s.von + 0.5L * (s.bis - s.von);
        genau = genau && a.genau->Berechenbar(Koerper::Sonne, mitte, zone) &&
                a.genau->Berechenbar(Koerper::Mond, mitte, zone);
    }
    const astro::Beobachter beobachter = astro::BeobachterAnlegen(a.ort.Laenge, a.ort.Breite, a.ort.Hoehe);
    const StdOrt std_ort = StdOrtVon(a.ort);
    // the Sun at -50' and at -depth: the twilight's depth as given in the
    // precise mode, rounded to whole degrees as the search's code has it in the
    // standard mode
    // the crossings the caller found: for the Sun at both thresholds, and the
    // Moon, on the two local dates of the clock that hold the span
    const int64_t d0 = static_cast<int64_t>(std::floor(w.anfang + zone / kStundenJeTag + 0.5L));
    const bool im_tag = static_cast<int64_t>(std::floor(w.ende + a.zone_bei(w.ende) / kStundenJeTag + 0.5L)) == d0 + 1;
    const auto v_sonne = im_tag ? Vorgegeben(a, Nachtkoerper::Sonne, d0) : std::nullopt;
    const auto v_tief = im_tag ? Vorgegeben(a, Nachtkoerper::Daemmerung, d0) : std::nullopt;
    const auto v_mond = im_tag ? Vorgegeben(a, Nachtkoerper::Mond, d0) : std::nullopt;

    std::vector<Verlauf> sonne;
    GenauVerlauf g;
    if (v_sonne && v_tief) {
        sonne = {AusVorgabe(v_sonne->first, v_sonne->second, w), AusVorgabe(v_tief->first, v_tief->second, w)};
    } else if (genau) {
        // sunrise and sunset lowered by the dip of the horizon, twilight not
        g = GenauVerlaeufe(a, beobachter, w, zone,
                           {kGenauH0Sonne - beobachter.kimmtiefe, -TiefeImBereich(a.tiefe_grad) * kGradRad});
        sonne = g.sonne;
    } else {
        const double tiefe = TiefeImBereich(float(astro::RundeGerade(double(a.tiefe_grad))));
        sonne = StdVerlaeufe(false, std_ort, w, zone, {std::sin(kStdH0Sonne * kGradRad), std::sin(-tiefe * kGradRad)});
    }

    // sunset and sunrise, the end and begin of twilight
    const auto erste_ab = [](const Verlauf& x) -> std::optional<JulDatum> {
        if (!x.oben_anfang || x.kreuzungen.empty()) return std::nullopt;
        return x.kreuzungen.front().t;
    };
    const auto letzte_auf = [](const Verlauf& x) -> std::optional<JulDatum> {
        if (x.kreuzungen.empty() || !x.kreuzungen.back().auf) return std::nullopt;
        return x.kreuzungen.back().t;
    };
    n.sonnenuntergang = erste_ab(sonne[0]);
    n.sonnenaufgang = letzte_auf(sonne[0]);
    n.daemmerung_ende = erste_ab(sonne[1]);
    n.daemmerung_anfang = letzte_auf(sonne[1]);

    const std::vector<Zeitspanne> sonne_unten = Unten(sonne[0], w.anfang, w.ende);
    const std::vector<Zeitspanne> tief_unten = Unten(sonne[1], w.anfang, w.ende);
    if (sonne_unten.empty()) {
        n.art = Nachtart::KeineNacht;
    } else if (tief_unten.empty()) {
        n.art = Nachtart::KeineDunkelheit;
    } else if (tief_unten.size() == 1 && tief_unten.front() == w) {
        n.art = Nachtart::GanzDunkel;
    } else {
        n.art = Nachtart::Dunkel;
    }
    n.nacht = sonne_unten.empty() ? w : Zeitspanne{sonne_unten.front().anfang, sonne_unten.back().ende};

    // the Moon within the night (the dark lies within it); the standard
    // mode samples it there only
    Verlauf mond;
    if (v_mond) {
        mond = Teil(AusVorgabe(v_mond->first, v_mond->second, w), n.nacht);
    } else if (genau) {
        if (g.sonne.empty()) g = GenauVerlaeufe(a, beobachter, w, zone, {});
        mond = Teil(g.mond, n.nacht);
    } else {
        mond = StdVerlaeufe(true, std_ort, n.nacht, zone, {std::sin(kStdH0Mond * kGradRad)})[0];
    }
    n.mond_oben = mond.oben_anfang;
    for (const Kreuzung& k : mond.kreuzungen) (k.auf ? n.mondaufgaenge : n.monduntergaenge).push_back(k.t);
    n.dunkel = Schnitt(tief_unten, Unten(mond, n.nacht.anfang, n.nacht.ende));
    long double tage = 0;
    for (const Zeitspanne& d : n.dunkel) tage += d.ende - d.anfang;
    n.dunkel_stunden = double(tage * kStundenJeTag);
    n.mond_beleuchtet_prozent =
        genau ? GenauBeleuchtet(a.genau->TagesbahnVon(Koerper::Mond, n.mitternacht, zone), n.mitternacht)
              : StdBeleuchtet(n.mitternacht);
    return n;
}

}  // namespace lines
