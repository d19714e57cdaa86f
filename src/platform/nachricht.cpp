#include "platform/nachricht.h"

#include <cstdio>
#include <string>

#include "platform/sprache.h"
#include "platform/zeichensatz.h"

namespace platform {

void Nachricht(std::string_view text_utf8) {
    std::fflush(stdout);
    std::string s = Utf8Gebiet() ? std::string(text_utf8) : Utf8NachCp1252(text_utf8);
    s += '\n';
    std::fwrite(s.data(), 1, s.size(), stderr);
    std::fflush(stderr);
}

}  // namespace platform
