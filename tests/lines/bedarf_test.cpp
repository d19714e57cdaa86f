// The demand table: for every body, both modes and every column switch, the
// cell with that switch alone is the same cell as in the line with every
// switch on. A quantity that the engine computes only on the way to another
// column (the equator for the topocentric Moon, the phase angle for a
// magnitude, the coordinates of date for the horizon) shows here as a cell
// that changes with the other switches.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "astro/bahn.h"
#include "astro/koerper.h"
#include "astro/planeten.h"
#include "lines/ephemeriden.h"
#include "lines/ereignissuche.h"
#include "lines/genau_suche.h"
#include "lines/zeile_hilfe.h"
#include "text/spalten.h"
#include "werte/spalten.h"

namespace {

using astro::Koerper;
using astro::Objekt;
using werte::Spalte;
using werte::Spaltenwahl;

const settings::OrtTyp kHaltern{"Haltern", 7.19, 51.74};
const settings::OrtTyp kTromsoe{"Tromso", 18.96, 69.65};


struct Aequinoktium {
    const char* name;
    float jahr;
    bool tag;
};
constexpr Aequinoktium kAequinoktien[] = {{"2000", 2000.0f, false}, {"1950", 1950.0f, false}, {"of date", 0.0f, true}};

struct Zeitpunkt {
    long double jd;
    const settings::OrtTyp* ort;
};
// 2004 Jul 11 at Haltern (the golden report's date), 2009 Jun 30 (the orbit
// near the Earth) at Tromso, 2025 Mar 3 at Haltern.
const Zeitpunkt kZeitpunkte[] = {{2453198.0L, &kHaltern}, {2455013.3L, &kTromsoe}, {2460738.1L, &kHaltern}};

TEST(Bedarfstafel, JedeSpalteAlleinWieMitAllen) {
    const astro::Bahn umlauf = astro::BahnAusElementen(testhilfe::Halley());
    lines::GenauRechnung genau;
    genau.BahnSetzen(Koerper::Komet, umlauf);
    int geprueft = 0;
    for (const bool praezise : {false, true}) {
        for (const Koerper k : astro::kKoerper) {
            const Objekt objekt = Objekt::Von(k);
            const astro::KoerperDaten& d = *objekt.Daten();
            const astro::MittlereElemente* planet =
                astro::IstPlanet(k) ? &astro::PlanetTabelle(astro::PlanetNummer(k)) : nullptr;
            for (const bool topo : {false, true}) {
                if (topo && k != Koerper::Mond) continue;
                for (const Aequinoktium& ae : kAequinoktien) {
                    for (const Zeitpunkt& z : kZeitpunkte) {
                        SCOPED_TRACE(std::string(praezise ? "precise " : "default ") + d.name +
                                     (topo ? " topocentric" : "") + ", equinox " + ae.name + ", JD " +
                                     std::to_string(double(z.jd)));
                        lines::Zeilenauftrag a{
                            .objekt = objekt,
                            .bedarf = {},
                            .mond_topozentrisch = topo,
                            .jd = z.jd,
                            .zone = 1.0f,
                            .ort = z.ort,
                            .aequinokt = ae.tag ? 2000.0f : ae.jahr,
                            .aequin_tag = ae.tag,
                            .daemm_tiefe = 12.0f,
                            .planet = planet,
                            .bahn = &umlauf,
                            .suche = praezise ? static_cast<const lines::Ereignissuche*>(&genau)
                                              : &lines::StandardSuche(),
                            .genau = praezise ? &genau : nullptr,
                        };
                        a.bedarf = werte::ZeilenBedarf(Spaltenwahl::Alle(), d);
                        const std::optional<werte::Zeilenwerte> alle = lines::EphemeridenZeile(a);
                        ASSERT_TRUE(alle);
                        for (int s = 0; s < werte::kSpaltenAnzahl; ++s) {
                            const Spaltenwahl allein = Spaltenwahl().Setzen(static_cast<Spalte>(s));
                            a.bedarf = werte::ZeilenBedarf(allein, d);
                            const std::optional<werte::Zeilenwerte> w = lines::EphemeridenZeile(a);
                            ASSERT_TRUE(w);
                            EXPECT_EQ(text::Zellen(allein, objekt, *w), text::Zellen(allein, objekt, *alle))
                                << "switch " << s;
                            ++geprueft;
                        }
                    }
                }
            }
        }
    }
    // 12 bodies and the topocentric Moon, 3 equinoxes, 3 instants, every switch, 2 modes
    EXPECT_EQ(geprueft, 13 * 3 * 3 * werte::kSpaltenAnzahl * 2);
}

}  // namespace
