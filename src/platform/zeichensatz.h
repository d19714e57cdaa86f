#pragma once

#include <string>
#include <string_view>

// Conversions between UTF-8 (what Linux users type) and Windows-1252 (what the
// report is written in).

namespace platform {

// A text that is valid UTF-8 and holds non-ASCII characters is converted to
// Windows-1252 (a character it cannot hold becomes '?'); any other text is
// returned byte for byte.
std::string Utf8NachCp1252(std::string_view text);
// Every byte read as Windows-1252 and written as UTF-8 (undefined bytes 0x81,
// 0x8D, 0x8F, 0x90, 0x9D become U+FFFD).
std::string Cp1252NachUtf8(std::string_view text);

}  // namespace platform
