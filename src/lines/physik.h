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

// Fills what the line's switches need, for Einstellungen.Objekt at .AktDatum:
// with PhysEph (or Helligkeit for Saturn, whose rings enter the magnitude) the
// physical ephemeris of the Sun or a planet; for a planet with PhysEph, or with
// Helligkeit for Mercury, Venus, Mars and Saturn, the phase angle i from Delta,
// r, R, signed like the elongation psi. Nothing for the Moon and object -2.
void PhysikDaten(Arbeitswerte& w);
// Body n: -1 the Sun (P, B = B0, ZM = L0 from SonnePhysisch, and Delta becomes
// the Sun's distance), 1..8 a planet from w.alpha, w.delta (B1950) and w.Delta,
// rotation data of the IAU working group with the light time taken off:
// P position angle of the axis (-pi..pi], B planetocentric latitude of the
// Earth, ZM central meridian (>= 0, below 3 pi: the cell reduces it), for
// Jupiter ZM = system I and ZM2 = system II. Other n: nothing.
void PhysEphemeride(int16_t n, Arbeitswerte& w);
// Visual magnitude of planet n (1..8) from w.i, w.B, w.r, w.Delta: G. Mueller's
// formulae (Meeus, Astronomical Algorithms, ch. 41). Other n: 0.
float VisuelleHelligkeit(int16_t n, const Arbeitswerte& w);
// Apparent equatorial diameter [arcsec] of body n (-1..8) at distance w.Delta
// [AU]. Other n: 0.
float ScheinbarerDurchmesser(int16_t n, const Arbeitswerte& w);

}  // namespace lines
