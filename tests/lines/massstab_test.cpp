// The yardstick of the default mode's measurement (werkzeuge/genauigkeit):
// its definitions against the reference files, and the largest errors the
// README states, recomputed from the cases the long runs found.

#include "massstab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "astro/koerper.h"
#include "astro/planeten.h"
#include "lines/ephemeriden.h"
#include "lines/ereignissuche.h"
#include "referenz_daten.h"
#include "werte/spalten.h"

namespace {

using astro::JulDatum;
using astro::Koerper;

// The yardstick's target for a body of riseset.csv (its MoonGeo rows are the
// default's definition of the Moon).
bool ZielFuer(const std::string& name, werkzeug::Ziel& ziel) {
    static const std::map<std::string, Koerper> kNamen = {
        {"Sun", Koerper::Sonne},       {"MoonGeo", Koerper::Mond},   {"Mercury", Koerper::Merkur},
        {"Venus", Koerper::Venus},     {"Mars", Koerper::Mars},      {"Jupiter", Koerper::Jupiter},
        {"Saturn", Koerper::Saturn},   {"Uranus", Koerper::Uranus},  {"Neptune", Koerper::Neptun},
        {"Pluto", Koerper::Pluto}};
    if (name.rfind("Twilight", 0) == 0) {
        ziel = werkzeug::DaemmerungsZiel(std::stod(name.substr(8)));
        return true;
    }
    const auto k = kNamen.find(name);
    if (k == kNamen.end()) return false;
    ziel = werkzeug::ZielVon(k->second);
    return true;
}

// The largest distance [min] of each reference time (hours after midnight)
// from the yardstick's nearest event; events of either within 2 minutes of a
// midnight may lie on the other date and are not counted as missing.
double Abstand(const std::vector<double>& soll, const std::vector<JulDatum>& ist, JulDatum mitternacht, int& fehlend) {
    double groesster = 0;
    for (const double h : soll) {
        double d = 1e9;
        for (const JulDatum t : ist) d = std::fmin(d, std::fabs(double(t - mitternacht) * 24.0 - h) * 60.0);
        groesster = std::fmax(groesster, d);
    }
    for (const JulDatum t : ist) {
        const double h = double(t - mitternacht) * 24.0;
        if (h < 2.0 / 60.0 || h > 24.0 - 2.0 / 60.0) continue;
        bool da = false;
        for (const double s : soll) da = da || std::fabs(s - h) * 60.0 < 1.0;
        if (!da) ++fehlend;
    }
    return groesster;
}

}  // namespace

// Every fourth date of riseset.csv (four sites, 1950-2050): the yardstick's
// events against PyEphem's, the days without an event included. The planets'
// rows are topocentric, the yardstick's geocentric (the default's definition):
// some seconds for Venus and Mars.
TEST(Massstab, GegenReferenz) {
    struct Grenze {
        const char* koerper;
        double minuten;
    };
    const std::vector<referenz::RiseSetZeile> zeilen = referenz::LeseRiseSet();
    std::map<std::string, double> groesste;
    std::map<std::string, int> datum_nummer;
    int verglichen = 0, fehlend = 0;
    for (const referenz::RiseSetZeile& z : zeilen) {
        werkzeug::Ziel ziel{};
        if (!ZielFuer(z.koerper, ziel)) continue;
        const std::string tag = z.ort + z.datum;
        if (!datum_nummer.count(tag)) datum_nummer[tag] = static_cast<int>(datum_nummer.size());
        if (datum_nummer[tag] % 4 != 0) continue;
        SCOPED_TRACE(z.ort + " " + z.datum + " " + z.koerper);
        const werkzeug::Massstab massstab(z.jd_mitternacht);
        const werkzeug::Verlauf v = massstab.Suchen(ziel, astro::BeobachterAnlegen(z.laenge, z.breite));
        std::vector<JulDatum> auf, unt, kulm;
        for (const JulDatum t : v.auf) auf.push_back(t);
        for (const JulDatum t : v.unt) unt.push_back(t);
        for (const JulDatum t : v.obere) kulm.push_back(t);
        const auto am_tag = [&](std::vector<JulDatum> ts) {
            std::vector<JulDatum> r;
            for (const JulDatum t : ts)
                if (t >= z.jd_mitternacht - 0.01L && t < z.jd_mitternacht + 1.01L) r.push_back(t);
            return r;
        };
        double d = Abstand(z.auf, am_tag(auf), z.jd_mitternacht, fehlend);
        d = std::fmax(d, Abstand(z.unt, am_tag(unt), z.jd_mitternacht, fehlend));
        if (ziel.schwelle_grad > -1.0) d = std::fmax(d, Abstand(z.kulm, am_tag(kulm), z.jd_mitternacht, fehlend));
        groesste[z.koerper] = std::fmax(groesste[z.koerper], d);
        ++verglichen;
    }
    EXPECT_EQ(fehlend, 0);
    EXPECT_GT(verglichen, 500);
    // measured: Sun, MoonGeo, twilight 0.003 min; the planets by their
    // parallax, Venus 0.12, Mars 0.09, Mercury 0.07, the others below 0.03
    const Grenze kGrenzen[] = {{"Sun", 0.005},      {"MoonGeo", 0.005}, {"Twilight6", 0.005}, {"Twilight12", 0.005},
                               {"Twilight18", 0.005}, {"Mercury", 0.1},  {"Venus", 0.15},     {"Mars", 0.12},
                               {"Jupiter", 0.04},   {"Saturn", 0.03},   {"Uranus", 0.01},     {"Neptune", 0.01},
                               {"Pluto", 0.03}};
    for (const Grenze& g : kGrenzen) EXPECT_LT(groesste[g.koerper], g.minuten) << g.koerper;
}

