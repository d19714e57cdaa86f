#pragma once

#include <optional>

#include "astro/bahn.h"
#include "astro/mondphasen.h"
#include "astro/koerper.h"
#include "astro/konstanten.h"
#include "astro/planeten.h"
#include "lines/ereignissuche.h"
#include "settings/einstellungen.h"
#include "werte/spalten.h"
#include "werte/zeilenwerte.h"

// The line engine: the values of one table line of an object at an instant,
// computed from the arguments alone, as the line's record (werte/zeilenwerte.h).
// It computes the quantities demanded and nothing else; the cells are written
// from the record by the text pass (text/spalten.h), the report asks the
// questions and writes the headings.

namespace lines {

class GenauRechnung;  // the precise mode's day fits and events (genau_suche.h)

struct Zeilenauftrag {
    astro::Objekt objekt;                  // the body of the line
    // What to compute (werte::ZeilenBedarf of its shown columns); of it, what
    // the body has a value for.
    werte::Bedarf bedarf;
    bool mond_topozentrisch = false;       // the Moon's place topocentric
    astro::JulDatum jd = 0;                // instant [JD, UT]
    float zone = 0;                        // local time = UT + zone [h]
    const settings::OrtTyp* ort = nullptr; // the site
    float aequinokt = 2000.0f;             // equinox year of the printed coordinates
    bool aequin_tag = false;               // print them for the equinox of date instead
    float daemm_tiefe = 18.0f;             // depth of the Sun's twilight pair [deg]
    const astro::MittlereElemente* planet = nullptr;  // elements of a planet's position
    // The orbit of a body whose place comes from orbital elements (the comet;
    // nullptr: the run has none, and the body no line).
    const astro::Bahn* bahn = nullptr;
    const Ereignissuche* suche = nullptr;  // how rise and set are found
    // The precise mode (nullptr: the standard methods): the line of a body it
    // has a theory for comes from genau_zeile.h.
    const GenauRechnung* genau = nullptr;
};

// Whether the object has a place to compute: a body of the table (a body of
// orbital elements only with its orbit given).
bool OrtBekannt(const Zeilenauftrag& a);
// The line's values; OrtBekannt(a) must hold. Positions are computed once and
// shared by the quantities. nullopt: the orbit has no place at the instant
// (a date far outside any sense), and the line is left out.
std::optional<werte::Zeilenwerte> EphemeridenZeile(const Zeilenauftrag& a);

// How a demand becomes work, the same for the standard and the precise line:
// which steps of the chain run for the quantities demanded of the body (those
// it has a value for).
struct Rechenweg {
    werte::Bedarf bedarf;        // the quantities demanded that the body has
    bool aequator = false;       // equatorial coordinates (the standard line: the B1950 chain)
    bool datum = false;          // and those of date (hour angle, horizon, the fixed-position events)
    bool stundenwinkel = false;  // the hour angle (also for the horizon)
    bool horizont = false;
    bool ekliptik = false;
    bool phys_eph = false;       // the physical ephemeris and the phase angle
    bool helligkeit = false;
    bool lauf = false, daemmerung = false, durchmesser = false;
    bool lauf_azimut = false;   // the azimuths of rise and set (with the events)
    bool lichtgrenzen = false;  // the Sun at +6, -4 and -6 deg (the golden and the blue hour)
    bool beleuchtung = false;   // the illuminated fraction (from the phase angle)
    bool phasenname = false, neumond = false;  // the Moon's phase in words, the days since new Moon
};
Rechenweg RechenwegFuer(const werte::Bedarf& b, const astro::KoerperDaten& koerper, bool mond_topozentrisch);

struct Arbeitswerte;  // the quantities of a line in the engines' units (physik.h)
// The line's record z from the quantities w computed for a's body at jd: the
// events by a.suche, magnitude and diameter by the body's formulas
// (bahn_helligkeit: the magnitude of a body of orbital elements, which comes
// with its place). Shared by the standard and the precise line; it fills the
// record in place (z is value-initialised), which the line then returns.
void WerteAusArbeit(const Zeilenauftrag& a, const Rechenweg& weg, const Arbeitswerte& w, astro::JulDatum jd,
                    std::optional<double> bahn_helligkeit, werte::Zeilenwerte& z);
// The Moon's phase name and days since new Moon of the record z, as weg
// demands: by the event search's model of the default mode, and where fein is
// given (the precise line: GenauerPunkthimmel) decided and closed by it.
void MondphasenWerte(const Rechenweg& weg, const astro::Himmelsmodell* fein, werte::Zeilenwerte& z);

}  // namespace lines
