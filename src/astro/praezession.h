#pragma once

#include "astro/konstanten.h"

// Precession (IAU 1976 quantities, shortened) and the rotations between the
// ecliptic, equatorial and horizontal frames. Angles in radians.

namespace astro {

// Ecliptic coordinates of the mean ecliptic/equinox of jd1 replaced by those of jd2.
void PraezEkliptik(double& laenge, double& breite, JulDatum jd1, JulDatum jd2);
// Equatorial coordinates of the mean equinox of jd1 replaced by those of jd2.
void PraezAequator(double& rekt, double& dekl, JulDatum jd1, JulDatum jd2);
// Julian date of a Besselian epoch year: B1950 + (jahr - 1950) * 365.2422.
JulDatum EpocheJD(float jahr);
// Ecliptic to equatorial with the fixed obliquity 23.44579 deg.
void EklInAequ(double laenge, double breite, double& rekt, double& dekl);
// Equatorial to ecliptic (outputs first); laenge in -pi..pi.
void AequInEkl(double& laenge, double& breite, double rekt, double dekl);
// Hour angle, declination, latitude -> azimuth (from north via east, 0..2pi), altitude.
void AequInHor(double stundenwinkel, double dekl, double phi, double& azimut, double& hoehe);
// Latitude, azimuth, altitude -> hour angle (-pi..pi) and declination (outputs first).
void HorInAequ(double& stundenwinkel, double& dekl, double phi, double azimut, double hoehe);

}  // namespace astro
