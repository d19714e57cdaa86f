// Cost of the Moon's phase name and last new Moon of its line's cells, with
// the default mode's model alone and with the precise theories deciding
// (Release build; run with --benchmark_filter=Mondphasen). Every iteration
// moves the instant, so that no cache of the theories helps.

#include <benchmark/benchmark.h>

#include "astro/himmelssuche.h"
#include "astro/mondphasen.h"

namespace {

using astro::JulDatum;

constexpr JulDatum kStart = 2460000.5L;
constexpr JulDatum kSchritt = 1.37L;  // a new day, not a whole number of days on

// range(0): 0 the default mode's series alone, 1 with the precise theories.
const astro::Himmelsmodell* Fein(const benchmark::State& state) {
    return state.range(0) != 0 ? &astro::GenauerPunkthimmel() : nullptr;
}

void MondphasenName(benchmark::State& state) {
    const astro::Himmelsmodell* fein = Fein(state);
    JulDatum jd = kStart;
    for (auto _ : state) {
        benchmark::DoNotOptimize(astro::MondphasennameBei(fein, jd));
        jd += kSchritt;
    }
}
BENCHMARK(MondphasenName)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void MondphasenLetzterNeumond(benchmark::State& state) {
    const astro::Himmelsmodell* fein = Fein(state);
    JulDatum jd = kStart;
    for (auto _ : state) {
        benchmark::DoNotOptimize(astro::LetzterNeumond(fein, jd));
        jd += kSchritt;
    }
}
BENCHMARK(MondphasenLetzterNeumond)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
