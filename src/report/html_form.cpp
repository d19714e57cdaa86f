/*
 * Collects the report's tables while the run computes them and turns them into HTML lines at the
 * end. TafelBeginnen opens a table, Zeile adds a row to the table opened last, and RoheTafel
 * stores finished lines in their place among the tables. Zeilen writes only after the rows are in,
 * because a column appears when at least one row of its table shows it. The columns come from
 * kSpalten, where each entry pairs a test of visibility with a cell writer; many of these reuse
 * the fixed-width writers and then trim, convert to UTF-8 and escape their text. The time and
 * escaping helpers at namespace level serve other HTML blocks as well.
 */
#include "report/html_form.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "astro/kalender.h"
#include "astro/numerik.h"
#include "platform/zeichensatz.h"
#include "report/lauf.h"
#include "report/werteformen.h"
#include "text/ereigniszellen.h"
#include "text/form.h"
#include "text/texte.h"
#include "text/zellen.h"

namespace report {

namespace {

using astro::KoerperDaten;
using astro::Objekt;
using werte::Spalte;
using werte::Spaltenwahl;
using werte::Zeilenwerte;

constexpr astro::JulDatum kJdUnixNull = 2440587.5L;  // 1970-01-01 0h UT
constexpr long double kTagMinuten = 1440.0L;
// A missing event, as the fixed-width cells show it: the hourly search of
// the Sun and the Moon and the twilight, and the planets' fixed-position method.
constexpr const char* kOhneSuche = "-----";
constexpr const char* kOhneFesterOrt = "---";
// The twilight table's depths and the classes of their rows [deg].
struct Tiefe {
    // Compared with == against the table state's depth in HtmlTafeln::Zeile, so it must be exactly
    // the value the twilight table sets. 6, 12 and 18 are exact as float.
    float grad;
    const char* klasse;
};
constexpr Tiefe kTiefen[] = {{6.0f, "buergerlich"}, {12.0f, "nautisch"}, {18.0f, "astronomisch"}};

// Drops blanks at both ends, no other white space; a text of blanks alone gives an empty view. The
// result points into the caller's text and must not outlive it.
std::string_view Getrimmt(std::string_view s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A piece of a fixed-width cell (Windows-1252) as escaped UTF-8, its blanks dropped.
void Stueck(std::string& aus, std::string_view s) {
    const std::string_view t = Getrimmt(s);
    // ASCII bytes are the same in Windows-1252 and UTF-8, so a purely ASCII piece is escaped
    // directly and the conversion is kept for the others.
    bool ascii = true;
    for (const char c : t) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) HtmlAnhaengen(aus, t);
    else HtmlAnhaengen(aus, platform::Cp1252NachUtf8(t));
}

// Runs the writer on an empty string, so that the positions the callers cut at count from the
// start of the cell and not from the start of the row.
std::string Geschrieben(text::ZellenSchreiber schreiben, const Zeilenwerte& w, const text::Textform& form) {
    std::string s;
    schreiben(s, w, form);
    return s;
}

// The cell of a fixed-width writer as it is.
template <text::ZellenSchreiber schreiben>
void Ganz(std::string& aus, const Zeilenwerte& w, const text::Textform& form) {
    // The writer is a template argument and not a parameter, which gives each one a function of
    // its own with the signature that HtmlSpalte::zelle takes.
    Stueck(aus, Geschrieben(schreiben, w, form));
}

// The two angles of a pair cell ("   109° 31'  - 0°  0'"): the first ends with its minutes' mark.
template <text::ZellenSchreiber schreiben, bool zweites>
void PaarTeil(std::string& aus, const Zeilenwerte& w, const text::Textform& form) {
    const std::string s = Geschrieben(schreiben, w, form);
    // The first minutes' mark is the seam. In the example above the first part is "109° 31'" and
    // the second "- 0°  0'" once the outer blanks are gone; the blanks inside stay. A cell without
    // a mark leaves both columns empty.
    const std::size_t ende = s.find('\'');
    if (ende == std::string::npos) return;
    const std::string_view v = s;
    Stueck(aus, zweites ? v.substr(ende + 1) : v.substr(0, ende + 1));
}

// A field of the physical ephemeris' cell: position angle [0, 6), latitude of
// the Earth [7, 13), central meridian [13, 20), system II [20, 27).
template <std::size_t anfang, std::size_t laenge>
void PhysTeil(std::string& aus, const Zeilenwerte& w, const text::Textform& form) {
    const std::string s = Geschrieben(text::ZellePhysEph, w, form);
    // substr throws when its start lies beyond the end, so the length is tested first. A cell of
    // 20 characters still fills the field [13, 20), but the one that starts at 20 stays empty.
    if (s.size() > anfang) Stueck(aus, std::string_view(s).substr(anfang, laenge));
}

void Entfernung(std::string& aus, const Zeilenwerte& w, const text::Textform& form) {
    // aus already holds the row up to this cell, so an empty distance shows only by the length not
    // having grown. Without this test a body with no distance would get a bare unit.
    const std::size_t vorher = aus.size();
    Stueck(aus, Geschrieben(text::ZelleEntfernung, w, form));
    if (aus.size() == vorher) return;
    aus += w.koerper != nullptr && w.koerper->entfernung_in_km ? " km" : text::Wort(form.sprache, " AE", " AU");
}

// Writes one instant twice: for programs in the datetime attribute, for readers as the cell's
// text. jd and stunden must describe the same moment, since HtmlZeitpunkt takes the minute from
// stunden and the day from jd.
void Zeitangabe(std::string& aus, astro::JulDatum jd, double stunden, float zone, text::Zeitformat z) {
    aus += "<time datetime=\"";
    aus += HtmlZeitpunkt(jd, stunden, zone);
    aus += "\">";
    HtmlAnhaengen(aus, UhrzeitText(stunden, z));
    aus += "</time>";
}

// A missing event as the fixed-width cells show it (text/ereigniszellen.h),
// without the blanks around it.
void Ereigniszelle(std::string& aus, const astro::Ereignis& e, bool suche, float zone, const text::Textform& f,
                   bool daemmerung = false) {
    // An event that took place is written as a time; what follows handles the missing ones.
    if (e.Da()) {
        Zeitangabe(aus, e.Zeitpunkt(), e.Stunden(), zone, f.zeit);
        return;
    }
    // Twilight is asked first because its callers pass suche as true too; the other way round it
    // would get the wording of the hourly search.
    const text::LaufForm art =
        daemmerung ? text::LaufForm::Daemmerung : (suche ? text::LaufForm::Suche : text::LaufForm::FesterOrt);
    // The plain form knows two signs, by the method of the search. The other forms take their text
    // from OhneText, which also looks at the event itself.
    if (f.zeichen == text::Ereigniszeichen::Einfach) aus += suche ? kOhneSuche : kOhneFesterOrt;
    else aus += text::OhneText(e, art, f.zeichen);
}

// An object that names no body counts as not searched, so its missing events get the shorter sign.
bool Suche(const Zeilenwerte& w) { return w.koerper != nullptr && w.koerper->stundensuche; }
void Aufgang(std::string& aus, const Zeilenwerte& w, const text::Textform& f) {
    Ereigniszelle(aus, w.lauf.auf, Suche(w), w.zone, f);
}
void Kulmination(std::string& aus, const Zeilenwerte& w, const text::Textform& f) {
    Ereigniszelle(aus, w.lauf.kulm, Suche(w), w.zone, f);
}
void Untergang(std::string& aus, const Zeilenwerte& w, const text::Textform& f) {
    Ereigniszelle(aus, w.lauf.unt, Suche(w), w.zone, f);
}
void DaemmAnfang(std::string& aus, const Zeilenwerte& w, const text::Textform& f) {
    // Twilight passes suche as true whatever the body, so the plain form shows the longer sign
    // here.
    Ereigniszelle(aus, w.daemmerung.auf, true, w.zone, f, true);
}
void DaemmEnde(std::string& aus, const Zeilenwerte& w, const text::Textform& f) {
    Ereigniszelle(aus, w.daemmerung.unt, true, w.zone, f, true);
}

// The golden or the blue hour of the morning or the evening: "begin–end".
template <werte::Lichtstunde (*stunde)(const Zeilenwerte&), bool abend>
void Lichtstunde(std::string& aus, const Zeilenwerte& w, const text::Textform& f) {
    // In a light hour's pair auf is the beginning and unt the end, not a rise and a set. Each end
    // is written on its own, so when one is missing its sign stands beside the other's time.
    const werte::Lichtstunde l = stunde(w);
    const astro::Tageslauf& paar = abend ? l.abend : l.morgen;
    Ereigniszelle(aus, paar.auf, true, w.zone, f);
    aus += "\xE2\x80\x93";
    Ereigniszelle(aus, paar.unt, true, w.zone, f);
}

// The azimuth of the rise or of the set (the first or the second of the pair cell).
template <bool untergang>
void LaufAzimut(std::string& aus, const Zeilenwerte& w, const text::Textform& form) {
    const std::string s = Geschrieben(text::ZelleLaufAzimut, w, form);
    // The pair is cut at half its length, which relies on the writer giving both azimuths the same
    // width: a cell of 12 characters splits into [0, 6) and [6, 12). An empty cell gives two empty
    // halves.
    const std::string_view v = s;
    Stueck(aus, untergang ? v.substr(v.size() / 2) : v.substr(0, v.size() / 2));
}

void Uhrzeit(std::string& aus, const Zeilenwerte& w, const text::Textform& f) {
    // The row's own instant, not an event: its local hours are worked out from jd and the row's
    // zone.
    Zeitangabe(aus, w.jd, static_cast<double>(astro::OrtsZeitStunden(w.jd, w.zone)), w.zone, f.zeit);
}

void Datum(std::string& aus, const Zeilenwerte& w, const text::Textform& f) {
    aus += "<time datetime=\"";
    // The attribute and the visible date come from the same row, but by different writers: the ISO
    // form is made here, the text is the fixed-width cell.
    aus += IsoDatum(w.jd, w.zone);
    aus += "\">";
    Stueck(aus, Geschrieben(text::ZelleDatum, w, f));
    aus += "</time>";
}

// The body's row, or nullptr for an object number that names none.
const KoerperDaten* D(const Objekt& objekt) { return objekt.Daten(); }

// A switch of the cells only some bodies have (werte::SpalteFuer).
bool Fuer(const Spaltenwahl& s, Spalte spalte, const Objekt& objekt) {
    // The body is tested before it is dereferenced, so a number that names no body never shows
    // these columns.
    return s.Hat(spalte) && D(objekt) && werte::SpalteFuer(spalte, *D(objekt));
}

// One column of the tables. The order in kSpalten is the order on the page. klasse goes into the
// header and data cells and is also what Zeilen compares to leave out weekday and date on a period
// page, so renaming "wochentag" or "datum" means changing it there too.
struct HtmlSpalte {
    const char* klasse;
    const char* kopf;     // UTF-8
    const char* kopf_en;  // the same in English
    // whether the line of this object shows the cell (as the fixed-width line does)
    bool (*sichtbar)(const Spaltenwahl& s, const Objekt& objekt);
    // the cell's content, UTF-8 and escaped, its times and words in the form's
    void (*zelle)(std::string& aus, const Zeilenwerte& w, const text::Textform& form);
};

// clang-format off
constexpr HtmlSpalte kSpalten[] = {
    {"wochentag", "Tag", "Day", [](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::Wochentag); },
     Ganz<text::ZelleWochentag>},
    {"datum", "Datum", "Date", [](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::Datum); }, Datum},
    {"uhrzeit", "Uhrzeit", "Time", [](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::Uhrzeit); }, Uhrzeit},
    {"rektaszension", "Rektaszension", "Right ascension",
     [](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::RaDe); },
     Ganz<text::ZelleRektaszension>},
    {"stundenwinkel", "Stundenwinkel", "Hour angle",
     [](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::StdwDe); },
     Ganz<text::ZelleStundenwinkel>},
    // the declination stands beside the right ascension and beside the hour angle
    {"deklination", "Deklination", "Declination",
     [](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::RaDe) || s.Hat(Spalte::StdwDe); },
     Ganz<text::ZelleDeklination>},
    {"ekl-laenge", "Ekl. L\xC3\xA4nge", "Ecl. longitude",
     [](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::EklipKoor); },
     PaarTeil<text::ZelleEkliptik, false>},
    {"ekl-breite", "Ekl. Breite", "Ecl. latitude",
     [](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::EklipKoor); },
     PaarTeil<text::ZelleEkliptik, true>},
    {"azimut", "Azimut", "Azimuth", [](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::AzimKoor); },
     PaarTeil<text::ZelleHorizont, false>},
    {"hoehe", "H\xC3\xB6he", "Altitude", [](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::AzimKoor); },
     PaarTeil<text::ZelleHorizont, true>},
    {"aufgang", "Aufgang", "Rise",
     [](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::AufKulmUnt); }, Aufgang},
    {"kulmination", "Kulmination", "Transit",
     [](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::AufKulmUnt); },
     Kulmination},
    {"untergang", "Untergang", "Set", [](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::AufKulmUnt); },
     Untergang},
    {"daemmerung-anfang", "Anfang D\xC3\xA4mmerung", "Twilight begins",
     [](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::AEDaemm) && D(b) && D(b)->daemmerung; },
     DaemmAnfang},
    {"daemmerung-ende", "Ende D\xC3\xA4mmerung", "Twilight ends",
     [](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::AEDaemm) && D(b) && D(b)->daemmerung; },
     DaemmEnde},
    {"phase", "Phase", "Phase",
     [](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::Mondphase) && D(b) && D(b)->mondphase; },
     Ganz<text::ZellePhase>},
    {"alter", "Alter (d)", "Age (d)",
     [](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::Mondalter) && D(b) && D(b)->mondphase; },
     Ganz<text::ZelleAlter>},
    // a number that names no body has the column from 1 on
    {"elongation", "Elongation (\xC2\xB0)", "Elongation (\xC2\xB0)",
     [](const Spaltenwahl& s, const Objekt& b) {
         return s.Hat(Spalte::Elongation) && (D(b) ? D(b)->elongation : b.Nummer() >= 1); },
     Ganz<text::ZelleElongation>},
    {"entfernung", "Entfernung", "Distance",
     [](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::Entfernung) && D(b) && D(b)->entfernung; },
     Entfernung},
    {"helligkeit", "Helligkeit (mag)", "Magnitude (mag)",
     [](const Spaltenwahl& s, const Objekt& b) {
         // A body without a magnitude formula has no such column, even with the switch on.
         return s.Hat(Spalte::Helligkeit) && D(b) && D(b)->formel != astro::Helligkeitsformel::Keine; },
     Ganz<text::ZelleHelligkeit>},
    {"durchmesser", "Durchmesser (\xE2\x80\xB3)", "Diameter (\xE2\x80\xB3)",
     [](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::Durchmesser) && D(b) && D(b)->durchmesser; },
     Ganz<text::ZelleDurchmesser>},
    {"ring", "Ring (\xE2\x80\xB3)", "Ring (\xE2\x80\xB3)",
     [](const Spaltenwahl& s, const Objekt& b) {
         // The ring has no switch of its own: it follows the diameter's and needs a ring factor
         // above zero.
         return s.Hat(Spalte::Durchmesser) && D(b) && D(b)->ring_faktor > 0.0L; },
     Ganz<text::ZelleRing>},
    {"phasenwinkel", "Phasenwinkel (\xC2\xB0)", "Phase angle (\xC2\xB0)",
     [](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::PhysEph) && D(b) && D(b)->phasenwinkel; },
     Ganz<text::ZellePhasenwinkel>},
    {"positionswinkel", "Positionswinkel (\xC2\xB0)", "Position angle (\xC2\xB0)",
     [](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::PhysEph) && D(b) && D(b)->physeph; },
     PhysTeil<0, 6>},
    {"breite-erde", "Breite der Erde (\xC2\xB0)", "Latitude of the Earth (\xC2\xB0)",
     [](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::PhysEph) && D(b) && D(b)->physeph; },
     PhysTeil<7, 6>},
    {"zentralmeridian", "Zentralmeridian (\xC2\xB0)", "Central meridian (\xC2\xB0)",
     [](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::PhysEph) && D(b) && D(b)->physeph; },
     PhysTeil<13, 7>},
    {"zentralmeridian-2", "Zentralmeridian II (\xC2\xB0)", "Central meridian II (\xC2\xB0)",
     [](const Spaltenwahl& s, const Objekt& b) {
         // The order of the tests matters: rotation may be null and is checked before system2 is
         // read through it.
         return s.Hat(Spalte::PhysEph) && D(b) && D(b)->physeph && D(b)->rotation && D(b)->rotation->system2; },
     PhysTeil<20, 7>},
    {"azimut-aufgang", "Azimut Aufgang (\xC2\xB0)", "Rise azimuth (\xC2\xB0)",
     [](const Spaltenwahl& s, const Objekt& b) { return Fuer(s, Spalte::AufUntAzimut, b); }, LaufAzimut<false>},
    {"azimut-untergang", "Azimut Untergang (\xC2\xB0)", "Set azimuth (\xC2\xB0)",
     [](const Spaltenwahl& s, const Objekt& b) { return Fuer(s, Spalte::AufUntAzimut, b); }, LaufAzimut<true>},
    {"tageslaenge", "Tagesl\xC3\xA4nge", "Day length",
     [](const Spaltenwahl& s, const Objekt& b) { return Fuer(s, Spalte::Tageslaenge, b); },
     Ganz<text::ZelleTageslaenge>},
    {"goldene-stunde-morgen", "Goldene Stunde morgens", "Golden hour, morning",
     [](const Spaltenwahl& s, const Objekt& b) { return Fuer(s, Spalte::GoldeneStunde, b); },
     Lichtstunde<werte::GoldeneStunde, false>},
    {"goldene-stunde-abend", "Goldene Stunde abends", "Golden hour, evening",
     [](const Spaltenwahl& s, const Objekt& b) { return Fuer(s, Spalte::GoldeneStunde, b); },
     Lichtstunde<werte::GoldeneStunde, true>},
    {"blaue-stunde-morgen", "Blaue Stunde morgens", "Blue hour, morning",
     [](const Spaltenwahl& s, const Objekt& b) { return Fuer(s, Spalte::BlaueStunde, b); },
     Lichtstunde<werte::BlaueStunde, false>},
    {"blaue-stunde-abend", "Blaue Stunde abends", "Blue hour, evening",
     [](const Spaltenwahl& s, const Objekt& b) { return Fuer(s, Spalte::BlaueStunde, b); },
     Lichtstunde<werte::BlaueStunde, true>},
    {"beleuchtung", "Beleuchtet (%)", "Illuminated (%)",
     [](const Spaltenwahl& s, const Objekt& b) { return Fuer(s, Spalte::Beleuchtung, b); },
     Ganz<text::ZelleBeleuchtung>},
    {"phasenname", "Phasenname", "Phase name",
     [](const Spaltenwahl& s, const Objekt& b) { return Fuer(s, Spalte::Phasenname, b); },
     Ganz<text::ZellePhasenname>},
    {"mondalter-tage", "Tage seit Neumond", "Days since new Moon",
     [](const Spaltenwahl& s, const Objekt& b) { return Fuer(s, Spalte::MondalterTage, b); },
     Ganz<text::ZelleMondalterTage>},
};
// clang-format on

