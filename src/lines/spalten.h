#pragma once

#include <string>

#include "astro/koerper.h"
#include "settings/einstellungen.h"
#include "text/zellen.h"

// The header line and the cells of a table line, both from the one list of
// column switches (settings/spalten.h), so that each header text stands above
// its cell in the fixed-width block.

namespace lines {

inline constexpr const char* kZeileZuLang = "Zeile zu Lang";
inline constexpr std::size_t kZeilenGrenze = 255;  // length limit of a report line string

// The header texts of the cells that the options show for the object, for the
// zone of the time column [h east] (mez_namen: text::ZoneEinordnen); "Zeile zu
// Lang" when they reach 255 characters.
std::string KopfZeile(const settings::JahrbuchOptionen& o, const astro::Objekt& objekt, float zone,
                      bool mez_namen = true);
// The cells of the line with the values w, in the same order.
std::string Zellen(const settings::JahrbuchOptionen& o, const astro::Objekt& objekt, const text::Zeilenwerte& w);

}  // namespace lines
