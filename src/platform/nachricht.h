#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The one way a message reaches standard error: the warnings about the INI,
// the message boxes' texts, the yes/no question, the file errors.

namespace platform {

// Writes "zylmarek: ", the text (UTF-8; lines separated by '\n', the prefix
// before the first only) and a final '\n' to standard error, after what
// standard output holds so far. In a locale whose character set is UTF-8 the
// text goes out as it is; in any other (C, POSIX, ISO-8859-1, ...) in plain
// ASCII (AsciiUmschrift: ae for ä, ss for ß, " for „“).
void Nachricht(std::string_view text_utf8);

// A text for the user's terminal (standard output or error) in the locale's
// character set, as Nachricht writes it.
std::string FuerDasGebiet(std::string_view text_utf8);

}  // namespace platform
