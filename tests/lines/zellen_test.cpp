// The cells of the Sun's day (golden and blue hour, day length), the
// azimuths of rise and set and the site's height, each against a dense scan
// of the altitude the mode's own search works on: the precise mode's apparent
// topocentric place (astro/genau.h), the default mode's short Sun of the
// hourly search (lines/aufkulmunt.h).

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#include "astro/ereignis.h"
#include "astro/genau.h"
#include "astro/genau_ereignisse.h"
#include "astro/koerper.h"
#include "lines/aufkulmunt.h"
#include "lines/ephemeriden.h"
#include "lines/ereignissuche.h"
#include "lines/genau_suche.h"
#include "text/spalten.h"
#include "text/zellen.h"
#include "werte/spalten.h"
#include "werte/zeilenwerte.h"

namespace {

using astro::Ereignis;
using astro::JulDatum;
using astro::Koerper;
using astro::OhneEreignis;
using astro::Tageslauf;

constexpr double kGrad = 3.14159265358979323846 / 180.0;

struct Fall {
    const char* was;
    settings::OrtTyp ort;
    JulDatum jd;  // noon of the local date, UT
    float zone;
};
// Mid-latitudes through the year, the white nights of 60 N (the Sun never
// below -6 deg), Tromso's polar day and night, 78 N, and the south.
const Fall kFaelle[] = {
    {"Haltern, July", {"Haltern", 7.19, 51.74}, 2453198.0L, 1.0f},
    {"Haltern, December", {"Haltern", 7.19, 51.74}, 2460665.0L, 1.0f},
    {"Helsinki, midsummer", {"Helsinki", 24.94, 60.17}, 2460483.0L, 3.0f},
    {"Tromso, June", {"Tromso", 18.96, 69.65}, 2460483.0L, 2.0f},
    {"Tromso, December", {"Tromso", 18.96, 69.65}, 2460666.0L, 1.0f},
    {"Tromso, early February", {"Tromso", 18.96, 69.65}, 2460709.0L, 1.0f},
    {"Longyearbyen, April", {"Longyearbyen", 15.6, 78.22}, 2460779.0L, 2.0f},
    {"Longyearbyen, October", {"Longyearbyen", 15.6, 78.22}, 2460959.0L, 2.0f},
    {"Sydney, June", {"Sydney", 151.21, -33.87}, 2460483.0L, 10.0f},
};

// The altitude the mode's search works on [rad] at t (UT).
struct Hoehe {
    const lines::GenauRechnung* genau;
    const Fall& f;
    double operator()(JulDatum t) const {
        if (genau != nullptr) {
            const astro::Beobachter b = astro::BeobachterAnlegen(f.ort.Laenge, f.ort.Breite, f.ort.Hoehe);
            return astro::TagesbahnHorizont(genau->TagesbahnVon(Koerper::Sonne, f.jd, f.zone), b, t).hoehe;
        }
        const double mjd0 = double(t - 2400000.5L);
        const double phi = static_cast<float>(f.ort.Breite) * kGrad;
        return std::asin(lines::SinHoehe(false, mjd0, 0.0, -static_cast<float>(f.ort.Laenge), std::cos(phi),
                                         std::sin(phi)));
    }
};

struct Kreuzung {
    JulDatum t;
    bool aufwaerts;
};

// The crossings of h0 [rad] over the local day, by a scan every 20 s, each
// closed by bisection; and the least and greatest altitude.
std::vector<Kreuzung> Abtasten(const Hoehe& hoehe, JulDatum t0, double h0, double& hmin, double& hmax) {
    constexpr int kSchritte = 4320;
    std::vector<Kreuzung> k;
    double vorher = hoehe(t0) - h0;
    hmin = hmax = vorher + h0;
    for (int i = 1; i <= kSchritte; ++i) {
        const JulDatum a = t0 + (i - 1) / static_cast<long double>(kSchritte), b = t0 + i / static_cast<long double>(kSchritte);
        const double jetzt = hoehe(b) - h0;
        hmin = std::fmin(hmin, jetzt + h0);
        hmax = std::fmax(hmax, jetzt + h0);
        if ((vorher < 0) != (jetzt < 0)) {
            JulDatum lo = a, hi = b;
            for (int n = 0; n < 30; ++n) {
                const JulDatum m = 0.5L * (lo + hi);
                if ((hoehe(m) - h0 < 0) == (vorher < 0)) lo = m;
                else hi = m;
            }
            k.push_back({0.5L * (lo + hi), vorher < 0});
        }
        vorher = jetzt;
    }
    return k;
}

// One bound's events against the scan: the morning's crossing upwards and the
// evening's downwards when the day has exactly one of each, or the reason.
void BoundPruefen(const Tageslauf& l, const std::vector<Kreuzung>& k, double h0, double hmin, double hmax,
                  double toleranz_tage) {
    if (hmax < h0 - 1e-4) {
        EXPECT_FALSE(l.auf.Da());
        EXPECT_EQ(l.auf.Grund(), OhneEreignis::NieAuf);
        return;
    }
    if (hmin > h0 + 1e-4) {
        EXPECT_FALSE(l.auf.Da());
        EXPECT_EQ(l.auf.Grund(), OhneEreignis::NieUnter);
        return;
    }
    // the scan's crossings of each way (a day with two of a way: only whether there is one)
    const Kreuzung* auf = nullptr;
    const Kreuzung* unt = nullptr;
    int n_auf = 0, n_unt = 0;
    for (const Kreuzung& x : k) {
        if (x.aufwaerts) {
            auf = &x;
            ++n_auf;
        } else {
            unt = &x;
            ++n_unt;
        }
    }
    EXPECT_EQ(l.auf.Da(), n_auf > 0);
    EXPECT_EQ(l.unt.Da(), n_unt > 0);
    if (n_auf == 1 && l.auf.Da()) {
        EXPECT_NEAR(double(l.auf.Zeitpunkt() - auf->t), 0.0, toleranz_tage);
    }
    if (n_unt == 1 && l.unt.Da()) {
        EXPECT_NEAR(double(l.unt.Zeitpunkt() - unt->t), 0.0, toleranz_tage);
    }
}

lines::Zeilenauftrag Auftrag(const Fall& f, Koerper k, const lines::GenauRechnung* genau, werte::Spalte spalte) {
    const astro::Objekt objekt = astro::Objekt::Von(k);
    return lines::Zeilenauftrag{
        .objekt = objekt,
        .bedarf = werte::ZeilenBedarf(werte::Spaltenwahl().Setzen(spalte), *objekt.Daten()),
        .jd = f.jd,
        .zone = f.zone,
        .ort = &f.ort,
        .planet = astro::IstPlanet(k) ? &astro::PlanetTabelle(astro::PlanetNummer(k)) : nullptr,
        .suche = genau != nullptr ? static_cast<const lines::Ereignissuche*>(genau) : &lines::StandardSuche(),
        .genau = genau,
    };
}

TEST(SonnenZellen, GoldeneUndBlaueStundeGegenAbtastung) {
    lines::GenauRechnung genau;
    for (const bool praezise : {false, true}) {
        for (const Fall& f : kFaelle) {
            SCOPED_TRACE(std::string(praezise ? "precise, " : "default, ") + f.was);
            const lines::GenauRechnung* g = praezise ? &genau : nullptr;
            const std::optional<werte::Zeilenwerte> w =
                lines::EphemeridenZeile(Auftrag(f, Koerper::Sonne, g, werte::Spalte::GoldeneStunde));
            ASSERT_TRUE(w);
            const JulDatum t0 = astro::LokaleMitternacht(f.jd, f.zone);
            const Hoehe hoehe{g, f};
            // the precise search closes to 0.09 s; the hourly parabolas of the short Sun to about a minute
            const double toleranz = praezise ? 1.0 / 86400.0 : 1.0 / 1440.0;
            const struct {
                double grad;
                const Tageslauf& lauf;
            } grenzen[] = {{6.0, w->licht_plus6}, {-4.0, w->licht_minus4}, {-6.0, w->licht_minus6}};
            for (const auto& b : grenzen) {
                SCOPED_TRACE(b.grad);
                double hmin = 0, hmax = 0;
                const std::vector<Kreuzung> k = Abtasten(hoehe, t0, b.grad * kGrad, hmin, hmax);
                BoundPruefen(b.lauf, k, b.grad * kGrad, hmin, hmax, toleranz);
            }
            // the cells' pairs are the bounds' crossings in the day's order
            const werte::Lichtstunde gold = werte::GoldeneStunde(*w);
            if (gold.morgen.auf.Da() && gold.morgen.unt.Da()) {
                EXPECT_LT(gold.morgen.auf.Zeitpunkt(), gold.morgen.unt.Zeitpunkt());
            }
            if (gold.abend.auf.Da() && gold.abend.unt.Da()) {
                EXPECT_LT(gold.abend.auf.Zeitpunkt(), gold.abend.unt.Zeitpunkt());
            }
        }
    }
}

// The azimuths at rise and set: the precise mode's at the scan's crossing of
// the body's threshold, the default mode's Sun from its short Sun there, its
// planets from the fixed place (cos A = sin delta' / cos phi on the horizon,
// against the declination the line prints for the equinox of date).
TEST(LaufZellen, AzimuteGegenAbtastung) {
    lines::GenauRechnung genau;
    int geprueft = 0;
    for (const bool praezise : {false, true}) {
        for (const Fall& f : kFaelle) {
            for (const Koerper k : {Koerper::Sonne, Koerper::Mond, Koerper::Venus, Koerper::Jupiter}) {
                if (!praezise && k == Koerper::Mond) continue;  // its geocentric short Moon: no scan of its own here
                SCOPED_TRACE(std::string(praezise ? "precise, " : "default, ") + f.was + ", " + astro::Daten(k).name);
                const lines::GenauRechnung* g = praezise ? &genau : nullptr;
                const std::optional<werte::Zeilenwerte> w =
                    lines::EphemeridenZeile(Auftrag(f, k, g, werte::Spalte::AufUntAzimut));
                ASSERT_TRUE(w);
                EXPECT_EQ(w->azimut_auf_grad.has_value(), w->lauf.auf.Da());
                EXPECT_EQ(w->azimut_unt_grad.has_value(), w->lauf.unt.Da());
                // rising in the east, setting in the west
                if (w->azimut_auf_grad) {
                    EXPECT_LT(*w->azimut_auf_grad, 180.0);
                }
                if (w->azimut_unt_grad) {
                    EXPECT_GT(*w->azimut_unt_grad, 180.0);
                }
                const double phi = f.ort.Breite * kGrad;
                if (praezise) {
                    const astro::Tagesbahn& bahn = genau.TagesbahnVon(k, f.jd, f.zone);
                    const astro::Beobachter b = astro::BeobachterAnlegen(f.ort.Laenge, f.ort.Breite);
                    const double h0 = k == Koerper::Sonne ? -50.0 / 60.0 * kGrad : (k == Koerper::Mond ? -34.0 / 60.0 * kGrad : 0.0);
                    const auto hoehe = [&](JulDatum t) {
                        const astro::Horizont x = astro::TagesbahnHorizont(bahn, b, t);
                        return x.hoehe + (k == Koerper::Mond ? x.halbmesser : 0.0);
                    };
                    std::vector<Kreuzung> kr;
                    constexpr int kSchritte = 4320;
                    const JulDatum t0 = astro::LokaleMitternacht(f.jd, f.zone);
                    double vorher = hoehe(t0) - h0;
                    for (int i = 1; i <= kSchritte; ++i) {
                        JulDatum lo = t0 + (i - 1) / static_cast<long double>(kSchritte), hi = t0 + i / static_cast<long double>(kSchritte);
                        const double jetzt = hoehe(hi) - h0;
                        if ((vorher < 0) != (jetzt < 0)) {
                            const bool auf = vorher < 0;
                            for (int n = 0; n < 30; ++n) {
                                const JulDatum m = 0.5L * (lo + hi);
                                if ((hoehe(m) - h0 < 0) == auf) lo = m;
                                else hi = m;
                            }
                            kr.push_back({0.5L * (lo + hi), auf});
                        }
                        vorher = jetzt;
                    }
                    for (const Kreuzung& x : kr) {
                        const std::optional<double>& a = x.aufwaerts ? w->azimut_auf_grad : w->azimut_unt_grad;
                        const astro::Ereignis& e = x.aufwaerts ? w->lauf.auf : w->lauf.unt;
                        if (!a || std::fabs(double(e.Zeitpunkt() - x.t)) > 1e-4) continue;  // another crossing of the day
                        EXPECT_NEAR(*a, astro::TagesbahnHorizont(bahn, b, x.t).azimut / kGrad, 0.01);
                        ++geprueft;
                    }
                } else if (k == Koerper::Sonne) {
                    double hmin = 0, hmax = 0;
                    const Hoehe hoehe{nullptr, f};
                    for (const Kreuzung& x :
                         Abtasten(hoehe, astro::LokaleMitternacht(f.jd, f.zone), -50.0 / 60.0 * kGrad, hmin, hmax)) {
                        const std::optional<double>& a = x.aufwaerts ? w->azimut_auf_grad : w->azimut_unt_grad;
                        if (!a) continue;
                        const double A = lines::AzimutKurz(false, x.t, -f.ort.Laenge, f.ort.Breite) / kGrad;
                        // the events within a minute of the scan: the Sun's azimuth moves a few tenths of a degree in it
                        EXPECT_NEAR(*a, A, 0.5);
                        ++geprueft;
                    }
                } else {
                    // the fixed place of date (printed for the equinox of date): on the horizon,
                    // cos A = sin delta' / cos phi
                    lines::Zeilenauftrag a = Auftrag(f, k, g, werte::Spalte::AufUntAzimut);
                    a.aequin_tag = true;
                    a.bedarf.Dazu(werte::Groesse::Aequator);
                    const std::optional<werte::Zeilenwerte> d = lines::EphemeridenZeile(a);
                    ASSERT_TRUE(d);
                    const double A = std::acos(std::sin(d->deklination_grad * kGrad) / std::cos(phi)) / kGrad;
                    if (d->azimut_auf_grad) {
                        EXPECT_NEAR(*d->azimut_auf_grad, A, 0.05);
                    }
                    if (d->azimut_unt_grad) {
                        EXPECT_NEAR(*d->azimut_unt_grad, 360.0 - A, 0.05);
                    }
                    ++geprueft;
                }
            }
        }
    }
    EXPECT_GT(geprueft, 60);
}

// The day length's cell: hours and minutes from rise to set, "immer" and
// "nie" in Tromso's polar day and night, in either mode, language and format.
TEST(SonnenZellen, TageslaengeImmerUndNie) {
    lines::GenauRechnung genau;
    const text::Textform de{}, en{text::Zeitformat::Klassisch, text::Sprache::En};
    const text::Textform de24{text::Zeitformat::H24, text::Sprache::De}, en12{text::Zeitformat::H12, text::Sprache::En};
    struct Fall {
        std::size_t fall;  // of kFaelle
        text::Textform form;
        const char* zelle;
    };
    const Fall faelle[] = {
        {3, de, "  immer"}, {3, en, " always"}, {4, de, "    nie"}, {4, en, "  never"},
        {0, de, " 16h21m"}, {0, de24, "  16:21"}, {0, en12, "  16:21"}, {1, de, "  7h47m"},
    };
    for (const bool praezise : {false, true}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(praezise ? "precise, " : "default, ") + kFaelle[f.fall].was + ", " + f.zelle);
            const std::optional<werte::Zeilenwerte> w = lines::EphemeridenZeile(
                Auftrag(kFaelle[f.fall], Koerper::Sonne, praezise ? &genau : nullptr, werte::Spalte::Tageslaenge));
            ASSERT_TRUE(w);
            std::string s;
            text::ZelleTageslaenge(s, *w, f.form);
            EXPECT_EQ(s, f.zelle);
        }
    }
}

