#include "astro/praezession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "referenz_daten.h"

namespace {

using namespace astro;
using referenz::GradInRad;
using referenz::RadInGrad;

constexpr double PI = 3.14159265358979324;

// The reference frames B1950 and of date are related by the IAU 1976
// precession (ERFA pmat76, obl80). The shortened coefficients stay within a
// few milliarcseconds over the reference's century; 0.01" allows for them.
constexpr double kTolPraezSek = 0.01;

const char* const kKoerper[] = {"Sun",    "Moon",   "Mercury", "Venus",   "Mars",
                                "Jupiter", "Saturn", "Uranus",  "Neptune", "Pluto"};

// Both directions, B1950 -> date and date -> B1950 (negative t).
TEST(Praezession, GegenReferenz) {
    for (const char* k : kKoerper) {
        const auto b1950 = referenz::Positionen(k, "B1950");
        const auto datum = referenz::Positionen(k, "date");
        ASSERT_EQ(b1950.size(), datum.size());
        for (std::size_t n = 0; n < b1950.size(); ++n) {
            for (const bool rueckwaerts : {false, true}) {
                const referenz::Position& von = rueckwaerts ? datum[n] : b1950[n];
                const referenz::Position& nach = rueckwaerts ? b1950[n] : datum[n];
                SCOPED_TRACE(von.zeile + (rueckwaerts ? " to B1950" : " to date"));
                const JulDatum jd1 = rueckwaerts ? von.jd : kB1950;
                const JulDatum jd2 = rueckwaerts ? kB1950 : von.jd;

                double laenge = GradInRad(von.lon_grad), breite = GradInRad(von.lat_grad);
                PraezEkliptik(laenge, breite, jd1, jd2);
                EXPECT_NEAR(referenz::WinkelDiffSek(RadInGrad(laenge), nach.lon_grad) *
                                std::cos(GradInRad(nach.lat_grad)),
                            0.0, kTolPraezSek);
                EXPECT_NEAR((RadInGrad(breite) - nach.lat_grad) * 3600.0, 0.0, kTolPraezSek);

                double rekt = GradInRad(von.ra_grad), dekl = GradInRad(von.dec_grad);
                PraezAequator(rekt, dekl, jd1, jd2);
                EXPECT_NEAR(referenz::WinkelDiffSek(RadInGrad(rekt), nach.ra_grad) *
                                std::cos(GradInRad(nach.dec_grad)),
                            0.0, kTolPraezSek);
                EXPECT_NEAR((RadInGrad(dekl) - nach.dec_grad) * 3600.0, 0.0, kTolPraezSek);
            }
        }
    }
}

// Ecliptic to equatorial of B1950 against the reference's rotation with the
// IAU 1980 obliquity of 1950 (23.4457932 deg); the fixed 23.44579 deg differs
// by 0.011", the tolerance.
TEST(Praezession, EklInAequGegenReferenz) {
    constexpr double kTolSek = 0.015;
    for (const char* k : kKoerper) {
        for (const referenz::Position& z : referenz::Positionen(k, "B1950")) {
            SCOPED_TRACE(z.zeile);
            double rekt = 0.0, dekl = 0.0;
            EklInAequ(GradInRad(z.lon_grad), GradInRad(z.lat_grad), rekt, dekl);
            EXPECT_NEAR(referenz::WinkelDiffSek(RadInGrad(rekt), z.ra_grad) *
                            std::cos(GradInRad(z.dec_grad)),
                        0.0, kTolSek);
            EXPECT_NEAR((RadInGrad(dekl) - z.dec_grad) * 3600.0, 0.0, kTolSek);
        }
    }
}

// Ecliptic <-> equatorial: special points (with their equatorial place) and
// points checked by the round trip alone.
struct EklFall {
    const char* name;
    double laenge, breite;  // [rad]
    bool bekannt;           // rekt, dekl known
    double rekt, dekl;      // expected [rad]
};
TEST(Praezession, EklInAequUndZurueck) {
    const double eps = GradInRad(23.44579);
    const EklFall faelle[] = {
        {"vernal equinox", 0.0, 0.0, true, 0.0, 0.0},
        {"summer solstice", PI / 2, 0.0, true, PI / 2, eps},
        {"autumnal equinox: RA 12h, zero denominator", PI, 0.0, true, PI, 0.0},
        {"winter solstice, from a negative longitude", -PI / 2, 0.0, true, -PI / 2, -eps},
        {"ecliptic north pole: RA 18h", 1.0, PI / 2, true, -PI / 2, PI / 2 - eps},
        {"south of the ecliptic, just past 12h", PI + 0.01, -0.4, false, 0.0, 0.0},
        {"high northern latitude", 4.0, 1.2, false, 0.0, 0.0},
        {"just below 360 deg", 2 * PI - 1e-9, 0.1, false, 0.0, 0.0},
    };
    for (const EklFall& f : faelle) {
        SCOPED_TRACE(f.name);
        double rekt = 0.0, dekl = 0.0;
        EklInAequ(f.laenge, f.breite, rekt, dekl);
        if (f.bekannt) {
            EXPECT_NEAR(rekt, f.rekt, 1e-12);
            EXPECT_NEAR(dekl, f.dekl, 1e-12);
        }
        EXPECT_GE(rekt, -PI);
        EXPECT_LE(rekt, PI);
        // the inverse gives the longitude back, reduced to -pi .. pi; at the
        // pole the longitude is undefined and the arc sine ill-conditioned
        if (std::fabs(f.breite) == PI / 2) continue;
        double laenge = 0.0, breite = 0.0;
        AequInEkl(laenge, breite, rekt, dekl);
        EXPECT_NEAR(std::remainder(laenge - f.laenge, 2 * PI), 0.0, 1e-12);
        EXPECT_GE(laenge, -PI);
        EXPECT_LE(laenge, PI);
        EXPECT_NEAR(breite, f.breite, 1e-12);
    }
}

// Equatorial <-> horizontal: known geometry and the round trip.
struct HorFall {
    const char* name;
    double stundenwinkel, dekl, phi;  // [rad]
    double azimut, hoehe;             // expected [rad], azimuth from north through east
};
TEST(Praezession, AequInHorUndZurueck) {
    const double phi = GradInRad(51.74);
    const HorFall faelle[] = {
        {"celestial equator on the western horizon", PI / 2, 0.0, phi, 3 * PI / 2, 0.0},
        {"celestial equator on the eastern horizon", -PI / 2, 0.0, phi, PI / 2, 0.0},
        {"upper culmination south of the zenith", 0.0, 0.2, phi, PI, PI / 2 - phi + 0.2},
        {"upper culmination north of the zenith", 0.0, 1.2, phi, 0.0, PI / 2 + phi - 1.2},
        {"lower culmination of a circumpolar star", PI, 1.2, phi, 0.0, phi + 1.2 - PI / 2},
        {"celestial pole: altitude = latitude", 0.7, PI / 2, phi, 0.0, phi},
        {"southern site, culmination north of the zenith", 0.0, -0.2, -0.59, 0.0, PI / 2 - 0.59 + 0.2},
        {"southern site, culmination south of the zenith", 0.0, -1.0, -0.59, PI, PI / 2 + 0.59 - 1.0},
        {"equator site, star at the zenith", 0.0, 0.0, 0.0, 0.0, PI / 2},
    };
    for (const HorFall& f : faelle) {
        SCOPED_TRACE(f.name);
        double azimut = 0.0, hoehe = 0.0;
        AequInHor(f.stundenwinkel, f.dekl, f.phi, azimut, hoehe);
        EXPECT_NEAR(hoehe, f.hoehe, 1e-12);
        if (std::fabs(f.hoehe) < PI / 2 - 1e-6) {
            EXPECT_NEAR(std::remainder(azimut - f.azimut, 2 * PI), 0.0, 1e-12);
            EXPECT_GE(azimut, 0.0);
            EXPECT_LT(azimut, 2 * PI);
        }
        double stundenwinkel = 0.0, dekl = 0.0;
        HorInAequ(stundenwinkel, dekl, f.phi, azimut, hoehe);
        EXPECT_NEAR(dekl, f.dekl, 1e-12);
        if (std::fabs(f.dekl) < PI / 2 - 1e-6 && std::fabs(f.hoehe) < PI / 2 - 1e-6) {
            EXPECT_NEAR(std::remainder(stundenwinkel - f.stundenwinkel, 2 * PI), 0.0, 1e-12);
            EXPECT_GE(stundenwinkel, -PI);
            EXPECT_LE(stundenwinkel, PI);
        }
    }
}

// Precession over no time returns the place up to whole turns.
TEST(Praezession, GleicheEpochen) {
    const double orte[][2] = {{0.3, 0.4}, {3.5, -0.2}, {-2.0, 1.0}, {6.2, 0.0}};
    for (const auto& o : orte) {
        SCOPED_TRACE(testing::Message() << o[0] << ", " << o[1]);
        double rekt = o[0], dekl = o[1];
        PraezAequator(rekt, dekl, 2460000.5L, 2460000.5L);
        EXPECT_NEAR(std::remainder(rekt - o[0], 2 * PI), 0.0, 1e-12);
        EXPECT_GE(rekt, -PI);
        EXPECT_LE(rekt, PI);
        EXPECT_NEAR(dekl, o[1], 1e-12);

        double laenge = o[0], breite = o[1];
        PraezEkliptik(laenge, breite, kB1950, kB1950);
        EXPECT_NEAR(std::remainder(laenge - o[0], 2 * PI), 0.0, 1e-12);
        EXPECT_NEAR(breite, o[1], 1e-12);
    }
}

// Besselian epoch years of 365.2422 days from B1950.
TEST(Praezession, EpocheJD) {
    EXPECT_EQ(EpocheJD(1950.0f), kB1950);  // exactly: callers compare with it
    EXPECT_NEAR(double(EpocheJD(2000.0f)), 2451544.533, 1e-6);
}

}  // namespace
