#pragma once

#include <string>

#include "settings/einstellungen.h"

// The report's comment line of the precise mode.

namespace report {

inline constexpr const char* kGenauigkeitHoch = "<!Genauigkeit hoch>";

// "<!Genauigkeit hoch>", or "<!Genauigkeit hoch ohne Genauigkeitsangabe>"
// when a table date of the run (the first, and the second with Tabelle) lies
// outside 1800..2200, where Delta T is extrapolated and no accuracy is stated;
// with ", Pluto aus Bahnelementen" before the ">" when PlutoAusBahnelementen.
std::string GenauigkeitsKommentar(const settings::EinstellungsSatz& e);

// Pluto is computed (its line shown, or the twilight table's object) and a
// table date lies outside its table (1795..2209, astro/pluto.h), where it
// comes from the program's mean elements. Only outside 1800..2200.
bool PlutoAusBahnelementen(const settings::EinstellungsSatz& e);

}  // namespace report
