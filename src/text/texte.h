#pragma once

#include <cstdint>
#include <string>

#include "astro/konstanten.h"
#include "text/form.h"

// Numbers, weekdays, dates, times and angles as the fixed-width text pieces of
// the report (Windows-1252: the degree sign is byte 0xB0). Zone names are in
// zone.h, the event cells in ereigniszellen.h, a line's cells in zellen.h.

namespace text {

using astro::JulDatum;

// x rounded to |dezimalen| decimals, right-aligned in breite (never cut).
// Negative dezimalen: trailing zeros and a trailing point are removed.
// Exact binary halves round to even; at most 255 characters are kept.
std::string ZahlText(long double x, int16_t breite, int16_t dezimalen);
// " ", "+" or "-".
std::string VorzeichenText(float x);
// "Mo".."So" of the local date of jd in the zone (hours east); English "Mo".."Su".
std::string WochentagText(JulDatum jd, float zone, Sprache sprache = Sprache::De);
// "DD.MM.YYYY" of the local date; English "YYYY-MM-DD".
std::string DatumText(JulDatum jd, float zone, Sprache sprache = Sprache::De);
// Hours as "HHhMMm" to the nearest minute, blanks instead of leading zeros.
std::string StundenMinutenText(float stunden);
// Right ascension [deg] as " 5h 12.3m".
std::string RektaszensionText(double grad);
// Declination [deg] as "  +23\xB0 26'".
std::string DeklinationText(double grad);
// Two angles [deg] as " 123\xB0 27'  + 1\xB0 14'".
std::string WinkelPaarText(double grad1, double grad2);

}  // namespace text
