#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The one writer of report lines and the run-wide line state.

namespace report {

extern std::string ZeilenText;  // the line being assembled
extern int16_t NamenBreite;     // label width: 9 in the object table, 12 for twilight
extern bool JahrbuchModus;      // set once the object pass has handed a body to the engine
extern bool EchoOutput;         // echo every report line to standard output

// Opens the report file (temporary until AusgabeSchliessen renames it).
void AusgabeOeffnen(const std::string& name);
// German letters to HTML entities (every occurrence), echo, write with CR LF.
void AusgabeZeile(const std::string& zeile);
// The same for a long line in pieces: each piece, then the line end.
void AusgabeTeil(std::string_view teil);
void AusgabeZeilenEnde();
void AusgabeSchliessen();
// The entity conversion alone.
std::string EntitaetenErsetzen(const std::string& zeile);

}  // namespace report
