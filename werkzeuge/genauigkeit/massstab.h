#pragma once

#include <array>
#include <optional>
#include <vector>

#include "astro/genau.h"
#include "astro/koerper.h"
#include "astro/konstanten.h"
#include "settings/einstellungen.h"
#include "werte/zeilenwerte.h"

// The yardstick of the default mode's accuracy: its own definitions of rise,
// culmination and set evaluated on the precise mode's places (VSOP87 and
// ELP2000-82B as that mode evaluates them, Pluto's table, through the day fits
// of astro/genau.h, at TT = UT + Delta T):
//   Sun:       centre at -50' (apparent topocentric, no refraction);
//   twilight:  the Sun's centre at -6, -12, -18 deg (the same);
//   Moon:      geocentric centre at +8' (apparent geocentric place of date,
//              the site's geodetic horizon);
//   planets:   geocentric centre on the geometric horizon;
//   culmination: the upper transit (hour angle 0) of the same place.
// The default mode's methods differ from these by their short theories, their
// hourly parabolas, the planets' one fixed position of the table instant, and
// UT taken for TT; that difference is what werkzeuge/genauigkeit/entwurf_messen
// measures.
//
// Every crossing over five local days around a date is found (a planet's
// events of the default may lie up to a day and a half from its date): the altitude
// sampled every 10 minutes, each sampled extremum refined by golden section (a
// pair of crossings a few minutes apart at a grazing extremum is found too),
// each bracket closed to 1e-7 d.

namespace werkzeug {

// A body and its threshold as the default mode defines them.
struct Ziel {
    astro::Koerper koerper;
    double schwelle_grad;  // altitude of the event [deg]
    bool topozentrisch;    // the Sun and twilight; the Moon and the planets geocentric
};
// The default's definition for the body: Sun -50', Moon +8', a planet 0 deg.
Ziel ZielVon(astro::Koerper koerper);
// Twilight: the Sun's centre at tiefe_grad below the horizon.
Ziel DaemmerungsZiel(double tiefe_grad);

// The events of a target at a site over the five days, each list in time
// order [JD, UT].
struct Verlauf {
    std::vector<astro::JulDatum> auf, unt;        // upward and downward crossings
    std::vector<astro::JulDatum> obere, untere;   // upper and lower transits
};

// The default mode's line of the body at jd (UT) in the zone [h east] at the
// site, as the report computes it: its rise, culmination and set, its right
// ascension and declination of the equinox 2000 and its distance.
std::optional<werte::Zeilenwerte> StandardZeile(astro::Koerper koerper, astro::JulDatum jd, float zone,
                                                const settings::OrtTyp& ort);

class Massstab {
public:
    // The local date that begins at mitternacht_ut [JD, UT]: fits of the two
    // days before, the date and the two days after, made when first needed.
    explicit Massstab(astro::JulDatum mitternacht_ut);

    astro::JulDatum Anfang() const { return mitternacht_ - 2.0L; }
    astro::JulDatum Ende() const { return mitternacht_ + 3.0L; }

    Verlauf Suchen(const Ziel& ziel, const astro::Beobachter& ort) const;
    // Altitude [rad] and hour angle [rad, -pi..pi] of the target's centre at t (UT).
    double Hoehe(const Ziel& ziel, const astro::Beobachter& ort, astro::JulDatum t) const;
    double Stundenwinkel(const Ziel& ziel, const astro::Beobachter& ort, astro::JulDatum t) const;
    // The geometric geocentric place at t (UT): mean equator and equinox
    // J2000 [rad], distance [AU]; the body at the instant, not light-time corrected.
    void GeometrischJ2000(astro::Koerper koerper, astro::JulDatum t, double& alpha, double& delta,
                          double& entfernung) const;

private:
    const astro::Tagesbahn& Bahn(astro::Koerper koerper, astro::JulDatum t) const;

    astro::JulDatum mitternacht_;
    mutable std::array<std::optional<astro::Erdbahn>, 5> erde_;
    mutable std::array<std::array<std::optional<astro::Tagesbahn>, 5>, astro::kKoerperAnzahl> bahnen_;
};

}  // namespace werkzeug
