#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

// The bodies of the tables, named once, and one table of what varies between
// them: the German name (the line's label and its INI section), whether the
// object table shows it by default, which columns it has, and its physical
// data (radius, magnitude formula, rotation), and where its place comes from:
// a series of this folder, a point of the horizon, or orbital elements the
// run gives (astro/bahn.h; the comet of the section "Komet").

namespace astro {

// A body; the value is its object number in the settings (key "Objekt").
enum class Koerper : int8_t {
    Nordpunkt = -2,  // a point fixed in the horizon system: azimuth 0, altitude 0
    Sonne = -1,
    Mond = 0,
    Merkur = 1,
    Venus = 2,
    Mars = 3,
    Jupiter = 4,
    Saturn = 5,
    Uranus = 6,
    Neptun = 7,
    Pluto = 8,
    Komet = 9,  // the comet or minor planet of the section "Komet"
};

// Every body, in the order of the table (and of the object numbers): every
// loop over the bodies and every array with a slot per body follows from it.
inline constexpr Koerper kKoerper[] = {
    Koerper::Nordpunkt, Koerper::Sonne,  Koerper::Mond,   Koerper::Merkur, Koerper::Venus, Koerper::Mars,
    Koerper::Jupiter,   Koerper::Saturn, Koerper::Uranus, Koerper::Neptun, Koerper::Pluto, Koerper::Komet,
};
inline constexpr std::size_t kKoerperAnzahl = std::size(kKoerper);
// The body's place in kKoerper (the slot of an array per body).
constexpr std::size_t KoerperIndex(Koerper k) {
    return static_cast<std::size_t>(static_cast<int>(k) - static_cast<int>(kKoerper[0]));
}

inline constexpr int kPlanetAnzahl = 8;  // Merkur .. Pluto, object numbers 1 .. 8

constexpr bool IstPlanet(Koerper k) { return k >= Koerper::Merkur && k <= Koerper::Pluto; }
// Number 1 .. 8 of a planet (its row of PlanetTabelle).
constexpr int PlanetNummer(Koerper k) { return static_cast<int>(k); }
constexpr Koerper PlanetMitNummer(int n) { return static_cast<Koerper>(n); }

// The magnitude formulae of G. Mueller (1893), as Meeus gives them
// (Astronomical Algorithms, ch. 41): with a phase term (Mercury, Venus, Mars),
// with the rings (Saturn), or the constant V alone; Bahn: the magnitude law of
// the orbital elements (H and K, or H and G), computed with the place.
enum class Helligkeitsformel : uint8_t { Keine, Merkur, Venus, Mars, Saturn, Konstant, Bahn };

// Pole of rotation, equatorial J2000 (IAU working group on cartographic
// coordinates and rotational elements, Davies et al.): alpha0 = A0 + (A1 + A2) T,
// delta0 = D0 + (D1 + D2) T [deg], T in Julian centuries.
struct Pollage {
    float A0, A1, A2, D0, D1, D2;
};
// Prime meridian W = W0 + W1 d + W2 T: W0 [deg], W1 [deg/day], W2 [deg per
// Julian century], d in days from J2000. A negative W1 is a retrograde rotation.
struct Meridian {
    float W0, W1, W2;
};
struct Rotationsdaten {
    Pollage pol;
    Meridian system1;
    std::optional<Meridian> system2;  // Jupiter's system II
};

// The precise mode's rotation models, in double precision: the IAU working
// group's 2015 report (Archinal et al. 2018, Celest. Mech. Dyn. Astr. 130:22,
// tables 1 and 2) without the periodic terms below 0.01 deg (Mercury's
// librations, Jupiter's satellite terms), Mars by the 2009 report (Archinal et
// al. 2011, linear); Neptune with its N term. alpha0 = a0 + a1 T, delta0 = d0 +
// d1 T [deg], W = w0 + w1 d [deg], T in Julian centuries and d in days from
// J2000 (TDB). Jupiter's w0, w1 are of system I, w0_2, w1_2 of system II:
// the conventional rates 877.90 and 870.27 deg/day, their meridians at J2000
// (67.1063, 43.3593 deg) from the systems' definitions of 1950 (17.710 and
// 16.838 deg at JD 2433282.5, as Meeus gives them, ch. 43).
struct RotationIAU {
    double a0, a1, d0, d1, w0, w1;
    bool system2;
    double w0_2, w1_2;
    bool neptun;  // the N term: alpha0 + 0.70 sin N, delta0 - 0.51 cos N, W - 0.48 sin N
};
// The model of a planet (Merkur .. Pluto), else nullptr.
const RotationIAU* RotationGenau(Koerper k);

// Where a body's place comes from.
enum class Ortsart : uint8_t {
    Horizont,  // a point fixed in the horizon system (the north point)
    Sonne,     // the solar series
    Mond,      // the lunar series
    Planet,    // the planets' mean elements (and the precise mode's theories)
    Bahn,      // orbital elements the run gives (its size and rotation not known)
};

struct KoerperDaten {
    Koerper koerper;
    const char* name;          // German name: label of its lines, INI section "Jahrbucheinstellungen " + name
    bool im_objektdurchlauf;   // has a line in the object table (Sun, Moon, planets; the comet with an orbit)
    bool sichtbar_vorgabe;     // default of its key "ObjDarstell"
    bool stundensuche;         // rise and set from the hourly search with its own short theory (Sun, Moon)

