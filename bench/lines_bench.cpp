// Rise, culmination and set search: one call per local date, the date moving
// by a day per iteration so that no two calls see the same samples. The
// search returns the events as values; their cells are a separate step
// (BM_AufKulmUnt_SonneMitZellen: the search and its text together).

#include <benchmark/benchmark.h>

#include "lines/aufkulmunt.h"
#include "text/ereigniszellen.h"

namespace {

// Haltern (7.19 E, 51.74 N), zone +1, from 2000 Jan 1 on.
template <typename F>
void Suche(benchmark::State& state, F suche) {
    long double jd = 2451545.0L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(suche(jd));
        jd += 1.0L;
    }
}

void BM_AufKulmUnt_Sonne(benchmark::State& state) {
    Suche(state, [](long double jd) { return lines::AufKulmUntSuche(astro::Koerper::Sonne, jd, 1.0f, -7.19f, 51.74f); });
}
void BM_AufKulmUnt_Mond(benchmark::State& state) {
    Suche(state, [](long double jd) { return lines::AufKulmUntSuche(astro::Koerper::Mond, jd, 1.0f, -7.19f, 51.74f); });
}
void BM_AufKulmUnt_Daemmerung18(benchmark::State& state) {
    Suche(state, [](long double jd) { return lines::DaemmerungsSuche(18.0f, jd, 1.0f, -7.19f, 51.74f); });
}

void BM_AufKulmUnt_SonneMitZellen(benchmark::State& state) {
    long double jd = 2451545.0L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            text::LaufZellen(lines::AufKulmUntSuche(astro::Koerper::Sonne, jd, 1.0f, -7.19f, 51.74f),
                             text::LaufForm::Suche));
        jd += 1.0L;
    }
}

BENCHMARK(BM_AufKulmUnt_Sonne);
BENCHMARK(BM_AufKulmUnt_Mond);
BENCHMARK(BM_AufKulmUnt_Daemmerung18);
BENCHMARK(BM_AufKulmUnt_SonneMitZellen);

}  // namespace
