#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/profil.h"

// The main section's key "Genauigkeit": which methods compute the tables.

namespace settings {

enum class GenauigkeitsStufe : uint8_t {
    Entwurf,  // the short series and the hourly and fixed-position searches (the default)
    Hoch,     // the precise mode: libnova's theories in TT, apparent places, the moving search
};

// The level a value names: "Entwurf" or "hoch", in any ASCII case; nullopt
// for any other value.
std::optional<GenauigkeitsStufe> GenauigkeitAusText(std::string_view wert);
// The key's value in the snapshot. A missing key gives Entwurf, and so does
// any other value (with a warning among the run's INI warnings, inipruefung.h).
GenauigkeitsStufe GenauigkeitLesen(const platform::ProfilAbbild& a);

}  // namespace settings
