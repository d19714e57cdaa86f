#pragma once

#include <memory>
#include <vector>

#include "astro/himmelsereignis.h"
#include "astro/koerper.h"
#include "astro/konstanten.h"

// The search for the events of himmelsereignis.h that follow from the places
// of the Sun, the Moon and the planets (the phases, seasons, apsides,
// conjunctions with the Sun, oppositions, greatest elongations, stationary
// points and close approaches; not the eclipses or a comet's perihelion).
// All of them from one model of the sky: the apparent geocentric ecliptic
// places of date that a mode's theories give.
//
// Search: every body's place is sampled at 0h UT of each day (the days
// counted from the Julian day numbers, not from the span, so that an event
// comes out to the same instant in every span that holds it), from two days
// before the span to two after. A crossing of a longitude (phases, seasons,
// conjunctions and oppositions) is bracketed by a change of sign between two
// samples and closed by the Illinois method; an extremum (apsides,
// elongations, stationary points, least separations) by a sample beyond both
// its neighbours, refined by Brent's method over the two days around it. One
// day is shorter than half the interval between two events of a kind and
// body (or pair) everywhere: the closest are the Moon's passages and the
// minima of a triple conjunction, weeks apart; a stationary point lies weeks
// from any conjunction. Instants to about 1 s; what a flat extremum's instant
// is worth depends on the model (README).

namespace astro {

// An apparent geocentric place: ecliptic longitude [rad, 0..2pi) and latitude
// [rad] of the true equinox and ecliptic of date, distance [AU].
struct EklOrt {
    double laenge = 0, breite = 0, entfernung = 0;
};

// The places a mode's theories give.
class Himmelsmodell {
public:
    virtual ~Himmelsmodell() = default;
    // The Sun, the Moon or a planet at jd_ut [JD, UT].
    virtual EklOrt Ort(Koerper koerper, JulDatum jd_ut) const = 0;
    // The Greenwich apparent sidereal time [rad] and the true obliquity of the
    // ecliptic [rad] at jd_ut (for the altitudes at the site).
    virtual double Sternzeit(JulDatum jd_ut) const = 0;
    virtual double Schiefe(JulDatum jd_ut) const = 0;
};

// The default mode's series: the Sun of SonneDatum, the Moon of MondDatum, the
// planets' mean elements (PlanetPosition, precessed from B1950 to the date),
// at TT (Delta T added to the UT instant); nutation in longitude (the four
// largest terms) for every body, the annual aberration for the Sun and the
// planets (20.496" at 1 AU). Straight from the series, thread-safe.
const Himmelsmodell& StandardHimmel();
// The same series fitted by Chebyshev series over fixed intervals of the
// Julian date (the nutation 16 days, the Moon 16, the Sun and Mercury 48,
// Venus 128, Mars 256, the outer planets 512; 16 to 22 nodes, the ends among
// them, shared by neighbouring intervals; a planet as its vector from the
// Sun), each interval made when first asked for and kept: within 0.02" of
// the series, and what a search over a span costs is mostly the nodes. Not
// thread-safe.
std::unique_ptr<Himmelsmodell> AngepassterStandardHimmel();
// The precise mode's theories (GenauScheinbar's place: VSOP87, ELP2000-82B,
// Pluto's table; the IAU 1980 nutation) fitted in the same way, the nodes
// summed in the ecliptic of J2000 and precessed to the date (the Moon over
// 28 days with 22 nodes: within 0.25" of GenauScheinbar). Not thread-safe.
std::unique_ptr<Himmelsmodell> GenauerHimmel();
// The precise theories straight, each place GenauScheinbar's (a single
// instant; no fit kept).
const Himmelsmodell& GenauerHimmelDirekt();

struct Himmelssuche {
    JulDatum von = 0, bis = 0;            // the span [von, bis) [JD, UT]
    double konjunktionsabstand_grad = 5;  // conjunctions of the Moon or two planets up to this separation
    double laenge_grad = 0;               // the site (east positive, north positive) for both_up
    double breite_grad = 0;
};

// The events of the span, in time order (EreignisseOrdnen). Opposition
// without its magnitude (the caller's line engine has it). A span that is no
// finite interval, or longer than 4000 days, gives none.
std::vector<Himmelsereignis> HimmelsereignisseSuchen(const Himmelsmodell& modell, const Himmelssuche& suche);

// The new Moon last before or at jd_ut, and the first after it [JD, UT], by
// the same crossing search (the Moon's age: jd_ut - NeumondVor).
JulDatum NeumondVor(const Himmelsmodell& modell, JulDatum jd_ut);
JulDatum NeumondNach(const Himmelsmodell& modell, JulDatum jd_ut);

// Altitude [rad] of a body's centre above the geometric horizon of the site
// (east longitude, latitude [rad]) at jd_ut, without refraction; the Moon
// topocentric (its parallax from the distance).
double HoeheAmOrt(const Himmelsmodell& modell, Koerper koerper, JulDatum jd_ut, double laenge, double breite);

}  // namespace astro
