#include "platform/sprache.h"

#include <cctype>
#include <cstdlib>

namespace platform {

namespace {

// The first of the variables that is set and not empty, lower-cased; "" when none.
std::string ErsteVariable(std::initializer_list<const char*> namen) {
    for (const char* n : namen) {
        const char* v = std::getenv(n);
        if (v != nullptr && *v != '\0') {
            std::string s(v);
            for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return s;
        }
    }
    return "";
}

// Length of the UTF-8 sequence starting at s[i] and its code point, or 0 when
// the bytes there are not valid UTF-8 (overlong forms and surrogates included).
std::size_t Utf8Zeichen(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    std::size_t n;
    char32_t min;
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        n = 2, cp = c & 0x1F, min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3, cp = c & 0x0F, min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4, cp = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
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
        case 0xA0: return " ";
        default: return "?";
    }
}

}  // namespace

bool Utf8Gebiet() {
    const std::string s = ErsteVariable({"LC_ALL", "LC_CTYPE", "LANG"});
    return s.find("utf-8") != std::string::npos || s.find("utf8") != std::string::npos;
}

bool EnglischeMeldungen() {
    const std::string s = ErsteVariable({"LC_ALL", "LC_MESSAGES", "LANG"});
    if (s.empty() || s == "c" || s == "posix" || s.rfind("c.", 0) == 0) return false;
    return s.rfind("de", 0) != 0;
}

std::string AsciiUmschrift(std::string_view utf8) {
    std::string aus;
    aus.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t n = Utf8Zeichen(utf8, i, cp);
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

}  // namespace platform
