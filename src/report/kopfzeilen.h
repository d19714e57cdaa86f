#pragma once

#include <string>

// The column header line and the place line of a block heading.

namespace report {

inline constexpr const char* kZeileZuLang = "Zeile zu Lang";

// Header texts of the switched-on cells for Einstellungen.Optionen/.Objekt, or
// "Zeile zu Lang" when they reach 255 characters.
std::string KopfZeile();
// What the data lines do not show themselves: date, time and zone, site, equinox.
std::string OrtsZeile();

}  // namespace report
