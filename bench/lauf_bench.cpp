// The cost of one engine line and of a whole run, in-process.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <utime.h>

#include "astro/koerper.h"
#include "platform/uhr.h"
#include "report/durchlauf.h"
#include "report/lauf.h"
#include "settings/arbeitsverzeichnis.h"
#include "settings/einstellungen.h"
#include "settings/ini.h"

namespace {

// An INI file as a user has it: written long before the run.
void IniSchreiben(const char* inhalt) {
    std::ofstream("zylmarek.ini") << inhalt;
    const utimbuf alt{0, 0};
    ::utime("zylmarek.ini", &alt);
}

// The run's files go to a scratch directory that is the current directory
// from the first benchmark on and goes with the process.
void ImArbeitsverzeichnis() {
    static const std::unique_ptr<ArbeitsVerzeichnis> verz = [] {
        ::setenv("SOURCE_DATE_EPOCH", "1734775200", 1);
        return std::make_unique<ArbeitsVerzeichnis>();
    }();
}

// One Moon line with every column, as the object table makes it: the width
// check, the engine, the line writer into /dev/null (the echo off).
void BM_EphemeridenZeileMondAlleSpalten(benchmark::State& state) {
    ImArbeitsverzeichnis();
    IniSchreiben("[Astronomieprogramm Einstellungen]\nEchoOutput=0\n");
    const platform::Uhrzeit jetzt = platform::UhrLesen();
    settings::EinstellungsSatz e = *settings::EinstellungenLaden("zylmarek.ini", jetzt).einstellungen;
    e.AequinTag = true;  // no question about the hour angle
    const report::Laufkontext lauf(jetzt, std::move(e));
    const settings::EinstellungsSatz& s = lauf.einstellungen;
    const report::Tafelzustand tafel{s.AktDatum, s.Zeitzone, s.DaemmTiefe, s.AktPlanet};
    report::Berichtschreiber bericht(false, false);
    bericht.Erzeugen("/dev/null");
    const settings::ObjektEinstellungen mond{
        .optionen = {.ObjDarstell = true, .Wochentag = true, .Datum = true, .Uhrzeit = true, .RaDe = true,
                     .StdwDe = true, .EklipKoor = true, .AzimKoor = true, .AufKulmUnt = true, .AEDaemm = true,
                     .Entfernung = true, .Elongation = true, .Helligkeit = true, .Durchmesser = true,
                     .Mondphase = true, .Mondalter = true, .PhysEph = true},
        .MondTopozentrisch = true,
    };
    const astro::Objekt objekt = astro::Objekt::Von(astro::Koerper::Mond);
    for (auto _ : state) report::KoerperZeile(lauf, bericht, tafel, objekt, mond, "Mond     ", nullptr);
    bericht.Schliessen();
}
BENCHMARK(BM_EphemeridenZeileMondAlleSpalten);

// Settings to finished file: the default report (with the echo off), a fresh
// run object each time.
void BM_GanzerLaufVorgabe(benchmark::State& state) {
    ImArbeitsverzeichnis();
    IniSchreiben("[Astronomieprogramm Einstellungen]\nEchoOutput=0\n");
    for (auto _ : state) benchmark::DoNotOptimize(report::ProgrammLauf());
}
BENCHMARK(BM_GanzerLaufVorgabe);

// The same run with the report going to /dev/null: everything but the file
// system's work for the report (the unnamed file, its sync, link and rename).
void BM_GanzerLaufOhneDatei(benchmark::State& state) {
    ImArbeitsverzeichnis();
    IniSchreiben("[Astronomieprogramm Einstellungen]\nEchoOutput=0\nAusgabefile=/dev/null\n");
    for (auto _ : state) benchmark::DoNotOptimize(report::ProgrammLauf());
}
BENCHMARK(BM_GanzerLaufOhneDatei);

// An INI file with every switch of every section on (some 200 keys), as
// bench/frisch/frisch.sh writes for its case "alle".
std::string AlleSchalterIni() {
    const char* const schluessel[] = {"Wochentag", "Datum", "Uhrzeit", "RaDe", "StdwDe", "EklipKoor",
                                      "AzimKoor", "AufKulmUnt", "AEDaemm", "Entfernung", "Elongation",
                                      "Helligkeit", "Durchmesser", "Mondphase", "Mondalter", "PhysEph"};
    std::string ini = "[Astronomieprogramm Einstellungen]\r\nAequinTag=1\r\nTabelle=1\r\nEchoOutput=0\r\n";
    for (const char* k : schluessel) ini += std::string(k) + "=1\r\n";
    for (int n = static_cast<int>(astro::Koerper::Sonne); n <= static_cast<int>(astro::Koerper::Pluto); ++n) {
        ini += std::string("[") + settings::kSektionsVorsatz + astro::Daten(static_cast<astro::Koerper>(n)).name +
               "]\r\nObjDarstell=1\r\n";
        for (const char* k : schluessel) ini += std::string(k) + "=1\r\n";
    }
    return ini;
}

// Every switch of every body section looked up once in that file (what the
// loading reads once per run), the file read and indexed beforehand.
void BM_IniAlleSchalterLesen(benchmark::State& state) {
    ImArbeitsverzeichnis();
    IniSchreiben(AlleSchalterIni().c_str());
    const settings::IniLadung l = settings::IniLaden("zylmarek.ini");
    const platform::ProfilAbbild& a = l.dateien->Abbild();
    std::vector<std::string> sektionen;
    for (int n = static_cast<int>(astro::Koerper::Sonne); n <= static_cast<int>(astro::Koerper::Pluto); ++n)
        sektionen.push_back(settings::kSektionsVorsatz +
                            std::string(astro::Daten(static_cast<astro::Koerper>(n)).name));
    for (auto _ : state)
        for (const std::string& s : sektionen) benchmark::DoNotOptimize(settings::JahrbuchOptionenLesen(a, s));
}
BENCHMARK(BM_IniAlleSchalterLesen);

// The settings value of that file from its snapshot: every key read, and the
// one pass of warnings over some 200 key lines (none to tell).
void BM_EinstellungenAusAlleSchalter(benchmark::State& state) {
    ImArbeitsverzeichnis();
    const settings::IniDateien d = settings::IniDateien::AusText(AlleSchalterIni());
    const platform::Uhrzeit jetzt = platform::UhrLesen();
    for (auto _ : state) benchmark::DoNotOptimize(settings::EinstellungenAus(d, jetzt));
}
BENCHMARK(BM_EinstellungenAusAlleSchalter);

// Settings to finished file with every column of every body and the second
// table: the lookups of a file with some 200 keys, and the most work per run.
void BM_GanzerLaufAlleSpalten(benchmark::State& state) {
    ImArbeitsverzeichnis();
    IniSchreiben(AlleSchalterIni().c_str());
    for (auto _ : state) benchmark::DoNotOptimize(report::ProgrammLauf());
}
BENCHMARK(BM_GanzerLaufAlleSpalten);

}  // namespace
