#include "platform/konsole.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "platform/zeichensatz.h"

namespace platform {

namespace {

// The character set of the user's locale, read from the environment in the
// order the C library would (LC_ALL, LC_CTYPE, LANG) without changing the
// program's own locale (number formatting must stay "C").
bool Utf8Gebiet() {
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* v = std::getenv(var);
        if (v != nullptr && *v != '\0') {
            std::string s(v);
            for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return s.find("utf-8") != std::string::npos || s.find("utf8") != std::string::npos;
        }
    }
    return false;
}

// Report lines on standard output are converted only for a terminal (a pipe
// may feed a file that must stay Windows-1252); messages on standard error are
// for people and follow the locale.
std::string FuerStrom(std::string_view text, int fd) {
    if ((fd == 2 || ::isatty(fd)) && Utf8Gebiet()) return Cp1252NachUtf8(text);
    return std::string(text);
}

void KastenZeigen(std::string_view text, std::string_view titel) {
    std::fflush(stdout);
    const std::string t = FuerStrom(titel, 2);
    const std::string s = FuerStrom(text, 2);
    std::fprintf(stderr, "%s:\n%s\n", t.c_str(), s.c_str());
}

}  // namespace

void EchoText(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void EchoZeile(std::string_view zeile) {
    EchoTeil(zeile);
    std::fputc('\n', stdout);
}

void EchoTeil(std::string_view teil) {
    const std::string s = FuerStrom(teil, 1);
    std::fwrite(s.data(), 1, s.size(), stdout);
}

void Meldung(std::string_view text, std::string_view titel) {
    KastenZeigen(text, titel);
    if (::isatty(2)) std::fputc('\a', stderr);
}

bool JaNeinFrage(std::string_view text, std::string_view titel) {
    KastenZeigen(text, titel);
    if (!::isatty(0) || !::isatty(2)) {
        // Nobody to ask (cron, a pipe): the question counts as answered No.
        std::fputs("Antwort: Nein (kein Terminal)\n", stderr);
        return false;
    }
    std::fputs("[j/n] ", stderr);
    std::fflush(stderr);
    std::string antwort;
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') {
        if (antwort.size() < 16) antwort.push_back(static_cast<char>(std::tolower(c)));
    }
    while (!antwort.empty() && (antwort.back() == ' ' || antwort.back() == '\r')) antwort.pop_back();
    std::size_t a = 0;
    while (a < antwort.size() && antwort[a] == ' ') ++a;
    antwort.erase(0, a);
    return antwort == "j" || antwort == "ja" || antwort == "y" || antwort == "yes";
}

}  // namespace platform
