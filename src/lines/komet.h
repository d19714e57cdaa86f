#pragma once

#include <optional>

#include "astro/bahn.h"
#include "lines/ephemeriden.h"

// The comet's (or minor planet's) place for its table lines, from its orbit
// prepared once per run (astro/bahn.h): the geocentric astrometric place in the
// ecliptic and equinox B1950, light time applied, with the elongation, the
// phase angle and the magnitude of its elements' law. The line engine treats
// it like a planet's place from there on (equator, printed equinox, equinox of
// date, hour angle, horizon, the fixed-position rise and set).

namespace lines {

// The place at the instant t (TT); nullopt when the orbit gives no converged,
// finite place there.
std::optional<GeozentrischerOrt> KometOrt(const astro::Bahn& bahn, astro::JulDatumTT t);

// The place source of a run in the default mode: the line's date (UT) is
// taken for TT, as for every series of the program (for the test orbits of
// the reference, up to 13" at the smallest Earth distance). A mode that
// applies Delta T builds its source on KometOrt with the TT it computes.
Ortsquelle KometOrtsquelle(const astro::Bahn& bahn);

}  // namespace lines
