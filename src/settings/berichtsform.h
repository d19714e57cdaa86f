#pragma once

// The character set of the report (main-section key Zeichensatz):
// "Windows-1252" (the default: the report's bytes as they always were) or
// "UTF-8". Any other value is warned about and gives the default.

namespace settings {

enum class Zeichensatz : unsigned char { Windows1252, Utf8 };

Zeichensatz ZeichensatzLesen();

}  // namespace settings