// A body's class: its German name in lower case ("sonne", "neptun").
std::string KoerperKlasse(const Objekt& objekt) {
    const KoerperDaten* d = D(objekt);
    // A number that names no body gets the class "objekt". The loop below lowers A to Z and leaves
    // other bytes as they are.
    std::string s = d != nullptr ? d->name : "objekt";
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

std::string UhrzeitText(double stunden, text::Zeitformat z) {
    // The narrowing to float belongs to the rounding. HtmlZeitpunkt narrows its hours in the same
    // way, so that a time close to half a minute falls on the same minute in the text and in the
    // attribute.
    return text::UhrzeitText(static_cast<float>(stunden), z);
}

// Gives the instant of the printed minute in ISO form. The minute comes from stunden, and the day
// is the one that brings this minute closest to jd; rounding jd by itself could name another
// minute than the cell shows.
std::string HtmlZeitpunkt(astro::JulDatum jd, double stunden, float zone) {
    // the minute of the day the cell prints (rounded as UhrzeitText rounds it), 0 .. 1440
    const long double gedruckt = astro::RundeGerade(60.0L * static_cast<float>(stunden));
    // The zone in whole minutes, so that the local minutes are not shifted by a fraction: 5.5
    // gives 330.
    const long double versatz = std::lround(static_cast<double>(zone) * 60.0);  // [min]
    const long double ortsminuten = (jd - kJdUnixNull) * kTagMinuten + versatz;
    // Taking the nearest day keeps midnight right. At 23:59:40 gedruckt is 1440 and the difference
    // is a third of a minute below a whole day; adding 0.5 before floor still gives the running
    // day, and its minute 1440 is 00:00 of the next date.
    const long double tag = std::floor((ortsminuten - gedruckt) / kTagMinuten + 0.5L);
    const astro::JulDatum minute_jd = kJdUnixNull + (tag * kTagMinuten + gedruckt - versatz) / kTagMinuten;
    // "2027-01-03T07:45:00+01:00" without its seconds
    std::string s = IsoZeitpunkt(minute_jd, zone);
    const std::size_t t = s.find('T');
    // From the "T" on, six characters are "T07:45" and the next three ":00", so the example
    // becomes "2027-01-03T07:45+01:00". Searching for the "T" keeps the cut right when the year
    // has another number of digits.
    if (t != std::string::npos && s.size() >= t + 9) s.erase(t + 6, 3);
    return s;
}

// Works byte by byte, which suits UTF-8 because the bytes of its longer characters never equal one
// of these four. The text must not be escaped yet: "&amp;" would come out as "&amp;amp;". The
// quote is replaced so that the text can also stand in a double-quoted attribute.
void HtmlAnhaengen(std::string& aus, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&': aus += "&amp;"; break;
            case '<': aus += "&lt;"; break;
            case '>': aus += "&gt;"; break;
            case '"': aus += "&quot;"; break;
            default: aus += c;
        }
    }
}

