#pragma once

#include <optional>

#include "astro/ereignis.h"
#include "astro/koerper.h"
#include "astro/konstanten.h"
#include "astro/mondphasen.h"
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

    // Azimuths of the rise and the set of `lauf` [deg, from north through
    // east, 0..360), the body's place of the search that found them; none
    // without the event.
    std::optional<double> azimut_auf_grad, azimut_unt_grad;
    // The Sun's centre (geometric, no refraction, as for twilight) at +6, -4
    // and -6 deg, by the twilight search: auf its crossing upwards in the
    // morning, unt downwards in the evening. The golden hour lies between the
    // first two, the blue hour between the last two.
    astro::Tageslauf licht_plus6, licht_minus4, licht_minus6;
    // The Sun's time above the horizon on the local date [h] from every rise
    // and set of the date (astro::StundenOben); none as there.
    std::optional<double> tageslaenge_stunden;
    double beleuchtet_prozent = 0;  // illuminated fraction of the disc [%]
    // The Moon's phase in words, and the days since the last new Moon [d]
    // (astro/mondphasen.h).
    astro::Mondphasenname phasenname = astro::Mondphasenname::Neumond;
    long double tage_seit_neumond = 0;
};

// The golden or the blue hour of a day as two twilight pairs: in the morning
// from the Sun's rising through the lower bound (auf) to its rising through
// the upper one (unt), in the evening from its setting through the upper
// bound to its setting through the lower one. oben, unten: the day's
// crossings of the bounds (Zeilenwerte::licht_*).
struct Lichtstunde {
    astro::Tageslauf morgen, abend;
};
inline Lichtstunde LichtstundeAus(const astro::Tageslauf& oben, const astro::Tageslauf& unten) {
    Lichtstunde l;
    l.morgen.mit_kulmination = l.abend.mit_kulmination = false;
    l.morgen.auf = unten.auf;
    l.morgen.unt = oben.auf;
    l.abend.auf = oben.unt;
    l.abend.unt = unten.unt;
    return l;
}
// The Sun's day length [h]: from every rise and set of the date where the
// line has them (Groesse::Tageslaenge), else from its own rise and set.
inline std::optional<double> Tageslaenge(const Zeilenwerte& w) {
    return w.berechnet.Hat(Groesse::Tageslaenge) ? w.tageslaenge_stunden : astro::StundenOben(w.lauf);
}
inline Lichtstunde GoldeneStunde(const Zeilenwerte& w) { return LichtstundeAus(w.licht_plus6, w.licht_minus4); }
inline Lichtstunde BlaueStunde(const Zeilenwerte& w) { return LichtstundeAus(w.licht_minus4, w.licht_minus6); }

}  // namespace werte
