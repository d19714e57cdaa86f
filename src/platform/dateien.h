#pragma once

#include <cstdio>
#include <string>

// Files of the run. Every failure of a file operation that the run cannot do
// without ends the program at once: German message naming the file and the
// system's error text and number on standard error, exit status 1.

namespace platform {

// Writes the message for a failed file operation and ends the program (status 1).
// Registered cleanup (the temporary report) runs first.
[[noreturn]] void DateiFehler(const std::string& datei, const char* was, int fehlernummer);

// The report file. Lines go to a temporary file in the target's directory; only
// Schliessen renames it over the target, so a failed run leaves an existing
// report untouched and no half-written file behind.
class AusgabeDatei {
public:
    AusgabeDatei() = default;
    AusgabeDatei(const AusgabeDatei&) = delete;
    AusgabeDatei& operator=(const AusgabeDatei&) = delete;
    ~AusgabeDatei();  // removes the temporary file when Schliessen did not run

    void Erzeugen(const std::string& name);   // ends the run on failure
    void ZeileSchreiben(const std::string& zeile);  // appends CR LF
    void Schliessen();  // flush, close and rename over the target

private:
    std::string ziel_;
    std::string temp_;
    std::FILE* f_ = nullptr;
};

// A start or end file read line by line (LF or CR LF; lines of any length).
class EingabeDatei {
public:
    EingabeDatei() = default;
    EingabeDatei(const EingabeDatei&) = delete;
    EingabeDatei& operator=(const EingabeDatei&) = delete;
    ~EingabeDatei();

    // Opens for reading; FALSE (and nothing reported) when the name cannot be
    // opened or is not a regular file (a directory, a device, a FIFO).
    bool Oeffnen(const std::string& name);
    std::string ZeileLesen();  // ends the run on a read error
    bool Ende();               // end of file reached
    void Schliessen();

private:
    std::string name_;
    std::FILE* f_ = nullptr;
};

// The current directory as the system reports it ("/" for the root).
std::string AktuellesVerzeichnis();
// $XDG_CONFIG_HOME, or $HOME/.config when that is unset or empty: the directory
// that the INI redirection's "UseWinDir" points to.
std::string KonfigVerzeichnis();

}  // namespace platform
