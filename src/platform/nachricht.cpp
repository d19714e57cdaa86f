#include "platform/nachricht.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/zeichensatz.h"

namespace platform {

bool Utf8Gebiet() {
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* v = std::getenv(var);
        if (v != nullptr && *v != '\0') {
            std::string s(v);
            for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return s.find("utf-8") != std::string::npos || s.find("utf8") != std::string::npos;
        }
    }
    return false;
}

void Nachricht(std::string_view text_utf8) {
    std::fflush(stdout);
    std::string s = Utf8Gebiet() ? std::string(text_utf8) : Utf8NachCp1252(text_utf8);
    s += '\n';
    std::fwrite(s.data(), 1, s.size(), stderr);
}

}  // namespace platform
