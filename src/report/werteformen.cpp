/*
 * Collects the values of a run's tables and writes the JSON, iCalendar and CSV files from them,
 * and supplies the date and time texts in ISO 8601 and iCalendar form. ZielePruefen creates the
 * wanted files early, so that a bad target shows before the values are computed. TafelBeginnen
 * then opens a table and Zeile adds bodies to the one opened last, while a period page hands over
 * all its tables at once through ZeitraumUebernehmen. Everything gathers in sammlung_, from which
 * Schreiben produces the texts at the end. The files in dateien_ are known by position alone, so
 * ZielePruefen and Schreiben must agree on their order.
 */
#include "report/werteformen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "astro/koerper.h"
#include "lines/genau_suche.h"
#include "platform/dateien.h"
#include "platform/sprache.h"
#include "platform/zeichensatz.h"
#include "report/csv_form.h"
#include "report/durchlauf.h"
#include "report/ics_form.h"
#include "report/json_form.h"
#include "report/lauf.h"
#include "report/zeitraum.h"
#include "text/form.h"
#include "text/himmelstexte.h"
#include "werte/spalten.h"

namespace report {

namespace {

using astro::Koerper;

constexpr astro::JulDatum kJdUnixNull = 2440587.5L;  // 1970-01-01 0h UT
constexpr std::int64_t kTagSek = 86400;

// The three depths of the twilight table, and the line depth of the table
// when it is none of them.
struct Tiefe {
    float grad;
    const char* name;
};
// The order matters: ZeitraumUebernehmen uses the position here as the index into a date's
// twilight values.
constexpr Tiefe kTiefen[] = {{6.0f, "civil"}, {12.0f, "nautical"}, {18.0f, "astronomical"}};

// Division rounded down, where C++ rounds toward zero: -1 / 86400 gives -1, not 0. Without it an
// instant before 1970 would land on the wrong day with a negative time of day.
std::int64_t GanzAbwaerts(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Date and time of day of a count of seconds since 1970-01-01 0h (proleptic
// Gregorian; H. Hinnant's days-to-civil).
struct Zerlegt {
    std::int64_t jahr;
    int monat, tag, stunde, minute, sekunde;
};
// Counts years from 1 March, which puts the leap day last and lets one formula serve the months.
// For 2027-01-03, tage is 20821, z 740289, era 5, doe 9804, yoe 26, doy 308 and mp 10, giving day
// 3, month 1 and year 26 + 2000 + 1.
Zerlegt Zerlegen(std::int64_t sek) {
    const std::int64_t tage = GanzAbwaerts(sek, kTagSek);
    const std::int64_t im_tag = sek - tage * kTagSek;
    // Moves the zero day from 1970-01-01 to 0000-03-01, the start of a 400-year cycle.
    const std::int64_t z = tage + 719468;
    // A Gregorian cycle of 400 years has 146097 days; rounding down keeps doe within 0 to 146096
    // for dates before the zero day too.
    const std::int64_t era = GanzAbwaerts(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives the year of the cycle,
    // 0 to 399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March as 0; 10 and 11 are January and February, which belong to the next
    // calendar year and get the extra 1 below.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int tag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int monat = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const std::int64_t jahr = yoe + era * 400 + (monat <= 2 ? 1 : 0);
    return {jahr, monat, tag, static_cast<int>(im_tag / 3600), static_cast<int>(im_tag / 60 % 60),
            static_cast<int>(im_tag % 60)};
}

// The most an ISO 8601 offset can say (+99:59), and a bound on the seconds
// of an instant (some 31 million years from 1970) that keeps the calendar's
// arithmetic inside 64 bits. Only absurd settings reach either (a zone that
// the settings warn about but use, a date of the orbit far outside any
// sense); they give a well-formed, if meaningless, text.
constexpr double kMaxOffsetMinuten = 99 * 60 + 59;
constexpr long double kMaxSekunden = 1e15L;

// The zone in whole minutes, 5.75 hours giving 345. A zone that is not finite counts as 0, and the
// limits are applied before rounding so that the result fits an int and its hours fit two digits.
int OffsetMinuten(float zone) {
    const double m = static_cast<double>(zone) * 60.0;
    if (!std::isfinite(m)) return 0;
    return static_cast<int>(std::lround(std::fmax(-kMaxOffsetMinuten, std::fmin(kMaxOffsetMinuten, m))));
}

// Seconds of local time since 1970 of the instant, to the nearest second.
std::int64_t OrtsSekunden(astro::JulDatum jd, float zone) {
    // Both the cut to kMaxSekunden and the replacement of a non-finite value must precede llround,
    // whose result is unspecified for what does not fit.
    long double s = (jd - kJdUnixNull) * kTagSek;
    if (!std::isfinite(s)) s = 0;
    s = std::fmax(-kMaxSekunden, std::fmin(kMaxSekunden, s));
    // Adds the offset already rounded to minutes, not the zone itself, so that the local time and
    // the offset printed beside it lead back to the same instant.
    return static_cast<std::int64_t>(std::llround(s)) + static_cast<std::int64_t>(OffsetMinuten(zone)) * 60;
}

// n as exactly `stellen` digits (0 <= n < 10^stellen).
char* Ziffern(char* p, int n, int stellen) {
    // Fills from the last digit forward, which yields the leading zeros: 7 in two places is "07".
    // No terminating null is written; callers carry on from the returned end.
    for (int i = stellen - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    return p + stellen;
}

// "2027-01-03" into p (at most 24 bytes); the end.
char* DatumSchreiben(char* p, const Zerlegt& z) {
    if (z.jahr >= 0 && z.jahr <= 9999) {
        p = Ziffern(p, static_cast<int>(z.jahr), 4);
    } else {
        // ISO 8601: four digits, a sign before a year outside 0 .. 9999
        char puffer[32];
        // The sign counts toward the width of five, so year -44 becomes "-0044" and 12027 becomes
        // "+12027".
        const int n = std::snprintf(puffer, sizeof puffer, "%+05lld", static_cast<long long>(z.jahr));
        for (int i = 0; i < n; ++i) *p++ = puffer[i];
    }
    *p++ = '-';
    p = Ziffern(p, z.monat, 2);
    *p++ = '-';
    return Ziffern(p, z.tag, 2);
}

// "07:45:12" (mit_sekunden) or "07:45" into p; the end.
char* UhrzeitSchreiben(char* p, const Zerlegt& z, bool mit_sekunden, char trenner = ':') {
    // A trenner of 0 leaves the separators out, for the compact form "064512" that UtcText needs.
    p = Ziffern(p, z.stunde, 2);
    if (trenner != 0) *p++ = trenner;
    p = Ziffern(p, z.minute, 2);
    if (!mit_sekunden) return p;
    if (trenner != 0) *p++ = trenner;
    return Ziffern(p, z.sekunde, 2);
}

std::string DatumText(const Zerlegt& z) {
    char puffer[32];
    // The buffer has no terminating null, so the string is built from its begin and end; the other
    // texts here do the same.
    return {puffer, DatumSchreiben(puffer, z)};
}

// "20270103T064512Z"
std::string UtcText(const Zerlegt& z) {
    // Reuses the date with hyphens and drops them on copying, so the year's handling stays in one
    // place. It converts nothing: z must already be in UTC for the closing Z to be true.
    char puffer[48];
    char* p = puffer;
    char datum[32];
    const char* ende = DatumSchreiben(datum, z);
    for (const char* c = datum; c != ende; ++c)
        if (*c != '-') *p++ = *c;
    *p++ = 'T';
    p = UhrzeitSchreiben(p, z, true, 0);
    *p++ = 'Z';
    return {puffer, p};
}

// The flag says what s is already in: UTF-8 passes through, anything else is read as CP1252.
std::string NachUtf8(const std::string& s, bool utf8) { return utf8 ? s : platform::Cp1252NachUtf8(s); }

// The outputs of the run, the report and the data files, with their places.
struct Ausgabe {
    // Points at the string in the settings instead of copying it. Konflikt recognises an output by
    // this address, and the settings must outlive the list.
    const std::string* name;
    platform::AusgabeOrt ort;
};
std::vector<Ausgabe> Ausgaben(const settings::EinstellungsSatz& e) {
    std::vector<Ausgabe> a;
    // An empty name means the output is not wanted and takes no part in the comparison.
    for (const std::string* o : {&e.Ausgabefile, &e.JSONfile, &e.ICSfile, &e.CSVfile})
        if (!o->empty()) a.push_back({o, platform::AusgabeOrtVon(*o)});
    return a;
}

// The error when the output `name` (one of `ausgaben`) is another of them, else empty.
std::string Konflikt(const std::vector<Ausgabe>& ausgaben, const std::string& name) {
    // Finds the output by address to reuse its place; a name outside the list, such as a file
    // beside the CSV file, has its place determined here.
    const auto selbst = std::find_if(ausgaben.begin(), ausgaben.end(), [&](const Ausgabe& a) { return a.name == &name; });
    const platform::AusgabeOrt ort = selbst != ausgaben.end() ? selbst->ort : platform::AusgabeOrtVon(name);
    for (const Ausgabe& o : ausgaben) {
        // Skips the output itself by address and not by text, so two settings that both say
        // "aus.txt" are still found to collide.
        if (o.name == &name || !platform::SelbeAusgabe(name, ort, *o.name, o.ort)) continue;
        return platform::DateiFehlerText(
            name, platform::Vorgang::Erzeugen,
            std::string(platform::Text("zugleich die Ausgabedatei \xE2\x80\x9E",
                                       "it is also the run's output file \"")) +
                platform::Sichtbar(*o.name) +
                std::string(platform::Text("\xE2\x80\x9C des Laufs; nichts wird ersetzt", "\"; nothing is replaced")));
    }
    return {};
}

std::vector<std::string> Eingaben(const settings::EinstellungsSatz& e) {
    return {e.IniName, e.IniPfad, e.Startfile, e.Endfile};
}

}  // namespace

// Fixed ids that do not follow the report's language. The switch has no default, which lets a
// compiler warn when a new body is not handled; a value outside the list gives an empty text.
const char* KoerperId(Koerper k) {
    switch (k) {
        case Koerper::Nordpunkt: return "north_point";
        case Koerper::Sonne: return "sun";
        case Koerper::Mond: return "moon";
        case Koerper::Merkur: return "mercury";
        case Koerper::Venus: return "venus";
        case Koerper::Mars: return "mars";
        case Koerper::Jupiter: return "jupiter";
        case Koerper::Saturn: return "saturn";
        case Koerper::Uranus: return "uranus";
        case Koerper::Neptun: return "neptune";
        case Koerper::Pluto: return "pluto";
        case Koerper::Komet: return "comet";
    }
    return "";
}

// Local time with its offset: 06:45:12 UT on 2027-01-03 in zone 1 gives
// "2027-01-03T07:45:12+01:00".
std::string IsoZeitpunkt(astro::JulDatum jd, float zone) {
    const Zerlegt z = Zerlegen(OrtsSekunden(jd, zone));
    const int off = OffsetMinuten(zone);
    // Ziffern takes no negative numbers, so the sign is written apart from the amount: -210
    // minutes become "-", 210 / 60 = 3 and 210 % 60 = 30, together "-03:30".
    const int betrag = off < 0 ? -off : off;
    char puffer[64];
    char* p = DatumSchreiben(puffer, z);
    *p++ = 'T';
    p = UhrzeitSchreiben(p, z, true);
    *p++ = off < 0 ? '-' : '+';
    p = Ziffern(p, betrag / 60, 2);
    *p++ = ':';
    p = Ziffern(p, betrag % 60, 2);
    return {puffer, p};
}

// The date is the local one: 23:30 UT in zone 1 already gives the next day.
std::string IsoDatum(astro::JulDatum jd, float zone) { return DatumText(Zerlegen(OrtsSekunden(jd, zone))); }

std::string IsoUhrzeit(astro::JulDatum jd, float zone) {
    // the second rounded first, then the minute (as the instant's text reads)
    const Zerlegt z = Zerlegen(GanzAbwaerts(OrtsSekunden(jd, zone) + 30, 60) * 60);
    char puffer[8];
    return {puffer, UhrzeitSchreiben(puffer, z, false)};
}

std::string IcsUtc(astro::JulDatum jd) { return UtcText(Zerlegen(OrtsSekunden(jd, 0.0f))); }

std::string IcsUtc(const platform::Uhrzeit& uhr) {
    // The clock counts hundredths of a second; they are cut off downward, not rounded, so the text
    // does not run ahead of the clock.
    return UtcText(Zerlegen(GanzAbwaerts(uhr.utc_hundertstel, 100)));
}

std::string IsoUhrzeitpunkt(const platform::Uhrzeit& uhr) {
    const Zerlegt z = Zerlegen(GanzAbwaerts(uhr.utc_hundertstel, 100));
    char puffer[48];
    char* p = DatumSchreiben(puffer, z);
    *p++ = 'T';
    p = UhrzeitSchreiben(p, z, true);
    *p++ = 'Z';
    return {puffer, p};
}

// Copies the settings that hold for the whole run. The text forms called in Schreiben receive
// nothing but the collection, so any setting they depend on has to be placed there.
Werteformen::Werteformen(const Laufkontext& lauf) : lauf_(lauf) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    sammlung_.erstellt = lauf.uhr;
    sammlung_.ort_name = NachUtf8(e.Ort.Name, e.Utf8Bericht);
    sammlung_.breite_grad = e.Ort.Breite;
    sammlung_.laenge_grad = e.Ort.Laenge;
    sammlung_.hoehe_m = e.Ort.Hoehe;
    sammlung_.zonen_name = e.ZeitzonenName;
    sammlung_.aequinokt = e.Aequinokt;
    sammlung_.aequin_tag = e.AequinTag;
    sammlung_.hoch = e.Genauigkeit == settings::GenauigkeitsStufe::Hoch;
    sammlung_.ics_inhalt = e.ICSInhalt;
    sammlung_.form = e.Form();
}

// Words and figures of each event are made here, in the report's language and the event's own
// zone, and turned into UTF-8. The events are appended, so a second call would add to those of the
// first.
void Werteformen::Ereignisse(const Ereignisblock& block) {
    const settings::EinstellungsSatz& e = lauf_.einstellungen;
    sammlung_.ereignisse_an = true;
    sammlung_.ereignisse_von = block.von;
    sammlung_.ereignisse_bis = block.bis;
    sammlung_.ereignisse_zone_von = block.zone_von;
    sammlung_.ereignisse_zone_bis = block.zone_bis;
    const std::string komet = e.KometName.empty() ? "Komet" : e.KometName;
    for (const Blockereignis& b : block.ereignisse)
        sammlung_.ereignisse.push_back(
            {b.ereignis, b.zone, platform::BerichtNachUtf8(text::EreignisText(b.ereignis, e.Sprache, komet)),
             platform::BerichtNachUtf8(text::EreignisZahlen(b.ereignis, e.Form(), b.zone))});
}

// The report itself does not count: without a data file there is nothing to collect for.
bool Werteformen::Gewuenscht(const settings::EinstellungsSatz& e) {
    return !e.JSONfile.empty() || !e.ICSfile.empty() || !e.CSVfile.empty();
}

// Pass the member of e itself, not a copy: an output is told apart by its address, and a copy
// would be reported as colliding with its own original.
std::string Werteformen::ZielKonflikt(const settings::EinstellungsSatz& e, const std::string& name) {
    return Konflikt(Ausgaben(e), name);
}

// Puts the addition before the extension: "out/tage.csv" with "-naechte" gives
// "out/tage-naechte.csv". In "v1.2/tage" the dot belongs to the directory, so the addition goes to
// the end.
std::string Werteformen::CsvNebendatei(const std::string& csv, const char* zusatz) {
    // the extension of the file's own name, not of a directory before it
    const std::size_t schraeg = csv.find_last_of('/');
    const std::size_t punkt = csv.find_last_of('.');
    // After a slash, a name that begins with its last dot counts as having no extension:
    // "out/.csv" becomes "out/.csv-naechte".
    const bool mit_endung = punkt != std::string::npos && (schraeg == std::string::npos || punkt > schraeg + 1);
    if (!mit_endung) return csv + zusatz;
    return csv.substr(0, punkt) + zusatz + csv.substr(punkt);
}

// Fills dateien_ with six places, one per possible file, and creates those that are wanted.
// Without this call dateien_ stays empty and Schreiben writes nothing.
void Werteformen::ZielePruefen() {
    const settings::EinstellungsSatz& e = lauf_.einstellungen;
    dateien_.clear();
    const std::vector<Ausgabe> ausgaben = Ausgaben(e);
    const bool zeitraum = e.Zeitraum.art != settings::Zeitraumart::Keiner;
    const std::string daemmerung_csv =
        zeitraum && !e.CSVfile.empty() ? CsvNebendatei(e.CSVfile, "-daemmerung") : std::string();
    // the events' CSV file beside the CSV file, when the block is on
    const std::string ereignis_csv =
        e.Ereignisse && !e.CSVfile.empty() ? CsvNebendatei(e.CSVfile, "-ereignisse") : std::string();
    // the night table's, on a period page with it
    const std::string naechte_csv =
        zeitraum && e.Naechte && !e.CSVfile.empty() ? CsvNebendatei(e.CSVfile, "-naechte") : std::string();
    // This order is the one of kTexte in Schreiben; a new file needs its place in both lists.
    for (const std::string* f :
         {&e.JSONfile, &e.ICSfile, &e.CSVfile, &daemmerung_csv, &ereignis_csv, &naechte_csv}) {
        if (f->empty()) {
            // An unwanted file still takes its place, as the position decides which text a file
            // receives.
            dateien_.push_back(nullptr);
            continue;
        }
        // The three files beside the CSV file are not in ausgaben themselves, but are compared
        // with the report and the data files named there.
        const std::string konflikt = Konflikt(ausgaben, *f);
        if (!konflikt.empty()) platform::LaufAbbrechen(konflikt);
        // the file made now, as it will be written at the end: only making it
        // tells whether the directory takes a file (root may pass every access check)
        dateien_.push_back(std::make_unique<platform::AusgabeDatei>());
        AbbrechenBeiFehler(dateien_.back()->Erzeugen(*f, Eingaben(e)));
    }
}

void Werteformen::TafelBeginnen(const Tafelzustand& tafel) {
    FormTafel t;
    t.datum = tafel.akt_datum;
    t.zone = tafel.zeitzone;
    t.koerper.reserve(astro::kKoerperAnzahl);
    // the Sun's twilight at the table's three depths, and at the line depth when it is none of them
    std::vector<Tiefe> tiefen(std::begin(kTiefen), std::end(kTiefen));
    bool eigene = true;
    // A line depth of 12 equals a standard one and adds nothing; a depth of 8 adds a fourth entry
    // named "custom".
    for (const Tiefe& k : kTiefen) eigene = eigene && k.grad != tafel.daemm_tiefe;
    if (eigene) tiefen.push_back({tafel.daemm_tiefe, "custom"});
    // Default object settings, not those the run holds for the Sun, so its settings there do not
    // shape the twilight.
    const settings::ObjektEinstellungen sonne{};
    for (const Tiefe& k : tiefen) {
        Tafelzustand tiefe = tafel;
        tiefe.daemm_tiefe = k.grad;
        const lines::Zeilenauftrag a = ZeilenAuftrag(lauf_, tiefe, astro::Objekt::Von(Koerper::Sonne), sonne,
                                                     werte::Bedarf{}.Dazu(werte::Groesse::Daemmerung));
        // The line's twilight is the search's; only the precise mode's line
        // may have no place of the Sun, and then no twilight, on a date.
        if (a.genau == nullptr || !a.genau->Berechenbar(Koerper::Sonne, a.jd, a.zone)) {
            // Asks the search directly, which spares computing a whole line for each depth.
            t.daemmerung.push_back({k.name, k.grad, a.suche->Daemmerung(a.jd, a.zone, *a.ort, a.daemm_tiefe)});
            continue;
        }
        // A line without a result leaves its depth out, so a table can hold fewer twilights than
        // tiefen.
        const std::optional<werte::Zeilenwerte> w = lines::EphemeridenZeile(a);
        if (w) t.daemmerung.push_back({k.name, k.grad, w->daemmerung});
    }
    sammlung_.tafeln.push_back(std::move(t));
}

// Asks for all columns whatever the report shows, so the data files do not depend on its choice of
// columns.
werte::Bedarf Werteformen::Bedarf(const astro::KoerperDaten& koerper) {
    return werte::ZeilenBedarf(werte::Spaltenwahl::Alle(), koerper);
}

// Works on a copy of the order with the needs widened to all the body has. An object without body
// data, a call before any table, or a line without a result adds nothing.
void Werteformen::Zeile(const lines::Zeilenauftrag& auftrag) {
    const astro::KoerperDaten* d = auftrag.objekt.Daten();
    if (d == nullptr || sammlung_.tafeln.empty()) return;
    lines::Zeilenauftrag a = auftrag;
    a.bedarf = Bedarf(*d);
    const std::optional<werte::Zeilenwerte> w = lines::EphemeridenZeile(a);
    if (w) Zeile(a, *w);
}

// Takes w as it is and computes nothing more, so a caller with its own values should have asked
// for what Bedarf names.
void Werteformen::Zeile(const lines::Zeilenauftrag& auftrag, const werte::Zeilenwerte& w) {
    const astro::KoerperDaten* d = auftrag.objekt.Daten();
    if (d == nullptr || sammlung_.tafeln.empty()) return;
    const settings::EinstellungsSatz& e = lauf_.einstellungen;
    // A body given by its orbit is named by the settings; the others take their name in the
    // report's language.
    const std::string name =
        d->ort == astro::Ortsart::Bahn ? e.KometName : std::string(text::KoerperName(*d, e.Sprache));
    FormTafel& t = sammlung_.tafeln.back();
    t.koerper.push_back({w, NachUtf8(name, e.Utf8Bericht), KoerperFelder(w, t.zone)});
}

// Regroups the period's values: they arrive as one block per body with its dates, and leave as one
// table per date with its bodies. Tables collected before are discarded.
void Werteformen::ZeitraumUebernehmen(const Zeitraumwerte& w) {
    const settings::EinstellungsSatz& e = lauf_.einstellungen;
    const Zeitraumkalender& k = w.kalender;
    FormZeitraum z;
    if (!k.tage.empty()) {
        z.erster = k.tage.front().tag;
        z.letzter = k.tage.back().tag;
    }
    for (const Zonenwechsel& x : k.wechsel) z.wechsel.push_back({x.zeitpunkt, x.vorher, x.nachher});
    z.naechte = w.naechte;
    z.uhr = w.uhr;
    sammlung_.zeitraum = std::move(z);
    sammlung_.tafeln.clear();
    sammlung_.tafeln.reserve(k.tage.size());
    std::vector<std::size_t> naechster(w.bloecke.size(), 0);  // each block's next date
    for (std::size_t i = 0; i < k.tage.size(); ++i) {
        const Zeitraumdatum& d = k.tage[i];
        FormTafel t;
        t.datum = d.jd;
        t.zone = d.zone;
        // wechsel is an index into the calendar's zone changes, negative on a date without one.
        if (d.wechsel >= 0) {
            const Zonenwechsel& x = k.wechsel[static_cast<std::size_t>(d.wechsel)];
            t.mit_wechsel = true;
            t.wechsel = x.zeitpunkt;
            t.zone_vorher = x.vorher;
            t.zone_nachher = x.nachher;
        }
        for (std::size_t b = 0; b < w.bloecke.size(); ++b) {
            const Koerperblock& block = w.bloecke[b];
            std::size_t& n = naechster[b];
            // The block's position moves on when its date matches. With values for days 1 and 3,
            // day 2 finds no match, leaves the position on 3 and gets no entry. This needs the
            // block's dates in the calendar's order; one the calendar lacks would hold back all
            // after it.
            if (n >= block.tage.size() || block.tage[n].tag != d.tag) continue;
            const Koerpertag& kt = block.tage[n++];
            t.koerper.push_back({kt.werte, NachUtf8(block.name, e.Utf8Bericht), KoerperFelder(kt.werte, d.zone),
                                 kt.weitere});
        }
        // The twilight list may be shorter than the calendar; dates past its end get none. It
        // covers the three standard depths, without a "custom" one.
        if (i < w.daemmerung.size())
            for (std::size_t j = 0; j < std::size(kTiefen); ++j)
                t.daemmerung.push_back(
                    {kTiefen[j].name, kTiefen[j].grad, w.daemmerung[i].lauf[j], w.daemmerung[i].weitere[j]});
        sammlung_.tafeln.push_back(std::move(t));
    }
}

// Hands the written files over to the caller and empties dateien_, so a second call writes
// nothing.
std::vector<std::unique_ptr<platform::AusgabeDatei>> Werteformen::Schreiben() {
    // in the order of dateien_
    using Textform = std::string (*)(const Wertesammlung&);
    // Position i belongs to the file ZielePruefen put at i: JSON, iCalendar, CSV, then the
    // twilight, event and night tables.
    constexpr Textform kTexte[] = {JsonText, IcsText, CsvText, DaemmerungsCsvText, CsvEreignisText, NaechteCsvText};
    std::vector<std::unique_ptr<platform::AusgabeDatei>> dateien;
    for (std::size_t i = 0; i < dateien_.size() && i < std::size(kTexte); ++i) {
        if (dateien_[i] == nullptr) continue;
        AbbrechenBeiFehler(dateien_[i]->Schreiben(kTexte[i](sammlung_)));
        dateien.push_back(std::move(dateien_[i]));
    }
    dateien_.clear();
    return dateien;
}

}  // namespace report
