#pragma once

#include <string>

// The line engine: the current object (Einstellungen.Objekt), options and date
// become one report line appended to ZeilenText and written by AusgabeZeile.

namespace lines {

extern std::string LetzteOrtsZeile;  // last place line written by a block heading

void EphemeridenZeile();

}  // namespace lines
