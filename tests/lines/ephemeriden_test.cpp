#include "lines/ephemeriden.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "astro/koerper.h"
#include "astro/mond.h"
#include "astro/planeten.h"
#include "lines/ereignissuche.h"
#include "lines/ortsdaten.h"
#include "lines/zeile_hilfe.h"
#include "referenz_daten.h"

namespace {

using astro::Koerper;
using astro::Objekt;
using werte::Spalte;
using werte::Spaltenwahl;

const settings::OrtTyp kHaltern{"Haltern", 7.19, 51.74};

// Switches of a line.
Spaltenwahl Wahl(std::initializer_list<Spalte> spalten) {
    Spaltenwahl w;
    for (const Spalte s : spalten) w.Setzen(s);
    return w;
}

lines::Zeilenauftrag Auftrag(Objekt objekt, const Spaltenwahl& o, long double jd) {
    return lines::Zeilenauftrag{
        .objekt = objekt,
        .bedarf = objekt.Daten() ? werte::ZeilenBedarf(o, *objekt.Daten()) : werte::Bedarf{},
        .jd = jd,
        .zone = 1.0f,
        .ort = &kHaltern,
        .aequinokt = 2000.0f,
        .planet = nullptr,
        .suche = &lines::StandardSuche(),
    };
}

// The age cell is 14.8 days per unit of the phase value x (half a synodic
// month, rounded). On 2005 Jan 23, 12h UT, x = 0.88277 and 14.8 x = 13.065 d,
// 0.015 d above the cell's rounding boundary: "   13.1" by that formula, where
// a factor of 14.77 would print 13.0.
TEST(EphemeridenZeile, MondalterNachDerFormel) {
    const long double jd = 2453394.0L;
    double laenge = 0, breite = 0, entf = 0, x = 0;
    astro::MondPosition(jd, laenge, breite, entf, x);
    ASSERT_NEAR(x, 0.88277, 5e-6);
    const Spaltenwahl o = Wahl({Spalte::Mondphase, Spalte::Mondalter});
    EXPECT_EQ(testhilfe::Zellen(Auftrag(Objekt::Von(Koerper::Mond), o, jd), o), "   0.88   13.1");
}

// The Moon's age from physical.csv (days since new Moon, from the true
// elongation) against the line's: that of the phase value differs by up to
// 0.84 d, and counts back from the next new Moon while waning; a sanity row.
TEST(EphemeridenZeile, MondalterGegenReferenz) {
    constexpr double kSynodischerMonat = 29.530589;  // [d]
    std::ifstream ein(std::string(ZYL_REFERENZ) + "/physical.csv");
    std::string zeile;
    std::getline(ein, zeile);
    int n = 0;
    while (std::getline(ein, zeile)) {
        const auto f = referenz::Felder(zeile, ',');
        if (f.size() < 10 || f[2] != "Moon") continue;
        SCOPED_TRACE(f[1]);
        ++n;
        const long double jd = std::strtold(f[0].c_str(), nullptr);
        const double alter = std::stod(f[9]);
        const std::optional<werte::Zeilenwerte> z =
            lines::EphemeridenZeile(Auftrag(Objekt::Von(Koerper::Mond), Wahl({Spalte::Mondalter}), jd));
        ASSERT_TRUE(z);
        const double unseres = double(z->mondalter_tage);
        const double erwartet = unseres >= 0.0 ? alter : alter - kSynodischerMonat;
        EXPECT_NEAR(unseres, erwartet, 1.0);
    }
    EXPECT_EQ(n, 40);
}

// A point fixed at azimuth 0, altitude 0 (the north point): hour angle 12 h,
// declination 90 deg - phi = 38.26 deg at 51.74 N; for the equinox of date its
// right ascension is the local sidereal time + 12 h.
TEST(EphemeridenZeile, Nordpunkt) {
    const long double jd = 2453198.0L;
    lines::Zeilenauftrag a = Auftrag(Objekt::Von(Koerper::Nordpunkt), Wahl({Spalte::RaDe, Spalte::AzimKoor}), jd);
    a.aequin_tag = true;
    const std::optional<werte::Zeilenwerte> z = lines::EphemeridenZeile(a);
    ASSERT_TRUE(z);
    EXPECT_NEAR(z->deklination_grad, 90.0 - 51.74, 1.0 / 3600);
    const double lst = lines::Sternzeit(jd, 7.19f) * 15.0;
    EXPECT_NEAR(std::remainder(z->rektaszension_grad - lst - 180.0, 360.0) * 3600, 0.0, 1.0);
    EXPECT_NEAR(std::remainder(z->azimut_grad, 360.0) * 3600, 0.0, 1.0);
    EXPECT_NEAR(z->hoehe_grad * 3600, 0.0, 1.0);
}

// The fixed-position events belong to one transit, not to the local date:
// Uranus at Haltern on 2004 Jun 28 culminates at 4h37m MEZ and sets at 9h46m,
// but rose at 23h29m the evening before. Each event carries its instant and
// the local date of that instant, so a writer of instants can tell.
TEST(EphemeridenZeile, AufgangAmVorabend) {
    const long double jd = 2453185.0L;  // 2004 Jun 28, 12h UT
    lines::Zeilenauftrag a = Auftrag(Objekt::Von(Koerper::Uranus), Wahl({Spalte::AufKulmUnt}), jd);
    a.planet = &astro::PlanetTabelle(astro::PlanetNummer(Koerper::Uranus));
    const std::optional<werte::Zeilenwerte> z = lines::EphemeridenZeile(a);
    ASSERT_TRUE(z);
    const astro::Tageslauf& l = z->lauf;
    ASSERT_TRUE(l.auf.Da() && l.kulm.Da() && l.unt.Da());
    EXPECT_NEAR(l.auf.Stunden(), 23.0 + 29.0 / 60.0, 1.0 / 60.0);
    EXPECT_EQ(l.auf.Tag(), 2453184.0L);   // Jun 27
    EXPECT_EQ(l.kulm.Tag(), 2453185.0L);  // Jun 28
    EXPECT_EQ(l.unt.Tag(), 2453185.0L);
    EXPECT_LT(l.auf.Zeitpunkt(), l.kulm.Zeitpunkt());
    EXPECT_LT(l.kulm.Zeitpunkt(), l.unt.Zeitpunkt());
    // the time of day of each instant on its date, in zone +1 (the cell's
    // hours are the method's, with its day start 0.864 s early)
    for (const astro::Ereignis& e : {l.auf, l.kulm, l.unt}) {
        const double stunden = double((e.Zeitpunkt() - (e.Tag() - 0.5L) + 1.0L / 24.0L) * 24.0L);
        EXPECT_NEAR(stunden, e.Stunden(), 1.0 / 3600.0);
    }
}

// An object number that names no body has no line.
TEST(EphemeridenZeile, OhneKoerperKeinOrt) {
    for (const int16_t nummer : {int16_t(-5), int16_t(10), int16_t(9)}) {
        SCOPED_TRACE(nummer);
        EXPECT_FALSE(lines::OrtBekannt(Auftrag(Objekt::AusNummer(nummer, 12), Wahl({Spalte::RaDe}), 2453198.0L)));
    }
}

}  // namespace
