#include "platform/dateien.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/nachricht.h"
#include "platform/signale.h"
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

// The action words of the messages (UTF-8).
constexpr std::string_view kOeffnen = "\xC3\x96" "ffnen";
constexpr std::string_view kErzeugen = "Erzeugen";
constexpr std::string_view kSchreiben = "Schreiben";
constexpr std::string_view kLesen = "Lesen";
constexpr std::string_view kSichern = "Sichern";
constexpr std::string_view kSchliessen = "Schlie\xC3\x9F" "en";
constexpr std::string_view kUmbenennen = "Umbenennen";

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

// The descriptor that a name of an open stream stands for, or -1.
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

// A name after its links at the last component were followed.
struct Aufgeloest {
    std::string pfad;
    bool verweigert = false;  // a link the rule of sticky directories does not follow
    int strom = -1;           // >= 0: the name of an open descriptor (pfad is its /proc name)
};

// The rule of sticky directories for the link `verweis` (as lstat saw it) in
// the directory `verz`: FALSE when it is not to be followed.
bool VerweisErlaubt(const struct stat& verweis, const std::string& verz) {
    struct stat v {};
    if (::stat(verz.c_str(), &v) != 0) return true;  // the open that follows reports why
    const bool geteilt = (v.st_mode & S_ISVTX) && (v.st_mode & S_IWOTH);
    return !geteilt || verweis.st_uid == ::geteuid() || verweis.st_uid == v.st_uid;
}

