#pragma once

#include <string>
#include <string_view>

// Standard output carries the echo of the report lines and the numeric
// library's domain messages; the boxes and the question go to standard error
// through Nachricht (nachricht.h).

namespace platform {

// Writes text as it is to standard output (no line end added): the numeric
// library's domain messages.
void EchoText(std::string_view text);
// Writes one report line (Windows-1252) and a line end to standard output;
// converted to UTF-8 when standard output is a terminal with a UTF-8 locale.
void EchoZeile(std::string_view zeile);
// The same for a piece of a line (no line end added; the conversion works byte by byte).
void EchoTeil(std::string_view teil);
// OK box: "caption:" and the text (UTF-8, lines separated by '\n') on standard
// error, with the bell when a person is at the terminal.
void Meldung(std::string_view text_utf8, std::string_view titel_utf8);
// Yes/No box: caption and text as Meldung, then asks on the terminal when
// standard input and standard error are one; "j", "ja", "y", "yes" (any case)
// mean Yes. Without a terminal the answer is No, and is said so.
bool JaNeinFrage(std::string_view text_utf8, std::string_view titel_utf8);

}  // namespace platform
