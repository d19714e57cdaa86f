#pragma once

#include <cstdint>

// The engine's physical data: phase angle, magnitude, apparent diameter, and the
// physical ephemeris (position angle of the axis, planetocentric latitude of the
// Earth, central meridian).

namespace lines {

// Working values of one engine line (radians, AU).
struct Arbeitswerte {
    double lambda = 0, beta = 0, Delta = 0;   // ecliptic position, geocentric distance
    double alpha = 0, delta = 0;              // RA, Dec in the output equinox (B1950 when PhysikDaten runs)
    double alpha_s = 0, delta_s = 0;          // RA, Dec of date
    double tau = 0, A = 0, h = 0;             // hour angle, azimuth, altitude
    double psi = 0, r = 0, R = 0;             // elongation, heliocentric distances of planet and Earth
    double x = 0;                             // the Moon's phase value
    double i = 0;                             // phase angle (signed)
    double P = 0, B = 0, ZM = 0, ZM2 = 0;     // physical ephemeris
};

// Uses Einstellungen.Objekt, .Optionen (PhysEph, Helligkeit) and .AktDatum.
void PhysikDaten(Arbeitswerte& w);
// Sets P, B, ZM (and ZM2 for Jupiter) of body n (-1 Sun, 1..8).
void PhysEphemeride(int16_t n, Arbeitswerte& w);
// Visual magnitude of planet n (1..8) from w.i, w.B, w.r, w.Delta.
float VisuelleHelligkeit(int16_t n, const Arbeitswerte& w);
// Apparent diameter [arcsec] of body n (-1..8) at distance w.Delta.
float ScheinbarerDurchmesser(int16_t n, const Arbeitswerte& w);

}  // namespace lines
