#include "astro/himmelssuche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <utility>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <libnova/libnova.h>

#include "astro/deltat.h"
#include "astro/himmelsereignis.h"
#include "astro/numerik.h"
#include "ereignis_referenz.h"

namespace {

using astro::Himmelsereignisart;
using astro::Himmelsereignis;
using astro::Koerper;
using referenz::EreignisZeile;
using referenz::JDAusIso;

std::string Ids(const Himmelsereignis& e) {
    static const std::map<Koerper, std::string> kIds = {
        {Koerper::Sonne, "sun"},     {Koerper::Mond, "moon"},     {Koerper::Merkur, "mercury"},
        {Koerper::Venus, "venus"},   {Koerper::Mars, "mars"},     {Koerper::Jupiter, "jupiter"},
        {Koerper::Saturn, "saturn"}, {Koerper::Uranus, "uranus"}, {Koerper::Neptun, "neptune"},
        {Koerper::Pluto, "pluto"}};
    if (e.koerper.empty()) return "earth";
    std::string s;
    for (const Koerper x : e.koerper) s += (s.empty() ? "" : " ") + kIds.at(x);
    return s;
}

const std::vector<EreignisZeile>& Referenz() {
    static const std::vector<EreignisZeile> r = referenz::LeseEreignisse();
    return r;
}

std::vector<Himmelsereignis> Jahr(const astro::Himmelsmodell& m, int jahr, double abstand = 5) {
    astro::Himmelssuche s;
    s.von = JDAusIso(std::to_string(jahr) + "-01-01T00:00:00Z");
    s.bis = JDAusIso(std::to_string(jahr + 1) + "-01-01T00:00:00Z");
    s.konjunktionsabstand_grad = abstand;
    s.laenge_grad = 7.19;
    s.breite_grad = 51.74;
    return astro::HimmelsereignisseSuchen(m, s);
}

// What a kind's instant is worth against the reference [min]: the default
// mode's series, the precise mode's theories; the outer planets' (Jupiter
// .. Pluto) in the default mode, whose mean elements have no perturbations.
// The reference finds conjunctions with the Sun and oppositions by
// heliocentric longitudes (up to half an hour from the geocentric
// definition, Mercury's superior conjunctions more). For the flat extrema
// an instant also passes when the model's quantity there is within `wert`
// of its extremum (README of the reference: 0.01 deg, 5 km). A negative
// tolerance: not compared (the default mode's conjunctions of two planets
// beyond Mars: its outer planets err by up to 1.3 deg, and a triple
// conjunction may come out as one or two). The Earth's apsides: the Moon's
// monthly term (4700 km) moves the flat extremum by hours, and the
// reference's distances differ from the theories' by up to 1e-5 AU.
struct Toleranz {
    const char* art;
    double entwurf, entwurf_aussen, hoch;
    double wert;  // deg (separations, elongations, longitudes), km (the Moon's distance), AU (the Earth's)
};
constexpr Toleranz kToleranzen[] = {
    {"new_moon", 1.5, 1.5, 1.5, 0},
    {"first_quarter", 1.5, 1.5, 1.5, 0},
    {"full_moon", 1.5, 1.5, 1.5, 0},
    {"last_quarter", 1.5, 1.5, 1.5, 0},
    {"march_equinox", 1.0, 1.0, 1.0, 0},
    {"june_solstice", 1.0, 1.0, 1.0, 0},
    {"september_equinox", 1.0, 1.0, 1.0, 0},
    {"december_solstice", 1.0, 1.0, 1.0, 0},
    {"perihelion", 720, 720, 720, 1e-7},
    {"aphelion", 720, 720, 720, 1e-7},
    {"perigee", 30, 30, 30, 5},
    {"apogee", 30, 30, 30, 5},
    {"inferior_conjunction", 30, 30, 30, 0},
    {"superior_conjunction", 30, 30, 60, 0},
    {"conjunction", 60, 2880, 30, 0},
    {"opposition", 60, 2880, 30, 0},
    {"greatest_elongation_east", 60, 60, 60, 0.01},
    {"greatest_elongation_west", 60, 60, 60, 0.01},
    {"stationary", 60, 2880, 60, 0.01},
    {"moon_conjunction", 30, 240, 30, 0.01},
    {"planet_conjunction", 60, -1, 60, 0.01},
};

bool Aussen(const std::string& ids) {
    for (const char* p : {"jupiter", "saturn", "uranus", "neptune", "pluto"})
        if (ids.find(p) != std::string::npos) return true;
    return false;
}

// The quantity a flat extremum is the extremum of, in the unit of Toleranz::wert.
double Groesse(const astro::Himmelsmodell& m, const Himmelsereignis& e, astro::JulDatum t) {
    const auto ort = [&](Koerper k) { return m.Ort(k, t); };
    const auto trennung = [&](Koerper a, Koerper b) {
        const astro::EklOrt p = ort(a), q = ort(b);
        const double c = std::sin(p.breite) * std::sin(q.breite) +
                         std::cos(p.breite) * std::cos(q.breite) * std::cos(p.laenge - q.laenge);
        return astro::RadInGrad(std::acos(std::clamp(c, -1.0, 1.0)));
    };
    switch (e.art) {
        case Himmelsereignisart::Perihel:
        case Himmelsereignisart::Aphel: return ort(Koerper::Sonne).entfernung;
        case Himmelsereignisart::Perigaeum:
        case Himmelsereignisart::Apogaeum: return ort(Koerper::Mond).entfernung * astro::kKmProAE;
        case Himmelsereignisart::OestlicheElongation:
        case Himmelsereignisart::WestlicheElongation: return trennung(e.koerper[0], Koerper::Sonne);
        case Himmelsereignisart::Stillstand: return astro::RadInGrad(ort(e.koerper[0]).laenge);
        default: return trennung(e.koerper[0], e.koerper[1]);
    }
}

// The difference of the heliocentric longitudes of the planet and the Earth
// (VSOP87) at jd_ut, reduced to -180..180 from 0 (conjunctions) or 180 (the
// opposition) [deg]: what the reference's instants make 0.
double HelioAbstand(const Himmelsereignis& e, long double jd_ut) {
    const double tt = static_cast<double>(astro::TTAusUT(jd_ut));
    ln_helio_posn erde{}, p{};
    ln_get_earth_helio_coords(tt, &erde);
    switch (e.koerper[0]) {
        case Koerper::Merkur: ln_get_mercury_helio_coords(tt, &p); break;
        case Koerper::Venus: ln_get_venus_helio_coords(tt, &p); break;
        case Koerper::Mars: ln_get_mars_helio_coords(tt, &p); break;
        case Koerper::Jupiter: ln_get_jupiter_helio_coords(tt, &p); break;
        case Koerper::Saturn: ln_get_saturn_helio_coords(tt, &p); break;
        case Koerper::Uranus: ln_get_uranus_helio_coords(tt, &p); break;
        case Koerper::Neptun: ln_get_neptune_helio_coords(tt, &p); break;
        default: return 1e9;  // Pluto: not by VSOP87
    }
    const double ziel = e.art == Himmelsereignisart::ObereKonjunktion || e.art == Himmelsereignisart::Konjunktion ? 180 : 0;
    return std::remainder(p.L - erde.L - ziel, 360.0);
}

bool AmLaengenort(Himmelsereignisart a) {
    return a == Himmelsereignisart::UntereKonjunktion || a == Himmelsereignisart::ObereKonjunktion ||
           a == Himmelsereignisart::Konjunktion || a == Himmelsereignisart::Opposition;
}

// Every reference event of seven years in both modes: found, of the same kind
// and bodies, within the kind's tolerance; and every event found of those
// kinds has its reference event (the conjunctions of the Moon or two planets
// where the reference lists them: 2000..2030, 1950..2050).
TEST(Himmelssuche, ReferenzJeArt) {
    const std::unique_ptr<astro::Himmelsmodell> genau = astro::GenauerHimmel();
    for (const bool hoch : {false, true}) {
        const astro::Himmelsmodell& m = hoch ? *genau : astro::StandardHimmel();
        for (const int jahr : {1903, 1950, 1981, 1990, 2001, 2027, 2049, 2098}) {
            const std::vector<Himmelsereignis> gefunden = Jahr(m, jahr);
            const long double von = JDAusIso(std::to_string(jahr) + "-01-01T00:00:00Z");
            const long double bis = JDAusIso(std::to_string(jahr + 1) + "-01-01T00:00:00Z");
            const auto gedeckt = [&](const std::string& art) {
                if (art == "moon_conjunction") return jahr >= 2000 && jahr <= 2030;
                if (art == "planet_conjunction") return jahr >= 1950 && jahr <= 2050;
                return true;
            };
            std::vector<bool> verbraucht(gefunden.size(), false);
            for (const Toleranz& tol : kToleranzen) {
                if (!gedeckt(tol.art)) continue;
                for (const EreignisZeile& r : Referenz()) {
                    if (r.art != tol.art || r.jd < von || r.jd >= bis) continue;
                    const double grenze = hoch ? tol.hoch : (Aussen(r.koerper) ? tol.entwurf_aussen : tol.entwurf);
                    if (grenze < 0) continue;
                    // near the conjunction distance or the span's ends either side may list it
                    const bool rand = r.jd < von + grenze / 1440 || r.jd > bis - grenze / 1440 ||
                                      (r.felder.count("separation_deg") != 0 &&
                                       std::stod(r.felder.at("separation_deg")) > (hoch ? 4.98 : 4.0));
                    std::size_t best = gefunden.size();
                    double dt = 1e9;
                    for (std::size_t i = 0; i < gefunden.size(); ++i)
                        if (astro::HimmelsereignisId(gefunden[i].art) == r.art && Ids(gefunden[i]) == r.koerper) {
                            const double d = std::fabs(static_cast<double>(gefunden[i].zeitpunkt - r.jd)) * 1440;
                            if (d < dt) dt = d, best = i;
                        }
                    if (best == gefunden.size() || dt > 4 * grenze) {
                        EXPECT_TRUE(rand) << hoch << " missing " << r.art << " " << r.koerper << " "
                                          << static_cast<double>(r.jd);
                        continue;
                    }
                    verbraucht[best] = true;
                    if (dt <= grenze) continue;
                    const Himmelsereignis& e = gefunden[best];
                    // a conjunction or opposition beyond its tolerance: the reference's
                    // heliocentric instant by the precise theories
                    if (hoch && AmLaengenort(e.art)) {
                        EXPECT_LE(std::fabs(HelioAbstand(e, r.jd)), 0.002) << r.art << " " << r.koerper;
                        continue;
                    }
                    EXPECT_GT(tol.wert, 0) << hoch << " " << r.art << " " << r.koerper << " "
                                           << static_cast<double>(r.jd) << " off by " << dt << " min";
                    if (tol.wert <= 0) continue;
                    const double abw = std::fabs(Groesse(m, e, r.jd) - Groesse(m, e, e.zeitpunkt));
                    EXPECT_LE(abw, tol.wert) << hoch << " " << r.art << " " << r.koerper << " "
                                             << static_cast<double>(r.jd) << " off by " << dt << " min";
                }
            }
            for (std::size_t i = 0; i < gefunden.size(); ++i) {
                const std::string art = astro::HimmelsereignisId(gefunden[i].art);
                if (verbraucht[i] || !gedeckt(art)) continue;
                const auto tol = std::find_if(std::begin(kToleranzen), std::end(kToleranzen),
                                              [&](const Toleranz& t) { return art == t.art; });
                const double grenze =
                    hoch ? tol->hoch : (Aussen(Ids(gefunden[i])) ? tol->entwurf_aussen : tol->entwurf);
                if (grenze < 0) continue;
                const long double t = gefunden[i].zeitpunkt;
                const bool rand = (gefunden[i].trennung_grad && *gefunden[i].trennung_grad > (hoch ? 4.98 : 4.0)) ||
                                  t < von + grenze / 1440 || t > bis - grenze / 1440;
                EXPECT_TRUE(rand) << hoch << " not in the reference: " << art << " " << Ids(gefunden[i]) << " "
                                  << static_cast<double>(gefunden[i].zeitpunkt);
            }
        }
    }
}

}  // namespace