// The same rule for the directories on the way to the last component: a
// directory link planted in a shared directory would move the file elsewhere.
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
// the rule of sticky directories (and so are links among the directories on
// the way). Stops at a name that is no link (or does not
// exist, or cannot be examined: the open that follows reports why), and at a
// name of an open stream, whose link in /proc is not a path.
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
        if (::lstat(a.pfad.c_str(), &l) != 0 || !S_ISLNK(l.st_mode)) return a;
        const std::string verz = VerzeichnisVon(a.pfad);
        if (!VerweisErlaubt(l, verz)) {
            a.verweigert = true;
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

std::string VerweigertText(const std::string& name, std::string_view was) {
    return "Fehler beim " + std::string(was) + " der Datei \"" + name +
           "\": symbolischer Verweis eines anderen Benutzers in einem f\xC3\xBCr alle beschreibbaren "
           "Verzeichnis mit Sticky-Bit; ihm wird nicht gefolgt";
}

// Writes all bytes; FALSE with errno set on failure.
bool AllesSchreiben(int fd, const char* daten, std::size_t n) {
    while (n > 0) {
        const ssize_t k = ::write(fd, daten, n);
        if (k < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (k == 0) {
            errno = EIO;
            return false;
        }
        daten += k;
        n -= std::size_t(k);
    }
    return true;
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

}  // namespace

void LaufAbbrechen(std::string_view meldung_utf8) {
    Nachricht(meldung_utf8);
    TempEntfernen();
    std::exit(1);
}

void DateiFehler(const std::string& datei, std::string_view was, int fehlernummer) {
    LaufAbbrechen("Fehler beim " + std::string(was) + " der Datei \"" + datei + "\": " +
                  std::strerror(fehlernummer) + " (E/A-Fehler " + std::to_string(fehlernummer) + ")");
}

// ---------------------------------------------------------------- the report

AusgabeDatei::~AusgabeDatei() {
    if (art_ == Art::TempMitName) TempEntfernen();
    if (fd_ >= 0 && art_ != Art::Strom) ::close(fd_);
    if (verz_ >= 0) ::close(verz_);
}

void AusgabeDatei::Erzeugen(const std::string& name) {
    // a report still open from before is dropped
    if (art_ == Art::TempMitName) TempEntfernen();
    if (fd_ >= 0 && art_ != Art::Strom) ::close(fd_);
    if (verz_ >= 0) ::close(verz_);
    art_ = Art::Keine;
    fd_ = verz_ = -1;
    temp_.clear();
    puffer_.clear();
    name_ = name;
    if (name.empty()) DateiFehler(name, kErzeugen, ENOENT);
    const Aufgeloest a = NamenAufloesen(name);
    if (a.verweigert) LaufAbbrechen(VerweigertText(name, kErzeugen));

    if (a.strom >= 0) {
        // An open descriptor: written as it is, never truncated or replaced.
        const int flags = ::fcntl(a.strom, F_GETFL);
        if (flags < 0) DateiFehler(name, kErzeugen, errno);
        if ((flags & O_ACCMODE) == O_RDONLY) DateiFehler(name, kErzeugen, EBADF);
        fd_ = a.strom;
        art_ = Art::Strom;
        // The echo would be mixed into the report.
        struct stat s {}, t {};
        bool standard = a.strom == 1 || a.strom == 2;
        for (int std_fd : {1, 2})
            if (::fstat(a.strom, &s) == 0 && ::fstat(std_fd, &t) == 0 && s.st_dev == t.st_dev &&
                s.st_ino == t.st_ino)
                standard = true;
        if (standard) StandardAusgabeAbschalten();
        return;
    }

    ziel_ = NameVon(a.pfad);
    if (ziel_.empty()) DateiFehler(name, kErzeugen, EISDIR);
    const std::string verz = VerzeichnisVon(a.pfad);
    verz_ = ::open(verz.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // a directory that may be entered but not listed: still usable, unsynced
    if (verz_ < 0 && errno == EACCES) verz_ = ::open(verz.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (verz_ < 0) DateiFehler(name, kErzeugen, errno);

    struct stat st {};
    if (::fstatat(verz_, ziel_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) DateiFehler(name, kErzeugen, errno);
        TempAnlegen(nullptr);
        return;
    }
    if (S_ISDIR(st.st_mode)) DateiFehler(name, kErzeugen, EISDIR);
    if (S_ISBLK(st.st_mode))
        LaufAbbrechen("Fehler beim Erzeugen der Datei \"" + name +
                      "\": ein Blockger\xC3\xA4t wird nicht beschrieben");
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) {
        // (a link here was planted after the links were followed: the rename
        // replaces the link itself, nothing is written through it)
        TempAnlegen(S_ISREG(st.st_mode) ? &st : nullptr);
        return;
    }

    // A character device (/dev/null, a terminal), FIFO or socket: written
    // directly. O_NONBLOCK: a FIFO without a reader fails (ENXIO) instead of
    // waiting for one for ever.
    fd_ = ::openat(verz_, ziel_.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        if (errno == ENXIO && S_ISFIFO(st.st_mode))
            LaufAbbrechen("Fehler beim Erzeugen der Datei \"" + name +
                          "\": FIFO ohne Leser, es wird nicht gewartet");
        DateiFehler(name, kErzeugen, errno);
    }
    art_ = Art::Direkt;
    struct stat jetzt {};
    if (::fstat(fd_, &jetzt) != 0) DateiFehler(name, kErzeugen, errno);
    if (S_ISREG(jetzt.st_mode) || S_ISBLK(jetzt.st_mode) || S_ISDIR(jetzt.st_mode))
        DateiFehler(name, kErzeugen, EAGAIN);  // replaced between the two looks
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) DateiFehler(name, kErzeugen, errno);
}

// The temporary file in the report's directory, with the mode (and owner) of
// the report `alt` it replaces, or 0666 less the umask for a new one.
void AusgabeDatei::TempAnlegen(const struct stat* alt) {
    fd_ = ::openat(verz_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
        // The name is given through /proc at the end; without /proc the
        // unnamed file could never get one.
        if (::access(("/proc/self/fd/" + std::to_string(fd_)).c_str(), F_OK) == 0) {
            art_ = Art::TempOhneName;
        } else {
            ::close(fd_);
            fd_ = -1;
        }
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOSYS) {
        // (old kernels read O_TMPFILE as O_DIRECTORY: EISDIR)
        DateiFehler(name_, kErzeugen, errno);
    }
    if (fd_ < 0) {
        // A named temporary file, entered in the signals' slot as it appears.
        for (int versuch = 0; fd_ < 0; ++versuch) {
            const SignalSperre gesperrt;
            const std::string kandidat = ZufallsName();
            fd_ = ::openat(verz_, kandidat.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd_ >= 0) {
                temp_ = kandidat;
                TempNameMerken(verz_, temp_);
            } else if (errno != EEXIST || versuch + 1 >= kMaxTempVersuche) {
                DateiFehler(name_, kErzeugen, errno);
            }
        }
        art_ = Art::TempMitName;
    }

    // Owner and group first (changing them may clear set-id bits), each only
    // where the run may set it; then the mode.
    mode_t modus = 0666 & ~Umask();
    if (alt != nullptr) {
        if (::fchown(fd_, alt->st_uid, alt->st_gid) != 0) (void)::fchown(fd_, uid_t(-1), alt->st_gid);
        modus = alt->st_mode & 07777;
    }
    if (::fchmod(fd_, modus) != 0) DateiFehler(name_, kErzeugen, errno);
}

void AusgabeDatei::PufferLeeren() {
    if (puffer_.empty()) return;
    if (!AllesSchreiben(fd_, puffer_.data(), puffer_.size())) DateiFehler(name_, kSchreiben, errno);
    puffer_.clear();
}

void AusgabeDatei::Schreiben(std::string_view teil) {
    if (art_ == Art::Keine) DateiFehler(name_, kSchreiben, EBADF);
    if (puffer_.capacity() < kPufferGroesse) puffer_.reserve(kPufferGroesse);
    if (puffer_.size() + teil.size() > kPufferGroesse) {
        PufferLeeren();
        if (teil.size() >= kPufferGroesse) {
            if (!AllesSchreiben(fd_, teil.data(), teil.size())) DateiFehler(name_, kSchreiben, errno);
            return;
        }
    }
    puffer_.append(teil);
}

void AusgabeDatei::ZeilenEnde() { Schreiben("\r\n"); }

void AusgabeDatei::ZeileSchreiben(std::string_view zeile) {
    Schreiben(zeile);
    ZeilenEnde();
}

void AusgabeDatei::Schliessen() {
    if (art_ == Art::Keine) DateiFehler(name_, kSchliessen, EBADF);
    PufferLeeren();
    const Art art = art_;
    art_ = Art::Keine;
    if (art == Art::Strom) {
        fd_ = -1;
        return;
    }
    if (art == Art::Direkt) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) DateiFehler(name_, kSchliessen, errno);
        return;
    }

    // The data on the disk before the name: after a power cut the report is
    // the old one or the new one, never a name without its data.
    if (::fdatasync(fd_) != 0) {
        if (art == Art::TempMitName) art_ = art;  // the destructor removes it
        DateiFehler(name_, kSichern, errno);
    }
    if (art == Art::TempOhneName) {
        // linkat through /proc needs no privilege, unlike AT_EMPTY_PATH. The
        // name lives from here to the rename; a SIGKILL in between leaves it.
        const std::string quelle = "/proc/self/fd/" + std::to_string(fd_);
        for (int versuch = 0; temp_.empty(); ++versuch) {
            const SignalSperre gesperrt;
            const std::string kandidat = ZufallsName();
            if (::linkat(AT_FDCWD, quelle.c_str(), verz_, kandidat.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                temp_ = kandidat;
                TempNameMerken(verz_, temp_);
            } else if (errno != EEXIST || versuch + 1 >= kMaxTempVersuche) {
                DateiFehler(name_, kErzeugen, errno);
            }
        }
    }
    art_ = Art::TempMitName;  // from here a failure removes the name
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) DateiFehler(name_, kSchliessen, errno);
    if (::renameat(verz_, temp_.c_str(), verz_, ziel_.c_str()) != 0) DateiFehler(name_, kUmbenennen, errno);
    TempNameVergessen();
    art_ = Art::Keine;
    temp_.clear();
    // The new directory entry on the disk. A directory opened only as a path
    // (EBADF) or a file system that cannot sync directories (EINVAL) is left
    // as it is.
    if (::fsync(verz_) != 0 && errno != EBADF && errno != EINVAL) DateiFehler(name_, kSichern, errno);
    ::close(verz_);
    verz_ = -1;
}

