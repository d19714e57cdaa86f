// Cost of the precise places, of a precise daily table and of a whole
// precise run (Release build; run with --benchmark_filter=Genau). libnova
// keeps the last date of each theory, so every iteration moves the date.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <utime.h>

#include "astro/deltat.h"
#include "astro/genau.h"
#include "astro/genau_ereignisse.h"
#include "astro/pluto.h"
#include "astro/reihen.h"
#include "report/lauf.h"
#include "settings/arbeitsverzeichnis.h"

namespace {

using namespace astro;

constexpr JulDatum kStart = 2460000.5L;
constexpr JulDatum kSchritt = 0.0437L;  // a little over an hour
constexpr JulDatum kTagSchritt = 1.37L; // a new day, not a whole number of days on

// range(0): object number (astro::Koerper), -1 Sun, 0 Moon, 1..8 Mercury..Pluto.
void GenauAstrometrischEinzeln(benchmark::State& state) {
    const auto objekt = static_cast<Koerper>(state.range(0));
    JulDatum jd = kStart;
    for (auto _ : state) {
        const GenauOrt o = GenauAstrometrisch(objekt, jd);
        benchmark::DoNotOptimize(o);
        jd += kSchritt;
    }
}
BENCHMARK(GenauAstrometrischEinzeln)->DenseRange(-1, 8)->Unit(benchmark::kMicrosecond);

// Pluto's heliocentric position from its table of Chebyshev series: what a
// run adds per Pluto place (3 per day fit, and the light time's).
void GenauPlutoTafel(benchmark::State& state) {
    JulDatum jd = kStart;
    for (auto _ : state) {
        const Vek3 p = PlutoTafelOrt(jd);
        benchmark::DoNotOptimize(p);
        jd += kTagSchritt;
    }
}
BENCHMARK(GenauPlutoTafel)->Unit(benchmark::kNanosecond);

// The truncated series alone (astro/reihen.h): a heliocentric place of
// VsopHelio, range(0) the object number (-1: the Earth, 1..7 Mercury..Neptune),
// the Moon's geocentric ElpGeo and the nutation.
void GenauReiheVsop(benchmark::State& state) {
    const auto objekt = static_cast<Koerper>(state.range(0));
    JulDatum jd = kStart;
    for (auto _ : state) {
        benchmark::DoNotOptimize(VsopHelio(objekt, jd));
        jd += kSchritt;
    }
}
BENCHMARK(GenauReiheVsop)->Arg(-1)->DenseRange(1, 7)->Unit(benchmark::kMicrosecond);

void GenauReiheElp(benchmark::State& state) {
    JulDatum jd = kStart;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ElpGeo(jd));
        jd += kSchritt;
    }
}
BENCHMARK(GenauReiheElp)->Unit(benchmark::kMicrosecond);

void GenauNutation(benchmark::State& state) {
    JulDatum jd = kStart;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Nutation1980(jd));
        jd += kSchritt;
    }
}
BENCHMARK(GenauNutation)->Unit(benchmark::kMicrosecond);

