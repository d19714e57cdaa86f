#include "platform/dateien.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <linux/magic.h>
#include <poll.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include "platform/nachricht.h"
#include "platform/signale.h"
#include "platform/sprache.h"
#include "platform/stroeme.h"

namespace platform {

namespace {

// Links followed one after the other before a name counts as a loop (the
// kernel's own limit).
constexpr int kMaxVerweise = 40;
// Attempts at a random temporary name before the last error is reported.
constexpr int kMaxTempVersuche = 100;
constexpr std::size_t kPufferGroesse = std::size_t{64} * 1024;
constexpr const char* kTempVorsatz = ".zylmarek.";
constexpr int kTempZufall = 6;  // random characters after the prefix
// Descriptors looked through for the one a name in /proc stands for.
constexpr int kMaxDeskriptor = 1024;

std::string VerzeichnisVon(const std::string& pfad) {
    const std::size_t p = pfad.rfind('/');
    if (p == std::string::npos) return ".";
    if (p == 0) return "/";
    return pfad.substr(0, p);
}

std::string NameVon(const std::string& pfad) {
    const std::size_t p = pfad.rfind('/');
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

// The descriptor that a name of an open stream stands for by its spelling, or -1.
int StromNummer(const std::string& pfad) {
    if (pfad == "/dev/stdin") return 0;
    if (pfad == "/dev/stdout") return 1;
    if (pfad == "/dev/stderr") return 2;
    for (const std::string_view vorsatz : {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/")}) {
        if (pfad.compare(0, vorsatz.size(), vorsatz) != 0 || pfad.size() == vorsatz.size()) continue;
        long n = 0;
        for (std::size_t i = vorsatz.size(); i < pfad.size(); ++i) {
            if (pfad[i] < '0' || pfad[i] > '9') return -1;
            n = n * 10 + (pfad[i] - '0');
            if (n > INT_MAX) return -1;
        }
        return int(n);
    }
    return -1;
}

bool Gleich(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The link `pfad` (lstat saw a link) as the entry of an open descriptor in
// /proc (…/fd/N of this process, of one of its threads, or spelled another
// way): the descriptor of this process that is the same open file, -2 when
// none is (another process's file), -1 when the link is no such entry.
int ProcDeskriptor(const std::string& pfad) {
    const std::string verz = VerzeichnisVon(pfad);
    struct statfs fs {};
    if (NameVon(verz) != "fd" || ::statfs(verz.c_str(), &fs) != 0 || fs.f_type != PROC_SUPER_MAGIC) return -1;
    struct stat ziel {};
    if (::stat(pfad.c_str(), &ziel) != 0) return -2;
    // the number the name ends in first, then every open descriptor
    const std::string n = NameVon(pfad);
    int genannt = -1;
    if (!n.empty() && n.size() < 8 && n.find_first_not_of("0123456789") == std::string::npos) genannt = std::atoi(n.c_str());
    struct stat st {};
    if (genannt >= 0 && ::fstat(genannt, &st) == 0 && Gleich(st, ziel)) return genannt;
    for (int fd = 0; fd < kMaxDeskriptor; ++fd)
        if (::fstat(fd, &st) == 0 && Gleich(st, ziel)) return fd;
    return -2;
}

// A name after its links at the last component were followed.
struct Aufgeloest {
    std::string pfad;
    bool verweigert = false;         // a link the rule for links does not follow
    bool fremder_deskriptor = false;  // an entry in /proc of no descriptor of this process
    int strom = -1;                   // >= 0: the name of an open descriptor (pfad is its /proc name)
    bool vorhanden = false;           // pfad exists and is no link: its lstat in `st`
    struct stat st {};
};

// Belongs to the run's user or to root, and no one else may write it.
bool Vertraut(const struct stat& verz) {
    return (verz.st_uid == ::geteuid() || verz.st_uid == 0) && (verz.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The rule for the link `verweis` (as lstat saw it) in the directory `verz`:
// FALSE when it is not to be followed.
bool VerweisErlaubt(const struct stat& verweis, const std::string& verz) {
    if (verweis.st_uid == ::geteuid() || verweis.st_uid == 0) return true;
    struct stat v {};
    if (::stat(verz.c_str(), &v) != 0) return true;  // the open that follows reports why
    return Vertraut(v);
}

// The same rule for the directories on the way to the last component: a
// directory link planted there would move the file elsewhere.
bool WegErlaubt(const std::string& pfad) {
    for (std::size_t i = pfad.find('/', 1); i != std::string::npos; i = pfad.find('/', i + 1)) {
        const std::string stueck = pfad.substr(0, i);
        struct stat l {};
        if (stueck.back() == '/' || ::lstat(stueck.c_str(), &l) != 0 || !S_ISLNK(l.st_mode)) continue;
        if (!VerweisErlaubt(l, VerzeichnisVon(stueck))) return false;
    }
    return true;
}

// Follows the links at the last component one by one, each checked against
// the rule for links (and so are links among the directories on the way).
// Stops at a name that is no link (or does not exist, or cannot be examined:
// the open that follows reports why), and at a name of an open stream, whose
// link in /proc is not a path: by its spelling, or a link that /proc holds
// for a descriptor.
Aufgeloest NamenAufloesen(const std::string& name) {
    Aufgeloest a{name};
    for (int schritt = 0; schritt < kMaxVerweise; ++schritt) {
        a.strom = StromNummer(a.pfad);
        if (a.strom >= 0) {
            a.pfad = "/proc/self/fd/" + std::to_string(a.strom);
            return a;
        }
        if (!WegErlaubt(a.pfad)) {
            a.verweigert = true;
            return a;
        }
        struct stat l {};
        if (::lstat(a.pfad.c_str(), &l) != 0) return a;
        if (!S_ISLNK(l.st_mode)) {
            a.vorhanden = true;
            a.st = l;
            return a;
        }
        const std::string verz = VerzeichnisVon(a.pfad);
        if (!VerweisErlaubt(l, verz)) {
            a.verweigert = true;
            return a;
        }
        const int proc = ProcDeskriptor(a.pfad);
        if (proc == -2) {
            a.fremder_deskriptor = true;
            return a;
        }
        if (proc >= 0) {
            a.strom = proc;
            a.pfad = "/proc/self/fd/" + std::to_string(proc);
            return a;
        }
        std::string ziel(std::size_t(l.st_size > 0 ? l.st_size : PATH_MAX) + 1, '\0');
        const ssize_t n = ::readlink(a.pfad.c_str(), ziel.data(), ziel.size());
        if (n < 0 || std::size_t(n) >= ziel.size()) return a;  // changed meanwhile: the open decides
        ziel.resize(std::size_t(n));
        if (ziel.empty() || ziel.front() == '/' || verz == ".") a.pfad = ziel;
        else if (verz == "/") a.pfad = "/" + ziel;
        else {
            a.pfad = verz + '/';
            a.pfad += ziel;
        }
    }
    return a;  // a loop: opening without following gives ELOOP
}

std::string_view VorgangWort(Vorgang was) {
    switch (was) {
        case Vorgang::Oeffnen: return Text("\xC3\x96" "ffnen", "opening");
        case Vorgang::Erzeugen: return Text("Erzeugen", "creating");
        case Vorgang::Schreiben: return Text("Schreiben", "writing");
        case Vorgang::Lesen: return Text("Lesen", "reading");
        case Vorgang::Sichern: return Text("Sichern", "syncing");
        case Vorgang::Schliessen: return Text("Schlie\xC3\x9F" "en", "closing");
        case Vorgang::Umbenennen: return Text("Umbenennen", "renaming");
    }
    return "";
}

std::string VerweigertText(const std::string& name, Vorgang was) {
    return DateiFehlerText(name, was,
                           Text("symbolischer Verweis eines anderen Benutzers in einem Verzeichnis, das ein anderer "
                                "Benutzer beschreiben kann; ihm wird nicht gefolgt",
                                "a symbolic link of another user in a directory another user may write; it is not "
                                "followed"));
}

DateiStatus Fehlschlag(const std::string& name, Vorgang was, int fehlernummer) {
    return {DateiFehlerText(name, was, fehlernummer)};
}

double Sekunden() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A fresh temporary name ".zylmarek.XXXXXX" from the system's random source.
std::string ZufallsName() {
    static constexpr char kZeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char zufall[kTempZufall] = {};
    if (::getrandom(zufall, sizeof zufall, 0) != ssize_t(sizeof zufall)) {
        // no random source: time and process id still make collisions rare
        unsigned long x = static_cast<unsigned long>(::getpid()) * 2654435761UL ^ static_cast<unsigned long>(std::rand());
        for (unsigned char& z : zufall) z = static_cast<unsigned char>(x >>= 5);
    }
    std::string s = kTempVorsatz;
    for (unsigned char z : zufall) s += kZeichen[z % (sizeof kZeichen - 1)];
    return s;
}

mode_t Umask() {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

// The report's name judged: the directory stays open in `verz` (or -1), the
// existing file's look in `alt` (Ersetzen), its name in the directory in `ziel`.
Berichtsziel Beurteilen(const std::string& name, const std::vector<std::string>& eingaben, bool schreibbar_pruefen,
                        int& verz, struct stat& alt, std::string& ziel) {
    using A = Berichtsziel::Art;
    Berichtsziel z;
    verz = -1;
    const auto fehler = [&](std::string meldung) {
        if (verz >= 0) ::close(verz);
        verz = -1;
        z.art = A::Fehler;
        z.meldung = std::move(meldung);
        return z;
    };
    if (name.empty()) return fehler(DateiFehlerText(name, Vorgang::Erzeugen, ENOENT));
    const Aufgeloest a = NamenAufloesen(name);
    if (a.verweigert) return fehler(VerweigertText(name, Vorgang::Erzeugen));
    if (a.fremder_deskriptor) return fehler(DateiFehlerText(name, Vorgang::Erzeugen, EBADF));

    if (a.strom >= 0) {
        // An open descriptor: written as it is, never truncated or replaced.
        const int flags = ::fcntl(a.strom, F_GETFL);
        if (flags < 0) return fehler(DateiFehlerText(name, Vorgang::Erzeugen, errno));
        if ((flags & O_ACCMODE) == O_RDONLY) return fehler(DateiFehlerText(name, Vorgang::Erzeugen, EBADF));
        z.art = A::Strom;
        z.strom = a.strom;
        // The echo would be mixed into the report.
        struct stat s {}, t {};
        z.standard = a.strom == 1 || a.strom == 2;
        for (int std_fd : {1, 2})
            if (::fstat(a.strom, &s) == 0 && ::fstat(std_fd, &t) == 0 && Gleich(s, t)) z.standard = true;
        return z;
    }

    ziel = NameVon(a.pfad);
    if (ziel.empty()) return fehler(DateiFehlerText(name, Vorgang::Erzeugen, EISDIR));
    const std::string verz_name = VerzeichnisVon(a.pfad);
    verz = ::open(verz_name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // a directory that may be entered but not listed: still usable, unsynced
    if (verz < 0 && errno == EACCES) verz = ::open(verz_name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (verz < 0) return fehler(DateiFehlerText(name, Vorgang::Erzeugen, errno));
    struct stat v {};
    if (::fstat(verz, &v) != 0) return fehler(DateiFehlerText(name, Vorgang::Erzeugen, errno));
    z.geteilt = !Vertraut(v);

    const bool da = ::fstatat(verz, ziel.c_str(), &alt, AT_SYMLINK_NOFOLLOW) == 0;
    if (!da && errno != ENOENT) return fehler(DateiFehlerText(name, Vorgang::Erzeugen, errno));
    if (da) {
        if (S_ISDIR(alt.st_mode)) return fehler(DateiFehlerText(name, Vorgang::Erzeugen, EISDIR));
        if (S_ISBLK(alt.st_mode))
            return fehler(DateiFehlerText(name, Vorgang::Erzeugen,
                                          Text("ein Blockger\xC3\xA4t wird nicht beschrieben",
                                               "a block device is not written")));
        if (S_ISFIFO(alt.st_mode))
            return fehler(DateiFehlerText(name, Vorgang::Erzeugen,
                                          Text("ein FIFO wird nicht beschrieben (f\xC3\xBCr eine Weitergabe: "
                                               "Ausgabefile=/dev/stdout)",
                                               "a FIFO is not written (to pass the report on: "
                                               "Ausgabefile=/dev/stdout)")));
        if (S_ISSOCK(alt.st_mode)) return fehler(DateiFehlerText(name, Vorgang::Erzeugen, ENXIO));
        if (S_ISCHR(alt.st_mode)) {
            z.art = A::Geraet;
            return z;
        }
        // a regular file, or a link planted after the links were followed: the
        // rename replaces the link itself, nothing is written through it
    }

    // The report must not replace an input of its own run: the same file, or
    // the same name in the same directory once links are followed.
    for (auto it = eingaben.begin(); it != eingaben.end(); ++it) {
        const std::string& e = *it;
        if (e.empty() || std::find(eingaben.begin(), it, e) != it) continue;  // each name once
        const Aufgeloest b = NamenAufloesen(e);
        if (b.verweigert || b.fremder_deskriptor || b.strom >= 0) continue;
        struct stat d {};
        const bool selbe_datei = da && S_ISREG(alt.st_mode) && b.vorhanden && Gleich(b.st, alt);
        const bool selber_name =
            NameVon(b.pfad) == ziel && ::stat(VerzeichnisVon(b.pfad).c_str(), &d) == 0 && Gleich(d, v);
        if (selbe_datei || selber_name)
            return fehler(DateiFehlerText(
                name, Vorgang::Erzeugen,
                std::string(Text("zugleich die Eingabedatei \xE2\x80\x9E", "it is also the run's input file \"")) +
                    Sichtbar(e) +
                    std::string(Text("\xE2\x80\x9C des Laufs; nichts wird ersetzt", "\"; nothing is replaced"))));
    }

    if (schreibbar_pruefen && ::faccessat(verz, ".", W_OK | X_OK, AT_EACCESS) != 0)
        return fehler(DateiFehlerText(name, Vorgang::Erzeugen, errno));
    z.art = da ? A::Ersetzen : A::Neu;
    return z;
}

}  // namespace

void LaufAbbrechen(std::string_view meldung_utf8) {
    Nachricht(meldung_utf8);
    TempAlleEntfernen();
    std::exit(1);
}

std::string DateiFehlerText(const std::string& datei, Vorgang was, std::string_view grund) {
    std::string s(Text("Fehler beim ", "Error "));
    s += VorgangWort(was);
    s += Text(" der Datei \"", " the file \"");
    s += Sichtbar(datei);
    s += "\": ";
    s += grund;
    return s;
}

std::string DateiFehlerText(const std::string& datei, Vorgang was, int fehlernummer) {
    return DateiFehlerText(datei, was,
                           std::string(std::strerror(fehlernummer)) + std::string(Text(" (E/A-Fehler ", " (I/O error ")) +
                               std::to_string(fehlernummer) + ")");
}

AusgabeOrt AusgabeOrtVon(const std::string& name) {
    AusgabeOrt o;
    if (name.empty()) return o;
    struct stat st {};
    o.zeichengeraet = ::stat(name.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
    const Aufgeloest a = NamenAufloesen(name);
    struct stat d {};
    if (::stat(VerzeichnisVon(a.pfad).c_str(), &d) != 0) return o;
    o.bekannt = true;
    o.geraet = d.st_dev;
    o.knoten = d.st_ino;
    o.name = NameVon(a.pfad);
    return o;
}

bool SelbeAusgabe(const std::string& a, const AusgabeOrt& o_a, const std::string& b, const AusgabeOrt& o_b) {
    if (a.empty() || b.empty() || o_a.zeichengeraet || o_b.zeichengeraet) return false;
    if (a == b) return true;
    return o_a.bekannt && o_b.bekannt && o_a.geraet == o_b.geraet && o_a.knoten == o_b.knoten && o_a.name == o_b.name;
}

Berichtsziel BerichtszielBeurteilen(const std::string& name, const std::vector<std::string>& eingaben,
                                    bool schreibbar_pruefen) {
    int verz = -1;
    struct stat alt {};
    std::string ziel;
    Berichtsziel z = Beurteilen(name, eingaben, schreibbar_pruefen, verz, alt, ziel);
    if (verz >= 0) ::close(verz);
    return z;
}

// ---------------------------------------------------------------- the report

AusgabeDatei::~AusgabeDatei() {
    if (art_ == Art::TempMitName) TempEntfernen(platz_);
    if (fd_ >= 0 && art_ != Art::Strom) ::close(fd_);
    if (verz_ >= 0) ::close(verz_);
}

DateiStatus AusgabeDatei::Erzeugen(const std::string& name, const std::vector<std::string>& eingaben) {
    using A = Berichtsziel::Art;
    // a report still open from before is dropped
    if (art_ == Art::TempMitName) TempEntfernen(platz_);
    platz_ = -1;
    bereit_ = verz_sichern_ = false;
    if (fd_ >= 0 && art_ != Art::Strom) ::close(fd_);
    if (verz_ >= 0) ::close(verz_);
    art_ = Art::Keine;
    fd_ = verz_ = -1;
    temp_.clear();
    puffer_.clear();
    name_ = name;
    struct stat alt {};
    const Berichtsziel z = Beurteilen(name, eingaben, false, verz_, alt, ziel_);
    switch (z.art) {
        case A::Fehler:
            return {z.meldung};
        case A::Strom:
            fd_ = z.strom;
            art_ = Art::Strom;
            if (z.standard) StandardAusgabeAbschalten();
            return {};
        case A::Neu:
            return TempAnlegen(nullptr, z.geteilt);
        case A::Ersetzen:
            return TempAnlegen(S_ISREG(alt.st_mode) ? &alt : nullptr, z.geteilt);
        case A::Geraet:
            break;
    }

    // A character device (/dev/null, a terminal): written directly and
    // without blocking, so that a device that takes nothing ends the run
    // after the deadline instead of holding it for ever.
    fd_ = ::openat(verz_, ziel_.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) return Fehlschlag(name, Vorgang::Erzeugen, errno);
    art_ = Art::Direkt;
    struct stat jetzt {};
    if (::fstat(fd_, &jetzt) != 0) return Fehlschlag(name, Vorgang::Erzeugen, errno);
    if (!S_ISCHR(jetzt.st_mode)) return Fehlschlag(name, Vorgang::Erzeugen, EAGAIN);  // replaced between the two looks
    return {};
}

// The temporary file in the report's directory, with the mode (and owner) of
// the report `alt` it replaces, or 0666 less the umask for a new one.
DateiStatus AusgabeDatei::TempAnlegen(const struct stat* alt, bool geteilt) {
    fd_ = ::openat(verz_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
        // The name is given through /proc at the end; without /proc the
        // unnamed file could never get one. Asked once a run: /proc is there
        // for every descriptor or for none.
        static const bool proc_da = ::access(("/proc/self/fd/" + std::to_string(fd_)).c_str(), F_OK) == 0;
        if (proc_da) {
            art_ = Art::TempOhneName;
        } else {
            ::close(fd_);
            fd_ = -1;
        }
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOSYS) {
        // (old kernels read O_TMPFILE as O_DIRECTORY: EISDIR)
        return Fehlschlag(name_, Vorgang::Erzeugen, errno);
    }
    if (fd_ < 0) {
        // A named temporary file, entered in the signals' slot as it appears.
        for (int versuch = 0; fd_ < 0; ++versuch) {
            const SignalSperre gesperrt;
            const std::string kandidat = ZufallsName();
            fd_ = ::openat(verz_, kandidat.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd_ >= 0) {
                temp_ = kandidat;
                platz_ = TempNameMerken(verz_, temp_);
                if (platz_ < 0) {
                    // more files on their way than the signals can clean up
                    ::unlinkat(verz_, temp_.c_str(), 0);
                    ::close(fd_);
                    fd_ = -1;
                    return Fehlschlag(name_, Vorgang::Erzeugen, EMFILE);
                }
            } else if (errno != EEXIST || versuch + 1 >= kMaxTempVersuche) {
                return Fehlschlag(name_, Vorgang::Erzeugen, errno);
            }
        }
        art_ = Art::TempMitName;
    }

    // Owner and group first (changing them may clear set-id bits), each only
    // where the run may set it; then the mode. A report that another user
    // made in a directory he may write is not passed on: it stays the run's
    // own, and nobody else may write it.
    mode_t modus = 0666 & ~Umask();
    if (alt != nullptr && geteilt && alt->st_uid != ::geteuid()) {
        modus = alt->st_mode & 0777 & ~mode_t(S_IWGRP | S_IWOTH);
    } else if (alt != nullptr) {
        if (::fchown(fd_, alt->st_uid, alt->st_gid) != 0) (void)::fchown(fd_, uid_t(-1), alt->st_gid);
        modus = alt->st_mode & 07777;
    }
    if (::fchmod(fd_, modus) != 0) return Fehlschlag(name_, Vorgang::Erzeugen, errno);
    return {};
}

// Writes all bytes. A descriptor that takes nothing (EAGAIN: a device opened
// without blocking, or a stream inherited so) is waited for, kGeraetFristSek
// seconds after the last byte it took at most.
DateiStatus AusgabeDatei::AllesSchreiben(const char* daten, std::size_t n) {
    double frist = -1;  // set at the first wait
    while (n > 0) {
        const ssize_t k = ::write(fd_, daten, n);
        if (k > 0) {
            daten += k;
            n -= std::size_t(k);
            frist = -1;
            continue;
        }
        if (k == 0) return Fehlschlag(name_, Vorgang::Schreiben, EIO);
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return Fehlschlag(name_, Vorgang::Schreiben, errno);
        const double jetzt = Sekunden();
        if (frist < 0) frist = jetzt + kGeraetFristSek;
        pollfd p{fd_, POLLOUT, 0};
        const int bereit = ::poll(&p, 1, frist > jetzt ? int((frist - jetzt) * 1000) + 1 : 0);
        if (bereit < 0 && errno != EINTR) return Fehlschlag(name_, Vorgang::Schreiben, errno);
        // (the whole rest of the deadline was asked for: no answer means it passed)
        if (bereit == 0)
            return {DateiFehlerText(name_, Vorgang::Schreiben,
                                    std::string(Text("nimmt seit ", "has taken nothing for ")) +
                                        std::to_string(kGeraetFristSek) +
                                        std::string(Text(" s nichts an; es wird nicht l\xC3\xA4nger gewartet",
                                                         " s; the run waits no longer")))};
    }
    return {};
}

DateiStatus AusgabeDatei::PufferLeeren() {
    if (puffer_.empty()) return {};
    DateiStatus s = AllesSchreiben(puffer_.data(), puffer_.size());
    puffer_.clear();
    return s;
}

DateiStatus AusgabeDatei::Schreiben(std::string_view teil) {
    if (art_ == Art::Keine) return Fehlschlag(name_, Vorgang::Schreiben, EBADF);
    if (puffer_.capacity() < kPufferGroesse) puffer_.reserve(kPufferGroesse);
    if (puffer_.size() + teil.size() > kPufferGroesse) {
        DateiStatus s = PufferLeeren();
        if (!s.ok()) return s;
        if (teil.size() >= kPufferGroesse) return AllesSchreiben(teil.data(), teil.size());
    }
    puffer_.append(teil);
    return {};
}

DateiStatus AusgabeDatei::Schreiben(std::string&& text) {
    if (art_ == Art::Keine || !puffer_.empty() || text.size() > kPufferGroesse) return Schreiben(std::string_view(text));
    puffer_ = std::move(text);
    return {};
}

DateiStatus AusgabeDatei::ZeilenEnde() { return Schreiben(std::string_view("\r\n")); }

DateiStatus AusgabeDatei::ZeileSchreiben(std::string_view zeile) {
    DateiStatus s = Schreiben(zeile);
    if (!s.ok()) return s;
    return ZeilenEnde();
}

DateiStatus AusgabeDatei::Schliessen() {
    AusgabeDatei* selbst = this;
    return AlleSchliessen({&selbst, 1});
}

// Writes out, flushes the data to the disk and gives the temporary file its
// name; a stream or device is done with here.
DateiStatus AusgabeDatei::Sichern() {
    if (art_ == Art::Keine) return Fehlschlag(name_, Vorgang::Schliessen, EBADF);
    if (DateiStatus s = PufferLeeren(); !s.ok()) return s;
    const Art art = art_;
    art_ = Art::Keine;
    if (art == Art::Strom) {
        fd_ = -1;
        return {};
    }
    if (art == Art::Direkt) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) return Fehlschlag(name_, Vorgang::Schliessen, errno);
        return {};
    }

    // The data on the disk before the name: after a power cut the file is
    // the old one or the new one, never a name without its data.
    if (::fdatasync(fd_) != 0) {
        if (art == Art::TempMitName) art_ = art;  // the destructor removes it
        return Fehlschlag(name_, Vorgang::Sichern, errno);
    }
    if (art == Art::TempOhneName) {
        // linkat through /proc needs no privilege, unlike AT_EMPTY_PATH. The
        // name lives from here to the rename; a SIGKILL in between leaves it.
        const std::string quelle = "/proc/self/fd/" + std::to_string(fd_);
        for (int versuch = 0; temp_.empty(); ++versuch) {
            const SignalSperre gesperrt;
            const std::string kandidat = ZufallsName();
            if (::linkat(AT_FDCWD, quelle.c_str(), verz_, kandidat.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                platz_ = TempNameMerken(verz_, kandidat);
                if (platz_ < 0) {
                    ::unlinkat(verz_, kandidat.c_str(), 0);
                    return Fehlschlag(name_, Vorgang::Erzeugen, EMFILE);
                }
                temp_ = kandidat;
            } else if (errno != EEXIST || versuch + 1 >= kMaxTempVersuche) {
                return Fehlschlag(name_, Vorgang::Erzeugen, errno);
            }
        }
    }
    art_ = Art::TempMitName;  // from here a failure removes the name
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return Fehlschlag(name_, Vorgang::Schliessen, errno);
    bereit_ = true;
    return {};
}

// The temporary file, flushed and named, renamed to the file's name; its
// directory is left to be synced.
DateiStatus AusgabeDatei::Einsetzen() {
    if (!bereit_) return {};
    bereit_ = false;
    if (::renameat(verz_, temp_.c_str(), verz_, ziel_.c_str()) != 0) return Fehlschlag(name_, Vorgang::Umbenennen, errno);
    TempNameVergessen(platz_);
    platz_ = -1;
    art_ = Art::Keine;
    temp_.clear();
    verz_sichern_ = true;
    return {};
}

DateiStatus AusgabeDatei::AlleSchliessen(std::span<AusgabeDatei* const> dateien) {
    // Every file written out and flushed before the first rename: a failure
    // up to here leaves every old file as it was.
    for (AusgabeDatei* d : dateien)
        if (DateiStatus s = d->Sichern(); !s.ok()) return s;
    // Then the renames, in the order given, one right after the other; after
    // a failed one those before it are still synced.
    DateiStatus ergebnis;
    for (AusgabeDatei* d : dateien) {
        ergebnis = d->Einsetzen();
        if (!ergebnis.ok()) break;
    }
    // The new directory entries on the disk, each directory once. A directory
    // opened only as a path (EBADF) or a file system that cannot sync
    // directories (EINVAL) is left as it is. A failure here comes after the
    // renames: the new files are in place, only their survival of a crash is
    // not sure.
    std::vector<struct stat> gesichert;
    for (AusgabeDatei* d : dateien) {
        if (!d->verz_sichern_) continue;
        d->verz_sichern_ = false;
        const int verz = d->verz_;
        d->verz_ = -1;
        struct stat v {};
        const bool bekannt = ::fstat(verz, &v) == 0;
        const bool schon = bekannt && std::any_of(gesichert.begin(), gesichert.end(),
                                                  [&](const struct stat& g) { return Gleich(g, v); });
        if (!schon) {
            const bool ok = ::fsync(verz) == 0 || errno == EBADF || errno == EINVAL;
            const int fehler = errno;
            if (ok && bekannt) gesichert.push_back(v);
            if (!ok && ergebnis.ok())
                ergebnis = {DateiFehlerText(d->name_, Vorgang::Sichern, fehler) +
                            std::string(Text("; der neue Bericht ist geschrieben, \xC3\xBC" "bersteht aber vielleicht "
                                             "keinen Absturz (sein Verzeichnis ist nicht gesichert)",
                                             "; the new report is written but may not survive a crash (its "
                                             "directory is not synced)"))};
        }
        ::close(verz);
    }
    return ergebnis;
}

// ---------------------------------------------------------------- input files

EingabeOeffnung EingabeOeffnen(const std::string& name, bool fremde_verweigern) {
    using E = EingabeOeffnung::Ergebnis;
    EingabeOeffnung o;
    const Aufgeloest a = NamenAufloesen(name);
    if (a.verweigert) {
        o.ergebnis = E::Verweigert;
        return o;
    }
    if (a.fremder_deskriptor) {
        o.ergebnis = E::Fehler;
        o.fehlernummer = EBADF;
        return o;
    }
    // O_NOFOLLOW: a link planted after the look above is not followed (the
    // name of an open stream is a link in /proc and is followed). O_NONBLOCK:
    // a FIFO is opened without waiting for a writer.
    const int folgen = a.strom >= 0 ? 0 : O_NOFOLLOW;
    o.fd = ::open(a.pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | folgen);
    if (o.fd < 0) {
        o.fehlernummer = errno;
        o.ergebnis = (errno == ENOENT || errno == ENOTDIR) ? E::Fehlt : E::Fehler;
        return o;
    }
    struct stat st {}, verz {};
    if (::fstat(o.fd, &st) != 0) {
        o.fehlernummer = errno;
        o.ergebnis = E::Fehler;
    } else if (!S_ISREG(st.st_mode)) {
        o.ergebnis = E::KeineDatei;
    } else if (fremde_verweigern && a.strom < 0 && st.st_uid != ::geteuid() && st.st_uid != 0 &&
               ::stat(VerzeichnisVon(a.pfad).c_str(), &verz) == 0 && !Vertraut(verz)) {
        o.ergebnis = E::Fremd;
    } else {
        o.ergebnis = E::Offen;
        o.geraet = st.st_dev;
        o.inode = st.st_ino;
        o.groesse = std::uint64_t(st.st_size);
        return o;
    }
    ::close(o.fd);
    o.fd = -1;
    return o;
}

std::string EingabeFehlerText(const std::string& name, const EingabeOeffnung& o) {
    if (o.ergebnis == EingabeOeffnung::Ergebnis::Verweigert) return VerweigertText(name, Vorgang::Oeffnen);
    if (o.ergebnis == EingabeOeffnung::Ergebnis::Fremd)
        return DateiFehlerText(name, Vorgang::Oeffnen,
                               Text("sie geh\xC3\xB6rt einem anderen Benutzer und liegt in einem Verzeichnis, das ein "
                                    "anderer Benutzer beschreiben kann; sie wird nicht eingef\xC3\xBCgt",
                                    "it belongs to another user, in a directory another user may write; it is not "
                                    "copied in"));
    return DateiFehlerText(name, Vorgang::Oeffnen, o.fehlernummer != 0 ? o.fehlernummer : EIO);
}

EingabeDatei::~EingabeDatei() {
    if (fd_ >= 0) ::close(fd_);
}

DateiStatus EingabeDatei::Oeffnen(const std::string& name, bool& offen) {
    offen = false;
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    name_ = name;
    const EingabeOeffnung o = EingabeOeffnen(name, true);
    switch (o.ergebnis) {
        case EingabeOeffnung::Ergebnis::Offen:
            fd_ = o.fd;
            groesse_ = o.groesse;
            offen = true;
            return {};
        case EingabeOeffnung::Ergebnis::Fehlt:
        case EingabeOeffnung::Ergebnis::KeineDatei:
            return {};
        default:
            return {EingabeFehlerText(name, o)};
    }
}

DateiStatus EingabeDatei::ZeilenKopieren(const std::function<void(std::string_view)>& teil,
                                         const std::function<void()>& zeilenende, std::string& warnung) {
    warnung.clear();
    if (fd_ < 0) return {};
    std::string puffer(kKopierStueck, '\0');
    std::uint64_t rest = groesse_;
    bool zeile_offen = true;  // bytes since the last LF, or the start of the file
    bool cr_wartet = false;   // a CR at the end of a piece: dropped if a LF follows
    for (;;) {
        const std::size_t wunsch = rest < puffer.size() ? std::size_t(rest) : puffer.size();
        if (wunsch == 0) break;
        const ssize_t n = ::read(fd_, puffer.data(), wunsch);
        if (n < 0) {
            if (errno == EINTR) continue;
            return {DateiFehlerText(name_, Vorgang::Lesen, errno)};
        }
        if (n == 0) {
            // the file shrank: the page holds what there was, and the user is told
            warnung = Sichtbar(name_) + std::string(Text(": wurde beim Kopieren k\xC3\xBCrzer (", ": shrank while it was copied (")) +
                      std::to_string(groesse_ - rest) + std::string(Text(" statt ", " of ")) + std::to_string(groesse_) +
                      std::string(Text(" Bytes); eingef\xC3\xBCgt ist, was zu lesen war",
                                       " bytes); what could be read is copied in"));
            break;
        }
        rest -= std::uint64_t(n);
        std::string_view daten(puffer.data(), std::size_t(n));
        while (!daten.empty()) {
            const std::size_t lf = daten.find('\n');
            std::string_view stueck = daten.substr(0, lf);
            if (cr_wartet) {
                cr_wartet = false;
                if (lf != 0) teil("\r");  // the CR was not the line's last byte
            }
            if (lf == std::string_view::npos) {
                if (!stueck.empty() && stueck.back() == '\r') {
                    cr_wartet = true;
                    stueck.remove_suffix(1);
                }
                if (!stueck.empty()) teil(stueck);
                zeile_offen = true;
                break;
            }
            if (!stueck.empty() && stueck.back() == '\r') stueck.remove_suffix(1);
            if (!stueck.empty()) teil(stueck);
            zeilenende();
            zeile_offen = false;
            daten.remove_prefix(lf + 1);
            if (!daten.empty()) zeile_offen = true;
        }
    }
    // the last line, unless the file ended with its LF; an empty file is one empty line
    if (zeile_offen) zeilenende();
    return {};
}

DateiStatus EingabeDatei::Schliessen() {
    if (fd_ < 0) return {};
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return {DateiFehlerText(name_, Vorgang::Schliessen, errno)};
    return {};
}

std::optional<std::string> KonfigVerzeichnis() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // a relative value is not valid and is ignored
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg);
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::string(home) + "/.config";
    return std::nullopt;
}

}  // namespace platform
