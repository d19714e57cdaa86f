#pragma once

#include <string>
#include <string_view>

// Conversions between UTF-8 (what Linux users type) and Windows-1252 (what the
// report is written in by default), and the German letters as HTML entities
// in either.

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

// The length (1 to 4) of the valid UTF-8 sequence that starts at text[i],
// with its code point in cp; 0 when the bytes there are no valid UTF-8 (a
// stray continuation byte, a cut sequence, an overlong form, a surrogate,
// anything above U+10FFFF). i must lie inside the text.
std::size_t Utf8Sequenz(std::string_view text, std::size_t i, char32_t& cp);

// A text that is valid UTF-8 as it is; any other read as Windows-1252 and
// converted.
std::string NachUtf8(std::string_view text);
// The first max characters of a UTF-8 text (a character is a valid sequence,
// or a single byte that is none); never cut inside a character.
std::string Utf8Zeichen(std::string_view text, std::size_t max);
// The number of characters of a UTF-8 text, counted as Utf8Zeichen counts them.
std::size_t Utf8Laenge(std::string_view text);

// A line of the report's own text (Windows-1252) that may hold names in
// UTF-8, as UTF-8: each valid UTF-8 sequence of two or more bytes is kept,
// every other byte is read as Windows-1252. The report's own texts put a
// non-ASCII letter only between ASCII characters (" Unterg\xE4nge",
// "23\xB0 26'"), which no valid UTF-8 sequence does, so the two never mix up.
std::string BerichtNachUtf8(std::string_view zeile);
// Whether BerichtNachUtf8 leaves the line as it is (ASCII and UTF-8 only).
bool BerichtIstUtf8(std::string_view zeile);

// The seven German letters in UTF-8 as HTML entities (\xC3\x84 "&Auml;", \xC3\x9C
// "&Uuml;", \xC3\x96 "&Ouml;", \xC3\xA4 "&auml;", \xC3\xBC "&uuml;", \xC3\xB6
// "&ouml;", \xC3\x9F "&szlig;"), every other byte sequence copied as it is:
// the entity conversion of a UTF-8 report. A line may come in pieces split
// anywhere, inside a character too: Ende() finishes the line.
class Utf8Entitaeten {
public:
    void Anhaengen(std::string& aus, std::string_view teil);
    void Ende(std::string& aus);

private:
    bool c3_offen_ = false;  // the last piece ended in the first byte of a letter
};

}  // namespace platform
