#pragma once

#include <cstdint>
#include <string>

#include "astro/konstanten.h"

// Planets Mercury..Pluto on Keplerian ellipses from mean elements (epoch
// JD 2415020.0, mean ecliptic and equinox B1950), without perturbations.

namespace astro {

// One planet's constant record. The reals are 48-bit values (see Real48);
// angles in radians, rates per Julian century.
struct MittlereElemente {
    std::string Name;  // German name padded with blanks to 15 characters
    double a;          // semi-major axis [AU]
    double e, eRate;
    double i, iRate;
    double Knoten, KnotenRate;    // longitude of the ascending node
    double Perihel, PerihelRate;  // longitude of perihelion (node + argument)
    double M0, M0Rate;            // mean anomaly at the epoch, mean motion
};

// Row n (1 Mercury .. 8 Pluto) of the planet table; n must lie in 1..8.
const MittlereElemente& PlanetTabelle(int n);

// Heliocentric distance r [AU] and ecliptic longitude/latitude on the ellipse.
void KeplerBahn(double M, double a, double e, double i, double Knoten, double Perihel,
                double& r, double& laenge, double& breite);
// Geocentric position at jd, frame B1950: laenge (-pi..pi), breite [rad],
// entfernung [AU], elongation from the Sun [rad, negative west of it],
// radius_vektor = heliocentric distance [AU], sonnen_entfernung = R of the Sun [AU].
void PlanetPosition(const MittlereElemente& planet, JulDatum jd, double& laenge, double& breite,
                    double& entfernung, double& elongation, double& radius_vektor,
                    double& sonnen_entfernung);

}  // namespace astro
