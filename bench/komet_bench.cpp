// Cost of the comet's table line (Release build; run with
// --benchmark_filter=KometZeile): the place from the orbit (bahn_bench.cpp
// measures it alone), the planets' chain to the printed equinox and the
// equinox of date, the fixed-position rise and set, and the cells as text.
// Mercury's line with the same switches beside it, for comparison.

#include <benchmark/benchmark.h>

#include "astro/bahn.h"
#include "astro/koerper.h"
#include "astro/planeten.h"
#include "lines/ephemeriden.h"
#include "lines/ereignissuche.h"
#include "settings/spalten.h"
#include "text/spalten.h"

namespace {

using astro::Koerper;

const settings::OrtTyp kHaltern{"Haltern", 7.19, 51.74};
// Each iteration moves the date by a little over an hour.
constexpr long double kStart = 2460596.0L;
constexpr long double kSchritt = 0.0437L;

// The elements of the MPC line of C/2023 A3.
astro::Bahn A3() {
    astro::BahnElemente el;
    el.T = 2460581.2405L;
    el.q = 0.391423;
    el.e = 1.000093;
    el.Perihel_grad = 308.4925;
    el.Knoten_grad = 21.5596;
    el.i_grad = 139.1109;
    el.H = 8.0;
    el.K = 3.2;
    return astro::BahnAusElementen(el);
}

// range(0): 0 the default columns (weekday, date, time, RA, Dec, rise,
// culmination, set, elongation), 1 every column the comet has a value for.
settings::JahrbuchOptionen Schalter(int64_t alle) {
    settings::JahrbuchOptionen o{.ObjDarstell = true, .Wochentag = true, .Datum = true, .Uhrzeit = true,
                                 .RaDe = true, .AufKulmUnt = true, .Elongation = true};
    if (alle != 0) {
        o.EklipKoor = o.AzimKoor = o.Entfernung = o.Helligkeit = o.Durchmesser = o.PhysEph = true;
    }
    return o;
}

void Zeilen(benchmark::State& state, Koerper k) {
    const astro::Bahn komet = A3();
    const astro::MittlereElemente& merkur = astro::PlanetTabelle(astro::PlanetNummer(Koerper::Merkur));
    const werte::Spaltenwahl wahl = settings::SpaltenwahlVon(Schalter(state.range(0)));
    const astro::Objekt objekt = astro::Objekt::Von(k);
    lines::Zeilenauftrag a{
        .objekt = objekt,
        .bedarf = werte::ZeilenBedarf(wahl, *objekt.Daten()),
        .jd = kStart,
        .zone = 1.0f,
        .ort = &kHaltern,
        .planet = &merkur,
        .bahn = &komet,
        .suche = &lines::StandardSuche(),
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(text::Zellen(wahl, objekt, *lines::EphemeridenZeile(a)));
        a.jd += kSchritt;
    }
}

void KometZeile(benchmark::State& state) { Zeilen(state, Koerper::Komet); }
void KometZeileVergleichMerkur(benchmark::State& state) { Zeilen(state, Koerper::Merkur); }

BENCHMARK(KometZeile)->DenseRange(0, 1);
BENCHMARK(KometZeileVergleichMerkur)->DenseRange(0, 1);

}  // namespace
