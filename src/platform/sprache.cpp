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
    static const bool englisch_gewaehlt = EnglischeMeldungen();
    return englisch_gewaehlt ? englisch : deutsch;
}

std::string Sichtbar(std::string_view wert) {
    std::string s;
    s.reserve(wert.size());
    for (const char c : wert) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            char puffer[5];
            std::snprintf(puffer, sizeof puffer, "\\x%02X", b);
            s += puffer;
        } else {
            s += c;
        }
    }
    return s;
}

}  // namespace platform
