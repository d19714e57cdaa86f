#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/profil.h"
#include "settings/warnungen.h"

// Locating the INI file and reading typed values from it. A missing file,
// section or key, or an unusable value, gives the caller's default.
//
// A present value that cannot be used is warned about once (inipruefung.h).
//
// A run reads each INI file once: IniDateiSetzen takes a snapshot of the file
// (and of the file its [Ini] section redirects to), and every lookup of the
// run is answered from it, so a file changed or replaced during the run does
// not mix two versions into one report. An INI file that exists but cannot be
// opened or read (no permission, an I/O error, too many open files, a refused
// link) or is larger than 64 MiB ends the run with a message naming it.

namespace settings {

// The settings file as the run opened it (a relative name stays relative to
// the working directory); every read goes there. Empty: no file.
extern std::string IniDatei;

// The INI files of one run: the snapshots, and which of them the lookups
// answer from. The run object holds one and binds it for the run.
struct IniZustand {
    platform::ProfilSammlung sammlung;
    bool gesetzt = false;   // IniDateiSetzen ran in this run
    std::string name;       // its argument
    std::string datei;      // the IniDatei it gave
    const platform::ProfilAbbild* abbild = nullptr;  // the snapshot of abbild_pfad
    std::string abbild_pfad;
    const platform::ProfilAbbild* erste = nullptr;  // the snapshot of the file named, before its redirection
    IniWarnungen warnungen;  // what could not be used (settings/inipruefung.h)
};
// Every lookup from now on uses the given state (nullptr: one of the
// process's own, for tests and tools without a run).
void IniZustandBinden(IniZustand* zustand);

// The name (relative to the working directory, or a full path), then the
// redirection of section "Ini": "IniFile" (and "UseWinDir", which means the
// configuration directory) is followed once. A second call with the same name
// in the same run keeps the snapshots taken by the first; a value of IniFile
// longer than 253 characters ends the run.
void IniDateiSetzen(const std::string& name);
// The name IniDateiSetzen was last given in this run ("zylmarek.ini" before
// the first call).
std::string IniName();
// The state the lookups use now (the bound run's, or the process's own).
IniZustand& IniLauf();
// Forgets the snapshots: the next IniDateiSetzen reads the files again. A run
// starts with it.
void IniVergessen();
// The snapshot that the lookups answer from (the file IniDatei names).
const platform::ProfilAbbild& IniAbbild();

// The typed reads. Section and key are names as the file has them (any ASCII
// case); passing them costs no copy, and a lookup allocates nothing but the
// string it returns.
// The value text cut to 253 characters, or the default.
std::string LeseIniString(std::string_view sektion, std::string_view schluessel, std::string_view vorgabe);
// As LeseIniString, for a value that names a file: a value longer than 253
// characters would name another file, and ends the run with a message naming
// the key.
std::string LeseIniDateiname(std::string_view sektion, std::string_view schluessel, std::string_view vorgabe);
// The number rule of the INI values: [blanks] [+|-] digits with at most one
// '.' (at least one digit or the point) [(E|e) [+|-] digits] and nothing
// after it; nullopt for any other text and for a value beyond the range of a
// double (a value too small for one becomes 0 or a subnormal).
std::optional<double> IniZahl(std::string_view text);
// A decimal number as a whole ([blanks] [sign] digits with at most one '.'
// [E exponent]), else the default; an overflowing value gives the default too.
double LeseIniReal(std::string_view sektion, std::string_view schluessel, double vorgabe);
// "TRUE"/"1" or "FALSE"/"0" in the first five characters (any case), else the default.
bool LeseIniBool(std::string_view sektion, std::string_view schluessel, bool vorgabe);
// LeseIniReal rounded, halves to even; outside -32768..32767 the default.
int32_t LeseIniInt(std::string_view sektion, std::string_view schluessel, int32_t vorgabe);

// Removes blanks (code 32, nothing else) on both sides.
std::string Trimmen(const std::string& text);

}  // namespace settings
