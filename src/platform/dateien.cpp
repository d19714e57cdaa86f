#include "platform/dateien.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/nachricht.h"

namespace platform {

namespace {

// The temporary report of the run, removed when the run ends on an error.
std::string g_offene_temp;

void TempEntfernen() {
    if (!g_offene_temp.empty()) {
        ::unlink(g_offene_temp.c_str());
        g_offene_temp.clear();
    }
}

std::string VerzeichnisVon(const std::string& pfad) {
    const std::size_t p = pfad.rfind('/');
    if (p == std::string::npos) return ".";
    if (p == 0) return "/";
    return pfad.substr(0, p);
}

// A report that is a symbolic link (into a web server's tree, say) is replaced
// where the link points, so the link itself survives.
std::string ZielAufloesen(const std::string& name) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char* echt = ::realpath(name.c_str(), nullptr);
        if (echt != nullptr) {
            std::string r(echt);
            std::free(echt);
            return r;
        }
    }
    return name;
}

}  // namespace

void DateiFehler(const std::string& datei, const char* was, int fehlernummer) {
    std::fflush(stdout);
    Nachricht(std::string("zylmarek: Fehler beim ") + was + " der Datei \"" + datei.c_str() + "\": " + std::strerror(fehlernummer) + " (E/A-Fehler " + std::to_string(fehlernummer) + ")");
    TempEntfernen();
    std::exit(1);
}

AusgabeDatei::~AusgabeDatei() {
    if (f_ != nullptr) std::fclose(f_);
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        if (g_offene_temp == temp_) g_offene_temp.clear();
    }
}

void AusgabeDatei::Erzeugen(const std::string& name) {
    if (name.empty()) DateiFehler(name, "Erzeugen", ENOENT);
    ziel_ = ZielAufloesen(name);
    struct stat st {};
    if (::stat(ziel_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) DateiFehler(name, "Erzeugen", EISDIR);
        if (!S_ISREG(st.st_mode)) {
            // A device or pipe (/dev/stdout, a FIFO) is written directly: there
            // is no file to keep and renaming over it would replace the device.
            f_ = std::fopen(ziel_.c_str(), "wb");
            if (f_ == nullptr) DateiFehler(name, "Erzeugen", errno);
            return;
        }
    }

    // A fixed short name: the report's own name may already be as long as a
    // file name can be.
    std::string muster = VerzeichnisVon(ziel_) + "/.zylmarek.XXXXXX";
    const int fd = ::mkstemp(muster.data());
    if (fd < 0) DateiFehler(name, "Erzeugen", errno);
    temp_ = muster;
    g_offene_temp = temp_;
    // mkstemp creates the file private; a report is an ordinary file for the web server.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    ::fchmod(fd, 0666 & ~maske);
    f_ = ::fdopen(fd, "wb");
    if (f_ == nullptr) {
        const int e = errno;
        ::close(fd);
        DateiFehler(name, "Erzeugen", e);
    }
}

void AusgabeDatei::ZeileSchreiben(const std::string& zeile) {
    if (f_ == nullptr) DateiFehler(ziel_, "Schreiben", EBADF);
    if (std::fwrite(zeile.data(), 1, zeile.size(), f_) != zeile.size() ||
        std::fwrite("\r\n", 1, 2, f_) != 2)
        DateiFehler(ziel_, "Schreiben", errno != 0 ? errno : EIO);
}

void AusgabeDatei::Schliessen() {
    if (f_ == nullptr) DateiFehler(ziel_, "Schlie\xDF" "en", EBADF);
    std::FILE* f = f_;
    f_ = nullptr;
    errno = 0;
    const bool fehler = std::fflush(f) != 0 || std::ferror(f) != 0;
    const int e_flush = errno;
    if (std::fclose(f) != 0 || fehler)
        DateiFehler(ziel_, "Schlie\xDF" "en", fehler && e_flush != 0 ? e_flush : (errno != 0 ? errno : EIO));
    if (!temp_.empty() && std::rename(temp_.c_str(), ziel_.c_str()) != 0)
        DateiFehler(ziel_, "Umbenennen", errno);
    if (g_offene_temp == temp_) g_offene_temp.clear();
    temp_.clear();
}

EingabeDatei::~EingabeDatei() {
    if (f_ != nullptr) std::fclose(f_);
}

bool EingabeDatei::Oeffnen(const std::string& name) {
    if (f_ != nullptr) Schliessen();
    name_ = name;
    if (name.empty()) return false;
    // Only a regular file is copied: a directory, a device without end
    // (/dev/zero) or a FIFO nobody writes to counts as missing. O_NONBLOCK
    // keeps the open of a FIFO from waiting for a writer.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    f_ = ::fdopen(fd, "rb");
    if (f_ == nullptr) {
        ::close(fd);
        return false;
    }
    return true;
}

std::string EingabeDatei::ZeileLesen() {
    std::string zeile;
    if (f_ == nullptr) return zeile;
    int c;
    while ((c = std::getc(f_)) != EOF && c != '\n') zeile.push_back(static_cast<char>(c));
    if (std::ferror(f_)) DateiFehler(name_, "Lesen", errno != 0 ? errno : EIO);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    return zeile;
}

bool EingabeDatei::Ende() {
    if (f_ == nullptr) return true;
    const int c = std::getc(f_);
    if (c == EOF) {
        if (std::ferror(f_)) DateiFehler(name_, "Lesen", errno != 0 ? errno : EIO);
        return true;
    }
    std::ungetc(c, f_);
    return false;
}

void EingabeDatei::Schliessen() {
    if (f_ == nullptr) return;
    std::FILE* f = f_;
    f_ = nullptr;
    if (std::fclose(f) != 0) DateiFehler(name_, "Schlie\xDF" "en", errno);
}

std::string AktuellesVerzeichnis() {
    std::string puffer(PATH_MAX, '\0');
    while (::getcwd(puffer.data(), puffer.size()) == nullptr) {
        // A directory that was removed under us, or one we may not name: the
        // relative form "." still reaches it.
        if (errno != ERANGE || puffer.size() > (1u << 20)) return ".";
        puffer.resize(puffer.size() * 2);
    }
    puffer.resize(std::strlen(puffer.c_str()));
    return puffer;
}

std::string KonfigVerzeichnis() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && *xdg != '\0') return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.config";
}

}  // namespace platform