std::string HtmlText(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    HtmlAnhaengen(s, text);
    return s;
}

// The comet's name is converted once and kept in full, because the label of the object table
// arrives cut to the width of the fixed-width column.
HtmlTafeln::HtmlTafeln(const settings::EinstellungsSatz& e)
    : komet_name_(platform::NachUtf8(e.KometName)), form_(e.Form()) {}

void HtmlTafeln::TafelBeginnen(HtmlTafelart art, std::vector<std::string> titel) {
    // Headings are converted on the way in, as the labels and the raw lines are, so Zeilen only
    // has to escape them.
    for (std::string& t : titel) t = platform::BerichtNachUtf8(t);
    tafeln_.push_back({art, std::move(titel), {}, {}});
    // an object table has a row a body at most, the twilight table one a depth
    tafeln_.back().reihen.reserve(art == HtmlTafelart::Daemmerung ? std::size(kTiefen) : astro::kKoerperAnzahl);
}

// The lines must be finished markup: they are converted to UTF-8 but not escaped, and Zeilen puts
// them out as they stand.
void HtmlTafeln::RoheTafel(std::vector<std::string> zeilen) {
    for (std::string& z : zeilen) z = platform::BerichtNachUtf8(z);
    tafeln_.push_back({HtmlTafelart::Roh, {}, {}, std::move(zeilen)});
}

