#pragma once

#include <cstdint>

// The main section's key "Genauigkeit": which methods compute the tables.

namespace settings {

enum class GenauigkeitsStufe : uint8_t {
    Entwurf,  // the short series and the hourly and fixed-position searches (the default)
    Hoch,     // the precise mode: libnova's theories in TT, apparent places, the moving search
};

// The key's value from the INI the lookups answer from: "Entwurf" or "hoch",
// in any ASCII case. A missing key gives Entwurf silently; any other value
// gives Entwurf and a warning among the run's INI warnings (inipruefung.h),
// naming the file, the line, the key and the value.
GenauigkeitsStufe GenauigkeitLesen();

}  // namespace settings
