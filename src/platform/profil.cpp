#include "platform/profil.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <utility>

#include "platform/dateien.h"

namespace platform {

namespace {

bool IstLeer(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmen(std::string_view s) {
    while (!s.empty() && IstLeer(s.front())) s.remove_prefix(1);
    while (!s.empty() && IstLeer(s.back())) s.remove_suffix(1);
    return s;
}

char Klein(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// One line of the file, classified.
struct Zeile {
    enum Art { Leer, Fremd, Sektion, Eintrag } art = Leer;  // Leer: empty or a comment
    ProfilAbbild::Fremdzeile::Art fremd = ProfilAbbild::Fremdzeile::Art::OhneGleich;
    std::string_view name;  // section name or key, trimmed; the line, trimmed, for Fremd
    std::string_view wert;  // value, trimmed, enclosing quotes removed
};

Zeile ZeileDeuten(std::string_view z) {
    using F = ProfilAbbild::Fremdzeile::Art;
    Zeile r;
    if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
    const std::string_view t = Trimmen(z);
    if (t.empty() || t.front() == ';') return r;
    const auto fremd = [&](F art) {
        r.art = Zeile::Fremd;
        r.fremd = art;
        r.name = t;
        return r;
    };
    if (t.front() == '[') {
        // "[ name ]": the name runs to the first ']'; text after it is ignored.
        // A '[' line without ']' is not a section line and is skipped.
        const std::size_t zu = t.find(']');
        if (zu == std::string_view::npos) return fremd(F::OffenerAbschnitt);
        r.art = Zeile::Sektion;
        r.name = Trimmen(t.substr(1, zu - 1));
        return r;
    }
    const std::size_t gleich = t.find('=');
    if (gleich == std::string_view::npos) return fremd(t.front() == '#' ? F::Raute : F::OhneGleich);
    r.name = Trimmen(t.substr(0, gleich));
    if (r.name.empty()) return fremd(F::OhneSchluessel);
    std::string_view w = Trimmen(t.substr(gleich + 1));
    if (w.size() >= 2 && (w.front() == '"' || w.front() == '\'') && w.back() == w.front())
        w = w.substr(1, w.size() - 2);
    r.art = Zeile::Eintrag;
    r.wert = w;
    return r;
}

// The line end of a file: LF (a CR before it belongs to the line and is
// dropped by ZeileDeuten); a file without any LF but with CR ends its lines
// with CR (the old Macintosh form).
char ZeilenEnde(std::string_view text) {
    return text.find('\n') == std::string_view::npos && text.find('\r') != std::string_view::npos ? '\r' : '\n';
}

std::string_view OhneBom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    return text;
}

// At most how many key lines the text has: each is a line with a '='.
std::size_t HoechstensEintraege(std::string_view text) {
    const auto zeilen = std::count(text.begin(), text.end(), ZeilenEnde(text)) + 1;
    const auto gleich = std::count(text.begin(), text.end(), '=');
    return std::size_t(std::min(zeilen, gleich));
}

// Each line of the text (a UTF-8 byte-order mark at the start skipped) with
// its number, 1 for the first.
template <class F>
void ZeilenDurchgehen(std::string_view text, const F& f) {
    const char ende = ZeilenEnde(text);
    std::string_view rest = OhneBom(text);
    std::uint32_t zeile = 1;
    while (!rest.empty()) {
        const void* lf = std::memchr(rest.data(), ende, rest.size());
        const std::size_t n = lf ? std::size_t(static_cast<const char*>(lf) - rest.data()) : rest.size();
        f(rest.substr(0, n), zeile);
        rest.remove_prefix(lf ? n + 1 : n);
        ++zeile;
    }
}

// Up to eight bytes from p as one word, byte i in bits 8i..8i+7, the rest
// zero. Little-endian machines load a short piece in two overlapping halves,
// the bytes in the overlap landing on themselves twice.
std::uint64_t WortLaden(const char* p, std::size_t n) {
    std::uint64_t x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        if (n == 8) {
            std::memcpy(&x, p, 8);
        } else if (n >= 4) {
            std::uint32_t a = 0, b = 0;
            std::memcpy(&a, p, 4);
            std::memcpy(&b, p + n - 4, 4);
            x = std::uint64_t(a) | (std::uint64_t(b) << (8 * (n - 4)));
        } else if (n > 0) {
            const auto byte = [p](std::size_t i) { return std::uint64_t(static_cast<unsigned char>(p[i])); };
            x = byte(0) | (byte(n / 2) << (8 * (n / 2))) | (byte(n - 1) << (8 * (n - 1)));
        }
    } else {
        for (std::size_t i = 0; i < n; ++i) x |= std::uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
    }
    return x;
}

// The word with ASCII upper case folded to lower case in all its bytes at
// once: a byte 'A'..'Z' gains 0x20.
std::uint64_t Gefaltet(std::uint64_t x) {
    constexpr std::uint64_t k01 = 0x0101010101010101ULL, k80 = 0x8080808080808080ULL;
    // per byte, no carry into the next: t <= 0x7F, t + 0x3F <= 0xBE, t + 0x25 <= 0xA4
    const std::uint64_t t = x & ~k80;
    const std::uint64_t ab_a = t + k01 * (0x80 - 'A');        // high bit: t >= 'A'
    const std::uint64_t ueber_z = t + k01 * (0x80 - 'Z' - 1);  // high bit: t > 'Z'
    const std::uint64_t gross = ab_a & ~ueber_z & ~x & k80;     // 'A'..'Z', and below 0x80
    return x | (gross >> 2);
}

std::uint64_t Mischen(std::uint64_t h) {
    h *= 0x9E3779B97F4A7C15ULL;  // 2^64 / golden ratio
    return h ^ (h >> 29);
}

// A name folded as it is read, eight bytes at a time, its length last (so
// that ("ab", "c") and ("a", "bc"), and names that differ in trailing NUL
// bytes, hash apart).
std::uint64_t HashWeiter(std::uint64_t h, std::string_view s) {
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) h = Mischen(h ^ Gefaltet(WortLaden(s.data() + i, 8)));
    if (i < s.size()) h = Mischen(h ^ Gefaltet(WortLaden(s.data() + i, s.size() - i)));
    return Mischen(h ^ std::uint64_t(s.size()));
}

constexpr std::uint64_t kHashAnfang = 0x243F6A8885A308D3ULL;  // the first fraction digits of pi

std::uint64_t LaengenBit(std::string_view name) { return std::uint64_t(1) << std::min<std::size_t>(name.size(), 63); }

std::uint64_t SektionsHash(std::string_view sektion) { return HashWeiter(kHashAnfang, sektion); }

std::uint64_t NamenHash(std::string_view sektion, std::string_view schluessel) {
    return HashWeiter(SektionsHash(sektion), schluessel);
}

// <0, 0, >0 as the folded name compares with the query, folded as it is
// read, byte by byte as unsigned values (the order of std::string_view),
// eight bytes at a time: with byte 0 turned to the top, a word compares as
// its bytes do.
int GefaltetVergleichen(std::string_view gefaltet, std::string_view anfrage) {
    const std::size_t n = std::min(gefaltet.size(), anfrage.size());
    for (std::size_t i = 0; i < n; i += 8) {
        const std::size_t k = std::min<std::size_t>(8, n - i);
        const std::uint64_t a = __builtin_bswap64(WortLaden(gefaltet.data() + i, k));
        const std::uint64_t b = __builtin_bswap64(Gefaltet(WortLaden(anfrage.data() + i, k)));
        if (a != b) return a < b ? -1 : 1;
    }
    return gefaltet.size() < anfrage.size() ? -1 : (gefaltet.size() > anfrage.size() ? 1 : 0);
}

// Slots of the hash table a key line may lie beyond its hash's own.
constexpr std::size_t kProben = 8;

// Whether the folded name equals the query, folded as it is read.
bool GefaltetGleich(std::string_view gefaltet, std::string_view anfrage) {
    if (gefaltet.size() != anfrage.size()) return false;
    for (std::size_t i = 0; i < anfrage.size(); i += 8) {
        const std::size_t n = std::min<std::size_t>(8, anfrage.size() - i);
        if (WortLaden(gefaltet.data() + i, n) != Gefaltet(WortLaden(anfrage.data() + i, n))) return false;
    }
    return true;
}

// Reads at most kProfilMaxBytes + 1 bytes: one more than allowed tells that
// the file is too large (it may have grown since its size was taken).
bool AllesLesen(int fd, std::string& text, std::uint64_t groesse) {
    text.clear();
    text.reserve(std::size_t(std::min(groesse, kProfilMaxBytes)));
    char puffer[65536];
    while (text.size() <= kProfilMaxBytes) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.append(puffer, std::size_t(n));
    }
    return true;
}

}  // namespace

