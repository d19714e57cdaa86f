#pragma once

#include "astro/koerper.h"
#include "astro/konstanten.h"

// The engine's physical data: phase angle, magnitude, apparent diameter, and the
// physical ephemeris (position angle of the axis, planetocentric latitude of the
// Earth, central meridian). The constants of each body are those of its row in
// astro/koerper.h.

namespace lines {

// Working values of one engine line (radians, AU).
struct Arbeitswerte {
    double lambda = 0, beta = 0, Delta = 0;     // ecliptic position, geocentric distance
    double alpha = 0, delta = 0;                // RA, Dec in the output equinox (B1950 when PhysikDaten runs)
    double alpha_datum = 0, delta_datum = 0;    // RA, Dec of date
    double tau = 0, A = 0, h = 0;               // hour angle, azimuth, altitude
    double psi = 0, r = 0, R = 0;               // elongation, heliocentric distances of body and Earth
    double phasenwert = 0;                      // the Moon's phase value (-1..1)
    double phasenwinkel = 0;                    // phase angle, signed like the elongation
    double P = 0, B = 0, ZM = 0, ZM2 = 0;       // physical ephemeris
};

// Fills what the line's switches need, for the body at jd (UT): with phys_eph
// (or helligkeit for Saturn, whose rings enter the magnitude) the physical
// ephemeris of the Sun or a planet; for a planet (or the comet) with phys_eph,
// or with helligkeit where the magnitude has a phase term, the phase angle from
// Delta, r, R, signed like the elongation psi. Nothing for the Moon (its phase
// angle comes from its phase value) and the north point.
void PhysikDaten(const astro::KoerperDaten& koerper, bool phys_eph, bool helligkeit, astro::JulDatum jd,
                 Arbeitswerte& w);
// The Sun: P, B = B0, ZM = L0 from SonnePhysisch, and Delta becomes the Sun's
// distance. A planet, from w.alpha, w.delta (B1950) and w.Delta, rotation data
// of the IAU working group with the light time taken off: P position angle of
// the axis (-pi..pi], B planetocentric latitude of the Earth, ZM central
// meridian (>= 0, below 3 pi: the cell reduces it), and for Jupiter ZM =
// system I and ZM2 = system II. Other bodies: nothing.
void PhysEphemeride(const astro::KoerperDaten& koerper, astro::JulDatum jd, Arbeitswerte& w);
// Whether the body's magnitude formula has a phase-angle term (Mercury,
// Venus, Mars, Saturn).
bool HelligkeitMitPhase(const astro::KoerperDaten& koerper);
// Visual magnitude by the body's formula from w.phasenwinkel, w.B, w.r, w.Delta:
// G. Mueller's formulae (Meeus, Astronomical Algorithms, ch. 41). No formula
// (and the orbit's law, which the place source applies): 0.
float VisuelleHelligkeit(const astro::KoerperDaten& koerper, const Arbeitswerte& w);
// Apparent equatorial diameter [arcsec] at distance w.Delta [AU]; 0 for a body
// without a diameter column.
float ScheinbarerDurchmesser(const astro::KoerperDaten& koerper, const Arbeitswerte& w);

}  // namespace lines
