#pragma once

#include <cstdint>

// How the report is to write what is not a number: times of day (main-section
// key Zeitformat) and the language of its words (key Sprache). The settings
// hold it, the text pass (text/form.h) writes by it.

namespace werte {

// "13h 5m" (the default), "13:05", "1:05 pm".
enum class Zeitformat : uint8_t { Klassisch, H24, H12 };
// German (the default) or English.
enum class Sprache : uint8_t { De, En };
// How a missing event is shown (main-section key Ereigniszeichen): "-----" as
// always (the default), or by its reason: "*****" up all day, "-----" down
// all day, blank when the event falls on a neighbouring date.
enum class Ereigniszeichen : uint8_t { Einfach, Deutlich };

struct Textform {
    Zeitformat zeit = Zeitformat::Klassisch;
    Sprache sprache = Sprache::De;
    Ereigniszeichen zeichen = Ereigniszeichen::Einfach;
};

}  // namespace werte
