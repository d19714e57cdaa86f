#pragma once

#include <string>

// The entity conversion of the line writer (report/lauf.h, Berichtschreiber::AusgabeZeile).

namespace report {

// German letters of Windows-1252 to HTML entities, every occurrence.
std::string EntitaetenErsetzen(const std::string& zeile);

}  // namespace report