namespace {

// The nearest event of ts to t [min from it]; 1e9 when there is none within 0.75 d.
double Fehler(JulDatum t, const std::vector<JulDatum>& ts) {
    double f = 1e9;
    for (const JulDatum x : ts)
        if (std::fabs(double(t - x)) < 0.75 && std::fabs(double(t - x)) * 1440.0 < std::fabs(f))
            f = double(t - x) * 1440.0;
    return f;
}

}  // namespace

// The worst cases the README states for the default mode, from the long runs
// of entwurf_messen (their table instants as it printed them): the default's
// event less the yardstick's [min], of rise and set the larger; and Saturn's
// place in 1801.
TEST(Massstab, GroessteFehlerDesStandards) {
    struct Fall {
        const char* was;
        Koerper koerper;
        double tiefe_grad;  // twilight; 0: the body's own event
        bool kulmination;   // else rise or set
        JulDatum jd, mitternacht;
        float zone;
        double breite, laenge, soll_minuten;
    };
    const Fall kFaelle[] = {
        {"Sun at the North Pole, 2075 Mar 18", Koerper::Sonne, 0, false, 2479014.988702L, 2479014.458333L, 1.0f,
         90.0, 10.879010, -28.19},
        {"civil twilight at 65.9 N, 2114 May 12", Koerper::Sonne, 6, false, 2493313.993185L, 2493313.625000L, -3.0f,
         65.943620, -52.159382, -8.24},
        {"Moon at 63.4 S, 2194 Feb 3", Koerper::Mond, 0, false, 2522435.651498L, 2522434.750000L, -6.0f, -63.411183,
         -87.756715, -9.95},
        {"Moon's culmination at 79.9 N, 2099 Oct 13", Koerper::Mond, 0, true, 2487989.632288L, 2487989.166667L, 8.0f,
         79.865751, 113.120624, -28.45},
        {"Mercury at 48.7 N, 2007 Oct 25", Koerper::Merkur, 0, false, 2454399.241291L, 2454398.416667L, 2.0f, 48.684461,
         29.918125, -22.85},
        {"Jupiter at 45.6 N, 2017 Apr 3", Koerper::Jupiter, 0, false, 2457846.515462L, 2457846.083333L, 10.0f,
         45.560443, 156.259604, -16.59},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        const settings::OrtTyp ort{"", f.laenge, f.breite};
        const werkzeug::Massstab massstab(f.mitternacht);
        const werkzeug::Ziel ziel =
            f.tiefe_grad > 0 ? werkzeug::DaemmerungsZiel(f.tiefe_grad) : werkzeug::ZielVon(f.koerper);
        const werkzeug::Verlauf v = massstab.Suchen(ziel, astro::BeobachterAnlegen(f.laenge, f.breite));
        astro::Tageslauf lauf;
        if (f.tiefe_grad > 0) {
            lauf = lines::StandardSuche().Daemmerung(f.jd, f.zone, ort, float(f.tiefe_grad));
        } else {
            const std::optional<werte::Zeilenwerte> z = werkzeug::StandardZeile(f.koerper, f.jd, f.zone, ort);
            ASSERT_TRUE(z.has_value());
            lauf = z->lauf;
        }
        double fehler = 0;
        if (f.kulmination) {
            ASSERT_TRUE(lauf.kulm.Da());
            fehler = Fehler(lauf.kulm.Zeitpunkt(), v.obere);
        } else {
            const double a = lauf.auf.Da() ? Fehler(lauf.auf.Zeitpunkt(), v.auf) : 0.0;
            const double u = lauf.unt.Da() ? Fehler(lauf.unt.Zeitpunkt(), v.unt) : 0.0;
            fehler = std::fabs(a) > std::fabs(u) ? a : u;
        }
        EXPECT_NEAR(fehler, f.soll_minuten, 0.02);
    }
    // Saturn's mean elements in 1801: 4.0 degrees off
    const settings::OrtTyp ort{"", 135.498408, 1.971835};
    const std::optional<werte::Zeilenwerte> z = werkzeug::StandardZeile(Koerper::Saturn, 2378902.663081L, 9.0f, ort);
    ASSERT_TRUE(z.has_value());
    double alpha = 0, delta = 0, entfernung = 0;
    werkzeug::Massstab(2378902.125000L).GeometrischJ2000(Koerper::Saturn, 2378902.663081L, alpha, delta, entfernung);
    const double a = z->rektaszension_grad * M_PI / 180.0, d = z->deklination_grad * M_PI / 180.0;
    const double winkel =
        std::acos(std::sin(d) * std::sin(delta) + std::cos(d) * std::cos(delta) * std::cos(a - alpha)) * 180.0 / M_PI;
    EXPECT_NEAR(winkel * 3600.0, 14412.86, 1.0);
}