namespace {

// What a scan of the model every hour finds: (kind, bodies, instant to the hour).
struct Fund {
    Himmelsereignisart art;
    std::vector<Koerper> koerper;
    long double t;
};

constexpr Koerper kPlaneten[] = {Koerper::Merkur, Koerper::Venus,  Koerper::Mars,   Koerper::Jupiter,
                                 Koerper::Saturn, Koerper::Uranus, Koerper::Neptun, Koerper::Pluto};

std::vector<Fund> Dicht(const astro::Himmelsmodell& m, long double von, long double bis, double abstand) {
    const double pi = static_cast<double>(astro::kPi);
    const auto red = [pi](double x) { return std::remainder(x, 2 * pi); };
    std::vector<long double> t;
    for (long double x = von; x < bis; x += 1.0L / 24) t.push_back(x);
    std::map<Koerper, std::vector<astro::EklOrt>> o;
    for (const Koerper k : {Koerper::Sonne, Koerper::Mond})
        for (const long double x : t) o[k].push_back(m.Ort(k, x));
    for (const Koerper k : kPlaneten)
        for (const long double x : t) o[k].push_back(m.Ort(k, x));
    std::vector<Fund> f;
    const auto durchgang = [&](const std::function<double(std::size_t)>& w, double ziel, auto melden) {
        for (std::size_t i = 1; i < t.size(); ++i) {
            const double a = red(w(i - 1) - ziel), b = red(w(i) - ziel);
            if ((a < 0) != (b < 0) && std::fabs(a - b) < pi) melden(i, a < b);
        }
    };
    const auto extrem = [&](const std::function<double(std::size_t)>& w, auto melden) {
        for (std::size_t i = 1; i + 1 < t.size(); ++i) {
            const double a = w(i - 1), b = w(i), c = w(i + 1);
            if (b > a && b >= c) melden(i, true);
            if (b < a && b <= c) melden(i, false);
        }
    };
    const auto trennung = [&](Koerper a, Koerper b, std::size_t i) {
        const astro::EklOrt p = o[a][i], q = o[b][i];
        return std::acos(std::clamp(std::sin(p.breite) * std::sin(q.breite) +
                                        std::cos(p.breite) * std::cos(q.breite) * std::cos(p.laenge - q.laenge),
                                    -1.0, 1.0));
    };
    for (int k = 0; k < 4; ++k) {
        durchgang([&](std::size_t i) { return o[Koerper::Mond][i].laenge - o[Koerper::Sonne][i].laenge; },
                  k * pi / 2, [&](std::size_t i, bool) { f.push_back({Himmelsereignisart(k), {Koerper::Mond}, t[i]}); });
        durchgang([&](std::size_t i) { return o[Koerper::Sonne][i].laenge; }, k * pi / 2, [&](std::size_t i, bool) {
            f.push_back({Himmelsereignisart(int(Himmelsereignisart::Maerzaequinoktium) + k), {Koerper::Sonne}, t[i]});
        });
    }
    extrem([&](std::size_t i) { return o[Koerper::Sonne][i].entfernung; }, [&](std::size_t i, bool gross) {
        f.push_back({gross ? Himmelsereignisart::Aphel : Himmelsereignisart::Perihel, {}, t[i]});
    });
    extrem([&](std::size_t i) { return o[Koerper::Mond][i].entfernung; }, [&](std::size_t i, bool gross) {
        f.push_back({gross ? Himmelsereignisart::Apogaeum : Himmelsereignisart::Perigaeum, {Koerper::Mond}, t[i]});
    });
    for (const Koerper p : kPlaneten) {
        const bool innen = p == Koerper::Merkur || p == Koerper::Venus;
        const auto e = [&](std::size_t i) { return o[p][i].laenge - o[Koerper::Sonne][i].laenge; };
        durchgang(e, 0, [&](std::size_t i, bool) {
            const Himmelsereignisart a = !innen ? Himmelsereignisart::Konjunktion
                                  : o[p][i].entfernung < o[Koerper::Sonne][i].entfernung
                                      ? Himmelsereignisart::UntereKonjunktion
                                      : Himmelsereignisart::ObereKonjunktion;
            f.push_back({a, {p}, t[i]});
        });
        if (!innen) durchgang(e, pi, [&](std::size_t i, bool) { f.push_back({Himmelsereignisart::Opposition, {p}, t[i]}); });
        if (innen)
            extrem([&](std::size_t i) { return trennung(p, Koerper::Sonne, i); }, [&](std::size_t i, bool gross) {
                if (gross)
                    f.push_back({red(e(i)) > 0 ? Himmelsereignisart::OestlicheElongation : Himmelsereignisart::WestlicheElongation,
                                 {p},
                                 t[i]});
            });
        // the longitude unwrapped from the first sample
        std::vector<double> l(t.size());
        for (std::size_t i = 1; i < t.size(); ++i) l[i] = l[i - 1] + red(o[p][i].laenge - o[p][i - 1].laenge);
        extrem([&](std::size_t i) { return l[i]; },
               [&](std::size_t i, bool) { f.push_back({Himmelsereignisart::Stillstand, {p}, t[i]}); });
    }
    std::vector<std::pair<Koerper, Koerper>> paare;
    for (const Koerper p : kPlaneten) paare.emplace_back(Koerper::Mond, p);
    for (std::size_t i = 0; i < std::size(kPlaneten); ++i)
        for (std::size_t j = i + 1; j < std::size(kPlaneten); ++j) paare.emplace_back(kPlaneten[i], kPlaneten[j]);
    for (const auto& [a, b] : paare)
        extrem([&](std::size_t i) { return trennung(a, b, i); }, [&](std::size_t i, bool gross) {
            if (!gross && astro::RadInGrad(trennung(a, b, i)) <= abstand)
                f.push_back({a == Koerper::Mond ? Himmelsereignisart::MondKonjunktion : Himmelsereignisart::PlanetenKonjunktion,
                             {a, b},
                             t[i]});
        });
    return f;
}

// The search against an hourly scan of the same model, years of 1800..2200
// outside the reference's span: the same events, each within the hour (the
// scan's step). A separation within 0.01 deg of the limit may fall either side.
TEST(Himmelssuche, DichteAbtastung) {
    const std::unique_ptr<astro::Himmelsmodell> genau = astro::GenauerHimmel();
    for (const int jahr : {1800, 1851, 1899, 2101, 2163, 2199}) {
        const long double von = JDAusIso(std::to_string(jahr) + "-01-01T00:00:00Z");
        const long double bis = JDAusIso(std::to_string(jahr + 1) + "-01-01T00:00:00Z");
        const std::vector<Himmelsereignis> gefunden = Jahr(*genau, jahr, 5);
        const std::vector<Fund> dicht = Dicht(*genau, von - 1, bis + 1, 5);
        std::vector<bool> verbraucht(gefunden.size(), false);
        for (const Fund& d : dicht) {
            if (d.t < von + 0.1L || d.t > bis - 0.1L) continue;
            bool da = false;
            for (std::size_t i = 0; i < gefunden.size() && !da; ++i)
                if (!verbraucht[i] && gefunden[i].art == d.art && gefunden[i].koerper == d.koerper &&
                    std::fabs(static_cast<double>(gefunden[i].zeitpunkt - d.t)) < 1.01 / 24)
                    da = verbraucht[i] = true;
            EXPECT_TRUE(da) << jahr << " scan only: " << astro::HimmelsereignisId(d.art) << " "
                            << static_cast<double>(d.t);
        }
        for (std::size_t i = 0; i < gefunden.size(); ++i) {
            const Himmelsereignis& e = gefunden[i];
            const bool grenzfall = e.trennung_grad && *e.trennung_grad > 4.99;
            const bool rand = e.zeitpunkt < von + 0.1L || e.zeitpunkt > bis - 0.1L;
            EXPECT_TRUE(verbraucht[i] || grenzfall || rand)
                << jahr << " search only: " << astro::HimmelsereignisId(e.art) << " " << Ids(e) << " "
                << static_cast<double>(e.zeitpunkt);
        }
    }
}

// Events of a kind close together: the triple conjunction of Jupiter and
// Saturn 1980/81 (the reference's instants within two hours: the minima
// are flat), two minima of Mercury and Venus six days apart (2001) and
// of Mercury and Uranus with Mercury's stationary point between them (1990).
TEST(Himmelssuche, NahePaare) {
    struct Fall {
        Koerper a, b;
        std::vector<const char*> zeiten;
    };
    const Fall kFaelle[] = {
        {Koerper::Jupiter, Koerper::Saturn, {"1980-12-31T14:23:31Z", "1981-03-04T18:48:00Z", "1981-07-24T04:40:57Z"}},
        {Koerper::Merkur, Koerper::Venus, {"2001-10-29T22:12:19Z", "2001-11-04T00:20:00Z"}},
        {Koerper::Merkur, Koerper::Uranus, {"1990-12-11T05:12:19Z", "1990-12-17T21:51:30Z"}},
    };
    const std::unique_ptr<astro::Himmelsmodell> genau = astro::GenauerHimmel();
    for (const Fall& f : kFaelle) {
        astro::Himmelssuche s;
        s.von = JDAusIso(f.zeiten.front()) - 20;
        s.bis = JDAusIso(f.zeiten.back()) + 20;
        std::vector<long double> t;
        for (const Himmelsereignis& e : astro::HimmelsereignisseSuchen(*genau, s))
            if (e.art == Himmelsereignisart::PlanetenKonjunktion && e.koerper == std::vector<Koerper>{f.a, f.b})
                t.push_back(e.zeitpunkt);
        ASSERT_EQ(t.size(), f.zeiten.size()) << f.zeiten.front();
        for (std::size_t i = 0; i < t.size(); ++i)
            EXPECT_NEAR(static_cast<double>(t[i] - JDAusIso(f.zeiten[i])), 0, 2.0 / 24) << f.zeiten[i];
    }
    // the stationary point between Mercury's two minima with Uranus
    astro::Himmelssuche s;
    s.von = JDAusIso("1990-12-14T00:00:00Z");
    s.bis = s.von + 1;
    const std::vector<Himmelsereignis> e = astro::HimmelsereignisseSuchen(*genau, s);
    EXPECT_TRUE(std::any_of(e.begin(), e.end(), [](const Himmelsereignis& x) {
        return x.art == Himmelsereignisart::Stillstand && x.koerper == std::vector<Koerper>{Koerper::Merkur};
    }));
}

// A span that is no finite interval, or one of millions of days, gives none
// (and takes no samples).
TEST(Himmelssuche, UnsinnigeSpanne) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double kFaelle[][2] = {{2461406.5L, 2461406.5L}, {2461406.5L, 2461300.5L}, {nan, 2461406.5L},
                                      {2461406.5L, inf}, {-inf, inf}, {0, 1e7L}, {1e30L, 1e30L + 30}};
    for (const auto& f : kFaelle) {
        astro::Himmelssuche s;
        s.von = f[0];
        s.bis = f[1];
        EXPECT_TRUE(astro::HimmelsereignisseSuchen(astro::StandardHimmel(), s).empty()) << static_cast<double>(f[0]);
    }
}

