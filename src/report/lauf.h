#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "astro/konstanten.h"
#include "astro/planeten.h"
#include "lines/ephemeriden.h"
#include "lines/ereignissuche.h"
#include "lines/gemerkte_suche.h"
#include "lines/genau_suche.h"
#include "platform/dateien.h"
#include "platform/uhr.h"
#include "platform/zeichensatz.h"
#include "settings/einstellungen.h"
#include "settings/ini.h"

// One run: settings, report file, frame, tables, end file. All of its state is
// in one object, made fresh for every run.

namespace report {

// What a run changes from one table to the next.
struct Tafelzustand {
    astro::JulDatum akt_datum = 0;  // the table's date [JD, UT]
    float zeitzone = 0;             // its zone [h east], after the summer-time rule
    float daemm_tiefe = 0;          // depth of the Sun's twilight pair: the INI value, 18 after the twilight table
    // Elements of the planet lines: the selected planet (PlanetNr 1..8), else
    // the last planet the object table showed.
    astro::MittlereElemente akt_planet;
    bool mez_namen = true;  // zones 1 and 2 h named MEZ and MESZ (a named zone: only for CET, CEST)
};

class Lauf {
public:
    // A run at the clock's reading now.
    Lauf();
    explicit Lauf(const platform::Uhrzeit& jetzt);
    ~Lauf();
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    // The whole report; the exit status (a file error ends the program with
    // status 1, through AbbrechenBeiFehler).
    int Ausfuehren();

    // The names of the report, the start and the end file, as the INI gives them.
    struct Dateinamen {
        std::string ausgabe, start, ende;
    };
    // What a run and the check read before anything is written: the settings
    // of ini_name, the echo switch and the file names; then every warning
    // about the INI (the comet's first).
    Dateinamen EinstellungenLesen();

    // The one writer of report lines: German letters to HTML entities, the
    // echo on standard output, the line with CR LF into the report. With
    // Zeichensatz=UTF-8 the report's own text is written in UTF-8 (names as
    // typed) and the entities are those of the UTF-8 letters; copied start
    // and end lines keep their bytes but for those letters.
    void AusgabeZeile(const std::string& zeile);
    // The same for a long line in pieces (a copied start or end file): each
    // piece, then the line end.
    void AusgabeTeil(std::string_view teil);
    void AusgabeZeilenEnde();

    std::string ini_name = "zylmarek.ini"; // the INI file (option --ini), relative to the working directory
    platform::Uhrzeit uhr;                 // the clock, read once for the run
    settings::EinstellungsSatz einstellungen{};  // loaded once, then read only
    Tafelzustand tafel;
    std::string zeilen_text;               // the line being assembled: label, then cells
    int16_t namen_breite = 9;              // label width: 9 in the object table, 12 for twilight
    bool jahrbuch_modus = false;           // the object table has handed a body to the engine
    bool echo_output = true;               // echo every report line on standard output
    std::string letzte_orts_zeile;         // the place line a block heading wrote last
    platform::AusgabeDatei ausgabe;        // the open report (a temporary file until closed)
    // The INI files of the run, each read once; every lookup of the run
    // answers from them (bound while the object lives).
    settings::IniZustand ini;
    lines::Ortsquelle komet;               // the comet's place; empty: the comet has no line
    const lines::Ereignissuche* suche;     // how rise and set are found
    lines::GemerkteSuche gemerkte_suche;   // in front of it: the same question is searched once
    // Each body's section as read in this run (index: object number + 2):
    // the run's snapshot does not change, so every table reads the same.
    std::array<std::optional<settings::ObjektEinstellungen>, 12> objekt_optionen;
    // The precise mode's day fits and search (Genauigkeit=hoch; else empty).
    std::unique_ptr<lines::GenauRechnung> genau;
    platform::Utf8Entitaeten utf8_entitaeten;  // the entity conversion of a copied line in UTF-8
};

// Ends the run with the status's message (status 1, a temporary report
// removed) when the file operation failed.
void AbbrechenBeiFehler(const platform::DateiStatus& status);

// A fresh run with the INI file of that name, carried out.
int ProgrammLauf(const std::string& ini_name = "zylmarek.ini");

}  // namespace report
