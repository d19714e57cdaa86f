#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "astro/ereignis.h"
#include "astro/konstanten.h"
#include "lines/ephemeriden.h"
#include "lines/naechte.h"
#include "platform/dateien.h"
#include "platform/uhr.h"
#include "report/ereignisblock.h"
#include "report/json_schreiber.h"
#include "settings/einstellungen.h"
#include "werte/darstellung.h"
#include "werte/zeilenwerte.h"

// The run's values as data files beside the report: JSON (json_form.h),
// iCalendar (ics_form.h) and CSV (csv_form.h). The run hands every body line
// it writes to Werteformen, which computes the body's record once more with
// every quantity the body has (whatever columns are shown), and the Sun's
// twilight at the three depths; at the end each form is a writer over these
// records. Times are instants: ISO 8601 with the offset of the table's zone.

namespace report {

class Laufkontext;
struct Tafelzustand;
struct Zeitraumwerte;

// The quantities of a body in the data forms, in the order of the CSV's
// columns and of the JSON's members (a body has one of the two distances).
enum class FormGroesse : std::uint8_t {
    RaStunden, DekGrad, StundenwinkelStunden, EklLaengeGrad, EklBreiteGrad, AzimutGrad, HoeheGrad,
    EntfernungAe, EntfernungKm, ElongationGrad, Helligkeit, DurchmesserBogensek, RingBogensek, PhasenwinkelGrad,
    PositionswinkelGrad, BreiteErdeGrad, ZentralmeridianGrad, Zentralmeridian2Grad, Phase, AlterTage,
    BeleuchtetProzent, TageslaengeStunden, AufgangsAzimutGrad, UntergangsAzimutGrad, TageSeitNeumond,
};
// Their names, which are the JSON's members and the CSV's columns.
inline constexpr const char* kFormGroessen[] = {
    "ra_hours",           "dec_deg",           "hour_angle_hours",   "ecl_lon_deg",        "ecl_lat_deg",
    "azimuth_deg",        "altitude_deg",      "distance_au",        "distance_km",        "elongation_deg",
    "magnitude",          "diameter_arcsec",   "ring_arcsec",        "phase_angle_deg",    "position_angle_deg",
    "earth_latitude_deg", "central_meridian_deg", "central_meridian_ii_deg", "phase",      "age_days",
    "illuminated_percent", "day_length_hours",  "rise_azimuth_deg",   "set_azimuth_deg",    "days_since_new_moon",
};
inline constexpr std::size_t kFormGroessenZahl = std::size(kFormGroessen);

// A body's fields as the data forms write them, made once for all of them
// (json_form.h: KoerperFelder).
struct FormFelder {
    // rise, transit, set: the ISO 8601 instant, empty when there is none
    std::array<std::string, 3> ereignisse;
    // each quantity's number text; none for one the body has not
    std::array<Zahltext, kFormGroessenZahl> zahlen;
    // the Moon's phase in words (phase_name), or nullptr
    const char* phasenname = nullptr;

    const Zahltext& Zahl(FormGroesse g) const { return zahlen[static_cast<std::size_t>(g)]; }
};

// A body line of a table: the record with every quantity of its body.
struct FormKoerper {
    werte::Zeilenwerte werte;
    std::string name;  // the full name, UTF-8
    FormFelder felder;
    // A date of a period page: the further events of the date (a second rise), in time order.
    std::vector<astro::Tagesereignis> weitere = {};
};

// Begin and end of the Sun's twilight at one depth.
struct FormDaemmerung {
    const char* name;  // civil, nautical, astronomical, custom
    float tiefe_grad;
    astro::Tageslauf lauf;
    std::vector<astro::Tagesereignis> weitere = {};  // a period page: the further ones of the date
};

struct FormTafel {
    astro::JulDatum datum = 0;  // the table's instant [JD, UT]
    float zone = 0;             // its zone [h east]
    std::vector<FormKoerper> koerper;
    std::vector<FormDaemmerung> daemmerung;
    // A date of a period page on which the clock changes its offset: from the
    // instant wechsel [JD, UT] on it shows zone_nachher, before it zone_vorher.
    bool mit_wechsel = false;
    astro::JulDatum wechsel = 0;
    float zone_vorher = 0, zone_nachher = 0;
    // The offset of the clock at the instant t [JD, UT] of the table's date.
    float ZoneBei(astro::JulDatum t) const { return !mit_wechsel ? zone : (t < wechsel ? zone_vorher : zone_nachher); }
};

// A period page: its dates (the tables, one a date), the clock's changes.
struct FormWechsel {
    astro::JulDatum zeitpunkt = 0;  // [JD, UT]
    float vorher = 0, nachher = 0;  // [h east]
};
struct FormZeitraum {
    std::int64_t erster = 0, letzter = 0;  // Julian day numbers of the first and last date
    std::vector<FormWechsel> wechsel;
    std::vector<lines::Nacht> naechte;  // the night table's (empty with Naechte=0)
    lines::ZoneBeiFunktion uhr;         // the clock's zone at an instant
};

// A sky event of the events block.
struct FormEreignis {
    astro::Himmelsereignis ereignis;
    float zone = 0;      // the zone of the clock at its instant [h east]
    std::string text;    // what happens, as the block writes it, UTF-8
    std::string zahlen;  // its figures as the block writes them, UTF-8
};

// Everything the forms write.
struct Wertesammlung {
    platform::Uhrzeit erstellt;  // the run's clock
    std::string ort_name;        // UTF-8
    double breite_grad = 0, laenge_grad = 0;  // east positive
    double hoehe_m = 0;          // above sea level
    std::string zonen_name;      // IANA name, or empty
    float aequinokt = 2000.0f;
    bool aequin_tag = false;
    bool hoch = false;           // Genauigkeit=hoch
    settings::IcsInhalt ics_inhalt;
    werte::Textform form;        // the summaries' times and language
    std::vector<FormTafel> tafeln;
    std::optional<FormZeitraum> zeitraum;  // a period page: tafeln holds its dates
    // the events block (key Ereignisse): its span and events
    bool ereignisse_an = false;
    astro::JulDatum ereignisse_von = 0, ereignisse_bis = 0;
    float ereignisse_zone_von = 0, ereignisse_zone_bis = 0;
    std::vector<FormEreignis> ereignisse;
};

class Werteformen {
public:
    explicit Werteformen(const Laufkontext& lauf);

