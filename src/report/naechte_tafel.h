#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "lines/naechte.h"
#include "settings/einstellungen.h"
#include "werte/darstellung.h"

// The night table of a period page: one line per night, for the evening of
// each date, with sunset, the end of twilight at DaemmTiefe, its begin in
// the morning, sunrise, the Moon's rise and set within the night, its
// illuminated fraction at midnight and the dark windows (lines/naechte.h).
// Every time as the site's clock shows it at that instant. The forms: the
// fixed-width lines, the HTML table, the JSON list period.nights, the CSV
// rows of the file named with "-naechte".

namespace report {

class Berichtschreiber;
class HtmlTafeln;
class JsonSchreiber;
class Laufkontext;
struct Zeitraumkalender;
struct Zeitraumwerte;

// The clock's zone at an instant: within the period k's, from the offset of
// its first date through each of its changes; beyond it the settings' zone
// rules (ZeitzonenName, AutoSommerzeit; settings/zonenwahl.h), the first
// date's zone where none applies.
lines::ZoneBeiFunktion UhrZone(const settings::EinstellungsSatz& e, const Zeitraumkalender& k);

// The nights of a period page, made as its dates are computed (DaemmTiefe,
// the run's mode, the clock of w.kalender): NachtNachDatum once the blocks
// and the twilight of the date i are done makes the night of the date
// before, from the crossings the page found on both dates where its Sun's
// and Moon's blocks and its twilight have them (the precise fits of the
// later date still at hand for the illuminated fraction);
// NaechteAbschliessen makes the last night, with a search of its own for the
// date after the period.
void NachtNachDatum(const Laufkontext& lauf, Zeitraumwerte& w, std::size_t i);
void NaechteAbschliessen(const Laufkontext& lauf, Zeitraumwerte& w);

// The night table on the page: on the fixed-width page a rule, its heading
// ("Die Nächte:", the period, the site and its zones), the table, a line for
// each change of the zone, with Ereigniszeichen=deutlich the legend; with
// html the same as an HTML table among the others.
void NaechteSeite(const Laufkontext& lauf, Berichtschreiber& bericht, const Zeitraumwerte& w, HtmlTafeln* html);

// The fixed-width lines of the table: the two header lines, a line per night
// (and a continuation line for a second moonrise, moonset or dark window),
// with Ereigniszeichen=deutlich the legend line. A missing event is "-----"
// as the day page's cells; with deutlich by its reason: "*****" up all night,
// "-----" down all night, blank: not in this night; twilight "/////" the Sun
// does not get that deep, "-----" it stays that deep. The polar nights in
// words: "keine Nacht", "keine Dunkelheit", "ganztags dunkel".
std::vector<std::string> NaechteZeilen(const std::vector<lines::Nacht>& naechte, const lines::ZoneBeiFunktion& zone_bei,
                                       float tiefe_grad, const werte::Textform& form);
// The legend line of the signs.
std::string LegendeNaechte(werte::Sprache s);
// The table as HTML, its lines in the report's own text (as
// HtmlTafeln::RoheTafel takes them): titel in its caption, a header row, a row
// per night with the same cells, each time a <time> with the clock's offset.
std::vector<std::string> NaechteHtml(const std::vector<lines::Nacht>& naechte, const lines::ZoneBeiFunktion& zone_bei,
                                     float tiefe_grad, const werte::Textform& form,
                                     const std::vector<std::string>& titel);

// The member "nights" of the period object: a list of {date, sunset, dusk,
// dawn, sunrise, moonrise, moonset, moon_illuminated_percent, dark,
// dark_hours}: date the evening's (YYYY-MM-DD), each event an ISO 8601
// instant with the clock's offset, a Moon's event a list of them when the
// night has two, or {"none": why} ("always_above", "always_below",
// "not_this_day": not within this night); dark a list of {begin, end}; the
// fraction to 0.1 %, the hours to 0.001 h.
void NaechteJson(JsonSchreiber& j, const std::vector<lines::Nacht>& naechte, const lines::ZoneBeiFunktion& zone_bei);

// The CSV file (RFC 4180, CR LF): a header row, a row per night with the
// fields of the JSON list, each event as its local time "HH:MM" (or the word
// of why there is none; two Moon's events parted by a blank), the dark
// windows as "HH:MM-HH:MM" parted by blanks.
std::string NaechteCsv(const std::vector<lines::Nacht>& naechte, const lines::ZoneBeiFunktion& zone_bei);

}  // namespace report