// ---------------------------------------------------------------- input files

EingabeOeffnung EingabeOeffnen(const std::string& name) {
    using E = EingabeOeffnung::Ergebnis;
    EingabeOeffnung o;
    const Aufgeloest a = NamenAufloesen(name);
    if (a.verweigert) {
        o.ergebnis = E::Verweigert;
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
    struct stat st {};
    if (::fstat(o.fd, &st) != 0) {
        o.fehlernummer = errno;
        o.ergebnis = E::Fehler;
    } else if (!S_ISREG(st.st_mode)) {
        o.ergebnis = E::KeineDatei;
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

void EingabeFehler(const std::string& name, const EingabeOeffnung& o) {
    if (o.ergebnis == EingabeOeffnung::Ergebnis::Verweigert) LaufAbbrechen(VerweigertText(name, kOeffnen));
    DateiFehler(name, kOeffnen, o.fehlernummer != 0 ? o.fehlernummer : EIO);
}

EingabeDatei::~EingabeDatei() {
    if (fd_ >= 0) ::close(fd_);
}

bool EingabeDatei::Oeffnen(const std::string& name) {
    if (fd_ >= 0) Schliessen();
    name_ = name;
    const EingabeOeffnung o = EingabeOeffnen(name);
    switch (o.ergebnis) {
        case EingabeOeffnung::Ergebnis::Offen:
            fd_ = o.fd;
            groesse_ = o.groesse;
            return true;
        case EingabeOeffnung::Ergebnis::Fehlt:
        case EingabeOeffnung::Ergebnis::KeineDatei:
            return false;
        default:
            EingabeFehler(name, o);
    }
}

void EingabeDatei::ZeilenKopieren(const std::function<void(std::string_view)>& teil,
                                  const std::function<void()>& zeilenende) {
    if (fd_ < 0) return;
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
            DateiFehler(name_, kLesen, errno);
        }
        if (n == 0) break;  // the file shrank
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
}

void EingabeDatei::Schliessen() {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) DateiFehler(name_, kSchliessen, errno);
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
