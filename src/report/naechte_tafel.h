#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
class Laufkontext;
struct Zeitraumkalender;

// The clock's zone at an instant: the settings' zone rules (ZeitzonenName,
// AutoSommerzeit; settings/zonenwahl.h), zone0 where none applies.
lines::ZoneBeiFunktion UhrZone(const settings::EinstellungsSatz& e, float zone0);

// The nights after the dates erster .. erster + anzahl - 1 (Julian day
// numbers), by the run's mode (its precise fits with Genauigkeit=hoch) and
// DaemmTiefe, in the clock's zone.
std::vector<lines::Nacht> NaechteBerechnen(const Laufkontext& lauf, int64_t erster, int32_t anzahl,
                                           const lines::ZoneBeiFunktion& zone_bei);

// The nights of the period's dates in the clock's zone (UhrZone from the
// period's first zone).
std::vector<lines::Nacht> NaechteBerechnen(const Laufkontext& lauf, const Zeitraumkalender& k);
// The night table on the fixed-width page: a rule, its heading ("Die
// Nächte:", the period, the site and its zones), the table, a line for each
// change of the zone, with Ereigniszeichen=deutlich the legend.
void NaechteSeite(const Laufkontext& lauf, Berichtschreiber& bericht, const Zeitraumkalender& k,
                  const std::vector<lines::Nacht>& naechte);

// The fixed-width lines of the table: the two header lines, a line per night
// (and a continuation line for a second moonrise, moonset or dark window),
// the legend line. deutlich: a missing event by its reason
// (Ereigniszeichen=deutlich: "*****" up all night, "-----" down all night,
// blank: not in this night; twilight "/////" the Sun does not get that deep,
// "-----" it stays that deep), with the legend; else "-----" as the design's
// cells. Without the heading above it.
std::vector<std::string> NaechteZeilen(const std::vector<lines::Nacht>& naechte, const lines::ZoneBeiFunktion& zone_bei,
                                       float tiefe_grad, const werte::Textform& form, bool deutlich);
// The heading of the table: "<B>Die N&auml;chte</B>" in the report's
// character set ("<B>The nights</B>").
std::string NaechteTitel(werte::Sprache s);

// The table as HTML (<table class="zyl-naechte">, UTF-8): a header row and a
// row per night, the same cells; the headers' language and the times as form
// says, deutlich as above.
std::string NaechteHtml(const std::vector<lines::Nacht>& naechte, const lines::ZoneBeiFunktion& zone_bei,
                        float tiefe_grad, const werte::Textform& form, bool deutlich);

// period.nights: a list of {date, sunset, dusk, dawn, sunrise, moonrise,
// moonset, moon_illuminated_percent, dark, dark_hours}: date the evening's
// (YYYY-MM-DD), each event an ISO 8601 instant with the clock's offset, a
// Moon's event a list of them when the night has two, or {"none": why}
// ("always_above", "always_below", "not_this_day": not within this night);
// dark a list of {begin, end}.
nlohmann::ordered_json NaechteJson(const std::vector<lines::Nacht>& naechte, const lines::ZoneBeiFunktion& zone_bei);

// The CSV file (RFC 4180, CR LF): a header row, a row per night with the
// fields of the JSON list, each event as its local time "HH:MM" (or the word
// of why there is none; two Moon's events parted by a blank), the dark
// windows as "HH:MM-HH:MM" parted by blanks.
std::string NaechteCsv(const std::vector<lines::Nacht>& naechte, const lines::ZoneBeiFunktion& zone_bei);

// The name of the night table's CSV file: "-naechte" before the extension of
// the CSV file's name ("werte.csv" -> "werte-naechte.csv", "werte" ->
// "werte-naechte").
std::string NaechteCsvName(const std::string& csv_name);

}  // namespace report
