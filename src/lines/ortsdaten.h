#pragma once

#include <string>

#include "astro/konstanten.h"
#include "settings/einstellungen.h"

// Sidereal time, hour angle, the topocentric Moon, the move to the printed
// equinox, and the planets' rise, culmination and set from a fixed position.

namespace lines {

// Local sidereal time [h, sign of the sum, |.| < 24]; laenge east positive [deg].
float Sternzeit(astro::JulDatum jd, float laenge);
// Hour angle [rad] of a right ascension of date.
double Stundenwinkel(double alpha, astro::JulDatum jd, float laenge);
// Geocentric -> topocentric (spherical Earth of 6368 km); entf in AU.
void Topozentrisch(double& alpha, double& delta, double& entf, astro::JulDatum jd, float laenge,
                   float breite);
// alpha, delta of B1950 moved to the printed equinox (Aequinokt or, with
// AequinTag, the date AktDatum of the settings).
void AequinoktiumAnpassen(double& alpha, double& delta);
// Rise, culmination, set of a planet on the geometric horizon, alpha/delta of
// date held fixed: 20 characters, "  --- " for no rise or set.
std::string PlanetAufKulmUnt(astro::JulDatum jd, double alpha, double delta, float zone,
                             const settings::OrtTyp& ort);

}  // namespace lines
