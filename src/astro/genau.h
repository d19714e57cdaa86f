#pragma once

#include <array>
#include <functional>

#include "astro/koerper.h"
#include "astro/konstanten.h"

// Precise geocentric places of the Sun, the Moon and the planets: VSOP87 for
// the Earth and the planets, ELP2000-82B for the Moon, libnova 0.16's series
// truncated and evaluated by the program (reihen.h: within 0.21" of the full
// series over 1800..2200, seen from the Earth); Pluto from its table (pluto.h: its orbit integrated under the Sun and the giants,
// fitted to Meeus' Pluto, 1795..2209). Their time argument is TT (Julian
// Ephemeris Date; Delta T from deltat.h), never UT, and libnova's own Delta T
// is not used. The nutation is IAU 1980 with libnova's table (reihen.h).
//
// Astrometric place: geocentric, light time applied, no aberration, no
// nutation; mean equator and equinox J2000 (the theories' ecliptic of J2000
// turned by the obliquity 84381.448"): the body one light time earlier seen
// from the Earth at the instant (the Moon: its geocentric vector one light
// time earlier plus the Earth's heliocentric motion over that time, about
// 38 km). Apparent place: annual aberration
// (first order, from the Earth's VSOP87 velocity; not for the Moon, whose
// geocentric light time already stands for it), precession J2000 -> date
// (IAU 1976, Lieske et al. 1977) and nutation (IAU 1980, reihen.h): true
// equator and equinox of date. Light deflection is left out (< 0.01" beyond
// 45 deg from the Sun).
//
// Against the astrometric places of PyEphem 4.1.4 (an independent build of
// the same theories) at 40 instants 1950..2050, largest angle: Sun 0.1",
// Moon 0.9" (its rows moved to the Earth at the instant by the Earth's motion
// over the light time), Mercury 0.2", Venus 0.7", Mars 1.5", Jupiter 0.1",
// Saturn 0.2", Uranus 0.1", Neptune 0.3", Pluto 14" (the reference's own
// Pluto is up to ~20" off a DE431-based ephemeris). Distances within 2e-5 AU.
//
// Spannenfits and the callers' memos aside, these are pure functions.