// The day length is the time the Sun's centre stands above -50' on the local
// date, by the scan of the mode's altitude: also on a date with two sets
// (Longyearbyen, 26 August 2027: sets at 0:02 and 23:39, rises at 1:59).
TEST(SonnenZellen, TageslaengeGegenAbtastung) {
    lines::GenauRechnung genau;
    std::vector<Fall> faelle(std::begin(kFaelle), std::end(kFaelle));
    faelle.push_back({"Longyearbyen, 26 August 2027", {"Longyearbyen", 15.63, 78.22}, 2461644.0L, 2.0f});
    for (const bool praezise : {false, true}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(praezise ? "precise, " : "default, ") + f.was);
            const lines::GenauRechnung* g = praezise ? &genau : nullptr;
            const std::optional<werte::Zeilenwerte> w =
                lines::EphemeridenZeile(Auftrag(f, Koerper::Sonne, g, werte::Spalte::Tageslaenge));
            ASSERT_TRUE(w);
            const JulDatum t0 = astro::LokaleMitternacht(f.jd, f.zone);
            const double h0 = -50.0 / 60.0 * kGrad;
            double hmin = 0, hmax = 0;
            const std::vector<Kreuzung> k = Abtasten(Hoehe{g, f}, t0, h0, hmin, hmax);
            // the hours above h0 from the local midnight to the next
            double oben = 0;
            bool drueber = Hoehe{g, f}(t0) > h0;
            JulDatum seit = t0;
            for (const Kreuzung& x : k) {
                if (drueber) oben += double(x.t - seit) * 24.0;
                drueber = x.aufwaerts;
                seit = x.t;
            }
            if (drueber) oben += double(t0 + 1.0L - seit) * 24.0;
            if (f.was == faelle.back().was) {
                EXPECT_EQ(k.size(), 3U);
                EXPECT_NEAR(oben, 21.69, 0.02);
            }
            // two crossings' errors: the precise search's seconds, the hourly parabolas' minute
            const double toleranz = praezise ? 2.0 / 3600.0 : 2.0 / 60.0;
            const std::optional<double> h = werte::Tageslaenge(*w);
            ASSERT_TRUE(h);
            EXPECT_NEAR(*h, oben, toleranz);
        }
    }
}

