// A night by its own search (lines/naechte.h), the nights of Haltern one
// after another from 2027 Jan 1 on, as a period page's last night or one
// whose blocks do not give their crossings makes it: per night. The precise
// mode with a fresh memo each round of a month, so each date's fits are made
// once, as the page makes them.

#include <benchmark/benchmark.h>

#include <memory>

#include "lines/genau_suche.h"
#include "lines/naechte.h"

namespace {

void BM_Nacht(benchmark::State& state, bool genau) {
    constexpr int kNaechte = 30;
    lines::Nachtauftrag a;
    a.ort = {"Haltern", 7.19, 51.74, 0.0};
    a.zone_bei = [](long double) { return 1.0F; };
    std::size_t naechte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto rechnung = std::make_unique<lines::GenauRechnung>();
        a.genau = genau ? rechnung.get() : nullptr;
        state.ResumeTiming();
        for (int d = 0; d < kNaechte; ++d) benchmark::DoNotOptimize(lines::NachtBerechnen(a, 2461407.0L + d));
        naechte += kNaechte;
    }
    state.counters["Nacht"] = benchmark::Counter(static_cast<double>(naechte), benchmark::Counter::kIsRate |
                                                                                    benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_Nacht, entwurf, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Nacht, hoch, true)->Unit(benchmark::kMillisecond);

}  // namespace
