#pragma once

#include <string>

#include "astro/koerper.h"
#include "astro/konstanten.h"
#include "astro/planeten.h"
#include "settings/einstellungen.h"

// The block heading's place line and title: written above a line when the
// object table has shown no body before it. (The column header comes from
// text/spalten.h.)

namespace report {

// What the data lines of these options do not show themselves: the date, the
// time and zone (exact zone names), the site (when a cell depends on it), the
// equinox. jd, zone: the table's date [JD, UT] and zone [h east]; mez_namen:
// see text::ZoneEinordnen.
std::string OrtsZeile(const settings::JahrbuchOptionen& o, const astro::Objekt& objekt, astro::JulDatum jd,
                      float zone, const settings::EinstellungsSatz& e, bool mez_namen = true);
// "Sonne"; "Mond", or "Mond  (topozentrische Koordinaten)" when a coordinate
// cell is topocentric; a planet's name field as stored (padded with blanks);
// the comet's name; Titel for the north point.
std::string BlockTitel(const astro::Objekt& objekt, const settings::JahrbuchOptionen& o, bool mond_topozentrisch,
                       const astro::MittlereElemente& planet, const settings::EinstellungsSatz& e);

}  // namespace report
