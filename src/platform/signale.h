#pragma once

#include <csignal>
#include <cstddef>
#include <string_view>

// Signals of the run and the named temporary files they must not leave
// behind.
//
// Every signal whose default action ends the process and that comes from
// outside the program is handled, unless it was ignored when the program
// started (a job started with nohup or in the background keeps that): SIGHUP,
// SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
// SIGVTALRM, SIGPROF, SIGIO, SIGPWR and the real-time signals SIGRTMIN to
// SIGRTMAX. Each removes the named temporary files and then ends the process
// by the same signal, so the caller sees the usual status (and a core dump
// where the signal makes one). The signals of the program's own faults
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT) are left to
// their default action; SIGKILL and SIGSTOP cannot be caught. SIGPIPE and
// SIGXFSZ are ignored: a closed pipe and a file size limit reach the program
// as the write errors EPIPE and EFBIG, which end the run with a message (or,
// for the echo, only end the echo).

namespace platform {

// Installs the handlers; called once at the start of the program.
void SignaleEinrichten();

// The slots of the named temporary files: each a directory descriptor and the
// name in it (at most kTempNameMax characters), one for each output file that
// is on its way at once (the report and the data files, before their renames).
// The handlers read the slots, so they are written with the signals blocked.
inline constexpr std::size_t kTempNameMax = 63;
inline constexpr int kTempPlaetze = 8;
// The slot the file was entered in, or -1 when every slot is taken.
int TempNameMerken(int verzeichnis_fd, std::string_view name);
void TempNameVergessen(int platz);
// Removes the file in the slot, if any, and empties the slot.
void TempEntfernen(int platz);
// The same for every slot.
void TempAlleEntfernen();

// Blocks the handled signals for the life of the object: a temporary file is
// created (or given its name) and entered in the slot under it.
class SignalSperre {
public:
    SignalSperre();
    ~SignalSperre();
    SignalSperre(const SignalSperre&) = delete;
    SignalSperre& operator=(const SignalSperre&) = delete;

private:
    sigset_t alt_;
};

}  // namespace platform
