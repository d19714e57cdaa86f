#include "platform/stroeme.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "platform/nachricht.h"
#include "platform/sprache.h"

namespace platform {

namespace {

struct Ausgabe {
    bool beendet = false;  // nothing more is written
    int fehler = 0;        // errno of the failed write, 0 for none or a closed pipe
};
Ausgabe g_ausgabe;

// Write function of the watched stream: writes everything to descriptor 1 or
// ends the output. It always reports success to the C library, so the stream
// never enters an error state that would hide the errno recorded here.
ssize_t AusgabeSchreiben(void*, const char* daten, std::size_t n) {
    std::size_t geschrieben = 0;
    while (!g_ausgabe.beendet && geschrieben < n) {
        const ssize_t k = ::write(1, daten + geschrieben, n - geschrieben);
        if (k > 0) {
            geschrieben += std::size_t(k);
        } else if (k < 0 && errno == EINTR) {
            continue;
        } else if (k < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // standard output inherited in non-blocking mode: wait until it takes more
            pollfd p{1, POLLOUT, 0};
            ::poll(&p, 1, -1);
        } else {
            g_ausgabe.beendet = true;
            if (k == 0 || errno != EPIPE) g_ausgabe.fehler = k == 0 ? EIO : errno;
        }
    }
    return ssize_t(n);
}

}  // namespace

bool StandardDeskriptorenSichern() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // the lowest free number: this one, since the lower ones are open
        const int neu = ::open("/dev/null", O_RDWR);
        if (neu < 0) return false;
        if (neu != fd) {
            if (::dup2(neu, fd) < 0) return false;
            ::close(neu);
        }
    }
    return true;
}

void StandardAusgabeUeberwachen() {
    const cookie_io_functions_t funktionen{nullptr, AusgabeSchreiben, nullptr, nullptr};
    std::FILE* neu = ::fopencookie(nullptr, "w", funktionen);
    if (neu == nullptr) return;  // standard output stays unwatched
    std::fflush(stdout);
    if (::isatty(1)) std::setvbuf(neu, nullptr, _IOLBF, BUFSIZ);
    // The C library lets a program assign its standard streams.
    stdout = neu;
}

void StandardAusgabeAbschalten() {
    std::fflush(stdout);
    g_ausgabe.beendet = true;
}

bool StandardAusgabeAbschliessen() {
    std::fflush(stdout);
    if (g_ausgabe.fehler == 0) return true;
    const int e = g_ausgabe.fehler;
    g_ausgabe.fehler = 0;
    Nachricht(std::string(Text("Fehler beim Schreiben der Standardausgabe: ", "Error writing standard output: ")) +
              std::strerror(e) + std::string(Text(" (E/A-Fehler ", " (I/O error ")) + std::to_string(e) + ")");
    return false;
}

}  // namespace platform
