// A period page in-process, per day: the values of a month (every body
// shown, the twilight) in each mode, and the same written as the fixed-width
// page into /dev/null.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <utime.h>

#include "platform/uhr.h"
#include "report/lauf.h"
#include "report/zeitraum.h"
#include "settings/arbeitsverzeichnis.h"
#include "settings/einstellungen.h"

namespace {

void ImArbeitsverzeichnis() {
    static const std::unique_ptr<ArbeitsVerzeichnis> verz = [] {
        ::setenv("SOURCE_DATE_EPOCH", "1734775200", 1);
        return std::make_unique<ArbeitsVerzeichnis>();
    }();
}

// The run of a month page with every body in the mode (Entwurf or hoch).
std::unique_ptr<report::Laufkontext> MonatsLauf(const char* modus) {
    ImArbeitsverzeichnis();
    std::ofstream("zylmarek.ini") << "[Astronomieprogramm Einstellungen]\nEchoOutput=0\nZeitraum=Monat\n"
                                     "Startdat=2461480\nGenauigkeit="
                                  << modus
                                  << "\n[Jahrbucheinstellungen Uranus]\nObjDarstell=1\n"
                                     "[Jahrbucheinstellungen Neptun]\nObjDarstell=1\n"
                                     "[Jahrbucheinstellungen Pluto]\nObjDarstell=1\n";
    const utimbuf alt{0, 0};
    ::utime("zylmarek.ini", &alt);
    const platform::Uhrzeit jetzt = platform::UhrLesen();
    return std::make_unique<report::Laufkontext>(jetzt,
                                                 *settings::EinstellungenLaden("zylmarek.ini", jetzt).einstellungen);
}

// Every body's line and events and the twilight of each date (a new run's
// context each round, so no fit of the month is kept); per date.
void BM_ZeitraumTag(benchmark::State& state, const char* modus) {
    std::size_t tage = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::unique_ptr<report::Laufkontext> lauf = MonatsLauf(modus);
        state.ResumeTiming();
        const report::Zeitraumwerte w = report::ZeitraumBerechnen(*lauf, false);
        tage += w.kalender.tage.size();
        benchmark::DoNotOptimize(w.bloecke.data());
    }
    state.counters["Tag"] = benchmark::Counter(static_cast<double>(tage), benchmark::Counter::kIsRate |
                                                                                benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_ZeitraumTag, entwurf, "Entwurf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZeitraumTag, hoch, "hoch")->Unit(benchmark::kMillisecond);

// The same values written as the fixed-width page (the report to /dev/null); per date.
void BM_ZeitraumSeiteTag(benchmark::State& state) {
    const std::unique_ptr<report::Laufkontext> lauf = MonatsLauf("Entwurf");
    const report::Zeitraumwerte w = report::ZeitraumBerechnen(*lauf, false);
    report::Berichtschreiber bericht(false, false);
    bericht.Erzeugen("/dev/null");
    for (auto _ : state) report::ZeitraumSeite(*lauf, bericht, w);
    bericht.Schliessen();
    state.counters["Tag"] = benchmark::Counter(static_cast<double>(state.iterations() * w.kalender.tage.size()),
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ZeitraumSeiteTag)->Unit(benchmark::kMillisecond);

}  // namespace
