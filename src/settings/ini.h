#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/profil.h"

// Locating the INI file and reading typed values from its snapshot. A missing
// file, section or key, or an unusable value, gives the caller's default; the
// reads say nothing (what cannot be used is told by one pass over the
// snapshots, inipruefung.h).
//
// A run reads each INI file once: IniLaden takes a snapshot of the file (and
// of the file its [Ini] section redirects to), and every lookup of the run is
// answered from it, so a file changed or replaced during the run does not mix
// two versions into one report. An INI file that exists but cannot be opened
// or read (no permission, an I/O error, too many open files, a refused link)
// or is larger than 64 MiB is an error naming it; so is a file named on the
// command line that is missing or no regular file.

namespace settings {

// Why the INI files of a run cannot be used. The caller decides what follows
// (a run ends with the message and status 1, before anything is written).
struct IniFehler {
    std::string meldung;     // UTF-8, in the language of the messages; empty for a refused link
    std::string verweigert;  // the name of a link the link rule does not follow (platform/dateien.h tells it)
};

// The INI files of one run, each read once, and which of them the settings
// come from. Every snapshot stays valid while the object lives.
class IniDateien {
public:
    IniDateien();
    // One file of that content as if read from the name (for tests and tools).
    static IniDateien AusText(std::string text, const std::string& name = "zylmarek.ini");

    const std::string& Name() const { return name_; }   // as it was given
    // The file the settings come from as the run opened it (a relative name
    // stays relative to the working directory). Empty: no file.
    const std::string& Datei() const { return datei_; }
    // Its snapshot (missing: every lookup misses), and that of the file named.
    const platform::ProfilAbbild& Abbild() const { return *abbild_; }
    const platform::ProfilAbbild& Erste() const { return *erste_; }
    bool Umgeleitet() const { return erste_ != abbild_; }

private:
    friend struct IniLadung;
    std::unique_ptr<platform::ProfilSammlung> sammlung_;
    std::string name_, datei_;
    const platform::ProfilAbbild* erste_;
    const platform::ProfilAbbild* abbild_;
};

// What IniLaden gives: the files, or why they cannot be used.
struct IniLadung {
    std::optional<IniDateien> dateien;
    IniFehler fehler;
    // Reads the name (relative to the working directory, or a full path),
    // then follows the redirection of its section "Ini" once: "IniFile" (and
    // "UseWinDir", which means the configuration directory). ausdruecklich:
    // the name was given on the command line, so it must be a readable regular
    // file (else the defaults of a missing file apply). A value of IniFile
    // longer than 253 characters is an error.
    static IniLadung Laden(const std::string& name, bool ausdruecklich);
};
inline IniLadung IniLaden(const std::string& name, bool ausdruecklich = false) {
    return IniLadung::Laden(name, ausdruecklich);
}

// The typed reads. Section and key are names as the file has them (any ASCII
// case); passing them costs no copy, and a lookup allocates nothing but the
// string it returns.
// The value text cut to 253 characters, or the default.
std::string LeseIniString(const platform::ProfilAbbild& a, std::string_view sektion, std::string_view schluessel,
                          std::string_view vorgabe);
// For a key that names a file: the error when its value is longer than 253
// characters (cut, it would name another file), naming the file, line and key.
std::optional<IniFehler> DateinameZuLang(const platform::ProfilAbbild& a, std::string_view sektion,
                                         std::string_view schluessel);
// The number rule of the INI values: [blanks] [+|-] digits with at most one
// '.' (at least one digit or the point) [(E|e) [+|-] digits] and nothing
// after it; nullopt for any other text and for a value beyond the range of a
// double (a value too small for one becomes 0 or a subnormal).
std::optional<double> IniZahl(std::string_view text);
// A decimal number as a whole (IniZahl of the value cut to 253 characters),
// else the default.
double LeseIniReal(const platform::ProfilAbbild& a, std::string_view sektion, std::string_view schluessel,
                   double vorgabe);
// "TRUE"/"1" or "FALSE"/"0" in the first five characters (any case), else nullopt.
std::optional<bool> IniWahrheitswert(std::string_view text);
// IniWahrheitswert of the value, else the default.
bool LeseIniBool(const platform::ProfilAbbild& a, std::string_view sektion, std::string_view schluessel,
                 bool vorgabe);
// LeseIniReal rounded, halves to even; outside -32768..32767 the default.
int32_t LeseIniInt(const platform::ProfilAbbild& a, std::string_view sektion, std::string_view schluessel,
                   int32_t vorgabe);

// Removes blanks (code 32, nothing else) on both sides.
std::string Trimmen(const std::string& text);

}  // namespace settings
