#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/bahn.h"
#include "astro/koerper.h"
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

// One run: settings, report file, frame, tables, end file. Three parts, each
// passed where it is needed: the run's context (settings, clock, searches),
// read only once the settings are loaded; the report writer (file, echo,
// character set, entities); the state of one table. All of it is made fresh
// for every run.

namespace report {

class Werteformen;
class HtmlTafeln;

// What a run changes from one table to the next.
struct Tafelzustand {
    astro::JulDatum akt_datum = 0;  // the table's date [JD, UT]
    float zeitzone = 0;             // its zone [h east], after the summer-time rule
    float daemm_tiefe = 0;          // depth of the Sun's twilight pair [deg]
    // Elements of the planet lines: the selected planet (PlanetNr 1..8), else
    // the last planet the object table showed.
    astro::MittlereElemente akt_planet;
    bool mez_namen = true;  // zones 1 and 2 h named MEZ and MESZ (a named zone: only for CET, CEST)
    Werteformen* formen = nullptr;  // the data forms, which take every body line written (nullptr: none is on)
    HtmlTafeln* html = nullptr;     // Format=HTML: the tables, which take every body line (nullptr: <PRE>)
};

// The depth of the Sun's twilight pair in the second table: the astronomical
// twilight's 18 degrees, whatever DaemmTiefe says (the first table's value).
inline constexpr float kDaemmTiefeZweiteTafel = 18.0F;

// The run's settings, clock and searches: made once the settings are loaded,
// read only afterwards (the remembering search keeps its answers to itself).
class Laufkontext {
public:
    Laufkontext(const platform::Uhrzeit& jetzt, settings::EinstellungsSatz e);
    Laufkontext(const Laufkontext&) = delete;
    Laufkontext& operator=(const Laufkontext&) = delete;

    // The switches of a body's section as this run read them.
    const settings::ObjektEinstellungen& Objekt(astro::Koerper koerper) const;
    // How rise and set are found: the remembering search in front of the
    // standard or the precise one.
    const lines::Ereignissuche* Suche() const { return gemerkte_suche.Vor(suche); }

    const platform::Uhrzeit uhr;                // the clock, read once for the run
    const settings::EinstellungsSatz einstellungen;
    // The orbit of a body whose place comes from orbital elements (the
    // comet's, when its elements are usable), or nullptr: then it has no line.
    const astro::Bahn* Umlaufbahn(astro::Koerper koerper) const;
    // The precise mode's day fits and search (Genauigkeit=hoch; else empty).
    std::unique_ptr<lines::GenauRechnung> genau;

private:
    std::array<std::optional<astro::Bahn>, astro::kKoerperAnzahl> umlaufbahnen_;  // per body (KoerperIndex)
    const lines::Ereignissuche* suche;          // the standard search, or the precise mode's
    lines::GemerkteSuche gemerkte_suche;
};

// The one writer of report lines: German letters to HTML entities, the echo
// on standard output, the line with CR LF into the report. With
// Zeichensatz=UTF-8 the report's own text is written in UTF-8 (names as typed)
// and the entities are those of the UTF-8 letters; copied start and end lines
// keep their bytes but for those letters.
class Berichtschreiber {
public:
    // How the lines reach the report: as above; Roh: UTF-8 without entities
    // (the HTML tables; the report's own text in UTF-8, copied lines as they
    // are); Verworfen: nowhere (the fixed-width lines while the HTML tables
    // are made).
    enum class Art : std::uint8_t { Entitaeten, Roh, Verworfen };
    Berichtschreiber(bool echo, bool utf8, Art art = Art::Entitaeten) : echo_(echo), utf8_(utf8), art_(art) {}

    // The report file; `eingaben` are the run's input files, which it must
    // not replace. Each ends the run on failure (AbbrechenBeiFehler).
    void Erzeugen(const std::string& name, const std::vector<std::string>& eingaben = {});
    // Puts the report in place, and with it the files `daten` (written and
    // not yet closed), as one step (platform::AusgabeDatei::AlleSchliessen):
    // the data files renamed first, the report last.
    void Schliessen(const std::vector<std::unique_ptr<platform::AusgabeDatei>>& daten = {});

    void AusgabeZeile(const std::string& zeile);
    // Whether the lines go nowhere (Verworfen): a caller need not make them.
    bool Verwirft() const { return art_ == Art::Verworfen; }
    // The same for a long line in pieces (a copied start or end file): each
    // piece, then the line end.
    void AusgabeTeil(std::string_view teil);
    void AusgabeZeilenEnde();

private:
    platform::AusgabeDatei ausgabe_;         // the open report (a temporary file until closed)
    bool echo_;                              // echo every report line on standard output
    bool utf8_;                              // the report in UTF-8
    Art art_;
    platform::Utf8Entitaeten utf8_entitaeten_;  // the entity conversion of a copied line in UTF-8
};

// What a run and the check read before anything is written: the settings of
// the INI file ini_name (ausdruecklich: named on the command line) at the
// clock's reading jetzt; every warning about the INI (the comet's first) is
// told here, the error (no settings) is left to the caller.
settings::Geladen EinstellungenLesen(const std::string& ini_name, bool ausdruecklich, const platform::Uhrzeit& jetzt);
// The sections whose hour angle a run asks about (StdwDe without AequinTag,
// for a body that is shown or the twilight table): a run without a terminal
// answers no and leaves their lines out. One message line each.
std::vector<std::string> FragenOhneAntwort(const settings::EinstellungsSatz& e);
// Tells why the settings cannot be loaded (a refused link among them).
void FehlerMelden(const settings::IniFehler& fehler);

// Ends the run with the status's message (status 1, a temporary report
// removed) when the file operation failed: the one place where a file error
// ends the program.
void AbbrechenBeiFehler(const platform::DateiStatus& status);

// A fresh run with the INI file of that name, carried out; the exit status
// (1: the settings cannot be loaded, or a file error, which ends the program
// through AbbrechenBeiFehler).
int ProgrammLauf(const std::string& ini_name = "zylmarek.ini", bool ausdruecklich = false);

}  // namespace report
