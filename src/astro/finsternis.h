#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "astro/genau.h"
#include "astro/konstanten.h"

// Lunar eclipses (global, with whether the Moon stands above the site's
// horizon at greatest eclipse) and solar eclipses as seen from one site, from
// the apparent geocentric places of the Sun and the Moon of either theory.
//
// Earth's shadow: Danjon's rule, the shadow of a sphere of the Earth's mean
// radius with an opaque layer of its atmosphere, 6371 km + 88 km (the height
// that fits the contacts of an independent library's eclipses); the radii of
// the umbra and the penumbra at the Moon's distance are
//     rho_u = pi'_M + pi'_S - s_S,   rho_p = pi'_M + pi'_S + s_S,
// pi'_M, pi'_S the parallaxes of that sphere from the Moon and the Sun, s_S
// the Sun's semi-diameter (696000 km). (Espenak & Meeus, Five Millennium Canon
// of Lunar Eclipses, 2009, put Danjon's rule as 1.01 times the Moon's
// equatorial parallax, a shadow 17 km smaller.) The Moon's radius is 1738 km,
// as for the rise and set of its limb. The shadow's axis points away from the
// apparent Sun (the light's direction in the Earth's frame, aberration
// included).
// Solar eclipses: the topocentric discs of the Sun and the Moon (the observer
// at the Beobachter's height above the IAU 1976 ellipsoid); the eclipse is
// seen where the Sun's centre stands above -50' less the dip of the horizon
// (Beobachter::kimmtiefe; geometric altitude), as for sunrise. The Moon is up
// when its upper limb stands above -34' less that dip, as for moonrise.
//
// Accuracy against events.csv (astronomy-engine 2.1.19, 1900..2100) is
// stated in README and measured in tests/astro/finsternis_test.cpp.
//
// The precise places come from the day fits of genau.h, which share libnova's
// caches: not thread-safe.

namespace astro {

// Whose Sun and Moon.
enum class FinsternisTheorie : uint8_t {
    Standard,  // the series of sonne.h and mond.h at TT (deltat.h), mean equator of date, mean sidereal time
    Genau,     // VSOP87 and ELP2000-82B (genau.h), true equator of date, apparent sidereal time
};

enum class FinsternisArt : uint8_t {
    Halbschatten,  // lunar: the Moon in the penumbra only
    Partiell,
    Total,
    Ringfoermig,   // solar: the Moon's disc inside the Sun's
};

struct Mondfinsternis {
    FinsternisArt art = FinsternisArt::Halbschatten;
    // Greatest eclipse: the least distance of the Moon's centre from the
    // shadow's axis [JD, UT].
    JulDatum maximum = 0;
    // Contacts [JD, UT]: P1/P4 the Moon's limb touches the penumbra, U1/U4 the
    // umbra from outside, U2/U3 from inside (only those of the eclipse's type).
    JulDatum p1 = 0, p4 = 0;
    std::optional<JulDatum> u1, u2, u3, u4;
    double groesse = 0;               // umbral magnitude at greatest eclipse (negative: penumbral only)
    double halbschatten_groesse = 0;  // penumbral magnitude
    double bedeckung = 0;             // fraction of the Moon's disc inside the umbra, 0..1
    double mondhoehe = 0;             // the Moon's topocentric altitude at the site at greatest eclipse [rad]
    bool mond_ueber_horizont = false; // its upper limb above -34' there, less the dip (the threshold of moonrise)
};

struct Sonnenfinsternis {
    // At the site, of the part seen: Partiell, or Total / Ringfoermig when
    // the central phase is seen.
    FinsternisArt art = FinsternisArt::Partiell;
    // First contact, maximum (least distance of the discs' centres) and last
    // contact of the part seen with the Sun's centre above -50' less the dip [JD, UT].
    JulDatum beginn = 0, maximum = 0, ende = 0;
    // The whole eclipse at the site, the horizon left aside [JD, UT].
    JulDatum kontakt1 = 0, kontakt4 = 0;
    double groesse = 0;      // magnitude at maximum: fraction of the Sun's diameter covered
    double bedeckung = 0;    // fraction of the Sun's disc covered at maximum, 0..1
    double sonnenhoehe = 0;  // the Sun's topocentric geometric altitude at maximum [rad]
};

// The lunar eclipse of the full Moon near t_mittel [JD, UT] (its mean instant,
// Meeus ch. 49, less Delta T: within a day of the true one), the solar eclipse seen at the
// site of the new Moon near it; none when there is none. The searches below
// ask this of the mean syzygies near a node alone.
std::optional<Mondfinsternis> MondfinsternisAmVollmond(FinsternisTheorie theorie, JulDatum t_mittel,
                                                       const Beobachter& ort);
std::optional<Sonnenfinsternis> SonnenfinsternisAmNeumond(FinsternisTheorie theorie, JulDatum t_mittel,
                                                          const Beobachter& ort);

// The lunar eclipses whose greatest eclipse falls in [von, bis) [JD, UT], in
// time order; ort: the site of the altitude. A span that is no finite
// interval gives none.
std::vector<Mondfinsternis> Mondfinsternisse(FinsternisTheorie theorie, JulDatum von, JulDatum bis,
                                             const Beobachter& ort);
// The solar eclipses seen at the site (some part with the Sun's centre above
// -50') whose maximum there falls in [von, bis) [JD, UT], in time order.
std::vector<Sonnenfinsternis> Sonnenfinsternisse(FinsternisTheorie theorie, JulDatum von, JulDatum bis,
                                                 const Beobachter& ort);

}  // namespace astro
