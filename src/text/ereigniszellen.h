#pragma once

#include <cstdint>
#include <string>

#include "astro/ereignis.h"
#include "text/form.h"

// The cells of a day's events: three times of day "HHhMMm" (rise,
// culmination, set) with a blank between, 20 characters, or two (begin and
// end of twilight), 13 characters; each time in the width of its format
// (UhrzeitBreite: 12-hour times take 8 characters).

namespace text {

// How a missing event is shown: the hourly search of the Sun and the Moon and
// the twilight pair write " -----", the planets' fixed-position method "  --- ".
// With Ereigniszeichen::Deutlich the reason shows: a body up all day "*****"
// ("  *** " for the planets), down all day "-----" ("  --- "), blank when it
// rises or sets on another date only; twilight "/////" when the Sun does not
// get that deep, "-----" when it stays that deep all day.
enum class LaufForm : uint8_t { Suche, FesterOrt, Daemmerung };

std::string LaufZellen(const astro::Tageslauf& lauf, LaufForm form, Zeitformat zeit = Zeitformat::Klassisch,
                       Ereigniszeichen zeichen = Ereigniszeichen::Einfach);
// The text of the missing event e in such a cell, without the blanks around
// it: "-----", "---", "*****", "***", "/////" or "".
std::string OhneText(const astro::Ereignis& e, LaufForm form, Ereigniszeichen zeichen);
// The cells of a continuation line: the events given, blanks for the others.
std::string LaufFolgeZellen(const astro::Tageslauf& lauf, Zeitformat zeit = Zeitformat::Klassisch);
// The header above LaufZellen: each label right-aligned above its time
// ("   Aufg.  Kulm. Unterg" is "  " and the three of "Aufg.", "Kulm.", "Unterg").
std::string LaufKopf(const char* vorsatz, const char* const* etiketten, int anzahl, Zeitformat zeit);

}  // namespace text
