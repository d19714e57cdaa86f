// The report and its three data files put in place as one step: failures
// injected with strace at a counted flush, rename or open, and signals at a
// rename. Each row asserts the exit status (or the signal), which files are
// new and which kept their old contents, and that no temporary file is left.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/lauf_hilfe.h"

namespace {

using e2e::TempVerzeichnis;

const char* const kDateien[] = {"werte.json", "werte.ics", "werte.csv", "ZylMarek.htm"};
const std::string kIni =
    "[Astronomieprogramm Einstellungen]\nEchoOutput=0\nJSONfile=werte.json\nICSfile=werte.ics\nCSVfile=werte.csv\n";

bool StraceDa() {
    static const bool da = std::system("strace -V >/dev/null 2>&1") == 0;
    return da;
}

struct Lauf {
    int status = -1;  // exit status, -1 when ended by a signal
    int signal = 0;
    std::string fehler;
    std::vector<std::string> spur;  // the traced calls (trace=…)
};

// The program in `dir` under strace with the injections; `spur` the calls to
// trace into Lauf::spur.
Lauf Starten(const TempVerzeichnis& dir, const std::vector<std::string>& injektionen, const std::string& spur = "") {
    const TempVerzeichnis protokoll;  // the trace and standard error, outside the run's directory
    std::string befehl = "cd '" + dir.pfad() + "' && SOURCE_DATE_EPOCH=1734775200 LC_ALL=C "
                         // (the leak check of a sanitizer build does not work under ptrace)
                         "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" exec strace -o '" +
                         protokoll.datei("spur.log") + "'";
    // (a trace filter would keep the injections from calls it leaves out)
    if (!spur.empty()) befehl += " -e trace=" + spur;
    for (const std::string& i : injektionen) befehl += " -e " + i;
    befehl += " '" ZYL_BINARY "' </dev/null >/dev/null 2>'" + protokoll.datei("fehler.log") + "'";
    Lauf l;
    const int w = std::system(befehl.c_str());
    if (WIFEXITED(w)) l.status = WEXITSTATUS(w);
    if (WIFSIGNALED(w)) l.signal = WTERMSIG(w);
    l.fehler = protokoll.lesen("fehler.log");
    std::istringstream s(protokoll.lesen("spur.log"));
    for (std::string z; std::getline(s, z);)
        if (!z.empty() && z[0] != '+' && z[0] != '-') l.spur.push_back(z);
    return l;
}

// The scene: the INI and an old version of each of the four files.
void Anlegen(const TempVerzeichnis& dir) {
    dir.schreiben("zylmarek.ini", kIni);
    for (const char* d : kDateien) dir.schreiben(d, std::string("alt ") + d);
}

// The number of the call in the trace whose line holds `was` (1 = the first).
std::string Nummer(const std::vector<std::string>& spur, const std::string& was, int welche = 1) {
    for (std::size_t k = 0; k < spur.size(); ++k)
        if (spur[k].find(was) != std::string::npos && --welche == 0) return std::to_string(k + 1);
    ADD_FAILURE() << "no call with " << was;
    return "0";
}

class Gemeinsam : public ::testing::Test {
protected:
    void SetUp() override {
        if (!StraceDa()) GTEST_SKIP() << "strace is not installed";
    }
};

TEST_F(Gemeinsam, FehlerVorUndZwischenDenUmbenennungen) {
    struct Fall {
        const char* name;
        std::string injektion;
        int status;        // exit status, or 0 with a signal
        int signal;        // the signal that ends the run, or 0
        const char* meldung;  // in standard error
        int neu;           // how many of kDateien (in their order) are new, the rest old
        bool benannt = false;  // the report's temporary file named from the start (no O_TMPFILE)
    };
    const Fall faelle[] = {
        {"the first flush fails", "inject=fdatasync:error=EIO:when=1", 1, 0, "werte.json", 0},
        {"the second file's flush fails", "inject=fdatasync:error=EIO:when=2", 1, 0, "werte.ics", 0},
        {"the report's flush fails, last", "inject=fdatasync:error=ENOSPC:when=4", 1, 0, "ZylMarek.htm", 0},
        {"a full disk at the second name", "inject=linkat:error=ENOSPC:when=2", 1, 0, "werte.ics", 0},
        {"the second rename fails", "inject=renameat:error=EIO:when=2", 1, 0, "werte.ics", 1},
        {"the report's rename fails, last", "inject=renameat:error=EXDEV:when=4", 1, 0, "ZylMarek.htm", 3},
        {"the directory's sync fails, after every rename", "inject=fsync:error=EIO", 1, 0, "nicht gesichert", 4},
        // four named temporary files at once, three of them still to go
        {"TERM at the second rename", "inject=renameat:signal=TERM:error=EINTR:when=2", -1, SIGTERM, "", 1},
        {"INT at the first rename", "inject=renameat:signal=INT:error=EINTR:when=1", -1, SIGINT, "", 0},
        {"HUP at the report's rename", "inject=renameat:signal=HUP:error=EINTR:when=4", -1, SIGHUP, "", 3},
        // the report's temporary file named while it is written (its directory
        // takes no unnamed file), the data files' named before the renames
        {"no unnamed report, TERM at the first rename", "inject=renameat:signal=TERM:error=EINTR:when=1", -1,
         SIGTERM, "", 0, true},
        {"no unnamed report, the third flush fails", "inject=fdatasync:error=EIO:when=3", 1, 0, "werte.csv", 0,
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TempVerzeichnis dir;
        Anlegen(dir);
        std::vector<std::string> injektionen = {f.injektion};
        if (f.benannt) {
            // the report's O_TMPFILE comes after the three data files' probes
            const Lauf probe = Starten(dir, {}, "openat");
            Anlegen(dir);
            injektionen.push_back("inject=openat:error=EOPNOTSUPP:when=" + Nummer(probe.spur, "O_TMPFILE", 4));
        }
        const Lauf l = Starten(dir, injektionen);
        EXPECT_EQ(l.status, f.status) << l.fehler;
        EXPECT_EQ(l.signal, f.signal) << l.fehler;
        EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
        for (int i = 0; i < 4; ++i) {
            const bool alt = dir.lesen(kDateien[i]) == std::string("alt ") + kDateien[i];
            EXPECT_EQ(alt, i >= f.neu) << kDateien[i];
        }
        // nothing left behind: the INI and the four files
        EXPECT_EQ(dir.eintraege().size(), 5u);
        EXPECT_EQ(dir.lesen("zylmarek.ini"), kIni);
    }
}

// The files of one directory share its sync; a data file elsewhere syncs its
// own directory. The data files renamed before the report.
TEST_F(Gemeinsam, EinSyncJeVerzeichnis) {
    struct Fall {
        const char* name;
        std::string zeilen;
        std::size_t syncs;
    };
    const Fall faelle[] = {
        {"the report alone", "", 1},
        {"four files in one directory", "JSONfile=werte.json\nICSfile=werte.ics\nCSVfile=werte.csv\n", 1},
        {"the JSON in a directory of its own", "JSONfile=daten/werte.json\nCSVfile=werte.csv\n", 2},
        {"the data files together elsewhere", "JSONfile=daten/werte.json\nICSfile=daten/../daten/werte.ics\n", 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TempVerzeichnis dir;
        std::filesystem::create_directory(dir.datei("daten"));
        dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nEchoOutput=0\n" + f.zeilen);
        const Lauf l = Starten(dir, {}, "fsync,fdatasync,renameat");
        EXPECT_EQ(l.status, 0) << l.fehler;
        std::size_t syncs = 0, flushes = 0;
        std::vector<std::string> reihe;  // the calls in their order: F flush, R rename, S sync
        for (const std::string& z : l.spur) {
            if (z.rfind("fsync(", 0) == 0) ++syncs, reihe.push_back("S");
            if (z.rfind("fdatasync(", 0) == 0) ++flushes, reihe.push_back("F");
            if (z.rfind("renameat(", 0) == 0) reihe.push_back(z.find("ZylMarek.htm") != std::string::npos ? "B" : "R");
        }
        EXPECT_EQ(syncs, f.syncs);
        // every flush before the first rename, the report renamed last, then the syncs
        std::string folge;
        for (const std::string& r : reihe) folge += r;
        const std::size_t n = flushes;
        EXPECT_EQ(folge, std::string(n, 'F') + std::string(n - 1, 'R') + "B" + std::string(f.syncs, 'S'));
    }
}

}  // namespace