void HtmlTafeln::Zeile(const Tafelzustand& tafel, const std::string& etikett, const astro::Objekt& objekt,
                       const werte::Spaltenwahl& wahl, const werte::Zeilenwerte& w, bool folge) {
    // A row belongs to the table added last, so TafelBeginnen has to come first; a row that
    // arrives before the first table is dropped.
    if (tafeln_.empty()) return;
    Tafel& t = tafeln_.back();
    const KoerperDaten* d = D(objekt);
    // The label was filled with blanks for the fixed-width line, which is why it is trimmed here.
    Reihe r{platform::BerichtNachUtf8(Getrimmt(etikett)), KoerperKlasse(objekt), objekt, wahl, w};
    r.folge = folge;
    // The mark is kept twice: as a class for the style sheet, and in r.folge for the cells, which
    // show missing events differently in such a row.
    if (folge) r.klasse += " folge";
    // Restores the full name in place of the cut label. In the other kinds of table the label is a
    // depth or a date and has to stay.
    if (d != nullptr && d->ort == astro::Ortsart::Bahn && t.art == HtmlTafelart::Objekte) r.name = komet_name_;
    // Adds the depth's class to the body's: a row of the Sun at 12 degrees gets "sonne nautisch".
    // A depth not in kTiefen adds nothing.
    if (t.art == HtmlTafelart::Daemmerung)
        for (const Tiefe& k : kTiefen)
            if (k.grad == tafel.daemm_tiefe) r.klasse += std::string(" ") + k.klasse;
    t.reihen.push_back(std::move(r));
}

