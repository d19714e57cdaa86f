#pragma once

// Runs the built program in a temporary directory and collects what it left.

#include <chrono>
#include <string>
#include <vector>

#include "kratzverzeichnis.h"

#include <sys/types.h>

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

// A deadline on the steady clock (seconds as a double, as the limits are given).
using Frist = std::chrono::time_point<std::chrono::steady_clock, std::chrono::duration<double>>;
// Reads a child's standard output and error from the read ends of its two
// pipes into aus and fehler until both are closed, or kills the child
// (SIGKILL) when the deadline passes first; closes both ends. TRUE when the
// deadline passed. Waiting for the child is the caller's.
bool RohreLesen(pid_t pid, int aus_fd, int fehler_fd, Frist ende,
                std::string& aus, std::string& fehler);

// The lines of a CR LF file (without the CR LF); fails the test on a bare LF.
std::vector<std::string> Zeilen(const std::string& inhalt);

// TRUE when the output holds a sanitizer report.
bool SanitizerBericht(const Ergebnis& e);

// A shell command's exit status (-1 when it did not exit) and what it printed
// on standard output; mit_fehlern: standard error with it, else dropped.
struct Ausgabe {
    int status;
    std::string text;
};
Ausgabe Befehl(const std::string& befehl, bool mit_fehlern = true);

}  // namespace e2e
