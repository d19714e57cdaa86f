#pragma once

#include <string>
#include <vector>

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

// The events of a kind on a date of a period page: the line's own and the
// further ones of that kind; one event as EreignisWert, two or more as a list
// of instants. zone: the clock's offset at each instant (FormTafel::ZoneBei).
nlohmann::ordered_json EreignisseWert(const astro::Ereignis& eigen, const std::vector<astro::Tagesereignis>& weitere,
                                      astro::Ereignisart art, const FormTafel& t);

std::string JsonText(const Wertesammlung& s);

}  // namespace report
