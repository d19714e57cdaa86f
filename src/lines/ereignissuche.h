#pragma once

#include "astro/ereignis.h"
#include "astro/koerper.h"
#include "astro/konstanten.h"
#include "settings/einstellungen.h"

// How the events of a line are found: an interface, so that a second method
// (a precise search, say) can stand in for the standard one. Each call gets the
// body, the site, an instant of the local date (JD, UT) and the zone [h east],
// and returns the events of that local date as values.

namespace lines {

class Ereignissuche {
public:
    virtual ~Ereignissuche() = default;
    // Rise, culmination and set of the body. alpha_datum, delta_datum: the
    // line's right ascension and declination of date at jd [rad] (the
    // fixed-position method of the planets uses them; a search of its own may not).
    virtual astro::Tageslauf AufKulmUnt(astro::Koerper koerper, astro::JulDatum jd, float zone,
                                        const settings::OrtTyp& ort, double alpha_datum,
                                        double delta_datum) const = 0;
    // Begin and end of twilight: the Sun's centre at tiefe_grad below the horizon.
    virtual astro::Tageslauf Daemmerung(astro::JulDatum jd, float zone, const settings::OrtTyp& ort,
                                        float tiefe_grad) const = 0;
};

// The standard method: the Sun and the Moon by the hourly search with their own
// short theories (aufkulmunt.h), every other body by the fixed-position method
// (ortsdaten.h); twilight by the hourly search with the depth rounded to whole
// degrees. The site's coordinates go in as 32-bit degrees, west positive for
// the hourly search.
const Ereignissuche& StandardSuche();

}  // namespace lines