ProfilAbbild ProfilAbbild::AusText(std::string text, std::string pfad) {
    ProfilAbbild a;
    a.zustand_ = Zustand::Gelesen;
    a.pfad_ = std::move(pfad);
    a.text_ = std::make_unique<std::string>(std::move(text));
    a.Indexieren();
    return a;
}

void ProfilAbbild::Indexieren() {
    const std::string& text = *text_;
    gefaltet_ = std::make_unique<std::string>(text);
    for (char& c : *gefaltet_) c = Klein(c);
    const auto gefaltet = [this](std::string_view v) {
        return std::string_view(gefaltet_->data() + (v.data() - text_->data()), v.size());
    };

    // every line in file order
    std::int32_t sektion = -1;
    // no growing and copying of the list for a file of millions of key lines
    eintraege_.reserve(HoechstensEintraege(text));
    ZeilenDurchgehen(text, [&](std::string_view z, std::uint32_t zeile) {
        const Zeile d = ZeileDeuten(z);
        if (d.art == Zeile::Sektion) {
            sektion = std::int32_t(sektionen_.size());
            sektionen_.push_back({d.name, zeile, false});
        } else if (d.art == Zeile::Eintrag) {
            const auto platz = [&text](std::string_view v) { return std::uint32_t(v.data() - text.data()); };
            eintraege_.push_back({platz(d.name), std::uint32_t(d.name.size()), platz(d.wert),
                                  std::uint32_t(d.wert.size()), zeile, sektion, false});
        } else if (d.art == Zeile::Fremd) {
            fremdzeilen_ = true;
        }
    });

    // Sorted by hash, then name (in the order Finden searches), then place in
    // the file: of equal names the first in the file comes first. `vergleich`
    // compares the names of two indices as <0, 0, >0.
    // By hash and place first, names compared only within a run of equal
    // hashes, and sorted by them only where they differ: a file of millions of
    // lines of one name costs one comparison of names for each.
    const auto ordnen = [](std::vector<Verweis>& v, const auto& vergleich) {
        std::sort(v.begin(), v.end(), [](const Verweis& a, const Verweis& b) {
            return a.hash != b.hash ? a.hash < b.hash : a.eintrag < b.eintrag;
        });
        for (std::size_t i = 0; i < v.size();) {
            std::size_t j = i + 1;
            bool verschieden = false;
            for (; j < v.size() && v[j].hash == v[i].hash; ++j)
                verschieden = verschieden || vergleich(v[i].eintrag, v[j].eintrag) != 0;
            const auto nach_namen = [&](const Verweis& a, const Verweis& b) {
                const int n = vergleich(a.eintrag, b.eintrag);
                return n != 0 ? n < 0 : a.eintrag < b.eintrag;
            };
            if (verschieden) std::sort(v.begin() + std::ptrdiff_t(i), v.begin() + std::ptrdiff_t(j), nach_namen);
            i = j;
        }
    };
    const auto erste_ihres_namens = [](const std::vector<Verweis>& v, std::size_t k, const auto& vergleich) {
        return k == 0 || v[k].hash != v[k - 1].hash || vergleich(v[k].eintrag, v[k - 1].eintrag) != 0;
    };

    // the first section of each name is the one read
    {
        std::vector<Verweis> namen;
        namen.reserve(sektionen_.size());
        for (std::uint32_t i = 0; i < sektionen_.size(); ++i)
            namen.push_back({SektionsHash(sektionen_[i].name), i});
        const auto vergleich = [&](std::uint32_t a, std::uint32_t b) {
            return GefaltetVergleichen(gefaltet(sektionen_[a].name), gefaltet(sektionen_[b].name));
        };
        ordnen(namen, vergleich);
        for (std::size_t k = 0; k < namen.size(); ++k)
            if (erste_ihres_namens(namen, k, vergleich)) sektionen_[namen[k].eintrag].gilt = true;
    }

    // the keys of those sections; of equal names the first in the file stays
    index_.reserve(eintraege_.size());
    for (std::uint32_t i = 0; i < eintraege_.size(); ++i) {
        const Eintrag& e = eintraege_[i];
        if (e.sektion >= 0 && sektionen_[std::size_t(e.sektion)].gilt)
            index_.push_back({NamenHash(sektionen_[std::size_t(e.sektion)].name, SchluesselVon(e)), i});
    }
    const auto vergleich = [&](std::uint32_t a, std::uint32_t b) {
        const Eintrag& ea = eintraege_[a];
        const Eintrag& eb = eintraege_[b];
        const int n = GefaltetVergleichen(gefaltet(sektionen_[std::size_t(ea.sektion)].name),
                                          gefaltet(sektionen_[std::size_t(eb.sektion)].name));
        return n != 0 ? n : GefaltetVergleichen(gefaltet(SchluesselVon(ea)), gefaltet(SchluesselVon(eb)));
    };
    ordnen(index_, vergleich);
    std::size_t behalten = 0;
    for (std::size_t k = 0; k < index_.size(); ++k)
        if (erste_ihres_namens(index_, k, vergleich)) index_[behalten++] = index_[k];
    index_.resize(behalten);
    for (const Verweis& v : index_) {
        Eintrag& e = eintraege_[v.eintrag];
        e.gilt = true;
        sektions_laengen_ |= LaengenBit(sektionen_[std::size_t(e.sektion)].name);
        schluessel_laengen_ |= LaengenBit(SchluesselVon(e));
    }

    // the table: at least twice as many slots as key lines, a power of two
    if (index_.empty()) return;
    std::size_t plaetze = 16;
    while (plaetze < 2 * index_.size()) plaetze *= 2;
    tafel_.assign(plaetze, 0);
    for (std::uint32_t i = 0; i < index_.size(); ++i) {
        std::size_t probe = 0;
        for (; probe < kProben; ++probe) {
            std::uint32_t& platz = tafel_[(index_[i].hash + probe) & (plaetze - 1)];
            if (platz == 0) {
                platz = i + 1;
                break;
            }
        }
        if (probe == kProben) ueberlauf_ = true;
    }
}

