#pragma once

#include <cstdint>
#include <string>

// Locating the INI file and reading typed values from it. A missing file,
// section or key, or an unusable value, silently gives the caller's default.

namespace settings {

extern std::string IniDatei;  // full path of the settings file; every read goes there
extern bool UseLFN;           // long file names allowed (no system profile here: TRUE)
extern int16_t LfnFehler;     // error of the last short-name query (always 0 here)

// Current directory + "/" + name (a name beginning with "/" is used as it is),
// then the redirection of section "Ini": "IniFile" (and "UseWinDir", which
// means the configuration directory) is followed once.
void IniDateiSetzen(const std::string& name);
// The value text cut to 253 characters, or the default.
std::string LeseIniString(const std::string& sektion, const std::string& schluessel,
                          const std::string& vorgabe);
// A decimal number as a whole ([blanks] [sign] digits with at most one '.'
// [E exponent]), else the default; an overflowing value gives the default too.
double LeseIniReal(const std::string& sektion, const std::string& schluessel, double vorgabe);
// "TRUE"/"1" or "FALSE"/"0" in the first five characters (any case), else the default.
bool LeseIniBool(const std::string& sektion, const std::string& schluessel, bool vorgabe);
// LeseIniReal rounded, halves to even; outside -32768..32767 the default.
int32_t LeseIniInt(const std::string& sektion, const std::string& schluessel, int32_t vorgabe);

bool LangeNamenMoeglich();  // FALSE: no short names on this system
std::string KurzerDateiname(const std::string& name);  // the name unchanged
// The seven German letters between Windows-1252 and the DOS code page 850.
std::string AnsiNachOem(const std::string& text);
std::string OemNachAnsi(const std::string& text);
// Removes blanks (code 32, nothing else) on both sides.
std::string Trimmen(const std::string& text);

}  // namespace settings
