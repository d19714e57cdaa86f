/*
 * Derives the character set and language of messages from the environment, and rewrites text so
 * that a terminal can show it. Both locale queries take their value from one lookup that returns
 * it lower-cased, so their comparisons use lower-case literals. The two rewriting functions walk
 * the bytes through Utf8Sequenz, which reports 0 for invalid input; they then step on by one byte,
 * so the loops end on any input.
 */
#include "platform/sprache.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/zeichensatz.h"

namespace platform {

namespace {

// The first of the variables that is set and not empty, lower-cased; "" when none.
std::string ErsteVariable(std::initializer_list<const char*> namen) {
    for (const char* n : namen) {
        const char* v = std::getenv(n);
        if (v != nullptr && *v != '\0') {
            std::string s(v);
            // The cast to unsigned char is needed because tolower is undefined for negative values
            // other than EOF.
            for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return s;
        }
    }
    return "";
}

const char* Umschrift(char32_t cp) {
    switch (cp) {
        case U'ä': return "ae";
        case U'ö': return "oe";
        case U'ü': return "ue";
        case U'Ä': return "Ae";
        case U'Ö': return "Oe";
        case U'Ü': return "Ue";
        case U'ß': return "ss";
        case U'é': case U'è': case U'ê': return "e";
        case U'°': return "Grad";
        case U'±': return "+-";
        case U'„': case U'“': case U'”': case U'«': case U'»': return "\"";
        case U'‚': case U'‘': case U'’': return "'";
        case U'–': case U'—': return "-";
        case U'…': return "...";
        // The no-break space, given by number because it looks like a plain space in source.
        case 0xA0: return " ";
        default: return "?";
    }
}

// The characters that change the direction of the text around them (Unicode's
// Bidi_Control): ALM, LRM, RLM, the embeddings and overrides, the isolates.
bool BidiSteuerung(char32_t cp) {
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace

bool Utf8Gebiet() {
    const std::string s = ErsteVariable({"LC_ALL", "LC_CTYPE", "LANG"});
    return s.find("utf-8") != std::string::npos || s.find("utf8") != std::string::npos;
}

bool EnglischeMeldungen() {
    const std::string s = ErsteVariable({"LC_ALL", "LC_MESSAGES", "LANG"});
    // The prefix "c." covers forms with a character set, such as "C.UTF-8", which arrives here as
    // "c.utf-8".
    if (s.empty() || s == "c" || s == "posix" || s.rfind("c.", 0) == 0) return false;
    return s.rfind("de", 0) != 0;
}

std::string AsciiUmschrift(std::string_view utf8) {
    std::string aus;
    // Only a first estimate: "°" grows from two bytes to the four of "Grad".
    aus.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t n = Utf8Sequenz(utf8, i, cp);
        if (n == 0) {
            aus += '?';
            ++i;
        } else {
            if (n == 1)
                aus += static_cast<char>(cp);
            else
                aus += Umschrift(cp);
            i += n;
        }
    }
    return aus;
}

std::string_view Text(std::string_view deutsch, std::string_view englisch) {
    // Initialised at the first call, so later changes to the environment have no effect.
    static const bool englisch_gewaehlt = EnglischeMeldungen();
    return englisch_gewaehlt ? englisch : deutsch;
}

std::string Sichtbar(std::string_view wert) {
    std::string s;
    s.reserve(wert.size());
    const auto zeigen = [&s](std::string_view bytes) {
        for (const char c : bytes) {
            char puffer[5];
            // Without the cast, a byte such as 0x9B could be sign-extended to FFFFFF9B and cut to
            // "\xFF" by the buffer.
            std::snprintf(puffer, sizeof puffer, "\\x%02X", static_cast<unsigned char>(c));
            s += puffer;
        }
    };
    for (std::size_t i = 0; i < wert.size();) {
        char32_t cp = 0;
        const std::size_t n = Utf8Sequenz(wert, i, cp);
        const std::string_view zeichen = wert.substr(i, n == 0 ? 1 : n);
        const auto b = static_cast<unsigned char>(wert[i]);
        if (n == 0) {
            // a byte outside UTF-8 (Windows-1252 text): 0x80..0x9F are C1 controls to a terminal
            if (b >= 0x80 && b <= 0x9F) zeigen(zeichen);
            else s += zeichen;
        } else if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F) || BidiSteuerung(cp)) {
            // Escapes the whole sequence byte by byte: U+202E becomes "\xE2\x80\xAE".
            zeigen(zeichen);
        } else {
            s += zeichen;
        }
        i += zeichen.size();
    }
    return s;
}

}  // namespace platform
