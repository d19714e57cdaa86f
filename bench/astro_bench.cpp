// Cost of one position from each series (Release build; run with
// --benchmark_filter=Astro).

#include <benchmark/benchmark.h>

#include "astro/mond.h"
#include "astro/planeten.h"
#include "astro/sonne.h"
#include "astro/sonnephys.h"

namespace {

using namespace astro;

// Each iteration moves the date by a little over an hour, so nothing can be
// folded or reused between calls.
constexpr JulDatum kStart   = 2460000.5L;
constexpr JulDatum kSchritt = 0.0437L;

void AstroSonneDatum(benchmark::State& state) {
    JulDatum jd = kStart;
    for (auto _ : state) {
        double L, B, R;
        SonneDatum(jd, L, B, R);
        benchmark::DoNotOptimize(L);
        benchmark::DoNotOptimize(B);
        benchmark::DoNotOptimize(R);
        jd += kSchritt;
    }
}
BENCHMARK(AstroSonneDatum);

void AstroMondPosition(benchmark::State& state) {
    JulDatum jd = kStart;
    for (auto _ : state) {
        double laenge, breite, entfernung, phase;
        MondPosition(jd, laenge, breite, entfernung, phase);
        benchmark::DoNotOptimize(laenge);
        benchmark::DoNotOptimize(breite);
        benchmark::DoNotOptimize(entfernung);
        benchmark::DoNotOptimize(phase);
        jd += kSchritt;
    }
}
BENCHMARK(AstroMondPosition);

// range(0): planet number, 1 Mercury (most Kepler steps), 7 Neptune
void AstroPlanetPosition(benchmark::State& state) {
    const MittlereElemente& planet = PlanetTabelle(static_cast<int>(state.range(0)));
    JulDatum jd = kStart;
    for (auto _ : state) {
        double laenge, breite, entfernung, elongation, r, R;
        PlanetPosition(planet, jd, laenge, breite, entfernung, elongation, r, R);
        benchmark::DoNotOptimize(laenge);
        benchmark::DoNotOptimize(breite);
        benchmark::DoNotOptimize(entfernung);
        benchmark::DoNotOptimize(elongation);
        jd += kSchritt;
    }
}
BENCHMARK(AstroPlanetPosition)->Arg(1)->Arg(7);

void AstroSonnePhysisch(benchmark::State& state) {
    JulDatum jd = kStart;
    for (auto _ : state) {
        double P, B0, L0, R;
        SonnePhysisch(jd, P, B0, L0, R);
        benchmark::DoNotOptimize(P);
        benchmark::DoNotOptimize(B0);
        benchmark::DoNotOptimize(L0);
        jd += kSchritt;
    }
}
BENCHMARK(AstroSonnePhysisch);

}  // namespace
