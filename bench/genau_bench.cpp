// Cost of the precise places and of a precise daily table (Release build; run
// with --benchmark_filter=Genau). libnova keeps the last date of each theory,
// so every iteration moves the date.

#include <benchmark/benchmark.h>

#include "astro/deltat.h"
#include "astro/genau.h"
#include "astro/genau_ereignisse.h"

namespace {

using namespace astro;

constexpr JulDatum kStart = 2460000.5L;
constexpr JulDatum kSchritt = 0.0437L;  // a little over an hour
constexpr JulDatum kTagSchritt = 1.37L; // a new day, not a whole number of days on

// range(0): object number, -1 Sun, 0 Moon, 1..8 Mercury..Pluto.
void GenauAstrometrischEinzeln(benchmark::State& state) {
    const int objekt = static_cast<int>(state.range(0));
    JulDatum jd = kStart;
    for (auto _ : state) {
        const GenauOrt o = GenauAstrometrisch(objekt, jd);
        benchmark::DoNotOptimize(o);
        jd += kSchritt;
    }
}
BENCHMARK(GenauAstrometrischEinzeln)->DenseRange(-1, 8)->Unit(benchmark::kMicrosecond);

void GenauErdbahn(benchmark::State& state) {
    JulDatum t0 = kStart;
    for (auto _ : state) {
        const Erdbahn e = ErdbahnBerechnen(t0, t0 + 1.0L);
        benchmark::DoNotOptimize(e);
        t0 += kTagSchritt;
    }
}
BENCHMARK(GenauErdbahn)->Unit(benchmark::kMicrosecond);

// One body's day fit (the Erdbahn shared by all bodies is made outside the timing).
void GenauTagesbahn(benchmark::State& state) {
    const int objekt = static_cast<int>(state.range(0));
    JulDatum t0 = kStart;
    for (auto _ : state) {
        state.PauseTiming();
        const Erdbahn e = ErdbahnBerechnen(t0, t0 + 1.0L);
        state.ResumeTiming();
        const Tagesbahn b = TagesbahnBerechnen(objekt, e);
        benchmark::DoNotOptimize(b);
        t0 += kTagSchritt;
    }
}
BENCHMARK(GenauTagesbahn)->DenseRange(-1, 8)->Unit(benchmark::kMicrosecond);

// The search alone on a fitted day: Sun and Moon at a mid-latitude site.
void GenauSuche(benchmark::State& state) {
    const int objekt = static_cast<int>(state.range(0));
    const Beobachter ort = BeobachterAnlegen(7.19, 51.74);
    const JulDatum t0 = kStart - 1.0L / 24.0L;
    const Tagesbahn b = TagesbahnBerechnen(objekt, ErdbahnBerechnen(t0, t0 + 1.0L));
    for (auto _ : state) {
        const GenauLauf l = GenauAufKulmUnt(b, ort, t0);
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(GenauSuche)->Arg(-1)->Arg(0)->Unit(benchmark::kMicrosecond);

// A precise daily table: for the table date and a second date a week later,
// the ten bodies' rise, culmination and set with their places at the table
// instant (astrometric, apparent, horizon), and the Sun's twilights at 6, 12,
// 18 deg and at a twilight depth of the settings (here 9 deg).
void GenauTagestabelle(benchmark::State& state) {
    const Beobachter ort = BeobachterAnlegen(7.19, 51.74);
    JulDatum jd = kStart + 0.3L;
    for (auto _ : state) {
        for (const JulDatum datum : {jd, jd + 7.0L}) {
            const JulDatum t0 = LokaleMitternacht(datum, 1.0f);
            const Erdbahn e = ErdbahnBerechnen(t0, t0 + 1.0L);
            for (int objekt = kGenauSonne; objekt <= kGenauPluto; ++objekt) {
                const Tagesbahn b = TagesbahnBerechnen(objekt, e);
                benchmark::DoNotOptimize(GenauAufKulmUnt(b, ort, t0));
                benchmark::DoNotOptimize(TagesbahnOrt(b, datum, Bezug::AstrometrischJ2000));
                benchmark::DoNotOptimize(TagesbahnOrt(b, datum, Bezug::ScheinbarDatum));
                benchmark::DoNotOptimize(TagesbahnHorizont(b, ort, datum));
                if (objekt == kGenauSonne) {
                    for (const double tiefe : {6.0, 12.0, 18.0, 9.0}) {
                        benchmark::DoNotOptimize(GenauDaemmerungSuche(b, ort, t0, tiefe));
                    }
                }
            }
        }
        jd += kTagSchritt;
    }
}
BENCHMARK(GenauTagestabelle)->Unit(benchmark::kMillisecond);

}  // namespace
