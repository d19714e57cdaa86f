#pragma once

#include <vector>

#include "astro/ereignis.h"
#include "astro/koerper.h"
#include "astro/konstanten.h"
#include "lines/aufkulmunt.h"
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

// Whether the mode's search has every event of the body's date: the Sun and
// the Moon, and in the precise mode every body it has a theory for at jd (UT
// [d]) in the zone [h east]; not the fixed-position method.
bool AlleEreignisseBekannt(const GenauRechnung* genau, astro::Koerper koerper, astro::JulDatum jd, float zone);
// The body's events of the local date of jd (UT [d]) in the zone [h east]:
// one of each kind as the line's search chooses them (the same events, the
// same reasons), and all of them in time order, hours after that date's local
// midnight as the searches give them; genau: the precise mode (nullptr: the
// standard methods). AlleEreignisseBekannt must hold.
Tagesereignisse AlleEreignisse(const GenauRechnung* genau, astro::Koerper koerper, astro::JulDatum jd, float zone,
                               const settings::OrtTyp& ort);
// Begin (Auf) and end (Unt) of twilight, the Sun's centre tiefe_grad below
// the horizon, the same way.
Tagesereignisse AlleDaemmerungen(const GenauRechnung* genau, astro::JulDatum jd, float zone,
                                 const settings::OrtTyp& ort, float tiefe_grad);

}  // namespace lines