// The new Moon before and after an instant are the search's new Moons
// around it, in both modes.
TEST(Himmelssuche, NeumondVorUndNach) {
    const std::unique_ptr<astro::Himmelsmodell> genau = astro::GenauerHimmel();
    for (const astro::Himmelsmodell* m : {&astro::StandardHimmel(), static_cast<const astro::Himmelsmodell*>(genau.get())}) {
        astro::Himmelssuche s;
        s.von = JDAusIso("2027-01-01T00:00:00Z");
        s.bis = s.von + 120;
        std::vector<long double> neu;
        for (const Himmelsereignis& e : astro::HimmelsereignisseSuchen(*m, s))
            if (e.art == Himmelsereignisart::Neumond) neu.push_back(e.zeitpunkt);
        ASSERT_GE(neu.size(), 4u);
        for (std::size_t i = 1; i + 1 < neu.size(); ++i) {
            EXPECT_NEAR(static_cast<double>(astro::NeumondVor(*m, neu[i] + 3) - neu[i]), 0, 1e-4);
            EXPECT_NEAR(static_cast<double>(astro::NeumondNach(*m, neu[i] - 3) - neu[i]), 0, 1e-4);
            // at the instant itself: before or at it, after it the next one
            EXPECT_NEAR(static_cast<double>(astro::NeumondVor(*m, neu[i]) - neu[i]), 0, 1e-4);
            EXPECT_NEAR(static_cast<double>(astro::NeumondNach(*m, neu[i] + 1e-3L) - neu[i + 1]), 0, 1e-4);
        }
    }
}

}  // namespace

