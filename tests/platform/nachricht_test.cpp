/*
 * Calls platform::Nachricht with standard error turned into a pipe and compares the bytes that
 * arrive with a table of locales and texts. For each row Geschrieben sets LANG, swaps descriptor
 * 2, makes the call, swaps back and only then reads the pipe. Since it changes the environment and
 * a descriptor of the whole process, it cannot run beside other threads that use them.
 */
#include "platform/nachricht.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// What Nachricht writes to standard error under the locale LANG=gebiet.
std::string Geschrieben(std::string_view text, const char* gebiet) {
    const char* alt = std::getenv("LANG");
    // Copied, because the setenv below may invalidate the pointer getenv gave; nullopt records
    // that LANG was unset, so that it is unset again at the end.
    const std::optional<std::string> alt_lang = alt ? std::optional<std::string>(alt) : std::nullopt;
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_CTYPE");
    ::setenv("LANG", gebiet, 1);
    // Whatever stdio still holds goes to the real standard error, not into the pipe.
    std::fflush(stderr);
    int rohr[2];
    if (::pipe(rohr) != 0) std::abort();
    const int alt_fd = ::dup(2);
    ::dup2(rohr[1], 2);
    platform::Nachricht(text);
    ::dup2(alt_fd, 2);
    ::close(alt_fd);
    ::close(rohr[1]);
    std::string aus;
    char puffer[4096];
    // read returns 0 only because both write ends are gone by now: descriptor 2 points elsewhere
    // again and rohr[1] is closed.
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;) aus.append(puffer, std::size_t(n));
    ::close(rohr[0]);
    if (alt_lang) ::setenv("LANG", alt_lang->c_str(), 1);
    else ::unsetenv("LANG");
    return aus;
}

// The prefix once, before the first line; UTF-8 in a UTF-8 locale, ASCII in
// every other (the raw 0xDF of "Schließen" once reached UTF-8 terminals).
TEST(Nachricht, VorsatzUndZeichensatz) {
    struct Fall {
        const char* gebiet;
        const char* text;
        const char* aus;
    };
    const Fall kFaelle[] = {
        {"de_DE.UTF-8", "Fehler beim Schlie\xC3\x9F" "en der Datei \"a\"", "zylmarek: Fehler beim Schlie\xC3\x9F" "en der Datei \"a\"\n"},
        {"C", "Fehler beim Schlie\xC3\x9F" "en der Datei \"a\"", "zylmarek: Fehler beim Schliessen der Datei \"a\"\n"},
        {"de_DE.ISO-8859-1", "\xC3\x84quinoktium", "zylmarek: Aequinoktium\n"},
        {"POSIX", "FEHLER:\nzwei\nZeilen", "zylmarek: FEHLER:\nzwei\nZeilen\n"},
        {"C.utf8", "unbekannte Option \xE2\x80\x9E-x\xE2\x80\x9C", "zylmarek: unbekannte Option \xE2\x80\x9E-x\xE2\x80\x9C\n"},
        {"C", "unbekannte Option \xE2\x80\x9E-x\xE2\x80\x9C", "zylmarek: unbekannte Option \"-x\"\n"},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(std::string(f.gebiet) + ": " + f.text);
        EXPECT_EQ(Geschrieben(f.text, f.gebiet), f.aus);
    }
}

}  // namespace
