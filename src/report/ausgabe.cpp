#include "report/ausgabe.h"

#include <string>

#include "platform/dateien.h"
#include "platform/konsole.h"
#include "platform/zeichensatz.h"

namespace report {

std::string ZeilenText;
int16_t NamenBreite = 9;
bool JahrbuchModus = false;
bool EchoOutput = true;

namespace {

platform::AusgabeDatei g_ausgabe;

}  // namespace

std::string EntitaetenErsetzen(const std::string& zeile) {
    // Every occurrence of each letter, and the line is never cut: a copied
    // start file may hold long (minified) lines with many umlauts.
    std::string s;
    platform::EntitaetenAnhaengen(s, zeile);
    return s;
}

void AusgabeOeffnen(const std::string& name) { g_ausgabe.Erzeugen(name); }

void AusgabeZeile(const std::string& zeile) {
    const std::string s = EntitaetenErsetzen(zeile);
    if (EchoOutput) platform::EchoZeile(s);
    g_ausgabe.ZeileSchreiben(s);
}

void AusgabeTeil(std::string_view teil) {
    std::string s;
    platform::EntitaetenAnhaengen(s, teil);
    if (EchoOutput) platform::EchoTeil(s);
    g_ausgabe.Schreiben(s);
}

void AusgabeZeilenEnde() {
    if (EchoOutput) platform::EchoTeil("\n");
    g_ausgabe.ZeilenEnde();
}

void AusgabeSchliessen() { g_ausgabe.Schliessen(); }

}  // namespace report