// A page of successive dates: the Earth's and seven bodies' day fits of 30
// dates one after the other, from the series (range(0) = 0) or from the long
// pieces of one Spannenfits (1).
void GenauFolgetage(benchmark::State& state) {
    const bool lang = state.range(0) == 1;
    JulDatum t0 = kStart;
    for (auto _ : state) {
        const Spannenfits spannen;
        for (int tag = 0; tag < 30; ++tag) {
            const JulDatum a = t0 + tag;
            const Erdbahn e = ErdbahnBerechnen(a, a + 1.0L, lang ? &spannen : nullptr);
            for (int k = -1; k <= 5; ++k)
                benchmark::DoNotOptimize(TagesbahnBerechnen(static_cast<Koerper>(k), e, lang ? &spannen : nullptr));
        }
        t0 += 30.0L + kTagSchritt;
    }
}
BENCHMARK(GenauFolgetage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
    const auto objekt = static_cast<Koerper>(state.range(0));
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
    const auto objekt = static_cast<Koerper>(state.range(0));
    const Beobachter ort = BeobachterAnlegen(7.19, 51.74);
    const JulDatum t0 = kStart - 1.0L / 24.0L;
    const Tagesbahn b = TagesbahnBerechnen(objekt, ErdbahnBerechnen(t0, t0 + 1.0L));
    for (auto _ : state) {
        const Tageslauf l = GenauAufKulmUnt(b, ort, t0, 1.0f);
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
            for (const Koerper objekt : kKoerper) {
                if (!GenauKoerper(objekt)) continue;
                const Tagesbahn b = TagesbahnBerechnen(objekt, e);
                benchmark::DoNotOptimize(GenauAufKulmUnt(b, ort, t0, 1.0f));
                benchmark::DoNotOptimize(TagesbahnOrt(b, datum, Bezug::AstrometrischJ2000));
                benchmark::DoNotOptimize(TagesbahnOrt(b, datum, Bezug::ScheinbarDatum));
                benchmark::DoNotOptimize(TagesbahnHorizont(b, ort, datum));
                if (objekt == Koerper::Sonne) {
                    for (const double tiefe : {6.0, 12.0, 18.0, 9.0}) {
                        benchmark::DoNotOptimize(GenauDaemmerungSuche(b, ort, t0, 1.0f, tiefe));
                    }
                }
            }
        }
        jd += kTagSchritt;
    }
}
BENCHMARK(GenauTagestabelle)->Unit(benchmark::kMillisecond);

// Whole precise runs, settings to finished file, in-process: the INI written
// before each run (outside the timing) with a new date, as a user's file
// (an old modification time), the echo off.
//   Tagestabelle: the ten bodies with the default columns, the twilight
//                 table and the second table (Tabelle=1);
//   AlleSpalten:  the same with every column of every body and of the
//                 twilight table;
//   Komet:        the default columns with a comet as the eleventh body
//                 (an Encke-like test orbit, its perihelion 1968 moved to the date).
std::string GenauLaufIni(bool alle_spalten, bool komet, JulDatum startdat) {
    static const char* const kSchalter[] = {"Wochentag",  "Datum",       "Uhrzeit",   "RaDe",      "StdwDe",
                                            "EklipKoor",  "AzimKoor",    "AufKulmUnt", "AEDaemm",   "Entfernung",
                                            "Elongation", "Helligkeit",  "Durchmesser", "Mondphase", "Mondalter",
                                            "PhysEph"};
    char datum[40];
    std::snprintf(datum, sizeof datum, "%.5Lf", startdat);
    std::string schalter;
    if (alle_spalten)
        for (const char* k : kSchalter) schalter += std::string(k) + "=1\n";
    std::string ini = std::string("[Astronomieprogramm Einstellungen]\nGenauigkeit=hoch\nEchoOutput=0\n"
                                  "Tabelle=1\nDeltaTab=7\nAequinTag=1\nStartdat=") +
                      datum + "\n" + schalter;
    for (const char* k : {"Sonne", "Mond", "Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun", "Pluto"})
        ini += std::string("[Jahrbucheinstellungen ") + k + "]\nObjDarstell=1\n" + schalter;
    if (komet) {
        char t[40];
        std::snprintf(t, sizeof t, "%.5Lf", startdat + 30.0L);
        ini += std::string("[Komet]\nName=Test-Encke\nT=") + t +
               "\nq=0.331\ne=0.8502\ni=11.9\nKnoten=331.7\nPerihel=184.3\nAequinoktium=2000\nH=10.5\nK=4.5\n";
    }
    return ini;
}

void GenauGanzerLauf(benchmark::State& state) {
    static const std::unique_ptr<ArbeitsVerzeichnis> verz = [] {
        ::setenv("SOURCE_DATE_EPOCH", "1734775200", 1);
        return std::make_unique<ArbeitsVerzeichnis>();
    }();
    const bool alle = state.range(0) == 1;
    const bool komet = state.range(0) == 2;
    JulDatum startdat = kStart;
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream("zylmarek.ini", std::ios::trunc) << GenauLaufIni(alle, komet, startdat);
        const utimbuf alt{0, 0};
        ::utime("zylmarek.ini", &alt);
        startdat += kTagSchritt;
        state.ResumeTiming();
        benchmark::DoNotOptimize(report::ProgrammLauf());
    }
}
// range(0): 0 Tagestabelle, 1 AlleSpalten, 2 Komet
BENCHMARK(GenauGanzerLauf)->ArgName("fall")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
