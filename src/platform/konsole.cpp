/*
 * Report text goes to standard output as bytes, converted only for a UTF-8 terminal. Boxes and the
 * question take their text through KastenZeigen to Nachricht, which flushes standard output first,
 * so earlier echo stays ahead of them. JaNeinFrage then reads one line from standard input.
 */
#include "platform/konsole.h"

#include <cctype>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "platform/nachricht.h"
#include "platform/sprache.h"
#include "platform/zeichensatz.h"

namespace platform {

namespace {

void KastenZeigen(std::string_view text, std::string_view titel) {
    std::string s(titel);
    s += ":\n";
    s += text;
    Nachricht(s);
}

}  // namespace

void EchoText(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void EchoZeile(std::string_view zeile) {
    EchoTeil(zeile);
    std::fputc('\n', stdout);
}

// The test runs once, at the first call; redirecting descriptor 1 later does not change the
// choice.
void EchoTeil(std::string_view teil) {
    // A terminal shows the locale's characters; a pipe may feed a file that
    // must stay Windows-1252.
    static const bool umwandeln = ::isatty(1) && Utf8Gebiet();
    const std::string s = umwandeln ? Cp1252NachUtf8(teil) : std::string(teil);
    std::fwrite(s.data(), 1, s.size(), stdout);
}

void Meldung(std::string_view text_utf8, std::string_view titel_utf8) {
    KastenZeigen(text_utf8, titel_utf8);
    if (::isatty(2)) std::fputc('\a', stderr);
}

bool JaNeinFrage(std::string_view text_utf8, std::string_view titel_utf8) {
    KastenZeigen(text_utf8, titel_utf8);
    if (!::isatty(0) || !::isatty(2)) {
        // Nobody to ask (cron, a pipe): the question counts as answered No.
        Nachricht(Text("Antwort: Nein (kein Terminal)", "Answer: no (no terminal)"));
        return false;
    }
    std::fputs(std::string(Text("[j/n] ", "[y/n] ")).c_str(), stderr);
    std::fflush(stderr);
    std::string antwort;
    int c;
    // Reads on to the line end even past 16 stored characters, so the rest of a long answer is not
    // taken for the next one.
    while ((c = std::getchar()) != EOF && c != '\n') {
        if (antwort.size() < 16) antwort.push_back(static_cast<char>(std::tolower(c)));
    }
    while (!antwort.empty() && (antwort.back() == ' ' || antwort.back() == '\r')) antwort.pop_back();
    std::size_t a = 0;
    while (a < antwort.size() && antwort[a] == ' ') ++a;
    antwort.erase(0, a);
    // Only a whole match means Yes: " Ja " becomes "ja", but "yes please", an empty line or
    // immediate end of input gives No.
    return antwort == "j" || antwort == "ja" || antwort == "y" || antwort == "yes";
}

}  // namespace platform
