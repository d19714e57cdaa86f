#pragma once

#include <string>

#include "settings/einstellungen.h"

// The report's comment line of the precise mode.

namespace report {

inline constexpr const char* kGenauigkeitHoch = "<!Genauigkeit hoch>";

// "<!Genauigkeit hoch>", or "<!Genauigkeit hoch ohne Genauigkeitsangabe>"
// when a table date of the run (the first, and the second with Tabelle) lies
// outside 1800..2200, where Delta T is extrapolated and no accuracy is stated;
// with ", Pluto aus Bahnelementen" before the ">" when PlutoAusBahnelementen,
// with ", jenseits der Theorien wie Entwurf" when JenseitsDerTheorien.
std::string GenauigkeitsKommentar(const settings::EinstellungsSatz& e);

// A table date lies beyond the theories' reach (-4000..+8000,
// lines::TheorieReicht): every body of that table is computed by the default
// mode's methods.
bool JenseitsDerTheorien(const settings::EinstellungsSatz& e);

// Pluto is computed (its line shown, or the twilight table's object) and a
// table date lies outside its table (1795..2209, astro/pluto.h), where it
// comes from the program's mean elements. Only outside 1800..2200; not
// beyond the theories, where every body is (JenseitsDerTheorien).
bool PlutoAusBahnelementen(const settings::EinstellungsSatz& e);

}  // namespace report
