#pragma once

#include "astro/konstanten.h"

// Precession between mean equinoxes (IAU 1976 quantities of Lieske et al. 1977,
// coefficients shortened to 0.01"/0.001"; within 0.001" of the full rotation
// over 1950..2050), the Julian date of a Besselian epoch, and the rotations
// between the ecliptic, equatorial and horizontal frames. Angles in radians,
// Julian dates as in the rest of the core (no time-scale correction).

namespace astro {

// Ecliptic longitude/latitude of the mean ecliptic and equinox of jd1 replaced
// by those of jd2 (rigorous rotation by Pi, eta, p). The longitude comes back in
// (Pi + p - 2pi, Pi + p], not reduced to 0..2pi.
void PraezEkliptik(double& laenge, double& breite, JulDatum jd1, JulDatum jd2);
// Right ascension/declination of the mean equator and equinox of jd1 replaced
// by those of jd2 (zeta, z, theta). The right ascension comes back unreduced,
// in (-pi + z, pi + z].
void PraezAequator(double& rekt, double& dekl, JulDatum jd1, JulDatum jd2);
// Julian date of a Besselian epoch year: B1950 + (jahr - 1950) * 365.2422 d;
// 1950.0 gives exactly B1950, 2000.0 gives 2451544.533.
JulDatum EpocheJD(float jahr);
// Ecliptic to equatorial coordinates of the same equinox, with the fixed
// obliquity 23.44579 deg (that of 1950); rekt in -pi..pi (RA 12h gives pi).
void EklInAequ(double laenge, double breite, double& rekt, double& dekl);
// Equatorial to ecliptic, the inverse of EklInAequ (outputs first); laenge in -pi..pi.
void AequInEkl(double& laenge, double& breite, double rekt, double dekl);
// Hour angle (westward from the upper meridian), declination and the site's
// latitude phi -> azimuth (from north through east, 0..2pi) and altitude.
void AequInHor(double stundenwinkel, double dekl, double phi, double& azimut, double& hoehe);
// Latitude phi, azimuth (from north through east) and altitude -> hour angle
// (-pi..pi) and declination (outputs first).
void HorInAequ(double& stundenwinkel, double& dekl, double phi, double azimut, double hoehe);

}  // namespace astro
