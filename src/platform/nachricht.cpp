/*
 * Puts prefix, converted text and line end into one string and writes it to standard error with a
 * single call.
 */
#include "platform/nachricht.h"

#include <cstdio>
#include <string>

#include "platform/sprache.h"

namespace platform {

namespace {

constexpr std::string_view kVorsatz = "zylmarek: ";

}  // namespace

std::string FuerDasGebiet(std::string_view text_utf8) {
    return Utf8Gebiet() ? std::string(text_utf8) : AsciiUmschrift(text_utf8);
}

void Nachricht(std::string_view text_utf8) {
    // Standard output is buffered; without this, earlier output could appear after the message.
    std::fflush(stdout);
    std::string s(kVorsatz);
    s += FuerDasGebiet(text_utf8);
    s += '\n';
    std::fwrite(s.data(), 1, s.size(), stderr);
    std::fflush(stderr);
}

}  // namespace platform
