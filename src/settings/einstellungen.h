#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "astro/koerper.h"
#include "astro/konstanten.h"
#include "astro/planeten.h"
#include "platform/profil.h"
#include "platform/uhr.h"
#include "settings/berichtsform.h"
#include "settings/genauigkeit.h"
#include "settings/ini.h"
#include "settings/komet.h"
#include "settings/zeitraum.h"

// The settings record of a run, its defaults and its loading from the INI file.
// Main section: "Astronomieprogramm Einstellungen". The record is a value:
// loaded once from the run's snapshots of its INI files (settings/ini.h) and
// read only afterwards; what a run changes from table to table (the date, the
// zone, the twilight depth) it keeps itself (report/lauf.h).

namespace settings {

inline constexpr const char* kHauptSektion = "Astronomieprogramm Einstellungen";
inline constexpr const char* kSektionsVorsatz = "Jahrbucheinstellungen ";  // + a body's name

// Column switches of one object, each under the key of its name (list, keys
// and defaults in spalten.h). All FALSE when value-initialised.
struct JahrbuchOptionen {
    bool ObjDarstell = false;  // the object has a line at all
    bool Wochentag = false, Datum = false, Uhrzeit = false;
    bool RaDe = false, StdwDe = false, EklipKoor = false, AzimKoor = false;
    bool AufKulmUnt = false, AEDaemm = false;
    bool Entfernung = false, Elongation = false, Helligkeit = false, Durchmesser = false;
    bool Mondphase = false, Mondalter = false, PhysEph = false;
    bool AufUntAzimut = false, Tageslaenge = false, GoldeneStunde = false, BlaueStunde = false;
    bool Beleuchtung = false, Phasenname = false, MondalterTage = false;
};

// What one section of column switches holds: the switches, and whether the
// Moon's coordinates are topocentric (a key of each section, not a column).
struct ObjektEinstellungen {
    JahrbuchOptionen optionen;
    bool MondTopozentrisch = false;
};

// The place of a body's section among the run's sections: its slot in the
// body table (the north point's slot stays unused: it has no section), and
// how many there are.
inline constexpr std::size_t kObjektSektionen = astro::kKoerperAnzahl;
constexpr std::size_t ObjektPlatz(astro::Koerper k) { return astro::KoerperIndex(k); }

struct OrtTyp {
    std::string Name;  // at most 25 characters, Windows-1252 (UTF-8 with Zeichensatz=UTF-8)
    double Laenge;     // degrees, east positive (48-bit real)
    double Breite;     // degrees, north positive (48-bit real)
    // metres above sea level, 0 .. 9000 (key Ort.Hoehe); only the precise
    // mode uses it (the dip of the horizon, the observer's place)
    double Hoehe = 0;
};

struct EinstellungsSatz {
    OrtTyp Ort;
    astro::MittlereElemente AktPlanet;  // elements of planet PlanetNr (empty unless 1..8)
    // The comet or minor planet of section [Komet], read once: its elements,
    // orbit, name and the warnings about them (and about Objekt = 9 without it).
    KometEingabe Komet;
    // At most 44 characters (as Ort.Name, UTF-8 with Zeichensatz=UTF-8):
    // Komet.name (Name, else the MPC line's name or "Komet" when the elements
    // are usable). Empty: PlanetNr 9 is not allowed.
    std::string KometName;
    float Zeitzone;         // hours: local time = UT + Zeitzone (the clock's summer time when AutoSommerzeit)
    float BasisZeitzone;    // hours of standard (winter) time
    long double AktDatum;   // JD (UT) of the table date
    long double DeltaTab;   // days between the first and the second block
    long double Startdat;   // JD of the table start (= AktDatum)
    float Aequinokt;        // equinox year of printed coordinates
    int16_t Objekt;         // object of the twilight table: -2 north point, -1 Sun, 0 Moon, 1..8, 9 comet
    int16_t PlanetNr;       // 1..8; 9 the comet entry
    bool MondTopozentrisch; // the main section's key
    bool Tabelle;
    bool AutoSommerzeit;
    JahrbuchOptionen Optionen;  // the main section's switches: the twilight table's columns
    float DaemmTiefe;  // degrees below the horizon
    bool DatSpeichern;
    bool AequinTag;
    std::string Titel;
    std::string IniName;  // the INI file as it was named
    std::string IniPfad;  // the file the settings come from, as it was opened ("" none)
    bool IniUmgeleitet;   // IniPfad is the target of the named file's redirection
    bool IniGelesen;      // IniPfad was read (else missing: every value its default)
    GenauigkeitsStufe Genauigkeit;  // the key "Genauigkeit": Entwurf (default) or hoch
    std::string ZeitzonenName;  // a zone of the system's database (settings/zonenwahl.h), or empty
    bool Utf8Bericht;           // key Zeichensatz = UTF-8 (or Format = HTML): the report in UTF-8, names kept as typed
    Tabellenform Format;        // the tables as the fixed-width block or as HTML tables
    bool EchoOutput;            // echo every report line on standard output
    std::string Ausgabefile, Startfile, Endfile;  // the report, the start and the end file
    // The run's values as data: JSON, iCalendar and CSV files ("" none), and
    // what the calendar holds.
    std::string JSONfile, ICSfile, CSVfile;
    IcsInhalt ICSInhalt;
    werte::Zeitformat Zeitformat;  // how times of day are written
    werte::Sprache Sprache;        // the report's language (the messages keep the locale's)
    bool Vorlage;                 // the start and end files' {{name}} placeholders are replaced
    // A page for a period (zeitraum.h) instead of the page of one date, with
    // or without its night table; how a missing event is shown.
    Zeitraumwahl Zeitraum;
    bool Naechte;
    werte::Ereigniszeichen Ereigniszeichen;
    // The sky events block (key Ereignisse): on the page of one date for
    // Ereignistage days from the table date (1..3660), on a period page for
    // the period; the Moon's and two planets' conjunctions up to
    // Konjunktionsabstand degrees (more than 0, at most 20).
    bool Ereignisse;
    int16_t Ereignistage;
    double Konjunktionsabstand;

