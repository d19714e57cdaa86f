#pragma once

#include <string>
#include <string_view>

#include "report/werteformen.h"

// The run's events as an iCalendar file (RFC 5545, UTF-8, CR LF, lines
// folded at 75 octets): one VEVENT per rise and set of the Sun and the Moon
// and per begin and end of the three twilights, as ICSInhalt chooses, over
// the dates of the run's tables. The UID of an event follows from the site,
// its kind and body, its local date and its rank among the events of that
// kind on that date, so that a nightly run gives the same event the same UID.

namespace report {

std::string IcsText(const Wertesammlung& s);

// A content line folded at 75 octets (never inside a UTF-8 character), each
// piece ended by CR LF, the continuations begun by a blank.
std::string IcsZeile(std::string_view zeile);
// TEXT escaped: backslash, semicolon, comma and line ends.
std::string IcsTextWert(std::string_view text);

}  // namespace report
