// Cost of the sky events of a year, in-process (Release build; run with
// --benchmark_filter=Ereignisse): the search of every kind on the mode's
// fitted places alone, and everything the events block lists (eclipses and
// the magnitudes at opposition included), each iteration a fresh model (no
// fit kept from the iteration before) and another year.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "astro/himmelssuche.h"
#include "lines/himmelsereignisse.h"
#include "settings/einstellungen.h"

namespace {

constexpr long double kAnfang = 2461406.5L;  // 2027 Jan 1, 0h UT
constexpr long double kJahr = 365.0L;

// range(0): 0 the default mode, 1 the precise mode.
void EreignisseSucheJahr(benchmark::State& state) {
    const bool genau = state.range(0) != 0;
    long double von = kAnfang;
    std::size_t anzahl = 0;
    for (auto _ : state) {
        const std::unique_ptr<astro::Himmelsmodell> m =
            genau ? astro::GenauerHimmel() : astro::AngepassterStandardHimmel();
        astro::Himmelssuche s;
        s.von = von;
        s.bis = von + kJahr;
        s.laenge_grad = 7.19;
        s.breite_grad = 51.74;
        const std::vector<astro::Himmelsereignis> e = astro::HimmelsereignisseSuchen(*m, s);
        anzahl = e.size();
        benchmark::DoNotOptimize(e.data());
        von += kJahr;
    }
    state.counters["Ereignisse"] = static_cast<double>(anzahl);
}
BENCHMARK(EreignisseSucheJahr)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every kind of the block: the search, the eclipses seen from Haltern, the
// magnitude at opposition by the line engine.
void EreignisseBlockJahr(benchmark::State& state) {
    const bool genau = state.range(0) != 0;
    const settings::OrtTyp ort{"Haltern", 7.19, 51.74};
    long double von = kAnfang;
    std::size_t anzahl = 0;
    for (auto _ : state) {
        lines::Ereignisauftrag a;
        a.von = von;
        a.bis = von + kJahr;
        a.ort = &ort;
        a.genau = genau;
        const std::vector<astro::Himmelsereignis> e = lines::Himmelsereignisse(a);
        anzahl = e.size();
        benchmark::DoNotOptimize(e.data());
        von += kJahr;
    }
    state.counters["Ereignisse"] = static_cast<double>(anzahl);
}
BENCHMARK(EreignisseBlockJahr)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
