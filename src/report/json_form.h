#pragma once

#include <string>
#include <utility>
#include <vector>

#include "astro/ereignis.h"
#include "astro/himmelsereignis.h"
#include "report/werteformen.h"
#include "werte/zeilenwerte.h"

// The run's values as one JSON document (RFC 8259, UTF-8), described by
// doc/zylmarek.schema.json: the generator, the site, and per table its date,
// instant and zone, the bodies with every quantity their lines can show, and
// the Sun's twilight.

namespace report {

// A body's fields: its events as instants of the zone [h east], then each
// quantity the body has, in named units (right ascension in hours, angles to
// 1e-6 degrees); one it has not is none. The JSON members after id and name
// and the CSV's columns are these fields.
FormFelder KoerperFelder(const werte::Zeilenwerte& w, float zone);
// The Moon's phase in words as the data forms write it (phase_name): the
// event ids' words, "new_moon", "waxing_crescent", ... "waning_crescent".
const char* PhasennameId(astro::Mondphasenname name);
// The word of a missing event.
const char* OhneWort(astro::OhneEreignis grund);

// A sky event's figures in the order of the document (after kind, time
// (its instant; an eclipse's greatest eclipse or maximum), bodies and text):
// each its name and its value as JSON text (numbers, booleans) or as a
// string (text). A lunar eclipse's contacts (p1 .. p4, those it has) as
// instants; the ids of its bodies (the Earth's apsides: "earth").
struct EreignisFeld {
    const char* name;
    std::string wert;
    bool text;
};
std::vector<EreignisFeld> HimmelsereignisFelder(const FormEreignis& e);
std::vector<std::pair<const char*, std::string>> Kontakte(const FormEreignis& e);
std::vector<std::string> KoerperIds(const astro::Himmelsereignis& e);

std::string JsonText(const Wertesammlung& s);

}  // namespace report
