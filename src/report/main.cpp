#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/nachricht.h"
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

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
            std::fputs(kHilfe, stdout);
            return 0;
        }
        if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
            std::puts("zylmarek " ZYL_VERSION);
            return 0;
        }
        // the usage as a message: its last line end is the message's own
        std::string_view hilfe(kHilfe);
        hilfe.remove_suffix(1);
        platform::Nachricht(hilfe);
        return 2;
    }
    return report::ProgrammLauf();
}
