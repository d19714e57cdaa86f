#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "settings/ini.h"

// What the INI files of a run hold that the program cannot use, told on
// standard error, one line each in the form of WarnZeile (warnungen.h):
//   zylmarek: <file>:<line>: [<section>] <key> = "<value>": <what is wrong>; <what is used instead>
// (a) a present value that is unusable for its key (the default the settings
// took for it is named), or that no site can have (used as it is), (b) a key
// that is not read in the section where it stands, (c) a section the program
// does not know, (d) a repeated section or key whose later copy is ignored,
// (e) an INI that is not text (UTF-16, NUL bytes), (f) an IniFile redirection
// to a file that does not exist, (g) a line that is neither a section nor a
// key line (no '=', a '#' comment, a '[' without ']', no key). The report and the exit status do not
// change; a clean INI gives no output. The texts are German, English when the
// locale asks for another language.
//
// One pass over the snapshots after the settings are loaded finds them all, in
// file and line order. The [Komet] keys check their own values (komet.h) and
// are left alone by (a).

namespace settings {

struct EinstellungsSatz;

// The most warnings one run shows; beyond them they are only counted.
inline constexpr std::size_t kMaxIniWarnungen = 100;

struct IniPruefung {
    std::vector<std::string> zeilen;  // at most kMaxIniWarnungen, without the "zylmarek: " prefix
    std::size_t weitere = 0;          // found beyond those
};
// The warnings about the run's INI files, for the settings loaded from them.
IniPruefung IniPruefen(const IniDateien& dateien, const EinstellungsSatz& satz);
// The line that counts the warnings not shown.
std::string WeitereWarnungenText(std::size_t anzahl);

// The sections and keys the program reads (names compared without regard to
// case); no keys for a section it does not know.
bool SektionBekannt(std::string_view sektion);
bool SchluesselBekannt(std::string_view sektion, std::string_view schluessel);
std::vector<std::string_view> BekannteSchluessel(std::string_view sektion);

}  // namespace settings
