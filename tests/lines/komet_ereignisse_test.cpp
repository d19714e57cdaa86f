// Rise, culmination and set of a comet or minor planet by the planets'
// fixed-position method, fed with the orbit's position the way the line
// engine feeds a planet's: B1950 ecliptic -> equator -> printed equinox ->
// equinox of date, UT taken for TT.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "astro/ereignis.h"

#include "astro/bahn.h"
#include "astro/praezession.h"
#include "lines/ortsdaten.h"
#include "referenz_daten.h"
#include "settings/einstellungen.h"

namespace {

using namespace astro;

BahnElemente ElementeAus(const referenz::KleinkoerperZeile& z) {
    const auto zahl = [](const std::string& s) { return std::strtod(s.c_str(), nullptr); };
    BahnElemente el;
    el.satz = z.art == "comet" ? BahnSatz::Komet : BahnSatz::Kleinplanet;
    el.T = std::strtold(z.T.c_str(), nullptr);
    el.q = zahl(z.q);
    el.Epoche = std::strtold(z.Epoche.c_str(), nullptr);
    el.M_grad = zahl(z.M);
    el.a = zahl(z.a);
    el.e = zahl(z.e);
    el.i_grad = zahl(z.i);
    el.Knoten_grad = zahl(z.Knoten);
    el.Perihel_grad = zahl(z.Perihel);
    el.aequinoktium = zahl(z.Aequinoktium);
    return el;
}

// Difference of two times of day [h], wrapped into -12..12.
double TageszeitDiff(double a, double b) { return std::remainder(a - b, 24.0); }

// The reference's dsg_* times are the method applied to the reference's own
// place of date. Our place lies within 13" of the reference's, which moves the
// times by about a second: 0.6 min, well inside the table's goal of 3 min.
TEST(KometEreignisse, GegenReferenz) {
    constexpr float kAequinokt = 2000.0f;  // the default printed equinox
    const auto zeilen = referenz::Kleinkoerper();
    ASSERT_EQ(zeilen.size(), 120u);
    for (const referenz::KleinkoerperZeile& z : zeilen) {
        SCOPED_TRACE(z.zeile);
        const Bahn b = BahnAusElementen(ElementeAus(z));
        const KometOrt o = KometPosition(b, JulDatumTT{z.jd_ut});
        ASSERT_EQ(o.status, BahnStatus::Konvergiert);

        // the engine's chain for a planet
        double alpha = 0.0, delta = 0.0;
        EklInAequ(o.lambda, o.beta, alpha, delta);
        lines::AequinoktiumAnpassen(alpha, delta, false, kAequinokt, z.jd_ut);
        PraezAequator(alpha, delta, EpocheJD(kAequinokt), z.jd_ut);

        const settings::OrtTyp ort{z.ort, z.laenge, z.breite};
        const Tageslauf lauf = lines::PlanetAufKulmUnt(z.jd_ut, alpha, delta, float(z.zone), ort);
        const Ereignis ereignisse[3] = {lauf.auf, lauf.kulm, lauf.unt};
        const double soll[3] = {z.dsg_auf, z.dsg_kulm, z.dsg_unt};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k == 0 ? "rise" : k == 1 ? "culmination" : "set");
            if (std::isnan(soll[k])) {
                EXPECT_FALSE(ereignisse[k].Da());
                continue;
            }
            ASSERT_TRUE(ereignisse[k].Da());
            const double diff_min = TageszeitDiff(ereignisse[k].Stunden(), soll[k]) * 60.0;
            EXPECT_NEAR(diff_min, 0.0, 0.6);
        }
    }
}

}  // namespace