    // Whether any data form is on.
    static bool Gewuenscht(const settings::EinstellungsSatz& e);
    // Judges every data form's file before anything is written: not one of
    // the run's inputs, not the report or another form's file, and its
    // temporary file can be made (it is kept for Schreiben). Ends the run
    // (status 1) with the message otherwise.
    void ZielePruefen();
    // The error when the data file `name` (a field of e) is the report or
    // another data file, else empty.
    static std::string ZielKonflikt(const settings::EinstellungsSatz& e, const std::string& name);

    // A new table begins; its twilight is computed at once.
    void TafelBeginnen(const Tafelzustand& tafel);
    // What the forms want of a body's line: every quantity the body has,
    // whatever columns are shown.
    static werte::Bedarf Bedarf(const astro::KoerperDaten& koerper);
    // A body line that was written, by the order that computed it: its
    // record computed anew with Bedarf.
    void Zeile(const lines::Zeilenauftrag& auftrag);
    // The same with the record w of the line, already computed with Bedarf
    // (the report's line, when the forms are on).
    void Zeile(const lines::Zeilenauftrag& auftrag, const werte::Zeilenwerte& w);
    // A period page: its dates as the tables, with every body's line and the
    // twilight of each date.
    void ZeitraumUebernehmen(const Zeitraumwerte& w);
    // The file beside the CSV file of a period page: zusatz ("-daemmerung")
    // before the name's extension.
    static std::string CsvNebendatei(const std::string& csv, const char* zusatz);
    // The events block of the page.
    void Ereignisse(const Ereignisblock& block);

    // Writes the file of every form that is on (made by ZielePruefen) and
    // hands them over, to be put in place with the report
    // (Berichtschreiber::Schliessen). A failure ends the run (status 1) and
    // names the file.
    std::vector<std::unique_ptr<platform::AusgabeDatei>> Schreiben();

    const Wertesammlung& Sammlung() const { return sammlung_; }

private:
    const Laufkontext& lauf_;
    Wertesammlung sammlung_;
    // the open temporary files of JSONfile, ICSfile, CSVfile, the period
    // page's twilight CSV, the events' CSV and the night table's CSV (nullptr: off)
    std::vector<std::unique_ptr<platform::AusgabeDatei>> dateien_;
};

// The body's id in the data forms: sun, moon, mercury .. pluto, comet.
const char* KoerperId(astro::Koerper k);

// An instant [JD, UT] as local time of the zone [h east] to the second, with
// the offset: "2027-01-03T07:45:12+01:00" (proleptic Gregorian; the offset to
// the whole minute, the instant exact).
std::string IsoZeitpunkt(astro::JulDatum jd, float zone);
// The local date of the instant: "2027-01-03".
std::string IsoDatum(astro::JulDatum jd, float zone);
// The local time of day of the instant to the nearest minute: "07:45".
std::string IsoUhrzeit(astro::JulDatum jd, float zone);
// The instant in UTC as iCalendar writes it: "20270103T064512Z".
std::string IcsUtc(astro::JulDatum jd);
// The clock's instant the same way.
std::string IcsUtc(const platform::Uhrzeit& uhr);
// The clock's instant as ISO 8601 UTC: "2027-01-03T10:21:29Z".
std::string IsoUhrzeitpunkt(const platform::Uhrzeit& uhr);

}  // namespace report
