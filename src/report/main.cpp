/*
 * Turns the command line into one of four outcomes: help, version, a settings check or a report
 * run. main first secures the standard descriptors, then sets up signals and the watch on standard
 * output, and only then hands over to Hauptprogramm inside a try block. Hauptprogramm reads the
 * arguments from left to right into a mode, an INI name and a flag, and starts the check or the
 * run only when the whole line has been accepted. Exit status 2 stands for a wrong command line; a
 * failure to finish standard output turns any other result into 1.
 */
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "platform/dateien.h"
#include "platform/nachricht.h"
#include "platform/signale.h"
#include "platform/sprache.h"
#include "platform/stroeme.h"
#include "report/lauf.h"
#include "report/pruefen.h"
#include "settings/warnungen.h"

#ifndef ZYL_VERSION
// A build that defines this itself must supply a quoted string literal, because the uses below
// join it to neighbouring literals at compile time.
#define ZYL_VERSION "unbekannt"
#endif

namespace {

const char* const kHilfe =
    "zylmarek " ZYL_VERSION "\n"
    "Aufruf: zylmarek [--check] [--ini DATEI | -c DATEI] | --help | --version\n"
    "\n"
    "Schreibt den Himmelskalender eines Beobachtungsorts (Auf-, Untergaenge und\n"
    "Kulminationen von Sonne, Mond und Planeten, Daemmerung) als HTML-Fragment.\n"
    "Liest zylmarek.ini im aktuellen Verzeichnis (Umleitung: Abschnitt [Ini],\n"
    "IniFile=..., UseWinDir=1 fuer $XDG_CONFIG_HOME bzw. $HOME/.config) und\n"
    "schreibt die Datei aus Ausgabefile (Vorgabe ZylMarek.htm), eingerahmt von\n"
    "Startfile (Start.txt) und Endfile (End.txt).\n"
    "  --check        liest die INI wie ein Lauf, meldet, was nicht verwendbar\n"
    "                 ist, zeigt die geltenden Einstellungen, schreibt nichts\n"
    "  --ini DATEI, -c DATEI  diese INI statt ./zylmarek.ini\n"
    "\n"
    "Writes the sky calendar of an observing site (rise, culmination and set of\n"
    "the Sun, the Moon and the planets, twilight) as an HTML fragment. Reads\n"
    "zylmarek.ini in the current directory (redirection: section [Ini],\n"
    "IniFile=..., UseWinDir=1 for $XDG_CONFIG_HOME or $HOME/.config) and writes\n"
    "the file named by Ausgabefile (default ZylMarek.htm), framed by Startfile\n"
    "(Start.txt) and Endfile (End.txt).\n"
    "  --check        reads the INI as a run does, tells what cannot be used,\n"
    "                 shows the settings in effect, writes nothing\n"
    "  --ini FILE, -c FILE  this INI instead of ./zylmarek.ini\n"
    "\n"
    "Umgebung / environment:\n"
    "  SOURCE_DATE_EPOCH  Unix-Zeit (UTC) statt der Systemuhr /\n"
    "                     Unix time (UTC) used instead of the system clock\n"
    "  XDG_CONFIG_HOME, HOME  Verzeichnis fuer UseWinDir / directory for UseWinDir\n"
    "  LC_ALL, LC_MESSAGES, LANG  Sprache der Meldungen / language of messages\n"
    "\n"
    "Exit-Status: 0 Bericht geschrieben / report written, 1 Dateifehler / file\n"
    "error (--check: etwas gemeldet / something reported), 2 falscher Aufruf /\n"
    "wrong usage.\n";

// A wrong command line: what was wrong, and the usage in one line.
int FalscherAufruf(const std::string& was) {
    // Reached only while the arguments are being read, so neither the check nor the run has
    // started. The 2 is returned so that a caller can report and leave in one statement.
    platform::Nachricht(was + "\n" +
                        std::string(platform::Text("Aufruf: zylmarek [--check] [--ini DATEI] | --help | --version",
                                                   "usage: zylmarek [--check] [--ini FILE] | --help | --version")));
    return 2;
}

// The German marks are spelled as UTF-8 bytes, which keeps them independent of the source file's
// encoding. The text between the marks goes through platform::Sichtbar first, as it comes straight
// from the command line.
std::string Angefuehrt(std::string_view s) {
    return std::string(platform::Text("\xE2\x80\x9E", "\"")) + platform::Sichtbar(s) +
           std::string(platform::Text("\xE2\x80\x9C", "\""));
}

int Hauptprogramm(int argc, char** argv) {
    bool pruefen = false;
    // Cannot be derived from the name: "--ini zylmarek.ini" gives the same name as the default,
    // but with this flag true.
    bool ausdruecklich = false;  // the INI named on the command line
    std::string ini_name = "zylmarek.ini";
    // The first argument that is refused ends the loop. With a repeated --ini the last name wins.
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            // The count includes the program name, so 2 means that the option is the only
            // argument; "--check --help" has 3 and is refused.
            if (argc != 2) return FalscherAufruf(std::string(platform::Text("--help steht allein", "--help stands alone")));
            std::fputs(kHilfe, stdout);
            return platform::StandardAusgabeAbschliessen() ? 0 : 1;
        }
        if (a == "--version") {
            if (argc != 2)
                return FalscherAufruf(std::string(platform::Text("--version steht allein", "--version stands alone")));
            std::puts("zylmarek " ZYL_VERSION);
            return platform::StandardAusgabeAbschliessen() ? 0 : 1;
        }
        if (a == "--check") {
            pruefen = true;
        } else if (a == "--ini" || a == "-c") {
            // The count is tested first because argv[argc] is a null pointer: for "zylmarek
            // --ini", i is 1 and argc is 2, so nothing is dereferenced.
            if (i + 1 >= argc || argv[i + 1][0] == '\0')
                return FalscherAufruf(std::string(a) +
                                      std::string(platform::Text(" braucht einen Dateinamen", " needs a file name")));
            // "--ini --check" is a forgotten name, not a file called "--check" ("./-x" names such a file)
            if (argv[i + 1][0] == '-' && argv[i + 1][1] != '\0')
                return FalscherAufruf(std::string(a) +
                                      std::string(platform::Text(" braucht einen Dateinamen, nicht die Option ",
                                                                 " needs a file name, not the option ")) +
                                      Angefuehrt(argv[i + 1]));
            // Advancing i here keeps the loop from reading the file name as an argument of its
            // own.
            ini_name = argv[++i];
            ausdruecklich = true;
        } else if (a.rfind("--ini=", 0) == 0 && a.size() > 6) {
            // "--ini=" has 6 characters, so "--ini=a.ini" yields "a.ini". A bare "--ini=" fails
            // the size test and ends up as an unknown option. A name with a leading dash is
            // accepted in this form.
            ini_name = std::string(a.substr(6));
            ausdruecklich = true;
        } else if (!a.empty() && a[0] == '-') {
            return FalscherAufruf(std::string(platform::Text("unbekannte Option ", "unknown option ")) + Angefuehrt(a));
        } else {
            return FalscherAufruf(std::string(platform::Text("unbekanntes Argument ", "unknown argument ")) +
                                  Angefuehrt(a));
        }
    }
    // ProgrammLauf may end the program itself on a file error, and then the return below is not
    // reached.
    const int status =
        pruefen ? report::EinstellungenPruefen(ini_name, ausdruecklich) : report::ProgrammLauf(ini_name, ausdruecklich);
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
        // This handler must stand before the one for std::exception, the base class of
        // std::bad_alloc, which would otherwise catch it. The message is passed on without joining
        // strings, which could need memory again.
        platform::LaufAbbrechen(platform::Text("Fehler: zu wenig Speicher; der Bericht wird nicht geschrieben",
                                               "error: out of memory; the report is not written"));
    } catch (const std::exception& e) {
        platform::LaufAbbrechen(std::string(platform::Text("Fehler: ", "error: ")) + e.what() +
                                std::string(platform::Text("; der Bericht wird nicht geschrieben",
                                                           "; the report is not written")));
    }
}
