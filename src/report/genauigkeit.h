#pragma once

#include <string>

#include "settings/einstellungen.h"

// The report's comment line of the precise mode.

namespace report {

inline constexpr const char* kGenauigkeitHoch = "<!Genauigkeit hoch>";

// "<!Genauigkeit hoch>", or "<!Genauigkeit hoch ohne Genauigkeitsangabe>"
// when a date of the run (the first table's, the second's with Tabelle, every
// date of a period page) lies outside 1800..2200, where Delta T is
// extrapolated and no accuracy is stated;
// with ", Pluto aus Bahnelementen" before the ">" when PlutoAusBahnelementen,
// with ", jenseits der Theorien wie Entwurf" when JenseitsDerTheorien.
std::string GenauigkeitsKommentar(const settings::EinstellungsSatz& e);

// A date of the run lies beyond the theories' reach (-4000..+8000,
// lines::TheorieReicht): every body of that date is computed by the default
// mode's methods.
bool JenseitsDerTheorien(const settings::EinstellungsSatz& e);

// Pluto is computed (its line shown, or the twilight table's object) and a
// date of the run lies outside its table (1795..2209, astro/pluto.h), where it
// comes from the program's mean elements. Only outside 1800..2200; not
// beyond the theories, where every body is (JenseitsDerTheorien).
bool PlutoAusBahnelementen(const settings::EinstellungsSatz& e);

}  // namespace report
