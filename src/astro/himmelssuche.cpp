#include "astro/himmelssuche.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>

#include "astro/numerik.h"

namespace astro {

namespace {

constexpr double kPiD = static_cast<double>(kPi);
constexpr double kZweiPiD = static_cast<double>(kZweiPi);
constexpr double kRand = 2.0;        // days sampled before and after the span
constexpr double kToleranz = 1e-5;   // days to which an instant is closed (0.9 s)
constexpr int kMaxSchritte = 100;    // steps of a root or extremum search at most
constexpr double kErdradiusKm = 6378.14;
constexpr long double kMaxSpanne = 4000;  // days a search covers at most
constexpr double kKmProAED = kKmProAE;

// The planets in the order of kKoerper.
constexpr Koerper kPlaneten[] = {Koerper::Merkur,  Koerper::Venus,  Koerper::Mars,   Koerper::Jupiter,
                                 Koerper::Saturn,  Koerper::Uranus, Koerper::Neptun, Koerper::Pluto};
// The bodies sampled: the Sun, the Moon, the planets.
constexpr std::size_t kAbgetastet = 2 + std::size(kPlaneten);
constexpr std::size_t Platz(Koerper k) {
    return k == Koerper::Sonne ? 0 : (k == Koerper::Mond ? 1 : 1 + static_cast<std::size_t>(PlanetNummer(k)));
}

// An angle reduced to (-pi, pi].
double Reduziert(double x) {
    x = std::remainder(x, kZweiPiD);
    return x <= -kPiD ? x + kZweiPiD : x;
}

// Unit vector of an ecliptic place.
std::array<double, 3> Einheit(const EklOrt& o) {
    const double cb = std::cos(o.breite);
    return {cb * std::cos(o.laenge), cb * std::sin(o.laenge), std::sin(o.breite)};
}
double Skalar(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
// The angle between two places [rad], exact also for small angles.
double Trennung(const EklOrt& a, const EklOrt& b) {
    const std::array<double, 3> u = Einheit(a), v = Einheit(b);
    const std::array<double, 3> d{u[0] - v[0], u[1] - v[1], u[2] - v[2]};
    const std::array<double, 3> s{u[0] + v[0], u[1] + v[1], u[2] + v[2]};
    return 2.0 * std::atan2(std::sqrt(Skalar(d, d)), std::sqrt(Skalar(s, s)));
}

using Zeitfunktion = std::function<double(JulDatum)>;

// A root of f in [a, b], f(a) = fa and f(b) = fb of opposite signs (a value
// of 0 counts with the negative ones).
JulDatum Wurzel(const Zeitfunktion& f, JulDatum a, JulDatum b, double fa, double fb) {
    return IllinoisZweimal<NullSeite::Unten>(f, a, fa, b, fb, kToleranz, kMaxSchritte);
}

// The minimum of f in [a, b]; its instant and value.
std::pair<JulDatum, double> Minimum(const Zeitfunktion& f, JulDatum a, JulDatum b) {
    return BrentMinimum(f, a, b, JulDatum{kToleranz / 4}, kMaxSchritte);
}

// The samples of one search: every body at 0h UT of each day.
class Abtastung {
public:
    Abtastung(const Himmelsmodell& m, JulDatum von, JulDatum bis)
        : m_(m), anfang_(std::floor(von - kRand - 0.5L) + 0.5L) {
        const auto tage = static_cast<std::size_t>(std::ceil(bis + kRand - anfang_)) + 1;
        for (std::size_t k = 0; k < kAbgetastet; ++k) orte_[k].resize(tage);
        for (std::size_t i = 0; i < tage; ++i) {
            const JulDatum t = Zeit(i);
            orte_[Platz(Koerper::Sonne)][i] = m.Ort(Koerper::Sonne, t);
            orte_[Platz(Koerper::Mond)][i] = m.Ort(Koerper::Mond, t);
            for (const Koerper p : kPlaneten) orte_[Platz(p)][i] = m.Ort(p, t);
        }
    }
    std::size_t Anzahl() const { return orte_[0].size(); }
    JulDatum Zeit(std::size_t i) const { return anfang_ + static_cast<JulDatum>(i); }
    const EklOrt& Ort(Koerper k, std::size_t i) const { return orte_[Platz(k)][i]; }
    const Himmelsmodell& Modell() const { return m_; }

private:
    const Himmelsmodell& m_;
    JulDatum anfang_ = 0;
    std::array<std::vector<EklOrt>, kAbgetastet> orte_;
};

// The instants where wert(t) - ziel passes 0 (the angle reduced to -pi..pi)
// going in the direction of the samples, for every sample interval: a change
// of sign between two samples that is no jump by a turn.
template <class Gefunden>
void Durchgaenge(const Abtastung& a, const std::function<double(std::size_t)>& probe, const Zeitfunktion& wert,
                 double ziel, const Gefunden& gefunden) {
    double vorher = Reduziert(probe(0) - ziel);
    for (std::size_t i = 1; i < a.Anzahl(); ++i) {
        const double jetzt = Reduziert(probe(i) - ziel);
        if ((vorher < 0) != (jetzt < 0) && std::fabs(jetzt - vorher) < kPiD) {
            const Zeitfunktion g = [&](JulDatum t) { return Reduziert(wert(t) - ziel); };
            gefunden(Wurzel(g, a.Zeit(i - 1), a.Zeit(i), vorher, jetzt), vorher < jetzt);
        }
        vorher = jetzt;
    }
}

// The extrema of f: every sample beyond both its neighbours (below both for
// a minimum: groesser false), refined over the two days around it; instant
// and value at each. Only samples that vorpruefen allows are refined.
template <class Gefunden>
void Extrema(const Abtastung& a, const std::function<double(std::size_t)>& probe, const Zeitfunktion& f,
             bool groesser, const Gefunden& gefunden,
             const std::function<bool(double)>& vorpruefen = nullptr) {
    const double s = groesser ? -1.0 : 1.0;
    double v0 = s * probe(0), v1 = s * probe(1);
    for (std::size_t i = 2; i < a.Anzahl(); ++i) {
        const double v2 = s * probe(i);
        if (v1 <= v0 && v1 < v2 && (!vorpruefen || vorpruefen(s * v1))) {
            const Zeitfunktion g = [&](JulDatum t) { return s * f(t); };
            const auto [t, wert] = Minimum(g, a.Zeit(i - 2), a.Zeit(i));
            gefunden(t, s * wert);
        }
        v0 = v1;
        v1 = v2;
    }
}

// A new record.
Himmelsereignis Ereignis(Himmelsereignisart art, JulDatum t, std::vector<Koerper> koerper) {
    Himmelsereignis e;
    e.art = art;
    e.zeitpunkt = t;
    e.koerper = std::move(koerper);
    return e;
}

struct Sammler {
    JulDatum von, bis;
    std::vector<Himmelsereignis>& liste;
    bool Drin(JulDatum t) const { return t >= von && t < bis; }
    void Dazu(Himmelsereignis e) const {
        if (Drin(e.zeitpunkt)) liste.push_back(std::move(e));
    }
};

void Phasen(const Abtastung& a, const Sammler& s) {
    const Himmelsmodell& m = a.Modell();
    const auto probe = [&](std::size_t i) { return a.Ort(Koerper::Mond, i).laenge - a.Ort(Koerper::Sonne, i).laenge; };
    const Zeitfunktion wert = [&](JulDatum t) {
        return m.Ort(Koerper::Mond, t).laenge - m.Ort(Koerper::Sonne, t).laenge;
    };
    constexpr Himmelsereignisart kArten[] = {Himmelsereignisart::Neumond, Himmelsereignisart::ErstesViertel, Himmelsereignisart::Vollmond,
                                      Himmelsereignisart::LetztesViertel};
    for (int k = 0; k < 4; ++k)
        Durchgaenge(a, probe, wert, k * kPiD / 2, [&](JulDatum t, bool steigend) {
            if (steigend) s.Dazu(Ereignis(kArten[k], t, {Koerper::Mond}));
        });
}

void Jahreszeiten(const Abtastung& a, const Sammler& s) {
    const Himmelsmodell& m = a.Modell();
    const auto probe = [&](std::size_t i) { return a.Ort(Koerper::Sonne, i).laenge; };
    const Zeitfunktion wert = [&](JulDatum t) { return m.Ort(Koerper::Sonne, t).laenge; };
    constexpr Himmelsereignisart kArten[] = {Himmelsereignisart::Maerzaequinoktium, Himmelsereignisart::Junisonnenwende,
                                      Himmelsereignisart::Septemberaequinoktium, Himmelsereignisart::Dezembersonnenwende};
    for (int k = 0; k < 4; ++k)
        Durchgaenge(a, probe, wert, k * kPiD / 2, [&](JulDatum t, bool steigend) {
            if (steigend) s.Dazu(Ereignis(kArten[k], t, {Koerper::Sonne}));
        });
}

void Apsiden(const Abtastung& a, const Sammler& s) {
    const Himmelsmodell& m = a.Modell();
    for (const Koerper k : {Koerper::Sonne, Koerper::Mond}) {
        const auto probe = [&](std::size_t i) { return a.Ort(k, i).entfernung; };
        const Zeitfunktion f = [&](JulDatum t) { return m.Ort(k, t).entfernung; };
        for (const bool fern : {false, true})
            Extrema(a, probe, f, fern, [&](JulDatum t, double r) {
                if (k == Koerper::Sonne) {
                    Himmelsereignis e = Ereignis(fern ? Himmelsereignisart::Aphel : Himmelsereignisart::Perihel, t, {});
                    e.abstand_ae = r;
                    s.Dazu(std::move(e));
                } else {
                    Himmelsereignis e =
                        Ereignis(fern ? Himmelsereignisart::Apogaeum : Himmelsereignisart::Perigaeum, t, {Koerper::Mond});
                    e.abstand_km = r * kKmProAED;
                    s.Dazu(std::move(e));
                }
            });
    }
}

void Planetenlauf(const Abtastung& a, const Sammler& s) {
    const Himmelsmodell& m = a.Modell();
    for (const Koerper p : kPlaneten) {
        const bool innen = p == Koerper::Merkur || p == Koerper::Venus;
        // conjunction and opposition: the longitude from the Sun's
        const auto probe = [&](std::size_t i) { return a.Ort(p, i).laenge - a.Ort(Koerper::Sonne, i).laenge; };
        const Zeitfunktion wert = [&](JulDatum t) { return m.Ort(p, t).laenge - m.Ort(Koerper::Sonne, t).laenge; };
        Durchgaenge(a, probe, wert, 0.0, [&](JulDatum t, bool) {
            Himmelsereignisart art = Himmelsereignisart::Konjunktion;
            if (innen)
                art = m.Ort(p, t).entfernung < m.Ort(Koerper::Sonne, t).entfernung ? Himmelsereignisart::UntereKonjunktion
                                                                                  : Himmelsereignisart::ObereKonjunktion;
            s.Dazu(Ereignis(art, t, {p}));
        });
        if (!innen)
            Durchgaenge(a, probe, wert, kPiD, [&](JulDatum t, bool) {
                Himmelsereignis e = Ereignis(Himmelsereignisart::Opposition, t, {p});
                e.abstand_ae = m.Ort(p, t).entfernung;
                s.Dazu(std::move(e));
            });
        // greatest elongation: the angle from the Sun at a maximum
        if (innen) {
            const auto probe_e = [&](std::size_t i) { return Trennung(a.Ort(p, i), a.Ort(Koerper::Sonne, i)); };
            const Zeitfunktion f = [&](JulDatum t) { return Trennung(m.Ort(p, t), m.Ort(Koerper::Sonne, t)); };
            Extrema(a, probe_e, f, true, [&](JulDatum t, double winkel) {
                const bool ost = Reduziert(m.Ort(p, t).laenge - m.Ort(Koerper::Sonne, t).laenge) > 0;
                Himmelsereignis e =
                    Ereignis(ost ? Himmelsereignisart::OestlicheElongation : Himmelsereignisart::WestlicheElongation, t, {p});
                e.elongation_grad = RadInGrad(winkel);
                s.Dazu(std::move(e));
            });
        }
        // stationary: the longitude at an extremum, measured from a sample's
        for (const bool maximum : {true, false}) {
            std::size_t bezug = 0;
            // each sample from the one before it (no jump by a turn)
            double v0 = 0, v1 = Reduziert(a.Ort(p, 1).laenge - a.Ort(p, 0).laenge);
            for (std::size_t i = 2; i < a.Anzahl(); ++i) {
                const double v2 = v1 + Reduziert(a.Ort(p, i).laenge - a.Ort(p, i - 1).laenge);
                const bool extrem = maximum ? (v1 >= v0 && v1 > v2) : (v1 <= v0 && v1 < v2);
                if (extrem) {
                    bezug = i - 1;
                    const double vz = maximum ? -1.0 : 1.0;
                    const Zeitfunktion f = [&](JulDatum t) {
                        return vz * Reduziert(m.Ort(p, t).laenge - a.Ort(p, bezug).laenge);
                    };
                    const JulDatum t = Minimum(f, a.Zeit(i - 2), a.Zeit(i)).first;
                    Himmelsereignis e = Ereignis(Himmelsereignisart::Stillstand, t, {p});
                    e.ruecklaeufig = maximum;
                    s.Dazu(std::move(e));
                }
                v0 = v1;
                v1 = v2;
            }
        }
    }
}

// The least separations of the pairs up to the conjunction distance.
void Naeherungen(const Abtastung& a, const Sammler& s, const Himmelssuche& suche) {
    const Himmelsmodell& m = a.Modell();
    const double grenze = GradInRad(suche.konjunktionsabstand_grad);
    const double laenge = GradInRad(suche.laenge_grad), breite = GradInRad(suche.breite_grad);
    const auto paar = [&](Koerper k1, Koerper k2, Himmelsereignisart art, double vorlauf) {
        const auto probe = [&](std::size_t i) { return Trennung(a.Ort(k1, i), a.Ort(k2, i)); };
        const Zeitfunktion f = [&](JulDatum t) { return Trennung(m.Ort(k1, t), m.Ort(k2, t)); };
        Extrema(
            a, probe, f, false,
            [&](JulDatum t, double winkel) {
                if (winkel > grenze) return;
                Himmelsereignis e = Ereignis(art, t, {k1, k2});
                e.trennung_grad = RadInGrad(winkel);
                e.beide_oben = HoeheAmOrt(m, k1, t, laenge, breite) > 0 && HoeheAmOrt(m, k2, t, laenge, breite) > 0;
                s.Dazu(std::move(e));
            },
            [&](double w) { return w <= grenze + vorlauf; });
    };
    // a day's samples lie within the Moon's daily motion of its least
    // separation (at most 16 deg from the planet and the Moon together), the
    // planets' within 4 deg
    for (const Koerper p : kPlaneten) paar(Koerper::Mond, p, Himmelsereignisart::MondKonjunktion, GradInRad(17.0));
    for (std::size_t i = 0; i < std::size(kPlaneten); ++i)
        for (std::size_t j = i + 1; j < std::size(kPlaneten); ++j)
            paar(kPlaneten[i], kPlaneten[j], Himmelsereignisart::PlanetenKonjunktion, GradInRad(4.0));
}

JulDatum Neumond(const Himmelsmodell& m, JulDatum jd, bool vorher) {
    const Zeitfunktion g = [&](JulDatum t) {
        return Reduziert(m.Ort(Koerper::Mond, t).laenge - m.Ort(Koerper::Sonne, t).laenge);
    };
    // the elongation grows by 12..15 deg a day: day by day from the 0h UT of
    // jd's day, backwards or forwards
    const JulDatum tag = std::floor(jd - 0.5L) + 0.5L;
    for (int n = 0; n < 40; ++n) {
        const JulDatum a = vorher ? tag - n : tag + n;
        const double ga = g(a), gb = g(a + 1);
        if (ga < 0 && gb >= 0 && gb - ga < kPiD) {
            const JulDatum t = Wurzel(g, a, a + 1, ga, gb);
            if (vorher ? t <= jd : t > jd) return t;
        }
    }
    return jd;  // not reached: a lunation is shorter than 40 days
}

}  // namespace

double HoeheAmOrt(const Himmelsmodell& m, Koerper koerper, JulDatum jd_ut, double laenge, double breite) {
    const EklOrt o = m.Ort(koerper, jd_ut);
    const double eps = m.Schiefe(jd_ut);
    // ecliptic to equatorial of date
    const double sl = std::sin(o.laenge), cl = std::cos(o.laenge), sb = std::sin(o.breite), cb = std::cos(o.breite);
    const double x = cb * cl, y = cb * sl * std::cos(eps) - sb * std::sin(eps);
    const double z = cb * sl * std::sin(eps) + sb * std::cos(eps);
    const double alpha = std::atan2(y, x), delta = std::asin(z);
    const double tau = m.Sternzeit(jd_ut) + laenge - alpha;
    double h = std::asin(std::sin(breite) * std::sin(delta) + std::cos(breite) * std::cos(delta) * std::cos(tau));
    if (koerper == Koerper::Mond) h -= std::asin(kErdradiusKm / (o.entfernung * kKmProAED) * std::cos(h));
    return h;
}

std::vector<Himmelsereignis> HimmelsereignisseSuchen(const Himmelsmodell& modell, const Himmelssuche& suche) {
    std::vector<Himmelsereignis> liste;
    // a span that is no finite interval of a sensible length has no samples to take
    if (!(suche.bis > suche.von) || !std::isfinite(suche.von) || !std::isfinite(suche.bis) ||
        suche.bis - suche.von > kMaxSpanne)
        return liste;
    const Abtastung a(modell, suche.von, suche.bis);
    const Sammler s{suche.von, suche.bis, liste};
    Phasen(a, s);
    Jahreszeiten(a, s);
    Apsiden(a, s);
    Planetenlauf(a, s);
    Naeherungen(a, s, suche);
    EreignisseOrdnen(liste);
    return liste;
}

JulDatum NeumondVor(const Himmelsmodell& modell, JulDatum jd_ut) { return Neumond(modell, jd_ut, true); }
JulDatum NeumondNach(const Himmelsmodell& modell, JulDatum jd_ut) { return Neumond(modell, jd_ut, false); }

}  // namespace astro