const ProfilAbbild::Eintrag* ProfilAbbild::Finden(std::string_view sektion, std::string_view schluessel) const {
    if ((sektions_laengen_ & LaengenBit(sektion)) == 0 || (schluessel_laengen_ & LaengenBit(schluessel)) == 0)
        return nullptr;
    const auto gefaltet = [this](std::string_view v) {
        return std::string_view(gefaltet_->data() + (v.data() - text_->data()), v.size());
    };
    const auto sektion_von = [this](const Eintrag& e) { return sektionen_[std::size_t(e.sektion)].name; };
    const std::uint64_t hash = NamenHash(sektion, schluessel);
    const auto gleich = [&](const Verweis& v) -> const Eintrag* {
        const Eintrag& e = eintraege_[v.eintrag];
        if (v.hash != hash || !GefaltetGleich(gefaltet(sektion_von(e)), sektion) ||
            !GefaltetGleich(gefaltet(SchluesselVon(e)), schluessel))
            return nullptr;
        return &e;
    };
    // the slots from the hash's own on, to the first free one
    for (std::size_t probe = 0; probe < kProben; ++probe) {
        const std::uint32_t platz = tafel_[(hash + probe) & (tafel_.size() - 1)];
        if (platz == 0) break;
        if (const Eintrag* e = gleich(index_[platz - 1])) return e;
    }
    if (!ueberlauf_) return nullptr;
    // A binary search in the index's order: by hash, names compared only
    // where hashes agree, and there first for equality (the usual end of the
    // search). The names in the index are distinct.
    std::size_t unten = 0, anzahl = index_.size();
    while (anzahl > 0) {
        const std::size_t halb = anzahl / 2;
        const Verweis& v = index_[unten + halb];
        int c = v.hash < hash ? -1 : (v.hash > hash ? 1 : 0);
        if (c == 0) {
            if (const Eintrag* e = gleich(v)) return e;
            const Eintrag& e = eintraege_[v.eintrag];
            const std::string_view s = gefaltet(sektion_von(e)), k = gefaltet(SchluesselVon(e));
            c = GefaltetVergleichen(s, sektion);
            if (c == 0) c = GefaltetVergleichen(k, schluessel);
        }
        if (c < 0) {
            unten += halb + 1;
            anzahl -= halb + 1;
        } else {
            anzahl = halb;
        }
    }
    return nullptr;
}

