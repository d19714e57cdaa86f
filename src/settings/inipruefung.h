#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What the INI files of a run hold that the program cannot use, told on
// standard error, one line each in the form of WarnZeile (warnungen.h):
//   zylmarek: <file>:<line>: [<section>] <key> = "<value>": <what is wrong>; <what is used instead>
// (a) a present value that is unusable for its key (the typed reads of ini.h
// report it; the default is used), (b) a key that is not read in the section
// where it stands, (c) a section the program does not know, (d) a repeated
// section or key whose later copy is ignored, (e) an INI that is not text
// (UTF-16, NUL bytes), (f) an IniFile redirection to a file that does not
// exist, (g) values the program uses although no site can have them. The
// report and the exit status do not change; a clean INI gives no output. The
// texts are German, English when the locale asks for another language.
//
// The warnings are collected while the settings are read and written, in file
// and line order, by IniPruefen; any found later are written at once. Each key
// line is warned about once, however often it is read. The [Komet] keys and
// the key Genauigkeit check their own values and are left alone by (a).

namespace settings {

struct EinstellungsSatz;

// (a), from the typed reads: the value of the key (as IniAbbild().Finden finds
// it) is no number, no boolean, or does not fit the field; vorgabe: what is
// used instead.
void KeineZahl(const std::string& sektion, const std::string& schluessel, double vorgabe);
void KeinWahrheitswert(const std::string& sektion, const std::string& schluessel, bool vorgabe);
void ZuGrossFuerDasFeld(const std::string& sektion, const std::string& schluessel, double vorgabe);
// (a) with its own texts: what is wrong, and what is used instead.
void WertUnbrauchbar(const std::string& sektion, const std::string& schluessel, std::string_view was,
                     std::string_view statt);

// (g) for the loaded settings: latitude beyond +-90 deg, longitude beyond
// +-180 deg, zone beyond +-14 h, each only where the INI gave the value.
void UnplausibleWertePruefen(const EinstellungsSatz& e);

// Reads every section of column switches once (so that their unusable values
// are found now), checks the files for (b)..(f), and writes every warning
// collected so far. Returns how many warnings the run has written in all.
std::size_t IniPruefen();

// The sections and keys the program reads (names compared without regard to
// case); no keys for a section it does not know.
bool SektionBekannt(std::string_view sektion);
bool SchluesselBekannt(std::string_view sektion, std::string_view schluessel);
std::vector<std::string_view> BekannteSchluessel(std::string_view sektion);

}  // namespace settings
