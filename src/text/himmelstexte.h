#pragma once

#include <string>

#include "astro/himmelsereignis.h"
#include "astro/konstanten.h"
#include "text/form.h"

// The texts of the sky events (astro/himmelsereignis.h) in the report's
// language, Windows-1252 as the rest of the report's own text: what happens,
// its figures, the line of the events block and its heading.

namespace text {

// What happens: "Vollmond", "Mars in Opposition", "Mond bei Jupiter",
// "Totale Mondfinsternis"; komet: the comet entry's name as the report
// prints it.
std::string EreignisText(const astro::Himmelsereignis& e, Sprache s, const std::string& komet);
// Its figures, "" where it has none: "0.98329 AE", "356728 km",
// "-2.4 mag, 4.31 AE", "18.2\xB0", "danach r\xFC" "ckl\xE4ufig", "Abstand 3.2\xB0, beide \xFC" "ber dem
// Horizont", "Gr\xF6\xDF" "e 1.21, nicht sichtbar".
std::string EreignisZahlen(const astro::Himmelsereignis& e, Textform f, float zone);
// The block's line: weekday, local date, wall-clock time to the minute (in
// the zone [h east] in force at the instant), text, figures:
// "Sa 14.02.2027  19h12m  Vollmond".
std::string EreignisZeile(const astro::Himmelsereignis& e, Textform f, float zone, const std::string& komet);
// The local time of day to the nearest minute in the zone, as the block writes it,
// and the local date of that minute (a time that rounds up to midnight is the next date's 0h).
std::string EreignisUhrzeit(astro::JulDatum jd, float zone, Zeitformat z);
astro::JulDatum AufMinute(astro::JulDatum jd, float zone);
// The block's heading for the local dates of erster and letzter (instants
// within them) in their zones: "Himmelsereignisse vom 03.01. bis 01.02.2027",
// "Sky events from 2027-01-03 to 2027-02-01".
std::string EreignisKopf(astro::JulDatum erster, float zone_erster, astro::JulDatum letzter, float zone_letzter,
                         Sprache s);
// The line when the span has none: "keine", "none".
const char* KeineEreignisse(Sprache s);

}  // namespace text
