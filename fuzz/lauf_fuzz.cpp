// Fuzz target: one whole run, from an arbitrary INI file and start and end
// file to the finished report, in a private directory.
//
// Input: the INI text, optionally followed by a line "%%" and the start file,
// and another line "%%" and the end file; a part that is absent leaves its
// file absent.
//
// The run is made in this process, so that libFuzzer sees the coverage of
// every input. A file error would end the process (exit status 1) and, as
// root, an INI file naming any path could overwrite any file, so the names of
// the files are fixed: the INI text is written behind a first "Ini" section
// and a first main section that name zylmarek.ini itself, ZylMarek.htm,
// Start.txt, End.txt and the data files. The reader takes the first section
// of a name and the first key of a name in it, so the input cannot change
// these; its lines before its first section line are keys
// of the main section, and every other section is its own. Settings are thus
// fuzzed in full, file names not (the end-to-end tests cover those).
//
// Besides the sanitizers, the run must return 0 and leave exactly the report
// and the data files in the directory; the report's lines all end in CR LF, and it holds the
// start and end file, line by line, around the markers (with Vorlage=1 a line
// with a placeholder may hold its values instead); run again, the same
// input gives the same report.

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/arbeitsplatz.h"
#include "platform/zeichensatz.h"
#include "report/ausgabe.h"
#include "report/lauf.h"
#include "settings/berichtsform.h"
#include "settings/ini.h"
#include "settings/zeitraum.h"

namespace {

constexpr int32_t kMaxFuzzTage = 31;  // the longest period page a fuzz input runs [local dates]

constexpr std::string_view kTrenner = "\n%%\n";
constexpr std::string_view kFesteNamen =
    "[Ini]\n"
    "IniFile=zylmarek.ini\n"
    "[Astronomieprogramm Einstellungen]\n"
    "Ausgabefile=ZylMarek.htm\n"
    "Startfile=Start.txt\n"
    "Endfile=End.txt\n"
    "JSONfile=Werte.json\n"
    "ICSfile=Werte.ics\n"
    "CSVfile=Werte.csv\n";
constexpr std::string_view kStartMarke = "<!Start ZYLMAREK-Insertion ***************************>";
constexpr std::string_view kEndMarke = "<!End ZYLMAREK-Insertion ***************************>";

constexpr unsigned kWiederholungAlle = 16;  // every 16th input runs twice
unsigned long g_laeufe = 0;

void Pruefen(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "lauf_fuzz: check failed: %s\n", was);
        std::abort();
    }
}

void Schreiben(const char* name, std::string_view inhalt) {
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    f.write(inhalt.data(), std::streamsize(inhalt.size()));
    Pruefen(bool(f), "writing an input file");
}

