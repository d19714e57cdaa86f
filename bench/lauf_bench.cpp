// The cost of one engine line and of a whole run, in-process.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include "lines/ephemeriden.h"
#include "report/ausgabe.h"
#include "report/lauf.h"
#include "settings/einstellungen.h"

namespace {

using settings::Einstellungen;

// An INI file as a user has it: written long before the run.
void IniSchreiben(const char* inhalt) {
    std::ofstream("zylmarek.ini") << inhalt;
    const utimbuf alt{0, 0};
    ::utime("zylmarek.ini", &alt);
}

// A scratch directory that the run's files go to; the process stays in it,
// and the directory goes when the process ends.
std::string g_arbeit;

void ArbeitsVerzeichnis() {
    if (!g_arbeit.empty()) return;
    std::string muster = (std::filesystem::temp_directory_path() / "zyl_bench_XXXXXX").string();
    if (::mkdtemp(muster.data()) == nullptr) std::abort();
    if (::chdir(muster.c_str()) != 0) std::abort();
    ::setenv("SOURCE_DATE_EPOCH", "1734775200", 1);
    g_arbeit = muster;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(g_arbeit, ec);
    });
}

void BM_EphemeridenZeileMondAlleSpalten(benchmark::State& state) {
    ArbeitsVerzeichnis();
    IniSchreiben("[Astronomieprogramm Einstellungen]\nEchoOutput=0\n");
    Einstellungen.IniName = "zylmarek.ini";
    settings::EinstellungenLaden();
    report::EchoOutput = false;
    report::AusgabeOeffnen("/dev/null");
    Einstellungen.Optionen = {true, true, true, true, true, true, true, true, true,
                              true, true, true, true, true, true, true, true};
    Einstellungen.AequinTag = true;  // no question about the hour angle
    Einstellungen.MondTopozentrisch = true;
    Einstellungen.Objekt = 0;
    report::JahrbuchModus = true;
    for (auto _ : state) {
        report::ZeilenText = "Mond     ";
        lines::EphemeridenZeile();
        benchmark::DoNotOptimize(report::ZeilenText.data());
    }
    report::AusgabeSchliessen();
}
BENCHMARK(BM_EphemeridenZeileMondAlleSpalten);

// Settings to finished file: the default report (with the echo off).
void BM_GanzerLaufVorgabe(benchmark::State& state) {
    ArbeitsVerzeichnis();
    IniSchreiben("[Astronomieprogramm Einstellungen]\nEchoOutput=0\n");
    for (auto _ : state) {
        report::JahrbuchModus = false;
        lines::LetzteOrtsZeile.clear();
        benchmark::DoNotOptimize(report::ProgrammLauf());
    }
}
BENCHMARK(BM_GanzerLaufVorgabe);

}  // namespace