TEST(LaufZellen, StundenOben) {
    const auto um = [](double h) { return Ereignis::Um(h, 2451545.0L + h / 24, 2451545.0L); };
    struct Fall {
        const char* was;
        Ereignis auf, unt;
        std::optional<double> stunden;
    };
    const Fall faelle[] = {
        {"rise before set", um(4.5), um(20.75), 16.25},
        {"up at midnight: sets before it rises", um(1.5), um(0.25), 22.75},
        {"rises, sets on the next date", um(3.0), Ereignis::Keins(OhneEreignis::NichtAmTag), 21.0},
        {"set, rose on the date before", Ereignis::Keins(OhneEreignis::NichtAmTag), um(2.0), 2.0},
        {"polar day", Ereignis::Keins(OhneEreignis::NieUnter), Ereignis::Keins(OhneEreignis::NieUnter), 24.0},
        {"polar night", Ereignis::Keins(OhneEreignis::NieAuf), Ereignis::Keins(OhneEreignis::NieAuf), 0.0},
        {"neither event, crosses on other days", Ereignis::Keins(OhneEreignis::NichtAmTag),
         Ereignis::Keins(OhneEreignis::NichtAmTag), std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Tageslauf l;
        l.auf = f.auf;
        l.unt = f.unt;
        EXPECT_EQ(astro::StundenOben(l), f.stunden);
    }
    // from every crossing of the date: up from midnight when the first is a set, after the last when it is a rise
    using astro::Ereignisart;
    struct Alle {
        const char* was;
        std::vector<astro::Tagesereignis> alle;
        double stunden;
    };
    const Alle alle[] = {
        {"two sets", {{Ereignisart::Unt, um(0.0 + 2.0 / 60)}, {Ereignisart::Auf, um(1.0 + 59.0 / 60)},
                      {Ereignisart::Kulm, um(13.0)}, {Ereignisart::Unt, um(23.0 + 39.0 / 60)}},
         2.0 / 60 + 23.0 + 39.0 / 60 - (1.0 + 59.0 / 60)},
        {"two rises", {{Ereignisart::Auf, um(0.5)}, {Ereignisart::Unt, um(2.0)}, {Ereignisart::Auf, um(3.0)}}, 22.5},
        {"rise and set", {{Ereignisart::Auf, um(4.5)}, {Ereignisart::Unt, um(20.75)}}, 16.25},
    };
    for (const Alle& f : alle) {
        SCOPED_TRACE(f.was);
        EXPECT_NEAR(*astro::StundenOben(Tageslauf{}, f.alle), f.stunden, 1e-9);
    }
    // no crossing at all: the line's own reason
    Tageslauf polar;
    polar.auf = polar.unt = Ereignis::Keins(OhneEreignis::NieUnter);
    EXPECT_EQ(astro::StundenOben(polar, {}), 24.0);
}

// The dip of the horizon from the site's height lowers the precise Sun's
// threshold: its rise and set at H metres are where the sea-level altitude
// crosses -50' - 1.76' sqrt(H) (the height's own parallax of the Sun is some
// 0.01"), and twilight and the golden hour stay.
TEST(LaufZellen, OrtsHoeheSenktDieSchwelle) {
    EXPECT_NEAR(astro::Kimmtiefe(100.0) / kGrad * 60.0, 17.6, 1e-9);
    EXPECT_EQ(astro::Kimmtiefe(0.0), 0.0);
    lines::GenauRechnung genau;
    int geprueft = 0;
    for (const double meter : {0.0, 250.0, 1000.0, 4000.0}) {
        for (const Fall& f0 : kFaelle) {
            SCOPED_TRACE(std::string(f0.was) + ", " + std::to_string(meter) + " m");
            Fall f = f0;
            f.ort.Hoehe = meter;
            const std::optional<werte::Zeilenwerte> w =
                lines::EphemeridenZeile(Auftrag(f, Koerper::Sonne, &genau, werte::Spalte::GoldeneStunde));
            const std::optional<werte::Zeilenwerte> l =
                lines::EphemeridenZeile(Auftrag(f, Koerper::Sonne, &genau, werte::Spalte::AufKulmUnt));
            const std::optional<werte::Zeilenwerte> w0 =
                lines::EphemeridenZeile(Auftrag(f0, Koerper::Sonne, &genau, werte::Spalte::GoldeneStunde));
            ASSERT_TRUE(w && l && w0);
            const double h0 = -50.0 / 60.0 * kGrad - 1.76 / 60.0 * std::sqrt(meter) * kGrad;
            double hmin = 0, hmax = 0;
            const std::vector<Kreuzung> k =
                Abtasten(Hoehe{&genau, f0}, astro::LokaleMitternacht(f.jd, f.zone), h0, hmin, hmax);
            BoundPruefen(l->lauf, k, h0, hmin, hmax, 2.0 / 86400.0);
            // the golden hour's bounds keep their altitudes: within the height's parallax of the Sun
            for (const auto& [a, b] : {std::pair{&w->licht_plus6, &w0->licht_plus6}, {&w->licht_minus4, &w0->licht_minus4}})
                if (a->auf.Da() && b->auf.Da()) {
                    EXPECT_NEAR(double(a->auf.Zeitpunkt() - b->auf.Zeitpunkt()), 0.0, 1.0 / 86400.0);
                }
            ++geprueft;
        }
    }
    EXPECT_EQ(geprueft, 4 * static_cast<int>(std::size(kFaelle)));
}

// The illuminated fraction and the days since new Moon against PyEphem's
// phase and Moon age of physical.csv (40 dates 1950-2050 for each body,
// geocentric, jd as UT).
TEST(LaufZellen, BeleuchtungUndMondalterGegenPyEphem) {
    struct Zeile {
        JulDatum jd;
        std::string koerper;
        double prozent, alter;
    };
    std::vector<Zeile> zeilen;
    std::ifstream ein(std::string(ZYL_REFERENZ) + "/physical.csv");
    std::string z;
    while (std::getline(ein, z)) {
        std::vector<std::string> f;
        std::stringstream ss(z);
        std::string feld;
        while (std::getline(ss, feld, ',')) f.push_back(feld);
        if (f.size() < 5 || f[0] == "jd") continue;
        zeilen.push_back({std::stold(f[0]), f[2], std::stod(f[4]), f.size() > 9 && !f[9].empty() ? std::stod(f[9]) : -1});
    }
    ASSERT_GT(zeilen.size(), 300u);
    lines::GenauRechnung genau;
    const settings::OrtTyp ort{"Greenwich", 0.0, 51.48};
    // the bounds of each mode [%]; the days since new Moon [d]
    struct Grenze {
        const char* koerper;
        double entwurf, hoch;
    };
    // (measured: the default Moon 0.21 %, Mercury and Jupiter 0.02 %, the rest below 0.005 %; the precise
    // Moon 0.012 %, Mercury 0.004 %, the rest 0.0005 %, PyEphem's rounding; the ages 0.14 and 0.08 min)
    const Grenze grenzen[] = {{"Sun", 1e-9, 1e-9},    {"Moon", 0.4, 0.03},     {"Mercury", 0.05, 0.01},
                              {"Venus", 0.01, 0.002},  {"Mars", 0.01, 0.002},   {"Jupiter", 0.05, 0.002},
                              {"Saturn", 0.01, 0.002}, {"Uranus", 0.01, 0.002}, {"Neptune", 0.01, 0.002},
                              {"Pluto", 0.01, 0.002}};
    const std::pair<const char*, Koerper> namen[] = {
        {"Sun", Koerper::Sonne},     {"Moon", Koerper::Mond},      {"Mercury", Koerper::Merkur},
        {"Venus", Koerper::Venus},   {"Mars", Koerper::Mars},      {"Jupiter", Koerper::Jupiter},
        {"Saturn", Koerper::Saturn}, {"Uranus", Koerper::Uranus},  {"Neptune", Koerper::Neptun},
        {"Pluto", Koerper::Pluto}};
    int geprueft = 0;
    for (const bool praezise : {false, true}) {
        for (const Grenze& g : grenzen) {
            Koerper k = Koerper::Sonne;
            for (const auto& [n, kk] : namen)
                if (std::string(n) == g.koerper) k = kk;
            for (const Zeile& r : zeilen) {
                if (r.koerper != g.koerper) continue;
                SCOPED_TRACE(std::string(praezise ? "precise " : "default ") + r.koerper + " " +
                             std::to_string(double(r.jd)));
                const Fall f{"", ort, r.jd, 0.0f};
                lines::Zeilenauftrag a = Auftrag(f, k, praezise ? &genau : nullptr, werte::Spalte::Beleuchtung);
                a.bedarf.Dazu(werte::ZeilenBedarf(werte::Spaltenwahl().Setzen(werte::Spalte::MondalterTage),
                                                  astro::Daten(k)));
                const std::optional<werte::Zeilenwerte> w = lines::EphemeridenZeile(a);
                ASSERT_TRUE(w);
                EXPECT_NEAR(w->beleuchtet_prozent, r.prozent, praezise ? g.hoch : g.entwurf);
                if (k == Koerper::Mond && r.alter >= 0) {
                    EXPECT_NEAR(double(w->tage_seit_neumond), r.alter, 0.5 / 1440.0);
                }
                ++geprueft;
            }
        }
    }
    EXPECT_GT(geprueft, 600);
}

// Each new cell as wide as its header, in either language and time format,
// with values and without (the polar day and night, a day without an event).
TEST(LaufZellen, ZelleSoBreitWieIhrKopf) {
    lines::GenauRechnung genau;
    const std::pair<werte::Spalte, Koerper> zellen[] = {
        {werte::Spalte::AufUntAzimut, Koerper::Mond},  {werte::Spalte::AufUntAzimut, Koerper::Venus},
        {werte::Spalte::Tageslaenge, Koerper::Sonne},  {werte::Spalte::GoldeneStunde, Koerper::Sonne},
        {werte::Spalte::BlaueStunde, Koerper::Sonne},  {werte::Spalte::Beleuchtung, Koerper::Saturn},
        {werte::Spalte::Phasenname, Koerper::Mond},    {werte::Spalte::MondalterTage, Koerper::Mond},
    };
    int geprueft = 0;
    for (const bool praezise : {false, true}) {
        for (const Fall& f : kFaelle) {
            for (const auto& [spalte, k] : zellen) {
                const werte::Spaltenwahl wahl = werte::Spaltenwahl().Setzen(spalte);
                const std::optional<werte::Zeilenwerte> w =
                    lines::EphemeridenZeile(Auftrag(f, k, praezise ? &genau : nullptr, spalte));
                ASSERT_TRUE(w);
                for (const text::Zeitformat z : {text::Zeitformat::Klassisch, text::Zeitformat::H24, text::Zeitformat::H12})
                    for (const text::Sprache sp : {text::Sprache::De, text::Sprache::En}) {
                        const text::Textform form{z, sp};
                        const astro::Objekt o = astro::Objekt::Von(k);
                        const std::string kopf = text::KopfZeile(wahl, o, f.zone, true, form);
                        const std::string zelle = text::Zellen(wahl, o, *w, form);
                        EXPECT_FALSE(kopf.empty());
                        EXPECT_EQ(zelle.size(), kopf.size()) << f.was << ": \"" << kopf << "\" / \"" << zelle << "\"";
                        ++geprueft;
                    }
            }
        }
    }
    EXPECT_EQ(geprueft, 2 * static_cast<int>(std::size(kFaelle)) * 8 * 6);
}

}  // namespace
