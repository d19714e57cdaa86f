#include "report/ausgabe.h"

#include <string>

#include "platform/zeichensatz.h"

namespace report {

std::string EntitaetenErsetzen(const std::string& zeile) {
    // Every occurrence of each letter, in one pass, and the line is never cut:
    // a copied start file may hold long (minified) lines with many umlauts.
    std::string s;
    platform::EntitaetenAnhaengen(s, zeile);
    return s;
}

}  // namespace report
