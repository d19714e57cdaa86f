#pragma once

#include <string>

#include "astro/koerper.h"
#include "settings/einstellungen.h"

// The object table (Sun, Moon, Mercury..Pluto with their own INI sections),
// the twilight table, and the writing of one body's line with its question,
// width check and block heading.

namespace report {

class Lauf;

// Reads section "Jahrbucheinstellungen " + the body's name (the INI file
// located anew first); "ObjDarstell" with the body's default.
settings::ObjektEinstellungen ObjektOptionenLesen(astro::Koerper koerper);
// Header line and one line per shown body.
void ObjektDurchlauf(Lauf& lauf);
// The twilight block: rule, heading, header line, a line for each of the three depths.
void DaemmerungsTabelle(Lauf& lauf);
// The line of the object after the label in lauf.zeilen_text: the equinox
// question for the hour angle, the width check, the block heading while the
// object table has shown nothing, the cells, written.
void KoerperZeile(Lauf& lauf, const astro::Objekt& objekt, const settings::ObjektEinstellungen& oe);

}  // namespace report
