#pragma once

#include <string>
#include <string_view>

// What the user's locale asks of messages on standard error: their character
// set and their language, read from the environment as the C library would,
// without changing the program's own locale (number formatting stays "C").

namespace platform {

// TRUE when LC_ALL, else LC_CTYPE, else LANG (the first one set and not
// empty) names a UTF-8 character set ("de_DE.UTF-8", "C.utf8").
bool Utf8Gebiet();

// TRUE when messages are to be English: LC_ALL, else LC_MESSAGES, else LANG
// (the first one set and not empty) names a language other than German. An
// empty environment and the C and POSIX locales (cron) keep German.
bool EnglischeMeldungen();

// UTF-8 text in plain ASCII: the German letters written out (ä → ae, ß → ss,
// Ä → Ae), typographic quotes and dashes as ASCII ones, the degree sign as
// "Grad", the plus-minus sign as "+-"; any other non-ASCII character, and any byte that is not part of
// valid UTF-8, becomes '?'. Control characters and ASCII stay as they are.
std::string AsciiUmschrift(std::string_view utf8);

// The text in the language of the messages: German by default, English when
// the locale asks for another language (EnglischeMeldungen, read once).
std::string_view Text(std::string_view deutsch, std::string_view englisch);

// A value or file name as a message or the check shows it, so that it can
// neither steer the terminal nor turn the line around: every byte of a C0
// control (below 0x20), of DEL, of a C1 control (U+0080..U+009F, and a single
// byte 0x80..0x9F that is not part of UTF-8) and of a bidirectional control
// (U+061C, U+200E, U+200F, U+202A..U+202E, U+2066..U+2069) as \xNN;
// everything else unchanged.
std::string Sichtbar(std::string_view wert);

}  // namespace platform
