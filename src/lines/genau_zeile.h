#pragma once

#include <optional>

#include "lines/ephemeriden.h"
#include "werte/zeilenwerte.h"

// One table line in the precise mode: the same cells as the standard line
// (ephemeriden.h), computed from the day fits of lines/genau_suche.h. The
// instant a.jd is UT; the theories take TT = UT + Delta T (astro/deltat.h).
//
//   RA, Dec      astrometric (light time, no aberration or nutation),
//                geocentric (the Moon topocentric with mond_topozentrisch),
//                precessed from J2000 to the printed equinox: the Besselian
//                year aequinokt, or the mean equinox of date with aequin_tag
//   ecliptic     from that RA, Dec with the mean obliquity (IAU 1980) of the
//                same equinox
//   hour angle   true local sidereal time minus the apparent right ascension
//                (true equator and equinox of date), 0..2pi
//   azimuth,     from the hour angle and the apparent declination, for the
//   altitude     geodetic latitude; geometric (no refraction), geocentric
//                like the coordinates (the Moon topocentric with the switch)
//   distance     geometric, at the instant (topocentric likewise); a body of
//                orbital elements from where the light left it, as its
//                standard line prints it
//   elongation   geocentric, from the astrometric places of body and Sun
//   Moon phase   the phase value of MondPosition from the ecliptic longitudes
//                of the Moon and the Sun (geocentric, J2000); age and phase
//                angle follow from it as in the standard line
//   magnitude, diameter, phase angle, physical ephemeris: the standard
//                formulas (physik.h) on these distances and the J2000 place,
//                the rotation data at TT less the light time; a body of
//                orbital elements its magnitude law (astro/bahn.h)
//   events       through a.suche (a GenauRechnung in the precise mode)
//
// a.genau must be set and a.genau->Berechenbar(body, a.jd, a.zone) hold. A
// body whose orbit has no converged place at a.jd gives no line (nullopt),
// as in the standard line.

namespace lines {

std::optional<werte::Zeilenwerte> GenauZeile(const Zeilenauftrag& a);

}  // namespace lines
