#pragma once

#include <vector>

#include "astro/ereignis.h"
#include "astro/koerper.h"
#include "astro/konstanten.h"
#include "settings/einstellungen.h"

// Every event of a body on one local date, not only one of each kind: a
// period page shows the second moonset of a date at high latitude, or a rise
// shortly after midnight and another shortly before the next, on a line of
// their own. By the mode's search: the precise mode's moving search
// (astro/genau_ereignisse.h) where it has a theory for the body, else the
// hourly search of the Sun and the Moon (aufkulmunt.h). The fixed-position
// method of the planets finds one transit a day and has no more to give.

namespace lines {

class GenauRechnung;

// The body's events of the local date of jd (UT [d]) in the zone [h east], in
// time order, hours after that date's local midnight as the searches give
// them; genau: the precise mode (nullptr: the standard methods). gefunden:
// the line's own events, given back as the day's for a body the search has
// no more of (a planet by the fixed-position method).
std::vector<astro::Tagesereignis> AlleEreignisse(const GenauRechnung* genau, astro::Koerper koerper, astro::JulDatum jd,
                                                 float zone, const settings::OrtTyp& ort,
                                                 const astro::Tageslauf& gefunden);
// Begin (Auf) and end (Unt) of twilight, the Sun's centre tiefe_grad below
// the horizon, every one of the date.
std::vector<astro::Tagesereignis> AlleDaemmerungen(const GenauRechnung* genau, astro::JulDatum jd, float zone,
                                                   const settings::OrtTyp& ort, float tiefe_grad);

}  // namespace lines
