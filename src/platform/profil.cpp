#include "platform/profil.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <unordered_set>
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

// <0, 0, >0 as the folded name compares with the query, folded as it is read.
int GefaltetVergleichen(std::string_view gefaltet, std::string_view anfrage) {
    const std::size_t n = std::min(gefaltet.size(), anfrage.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(gefaltet[i]);
        const auto b = static_cast<unsigned char>(Klein(anfrage[i]));
        if (a != b) return a < b ? -1 : 1;
    }
    return gefaltet.size() < anfrage.size() ? -1 : (gefaltet.size() > anfrage.size() ? 1 : 0);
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

ProfilAbbild ProfilAbbild::AusText(std::string text) {
    ProfilAbbild a;
    a.zustand_ = Zustand::Gelesen;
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
    std::string_view rest(text);
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (rest.substr(0, kBom.size()) == kBom) rest.remove_prefix(kBom.size());
    std::unordered_set<std::string_view> gesehen;  // folded section names
    std::uint32_t zeile = 1;
    std::int32_t sektion = -1;
    while (!rest.empty()) {
        const void* lf = std::memchr(rest.data(), '\n', rest.size());
        const std::size_t n = lf ? std::size_t(static_cast<const char*>(lf) - rest.data()) : rest.size();
        const Zeile z = ZeileDeuten(rest.substr(0, n));
        if (z.art == Zeile::Sektion) {
            sektion = std::int32_t(sektionen_.size());
            sektionen_.push_back({z.name, zeile, gesehen.insert(gefaltet(z.name)).second});
        } else if (z.art == Zeile::Eintrag) {
            if (sektion >= 0 && sektionen_[std::size_t(sektion)].gilt)
                index_.push_back(std::uint32_t(eintraege_.size()));
            eintraege_.push_back({z.name, z.wert, zeile, sektion, false});
        }
        rest.remove_prefix(lf ? n + 1 : n);
        ++zeile;
    }

    // sorted by section and key; of equal names the first in the file stays
    const auto schluessel = [&](std::uint32_t i) {
        const Eintrag& e = eintraege_[i];
        return std::pair(gefaltet(sektionen_[std::size_t(e.sektion)].name), gefaltet(e.schluessel));
    };
    std::stable_sort(index_.begin(), index_.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return schluessel(a) < schluessel(b); });
    index_.erase(std::unique(index_.begin(), index_.end(),
                             [&](std::uint32_t a, std::uint32_t b) { return schluessel(a) == schluessel(b); }),
                 index_.end());
    for (std::uint32_t i : index_) eintraege_[i].gilt = true;
}

const ProfilAbbild::Eintrag* ProfilAbbild::Finden(std::string_view sektion, std::string_view schluessel) const {
    if (index_.empty()) return nullptr;
    const auto vergleich = [&](std::uint32_t i) {
        const Eintrag& e = eintraege_[i];
        const std::string_view s = sektionen_[std::size_t(e.sektion)].name;
        const int v = GefaltetVergleichen(
            std::string_view(gefaltet_->data() + (s.data() - text_->data()), s.size()), sektion);
        if (v != 0) return v;
        return GefaltetVergleichen(
            std::string_view(gefaltet_->data() + (e.schluessel.data() - text_->data()), e.schluessel.size()),
            schluessel);
    };
    const auto it = std::partition_point(index_.begin(), index_.end(),
                                         [&](std::uint32_t i) { return vergleich(i) < 0; });
    if (it == index_.end() || vergleich(*it) != 0) return nullptr;
    return &eintraege_[*it];
}

std::optional<std::string_view> ProfilAbbild::Wert(std::string_view sektion, std::string_view schluessel) const {
    const Eintrag* e = Finden(sektion, schluessel);
    if (e == nullptr) return std::nullopt;
    return e->wert;
}

const ProfilAbbild& ProfilSammlung::Abbild(const std::string& pfad) {
    using E = EingabeOeffnung::Ergebnis;
    const auto bekannt = [this](dev_t geraet, ino_t inode) -> const ProfilAbbild* {
        for (const auto& a : abbilder_)
            if (a->zustand_ == ProfilAbbild::Zustand::Gelesen && a->geraet_ == geraet && a->inode_ == inode)
                return a.get();
        return nullptr;
    };
    // A file already read (a redirection to itself) is not even opened again.
    struct stat st {};
    if (::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode))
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
        case E::KeineDatei:
            a.zustand_ = ProfilAbbild::Zustand::Fehlt;
            break;
        case E::Verweigert:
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

}  // namespace platform
