#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "report/werteformen.h"

// The run's values as one JSON document (RFC 8259, UTF-8), described by
// doc/zylmarek.schema.json: the generator, the site, and per table its date,
// instant and zone, the bodies with every quantity their lines can show, and
// the Sun's twilight.

namespace report {

// A body's fields in the order of the document: id, name, rise, transit, set
// (an instant, or {"none": why}), then each quantity the body has, in named
// units; one it has not is absent. The CSV rows take the same fields.
nlohmann::ordered_json KoerperFelder(const FormKoerper& k, float zone);
// An event as the forms write it: its instant, or {"none": "always_above" |
// "always_below" | "not_this_day"}.
nlohmann::ordered_json EreignisWert(const astro::Ereignis& e, float zone);
// The word of a missing event.
const char* OhneWort(astro::OhneEreignis grund);

// A sky event's fields in the order of the document: kind, time (its
// instant; an eclipse's greatest eclipse or maximum), bodies (ids; the
// Earth's apsides "earth"), text, then its figures by name.
nlohmann::ordered_json HimmelsereignisFelder(const FormEreignis& e);

std::string JsonText(const Wertesammlung& s);

}  // namespace report
