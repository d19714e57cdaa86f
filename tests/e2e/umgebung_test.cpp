// The built program in a careless, shared, hostile environment: planted links,
// devices and FIFOs, closed standard descriptors, streams as the report,
// signals, broken pipes, full devices, resource limits, huge and unreadable
// files, long names. One row per case; each asserts the sound outcome: the
// exit status (or the signal), the report (new and complete, or the old one
// kept), no temporary file left anywhere, and the message.
//
// Everything is deterministic: signals and I/O errors are injected with strace
// at a counted system call, nothing waits or sleeps. Rows that need strace,
// root (to own files as other users, make device nodes) or a switch to an
// unprivileged user skip with the reason when that is not at hand.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/lauf_hilfe.h"

extern char** environ;

namespace {

using e2e::TempVerzeichnis;

const std::string kH = "[Astronomieprogramm Einstellungen]\n";
const std::string kAlt = "der alte Bericht\r\n";
const std::string kEndMarke = "<!End ZYLMAREK-Insertion ***************************>\r\n</PRE>\r\n";
constexpr double kZeitlimitS = 30.0;  // hang guard only
constexpr uid_t kNobody = 65534;
constexpr uid_t kDaemon = 1;

// ------------------------------------------------------------------ running

struct Aufruf {
    std::vector<std::string> vorsatz;  // a program the binary runs under (strace ...)
    std::vector<std::string> args;
    std::vector<std::string> env;      // "NAME=value" set, "NAME" removed
    std::string verz;                  // working directory below the test directory ("" itself)
    enum class Aus { Rohr, RohrOhneLeser, Datei, Pfad, Zu } aus = Aus::Rohr;
    std::string aus_pfad;              // Datei: appended to; Pfad: opened for writing
    bool ein_zu = false, fehler_zu = false;
    std::vector<std::pair<int, std::string>> weitere;  // descriptor -> file appended to
    std::vector<std::pair<int, rlim_t>> grenzen;        // resource limits
    std::vector<int> ignoriert;                         // signals ignored when it starts
    std::optional<uid_t> benutzer;                      // run as this user (group of the same number)
    mode_t umask = 022;
};

struct Ende {
    int status = -1;  // exit status, -1 when killed
    int signal = 0;   // the signal that ended it
    bool zeit = false;
    std::string aus, fehler;
};

// The program under test: the built one, or the one ZYL_PRUEFLING names (to
// run the table against another build).
std::string Pruefling() {
    const char* p = std::getenv("ZYL_PRUEFLING");
    return p != nullptr && *p != '\0' ? p : ZYL_BINARY;
}

// TRUE when a child switched to nobody may execute `programm` and enter the
// system's temporary directory, where the rows' directories are.
bool NobodyDarf(const std::string& programm) {
    const std::string temp = std::filesystem::temp_directory_path().string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(1);
        ::_exit(::access(programm.c_str(), X_OK) == 0 && ::access(temp.c_str(), X_OK) == 0 ? 0 : 2);
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    return WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

// The binary as nobody runs it: the built one when nobody may execute it where
// it is; else (a build tree below a directory of mode 0700) a copy in a
// directory of its own below the system's temporary directory. "" with the
// reason in `grund` when there is none.
struct FremdesProgramm {
    std::string pfad, grund;
    std::unique_ptr<TempVerzeichnis> kopie;
};
FremdesProgramm FuerNobody(const std::string& programm) {
    FremdesProgramm f;
    if (::geteuid() != 0) {
        f.grund = "needs root able to switch to the user nobody";
        return f;
    }
    if (NobodyDarf(programm)) {
        f.pfad = programm;
        return f;
    }
    f.kopie = std::make_unique<TempVerzeichnis>("zyl_nobody");
    const std::string ziel = f.kopie->datei("zylmarek");
    std::error_code ec;
    std::filesystem::copy_file(programm, ziel, ec);
    ::chmod(f.kopie->pfad().c_str(), 0755);
    ::chmod(ziel.c_str(), 0755);
    if (!ec && NobodyDarf(ziel)) f.pfad = ziel;
    else
        f.grund = "the user nobody can neither execute " + programm + " nor a copy of it in " + f.kopie->pfad() +
                  ", or cannot enter " + std::filesystem::temp_directory_path().string();
    return f;
}
const FremdesProgramm& ProgrammFuerNobody() {
    static const FremdesProgramm p = FuerNobody(Pruefling());
    return p;
}

// Runs the binary (under a.vorsatz) with the given surroundings.
Ende Starten(const std::string& basis, const Aufruf& a) {
    std::vector<std::string> env = {"SOURCE_DATE_EPOCH=1734775200"};
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "SOURCE_DATE_EPOCH=", 18) != 0) env.push_back(*e);
    for (const std::string& e : a.env) {
        const std::string name = e.substr(0, e.find('='));
        std::erase_if(env, [&](const std::string& v) { return v.compare(0, name.size() + 1, name + "=") == 0; });
        if (e.find('=') != std::string::npos) env.push_back(e);
    }
    if (!a.vorsatz.empty()) {
        // the leak check of a sanitizer build does not work under ptrace
        auto asan = std::find_if(env.begin(), env.end(), [](const std::string& v) { return v.rfind("ASAN_OPTIONS=", 0) == 0; });
        if (asan == env.end()) env.push_back("ASAN_OPTIONS=detect_leaks=0");
        else *asan += ":detect_leaks=0";
    }
    std::vector<std::string> argv_s = a.vorsatz;
    argv_s.push_back(a.benutzer ? ProgrammFuerNobody().pfad : Pruefling());
    argv_s.insert(argv_s.end(), a.args.begin(), a.args.end());
    std::vector<char*> argv, envp;
    for (std::string& s : argv_s) argv.push_back(s.data());
    argv.push_back(nullptr);
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);

    int aus[2], fehl[2];
    if (::pipe(aus) != 0 || ::pipe(fehl) != 0) std::abort();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(aus[1], 1);
        ::dup2(fehl[1], 2);
        ::close_range(3, ~0U, 0);
        const int null = ::open("/dev/null", O_RDONLY);
        ::dup2(null, 0);
        if (null > 2) ::close(null);
        if (::chdir(basis.c_str()) != 0) ::_exit(126);
        // step by step: the path may be longer than PATH_MAX
        std::string rest = a.verz;
        while (!rest.empty()) {
            const std::size_t p = rest.find('/');
            if (::chdir(rest.substr(0, p).c_str()) != 0) ::_exit(126);
            rest = p == std::string::npos ? "" : rest.substr(p + 1);
        }
        for (const auto& [fd, pfad] : a.weitere) {
            const int f = ::open(pfad.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
            if (f < 0 || ::dup2(f, fd) < 0) ::_exit(126);
            if (f != fd) ::close(f);
        }
        if (a.aus == Aufruf::Aus::Datei || a.aus == Aufruf::Aus::Pfad) {
            const int f = ::open(a.aus_pfad.c_str(),
                                 O_WRONLY | (a.aus == Aufruf::Aus::Datei ? O_APPEND | O_CREAT : 0), 0644);
            if (f < 0 || ::dup2(f, 1) < 0) ::_exit(126);
            ::close(f);
        } else if (a.aus == Aufruf::Aus::RohrOhneLeser) {
            // a pipe whose reader has gone, as after `| head -1`
            int r[2];
            if (::pipe(r) != 0 || ::dup2(r[1], 1) < 0) ::_exit(126);
            ::close(r[0]);
            ::close(r[1]);
        } else if (a.aus == Aufruf::Aus::Zu) {
            ::close(1);
        }
        if (a.fehler_zu) ::close(2);
        if (a.ein_zu) ::close(0);
        for (const auto& [r, wert] : a.grenzen) {
            const rlimit g{wert, wert};
            if (::setrlimit(r, &g) != 0) ::_exit(126);
        }
        for (int s : a.ignoriert) ::signal(s, SIG_IGN);
        ::umask(a.umask);
        if (a.benutzer) {
            const gid_t g = gid_t(*a.benutzer);
            if (::setgroups(0, nullptr) != 0 || ::setgid(g) != 0 || ::setuid(*a.benutzer) != 0) ::_exit(126);
        }
        ::execvpe(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(aus[1]);
    ::close(fehl[1]);
    Ende erg;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::duration<double>(kZeitlimitS);
    erg.zeit = e2e::RohreLesen(pid, aus[0], fehl[0], ende, erg.aus, erg.fehler);
    int st = 0;
    ::waitpid(pid, &st, 0);
    if (WIFEXITED(st)) erg.status = WEXITSTATUS(st);
    if (WIFSIGNALED(st)) erg.signal = WTERMSIG(st);
    return erg;
}

// Two texts of perhaps many megabytes: on a difference, only where it starts.
testing::AssertionResult Gleich(const std::string& ist, const std::string& soll) {
    if (ist == soll) return testing::AssertionSuccess();
    std::size_t k = 0;
    while (k < ist.size() && k < soll.size() && ist[k] == soll[k]) ++k;
    return testing::AssertionFailure() << "sizes " << ist.size() << " and " << soll.size() << ", first difference at "
                                       << k << ": \"" << ist.substr(k, 60) << "\" instead of \"" << soll.substr(k, 60)
                                       << "\"";
}

std::string Lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void Schreiben(const std::string& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << inhalt;
}

bool StraceDa() {
    static const bool da = std::system("strace -V >/dev/null 2>&1") == 0;
    return da;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizer = true;  // its shadow memory does not fit under an address-space limit
#else
constexpr bool kSanitizer = false;
#endif

// The system call log of a run under strace: the lines of the traced calls,
// with descriptors shown as the files they are. The run's report is then
// replaced by the old one again.
std::vector<std::string> StraceZeilen(const std::string& basis, Aufruf a, const std::string& aufrufe) {
    const std::string log = basis + ".strace";
    a.vorsatz = {"strace", "-y", "-o", log, "-e", "trace=" + aufrufe};
    Starten(basis, a);
    std::vector<std::string> z;
    std::istringstream s(Lesen(log));
    for (std::string zeile; std::getline(s, zeile);)
        if (!zeile.empty() && zeile[0] != '+' && zeile[0] != '-') z.push_back(zeile);
    ::unlink(log.c_str());
    Schreiben(basis + "/ZylMarek.htm", kAlt);
    return z;
}

// The number of the first call of `aufruf` in a run whose line holds `was`
// (1 = the first such call), to inject a failure at exactly that call.
std::string AufrufNummer(const std::string& basis, const Aufruf& a, const std::string& aufruf,
                         const std::string& was) {
    const std::vector<std::string> z = StraceZeilen(basis, a, aufruf);
    for (std::size_t k = 0; k < z.size(); ++k)
        if (z[k].find(was) != std::string::npos) return std::to_string(k + 1);
    ADD_FAILURE() << "no " << aufruf << " with " << was;
    return "0";
}

// ------------------------------------------------------------------ the table

// What a row needs beyond the binary.
enum class Bedarf { Nichts, Strace, Root, Benutzer, OhneSanitizer };
enum class Ausgang {
    Neu,     // exit 0 and a complete report
    Alt,     // exit 1, the old report kept
    Signal,  // ended by the signal, the old report kept
    Eigen,   // exit status as given; the row checks the rest
};

// The row's scene: the test directory, and what the row tells the common checks.
struct Platz {
    TempVerzeichnis dir;
    std::string bericht = "ZylMarek.htm";  // where the report is (below dir)
    bool wie_normal = false;  // the report equals that of a plain run of the same files
    std::vector<int> offen;   // descriptors the row holds open while the program runs
    std::map<std::string, std::string> vorher;  // files as the row left them, for its own check
    std::string pfad(const std::string& n) const { return dir.datei(n); }
    Platz() = default;
    Platz(const Platz&) = delete;
    Platz& operator=(const Platz&) = delete;
    ~Platz() {
        for (int fd : offen) ::close(fd);
    }
};

struct Fall {
    const char* name;
    Bedarf bedarf;
    std::string ini;  // zylmarek.ini; "" writes none
    std::function<void(Platz&, Aufruf&)> vorbereiten;
    Ausgang ausgang;
    int wert;             // Alt/Eigen: the exit status; Signal: the signal
    const char* meldung;  // in standard error; nullptr: it stays empty; kSelbst: the row checks it
    std::function<void(Platz&, const Ende&)> pruefen;
};

const char* const kSelbst = "";
const char* const kVerweisVerweigert =
    "symbolischer Verweis eines anderen Benutzers in einem Verzeichnis, das ein anderer Benutzer beschreiben kann";

// A start file of 1 MB: a run writes its report in many pieces.
std::string GrosseStartdatei() {
    std::string s;
    while (s.size() < (1u << 20)) s += "Zeile des Seitenkopfs mit \xE4, \xF6 und \xDF\n";
    return s;
}

void Datei(Platz& p, const std::string& name, const std::string& inhalt) { Schreiben(p.pfad(name), inhalt); }

// A shared directory as /tmp is: world-writable and sticky, owned by `besitzer`.
std::string Geteilt(Platz& p, uid_t besitzer) {
    const std::string d = p.pfad("geteilt");
    ::mkdir(d.c_str(), 0777);
    ::chmod(d.c_str(), 01777);
    ::chown(d.c_str(), besitzer, besitzer);
    ::chmod(p.dir.pfad().c_str(), 0755);  // others may enter the test directory
    return d;
}

// A link `name` -> ziel owned by `besitzer`.
void Verweis(const std::string& ziel, const std::string& name, uid_t besitzer) {
    ::unlink(name.c_str());
    ASSERT_EQ(::symlink(ziel.c_str(), name.c_str()), 0) << name;
    ASSERT_EQ(::lchown(name.c_str(), besitzer, besitzer), 0) << name;
}

// A root-only file another user wants to see overwritten or copied.
const std::string kGeheim = "geheimer Inhalt\n";
void GeheimAnlegen(Platz& p) {
    Datei(p, "geheim", kGeheim);
    ::chmod(p.pfad("geheim").c_str(), 0600);
}
void GeheimUnberuehrt(Platz& p, const Ende&) {
    EXPECT_EQ(Lesen(p.pfad("geheim")), kGeheim);
    struct stat st {};
    ASSERT_EQ(::stat(p.pfad("geheim").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

void ImGeteiltenVerzeichnis(Platz& p, Aufruf& a) {
    a.verz = "geteilt";
    p.bericht = "geteilt/ZylMarek.htm";
    Datei(p, "geteilt/zylmarek.ini", Lesen(p.pfad("zylmarek.ini")));
    Datei(p, "geteilt/ZylMarek.htm", kAlt);
}

std::string Modus(const std::string& pfad, uid_t* uid = nullptr, gid_t* gid = nullptr) {
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) return "fehlt";
    if (uid) *uid = st.st_uid;
    if (gid) *gid = st.st_gid;
    char s[8];
    std::snprintf(s, sizeof s, "%04o", unsigned(st.st_mode & 07777));
    return s;
}

// The default report with an echo: what a plain run without INI writes.
const std::string kEchoIni = kH + "EchoOutput=1\n";
const std::string kStummIni = kH + "EchoOutput=0\n";
// A question on the terminal (answered No without one) and an echo.
const std::string kFrageIni = kH + "EchoOutput=1\n[Jahrbucheinstellungen Sonne]\nStdwDe=1\n";

// the injections of strace, after `-o /dev/null`
std::vector<std::string> Strace(std::initializer_list<std::string> injektionen) {
    std::vector<std::string> v = {"strace", "-o", "/dev/null"};
    for (const std::string& i : injektionen) {
        v.push_back("-e");
        v.push_back(i);
    }
    return v;
}

// A run killed by `signal` at the 3rd write of the report.
Fall SignalBeimSchreiben(const char* name, int signal, const char* signal_name) {
    return {name, Bedarf::Strace, kStummIni,
            [signal_name](Platz& p, Aufruf& a) {
                Datei(p, "Start.txt", GrosseStartdatei());
                a.vorsatz = Strace({std::string("inject=write:signal=") + signal_name + ":when=3"});
            },
            Ausgang::Signal, signal, nullptr, nullptr};
}

// A run killed by `signal` at the 3rd write of the report, where the file
// system has no unnamed files: the named temporary file must go too. No core
// file for the signals that make one.
Fall SignalBeiBenannterTempdatei(const char* name, int signal, const std::string& signal_name) {
    return {name, Bedarf::Strace, kStummIni,
            [signal_name](Platz& p, Aufruf& a) {
                Datei(p, "Start.txt", GrosseStartdatei());
                const std::string n = AufrufNummer(p.dir.pfad(), a, "openat", "O_TMPFILE");
                a.vorsatz = Strace({"inject=openat:error=EOPNOTSUPP:when=" + n,
                                    "inject=write:signal=" + signal_name + ":when=3"});
                a.grenzen = {{RLIMIT_CORE, 0}};
            },
            Ausgang::Signal, signal, nullptr, nullptr};
}

// Another name of standard output (appended to cron.log): written into the
// open descriptor, the log neither replaced nor the old report touched.
Fall StandardausgabeAnderenNamens(const char* name, const std::string& ausgabefile) {
    return {name, Bedarf::Nichts, kEchoIni + "Ausgabefile=" + ausgabefile + "\n",
            [](Platz& p, Aufruf& a) {
                Datei(p, "cron.log", "alte Zeile\n");
                a.aus = Aufruf::Aus::Datei;
                a.aus_pfad = p.pfad("cron.log");
            },
            Ausgang::Eigen, 0, nullptr,
            [](Platz& p, const Ende&) {
                const std::string log = p.dir.lesen("cron.log");
                EXPECT_EQ(log.rfind("alte Zeile\n<!Created with", 0), 0u) << log.substr(0, 200);
                EXPECT_EQ(log.find(kEndMarke), log.rfind(kEndMarke)) << "the report once, no echo";
                EXPECT_EQ(p.dir.lesen("ZylMarek.htm"), kAlt);
            }};
}

// Every regular file of the row's directory with its bytes.
std::map<std::string, std::string> Inhalte(const Platz& p) {
    std::map<std::string, std::string> m;
    for (const std::string& n : p.dir.eintraege())
        if (std::filesystem::is_regular_file(p.pfad(n))) m[n] = p.dir.lesen(n);
    return m;
}

// A report that is an input of its own run (start file "Start.txt", end file
// "End.txt"; `dateien` changes the scene): refused before anything is
// written, every file as it was.
Fall EigeneEingabe(const char* name, const std::string& ini, std::function<void(Platz&)> dateien = nullptr) {
    return {name, Bedarf::Nichts, ini,
            [dateien](Platz& p, Aufruf&) {
                Datei(p, "Start.txt", "<p>Kopf</p>\n");
                Datei(p, "End.txt", "<p>Fuss</p>\n");
                if (dateien) dateien(p);
                p.vorher = Inhalte(p);
            },
            Ausgang::Eigen, 1, "zugleich die Eingabedatei",
            [](Platz& p, const Ende&) { EXPECT_EQ(Inhalte(p), p.vorher); }};
}

// --check on a report name: the line it shows, the message (or none) and the
// status are those of the run's own judgement.
Fall Pruefung(const char* name, Bedarf bedarf, const std::string& ini, std::function<void(Platz&, Aufruf&)> szene,
              int status, const char* meldung, const std::string& zeile) {
    return {name, bedarf, ini,
            [szene](Platz& p, Aufruf& a) {
                if (szene) szene(p, a);
                a.args = {"--check"};
            },
            Ausgang::Eigen, status, meldung,
            [zeile](Platz&, const Ende& e) { EXPECT_NE(e.aus.find(zeile), std::string::npos) << e.aus; }};
}

const Fall kFaelle[] = {
    // 1. links and devices
    {"P1_FremderVerweisImStickyVerzeichnis", Bedarf::Root, kStummIni,
     [](Platz& p, Aufruf& a) {
         GeheimAnlegen(p);
         Geteilt(p, 0);
         ImGeteiltenVerzeichnis(p, a);
         Verweis(p.pfad("geheim"), p.pfad("geteilt/ZylMarek.htm"), kNobody);
     },
     Ausgang::Eigen, 1, kVerweisVerweigert,
     [](Platz& p, const Ende& e) {
         GeheimUnberuehrt(p, e);
         struct stat st {};
         EXPECT_EQ(::lstat(p.pfad("geteilt/ZylMarek.htm").c_str(), &st), 0);
         EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the planted link stays as it was";
     }},
    {"P1_EigenerVerweisImStickyVerzeichnisGilt", Bedarf::Root, kStummIni,
     [](Platz& p, Aufruf& a) {
         Geteilt(p, kNobody);
         ImGeteiltenVerzeichnis(p, a);
         Datei(p, "ziel.htm", kAlt);
         Verweis(p.pfad("ziel.htm"), p.pfad("geteilt/ZylMarek.htm"), 0);
         p.bericht = "ziel.htm";  // written through the run's own link
     },
     Ausgang::Neu, 0, nullptr, nullptr},
    {"P1_VerweisDesVerzeichnisBesitzersVerweigert", Bedarf::Root, kStummIni,
     [](Platz& p, Aufruf& a) {
         // the owner of a shared directory is another user all the same
         Geteilt(p, kNobody);
         ImGeteiltenVerzeichnis(p, a);
         Datei(p, "ziel.htm", kAlt);
         Verweis(p.pfad("ziel.htm"), p.pfad("geteilt/ZylMarek.htm"), kNobody);
         p.bericht = "ziel.htm";
     },
     Ausgang::Alt, 1, kVerweisVerweigert, nullptr},
    {"P1_FremderVerweisImBeschreibbarenVerzeichnis", Bedarf::Root, kStummIni,
     [](Platz& p, Aufruf&) {
         ::chmod(p.dir.pfad().c_str(), 0777);  // not sticky, but others may write it
         Datei(p, "ziel.htm", kAlt);
         Verweis("ziel.htm", p.pfad("ZylMarek.htm"), kNobody);
         p.bericht = "ziel.htm";
     },
     Ausgang::Alt, 1, kVerweisVerweigert, nullptr},
    {"P1_FremderVerweisImVerzeichnisDesLaufsGilt", Bedarf::Root, kStummIni,
     [](Platz& p, Aufruf&) {
         ::chmod(p.dir.pfad().c_str(), 0755);  // root's, and no one else may write it
         Datei(p, "ziel.htm", kAlt);
         Verweis("ziel.htm", p.pfad("ZylMarek.htm"), kNobody);
         p.bericht = "ziel.htm";
     },
     Ausgang::Neu, 0, nullptr, nullptr},
    {"P1_VerweisImVerzeichnisImStickyVerzeichnis", Bedarf::Root, kStummIni + "Ausgabefile=geteilt/www/himmel.htm\n",
     [](Platz& p, Aufruf&) {
         // nobody's own directory inside a shared one, holding nobody's link to root's file
         GeheimAnlegen(p);
         Geteilt(p, 0);
         ::mkdir(p.pfad("geteilt/www").c_str(), 0755);
         ::chown(p.pfad("geteilt/www").c_str(), kNobody, kNobody);
         Verweis(p.pfad("geheim"), p.pfad("geteilt/www/himmel.htm"), kNobody);
     },
     Ausgang::Eigen, 1, "himmel.htm\": symbolischer Verweis", GeheimUnberuehrt},
    {"P1_VerweisImVerzeichnisEinesAnderen", Bedarf::Root, "",
     [](Platz& p, Aufruf& a) {
         GeheimAnlegen(p);
         ::chmod(p.dir.pfad().c_str(), 0755);
         ::mkdir(p.pfad("u").c_str(), 0755);
         Datei(p, "u/zylmarek.ini", kStummIni);
         ::chown(p.pfad("u").c_str(), kNobody, kNobody);
         Verweis(p.pfad("geheim"), p.pfad("u/ZylMarek.htm"), kNobody);
         a.verz = "u";
     },
     Ausgang::Eigen, 1, "ZylMarek.htm\": symbolischer Verweis", GeheimUnberuehrt},
    {"P1_IniAlsVerweisImVerzeichnisEinesAnderen", Bedarf::Root, "",
     [](Platz& p, Aufruf& a) {
         ::chmod(p.dir.pfad().c_str(), 0755);
         ::mkdir(p.pfad("u").c_str(), 0755);
         Datei(p, "andere.ini", kStummIni + "Ort.Name=Fremd\n");
         Datei(p, "u/ZylMarek.htm", kAlt);
         Verweis(p.pfad("andere.ini"), p.pfad("u/zylmarek.ini"), kNobody);
         ::chown(p.pfad("u").c_str(), kNobody, kNobody);
         a.verz = "u";
         p.bericht = "u/ZylMarek.htm";
     },
     Ausgang::Alt, 1, "zylmarek.ini\": symbolischer Verweis", nullptr},
    {"P1_VerzeichnisverweisImVerzeichnisEinesAnderen", Bedarf::Root, kStummIni + "Ausgabefile=u/web/seite.htm\n",
     [](Platz& p, Aufruf&) {
         ::mkdir(p.pfad("u").c_str(), 0755);
         ::mkdir(p.pfad("geheimverz").c_str(), 0700);
         Verweis(p.pfad("geheimverz"), p.pfad("u/web"), kNobody);
         ::chown(p.pfad("u").c_str(), kNobody, kNobody);
     },
     Ausgang::Alt, 1, "seite.htm\": symbolischer Verweis",
     [](Platz& p, const Ende&) { EXPECT_FALSE(p.dir.vorhanden("geheimverz/seite.htm")); }},
    {"P1_FremderVerzeichnisverweisAufDemWeg", Bedarf::Root, kStummIni + "Ausgabefile=geteilt/web/seite.htm\n",
     [](Platz& p, Aufruf&) {
         Geteilt(p, 0);
         ::mkdir(p.pfad("geheimverz").c_str(), 0700);
         Verweis(p.pfad("geheimverz"), p.pfad("geteilt/web"), kNobody);
     },
     Ausgang::Alt, 1, "seite.htm\": symbolischer Verweis",
     [](Platz& p, const Ende&) { EXPECT_FALSE(p.dir.vorhanden("geheimverz/seite.htm")); }},
    {"P1_FremderVerweisAlsStartdatei", Bedarf::Root, kStummIni,
     [](Platz& p, Aufruf& a) {
         GeheimAnlegen(p);
         Geteilt(p, 0);
         ImGeteiltenVerzeichnis(p, a);
         Verweis(p.pfad("geheim"), p.pfad("geteilt/Start.txt"), kNobody);
     },
     Ausgang::Eigen, 1, kVerweisVerweigert,
     [](Platz& p, const Ende& e) {
         EXPECT_EQ(Lesen(p.pfad("geteilt/ZylMarek.htm")), kAlt);
         EXPECT_EQ(e.aus.find("geheim"), std::string::npos);
     }},
    {"P1_FremderVerweisAlsIniDatei", Bedarf::Root, kStummIni,
     [](Platz& p, Aufruf& a) {
         Geteilt(p, 0);
         ImGeteiltenVerzeichnis(p, a);
         Datei(p, "andere.ini", kH + "Ort.Name=Fremd\n");
         Verweis(p.pfad("andere.ini"), p.pfad("geteilt/zylmarek.ini"), kNobody);
     },
     Ausgang::Eigen, 1, "zylmarek.ini\": symbolischer Verweis",
     [](Platz& p, const Ende&) { EXPECT_EQ(Lesen(p.pfad("geteilt/ZylMarek.htm")), kAlt); }},
    {"P1_FremderVerweisAlsUnprivilegierterBenutzer", Bedarf::Benutzer, kStummIni,
     [](Platz& p, Aufruf& a) {
         GeheimAnlegen(p);
         ::chown(p.pfad("geheim").c_str(), kNobody, kNobody);  // a file of the run's own user
         Geteilt(p, 0);
         ImGeteiltenVerzeichnis(p, a);
         ::chown(p.pfad("geteilt/zylmarek.ini").c_str(), kNobody, kNobody);
         Verweis(p.pfad("geheim"), p.pfad("geteilt/ZylMarek.htm"), kDaemon);
         a.benutzer = kNobody;
     },
     Ausgang::Eigen, 1, kVerweisVerweigert,
     [](Platz& p, const Ende&) { EXPECT_EQ(Lesen(p.pfad("geheim")), kGeheim); }},
    {"P1_Blockgeraet", Bedarf::Root, kStummIni,
     [](Platz& p, Aufruf&) {
         // a loop device number no loop device has: opened, it could not be written anyway
         ::unlink(p.pfad("ZylMarek.htm").c_str());
         ASSERT_EQ(::mknod(p.pfad("block").c_str(), S_IFBLK | 0600, makedev(7, 250)), 0);
         Verweis("block", p.pfad("ZylMarek.htm"), 0);
     },
     Ausgang::Eigen, 1, "Blockger",
     [](Platz& p, const Ende&) {
         struct stat st {};
         ASSERT_EQ(::lstat(p.pfad("block").c_str(), &st), 0);
         EXPECT_TRUE(S_ISBLK(st.st_mode));
     }},
    {"P1_ZeichengeraetWirdBeschrieben", Bedarf::Nichts, kStummIni + "Ausgabefile=/dev/null\n", nullptr,
     Ausgang::Eigen, 0, nullptr, [](Platz& p, const Ende&) { EXPECT_EQ(p.dir.lesen("ZylMarek.htm"), kAlt); }},

    // 2. closed standard descriptors
    {"P2_AusgabeGeschlossen", Bedarf::Nichts, kEchoIni,
     [](Platz& p, Aufruf& a) {
         a.aus = Aufruf::Aus::Zu;
         p.wie_normal = true;
     },
     Ausgang::Neu, 0, nullptr, nullptr},
    {"P2_FehlerausgabeGeschlossenMitFrage", Bedarf::Nichts, kFrageIni,
     [](Platz& p, Aufruf& a) {
         a.fehler_zu = true;
         p.wie_normal = true;
     },
     Ausgang::Neu, 0, nullptr, nullptr},
    {"P2_AlleDreiGeschlossen", Bedarf::Nichts, kFrageIni,
     [](Platz& p, Aufruf& a) {
         a.ein_zu = a.fehler_zu = true;
         a.aus = Aufruf::Aus::Zu;
         p.wie_normal = true;
     },
     Ausgang::Neu, 0, nullptr, nullptr},

    // 3. a FIFO at the report name, also through a link
    {"P3_FifoOhneLeser", Bedarf::Nichts, kStummIni,
     [](Platz& p, Aufruf&) {
         ::unlink(p.pfad("ZylMarek.htm").c_str());
         ASSERT_EQ(::mkfifo(p.pfad("ZylMarek.htm").c_str(), 0644), 0);
     },
     Ausgang::Eigen, 1, "ZylMarek.htm\": ein FIFO wird nicht beschrieben", nullptr},
    {"P3_VerweisAufFifo", Bedarf::Nichts, kStummIni,
     [](Platz& p, Aufruf&) {
         ASSERT_EQ(::mkfifo(p.pfad("fifo").c_str(), 0644), 0);
         ::unlink(p.pfad("ZylMarek.htm").c_str());
         ASSERT_EQ(::symlink("fifo", p.pfad("ZylMarek.htm").c_str()), 0);
     },
     Ausgang::Eigen, 1, "ein FIFO wird nicht beschrieben", nullptr},
    {"P3_FifoMitLeserDerNichtLiest", Bedarf::Nichts, kStummIni,
     [](Platz& p, Aufruf&) {
         Datei(p, "Start.txt", GrosseStartdatei());
         ::unlink(p.pfad("ZylMarek.htm").c_str());
         ASSERT_EQ(::mkfifo(p.pfad("ZylMarek.htm").c_str(), 0644), 0);
         // a reader that holds the FIFO open and never reads
         p.offen.push_back(::open(p.pfad("ZylMarek.htm").c_str(), O_RDWR | O_NONBLOCK));
         ASSERT_GE(p.offen.back(), 0);
     },
     Ausgang::Eigen, 1, "ZylMarek.htm\": ein FIFO wird nicht beschrieben", nullptr},
    {"P3_TerminalDasNichtsAnnimmt", Bedarf::Strace, "",
     [](Platz& p, Aufruf& a) {
         // a pseudo-terminal whose other end never reads: the run waits its
         // deadline (the wait's end is injected: no answer within it)
         const int herr = ::posix_openpt(O_RDWR | O_NOCTTY);
         if (herr < 0) GTEST_SKIP() << "no pseudo-terminal: " << std::strerror(errno);
         p.offen.push_back(herr);
         ASSERT_EQ(::grantpt(herr), 0);
         ASSERT_EQ(::unlockpt(herr), 0);
         Datei(p, "zylmarek.ini", kStummIni + "Ausgabefile=" + ::ptsname(herr) + "\n");
         Datei(p, "Start.txt", GrosseStartdatei());
         a.vorsatz = Strace({"inject=poll,ppoll:retval=0"});
     },
     Ausgang::Alt, 1, "\": nimmt seit 10 s nichts an; es wird nicht l\xC3\xA4nger gewartet", nullptr},

    // 4. names of open streams
    {"P4_StdoutAnsLogAngehaengt", Bedarf::Nichts, kEchoIni + "Ausgabefile=/dev/stdout\n",
     [](Platz& p, Aufruf& a) {
         Datei(p, "cron.log", "alte Zeile\n");
         a.aus = Aufruf::Aus::Datei;
         a.aus_pfad = p.pfad("cron.log");
     },
     Ausgang::Eigen, 0, nullptr,
     [](Platz& p, const Ende&) {
         const std::string log = p.dir.lesen("cron.log");
         ASSERT_EQ(log.rfind("alte Zeile\n<!Created with", 0), 0u) << log.substr(0, 200);
         EXPECT_EQ(log.size() - log.rfind(kEndMarke), kEndMarke.size()) << "the report once, no echo";
         EXPECT_EQ(log.find(kEndMarke), log.rfind(kEndMarke));
         EXPECT_EQ(p.dir.lesen("ZylMarek.htm"), kAlt);
     }},
    {"P4_StderrOhneEcho", Bedarf::Nichts, kEchoIni + "Ausgabefile=/dev/stderr\n", nullptr, Ausgang::Eigen, 0,
     kSelbst,
     [](Platz&, const Ende& e) {
         EXPECT_EQ(e.aus, "") << "the echo is off";
         EXPECT_EQ(e.fehler.rfind("<!Created with", 0), 0u);
         EXPECT_EQ(e.fehler.size() - e.fehler.rfind(kEndMarke), kEndMarke.size());
     }},
    {"P4_DevFdDrei", Bedarf::Nichts, kEchoIni + "Ausgabefile=/dev/fd/3\n",
     [](Platz& p, Aufruf& a) { a.weitere = {{3, p.pfad("drei.htm")}}; }, Ausgang::Eigen, 0, nullptr,
     [](Platz& p, const Ende& e) {
         const std::string r = p.dir.lesen("drei.htm");
         EXPECT_EQ(r.rfind("<!Created with", 0), 0u);
         EXPECT_EQ(r.size() - r.rfind(kEndMarke), kEndMarke.size());
         EXPECT_NE(e.aus.find("<!Created with"), std::string::npos) << "the echo stays on";
     }},
    {"P4_ProcSelfFdNichtOffen", Bedarf::Nichts, kStummIni + "Ausgabefile=/proc/self/fd/7\n", nullptr, Ausgang::Alt,
     1, "Bad file descriptor", nullptr},
    {"P4_StdoutGeschlossenesRohr", Bedarf::Nichts, kStummIni + "Ausgabefile=/dev/stdout\n",
     [](Platz&, Aufruf& a) { a.aus = Aufruf::Aus::RohrOhneLeser; }, Ausgang::Alt, 1, "Broken pipe", nullptr},

    StandardausgabeAnderenNamens("P4_ThreadSelfFdEins", "/proc/thread-self/fd/1"),
    StandardausgabeAnderenNamens("P4_UmwegZuProcSelfFdEins", "/proc/self/../self/fd/1"),
    StandardausgabeAnderenNamens("P4_DevFdUmweg", "/dev/fd/../fd/1"),

    // 5. entities in a long copied line (the speed is measured in bench/)
    {"P5_LangeZeileVollerUmlaute", Bedarf::Nichts, kStummIni,
     [](Platz& p, Aufruf&) {
         Datei(p, "Start.txt", std::string(300000, '\xE4') + "x\xDF" + std::string(300000, '\xD6') + "\r\n");
     },
     Ausgang::Neu, 0, nullptr,
     [](Platz& p, const Ende&) {
         std::string erwartet = "<!Date 21.12.2024 >\r\n";
         for (int k = 0; k < 300000; ++k) erwartet += "&auml;";
         erwartet += "x&szlig;";
         for (int k = 0; k < 300000; ++k) erwartet += "&Ouml;";
         EXPECT_NE(p.dir.lesen("ZylMarek.htm").find(erwartet + "\r\n<!Start"), std::string::npos);
     }},

    // 6. signals, broken pipes, full devices, the file size limit
    SignalBeimSchreiben("P6_TermBeimSchreiben", SIGTERM, "TERM"),
    SignalBeimSchreiben("P6_HupBeimSchreiben", SIGHUP, "HUP"),
    SignalBeimSchreiben("P6_IntBeimSchreiben", SIGINT, "INT"),
    SignalBeimSchreiben("P6_KillBeimSchreiben", SIGKILL, "KILL"),
    {"P6_IntIgnoriert", Bedarf::Strace, kStummIni,
     [](Platz& p, Aufruf& a) {
         Datei(p, "Start.txt", GrosseStartdatei());
         a.vorsatz = Strace({"inject=write:signal=INT:when=3"});
         a.ignoriert = {SIGINT};
         p.wie_normal = true;
     },
     Ausgang::Neu, 0, nullptr, nullptr},
    {"P6_TermVorDemUmbenennen", Bedarf::Strace, kStummIni,
     [](Platz&, Aufruf& a) {
         a.vorsatz = Strace({"inject=rename,renameat,renameat2:signal=TERM:error=EINTR"});
     },
     Ausgang::Signal, SIGTERM, nullptr, nullptr},
    {"P6_BenannteTempdateiOhneOTmpfile", Bedarf::Strace, kStummIni,
     [](Platz& p, Aufruf& a) {
         Datei(p, "Start.txt", GrosseStartdatei());
         // the file system refuses unnamed files: the named temporary file is used
         const std::string n = AufrufNummer(p.dir.pfad(), a, "openat", "O_TMPFILE");
         a.vorsatz = Strace({"inject=openat:error=EOPNOTSUPP:when=" + n,
                             "inject=write:signal=TERM:when=3"});
     },
     Ausgang::Signal, SIGTERM, nullptr, nullptr},
    SignalBeiBenannterTempdatei("P6_QuitBenannteTempdatei", SIGQUIT, "QUIT"),
    SignalBeiBenannterTempdatei("P6_Usr1BenannteTempdatei", SIGUSR1, "USR1"),
    SignalBeiBenannterTempdatei("P6_Usr2BenannteTempdatei", SIGUSR2, "USR2"),
    SignalBeiBenannterTempdatei("P6_AlrmBenannteTempdatei", SIGALRM, "ALRM"),
    SignalBeiBenannterTempdatei("P6_XcpuBenannteTempdatei", SIGXCPU, "XCPU"),
    SignalBeiBenannterTempdatei("P6_VtalrmBenannteTempdatei", SIGVTALRM, "VTALRM"),
    SignalBeiBenannterTempdatei("P6_ProfBenannteTempdatei", SIGPROF, "PROF"),
    SignalBeiBenannterTempdatei("P6_EchtzeitsignalBenannteTempdatei", 40, "40"),
    {"P6_BenannteTempdateiVollstaendig", Bedarf::Strace, kStummIni,
     [](Platz& p, Aufruf& a) {
         const std::string n = AufrufNummer(p.dir.pfad(), a, "openat", "O_TMPFILE");
         a.vorsatz = Strace({"inject=openat:error=EOPNOTSUPP:when=" + n});
         p.wie_normal = true;
     },
     Ausgang::Neu, 0, nullptr, nullptr},
    {"P6_EchoInGeschlossenesRohr", Bedarf::Nichts, kEchoIni,
     [](Platz& p, Aufruf& a) {
         Datei(p, "Start.txt", GrosseStartdatei());
         a.aus = Aufruf::Aus::RohrOhneLeser;
         p.wie_normal = true;
     },
     Ausgang::Neu, 0, nullptr, nullptr},
    {"P6_EchoAufVollesGeraet", Bedarf::Nichts, kEchoIni,
     [](Platz& p, Aufruf& a) {
         a.aus = Aufruf::Aus::Pfad;
         a.aus_pfad = "/dev/full";
         p.wie_normal = true;
     },
     Ausgang::Neu, 1, "Standardausgabe: No space left on device", nullptr},
    {"P6_Dateigroessengrenze", Bedarf::Nichts, kStummIni,
     [](Platz& p, Aufruf& a) {
         Datei(p, "Start.txt", GrosseStartdatei());
         a.grenzen = {{RLIMIT_FSIZE, 100 * 1024}};  // and SIGXFSZ at its default
     },
     Ausgang::Alt, 1, "File too large", nullptr},

    // 7. memory
    {"P7_SparseIniHundertGigabyte", Bedarf::Nichts, kStummIni,
     [](Platz& p, Aufruf&) { ASSERT_EQ(::truncate(p.pfad("zylmarek.ini").c_str(), off_t(100) << 30), 0); },
     Ausgang::Alt, 1, "zylmarek.ini\": gr", nullptr},
    // the 256 MB line and the 60 MB INI: see the test Speichergrenze below

    // 8. a start file that grows while it is copied: the run's own log
    // (1 MB: the echo of the copied lines reaches the log while it is read; a
    // size limit ends a run that would not stop, before it fills the disk)
    {"P8_StartdateiWaechst", Bedarf::Nichts, kEchoIni + "Startfile=cron.log\n",
     [](Platz& p, Aufruf& a) {
         Datei(p, "cron.log", GrosseStartdatei());
         a.aus = Aufruf::Aus::Datei;
         a.aus_pfad = p.pfad("cron.log");
         a.grenzen = {{RLIMIT_FSIZE, 64 << 20}};
     },
     Ausgang::Neu, 0, nullptr,
     [](Platz& p, const Ende&) {
         std::string kopie;
         std::istringstream s(GrosseStartdatei());
         for (std::string z; std::getline(s, z);) kopie += z + "\r\n";
         std::string erwartet;
         for (char c : kopie) {
             if (c == '\xE4') erwartet += "&auml;";
             else if (c == '\xF6') erwartet += "&ouml;";
             else if (c == '\xDF') erwartet += "&szlig;";
             else erwartet += c;
         }
         const std::string r = p.dir.lesen("ZylMarek.htm");
         EXPECT_NE(r.find(" >\r\n" + erwartet + "<!Start"), std::string::npos) << "the log as it was, once";
         EXPECT_EQ(p.dir.lesen("cron.log").rfind(GrosseStartdatei() + "<!Created", 0), 0u);
     }},

    {"P8_StartdateiSchrumpft", Bedarf::Strace, kStummIni,
     [](Platz& p, Aufruf& a) {
         Datei(p, "Start.txt", GrosseStartdatei());
         // the second read of the start file finds its end: it was cut meanwhile
         const std::string n = AufrufNummer(p.dir.pfad(), a, "read", "/Start.txt>");
         a.vorsatz = Strace({"inject=read:retval=0:when=" + std::to_string(std::stoi(n) + 1)});
     },
     Ausgang::Neu, 0, "Start.txt: wurde beim Kopieren k\xC3\xBCrzer (65536 statt ", nullptr},

    // 9. file names that a value cannot hold, and a deep working directory
    {"P9_AusgabefileZuLang", Bedarf::Nichts, kStummIni + "Ausgabefile=" + std::string(262, 'a') + "\n", nullptr,
     Ausgang::Alt, 1, "Astronomieprogramm Einstellungen Ausgabefile = \"aaa",
     [](Platz& p, const Ende&) { EXPECT_EQ(p.dir.eintraege().size(), 2u) << "nothing else written"; }},
    {"P9_StartfileZuLang", Bedarf::Nichts, kStummIni + "Startfile=" + std::string(254, 's') + "\n", nullptr,
     Ausgang::Alt, 1, "Startfile = \"sss", nullptr},
    {"P9_EndfileZuLang", Bedarf::Nichts, kStummIni + "Endfile=" + std::string(300, 'e') + "\n", nullptr,
     Ausgang::Alt, 1, "Endfile = \"eee", nullptr},
    {"P9_IniFileZuLang", Bedarf::Nichts, "[Ini]\nIniFile=" + std::string(254, 'i') + "\n" + kStummIni, nullptr,
     Ausgang::Alt, 1, "zylmarek.ini:2: Ini IniFile = \"iii", nullptr},

    // 10. mode, owner and group of the report
    {"P10_ModusUndBesitzerBleiben", Bedarf::Root, kStummIni,
     [](Platz& p, Aufruf&) {
         ::chmod(p.pfad("ZylMarek.htm").c_str(), 0640);
         ::chown(p.pfad("ZylMarek.htm").c_str(), kNobody, kNobody);
     },
     Ausgang::Neu, 0, nullptr,
     [](Platz& p, const Ende&) {
         uid_t u = 0;
         gid_t g = 0;
         EXPECT_EQ(Modus(p.pfad("ZylMarek.htm"), &u, &g), "0640");
         EXPECT_EQ(u, kNobody);
         EXPECT_EQ(g, kNobody);
     }},
    {"P10_NeuerBerichtNachUmask", Bedarf::Nichts, kStummIni,
     [](Platz& p, Aufruf& a) {
         ::unlink(p.pfad("ZylMarek.htm").c_str());
         a.umask = 077;
     },
     Ausgang::Eigen, 0, nullptr, [](Platz& p, const Ende&) { EXPECT_EQ(Modus(p.pfad("ZylMarek.htm")), "0600"); }},
    {"P10_AlterModusTrotzUmask", Bedarf::Nichts, kStummIni,
     [](Platz& p, Aufruf& a) {
         ::chmod(p.pfad("ZylMarek.htm").c_str(), 0644);
         a.umask = 077;
     },
     Ausgang::Neu, 0, nullptr, [](Platz& p, const Ende&) { EXPECT_EQ(Modus(p.pfad("ZylMarek.htm")), "0644"); }},
    {"P10_VerweisInsLeere", Bedarf::Nichts, kStummIni,
     [](Platz& p, Aufruf&) {
         ::unlink(p.pfad("ZylMarek.htm").c_str());
         ::mkdir(p.pfad("web").c_str(), 0755);
         ASSERT_EQ(::symlink("web/seite.htm", p.pfad("ZylMarek.htm").c_str()), 0);
         p.bericht = "web/seite.htm";
     },
     Ausgang::Eigen, 0, nullptr,
     [](Platz& p, const Ende&) {
         EXPECT_NE(p.dir.lesen("web/seite.htm").find(kEndMarke), std::string::npos);
         struct stat st {};
         ASSERT_EQ(::lstat(p.pfad("ZylMarek.htm").c_str(), &st), 0);
         EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays";
     }},
    {"P10_FremderBerichtAlsUnprivilegierterBenutzer", Bedarf::Benutzer, kStummIni,
     [](Platz& p, Aufruf& a) {
         ::chmod(p.dir.pfad().c_str(), 0755);
         ::mkdir(p.pfad("web").c_str(), 0755);
         ::chown(p.pfad("web").c_str(), kNobody, kNobody);
         Datei(p, "web/zylmarek.ini", kStummIni);
         Datei(p, "web/ZylMarek.htm", kAlt);
         ::chmod(p.pfad("web/ZylMarek.htm").c_str(), 0640);
         ::chown(p.pfad("web/ZylMarek.htm").c_str(), kDaemon, kDaemon);
         a.verz = "web";
         a.benutzer = kNobody;
         p.bericht = "web/ZylMarek.htm";
     },
     Ausgang::Neu, 0, nullptr,
     [](Platz& p, const Ende&) {
         uid_t u = 0;
         EXPECT_EQ(Modus(p.pfad("web/ZylMarek.htm"), &u), "0640");
         EXPECT_EQ(u, kNobody) << "the run may not give the file away";
     }},

    {"P10_FremdeStartdateiImGeteiltenVerzeichnis", Bedarf::Root, kStummIni,
     [](Platz& p, Aufruf& a) {
         Geteilt(p, 0);
         ImGeteiltenVerzeichnis(p, a);
         Datei(p, "geteilt/Start.txt", "<script>alert(1)</script>\n");
         ::chown(p.pfad("geteilt/Start.txt").c_str(), kNobody, kNobody);
         p.bericht = "geteilt/ZylMarek.htm";
     },
     Ausgang::Alt, 1, "\"Start.txt\": sie geh\xC3\xB6rt einem anderen Benutzer", nullptr},
    {"P10_FremdeEnddateiImVerzeichnisEinesAnderen", Bedarf::Root, kStummIni + "Endfile=u/fuss.html\n",
     [](Platz& p, Aufruf&) {
         ::mkdir(p.pfad("u").c_str(), 0755);
         Datei(p, "u/fuss.html", "<script>alert(1)</script>\n");
         ::chown(p.pfad("u/fuss.html").c_str(), kNobody, kNobody);
         ::chown(p.pfad("u").c_str(), kNobody, kNobody);
     },
     Ausgang::Alt, 1, "\"u/fuss.html\": sie geh\xC3\xB6rt einem anderen Benutzer", nullptr},
    {"P10_EigeneStartdateiImGeteiltenVerzeichnisGilt", Bedarf::Root, kStummIni,
     [](Platz& p, Aufruf& a) {
         Geteilt(p, 0);
         ImGeteiltenVerzeichnis(p, a);
         Datei(p, "geteilt/Start.txt", "<p>Kopf</p>\n");
     },
     Ausgang::Neu, 0, nullptr,
     [](Platz& p, const Ende&) { EXPECT_NE(Lesen(p.pfad("geteilt/ZylMarek.htm")).find("<p>Kopf</p>"), std::string::npos); }},
    {"P10_FremdeStartdateiImVerzeichnisDesLaufsGilt", Bedarf::Root, kStummIni,
     [](Platz& p, Aufruf&) {
         Datei(p, "Start.txt", "<p>Kopf</p>\n");
         ::chown(p.pfad("Start.txt").c_str(), kNobody, kNobody);
     },
     Ausgang::Neu, 0, nullptr,
     [](Platz& p, const Ende&) { EXPECT_NE(p.dir.lesen("ZylMarek.htm").find("<p>Kopf</p>"), std::string::npos); }},
    {"P10_FremderBerichtImGeteiltenVerzeichnis", Bedarf::Root, kStummIni,
     [](Platz& p, Aufruf& a) {
         Geteilt(p, 0);
         ImGeteiltenVerzeichnis(p, a);
         // made first by another user, writable by everyone
         ::chown(p.pfad("geteilt/ZylMarek.htm").c_str(), kNobody, kNobody);
         ::chmod(p.pfad("geteilt/ZylMarek.htm").c_str(), 0666);
         p.bericht = "geteilt/ZylMarek.htm";
     },
     Ausgang::Neu, 0, nullptr,
     [](Platz& p, const Ende&) {
         uid_t u = 1;
         gid_t g = 1;
         EXPECT_EQ(Modus(p.pfad("geteilt/ZylMarek.htm"), &u, &g), "0644");
         EXPECT_EQ(u, 0u) << "the run's own";
         EXPECT_EQ(g, 0u);
     }},

    // 11. inputs that exist but cannot be read
    {"P11_IniOhneLeserecht", Bedarf::Strace, kH + "Ort.Name=Anders\n",
     [](Platz& p, Aufruf& a) {
         const std::string n = AufrufNummer(p.dir.pfad(), a, "openat", "\"zylmarek.ini\"");
         a.vorsatz = Strace({"inject=openat:error=EACCES:when=" + n});
     },
     Ausgang::Alt, 1, "\"zylmarek.ini\": Permission denied", nullptr},
    {"P11_IniEinLesefehler", Bedarf::Strace, kH + "Ort.Name=Anders\n",
     [](Platz& p, Aufruf& a) {
         const std::string n = AufrufNummer(p.dir.pfad(), a, "read", "/zylmarek.ini>");
         a.vorsatz = Strace({"inject=read:error=EIO:when=" + n});
     },
     Ausgang::Alt, 1, "\"zylmarek.ini\": Input/output error", nullptr},
    {"P11_StartdateiOhneLeserecht", Bedarf::Strace, kStummIni,
     [](Platz& p, Aufruf& a) {
         Datei(p, "Start.txt", "<html>\n");
         const std::string n = AufrufNummer(p.dir.pfad(), a, "openat", "\"Start.txt\"");
         a.vorsatz = Strace({"inject=openat:error=EACCES:when=" + n});
     },
     Ausgang::Alt, 1, "\"Start.txt\": Permission denied", nullptr},
    {"P11_ZuWenigDeskriptoren", Bedarf::Nichts, kStummIni,
     [](Platz& p, Aufruf& a) {
         Datei(p, "Start.txt", "<html>\n");
         a.grenzen = {{RLIMIT_NOFILE, 5}};  // 0, 1, 2, the report's directory and the report
         // the leak check at exit needs descriptors of its own (/proc)
         if (kSanitizer) a.env.push_back("ASAN_OPTIONS=detect_leaks=0");
     },
     Ausgang::Alt, 1, "\"Start.txt\": Too many open files", nullptr},
    {"P11_IniGesperrtAlsUnprivilegierterBenutzer", Bedarf::Benutzer, kH + "Ort.Name=Anders\n",
     [](Platz& p, Aufruf& a) {
         ::chmod(p.dir.pfad().c_str(), 0777);
         ::chmod(p.pfad("zylmarek.ini").c_str(), 0);
         ::chmod(p.pfad("ZylMarek.htm").c_str(), 0666);
         a.benutzer = kNobody;
     },
     Ausgang::Alt, 1, "Permission denied", nullptr},
    {"P11_VerzeichnisAlsStartdateiFehlt", Bedarf::Nichts, kStummIni + "Startfile=.\nEndfile=/dev/zero\n",
     [](Platz& p, Aufruf&) { p.wie_normal = true; }, Ausgang::Neu, 0, nullptr, nullptr},

    // 12. the INI read once per file and run (30 MB, the second table, a redirection to itself)
    {"P12_EinmalGelesen", Bedarf::Strace, "",
     [](Platz& p, Aufruf& a) {
         std::string ini = "[Ini]\nIniFile=./zylmarek.ini\n" + kStummIni + "Tabelle=1\nDeltaTab=7\n";
         while (ini.size() < (30u << 20)) ini += "; " + std::string(98, '-') + "\n";
         Datei(p, "zylmarek.ini", ini);
         const std::vector<std::string> z = StraceZeilen(p.dir.pfad(), a, "openat,read");
         int geoeffnet = 0;
         std::size_t gelesen = 0;
         const std::string ini_fd = "/zylmarek.ini>";
         for (const std::string& zeile : z) {
             if (zeile.rfind("openat(", 0) == 0 && zeile.size() > ini_fd.size() &&
                 zeile.compare(zeile.size() - ini_fd.size(), ini_fd.size(), ini_fd) == 0)
                 ++geoeffnet;
             if (zeile.rfind("read(", 0) == 0 && zeile.find(ini_fd + ",") != std::string::npos)
                 gelesen += std::stoul(zeile.substr(zeile.rfind("= ") + 2));
         }
         EXPECT_EQ(geoeffnet, 1);
         EXPECT_EQ(gelesen, ini.size());
         Datei(p, "ZylMarek.htm", kAlt);
     },
     Ausgang::Neu, 0, nullptr,
     [](Platz& p, const Ende&) { EXPECT_NE(p.dir.lesen("ZylMarek.htm").find("in einer Woche"), std::string::npos); }},

    // without an INI file, the missing file is looked for when the run starts
    // and remembered as missing, not looked for again by each of its some 260 lookups
    {"P12_FehlendeDateiEinmalGesucht", Bedarf::Strace, "",
     [](Platz& p, Aufruf& a) {
         int gesucht = 0;
         for (const std::string& z : StraceZeilen(p.dir.pfad(), a, "openat,open,stat,lstat,newfstatat,access"))
             if (z.find("\"zylmarek.ini\"") != std::string::npos) ++gesucht;
         EXPECT_GE(gesucht, 1);
         EXPECT_LE(gesucht, 3);
     },
     Ausgang::Neu, 0, nullptr, nullptr},

    // 13. the configuration directory, and --help into a full device
    {"P13_RelativesXdgConfigHome", Bedarf::Nichts, "[Ini]\nUseWinDir=1\n",
     [](Platz& p, Aufruf& a) {
         ::mkdir(p.pfad("konfig").c_str(), 0755);
         Datei(p, "konfig/zylmarek.ini", kStummIni + "Ort.Name=Relativ\n");
         ::mkdir(p.pfad("heim").c_str(), 0755);
         ::mkdir(p.pfad("heim/.config").c_str(), 0755);
         Datei(p, "heim/.config/zylmarek.ini", kStummIni + "Ort.Name=Heim\n");
         a.env = {"XDG_CONFIG_HOME=konfig", "HOME=" + p.pfad("heim")};
     },
     Ausgang::Neu, 0, nullptr,
     [](Platz& p, const Ende&) { EXPECT_NE(p.dir.lesen("ZylMarek.htm").find("r Heim</B>"), std::string::npos); }},
    {"P13_OhneHome", Bedarf::Strace, "[Ini]\nUseWinDir=1\n" + kStummIni,
     [](Platz& p, Aufruf& a) {
         a.env = {"XDG_CONFIG_HOME", "HOME"};
         for (const std::string& z : StraceZeilen(p.dir.pfad(), a, "openat,stat,lstat,newfstatat"))
             EXPECT_EQ(z.find("/.config"), std::string::npos) << z;
     },
     Ausgang::Neu, 0, nullptr,
     [](Platz& p, const Ende& e) {
         EXPECT_NE(p.dir.lesen("ZylMarek.htm").find("r Haltern</B>"), std::string::npos);
         EXPECT_NE(e.aus.find("<!Created"), std::string::npos) << "the defaults: echo on";
     }},
    {"P13_HilfeAufVollesGeraet", Bedarf::Nichts, "",
     [](Platz&, Aufruf& a) {
         a.args = {"--help"};
         a.aus = Aufruf::Aus::Pfad;
         a.aus_pfad = "/dev/full";
     },
     Ausgang::Alt, 1, "Standardausgabe: No space left on device", nullptr},

    // 14. durability: data synced before the name, the directory after it
    {"P14_ReihenfolgeDerSynchronisierung", Bedarf::Strace, kStummIni,
     [](Platz& p, Aufruf& a) {
         const std::vector<std::string> z =
             StraceZeilen(p.dir.pfad(), a, "fdatasync,fsync,rename,renameat,renameat2,linkat");
         std::vector<std::string> namen;
         for (const std::string& zeile : z) {
             const std::string name = zeile.substr(0, zeile.find('('));
             namen.push_back(name.rfind("rename", 0) == 0 ? "renameat" : name);  // whichever the C library uses
         }
         ASSERT_EQ(namen, (std::vector<std::string>{"fdatasync", "linkat", "renameat", "fsync"}));
         EXPECT_NE(z[2].find("\"ZylMarek.htm\") = 0"), std::string::npos) << z[2];
         EXPECT_NE(z[3].find("<" + p.dir.pfad() + ">)"), std::string::npos) << "the directory: " << z[3];
         EXPECT_EQ(z[3].substr(z[3].size() - 4), " = 0") << z[3];
         Datei(p, "ZylMarek.htm", kAlt);
     },
     Ausgang::Neu, 0, nullptr, nullptr},
    {"P14_SynchronisierenScheitert", Bedarf::Strace, kStummIni,
     [](Platz&, Aufruf& a) { a.vorsatz = Strace({"inject=fdatasync:error=EIO"}); }, Ausgang::Alt, 1,
     "Fehler beim Sichern der Datei \"ZylMarek.htm\": Input/output error", nullptr},
    {"P14_VerzeichnisSichernScheitert", Bedarf::Strace, kStummIni,
     [](Platz&, Aufruf& a) { a.vorsatz = Strace({"inject=fsync:error=EIO"}); }, Ausgang::Neu, 1,
     "Fehler beim Sichern der Datei \"ZylMarek.htm\": Input/output error (E/A-Fehler 5); der neue Bericht ist "
     "geschrieben, \xC3\xBC" "bersteht aber vielleicht keinen Absturz",
     nullptr},

    // 15. --check judges the report name as the run does
    Pruefung("P15_PruefungVerweigerterVerweis", Bedarf::Root, kStummIni,
             [](Platz& p, Aufruf& a) {
                 GeheimAnlegen(p);
                 Geteilt(p, 0);
                 ImGeteiltenVerzeichnis(p, a);
                 Verweis(p.pfad("geheim"), p.pfad("geteilt/ZylMarek.htm"), kNobody);
             },
             1, kVerweisVerweigert, "(der Lauf bricht hier ab)"),
    Pruefung("P15_PruefungVerweisAufBlockgeraet", Bedarf::Root, kStummIni,
             [](Platz& p, Aufruf&) {
                 ::unlink(p.pfad("ZylMarek.htm").c_str());
                 ASSERT_EQ(::mknod(p.pfad("block").c_str(), S_IFBLK | 0600, makedev(7, 250)), 0);
                 Verweis("block", p.pfad("ZylMarek.htm"), 0);
             },
             1, "ein Blockger\xC3\xA4t wird nicht beschrieben", "(der Lauf bricht hier ab)"),
    Pruefung("P15_PruefungFifo", Bedarf::Nichts, kStummIni,
             [](Platz& p, Aufruf&) {
                 ::unlink(p.pfad("ZylMarek.htm").c_str());
                 ASSERT_EQ(::mkfifo(p.pfad("ZylMarek.htm").c_str(), 0644), 0);
             },
             1, "ein FIFO wird nicht beschrieben", "(der Lauf bricht hier ab)"),
    Pruefung("P15_PruefungStandardausgabe", Bedarf::Nichts, kStummIni + "Ausgabefile=/dev/stdout\n", nullptr, 0,
             nullptr, "\xE2\x80\x9E/dev/stdout\xE2\x80\x9C (Deskriptor 1: wird angeh\xC3\xA4ngt, nichts ersetzt"),
    Pruefung("P15_PruefungBerichtIstIni", Bedarf::Nichts, kStummIni + "Ausgabefile=zylmarek.ini\n", nullptr, 1,
             "zugleich die Eingabedatei", "(der Lauf bricht hier ab)"),
    Pruefung("P15_PruefungZeichengeraet", Bedarf::Nichts, kStummIni + "Ausgabefile=/dev/null\n", nullptr, 0, nullptr,
             "(Zeichenger\xC3\xA4t: wird direkt beschrieben, Abbruch nach 10 s ohne Fortschritt)"),

    // 16. a report that would replace an input of its own run
    EigeneEingabe("P16_BerichtIstIni", kStummIni + "Ausgabefile=zylmarek.ini\n"),
    EigeneEingabe("P16_BerichtIstIniAndersGeschrieben", kStummIni + "Ausgabefile=./zylmarek.ini\n"),
    EigeneEingabe("P16_BerichtIstStartdatei", kStummIni + "Ausgabefile=Start.txt\n"),
    EigeneEingabe("P16_BerichtIstFehlendeStartdatei", kStummIni + "Ausgabefile=Start.txt\n",
                  [](Platz& p) { ::unlink(p.pfad("Start.txt").c_str()); }),
    EigeneEingabe("P16_BerichtIstEnddatei", kStummIni + "Ausgabefile=End.txt\n"),
    EigeneEingabe("P16_BerichtIstHarterVerweisAufStartdatei", kStummIni + "Ausgabefile=kopf.htm\n",
                  [](Platz& p) { ASSERT_EQ(::link(p.pfad("Start.txt").c_str(), p.pfad("kopf.htm").c_str()), 0); }),
    EigeneEingabe("P16_BerichtVerweistAufIni", kStummIni,
                  [](Platz& p) {
                      ::unlink(p.pfad("ZylMarek.htm").c_str());
                      ASSERT_EQ(::symlink("zylmarek.ini", p.pfad("ZylMarek.htm").c_str()), 0);
                  }),
    EigeneEingabe("P16_BerichtIstUmgeleiteteIni", "[Ini]\nIniFile=echt.ini\n",
                  [](Platz& p) { Datei(p, "echt.ini", kStummIni + "Ausgabefile=echt.ini\n"); }),

    // 17. control characters in messages, and one language
    {"P17_SteuerzeichenImDateinamen", Bedarf::Nichts, kStummIni + "Ausgabefile=nodir/\x1B]0;PWN\x07x.htm\n", nullptr,
     Ausgang::Alt, 1, "\"nodir/\\x1B]0;PWN\\x07x.htm\": No such file or directory",
     [](Platz&, const Ende& e) {
         EXPECT_EQ(e.fehler.find_first_of("\x1B\x07"), std::string::npos) << e.fehler;
     }},
    {"P17_BidiUndC1InWarnung", Bedarf::Nichts, kStummIni + "Ort.Breite=5\xE2\x80\xAE" "1\xC2\x9B\n",
     [](Platz&, Aufruf& a) { a.env = {"LC_ALL", "LANG=C.UTF-8"}; }, Ausgang::Neu, 0,
     "Ort.Breite = \"5\\xE2\\x80\\xAE" "1\\xC2\\x9B\": keine Zahl",
     [](Platz&, const Ende& e) {
         EXPECT_EQ(e.fehler.find("\xE2\x80\xAE"), std::string::npos) << e.fehler;
         EXPECT_EQ(e.fehler.find("\xC2\x9B"), std::string::npos) << e.fehler;
     }},
    Pruefung("P17_C1ImDateinamenDerPruefung", Bedarf::Nichts, kStummIni + "Startfile=k\xC2\x9Bopf.html\n",
             [](Platz&, Aufruf& a) { a.env = {"LC_ALL", "LANG=C.UTF-8"}; }, 0, nullptr,
             "\xE2\x80\x9Ek\\xC2\\x9Bopf.html\xE2\x80\x9C (fehlt"),
    {"P17_DateifehlerInDerSpracheDerWarnungen", Bedarf::Nichts,
     kStummIni + "Ort.Breite=viel\nAusgabefile=nodir/x.htm\n",
     [](Platz&, Aufruf& a) { a.env = {"LC_ALL", "LC_MESSAGES", "LANG=en_US.UTF-8"}; }, Ausgang::Alt, 1, kSelbst,
     [](Platz&, const Ende& e) {
         EXPECT_NE(e.fehler.find("not a number"), std::string::npos) << e.fehler;
         EXPECT_NE(e.fehler.find("zylmarek: Error creating the file \"nodir/x.htm\": No such file or directory (I/O "
                                 "error 2)\n"),
                   std::string::npos)
             << e.fehler;
         EXPECT_EQ(e.fehler.find("Fehler"), std::string::npos) << e.fehler;
     }},
    {"P17_SteuerzeichenImIniNamen", Bedarf::Nichts, "",
     [](Platz& p, Aufruf& a) {
         Datei(p, "k\x1B[2J.ini", kStummIni + "Ausgabefile=" + std::string(300, 'a') + "\n");
         a.args = {"--ini", "k\x1B[2J.ini"};
     },
     Ausgang::Alt, 1, "zylmarek: k\\x1B[2J.ini:3: ",
     [](Platz&, const Ende& e) { EXPECT_EQ(e.fehler.find('\x1B'), std::string::npos) << e.fehler; }},
    {"P17_AntwortOhneTerminalEnglisch", Bedarf::Nichts, kFrageIni,
     [](Platz&, Aufruf& a) { a.env = {"LC_ALL", "LC_MESSAGES", "LANG=en_US.UTF-8"}; }, Ausgang::Neu, 0,
     "zylmarek: Answer: no (no terminal)\n", nullptr},
    {"P17_StandardausgabeFehlerEnglisch", Bedarf::Nichts, kEchoIni,
     [](Platz&, Aufruf& a) {
         a.aus = Aufruf::Aus::Pfad;
         a.aus_pfad = "/dev/full";
         a.env = {"LC_ALL", "LC_MESSAGES", "LANG=en_US.UTF-8"};
     },
     Ausgang::Neu, 1, "zylmarek: Error writing standard output: No space left on device (I/O error 28)\n", nullptr},
};

// Every name below the directory that a temporary report would have.
std::vector<std::string> Tempdateien(const std::string& verz) {
    std::vector<std::string> t;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(verz, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (it->path().filename().string().rfind(".zylmarek.", 0) == 0) t.push_back(it->path());
    }
    return t;
}

bool Vollstaendig(const std::string& bericht) {
    return bericht.rfind("<!Created with ZylMarek.exe", 0) == 0 && bericht.size() >= kEndMarke.size() &&
           bericht.compare(bericht.size() - kEndMarke.size(), kEndMarke.size(), kEndMarke) == 0;
}

// The report of a plain run of the same files in a fresh directory.
std::string NormalerBericht(const Platz& p) {
    TempVerzeichnis frisch;
    for (const char* n : {"zylmarek.ini", "Start.txt", "End.txt"})
        if (p.dir.vorhanden(n)) frisch.schreiben(n, p.dir.lesen(n));
    Starten(frisch.pfad(), Aufruf{});
    return frisch.lesen("ZylMarek.htm");
}

class Umgebung : public testing::TestWithParam<const Fall*> {};

TEST_P(Umgebung, Fall) {
    const Fall& f = *GetParam();
    switch (f.bedarf) {
        case Bedarf::Nichts: break;
        case Bedarf::Strace:
            if (!StraceDa()) GTEST_SKIP() << "strace is not installed";
            break;
        case Bedarf::Root:
            if (::geteuid() != 0) GTEST_SKIP() << "needs root (files of other users, device nodes)";
            break;
        case Bedarf::Benutzer:
            if (ProgrammFuerNobody().pfad.empty()) GTEST_SKIP() << ProgrammFuerNobody().grund;
            break;
        case Bedarf::OhneSanitizer:
            if (kSanitizer) GTEST_SKIP() << "a sanitizer build reserves too much address space";
            break;
    }
    Platz p;
    if (!f.ini.empty()) p.dir.schreiben("zylmarek.ini", f.ini);
    p.dir.schreiben("ZylMarek.htm", kAlt);
    Aufruf a;
    if (f.vorbereiten) f.vorbereiten(p, a);
    if (HasFatalFailure() || IsSkipped()) return;
    const Ende e = Starten(p.dir.pfad(), a);

    EXPECT_FALSE(e.zeit) << "no end within " << kZeitlimitS << " s";
    EXPECT_EQ(e.fehler.find("runtime error:"), std::string::npos) << e.fehler.substr(0, 2000);
    EXPECT_EQ(e.fehler.find("Sanitizer"), std::string::npos) << e.fehler.substr(0, 2000);
    EXPECT_EQ(Tempdateien(p.dir.pfad()), std::vector<std::string>{}) << "a temporary file was left";
    if (f.meldung == nullptr) {
        EXPECT_EQ(e.fehler, "");
    } else if (f.meldung != kSelbst) {
        EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler.substr(0, 2000);
        EXPECT_EQ(e.fehler.rfind("zylmarek: ", 0), 0u) << e.fehler.substr(0, 2000);
    }
    // (not read for the rows that check it themselves: it may be a FIFO)
    const std::string bericht = f.ausgang == Ausgang::Eigen ? "" : Lesen(p.pfad(p.bericht));
    switch (f.ausgang) {
        case Ausgang::Neu:
            EXPECT_EQ(e.status, f.wert) << e.fehler.substr(0, 2000);
            EXPECT_TRUE(Vollstaendig(bericht)) << bericht.substr(0, 300);
            break;
        case Ausgang::Alt:
            EXPECT_EQ(e.status, f.wert);
            EXPECT_TRUE(Gleich(bericht, kAlt)) << "the old report is kept";
            break;
        case Ausgang::Signal:
            EXPECT_EQ(e.signal, f.wert) << "status " << e.status << " " << e.fehler.substr(0, 2000);
            EXPECT_TRUE(Gleich(bericht, kAlt)) << "the old report is kept";
            break;
        case Ausgang::Eigen:
            EXPECT_EQ(e.status, f.wert) << e.fehler.substr(0, 2000);
            break;
    }
    if (p.wie_normal) {
        EXPECT_TRUE(Gleich(bericht, NormalerBericht(p))) << "not the report of a plain run";
    }
    if (f.pruefen) f.pruefen(p, e);
}

std::vector<const Fall*> AlleFaelle() {
    std::vector<const Fall*> v;
    for (const Fall& f : kFaelle) v.push_back(&f);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Umgebung, testing::ValuesIn(AlleFaelle()),
                         [](const testing::TestParamInfo<const Fall*>& i) { return std::string(i.param->name); });

// ------------------------------------------------------------------ memory

// The address space a plain run needs, in steps of 8 MiB, plus a margin.
rlim_t Speicherbedarf() {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", kStummIni);
    for (rlim_t mib = 8; mib <= 512; mib += 8) {
        Aufruf a;
        a.grenzen = {{RLIMIT_AS, mib << 20}};
        if (Starten(dir.pfad(), a).status == 0) return (mib + 16) << 20;
    }
    return 0;
}

// 7. Just above the program's own need: a start file that is one line of
// 256 MB is copied in pieces; an INI file of 60 MB does not fit and ends the
// run with a message (not an abort), the old report kept, nothing left.
TEST(Umgebung, Speichergrenze) {
    if (kSanitizer) GTEST_SKIP() << "a sanitizer build reserves too much address space";
    const rlim_t grenze = Speicherbedarf();
    ASSERT_GT(grenze, 0u);
    {
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", kStummIni + "Ausgabefile=/dev/null\n");
        dir.schreiben("Start.txt", "\xE4");
        ASSERT_EQ(::truncate(dir.datei("Start.txt").c_str(), off_t(256) << 20), 0);  // NUL bytes after the ä
        Aufruf a;
        a.grenzen = {{RLIMIT_AS, grenze}};
        const Ende e = Starten(dir.pfad(), a);
        EXPECT_EQ(e.status, 0) << "limit " << (grenze >> 20) << " MiB: " << e.fehler;
        EXPECT_EQ(e.fehler, "");
    }
    {
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", kStummIni);
        ASSERT_EQ(::truncate(dir.datei("zylmarek.ini").c_str(), off_t(60) << 20), 0);
        dir.schreiben("ZylMarek.htm", kAlt);
        Aufruf a;
        a.grenzen = {{RLIMIT_AS, grenze}};
        const Ende e = Starten(dir.pfad(), a);
        EXPECT_EQ(e.status, 1);
        EXPECT_EQ(e.fehler.rfind("zylmarek: Fehler: zu wenig Speicher", 0), 0u) << e.fehler;
        EXPECT_EQ(dir.lesen("ZylMarek.htm"), kAlt);
        EXPECT_EQ(Tempdateien(dir.pfad()), std::vector<std::string>{});
    }
}

// The rows that run as nobody, with the build tree below a directory only
// root may enter (a fresh clone under `mktemp -d`): they run a copy nobody may
// execute, and do not fail for want of it.
TEST(Umgebung, NobodyUnterGesperrtemVerzeichnis) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root able to switch to the user nobody";
    TempVerzeichnis gesperrt("zyl_0700");
    ::chmod(gesperrt.pfad().c_str(), 0700);
    const std::string programm = gesperrt.datei("zylmarek");
    std::filesystem::copy_file(Pruefling(), programm);
    ASSERT_FALSE(NobodyDarf(programm));
    const FremdesProgramm f = FuerNobody(programm);
    ASSERT_NE(f.pfad, "") << f.grund;
    EXPECT_NE(f.pfad, programm);
    TempVerzeichnis dir;
    ::chmod(dir.pfad().c_str(), 0777);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        if (::chdir(dir.pfad().c_str()) != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 ||
            ::setuid(kNobody) != 0)
            ::_exit(126);
        ::execl(f.pfad.c_str(), f.pfad.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0);
    EXPECT_NE(dir.lesen("ZylMarek.htm").find(kEndMarke), std::string::npos);
}

// 9. A working directory deeper than PATH_MAX: the INI is opened relative to
// it, and the report written there.
TEST(Umgebung, TiefesArbeitsverzeichnis) {
    TempVerzeichnis dir;
    const std::string glied(200, 'd');
    std::string relativ;
    int fd = ::open(dir.pfad().c_str(), O_RDONLY | O_DIRECTORY);
    std::vector<int> kette = {fd};
    while (relativ.size() <= PATH_MAX) {
        ASSERT_EQ(::mkdirat(fd, glied.c_str(), 0755), 0);
        fd = ::openat(fd, glied.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(fd, 0);
        kette.push_back(fd);
        relativ += (relativ.empty() ? "" : "/") + glied;
    }
    const std::string ini = kStummIni + "Ort.Name=Tief unten\n";
    const int i = ::openat(fd, "zylmarek.ini", O_WRONLY | O_CREAT, 0644);
    ASSERT_EQ(::write(i, ini.data(), ini.size()), ssize_t(ini.size()));
    ::close(i);
    Aufruf a;
    a.verz = relativ;
    const Ende e = Starten(dir.pfad(), a);
    EXPECT_EQ(e.status, 0) << e.fehler;
    const int b = ::openat(fd, "ZylMarek.htm", O_RDONLY);
    ASSERT_GE(b, 0);
    std::string bericht(1 << 16, '\0');
    bericht.resize(std::size_t(::read(b, bericht.data(), bericht.size())));
    ::close(b);
    EXPECT_NE(bericht.find("r Tief unten</B>"), std::string::npos);
    // clean up from the bottom: the paths are too long for the directory's own removal
    ::unlinkat(fd, "zylmarek.ini", 0);
    ::unlinkat(fd, "ZylMarek.htm", 0);
    for (std::size_t k = kette.size() - 1; k > 0; --k) {
        ::close(kette[k]);
        ::unlinkat(kette[k - 1], glied.c_str(), AT_REMOVEDIR);
    }
    ::close(kette[0]);
}

// The fuzz corpus of whole runs, replayed through the binary with standard
// output and standard error closed: the same report as with them open.
TEST(Umgebung, WiederholungOhneStandardausgaben) {
    const std::string wurzel = std::string(ZYL_TEST_DATA) + "/../../fuzz/";
    const std::string feste = "[Ini]\nIniFile=zylmarek.ini\n" + kH +
                              "Ausgabefile=ZylMarek.htm\nStartfile=Start.txt\nEndfile=End.txt\n";
    int n = 0;
    for (const char* teil : {"corpus/lauf", "regression/lauf"}) {
        for (const auto& eintrag : std::filesystem::directory_iterator(wurzel + teil)) {
            SCOPED_TRACE(eintrag.path().filename().string());
            const std::string eingabe = Lesen(eintrag.path());
            const std::string trenner = "\n%%\n";
            const std::size_t p1 = eingabe.find(trenner);
            const std::size_t p2 = p1 == std::string::npos ? p1 : eingabe.find(trenner, p1 + trenner.size());
            std::string berichte[2];
            for (int geschlossen = 0; geschlossen < 2; ++geschlossen) {
                TempVerzeichnis dir;
                dir.schreiben("zylmarek.ini", feste + eingabe.substr(0, p1));
                if (p1 != std::string::npos) {
                    const std::size_t anfang = p1 + trenner.size();
                    dir.schreiben("Start.txt", p2 == std::string::npos ? eingabe.substr(anfang)
                                                                       : eingabe.substr(anfang, p2 - anfang));
                }
                if (p2 != std::string::npos) dir.schreiben("End.txt", eingabe.substr(p2 + trenner.size()));
                Aufruf a;
                if (geschlossen) {
                    a.aus = Aufruf::Aus::Zu;
                    a.fehler_zu = true;
                }
                const Ende e = Starten(dir.pfad(), a);
                EXPECT_EQ(e.status, 0) << e.fehler;
                berichte[geschlossen] = dir.lesen("ZylMarek.htm");
            }
            // the end marker, with its </PRE> line or without (Format=HTML)
            EXPECT_NE(berichte[0].find(kEndMarke.substr(0, kEndMarke.find('\n') + 1)), std::string::npos);
            EXPECT_TRUE(Gleich(berichte[1], berichte[0]));
            ++n;
        }
    }
    EXPECT_GE(n, 5);
}

}  // namespace