void ProfilAbbild::FremdzeilenDurchgehen(const std::function<void(const Fremdzeile&)>& f) const {
    if (!fremdzeilen_) return;
    ZeilenDurchgehen(Text(), [&](std::string_view z, std::uint32_t zeile) {
        const Zeile d = ZeileDeuten(z);
        if (d.art == Zeile::Fremd) f(Fremdzeile{d.fremd, d.name, zeile});
    });
}

std::optional<std::string_view> ProfilAbbild::Wert(std::string_view sektion, std::string_view schluessel) const {
    const Eintrag* e = Finden(sektion, schluessel);
    if (e == nullptr) return std::nullopt;
    return WertVon(*e);
}

const ProfilAbbild& ProfilSammlung::Abbild(const std::string& pfad) {
    using E = EingabeOeffnung::Ergebnis;
    const auto bekannt = [this](dev_t geraet, ino_t inode) -> const ProfilAbbild* {
        for (const auto& a : abbilder_)
            if (a->zustand_ == ProfilAbbild::Zustand::Gelesen && a->geraet_ == geraet && a->inode_ == inode)
                return a.get();
        return nullptr;
    };
    // A file already read (a redirection to itself) is not even opened again;
    // before the first file is read there is none to look for.
    const bool eines_gelesen = std::any_of(abbilder_.begin(), abbilder_.end(), [](const auto& a) {
        return a->zustand_ == ProfilAbbild::Zustand::Gelesen;
    });
    struct stat st {};
    if (eines_gelesen && ::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        if (const ProfilAbbild* a = bekannt(st.st_dev, st.st_ino)) return *a;
    const EingabeOeffnung o = EingabeOeffnen(pfad);
    if (o.ergebnis == E::Offen) {
        if (const ProfilAbbild* a = bekannt(o.geraet, o.inode)) {
            ::close(o.fd);
            return *a;
        }
    }
    auto neu = std::make_unique<ProfilAbbild>();
    ProfilAbbild& a = *neu;
    a.pfad_ = pfad;
    switch (o.ergebnis) {
        case E::Offen: {
            a.geraet_ = o.geraet;
            a.inode_ = o.inode;
            a.text_ = std::make_unique<std::string>();
            // the size is checked before reading and again after it: the file may grow meanwhile
            if (o.groesse > kProfilMaxBytes) {  // NOLINT(bugprone-branch-clone)
                a.zustand_ = ProfilAbbild::Zustand::ZuGross;
            } else if (!AllesLesen(o.fd, *a.text_, o.groesse)) {
                a.zustand_ = ProfilAbbild::Zustand::Unlesbar;
                a.fehlernummer_ = errno;
            } else if (a.text_->size() > kProfilMaxBytes) {
                a.zustand_ = ProfilAbbild::Zustand::ZuGross;
            } else {
                a.zustand_ = ProfilAbbild::Zustand::Gelesen;
            }
            ::close(o.fd);
            if (a.zustand_ == ProfilAbbild::Zustand::Gelesen) a.Indexieren();
            else a.text_.reset();
            break;
        }
        case E::Fehlt:
            a.zustand_ = ProfilAbbild::Zustand::Fehlt;
            break;
        case E::KeineDatei:
            a.zustand_ = ProfilAbbild::Zustand::Fehlt;
            a.keine_datei_ = true;
            break;
        case E::Verweigert:
        case E::Fremd:
            a.zustand_ = ProfilAbbild::Zustand::Verweigert;
            break;
        case E::Fehler:
            a.zustand_ = ProfilAbbild::Zustand::Unlesbar;
            a.fehlernummer_ = o.fehlernummer;
            break;
    }
    abbilder_.push_back(std::move(neu));
    return a;
}

const ProfilAbbild& ProfilSammlung::AusText(const std::string& pfad, std::string text) {
    abbilder_.push_back(std::make_unique<ProfilAbbild>(ProfilAbbild::AusText(std::move(text), pfad)));
    return *abbilder_.back();
}

}  // namespace platform