    // The times and words of the report's texts.
    werte::Textform Form() const { return {Zeitformat, Sprache, Ereigniszeichen}; }
    // Each body's section (ObjektPlatz): its switches, "ObjDarstell" with the
    // body's own default.
    std::array<ObjektEinstellungen, kObjektSektionen> Objekte;
};

// How the main section's keys are read (the column switches and
// MondTopozentrisch are booleans of their own list, spalten.h).
enum class Wertart : std::uint8_t {
    Wahrheitswert,  // 1, 0, TRUE or FALSE (ini.h)
    Zahl,           // a decimal number (a long double field)
    Real48,         // a decimal number within the 48-bit range
    Float,          // a decimal number within the float range
    Int16,          // a decimal number rounded, within -32768..32767
    Text,           // any text
    Dateiname,      // a text of at most 253 characters
    Zeichensatz,    // Windows-1252 or UTF-8 (berichtsform.h)
    Genauigkeit,    // Entwurf or hoch (genauigkeit.h)
    Zeitzone,       // a zone of the system's database (zonenwahl.h)
    IcsInhalt,      // a comma list of what the calendar file holds (berichtsform.h)
    Format,         // PRE or HTML (berichtsform.h)
    Zeitformat,     // klassisch, 24h or 12h (berichtsform.h)
    Sprache,        // de or en (berichtsform.h)
    Zeitraum,       // Monat, Jahr or 1..3660 days (zeitraum.h)
    Ereigniszeichen,  // einfach or deutlich (zeitraum.h)
};
struct Schluesselregel {
    std::string_view name;
    Wertart art;
    double vorgabe;               // the default of a number or a boolean (1 or 0)
    std::string_view text = {};   // the default of a text
    double grenze = 0;            // > 0: a value beyond +-grenze is used, but warned about
    const char* grenze_de = nullptr;  // what is wrong then
    const char* grenze_en = nullptr;
    // unten < oben: a value outside [unten, oben] (outside (unten, oben] when
    // unten_offen) cannot be used: it gives the default, with a warning.
    double unten = 0, oben = 0;
    bool unten_offen = false;
};
// Every key of the main section besides the column switches, with its default.
std::span<const Schluesselregel> HauptSchluessel();
// Whether x lies in the key's range (a key without one: always).
bool ImBereich(const Schluesselregel& r, double x);

// TRUE for a Julian date within the years -4712 .. 9999, the dates the report
// can print; Startdat and the second table's date outside them give their
// defaults (with a warning).
constexpr bool DatumDarstellbar(long double jd) { return jd >= -0.5L && jd < 5373484.5L; }
// TRUE for a site's height of 0 .. 9000 m (Ort.Hoehe); another gives 0, with a warning.
constexpr bool OrtsHoeheGilt(double meter) { return meter >= 0.0 && meter <= 9000.0; }

// Julian date (UT) of the clock's instant: what a clock set to the zone [h east]
// reads then (platform::UhrInZone), converted back into UT with the same zone
// (astro::JDAusUhrzeit, a 32-bit day: within about 0.2 s of the instant).
astro::JulDatum JDDerUhr(const platform::Uhrzeit& uhr, float zone);

// What loading gives: the settings, or why there are none; and what in the
// INI files cannot be used (inipruefung.h), the comet's warnings first, to be
// told before anything is written.
struct Geladen {
    std::optional<EinstellungsSatz> einstellungen;
    std::vector<std::string> warnungen;  // lines for platform::Nachricht
    std::size_t weitere_warnungen = 0;   // found beyond those lines, only counted
    IniFehler fehler;                    // when einstellungen is empty
};

// The record from the INI files' snapshots; jetzt is the clock of the run,
// used when DatSpeichern is off and for the summer-time rule of the loading.
// An error only for a key naming a file that is too long (ini.h).
Geladen EinstellungenAus(const IniDateien& dateien, const platform::Uhrzeit& jetzt);
// The same from the INI file of that name (IniLaden; ausdruecklich: named on
// the command line).
Geladen EinstellungenLaden(const std::string& ini_name, const platform::Uhrzeit& jetzt, bool ausdruecklich = false);
// The switches of a section of the snapshot, each key with its default;
// "ObjDarstell" with the default given (FALSE for the faint outer planets).
ObjektEinstellungen JahrbuchOptionenLesen(const platform::ProfilAbbild& a, const std::string& sektion,
                                          bool sichtbar_vorgabe = true);
// n if 1 <= n <= 8 (and akt_planet := row n of the planet table), else -1 and
// akt_planet unchanged.
int16_t PlanetWaehlen(int16_t n, astro::MittlereElemente& akt_planet);

}  // namespace settings
