#pragma once

#include <cstdint>
#include <string>

#include "astro/konstanten.h"

// Planets Mercury..Pluto on Keplerian ellipses from mean elements (epoch
// JD 2415020.0, mean ecliptic and equinox B1950) with linear rates, without
// perturbations, combined with the Sun of Sonne1950. Geometric: no light time,
// aberration or nutation. Compared with ERFA plan94/epv00 (Pluto:
// astronomy-engine) over 1950..2050, longitude x cos(latitude) / latitude /
// distance within: Mercury 40" / 7" / 1.7e-4 AU, Venus 9" / 2" / 7e-5 AU,
// Mars 2.1' / 6" / 3.2e-4 AU, Jupiter 1.3 deg / 85" / 0.026 AU, Saturn
// 0.8 deg / 99" / 0.033 AU, Uranus 0.38 deg / 16" / 0.039 AU, Neptune
// 0.26 deg / 11" / 0.07 AU, Pluto 0.27 deg / 188" / 0.17 AU.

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

// Point of the ellipse at mean anomaly M [rad] for semi-major axis a [AU],
// eccentricity e, inclination i, node Knoten and longitude of perihelion
// Perihel [rad]: heliocentric distance r [AU] (unit of a), ecliptic longitude
// laenge (node + longitude in the orbit, not reduced) and latitude breite
// [rad], in the frame of the elements. Kepler's equation to 1e-7 rad by at
// most 100 fixed-point steps (converges for e < ~0.85; for NaN, absurd or
// e >= 1 input the last step is used).
void KeplerBahn(double M, double a, double e, double i, double Knoten, double Perihel,
                double& r, double& laenge, double& breite);
// Geocentric position at jd (Julian date [d], used directly as the time
// argument), mean ecliptic and equinox B1950: laenge (-pi..pi, not reduced),
// breite [rad], entfernung [AU], elongation from the Sun [rad, 0..pi, negative
// west of the Sun = morning sky], radius_vektor = heliocentric distance [AU],
// sonnen_entfernung = the Sun's geocentric distance [AU].
void PlanetPosition(const MittlereElemente& planet, JulDatum jd, double& laenge, double& breite,
                    double& entfernung, double& elongation, double& radius_vektor,
                    double& sonnen_entfernung);

}  // namespace astro
