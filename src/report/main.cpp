#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "platform/dateien.h"
#include "platform/nachricht.h"
#include "platform/signale.h"
#include "platform/stroeme.h"
#include "report/lauf.h"

#ifndef ZYL_VERSION
#define ZYL_VERSION "unbekannt"
#endif

namespace {

const char* const kHilfe =
    "zylmarek " ZYL_VERSION "\n"
    "Aufruf: zylmarek [--help | --version]\n"
    "\n"
    "Schreibt den Himmelskalender eines Beobachtungsorts (Auf-, Untergaenge und\n"
    "Kulminationen von Sonne, Mond und Planeten, Daemmerung) als HTML-Fragment.\n"
    "Liest zylmarek.ini im aktuellen Verzeichnis (Umleitung: Abschnitt [Ini],\n"
    "IniFile=..., UseWinDir=1 fuer $XDG_CONFIG_HOME bzw. $HOME/.config) und\n"
    "schreibt die Datei aus Ausgabefile (Vorgabe ZylMarek.htm), eingerahmt von\n"
    "Startfile (Start.txt) und Endfile (End.txt).\n"
    "\n"
    "Writes the sky calendar of an observing site (rise, culmination and set of\n"
    "the Sun, the Moon and the planets, twilight) as an HTML fragment. Reads\n"
    "zylmarek.ini in the current directory (redirection: section [Ini],\n"
    "IniFile=..., UseWinDir=1 for $XDG_CONFIG_HOME or $HOME/.config) and writes\n"
    "the file named by Ausgabefile (default ZylMarek.htm), framed by Startfile\n"
    "(Start.txt) and Endfile (End.txt).\n"
    "\n"
    "Umgebung / environment:\n"
    "  SOURCE_DATE_EPOCH  Unix-Zeit statt der Systemuhr (als UTC gelesen) /\n"
    "                     Unix time used instead of the system clock (read as UTC)\n"
    "  XDG_CONFIG_HOME, HOME  Verzeichnis fuer UseWinDir / directory for UseWinDir\n"
    "\n"
    "Exit-Status: 0 Bericht geschrieben / report written, 1 Dateifehler / file\n"
    "error, 2 falscher Aufruf / wrong usage.\n";

int Hauptprogramm(int argc, char** argv) {
    if (argc > 1) {
        if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
            std::fputs(kHilfe, stdout);
            return platform::StandardAusgabeAbschliessen() ? 0 : 1;
        }
        if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
            std::puts("zylmarek " ZYL_VERSION);
            return platform::StandardAusgabeAbschliessen() ? 0 : 1;
        }
        // the usage as a message: its last line end is the message's own
        std::string_view hilfe(kHilfe);
        hilfe.remove_suffix(1);
        platform::Nachricht(hilfe);
        return 2;
    }
    const int status = report::ProgrammLauf();
    // the report is written; a failed echo (other than a closed pipe) still fails the run
    return platform::StandardAusgabeAbschliessen() ? status : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything is opened: a closed standard descriptor would be taken
    // by the report.
    if (!platform::StandardDeskriptorenSichern()) return 1;
    platform::SignaleEinrichten();
    platform::StandardAusgabeUeberwachen();
    try {
        return Hauptprogramm(argc, argv);
    } catch (const std::bad_alloc&) {
        platform::LaufAbbrechen("zylmarek: Fehler: zu wenig Speicher; der Bericht wird nicht geschrieben");
    } catch (const std::exception& e) {
        platform::LaufAbbrechen(std::string("zylmarek: Fehler: ") + e.what() + "; der Bericht wird nicht geschrieben");
    }
}