namespace astro {

// Bodies by their id (koerper.h): the Sun, the Moon and the planets from the
// theories; any other body whose heliocentric positions the caller supplies
// (TagesbahnAusHelio: a comet, a minor planet).

// A position or velocity vector; the frame and unit are given where it is used.
struct Vek3 {
    double x, y, z;
};

// An observer at the height H above the IAU 1976 ellipsoid (6378.140 km,
// flattening 1/298.257), Meeus ch. 11 (eqs. 11.2, 11.3 with H/6378140 m).
struct Beobachter {
    double laenge;       // east longitude [rad]
    double phi;          // geodetic latitude [rad]
    double rho_sin_phi;  // rho sin phi' and rho cos phi': the site's geocentric
    double rho_cos_phi;  // position in equatorial Earth radii
    double sin_phi = 0;  // sin and cos of phi, for the horizon
    double cos_phi = 1;
    // The dip of the sea horizon seen from that height [rad], by which rise
    // and set come earlier and later: 1.76' sqrt(H / 1 m), terrestrial
    // refraction included (the Nautical Almanac's dip table, as Bowditch, The
    // American Practical Navigator, gives it: D = 1.76' sqrt(h), h in metres).
    double kimmtiefe = 0;
};
// hoehe_m: the height above the ellipsoid (the site's height above sea level) [m], >= 0.
Beobachter BeobachterAnlegen(double laenge_grad_ost, double breite_grad, double hoehe_m = 0.0);
// The dip of the horizon [rad] from the height hoehe_m >= 0 [m] (see Beobachter).
double Kimmtiefe(double hoehe_m);

// A place with the quantities the table's columns derive from it.
struct GenauOrt {
    double alpha;       // right ascension [rad, 0..2pi)
    double delta;       // declination [rad]
    double Delta;       // geometric distance at the instant, from the Earth's centre
                        // (from the observer for a topocentric place) [AU]
    double Delta_licht; // the same from where the light left the body (light-time
                        // corrected, the astrometric vector's length) [AU]
    double r;           // body - Sun when the light left it [AU]; Sun: 0
    double R;           // Earth - Sun [AU]
    double psi;         // geocentric elongation from the Sun [rad, -pi..pi]: negative
                        // when the body lies west of the Sun (morning sky); Sun: 0
    bool eigenesPluto;  // Pluto outside its table (1795..2209): taken from the program's
                        // mean elements (planeten.h, good to a few tenths of a degree)
};

// True for the Sun, the Moon and Mercury..Pluto.
bool GenauKoerper(Koerper koerper);
// Pluto's table holds for 1795 Jan 1 <= jd_tt < 2209 Dec 9 (PlutoTafelGilt).
bool PlutoTheorieGilt(JulDatum jd_tt);

// One instant, straight from the theories (a GenauKoerper; jd_tt: TT [d]):
// the cheap place at any instant, for searches over long spans. Sun: the
// negated heliocentric Earth; Moon: ELP2000-82B at jd_tt - light time, moved
// by the Earth's motion over it; planets: the heliocentric place one light
// time earlier less the Earth's at jd_tt; Pluto from its table. Cost on the
// build machine some 5 us (Sun, Pluto) to 35 us (Moon), see
// bench/genau_bench.cpp; GenauScheinbar adds the precession-nutation matrix
// (the nutation, some 1 us).
GenauOrt GenauAstrometrisch(Koerper koerper, JulDatum jd_tt);
// The apparent place at the same instant (true equator and equinox of date).
GenauOrt GenauScheinbar(Koerper koerper, JulDatum jd_tt);

// A geocentric astrometric vector g (J2000 mean equator, any unit) at jd_tt
// turned into the apparent one of the true equator and equinox of date, with
// the annual aberration when mit_aberration (the Earth's velocity from VSOP87);
// the length is kept.
Vek3 ScheinbarerVektor(const Vek3& g, JulDatum jd_tt, bool mit_aberration);

// Mean obliquity of the ecliptic [rad], IAU 1980 (Meeus 22.2); jd_tt TT [d].
double MittlereSchiefe(JulDatum jd_tt);
// Greenwich apparent sidereal time [rad, 0..2pi): the IAU 1982 mean sidereal
// time of jd_ut (Meeus 12.4, UT taken for UT1) plus the equation of the
// equinoxes, delta psi cos(epsilon), of the nutation at jd_tt.
double WahreSternzeit(JulDatum jd_ut, JulDatum jd_tt);

// ---------------------------------------------------------------------------
// Places over an interval of up to two days (a local calendar day), from a
// few evaluations of the theories fitted by Chebyshev polynomials: the Earth
// at 4 nodes, the Moon at 5, Mercury and Venus at 4, the other planets at 3
// (the planets' heliocentric positions over the interval less the largest
// light time), then the geocentric astrometric and apparent vectors at 8
// common nodes. Over one day the fits stay within 0.01" and 1e-8 AU of the
// theories (measured
// against GenauAstrometrisch and GenauScheinbar in tests/astro/genau_test.cpp;
// the apparent places keep the equation of the equinoxes of the middle, which
// changes by less than 0.02 s a day). The Erdbahn and all ten bodies of one
// day cost about 0.27 ms on the build machine (the Erdbahn 34 us, the Moon
// 70 us, a planet 8 to 30 us); every later place or altitude from them costs
// about 0.1 us.

inline constexpr int kTschebyschewMax = 8;

// Chebyshev series of a vector over [anfang, ende] (TT [d]).
struct Tschebyschew {
    JulDatum anfang = 0, ende = 0;
    int n = 0;
    Vek3 c[kTschebyschewMax] = {};
};

// What all bodies of an interval share: the heliocentric Earth (J2000 mean
// equator [AU]), Delta T, the precession-nutation matrices at the common
// nodes and the equation of the equinoxes.
struct Erdbahn {
    JulDatum ut_anfang = 0, ut_ende = 0;  // the interval [d, UT]
    double dt_tage = 0;                   // Delta T of its middle [d]
    Tschebyschew erde;
    double np[kTschebyschewMax][3][3] = {};  // J2000 -> true of date at the common nodes
    double np_mitte[3][3] = {};              // the same at the middle
    double gleichung = 0;                    // equation of the equinoxes [rad]
};
// The theories over long spans, for pages of many successive dates: the
// Earth (heliocentric), the Moon (geocentric) and Mercury..Neptune
// (heliocentric),
// each as Chebyshev series on pieces of a fixed length of TT (the Earth 16
// days with 14 nodes, the Moon 12 with 16, Mercury 16 with 14, Venus and Mars
// 64 with 14, the outer planets 128 with 12),
// made when a date first needs them; the day fits then take their nodes from
// these pieces at some 0.1 us instead of a series' 2 to 13 us. Against the
// series the pieces stay within 0.001" seen from the Earth
// (Spannenfits.GegenReihen in tests/astro/genau_test.cpp). Thirty successive
// dates' fits of the Earth and seven bodies cost 2.6 ms so instead of 5.7 ms
// (bench/genau_bench.cpp, GenauFolgetage); a piece costs three to four times
// a day fit, so for one or two dates the day fits alone are cheaper. The
// pieces are the object's only state (two per body kept, the latest); not
// thread-safe.
class Spannenfits {
public:
    Vek3 Erde(JulDatum jd_tt) const;                   // J2000 mean equator [AU]
    Vek3 Mond(JulDatum jd_tt) const;                   // geocentric, J2000 mean equator [AU]
    Vek3 Planet(Koerper koerper, JulDatum jd_tt) const;  // Mercury..Neptune, heliocentric [AU]

