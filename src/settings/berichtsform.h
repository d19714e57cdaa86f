#pragma once

// The character set of the report (main-section key Zeichensatz):
// "Windows-1252" (the default: the report's bytes as they always were) or
// "UTF-8". Any other value is warned about and gives the default.

#include <optional>
#include <string_view>

#include "platform/profil.h"

namespace settings {

enum class Zeichensatz : unsigned char { Windows1252, Utf8 };

// The character set a value names (blanks around it ignored, any ASCII case);
// an empty value is the default; nullopt for any other.
std::optional<Zeichensatz> ZeichensatzAusText(std::string_view wert);
// The key's value in the snapshot, the default where it names none.
Zeichensatz ZeichensatzLesen(const platform::ProfilAbbild& a);

}  // namespace settings
