#pragma once

#include <span>
#include <string>

#include "astro/koerper.h"
#include "settings/einstellungen.h"
#include "text/zellen.h"

// The column switches of a table line, as one list: each switch with its INI
// key and default and its cells, each cell with its header text and its
// writer, in the line's order. The options record is read, the header line
// built (lines/spalten.h) and the line's cells written from this list; a new
// column is a field of JahrbuchOptionen and an entry here.

namespace settings {

struct Zelle {
    // whether the line of this object shows the cell
    bool (*sichtbar)(const JahrbuchOptionen& o, const astro::Objekt& objekt) = nullptr;
    const char* kopf = nullptr;  // header text, or nullptr: kopf_text gives it
    // zone [h east]; mez_namen: see text::ZoneEinordnen
    std::string (*kopf_text)(float zone, bool mez_namen, const astro::Objekt& objekt) = nullptr;
    text::ZellenSchreiber schreiben = nullptr;  // nullptr: no cell
};

struct Schalter {
    bool JahrbuchOptionen::*feld;
    const char* schluessel;
    bool vorgabe;
    Zelle zellen[2];  // in the line's order; a switch has at most two
};

// Every switch, the cells in the order of the line.
std::span<const Schalter> Schalterliste();

}  // namespace settings
