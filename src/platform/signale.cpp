#include "platform/signale.h"

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Read by the handlers: only plain data, written while the signals are blocked.
struct TempPlatz {
    int verz = -1;
    char name[kTempNameMax + 1] = {};
    volatile std::sig_atomic_t belegt = 0;
};
TempPlatz g_temp[kTempPlaetze];

// The signals from outside whose default action ends the process, but the
// real-time ones (their numbers are known only when the program runs).
constexpr int kAbbruchSignale[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGTERM,
                                   SIGSTKFLT, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR};

// The handled signals: those above and SIGRTMIN..SIGRTMAX.
sigset_t AbbruchMenge() {
    sigset_t menge;
    sigemptyset(&menge);
    for (int s : kAbbruchSignale) sigaddset(&menge, s);
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) sigaddset(&menge, s);
    return menge;
}

// Async-signal-safe: unlinkat, signal and raise only.
extern "C" void AbbruchBehandeln(int signal) {
    for (TempPlatz& p : g_temp) {
        if (p.belegt) {
            ::unlinkat(p.verz, p.name, 0);
            p.belegt = 0;
        }
    }
    // The default action, delivered as soon as the handler returns (the
    // signal is blocked while it runs): the process ends by this signal.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

SignalSperre::SignalSperre() {
    const sigset_t menge = AbbruchMenge();
    ::sigprocmask(SIG_BLOCK, &menge, &alt_);
}

SignalSperre::~SignalSperre() { ::sigprocmask(SIG_SETMASK, &alt_, nullptr); }

void SignaleEinrichten() {
    // One call per signal: each handler is set and the old action read at
    // once; one that was ignored gets its SIG_IGN back. Blocked meanwhile, so
    // that an ignored signal arriving in between stays ignored.
    const sigset_t menge = AbbruchMenge();
    sigset_t vorher;
    ::sigprocmask(SIG_BLOCK, &menge, &vorher);
    struct sigaction neu {};
    neu.sa_handler = AbbruchBehandeln;
    neu.sa_mask = menge;
    neu.sa_flags = SA_RESTART;
    for (int s = 1; s <= SIGRTMAX; ++s) {
        if (sigismember(&menge, s) != 1) continue;
        struct sigaction alt {};
        if (::sigaction(s, &neu, &alt) == 0 && alt.sa_handler == SIG_IGN) ::sigaction(s, &alt, nullptr);
    }
    ::sigprocmask(SIG_SETMASK, &vorher, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

int TempNameMerken(int verzeichnis_fd, std::string_view name) {
    const SignalSperre gesperrt;
    for (int i = 0; i < kTempPlaetze; ++i) {
        TempPlatz& p = g_temp[i];
        if (p.belegt) continue;
        const std::size_t n = name.size() < kTempNameMax ? name.size() : kTempNameMax;
        std::memcpy(p.name, name.data(), n);
        p.name[n] = '\0';
        p.verz = verzeichnis_fd;
        p.belegt = 1;
        return i;
    }
    return -1;
}

void TempNameVergessen(int platz) {
    if (platz < 0 || platz >= kTempPlaetze) return;
    const SignalSperre gesperrt;
    g_temp[platz].belegt = 0;
}

void TempEntfernen(int platz) {
    if (platz < 0 || platz >= kTempPlaetze) return;
    const SignalSperre gesperrt;
    TempPlatz& p = g_temp[platz];
    if (p.belegt) ::unlinkat(p.verz, p.name, 0);
    p.belegt = 0;
}

void TempAlleEntfernen() {
    for (int i = 0; i < kTempPlaetze; ++i) TempEntfernen(i);
}

}  // namespace platform
