#pragma once

#include <cstdint>
#include <string>

#include "astro/koerper.h"
#include "werte/darstellung.h"

// How the report writes what is not a number: times of day (main-section key
// Zeitformat) and the language of its words (key Sprache). Every form of the
// report (the fixed-width table, the HTML table, the calendar's summaries,
// the placeholders of the start and end files) takes its times and words from
// here.

namespace text {

using werte::Ereigniszeichen;
using werte::Sprache;
using werte::Textform;
using werte::Zeitformat;

// Characters of a time of day in a fixed-width cell: 6 ("13h 5m", " 13:05"), 8 ("12:05 am").
int UhrzeitBreite(Zeitformat z);
// The local time of day [h] to the nearest minute, right-aligned in
// UhrzeitBreite: "13h 5m", " 7h45m"; " 13:05", "  7:45"; " 1:05 pm", "12:00 am".
// 24 h (a time rounded up to the day's end) stays "24h 0m", "24:00";
// noon is "12:00 pm", midnight "12:00 am".
std::string UhrzeitZelle(float stunden, Zeitformat z);
// The same without the leading blanks: "7h45m", "13:05", "1:05 pm".
std::string UhrzeitText(float stunden, Zeitformat z);
// s right-aligned in breite characters (never cut).
std::string Rechts(const std::string& s, int breite);

// The text of the language: de or en (each in the report's character set).
constexpr const char* Wort(Sprache s, const char* de, const char* en) { return s == Sprache::En ? en : de; }
// A body's name as the report prints it: the German one of its row, or the English one.
const char* KoerperName(const astro::KoerperDaten& d, Sprache s);

}  // namespace text
