#pragma once

#include <string>
#include <vector>

#include "astro/himmelsereignis.h"
#include "astro/konstanten.h"
#include "settings/einstellungen.h"

// The sky events block (key Ereignisse): after the tables, before the end
// marker; in the fixed-width form a heading and a line per event, with
// Format=HTML a table. The events come from lines/himmelsereignisse.h over
// the span of the page: on the page of one date Ereignistage local dates from
// the table date, on a period page its dates.

namespace report {

class Berichtschreiber;
class Laufkontext;

// One event with the zone of the clock at its instant.
struct Blockereignis {
    astro::Himmelsereignis ereignis;
    float zone = 0;  // [h east]
    bool mez_namen = true;
};

struct Ereignisblock {
    astro::JulDatum von = 0, bis = 0;  // the span [von, bis): local midnights [JD, UT]
    float zone_von = 0, zone_bis = 0;  // the clock's zone at von and just before bis
    std::vector<Blockereignis> ereignisse;
};

// The span of the page and its events (Ereignisse must be on).
Ereignisblock EreignisseBerechnen(const Laufkontext& lauf);

// The fixed-width block: a rule, the heading, a line per event ("keine" when there is none).
void EreignisblockSchreiben(const Laufkontext& lauf, Berichtschreiber& bericht, const Ereignisblock& b);
// The block as an HTML table (UTF-8 but for the report's own text, as the tables' lines).
std::vector<std::string> EreignisblockHtml(const Laufkontext& lauf, const Ereignisblock& b);

// The heading of the block ("Himmelsereignisse vom 03.01. bis 01.02.2027").
std::string EreignisblockTitel(const settings::EinstellungsSatz& e, const Ereignisblock& b);

}  // namespace report
