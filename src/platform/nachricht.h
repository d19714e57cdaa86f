#pragma once

#include <string_view>

// The one way a message reaches standard error: the message boxes' texts, the
// yes/no question, the file errors.

namespace platform {

// Writes the text (UTF-8; lines separated by '\n') and a final '\n' to
// standard error, after what standard output holds so far. In a locale whose
// character set is not UTF-8 the text is written in Windows-1252 (a text
// that is no valid UTF-8 goes out byte for byte).
void Nachricht(std::string_view text_utf8);

}  // namespace platform
