#include "report/ausgabe.h"

#include <string>

namespace report {

namespace {

struct Entitaet {
    char zeichen;
    const char* ersatz;
};
// German letters of Windows-1252 and their HTML entities, in the order applied.
constexpr Entitaet kEntitaeten[] = {
    {'\xC4', "&Auml;"}, {'\xDC', "&Uuml;"}, {'\xD6', "&Ouml;"}, {'\xE4', "&auml;"},
    {'\xFC', "&uuml;"}, {'\xF6', "&ouml;"}, {'\xDF', "&szlig;"},
};

}  // namespace

std::string EntitaetenErsetzen(const std::string& zeile) {
    std::string s = zeile;
    // Every occurrence of each letter, and the line is never cut: a copied
    // start file may hold long (minified) lines with many umlauts.
    for (const Entitaet& e : kEntitaeten) {
        std::size_t pos = 0;
        while ((pos = s.find(e.zeichen, pos)) != std::string::npos) {
            s.replace(pos, 1, e.ersatz);
            pos += std::char_traits<char>::length(e.ersatz);
        }
    }
    return s;
}

}  // namespace report
