#pragma once

#include <cstdint>
#include <string>

#include "astro/ereignis.h"

// The cells of a day's events: three times of day "HHhMMm" (rise,
// culmination, set) with a blank between, 20 characters, or two (begin and
// end of twilight), 13 characters.

namespace text {

// How a missing event is shown: the hourly search of the Sun and the Moon and
// the twilight pair write " -----", the planets' fixed-position method "  --- ".
enum class LaufForm : uint8_t { Suche, FesterOrt };

std::string LaufZellen(const astro::Tageslauf& lauf, LaufForm form);

}  // namespace text
