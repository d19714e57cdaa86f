#pragma once

#include <cstdint>
#include <string>

#include "text/form.h"

// The zone of the report's times by name, and its three texts: the heading's
// "Zeiten in MEZ", the time column's header " UT+ 3h" and the place line's
// " UT+3h" (for every zone, MEZ and MESZ only where mez_namen: see
// ZoneEinordnen). The heading compares the zone within 0.001 h, the header and the
// place line exactly, so a zone of 1.0004 h is "MEZ" in the heading and
// " UT+ 1h" in the header. In English MEZ is "CET" and MESZ "CEST", in the
// same places.

namespace text {

enum class Zonenname : uint8_t { UT, MEZ, MESZ, Versatz };

// UT for zone 0, MEZ for 1, MESZ for 2 [h east], else Versatz: a name counts
// when |zone - its offset| < toleranz [h], or the two are equal (toleranz 0:
// exactly). NaN is a Versatz. mez_namen FALSE: 1 and 2 h are a Versatz as
// well (a named zone whose own abbreviation then is not CET or CEST: London
// in summer, Lagos, Helsinki in winter).
Zonenname ZoneEinordnen(float zone, float toleranz, bool mez_namen = true);

inline constexpr float kZonenToleranzUeberschrift = 0.001F;  // [h]

// The heading's name: "UT", "MEZ", "MESZ" within 0.001 h, else "UT+5.5h" or
// "UT-4h"; filled with blanks to breite, at most 255 characters.
std::string ZeitzonenText(float zone, uint8_t breite, bool mez_namen = true, Sprache sprache = Sprache::De);
// The time column's header, 7 characters: "   UT  ", "   MEZ ", "  MESZ " for
// exactly 0, 1, 2; whole hours " UT+ 3h", " UT-10h"; else "UT+3.5h", "UT+10.5".
std::string ZonenKopf(float zone, bool mez_namen = true, Sprache sprache = Sprache::De);
// The place line's zone after the time: " UT  ", " MEZ ", " MESZ " for exactly
// 0, 1, 2, else " UT+3h", " UT-3.5h".
std::string ZonenZusatz(float zone, bool mez_namen = true, Sprache sprache = Sprache::De);

}  // namespace text
