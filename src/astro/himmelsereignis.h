#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "astro/koerper.h"
#include "astro/konstanten.h"

// What happens in the sky over a span of days, as values: the phases of the
// Moon, the seasons, the apsides of the Earth and the Moon, the planets'
// conjunctions with the Sun, oppositions, greatest elongations and stationary
// points, the close approaches of the Moon and a planet or of two planets,
// eclipses and a comet's perihelion. One record per event, whatever found it;
// the texts and the output forms are made of them above this layer.

namespace astro {

// The kinds, in the order the forms name them.
enum class Himmelsereignisart : uint8_t {
    Neumond,
    ErstesViertel,
    Vollmond,
    LetztesViertel,
    Maerzaequinoktium,     // the Sun's apparent longitude 0 deg
    Junisonnenwende,       // 90 deg
    Septemberaequinoktium, // 180 deg
    Dezembersonnenwende,   // 270 deg
    Perihel,               // the Earth's centre nearest the Sun
    Aphel,                 // farthest
    Perigaeum,             // the Moon nearest the Earth
    Apogaeum,              // farthest
    UntereKonjunktion,     // Mercury, Venus: the Sun's longitude, nearer than the Sun
    ObereKonjunktion,      // farther than the Sun
    Konjunktion,           // Mars..Pluto: the Sun's longitude
    Opposition,            // Mars..Pluto: 180 deg from the Sun's longitude
    OestlicheElongation,   // Mercury, Venus: the angle from the Sun at a maximum, east of it
    WestlicheElongation,   // the same west of the Sun (morning sky)
    Stillstand,            // a planet's apparent longitude at an extremum
    MondKonjunktion,       // least separation of the Moon and a planet
    PlanetenKonjunktion,   // least separation of two planets
    Mondfinsternis,
    Sonnenfinsternis,      // as seen from the site
    KometPerihel,          // the comet entry's time of perihelion
};
inline constexpr int kHimmelsereignisarten = static_cast<int>(Himmelsereignisart::KometPerihel) + 1;

// Penumbral, partial, total (lunar); partial, annular, total (solar, at the site).
enum class Finsternistyp : uint8_t { Halbschatten, Partiell, Ringfoermig, Total };

// The figures of an eclipse.
struct Finsternisdaten {
    Finsternistyp typ = Finsternistyp::Partiell;
    double groesse = 0;    // lunar: the umbral magnitude; solar: the magnitude at the maximum seen
    double halbschatten_groesse = 0;  // lunar: the penumbral magnitude
    double bedeckung = 0;  // lunar: the fraction of the Moon's disc in the umbra; solar: of the Sun's disc covered
    // Lunar: the contacts P1, U1, U2, U3, U4, P4 [JD, UT], those that exist
    // (the greatest eclipse is the record's instant).
    std::array<std::optional<JulDatum>, 6> kontakte;
    // Lunar: the Moon above the site's horizon at greatest eclipse; solar:
    // seen at the site (always, a solar eclipse is listed only then).
    bool sichtbar = false;
    // Solar: first and last contact of the part seen with the Sun above the
    // horizon (its centre above -50'), and the Sun's altitude at the maximum.
    std::optional<JulDatum> beginn, ende;
    double sonnenhoehe_grad = 0;
};

// One event. The bodies: the one the kind is about (the Moon for its
// phases and apsides, the Sun for the seasons, a planet, the comet), or the
// two of a conjunction, the Moon first, else in the order of kKoerper; the
// Earth's apsides name no body of the table (koerper empty).
struct Himmelsereignis {
    Himmelsereignisart art = Himmelsereignisart::Neumond;
    JulDatum zeitpunkt = 0;  // [JD, UT]; an eclipse: its greatest eclipse or maximum
    std::vector<Koerper> koerper;
    // The figures that apply to the kind.
    std::optional<double> abstand_ae;       // perihelion, aphelion, opposition: distance [AU]
    std::optional<double> abstand_km;       // perigee, apogee [km]
    std::optional<double> helligkeit;       // opposition: magnitude
    std::optional<double> elongation_grad;  // greatest elongation [deg]
    std::optional<double> trennung_grad;    // conjunction of the Moon or two planets: least separation [deg]
    std::optional<bool> ruecklaeufig;     // stationary: retrograde from then on (else prograde)
    std::optional<bool> beide_oben;         // conjunction: both above the site's horizon at the instant
    std::optional<Finsternisdaten> finsternis;
};

// The kind's id in the data forms and the reference tables: "new_moon",
// "first_quarter", ..., "comet_perihelion".
const char* HimmelsereignisId(Himmelsereignisart art);

// Events in time order (equal instants: by kind, then by the bodies).
void EreignisseOrdnen(std::vector<Himmelsereignis>& ereignisse);

}  // namespace astro
