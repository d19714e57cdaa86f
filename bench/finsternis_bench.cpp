// Cost of a year's eclipses, lunar and solar at one site, in either mode
// (Release build; run with --benchmark_filter=Finsternis). Every iteration
// takes the next year, so that no cache of the theories is met again.

#include <benchmark/benchmark.h>

#include "astro/finsternis.h"

namespace {

using namespace astro;

constexpr JulDatum kStart = 2460676.5L;  // 2025 Jan 1, 0h UT
constexpr JulDatum kJahr = 365.25L;

// range(0): 0 the standard series, 1 the precise theories.
void FinsternisseEinJahr(benchmark::State& state) {
    const auto theorie = state.range(0) == 1 ? FinsternisTheorie::Genau : FinsternisTheorie::Standard;
    const Beobachter ort = BeobachterAnlegen(7.19, 51.74);
    JulDatum von = kStart;
    for (auto _ : state) {
        const auto mond = Mondfinsternisse(theorie, von, von + kJahr, ort);
        const auto sonne = Sonnenfinsternisse(theorie, von, von + kJahr, ort);
        benchmark::DoNotOptimize(mond);
        benchmark::DoNotOptimize(sonne);
        von += kJahr;
        if (von > kStart + 70 * kJahr) von = kStart;
    }
}
BENCHMARK(FinsternisseEinJahr)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
