#pragma once

#include <cstdint>

#include "settings/einstellungen.h"

// The object pass (Sun, Moon, Mercury..Pluto with their own INI sections) and
// the twilight pass.

namespace report {

// Reads section "Jahrbucheinstellungen " + name of index (-1 Sonne .. 8 Pluto).
void ObjektOptionenLesen(int16_t index, settings::JahrbuchOptionen& optionen);
// Header line and one line per shown body; restores Optionen, Objekt, PlanetNr
// and MondTopozentrisch afterwards.
void ObjektDurchlauf();
// One twilight line for the depth in Einstellungen.DaemmTiefe, label in ZeilenText.
void DaemmerungsDurchlauf();
// The whole twilight block: rule, heading, header line, the three depths.
void DaemmerungsTabelle();

}  // namespace report