namespace {

// The fitted models against their theories at random instants of 1800..2200:
// every body within 0.05" in direction and 2e-7 of its distance, the precise
// Moon within 0.25" and 1e-6 (it moves 0.25" in 0.5 s).
TEST(Himmelssuche, AnpassungGegenTheorie) {
    std::uint64_t zufall = 12345;
    const auto naechste = [&zufall] {
        zufall = zufall * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(zufall >> 11) / 9007199254740992.0;
    };
    for (const bool hoch : {false, true}) {
        const std::unique_ptr<astro::Himmelsmodell> angepasst =
            hoch ? astro::GenauerHimmel() : astro::AngepassterStandardHimmel();
        const astro::Himmelsmodell& direkt = hoch ? astro::GenauerHimmelDirekt() : astro::StandardHimmel();
        std::map<std::size_t, double> schlimmst;
        for (int i = 0; i < 150; ++i) {
            const long double t = 2378496.5L + naechste() * 146000.0L;
            for (const Koerper k : {Koerper::Sonne, Koerper::Mond, Koerper::Merkur, Koerper::Venus, Koerper::Mars,
                                    Koerper::Jupiter, Koerper::Saturn, Koerper::Uranus, Koerper::Neptun,
                                    Koerper::Pluto}) {
                const astro::EklOrt a = angepasst->Ort(k, t), d = direkt.Ort(k, t);
                const double w = std::acos(std::clamp(std::sin(a.breite) * std::sin(d.breite) +
                                                          std::cos(a.breite) * std::cos(d.breite) *
                                                              std::cos(a.laenge - d.laenge),
                                                      -1.0, 1.0)) *
                                 206264.806;
                schlimmst[astro::KoerperIndex(k)] = std::max(schlimmst[astro::KoerperIndex(k)], w);
                const bool mond = hoch && k == Koerper::Mond;
                EXPECT_LT(w, mond ? 0.25 : 0.05) << hoch << " " << astro::KoerperIndex(k) << " " << static_cast<double>(t);
                EXPECT_NEAR(a.entfernung / d.entfernung, 1.0, mond ? 1e-6 : 2e-7) << hoch << " " << astro::KoerperIndex(k);
            }
            EXPECT_NEAR(angepasst->Schiefe(t), direkt.Schiefe(t), 1e-8);
        }
        for (const auto& [k, w] : schlimmst) std::printf("%d body %zu: %.4f\"\n", hoch, k, w);
    }
}

}  // namespace
