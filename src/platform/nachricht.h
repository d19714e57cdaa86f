#pragma once

#include <string_view>

// The one way a message reaches the user: standard error.

namespace platform {

// Writes the text (UTF-8) and a line end to standard error, after what is
// pending on standard output. In a locale whose character set is not UTF-8
// the text is written in Windows-1252.
void Nachricht(std::string_view text_utf8);

}  // namespace platform
