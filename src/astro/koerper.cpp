#include "astro/koerper.h"

#include <cstddef>
#include <iterator>

namespace astro {

namespace {

using F = Helligkeitsformel;

// Rotation: pole and prime meridians of Davies et al. (IAU working group);
// the values are 32-bit reals.
// clang-format off
constexpr Rotationsdaten kRotMerkur  {{ 281.02f,  -0.033f, 0.276f,  61.45f,  -0.005f,  0.107f }, { 329.71f,     6.1385026f,  1.145f }, {}};
constexpr Rotationsdaten kRotVenus   {{ 272.78f,   0.0f,  -0.043f,  67.21f,   0.0f,    0.027f }, { 159.91f,    -1.4814205f,  1.436f }, {}};
constexpr Rotationsdaten kRotMars    {{ 317.681f, -0.108f, 0.786f,  52.886f, -0.061f,  0.413f }, { 176.655f,  350.89197f,    0.62f  }, {}};
constexpr Rotationsdaten kRotJupiter {{ 268.05f,  -0.009f, 0.116f,  64.49f,   0.003f, -0.018f }, {  67.1f,    877.9f,        1.291f },
                                      Meridian{ 43.3f, 870.27f, 1.291f }};  // system I, system II
constexpr Rotationsdaten kRotSaturn  {{  40.66f,  -0.036f, 4.731f,  83.52f,  -0.004f,  0.407f }, { 227.2037f, 844.3f,       -3.47f  }, {}};
constexpr Rotationsdaten kRotUranus  {{ 257.43f,   0.0f,   1.429f, -15.1f,    0.0f,   -0.114f }, { 261.62f,  -554.913f,      0.564f }, {}};
constexpr Rotationsdaten kRotNeptun  {{ 295.33f,   0.0f,   0.849f,  40.65f,   0.0f,    0.242f }, { 107.21f,   468.75f,       0.662f }, {}};
constexpr Rotationsdaten kRotPluto   {{ 311.63f,   0.0f,   1.25f,    4.18f,   0.0f,    0.374f }, { 252.66f,   -56.364f,      0.413f }, {}};

// Saturn's ring: outer edge of ring A over the ball, 2.31 diameters.
constexpr long double kSaturnRing = 2.31L;

// Columns: D daemmerung, P mondphase, E elongation, A entfernung, O durchmesser,
// W phasenwinkel, X physeph; the source of the place. Radii [km]; V after Mueller
// (Mercury's expanded about phase angle 0).
// alpha0: a0, a1; delta0: d0, d1; W: w0, w1 (see koerper.h)
constexpr RotationIAU kIAU[] = {
    { 281.0103,   -0.0328,   61.4155,  -0.0049,  329.5988,    6.1385108,    false, 0.0,   0.0,    false },  // Merkur
    { 272.76,      0.0,      67.16,     0.0,     160.20,     -1.4813688,    false, 0.0,   0.0,    false },  // Venus
    { 317.68143,  -0.1061,   52.88650, -0.0609,  176.630,   350.89198226,  false, 0.0,   0.0,    false },  // Mars
    { 268.056595, -0.006499, 64.495303, 0.002413, 67.1063,  877.90,        true,  43.3593, 870.27, false },  // Jupiter
    {  40.589,    -0.036,    83.537,   -0.004,    38.90,    810.7939024,   false, 0.0,   0.0,    false },  // Saturn
    { 257.311,     0.0,     -15.175,    0.0,     203.81,   -501.1600928,   false, 0.0,   0.0,    false },  // Uranus
    { 299.36,      0.0,      43.46,     0.0,     249.978,   541.1397757,   false, 0.0,   0.0,    true  },  // Neptun
    { 132.993,     0.0,      -6.163,    0.0,     302.695,    56.3625225,   false, 0.0,   0.0,    false },  // Pluto
};
static_assert(std::size(kIAU) == kPlanetAnzahl);

constexpr KoerperDaten kTafel[] = {
    //  body               name         pass   shown  search   D      P      E      A      O      W      X      km     place              radius     formula        V
    { Koerper::Nordpunkt, "Nordpunkt", false, false, false,   false, false, false, false, false, false, false, false, Ortsart::Horizont,       0.0f, F::Keine,      0.0f,   {},          0.0L },
    { Koerper::Sonne,     "Sonne",     true,  true,  true,    true,  false, false, true,  true,  false, true,  false, Ortsart::Sonne,     696000.0f, F::Keine,      0.0f,   {},          0.0L },
    { Koerper::Mond,      "Mond",      true,  true,  true,    false, true,  false, true,  true,  true,  false, true,  Ortsart::Mond,        1738.0f, F::Keine,      0.0f,   {},          0.0L },
    { Koerper::Merkur,    "Merkur",    true,  true,  false,   false, false, true,  true,  true,  true,  true,  false, Ortsart::Planet,      2439.0f, F::Merkur,    -0.003f, kRotMerkur,  0.0L },
    { Koerper::Venus,     "Venus",     true,  true,  false,   false, false, true,  true,  true,  true,  true,  false, Ortsart::Planet,      6052.0f, F::Venus,     -4.0f,   kRotVenus,   0.0L },
    { Koerper::Mars,      "Mars",      true,  true,  false,   false, false, true,  true,  true,  true,  true,  false, Ortsart::Planet,      3397.2f, F::Mars,      -1.3f,   kRotMars,    0.0L },
    { Koerper::Jupiter,   "Jupiter",   true,  true,  false,   false, false, true,  true,  true,  true,  true,  false, Ortsart::Planet,     71398.0f, F::Konstant,  -8.93f,  kRotJupiter, 0.0L },
    { Koerper::Saturn,    "Saturn",    true,  true,  false,   false, false, true,  true,  true,  true,  true,  false, Ortsart::Planet,     60000.0f, F::Saturn,    -8.68f,  kRotSaturn,  kSaturnRing },
    { Koerper::Uranus,    "Uranus",    true,  false, false,   false, false, true,  true,  true,  true,  true,  false, Ortsart::Planet,     25400.0f, F::Konstant,  -6.85f,  kRotUranus,  0.0L },
    { Koerper::Neptun,    "Neptun",    true,  false, false,   false, false, true,  true,  true,  true,  true,  false, Ortsart::Planet,     24300.0f, F::Konstant,  -7.05f,  kRotNeptun,  0.0L },
    { Koerper::Pluto,     "Pluto",     true,  false, false,   false, false, true,  true,  true,  true,  true,  false, Ortsart::Planet,      2500.0f, F::Konstant,  -1.0f,   kRotPluto,   0.0L },
    // The comet's line after Pluto, shown whenever it has usable elements:
    // a planet's columns, diameter and physical ephemeris blank, no ring.
    { Koerper::Komet,     "Komet",     true,  true,  false,   false, false, true,  true,  true,  true,  true,  false, Ortsart::Bahn,           0.0f, F::Bahn,       0.0f,   {},          0.0L },
};
// The comet as object number 9 selects it (the twilight table): the columns
// of that number, the elongation alone.
constexpr KoerperDaten kKometNachNummer =
    { Koerper::Komet,     "Komet",     false, false, false,   false, false, true,  false, false, false, false, false, Ortsart::Bahn,           0.0f, F::Keine,      0.0f,   {},          0.0L };
// clang-format on

// Row i names body i of kKoerper, and the bodies' object numbers follow one
// another, so that KoerperIndex is the row.
constexpr bool TafelGeordnet() {
    if (std::size(kTafel) != kKoerperAnzahl) return false;
    for (std::size_t i = 0; i < kKoerperAnzahl; ++i) {
        if (kTafel[i].koerper != kKoerper[i] || KoerperIndex(kKoerper[i]) != i) return false;
    }
    return true;
}
static_assert(TafelGeordnet(), "one row per body, row i naming body i");

}  // namespace

const KoerperDaten& Daten(Koerper k) { return kTafel[KoerperIndex(k)]; }

const RotationIAU* RotationGenau(Koerper k) {
    if (!IstPlanet(k)) return nullptr;
    return &kIAU[static_cast<std::size_t>(PlanetNummer(k) - 1)];
}

Objekt Objekt::AusNummer(int16_t nummer, int16_t planet_nr) {
    if (nummer >= static_cast<int16_t>(Koerper::Nordpunkt) && nummer <= static_cast<int16_t>(Koerper::Pluto))
        return Von(static_cast<Koerper>(nummer));
    if (nummer == static_cast<int16_t>(Koerper::Komet) && planet_nr == static_cast<int16_t>(Koerper::Komet))
        return Objekt(nummer, &kKometNachNummer);
    return Objekt(nummer, nullptr);
}

Objektwahl ObjekteWaehlen(int16_t objekt, int16_t planet_nr, bool komet_benannt, bool komet_brauchbar) {
    constexpr auto kKomet = static_cast<int16_t>(Koerper::Komet);
    Objektwahl w;
    w.planet_nr = planet_nr;
    if (w.planet_nr == kKomet && !komet_benannt) w.planet_nr = 1;
    if (w.planet_nr < 1) w.planet_nr = 1;
    w.objekt = objekt > w.planet_nr ? w.planet_nr : objekt;
    if (w.objekt == kKomet && w.planet_nr == kKomet && !komet_brauchbar) {
        w.objekt = static_cast<int16_t>(Koerper::Sonne);
        w.komet_ersetzt = true;
    }
    w.daemmerung = Objekt::AusNummer(w.objekt, w.planet_nr);
    const KoerperDaten* d = w.daemmerung.Daten();
    if (w.planet_nr <= kPlanetAnzahl)
        w.planet = PlanetMitNummer(w.planet_nr);
    else if (d != nullptr && IstPlanet(d->koerper))
        w.planet = d->koerper;
    return w;
}

}  // namespace astro
