#pragma once

#include <vector>

#include "astro/bahn.h"
#include "astro/himmelsereignis.h"
#include "astro/konstanten.h"
#include "lines/ephemeriden.h"
#include "settings/einstellungen.h"

// Every sky event of a span by the mode's theories: the search of
// astro/himmelssuche.h on the mode's model, the eclipses of
// astro/finsternis.h (the lunar ones also when the Moon is down at the site,
// the solar ones only where seen there), the comet entry's perihelia, and an
// opposition's magnitude by the line engine's formula for the planet.

namespace lines {

struct Ereignisauftrag {
    astro::JulDatum von = 0, bis = 0;     // the span [von, bis) [JD, UT]
    double konjunktionsabstand_grad = 5;  // the Moon or two planets listed up to this least separation
    const settings::OrtTyp* ort = nullptr;
    bool genau = false;                   // the precise mode's theories (else the default mode's series)
    // The comet entry's orbit (its perihelia in the span), or nullptr.
    const astro::Bahn* komet = nullptr;
    // The order of a line for the magnitude at an opposition: its site,
    // search and precise mode (the body, instant and demand are set here);
    // nullptr: no magnitude.
    const Zeilenauftrag* zeile = nullptr;
};

// In time order (astro::EreignisseOrdnen).
std::vector<astro::Himmelsereignis> Himmelsereignisse(const Ereignisauftrag& a);

// The perihelia of an orbit in [von, bis) [JD, UT]: a comet's T; a minor
// planet's from its mean anomaly and mean motion, every revolution.
std::vector<astro::JulDatum> Periheldurchgaenge(const astro::Bahn& bahn, astro::JulDatum von, astro::JulDatum bis);

}  // namespace lines
