#pragma once

#include <string>

#include "lines/ephemeriden.h"
#include "text/spalten.h"
#include "werte/spalten.h"

// A line as the report makes it: the engine computes what the columns wahl
// demand of the line's body, the text pass writes their cells ("" for a line
// without a place).

namespace testhilfe {

inline std::string Zellen(lines::Zeilenauftrag a, const werte::Spaltenwahl& wahl) {
    a.bedarf = werte::ZeilenBedarf(wahl, *a.objekt.Daten());
    const std::optional<werte::Zeilenwerte> w = lines::EphemeridenZeile(a);
    return w ? text::Zellen(wahl, a.objekt, *w) : std::string();
}

}  // namespace testhilfe
