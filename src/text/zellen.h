#pragma once

#include <optional>
#include <string>

#include "astro/ereignis.h"
#include "astro/koerper.h"
#include "astro/konstanten.h"

// The values one table line prints, as the line engine (lines/ephemeriden.h)
// computes them, and the writers of its cells. Each writer appends one cell
// with its leading blanks, which are the separation from the cell before; the
// list of columns (settings/spalten.h) says which cells a line has.

namespace text {

struct Zeilenwerte {
    const astro::KoerperDaten* koerper = nullptr;  // the body's row
    astro::JulDatum jd = 0;        // instant of the line [JD, UT]
    float zone = 0;                // local time = UT + zone [h]
    double alpha = 0, delta = 0;   // right ascension, declination of the printed equinox [rad]
    double tau = 0;                // hour angle [rad]
    double lambda = 0, beta = 0;   // ecliptic longitude, latitude of the printed equinox [rad]
    double A = 0, h = 0;           // azimuth from north through east, altitude [rad]
    astro::Tageslauf lauf;         // rise, culmination, set
    astro::Tageslauf daemmerung;   // begin and end of twilight (the Sun)
    double phasenwert = 0;         // the Moon's phase value: 0 new, 0.5 first quarter, ~1 full, < 0 waning
    long double mondalter_tage = 0;  // the Moon's age [d], negative while waning
    double psi = 0;                // elongation, negative west of the Sun [rad]
    double Delta = 0;              // geocentric distance [AU]
    std::optional<float> helligkeit;  // visual magnitude; none: the cell is blank (a comet without H)
    float durchmesser = 0;         // apparent equatorial diameter ["]
    long double ring_durchmesser = 0;  // Saturn's ring ["]
    double phasenwinkel = 0;       // phase angle, signed like the elongation [rad]
    double P = 0, B = 0;           // position angle of the axis, planetocentric latitude of the Earth [rad]
    double ZM = 0, ZM2 = 0;        // central meridian (Jupiter: systems I and II) [rad]
};

using ZellenSchreiber = void (*)(std::string& zeile, const Zeilenwerte& w);

// "So " / "11.07.2004" / " 13h 0m" in the line's zone
void ZelleWochentag(std::string& zeile, const Zeilenwerte& w);
void ZelleDatum(std::string& zeile, const Zeilenwerte& w);
void ZelleUhrzeit(std::string& zeile, const Zeilenwerte& w);
// "    7h 24.2m" right ascension, hour angle; "  +22°  2'" declination
void ZelleRektaszension(std::string& zeile, const Zeilenwerte& w);
void ZelleStundenwinkel(std::string& zeile, const Zeilenwerte& w);
void ZelleDeklination(std::string& zeile, const Zeilenwerte& w);
// "    109° 31'  - 0°  0'" ecliptic; azimuth and altitude
void ZelleEkliptik(std::string& zeile, const Zeilenwerte& w);
void ZelleHorizont(std::string& zeile, const Zeilenwerte& w);
// "   4h26m 12h37m 20h47m"; " 3h40m 21h33m" (the twilight search)
void ZelleAufKulmUnt(std::string& zeile, const Zeilenwerte& w);
void ZelleDaemmerung(std::string& zeile, const Zeilenwerte& w);
// "  -0.36" phase value; "   -5.4" age [d]; "   22.1" elongation [deg]
void ZellePhase(std::string& zeile, const Zeilenwerte& w);
void ZelleAlter(std::string& zeile, const Zeilenwerte& w);
void ZelleElongation(std::string& zeile, const Zeilenwerte& w);
// "  1.01662" [AU], the Moon "   400782" [km]
void ZelleEntfernung(std::string& zeile, const Zeilenwerte& w);
// "  -0.02" magnitude; "  1887.9" diameter ["]; "   38.1" Saturn's ring ["].
// A magnitude not known, and the diameter of a body of orbital elements
// (aus_bahn), are blanks of the cell's width.
void ZelleHelligkeit(std::string& zeile, const Zeilenwerte& w);
void ZelleDurchmesser(std::string& zeile, const Zeilenwerte& w);
void ZelleRing(std::string& zeile, const Zeilenwerte& w);
// "   67.3 " phase angle [deg]; "  15.3    5.7   95.1" position angle,
// latitude of the Earth, central meridian (Jupiter: both systems) [deg];
// for a body of orbital elements the latter are blanks of their width
void ZellePhasenwinkel(std::string& zeile, const Zeilenwerte& w);
void ZellePhysEph(std::string& zeile, const Zeilenwerte& w);

}  // namespace text
