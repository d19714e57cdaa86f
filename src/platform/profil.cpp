#include "platform/profil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace platform {

namespace {

bool IstLeer(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmen(std::string_view s) {
    while (!s.empty() && IstLeer(s.front())) s.remove_prefix(1);
    while (!s.empty() && IstLeer(s.back())) s.remove_suffix(1);
    return s;
}

char Klein(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }


std::string KleinText(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = Klein(c);
    return r;
}

// One line of the file, classified.
struct Zeile {
    enum Art { Sonstige, Sektion, Eintrag } art = Sonstige;
    std::string_view name;  // section name or key, trimmed
    std::string_view wert;  // value, trimmed, enclosing quotes removed
};

Zeile ZeileDeuten(std::string_view z) {
    Zeile r;
    if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
    const std::string_view t = Trimmen(z);
    if (t.empty() || t.front() == ';') return r;
    if (t.front() == '[') {
        // "[ name ]": the name runs to the first ']'; text after it is ignored.
        // A '[' line without ']' is not a section line and is skipped.
        const std::size_t zu = t.find(']');
        if (zu == std::string_view::npos) return r;
        r.art = Zeile::Sektion;
        r.name = Trimmen(t.substr(1, zu - 1));
        return r;
    }
    const std::size_t gleich = t.find('=');
    if (gleich == std::string_view::npos) return r;
    r.name = Trimmen(t.substr(0, gleich));
    if (r.name.empty()) return r;
    std::string_view w = Trimmen(t.substr(gleich + 1));
    if (w.size() >= 2 && (w.front() == '"' || w.front() == '\'') && w.back() == w.front())
        w = w.substr(1, w.size() - 2);
    r.art = Zeile::Eintrag;
    r.wert = w;
    return r;
}

// Calls f(Zeile) for every line of the text until f returns false.
template <class F>
void ZeilenDurchlaufen(std::string_view text, F&& f) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    while (!text.empty()) {
        const void* lf = std::memchr(text.data(), '\n', text.size());
        const std::size_t n =
            lf ? std::size_t(static_cast<const char*>(lf) - text.data()) : text.size();
        if (!f(ZeileDeuten(text.substr(0, n)))) return;
        text.remove_prefix(lf ? n + 1 : n);
    }
}

// Every key of every section of the file: lower-case section -> lower-case key
// -> value, keeping the first section and the first key of each name.
using Index = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;

Index IndexBauen(std::string_view text) {
    Index index;
    std::unordered_map<std::string, std::string>* aktuell = nullptr;
    ZeilenDurchlaufen(text, [&](const Zeile& z) {
        if (z.art == Zeile::Sektion) {
            auto [it, neu] = index.try_emplace(KleinText(z.name));
            aktuell = neu ? &it->second : nullptr;
        } else if (z.art == Zeile::Eintrag && aktuell) {
            aktuell->try_emplace(KleinText(z.name), std::string(z.wert));
        }
        return true;
    });
    return index;
}

// Identity of a file's state: a change of any of these means it must be read again.
struct Kennung {
    std::string pfad;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t groesse = -1;
    timespec mtime{}, ctime{};

    bool operator==(const Kennung& k) const {
        return pfad == k.pfad && dev == k.dev && ino == k.ino && groesse == k.groesse &&
               mtime.tv_sec == k.mtime.tv_sec && mtime.tv_nsec == k.mtime.tv_nsec &&
               ctime.tv_sec == k.ctime.tv_sec && ctime.tv_nsec == k.ctime.tv_nsec;
    }
};

// The index of the last file read.
struct IndexSpeicher {
    std::string pfad;  // the file the index belongs to
    Kennung kennung;   // its state on disk, empty when that cannot be trusted
    Index index;
    bool pruefen = true;  // the next lookup compares the file on disk with the index
};
IndexSpeicher& LetzterIndex() {
    static IndexSpeicher speicher;
    return speicher;
}

// Closes the descriptor on every way out.
struct Deskriptor {
    int fd;
    ~Deskriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Reads the whole file; FALSE on any read error.
bool AllesLesen(int fd, std::string& text, off_t groesse) {
    text.clear();
    text.reserve(std::size_t(groesse));
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.append(puffer, std::size_t(n));
    }
}

}  // namespace

std::optional<std::string> ProfilLesen(const std::string& pfad, std::string_view sektion,
                                       std::string_view schluessel) {
    // A run asks for some 250 keys of the same file: the file is read and
    // indexed once, and between two ProfilNeuPruefen calls the index answers
    // without asking the file system again. Only regular files count; a
    // directory, FIFO or device is a missing file.
    IndexSpeicher& sp = LetzterIndex();
    if (sp.pruefen || sp.pfad != pfad) {
        struct stat st;
        if (::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
        if (!(sp.kennung == Kennung{pfad, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim})) {
            sp.pfad.clear();
            sp.kennung = Kennung{};
            sp.index.clear();
            // O_NONBLOCK: should the path have become a FIFO meanwhile, the open must not block.
            Deskriptor d{::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
            if (d.fd < 0) return std::nullopt;
            if (::fstat(d.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
            std::string text;
            if (!AllesLesen(d.fd, text, st.st_size)) return std::nullopt;
            sp.index = IndexBauen(text);
            sp.pfad = pfad;
            // File times advance in clock ticks of a few milliseconds: a file
            // changed within the last seconds may change again without a new
            // time, so its index is not trusted beyond the next check (as
            // version control tools treat "racy" files).
            timespec jetzt{};
            ::clock_gettime(CLOCK_REALTIME, &jetzt);
            if (jetzt.tv_sec - st.st_mtim.tv_sec > 2)
                sp.kennung = Kennung{pfad, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
        }
        sp.pruefen = false;
    }
    const auto s = sp.index.find(KleinText(sektion));
    if (s == sp.index.end()) return std::nullopt;
    const auto w = s->second.find(KleinText(schluessel));
    if (w == s->second.end()) return std::nullopt;
    return w->second;
}

void ProfilNeuPruefen() { LetzterIndex().pruefen = true; }

}  // namespace platform