    static constexpr int kMaxKnoten = 16;

private:
    struct Stueck {
        long long nummer = 0;
        bool da = false;
        int n = 0;
        JulDatum anfang = 0, ende = 0;
        Vek3 c[kMaxKnoten] = {};
    };
    // slots: Earth, Moon, Mercury..Neptune
    static constexpr int kPlaetze = 9;
    Vek3 Wert(int platz, JulDatum jd_tt) const;
    mutable std::array<std::array<Stueck, 2>, kPlaetze> stuecke_{};
};

// ut_anfang < ut_ende, at most two days apart; with spannen the nodes from
// its pieces instead of the series.
Erdbahn ErdbahnBerechnen(JulDatum ut_anfang, JulDatum ut_ende, const Spannenfits* spannen = nullptr);

// One body over the interval of its Erdbahn.
struct Tagesbahn {
    Koerper koerper = Koerper::Sonne;
    bool eigenesPluto = false;
    Erdbahn erde;
    Tschebyschew geometrisch;    // Moon: geocentric; planets: heliocentric (J2000 mean equator [AU])
    Tschebyschew astrometrisch;  // geocentric astrometric, J2000 mean equator [AU]
    Tschebyschew scheinbar;      // geocentric apparent, true equator of date [AU]
};
// A GenauKoerper; with spannen the nodes from its pieces (Pluto always from
// its table).
Tagesbahn TagesbahnBerechnen(Koerper koerper, const Erdbahn& erde, const Spannenfits* spannen = nullptr);
// Heliocentric position [AU] in the ecliptic and equinox J2000 at a TT instant.
using HelioFunktion = std::function<Vek3(JulDatum jd_tt)>;
// Any other body from its heliocentric positions (called 4 times plus once
// for its distance); like a planet for everything below.
Tagesbahn TagesbahnAusHelio(Koerper koerper, const HelioFunktion& helio, const Erdbahn& erde);

enum class Bezug {
    AstrometrischJ2000,  // astrometric, mean equator and equinox J2000
    ScheinbarDatum,      // apparent, true equator and equinox of date
};
// The place at jd_ut (UT [d], inside the interval), geocentric, or topocentric
// for the observer ort when given (the observer's vector in the J2000 frame
// taken by the precession-nutation of the middle).
GenauOrt TagesbahnOrt(const Tagesbahn& bahn, JulDatum jd_ut, Bezug bezug,
                      const Beobachter* ort = nullptr);
// Greenwich apparent sidereal time [rad, 0..2pi) at jd_ut, with the
// interval's equation of the equinoxes.
double TagesbahnSternzeit(const Tagesbahn& bahn, JulDatum jd_ut);

// Apparent topocentric horizontal place of the body's centre.
struct Horizont {
    double azimut;         // from north through east [rad, 0..2pi)
    double hoehe;          // altitude above the geometric horizon, no refraction [rad]
    double stundenwinkel;  // local hour angle, west of the meridian [rad, -pi..pi]
    double halbmesser;     // apparent semi-diameter [rad] (Sun 696000 km, Moon
                           // 1738 km; 0 for the other bodies)
};
Horizont TagesbahnHorizont(const Tagesbahn& bahn, const Beobachter& ort, JulDatum jd_ut);
// The same altitude and hour angle (bit for bit), and the semi-diameter only
// when mit_halbmesser (else 0), without the azimuth: what the searches ask
// for some 200 times a body and day, at less of the cost.
Horizont TagesbahnHoehe(const Tagesbahn& bahn, const Beobachter& ort, JulDatum jd_ut, bool mit_halbmesser);
// Cheaper still, for a search's samples: the sine of that altitude (oben / the
// distance, without the arctangent; ordered as the altitudes) and the hour
// angle's sign as -ost (negative east of the meridian), from the same vector.
struct HorizontGrob {
    double sin_hoehe;
    double minus_ost;  // < 0 where the hour angle is < 0
};
HorizontGrob TagesbahnHoeheGrob(const Tagesbahn& bahn, const Beobachter& ort, JulDatum jd_ut);
// The turn of the sky at jd_ut, the same for every body of one Erdbahn: the
// cosine and sine of the local apparent sidereal time and the observer's
// vector [AU] in the true equator of date; with it the same sample and the
// same altitude as above, bit for bit, for a search that samples several
// bodies at the same instants.
struct Himmelsdrehung {
    double ct = 1, st = 0;
    Vek3 beobachter{0, 0, 0};
    double cos_phi = 1, sin_phi = 0;  // of the observer's latitude
};
Himmelsdrehung TagesbahnDrehung(const Tagesbahn& bahn, const Beobachter& ort, JulDatum jd_ut);
HorizontGrob TagesbahnHoeheGrob(const Tagesbahn& bahn, const Himmelsdrehung& d, JulDatum jd_ut);
Horizont TagesbahnHoehe(const Tagesbahn& bahn, const Himmelsdrehung& d, JulDatum jd_ut, bool mit_halbmesser);

}  // namespace astro
