// The entity conversion of report lines: one pass, time linear in the line.
// A start file may hold a minified page as one line of megabytes.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/zeichensatz.h"

namespace {

// A line of n German letters ä in a row: every byte becomes an entity.
void BM_EntitaetenNurUmlaute(benchmark::State& state) {
    const std::string zeile(std::size_t(state.range(0)), '\xE4');
    std::string aus;
    for (auto _ : state) {
        aus.clear();
        platform::EntitaetenAnhaengen(aus, zeile);
        benchmark::DoNotOptimize(aus.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_EntitaetenNurUmlaute)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

// German prose (one umlaut or sharp s in some 30 bytes) as one line of n bytes.
void BM_EntitaetenDeutscherText(benchmark::State& state) {
    const std::string satz = "Die Sonne geht \xFC" "ber dem G\xE4nsebr\xFC" "cker Stra\xDF" "enzug auf. ";
    std::string zeile;
    while (zeile.size() < std::size_t(state.range(0))) zeile += satz;
    zeile.resize(std::size_t(state.range(0)));
    std::string aus;
    for (auto _ : state) {
        aus.clear();
        platform::EntitaetenAnhaengen(aus, zeile);
        benchmark::DoNotOptimize(aus.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_EntitaetenDeutscherText)->Arg(1 << 10)->Arg(8 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