    // Body columns of its lines: twilight pair, Moon phase and age,
    // elongation, distance, apparent diameter, phase angle, physical ephemeris.
    bool daemmerung, mondphase, elongation, entfernung, durchmesser, phasenwinkel, physeph;
    bool entfernung_in_km;     // the distance cell in km (the Moon), else in AU
    // Where its place comes from. A body of orbital elements (Bahn) has no
    // known size or rotation, so its diameter and physical-ephemeris cells
    // are blank in their width; its phase angle and magnitude come with its
    // place, and it has a line only when the run has its orbit.
    Ortsart ort;

    float radius_km;               // equatorial radius [km]
    Helligkeitsformel formel;      // magnitude: Keine = no magnitude column
    float grund_helligkeit;        // V: magnitude at r = Delta = 1 AU and phase angle 0
    std::optional<Rotationsdaten> rotation;  // planets
    long double ring_faktor;       // ring diameter over ball diameter (Saturn), else 0
};

// The row of a body.
const KoerperDaten& Daten(Koerper k);

// What an object number of the settings selects: a body of the table, or a
// number that names none (then no line is computed, and the header follows
// the number's rules).
class Objekt {
public:
    // -2 .. 8 the body of that number; 9 the comet when the planet number is 9
    // as well; any other number names no body. The comet selected by number
    // (the twilight table's object) has the columns of object number 9: none
    // of the distance, magnitude, diameter and physical-ephemeris group, only
    // the elongation; the comet's own line in the object table (Von) has a
    // planet's columns.
    static Objekt AusNummer(int16_t nummer, int16_t planet_nr);
    static Objekt Von(Koerper k) { return Objekt(static_cast<int16_t>(k), &astro::Daten(k)); }

    int16_t Nummer() const { return nummer_; }
    const KoerperDaten* Daten() const { return daten_; }  // nullptr: the number names no body
    bool Ist(Koerper k) const { return daten_ != nullptr && daten_->koerper == k; }

private:
    Objekt(int16_t nummer, const KoerperDaten* daten) : nummer_(nummer), daten_(daten) {}
    int16_t nummer_;
    const KoerperDaten* daten_;
};

// The rules of the object numbers, in one place: from the keys "Objekt" (the
// twilight table's object) and "PlanetNr" (the selected planet) as read, and
// whether the comet entry has a name and an orbit with a place.
struct Objektwahl {
    // 1..8 a planet; 9 the comet entry (only with a name, else 1); below 1: 1;
    // 10 and above name no planet
    int16_t planet_nr = 1;
    // at most planet_nr; 9 with the comet entry but no usable comet: the Sun
    int16_t objekt = -1;
    bool komet_ersetzt = false;  // that replacement happened (the run warns)
    // What the object number selects for the twilight table.
    Objekt daemmerung = Objekt::AusNummer(-1, 1);
    // The planet whose elements the twilight table's planet lines use: the
    // selected planet; with the comet entry or a number of no planet selected,
    // the planet the object number names (so that no stale choice stays).
    // None: the last planet the object table showed.
    std::optional<Koerper> planet;
};
Objektwahl ObjekteWaehlen(int16_t objekt, int16_t planet_nr, bool komet_benannt, bool komet_brauchbar);

}  // namespace astro
