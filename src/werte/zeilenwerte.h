#pragma once

#include <optional>

#include "astro/ereignis.h"
#include "astro/koerper.h"
#include "astro/konstanten.h"
#include "werte/spalten.h"

// The record of one table line: for one body at one instant every quantity a
// cell can show, as a value with its unit, and the day's events with their
// own instants and local dates. The line engines (lines/) fill it, the text
// pass (text/spalten.h) writes the cells of it, and a writer of another form
// reads the values. Only the quantities of `berechnet` hold values; the
// others are zero (or empty).

namespace werte {

struct Zeilenwerte {
    const astro::KoerperDaten* koerper = nullptr;  // the body's row
    astro::JulDatum jd = 0;          // the instant of the line [JD, UT]
    float zone = 0;                  // local time = UT + zone [h]
    Bedarf berechnet;                // the quantities computed for it

    // Coordinates of the printed equinox (aequinokt as a Besselian year, or
    // the equinox of date with aequin_tag) [deg]. Right ascension and the
    // angles below as the engine's radians give them in degrees: within
    // (-360, 360), unreduced.
    float aequinokt = 2000.0f;
    bool aequin_tag = false;
    double rektaszension_grad = 0, deklination_grad = 0;
    double stundenwinkel_grad = 0;
    double ekl_laenge_grad = 0, ekl_breite_grad = 0;
    double azimut_grad = 0, hoehe_grad = 0;  // azimuth from north through east, geometric altitude

    astro::Tageslauf lauf;        // rise, culmination, set
    astro::Tageslauf daemmerung;  // begin and end of twilight (the Sun)

    double phasenwert = 0;           // the Moon's phase value: 0 new, 0.5 first quarter, ~1 full, < 0 waning
    long double mondalter_tage = 0;  // the Moon's age [d], negative while waning
    double elongation_grad = 0;      // negative west of the Sun
    double entfernung_ae = 0;        // from the Earth [AU] (the body's cell may print km: entfernung_in_km)
    std::optional<float> helligkeit;     // visual magnitude [mag]; none: not known (a comet without H)
    float durchmesser_bogensek = 0;      // apparent equatorial diameter ["]
    long double ring_bogensek = 0;       // Saturn's ring ["]
    double phasenwinkel_grad = 0;        // signed like the elongation
    double positionswinkel_grad = 0;     // of the axis
    double breite_erde_grad = 0;         // planetocentric latitude of the Earth
    double zentralmeridian_grad = 0, zentralmeridian2_grad = 0;  // Jupiter: systems I and II
};

}  // namespace werte
