// Cost of one comet or minor-planet position (Release build; run with
// --benchmark_filter=Bahn). A position is the Sun series once and the orbit
// three times (geometric, then two light-time steps).

#include <benchmark/benchmark.h>

#include "astro/bahn.h"

namespace {

using namespace astro;

// Each iteration moves the date by a little over an hour, so nothing can be
// folded or reused between calls.
constexpr JulDatum kStart   = 2460400.5L;
constexpr JulDatum kSchritt = 0.0437L;

// Elements of the example MPC line of C/2023 A3 (near-parabolic hyperbola),
// a Halley-like ellipse, an exact parabola and a main-belt minor planet.
BahnElemente Elemente(int fall) {
    BahnElemente el;
    el.i_grad = 139.1109;
    el.Knoten_grad = 21.5596;
    el.Perihel_grad = 308.4925;
    el.H = 8.0;
    el.K = 3.2;
    el.T = 2460581.2405L;
    el.q = 0.391423;
    switch (fall) {
        case 0: el.e = 1.000093; break;
        case 1: el.e = 0.967; break;
        case 2: el.e = 1.0; break;
        default:
            el.satz = BahnSatz::Kleinplanet;
            el.Epoche = 2460400.5L;
            el.M_grad = 60.0;
            el.a = 2.7675;
            el.e = 0.0785;
            el.G = 0.12;
            break;
    }
    return el;
}

// range(0): 0 hyperbola e 1.000093, 1 ellipse e 0.967, 2 parabola, 3 minor planet
void BahnKometPosition(benchmark::State& state) {
    const Bahn b = BahnAusElementen(Elemente(static_cast<int>(state.range(0))));
    JulDatum jd = kStart;
    for (auto _ : state) {
        const KometOrt o = KometPosition(b, JulDatumTT{jd});
        benchmark::DoNotOptimize(o);
        jd += kSchritt;
    }
}
BENCHMARK(BahnKometPosition)->DenseRange(0, 3);

// Preparing the orbit once (orientation and precession of the elements).
void BahnVorbereiten(benchmark::State& state) {
    BahnElemente el = Elemente(0);
    for (auto _ : state) {
        const Bahn b = BahnAusElementen(el);
        benchmark::DoNotOptimize(b);
        el.Knoten_grad += 1e-6;
    }
}
BENCHMARK(BahnVorbereiten);

}  // namespace
