#pragma once

// Runs the built program in a temporary directory and collects what it left.

#include <string>
#include <vector>

#include "kratzverzeichnis.h"

namespace e2e {

struct Ergebnis {
    int status = -1;        // exit status; -1 when killed by a signal or the time limit
    bool zeit_ueberschritten = false;
    std::string aus, fehler;  // standard output and standard error
};

// The scratch directory a run is made in.
using TempVerzeichnis = Kratzverzeichnis;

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
