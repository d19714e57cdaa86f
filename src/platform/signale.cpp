#include "platform/signale.h"

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Read by the handlers: only plain data, written while the signals are blocked.
int g_temp_verz = -1;
char g_temp_name[kTempNameMax + 1] = {};
volatile std::sig_atomic_t g_temp_belegt = 0;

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
    if (g_temp_belegt) {
        ::unlinkat(g_temp_verz, g_temp_name, 0);
        g_temp_belegt = 0;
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

void TempNameMerken(int verzeichnis_fd, std::string_view name) {
    const SignalSperre gesperrt;
    const std::size_t n = name.size() < kTempNameMax ? name.size() : kTempNameMax;
    std::memcpy(g_temp_name, name.data(), n);
    g_temp_name[n] = '\0';
    g_temp_verz = verzeichnis_fd;
    g_temp_belegt = 1;
}

void TempNameVergessen() {
    const SignalSperre gesperrt;
    g_temp_belegt = 0;
}

void TempEntfernen() {
    const SignalSperre gesperrt;
    if (g_temp_belegt) ::unlinkat(g_temp_verz, g_temp_name, 0);
    g_temp_belegt = 0;
}

}  // namespace platform
