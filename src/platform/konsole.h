#pragma once

#include <string>
#include <string_view>

// Standard output stands in for the echo window, standard error for the
// message boxes.

namespace platform {

// Writes text as it is to standard output (no line end added): the numeric
// library's domain messages.
void EchoText(std::string_view text);
// Writes one report line (Windows-1252) and a line end to standard output;
// converted to UTF-8 when standard output is a terminal with a UTF-8 locale.
void EchoZeile(std::string_view zeile);
// The same for a piece of a line (no line end added; the conversion works byte by byte).
void EchoTeil(std::string_view teil);
// OK box: caption and text (lines separated by '\n') to standard error, with the
// bell when a person is at the terminal.
void Meldung(std::string_view text, std::string_view titel);
// Yes/No box: asks on the terminal when standard input and standard error are
// one; "j", "ja", "y", "yes" (any case) mean Yes. Without a terminal the text
// goes to standard error and the answer is No.
bool JaNeinFrage(std::string_view text, std::string_view titel);

}  // namespace platform
