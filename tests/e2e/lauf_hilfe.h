#pragma once

// Runs the built program in a temporary directory and collects what it left.

#include <string>
#include <vector>

namespace e2e {

struct Ergebnis {
    int status = -1;        // exit status; -1 when killed by a signal or the time limit
    bool zeit_ueberschritten = false;
    std::string aus, fehler;  // standard output and standard error
};

// A fresh directory below the system's temporary directory, removed with the object.
class TempVerzeichnis {
public:
    TempVerzeichnis();
    ~TempVerzeichnis();
    TempVerzeichnis(const TempVerzeichnis&) = delete;
    TempVerzeichnis& operator=(const TempVerzeichnis&) = delete;

    const std::string& pfad() const { return pfad_; }
    std::string datei(const std::string& name) const { return pfad_ + "/" + name; }
    void schreiben(const std::string& name, const std::string& inhalt) const;
    std::string lesen(const std::string& name) const;  // "" when missing
    bool vorhanden(const std::string& name) const;
    std::vector<std::string> eintraege() const;  // names in the directory

private:
    std::string pfad_;
};

// Runs the program with the given arguments in dir, with SOURCE_DATE_EPOCH
// fixed (2024-12-21 10:00 UTC) unless env overrides it; stdin is /dev/null.
// extra_env: "NAME=value" entries added to the environment.
Ergebnis Ausfuehren(const std::string& dir, const std::vector<std::string>& args = {},
                    const std::vector<std::string>& extra_env = {}, double zeitlimit_s = 10.0,
                    long dateigrenze_bytes = 0);  // > 0: RLIMIT_FSIZE, SIGXFSZ ignored

// The lines of a CR LF file (without the CR LF); fails the test on a bare LF.
std::vector<std::string> Zeilen(const std::string& inhalt);

// TRUE when the output holds a sanitizer report.
bool SanitizerBericht(const Ergebnis& e);

}  // namespace e2e
