#pragma once

#include <string>

#include "astro/koerper.h"
#include "lines/ephemeriden.h"
#include "settings/einstellungen.h"
#include "text/form.h"
#include "werte/spalten.h"

// The object table (Sun, Moon, Mercury..Pluto with their own INI sections),
// the twilight table, and the writing of one body's line with its question,
// width check and block heading.

namespace report {

class Berichtschreiber;
class Laufkontext;
struct Tafelzustand;

// The line engine's order for the object's line in this table, computing
// what bedarf names (werte::ZeilenBedarf of its shown columns; another
// writer may ask for werte::Bedarf::Alle(), every quantity the body has):
// the run's site, equinox, search and orbits, the table's date, zone and
// depth. A planet's place comes from its own elements, or from planet when
// given (the twilight table's lines use the elements the object-number rules
// chose).
lines::Zeilenauftrag ZeilenAuftrag(const Laufkontext& lauf, const Tafelzustand& tafel, const astro::Objekt& objekt,
                                   const settings::ObjektEinstellungen& oe, const werte::Bedarf& bedarf,
                                   const astro::MittlereElemente* planet = nullptr);
// Header line and one line per shown body; tafel.akt_planet follows the
// planets shown, and ends at the planet the twilight table needs. TRUE when
// a body was shown (handed to the engine).
bool ObjektDurchlauf(const Laufkontext& lauf, Berichtschreiber& bericht, Tafelzustand& tafel);
// The twilight block: rule, heading, header line, a line for each of the three
// depths; mit_blockkopf: each line with its block heading (no body was shown).
void DaemmerungsTabelle(const Laufkontext& lauf, Berichtschreiber& bericht, const Tafelzustand& tafel,
                        bool mit_blockkopf);
// The question before a line with the hour angle (StdwDe without AequinTag):
// it is exact only for the equinox of date. TRUE: compute it all the same.
bool StundenwinkelFrage();
// The header's cells of a line reach the report line's limit: the message
// that asks for fewer columns; the line is left out.
bool ZuVieleSpalten(const werte::Spaltenwahl& wahl, const astro::Objekt& objekt, float zone, bool mez_namen,
                    const text::Textform& form);
// The line of the object after its label zeile_text: the equinox question for
// the hour angle, the width check, the block heading (when letzte_orts_zeile
// is given: the place line only when it differs from the one written last),
// the cells, written.
void KoerperZeile(const Laufkontext& lauf, Berichtschreiber& bericht, const Tafelzustand& tafel,
                  const astro::Objekt& objekt, const settings::ObjektEinstellungen& oe, std::string zeile_text,
                  std::string* letzte_orts_zeile);

}  // namespace report