std::string Lesen(const char* name) {
    std::ifstream f(name, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The lines of a start or end file as the run reads them: split at LF, one CR
// before it dropped; an empty file is one empty line. German letters as
// entities: those of Windows-1252, or those of UTF-8 in a UTF-8 report; the
// HTML tables' report (roh) keeps the bytes.
std::vector<std::string> KopierteZeilen(std::string_view inhalt, bool utf8, bool roh) {
    std::vector<std::string> z;
    do {
        const std::size_t lf = inhalt.find('\n');
        std::string zeile(inhalt.substr(0, lf));
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (roh) {
            z.push_back(zeile);
        } else if (utf8) {
            std::string e;
            platform::Utf8Entitaeten u;
            u.Anhaengen(e, zeile);
            u.Ende(e);
            z.push_back(e);
        } else {
            z.push_back(report::EntitaetenErsetzen(zeile));
        }
        inhalt.remove_prefix(lf == std::string_view::npos ? inhalt.size() : lf + 1);
    } while (!inhalt.empty());
    return z;
}

// The report's lines; every line must end in CR LF.
std::vector<std::string> BerichtsZeilen(std::string_view bericht) {
    std::vector<std::string> z;
    while (!bericht.empty()) {
        const std::size_t lf = bericht.find('\n');
        Pruefen(lf != std::string_view::npos && lf > 0 && bericht[lf - 1] == '\r',
                "every report line ends in CR LF");
        z.emplace_back(bericht.substr(0, lf - 1));
        bericht.remove_prefix(lf + 1);
    }
    return z;
}

std::set<std::string> Eintraege() {
    std::set<std::string> namen;
    DIR* d = ::opendir(".");
    Pruefen(d != nullptr, "listing the directory");
    while (const dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") namen.insert(n);
    }
    ::closedir(d);
    return namen;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::ArbeitsplatzAnlegen(argc, argv, "zyl_lauf_fuzz");
    ::setenv("SOURCE_DATE_EPOCH", "1734775200", 1);  // 2024-12-21 10:00 UTC
    ::setenv("XDG_CONFIG_HOME", fuzz::Platz().verz.c_str(), 1);
    ::setenv("HOME", fuzz::Platz().verz.c_str(), 1);
    // The echo of the report goes nowhere; questions of the line engine find
    // no terminal and count as answered No.
    const int null_aus = ::open("/dev/null", O_WRONLY);
    const int null_ein = ::open("/dev/null", O_RDONLY);
    if (null_aus < 0 || null_ein < 0 || ::dup2(null_aus, 1) < 0 || ::dup2(null_ein, 0) < 0) std::abort();
    ::close(null_aus);
    ::close(null_ein);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
    const fuzz::ImArbeitsplatz hier;
    std::string_view rest(reinterpret_cast<const char*>(daten), groesse);
    std::string_view ini = rest.substr(0, rest.find(kTrenner));
    std::optional<std::string_view> start, ende;
    if (ini.size() < rest.size()) {
        rest.remove_prefix(ini.size() + kTrenner.size());
        start = rest.substr(0, rest.find(kTrenner));
        if (start->size() < rest.size()) ende = rest.substr(start->size() + kTrenner.size());
    }

    Schreiben("zylmarek.ini", std::string(kFesteNamen) + std::string(ini));
    if (start) Schreiben("Start.txt", *start);
    else ::unlink("Start.txt");
    if (ende) Schreiben("End.txt", *ende);
    else ::unlink("End.txt");
    for (const char* name : {"ZylMarek.htm", "Werte.json", "Werte.ics", "Werte.csv", "Werte-ereignisse.csv",
                             "Werte-daemmerung.csv", "Werte-naechte.csv"}) {
        ::unlink(name);
    }

    // A period page longer than a month (a year, up to 3660 dates) would take
    // the fuzzer's time of thousands of inputs, in the precise mode beyond its
    // time limit: such an input is left out (the end-to-end tests run years).
    {
        const settings::IniLadung vorab = settings::IniLaden("zylmarek.ini");
        if (vorab.dateien) {
            const settings::Zeitraumwahl z = settings::ZeitraumLesen(vorab.dateien->Abbild());
            if (z.art == settings::Zeitraumart::Jahr || (z.art == settings::Zeitraumart::Tage && z.tage > kMaxFuzzTage))
                return 0;
        }
    }

    // Every run is a fresh run object: nothing to reset between inputs.
    Pruefen(report::ProgrammLauf() == 0, "the run returns 0");
    // Now and then (always for the first input, so a replayed input is checked)
    // the same run again: state left over in the process from a run, or a value
    // read before it was set, shows as a different report.
    if (g_laeufe++ % kWiederholungAlle == 0) {
        const std::string erster = Lesen("ZylMarek.htm");
        Pruefen(report::ProgrammLauf() == 0, "the run returns 0");
        Pruefen(Lesen("ZylMarek.htm") == erster, "the same input gives the same report");
    }

    const settings::IniLadung l = settings::IniLaden("zylmarek.ini");
    std::set<std::string> erwartet = {"zylmarek.ini", "ZylMarek.htm", "Werte.json", "Werte.ics", "Werte.csv"};
    if (start) erwartet.insert("Start.txt");
    if (ende) erwartet.insert("End.txt");
    // the sky events' CSV file beside the values' one
    if (l.dateien && settings::LeseIniBool(l.dateien->Abbild(), settings::kHauptSektion, "Ereignisse", false)) {
        erwartet.insert("Werte-ereignisse.csv");
    }
    // a period page's twilight and night table beside it
    if (l.dateien && settings::ZeitraumLesen(l.dateien->Abbild()).art != settings::Zeitraumart::Keiner) {
        erwartet.insert("Werte-daemmerung.csv");
        if (settings::LeseIniBool(l.dateien->Abbild(), settings::kHauptSektion, "Naechte", true))
            erwartet.insert("Werte-naechte.csv");
    }
    Pruefen(Eintraege() == erwartet, "the report and the input files, nothing else, are left");

    const std::vector<std::string> z = BerichtsZeilen(Lesen("ZylMarek.htm"));
    // the character set the run read
    const bool utf8 = l.dateien && settings::ZeichensatzLesen(l.dateien->Abbild()) == settings::Zeichensatz::Utf8;
    // the HTML tables: no <PRE> lines around them
    const bool html = l.dateien && settings::TabellenformLesen(l.dateien->Abbild()) == settings::Tabellenform::Html;
    const std::size_t pre = html ? 0 : 1;
    // a template's lines with a placeholder hold values instead: one line still for each
    const bool vorlage =
        l.dateien && settings::LeseIniBool(l.dateien->Abbild(), settings::kHauptSektion, "Vorlage", false);
    const auto kopiert = [&](const std::string& ist, const std::string& soll) {
        return ist == soll || (vorlage && soll.find("{{") != std::string::npos);
    };
    const std::vector<std::string> kopf = start ? KopierteZeilen(*start, utf8, html) : std::vector<std::string>{};
    const std::vector<std::string> fuss = ende ? KopierteZeilen(*ende, utf8, html) : std::vector<std::string>{};
    Pruefen(z.size() >= 2 + kopf.size() + 2 + 2 * pre + fuss.size(), "the report has its frame");
    Pruefen(z[0].rfind("<!Created with ", 0) == 0 && z[1].rfind("<!Date ", 0) == 0, "comment header");
    // the precise mode's comment line after the date line
    const std::size_t k0 = z.size() >= 3 + kopf.size() + 2 + 2 * pre + fuss.size() &&
                                   z[2].rfind("<!Genauigkeit hoch", 0) == 0 && z[3 + kopf.size()] == kStartMarke
                               ? 3
                               : 2;
    for (std::size_t k = 0; k < kopf.size(); ++k) Pruefen(kopiert(z[k0 + k], kopf[k]), "start file copied");
    Pruefen(z[k0 + kopf.size()] == kStartMarke && (html || z[k0 + 1 + kopf.size()] == "<PRE>"), "start marker");
    const std::size_t nach = z.size() - fuss.size();
    Pruefen(z[nach - 1 - pre] == kEndMarke && (html || z[nach - 1] == "</PRE>"), "end marker");
    // the HTML tables are UTF-8 throughout
    if (html)
        for (std::size_t k = k0 + kopf.size(); k < nach; ++k)
            Pruefen(platform::NachUtf8(z[k]) == z[k], "the HTML tables are UTF-8");
    for (std::size_t k = 0; k < fuss.size(); ++k) Pruefen(kopiert(z[nach + k], fuss[k]), "end file copied");
    return 0;
}
