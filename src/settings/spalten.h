#pragma once

#include <optional>
#include <span>

#include "settings/einstellungen.h"
#include "werte/spalten.h"

// The column switches of a table line as the INI holds them, as one list:
// each switch with its field, its INI key and default, and the column it
// switches. The options record is read from this list; the cells and headers
// of the columns are written by the text pass (text/spalten.h), what they
// need is declared in werte/spalten.h.

namespace settings {

struct Schalter {
    bool JahrbuchOptionen::*feld;
    const char* schluessel;
    bool vorgabe;
    std::optional<werte::Spalte> spalte;  // none: the switch shows the object at all (ObjDarstell)
};

// Every switch, in the order of the line's cells.
std::span<const Schalter> Schalterliste();

// The columns the options switch on.
werte::Spaltenwahl SpaltenwahlVon(const JahrbuchOptionen& o);

}  // namespace settings
