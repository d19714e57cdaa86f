#pragma once

#include <functional>
#include <optional>
#include <string>

#include "astro/koerper.h"
#include "astro/konstanten.h"
#include "astro/planeten.h"
#include "lines/ereignissuche.h"
#include "settings/einstellungen.h"
#include "text/zellen.h"

// The line engine: one table line of an object at an instant, computed from
// the arguments alone. It returns the line's values and events as data and
// its cells as text; the report writes them after the label, asks the
// questions and writes the headings.

namespace lines {

// A place computed elsewhere, as the planets' theory gives it: geocentric,
// ecliptic and equinox B1950; with the phase angle and the magnitude that
// come with it.
struct GeozentrischerOrt {
    double lambda = 0, beta = 0;  // longitude, latitude [rad]
    double Delta = 0;             // distance from the Earth [AU]
    double psi = 0;               // elongation, negative west of the Sun [rad]
    double r = 0, R = 0;          // distance from the Sun; the Sun's from the Earth [AU]
    double i = 0;                 // phase angle Sun-body-Earth, signed like psi [rad]
    std::optional<double> m;      // visual magnitude; none: not known
};
// The comet's (or minor planet's) place at a Julian date (UT); nullopt where
// it cannot be computed (the line is then left out).
using Ortsquelle = std::function<std::optional<GeozentrischerOrt>(astro::JulDatum jd)>;

class GenauRechnung;  // the precise mode's day fits and events (genau_suche.h)

struct Zeilenauftrag {
    astro::Objekt objekt;                  // the body of the line
    settings::JahrbuchOptionen optionen;   // its columns
    bool mond_topozentrisch = false;       // the Moon's coordinates topocentric
    astro::JulDatum jd = 0;                // instant [JD, UT]
    float zone = 0;                        // local time = UT + zone [h]
    const settings::OrtTyp* ort = nullptr; // the site
    float aequinokt = 2000.0f;             // equinox year of the printed coordinates
    bool aequin_tag = false;               // print them for the equinox of date instead
    float daemm_tiefe = 18.0f;             // depth of the Sun's twilight pair [deg]
    const astro::MittlereElemente* planet = nullptr;  // elements of a planet's position
    const Ortsquelle* komet = nullptr;     // the comet's place (empty: it has none)
    const Ereignissuche* suche = nullptr;  // how rise and set are found
    // The precise mode (nullptr: the standard methods): the line of a body it
    // has a theory for comes from genau_zeile.h.
    const GenauRechnung* genau = nullptr;
};

struct Zeile {
    text::Zeilenwerte werte;
    std::string zellen;    // every cell the options show, without the label
    bool ohne_ort = false; // the comet's place source had no place for the instant: no line
};

// Whether the object has a place to compute: a body of the table (the comet
// only with a place given for it).
bool OrtBekannt(const Zeilenauftrag& a);
// The line; OrtBekannt(a) must hold. Positions are computed once and shared by
// the cells, and only what a shown cell needs is computed.
Zeile EphemeridenZeile(const Zeilenauftrag& a);

struct Arbeitswerte;  // the quantities of a line (physik.h)
// The line's values and cells from the quantities w computed for a's body at
// jd: the events by a.suche, magnitude and diameter by the body's formulas
// (bahn_helligkeit: the comet's magnitude, which comes with its place).
// Shared by the standard and the precise line.
Zeile ZeileAusWerten(const Zeilenauftrag& a, const Arbeitswerte& w, astro::JulDatum jd,
                     std::optional<double> bahn_helligkeit);

}  // namespace lines