// Builds the lines anew from the stored tables and changes none of them.
std::vector<std::string> HtmlTafeln::Zeilen() const {
    std::vector<std::string> z;
    std::vector<std::string> titel;  // the heading of a table without lines waits for the next one
    for (const Tafel& t : tafeln_) {
        // Headings gather here until a table with rows takes them: if a first table headed X has
        // no rows and the next is headed Y, the caption reads X, a line break, then Y. Raw lines
        // pass without taking a waiting heading.
        titel.insert(titel.end(), t.titel.begin(), t.titel.end());
        if (t.art == HtmlTafelart::Roh) z.insert(z.end(), t.roh.begin(), t.roh.end());
        if (t.reihen.empty()) continue;
        // the columns some line of the table shows; a period's rows have their weekday and date as the
        // row's header, not once more in cells of their own
        std::vector<const HtmlSpalte*> spalten;
        // The outer loop runs over kSpalten, so the columns keep its order whichever row asks for
        // them, and the break enters a column once however many rows show it.
        for (const HtmlSpalte& s : kSpalten) {
            if (t.art == HtmlTafelart::Tage &&
                (std::strcmp(s.klasse, "wochentag") == 0 || std::strcmp(s.klasse, "datum") == 0))
                continue;
            for (const Reihe& r : t.reihen)
                if (s.sichtbar(r.wahl, r.objekt)) {
                    // The pointer stays good for the whole of the method, as kSpalten is a
                    // constant array of static duration.
                    spalten.push_back(&s);
                    break;
                }
        }
        const bool daemmerung = t.art == HtmlTafelart::Daemmerung;
        z.push_back("<div class=\"zylmarek-rahmen\">");
        const bool tage = t.art == HtmlTafelart::Tage;
        z.push_back(std::string("<table class=\"zylmarek ") +
                    (daemmerung ? "daemmerung" : (tage ? "objekte zeitraum" : "objekte")) + "\">");
        std::string c = "<caption>";
        // The line break is added outside HtmlText, which would otherwise escape it into visible
        // text.
        for (std::size_t i = 0; i < titel.size(); ++i) c += (i > 0 ? "<br>" : "") + HtmlText(titel[i]);
        z.push_back(c + "</caption>");
        // The headings are used up now; left in place they would appear again in the next caption
        // and in the paragraphs at the end.
        titel.clear();
        z.push_back("<thead>");
        // The first column is the row's header and not part of kSpalten; its title follows from
        // what the labels are: a depth, a date or a body.
        std::string kopf = std::string("<tr><th scope=\"col\" class=\"name\">") +
                           (daemmerung ? text::Wort(form_.sprache, "D\xC3\xA4mmerung", "Twilight")
                                       : (tage ? text::Wort(form_.sprache, "Datum", "Date")
                                               : text::Wort(form_.sprache, "Objekt", "Body"))) +
                           "</th>";
        for (const HtmlSpalte* s : spalten)
            kopf += std::string("<th scope=\"col\" class=\"") + s->klasse + "\">" +
                    text::Wort(form_.sprache, s->kopf, s->kopf_en) + "</th>";
        z.push_back(kopf + "</tr>");
        z.push_back("</thead>");
        z.push_back("<tbody>");
        for (const Reihe& r : t.reihen) {
            std::string zeile;
            // Capacity only, to save reallocations; a longer row still grows.
            zeile.reserve(64 * (spalten.size() + 1));
            zeile += "<tr class=\"";
            zeile += r.klasse;
            zeile += "\"><th scope=\"row\" class=\"name\">";
            HtmlAnhaengen(zeile, r.name);
            zeile += "</th>";
            // Goes through the same list as the header row, so that the cells stand under their
            // titles.
            for (const HtmlSpalte* s : spalten) {
                zeile += "<td class=\"";
                zeile += s->klasse;
                zeile += "\">";
                // (a continuation row's missing events, which lie on other dates, are empty)
                text::Textform f = form_;
                // f is a fresh copy for the cell, so the change does not reach form_ or the rows
                // that follow.
                if (r.folge) f.zeichen = text::Ereigniszeichen::Deutlich;
                // Just the content depends on the row's own switches and body. The empty cell is
                // still written, since leaving it out would move the following cells one column to
                // the left.
                if (s->sichtbar(r.wahl, r.objekt)) s->zelle(zeile, r.werte, f);
                zeile += "</td>";
            }
            zeile += "</tr>";
            z.push_back(std::move(zeile));
        }
        z.push_back("</tbody>");
        z.push_back("</table>");
        z.push_back("</div>");
    }
    // headings of tables that had no line at all
    for (const std::string& t : titel) z.push_back("<p class=\"zylmarek\">" + HtmlText(t) + "</p>");
    // At this point each heading has gone into a caption or a paragraph, so none is lost when its
    // table stayed empty.
    return z;
}

}  // namespace report
