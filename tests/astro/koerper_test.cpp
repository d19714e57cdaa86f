#include "astro/koerper.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using astro::Koerper;

// Row i of the body table names body i, and each body's slot is its place in
// the list (the same is asserted at compile time in koerper.cpp).
TEST(Koerpertafel, ZeileINenntKoerperI) {
    for (std::size_t i = 0; i < astro::kKoerperAnzahl; ++i) {
        const Koerper k = astro::kKoerper[i];
        SCOPED_TRACE(astro::Daten(k).name);
        EXPECT_EQ(astro::Daten(k).koerper, k);
        EXPECT_EQ(astro::KoerperIndex(k), i);
    }
}

// The object-number rules: the planet number (the comet entry only with a
// name), the twilight object (at most the planet number; object 9 without a
// usable comet the Sun), what it selects, and the planet whose elements the
// twilight lines use.
TEST(Objektwahl, Regeln) {
    struct Fall {
        const char* was;
        int16_t objekt, planet_nr;
        bool benannt, brauchbar;
        int16_t objekt_danach, planet_danach;
        bool ersetzt;
        std::optional<Koerper> daemmerung, planet;
    };
    const Fall faelle[] = {
        {"the defaults", -1, 1, false, false, -1, 1, false, Koerper::Sonne, Koerper::Merkur},
        {"Mars for both", 3, 3, false, false, 3, 3, false, Koerper::Mars, Koerper::Mars},
        {"object above the planet: held to it", 5, 2, false, false, 2, 2, false, Koerper::Venus, Koerper::Venus},
        {"planet number 0 counts as 1", -2, 0, false, false, -2, 1, false, Koerper::Nordpunkt, Koerper::Merkur},
        {"comet entry without a name: planet 1", 9, 9, false, false, 1, 1, false, Koerper::Merkur, Koerper::Merkur},
        {"comet entry and object 9", 9, 9, true, true, 9, 9, false, Koerper::Komet, std::nullopt},
        {"object 9 without usable elements: the Sun", 9, 9, true, false, -1, 9, true, Koerper::Sonne, std::nullopt},
        {"comet entry, object 3: Mars's elements", 3, 9, true, true, 3, 9, false, Koerper::Mars, Koerper::Mars},
        {"planet 12, object 5: Saturn's elements", 5, 12, false, false, 5, 12, false, Koerper::Saturn, Koerper::Saturn},
        {"planet 12, object 12: no body", 12, 12, false, false, 12, 12, false, std::nullopt, std::nullopt},
        {"object -5: no body", -5, 4, false, false, -5, 4, false, std::nullopt, Koerper::Jupiter},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const astro::Objektwahl w = astro::ObjekteWaehlen(f.objekt, f.planet_nr, f.benannt, f.brauchbar);
        EXPECT_EQ(w.objekt, f.objekt_danach);
        EXPECT_EQ(w.planet_nr, f.planet_danach);
        EXPECT_EQ(w.komet_ersetzt, f.ersetzt);
        const astro::KoerperDaten* d = w.daemmerung.Daten();
        EXPECT_EQ(d ? std::optional<Koerper>(d->koerper) : std::nullopt, f.daemmerung);
        EXPECT_EQ(w.planet, f.planet);
        // the rules applied again change nothing
        const astro::Objektwahl nochmal = astro::ObjekteWaehlen(w.objekt, w.planet_nr, f.benannt, f.brauchbar);
        EXPECT_EQ(nochmal.objekt, w.objekt);
        EXPECT_EQ(nochmal.planet_nr, w.planet_nr);
        EXPECT_FALSE(nochmal.komet_ersetzt && !w.komet_ersetzt);
    }
}

}  // namespace
