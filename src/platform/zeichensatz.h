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

// Appends the text to aus with the seven German letters of Windows-1252 as
// HTML entities: \xC4 "&Auml;", \xDC "&Uuml;", \xD6 "&Ouml;", \xE4 "&auml;",
// \xFC "&uuml;", \xF6 "&ouml;", \xDF "&szlig;"; every other byte as it is.
// Every occurrence is converted and nothing is cut. One pass, byte by byte,
// so a long text may be converted in pieces split anywhere.
void EntitaetenAnhaengen(std::string& aus, std::string_view text);

}  // namespace platform
