#include "platform/zeitzone.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::size_t kMaxNamenLaenge = 255;
// [bytes]: the largest zone file of the database is some 4 KiB, its tzdata.zi
// some 110 KiB; anything far larger is no zone and is not read
constexpr std::size_t kMaxZonenDatei = std::size_t{1} << 20;
constexpr std::size_t kMaxListe = std::size_t{16} << 20;
constexpr std::size_t kListenPuffer = 16384;

// TZif (RFC 8536, 9636): a header of 44 bytes, the magic, a version byte, 15
// reserved bytes and six counts of 32 bits, big-endian
constexpr std::size_t kKopfLaenge = 44;
constexpr std::size_t kZaehlerAnfang = 20;
constexpr std::uint32_t kMaxTypen = 256;  // a transition names its type in one byte
constexpr std::size_t kTypLaenge = 6;     // offset (32 bits), DST flag, abbreviation index
constexpr long long kKleinsterVersatz = -2147483648LL;  // -2^31 s: not allowed as an offset

std::string ZonenVerzeichnis() {
    const char* tzdir = std::getenv("TZDIR");
    if (tzdir != nullptr && *tzdir == '/') return tzdir;
    // the C library would look up a relative TZDIR from the working directory
    if (tzdir != nullptr) ::unsetenv("TZDIR");
    return "/usr/share/zoneinfo";
}

// ------------------------------------------------------------ TZif

std::uint32_t Wort32(std::string_view d, std::size_t pos) {
    return (std::uint32_t{static_cast<unsigned char>(d[pos])} << 24) |
           (std::uint32_t{static_cast<unsigned char>(d[pos + 1])} << 16) |
           (std::uint32_t{static_cast<unsigned char>(d[pos + 2])} << 8) | std::uint32_t{static_cast<unsigned char>(d[pos + 3])};
}

std::int64_t Zeit(std::string_view d, std::size_t pos, std::size_t breite) {
    if (breite == 4) return static_cast<std::int32_t>(Wort32(d, pos));
    return static_cast<std::int64_t>((std::uint64_t{Wort32(d, pos)} << 32) | Wort32(d, pos + 4));
}

struct Kopf {
    char version = 0;
    std::uint32_t isutcnt = 0, isstdcnt = 0, leapcnt = 0, timecnt = 0, typecnt = 0, charcnt = 0;
};

std::optional<Kopf> KopfLesen(std::string_view d, std::size_t pos) {
    if (d.size() - pos < kKopfLaenge || d.substr(pos, 4) != "TZif") return std::nullopt;
    Kopf k;
    k.version = d[pos + 4];
    // version 1 is the byte NUL, later ones their digit
    if (k.version != '\0' && (k.version < '2' || k.version > '9')) return std::nullopt;
    std::uint32_t* const zaehler[] = {&k.isutcnt, &k.isstdcnt, &k.leapcnt, &k.timecnt, &k.typecnt, &k.charcnt};
    for (std::size_t i = 0; i < 6; ++i) *zaehler[i] = Wort32(d, pos + kZaehlerAnfang + 4 * i);
    // the flags of standard and universal time: none or one per type
    if ((k.isutcnt != 0 && k.isutcnt != k.typecnt) || (k.isstdcnt != 0 && k.isstdcnt != k.typecnt)) return std::nullopt;
    return k;
}

// The bytes of the data block after a header; breite: 4 or 8 bytes a time.
std::uint64_t BlockLaenge(const Kopf& k, std::size_t breite) {
    return std::uint64_t{k.timecnt} * (breite + 1) + std::uint64_t{k.typecnt} * kTypLaenge + k.charcnt +
           std::uint64_t{k.leapcnt} * (breite + 4) + k.isstdcnt + k.isutcnt;
}

// The local time types of the data block at pos, checked; nothing when it is
// not sound.
std::optional<std::vector<ZonenStand>> BlockLesen(std::string_view d, std::size_t pos, const Kopf& k,
                                                  std::size_t breite) {
    if (k.typecnt == 0 || k.typecnt > kMaxTypen || k.charcnt == 0) return std::nullopt;
    // where the parts of the block begin: transition times, their types, the
    // types, the abbreviations, leap seconds (not read), the flags
    const std::size_t zeiten = pos;
    const std::size_t indizes = zeiten + static_cast<std::size_t>(k.timecnt) * breite;
    const std::size_t typen = indizes + k.timecnt;
    const std::size_t kuerzel = typen + static_cast<std::size_t>(k.typecnt) * kTypLaenge;
    const std::size_t flaggen = kuerzel + k.charcnt + static_cast<std::size_t>(k.leapcnt) * (breite + 4);
    // transitions in time order, each to a type of the file
    for (std::size_t i = 0; i < k.timecnt; ++i) {
        if (static_cast<unsigned char>(d[indizes + i]) >= k.typecnt) return std::nullopt;
        if (i > 0 && Zeit(d, zeiten + i * breite, breite) <= Zeit(d, zeiten + (i - 1) * breite, breite))
            return std::nullopt;
    }
    const std::string_view zeichen = d.substr(kuerzel, k.charcnt);
    std::vector<ZonenStand> staende;
    for (std::size_t i = 0; i < k.typecnt; ++i) {
        const std::size_t p = typen + i * kTypLaenge;
        const long long versatz = static_cast<std::int32_t>(Wort32(d, p));
        const unsigned char dst = static_cast<unsigned char>(d[p + 4]), idx = static_cast<unsigned char>(d[p + 5]);
        if (versatz == kKleinsterVersatz || dst > 1 || idx >= k.charcnt) return std::nullopt;
        const std::size_t ende = zeichen.find('\0', idx);
        if (ende == std::string_view::npos) return std::nullopt;
        staende.push_back(ZonenStand{static_cast<long>(versatz), std::string(zeichen.substr(idx, ende - idx))});
    }
    for (std::size_t i = 0; i < std::size_t{k.isstdcnt} + k.isutcnt; ++i)
        if (static_cast<unsigned char>(d[flaggen + i]) > 1) return std::nullopt;
    return staende;
}

// ------------------------------------------------------------ POSIX rule string

bool Ziffer(char c) { return c >= '0' && c <= '9'; }
bool Buchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A zone's name: three letters or more, or "<...>" with letters, digits, '+'
// and '-' (three or more); the brackets are not part of the abbreviation.
bool RegelNameLesen(std::string_view s, std::size_t& i, std::string& name) {
    std::size_t j = i;
    if (j < s.size() && s[j] == '<') {
        ++j;
        while (j < s.size() && (Buchstabe(s[j]) || Ziffer(s[j]) || s[j] == '+' || s[j] == '-')) ++j;
        if (j >= s.size() || s[j] != '>' || j - i - 1 < 3) return false;
        name = std::string(s.substr(i + 1, j - i - 1));
        i = j + 1;
        return true;
    }
    while (j < s.size() && Buchstabe(s[j])) ++j;
    if (j - i < 3) return false;
    name = std::string(s.substr(i, j - i));
    i = j;
    return true;
}

// [+|-]hh[:mm[:ss]], hours 0..24: seconds west of Greenwich (POSIX counts the
// other way round from the file's offsets).
bool RegelVersatzLesen(std::string_view s, std::size_t& i, long& sekunden_west) {
    long vorzeichen = 1;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) vorzeichen = s[i++] == '-' ? -1 : 1;
    long teile[3] = {0, 0, 0};
    const long grenzen[3] = {24, 59, 59};
    for (int t = 0; t < 3; ++t) {
        if (t > 0) {
            if (i >= s.size() || s[i] != ':') break;
            ++i;
        }
        const std::size_t anfang = i;
        while (i < s.size() && Ziffer(s[i]) && i - anfang < 2) teile[t] = teile[t] * 10 + (s[i++] - '0');
        if (i == anfang || teile[t] > grenzen[t] || (i < s.size() && Ziffer(s[i]))) return false;
    }
    sekunden_west = vorzeichen * (teile[0] * 3600 + teile[1] * 60 + teile[2]);
    return true;
}

// The states of a rule string (standard time, and summer time when it has
// one); FALSE when it is not POSIX.
bool RegelLesen(std::string_view s, std::vector<ZonenStand>& staende) {
    constexpr long kSommerStunde = 3600;
    std::size_t i = 0;
    std::string name, sommer;
    long west = 0;
    if (!RegelNameLesen(s, i, name) || !RegelVersatzLesen(s, i, west)) return false;
    staende.push_back(ZonenStand{-west, name});
    if (i == s.size()) return true;
    if (!RegelNameLesen(s, i, sommer)) return false;
    long sommer_west = west - kSommerStunde;  // summer time one hour ahead unless given
    if (i < s.size() && s[i] != ',' && !RegelVersatzLesen(s, i, sommer_west)) return false;
    staende.push_back(ZonenStand{-sommer_west, sommer});
    if (i == s.size()) return true;
    // the dates of the changes, ",Mm.w.d[/time],Mm.w.d[/time]" and the other
    // forms: only their characters are checked, the C library reads them
    if (s[i] != ',' || i + 1 == s.size()) return false;
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(i), s.end(), [](char c) {
        return Ziffer(c) || c == 'J' || c == 'M' || c == '.' || c == ',' || c == '/' || c == ':' || c == '+' || c == '-';
    });
}

// ------------------------------------------------------------ names and files

bool ZeichenErlaubt(char c) {
    return Buchstabe(c) || Ziffer(c) || c == '/' || c == '_' || c == '+' || c == '-';
}

bool NameWohlgeformt(std::string_view name) {
    if (name.empty() || name.size() > kMaxNamenLaenge || name.front() == '/') return false;
    for (const char c : name)
        if (!ZeichenErlaubt(c)) return false;
    // no empty, "." or ".." component (the allowed characters exclude '.', so
    // only empty components remain to be refused)
    return name.back() != '/' && name.find("//") == std::string_view::npos;
}

// Files of the database that are no IANA zone: the machine's zone, the rules
// of POSIX strings without their own, the placeholder of unset machines, and
// the trees with leap seconds and without.
bool KeineZone(std::string_view name) {
    return name == "localtime" || name == "posixrules" || name == "Factory" || name.rfind("right/", 0) == 0 ||
           name.rfind("posix/", 0) == 0;
}

// A regular file of at most grenze bytes, read whole; nothing when it cannot
// be (a FIFO or device is not opened for waiting).
std::optional<std::string> DateiLesen(const std::string& pfad, std::size_t grenze) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st{};
    std::optional<std::string> inhalt;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) <= grenze) {
        std::string d(static_cast<std::size_t>(st.st_size) + 1, '\0');  // one more: a file that grew is refused
        std::size_t n = 0;
        ssize_t r = 0;
        while (n < d.size() && (r = ::read(fd, d.data() + n, d.size() - n)) > 0) n += static_cast<std::size_t>(r);
        if (r >= 0 && n < d.size()) {
            d.resize(n);
            inhalt = std::move(d);
        }
    }
    ::close(fd);
    return inhalt;
}

// A regular file of at most grenze bytes, given to je_teil in pieces of
// whole lines (a line longer than the buffer in pieces of it); FALSE when it
// cannot be read. The lists are read through a buffer of their own: a run
// needs one line of them.
template <typename F>
bool StueckweiseLesen(const std::string& pfad, std::size_t grenze, const F& je_teil) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st{};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) <= grenze;
    std::array<char, kListenPuffer> puffer{};
    std::size_t voll = 0, gesamt = 0;
    while (ok) {
        const ssize_t r = ::read(fd, puffer.data() + voll, puffer.size() - voll);
        if (r < 0 || (gesamt += static_cast<std::size_t>(std::max<ssize_t>(r, 0))) > grenze) {
            ok = false;
            break;
        }
        voll += static_cast<std::size_t>(r);
        const std::string_view v(puffer.data(), voll);
        std::size_t ende = r == 0 ? voll : v.rfind('\n') + 1;  // npos + 1 == 0: no whole line yet
        if (ende == 0 && voll == puffer.size()) ende = voll;
        je_teil(v.substr(0, ende));
        std::memmove(puffer.data(), puffer.data() + ende, voll - ende);
        voll -= ende;
        if (r == 0) break;
    }
    ::close(fd);
    return ok;
}

// The first three fields of a line of a list, split at blanks and tabs.
struct Felder {
    std::string_view f[3];
    std::size_t anzahl = 0;
};
Felder FelderDerZeile(std::string_view zeile) {
    Felder felder;
    while (felder.anzahl < 3) {
        const std::size_t a = zeile.find_first_not_of(" \t\r");
        if (a == std::string_view::npos) break;
        zeile.remove_prefix(a);
        const std::size_t e = std::min(zeile.find_first_of(" \t\r"), zeile.size());
        felder.f[felder.anzahl++] = zeile.substr(0, e);
        zeile.remove_prefix(e);
    }
    return felder;
}

bool Trenner(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The lines of a list that are no comment, each split; with `nur`, only those
// that hold it as a field (found by searching the text, not line by line).
template <typename F>
void ZeilenFelder(std::string_view text, std::string_view nur, const F& je_zeile) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (!nur.empty()) {
            const std::size_t p = text.find(nur, pos);
            if (p == std::string_view::npos) return;
            pos = p + nur.size();
            if ((p > 0 && !Trenner(text[p - 1])) || (pos < text.size() && !Trenner(text[pos]))) continue;
            pos = text.rfind('\n', p) + 1;  // npos + 1 == 0: the first line
        }
        const std::size_t nl = std::min(text.find('\n', pos), text.size());
        const Felder felder = FelderDerZeile(text.substr(pos, nl - pos));
        pos = nl + 1;
        if (felder.anzahl > 0 && felder.f[0].front() != '#') je_zeile(felder);
    }
}

// A first field that begins the keyword (zic takes "Z", "Zo", ..., "Zone" in
// any case).
bool Schluesselwort(std::string_view feld, std::string_view wort) {
    if (feld.empty() || feld.size() > wort.size()) return false;
    for (std::size_t i = 0; i < feld.size(); ++i)
        if ((feld[i] | 0x20) != wort[i]) return false;
    return true;
}

// TRUE when the database in verz lists the name: a "Zone" line of tzdata.zi
// names it, or a "Link" line makes it; without tzdata.zi, the third column of
// zone1970.tab or zone.tab, or a name whose file is the file of such a zone.
bool Gelistet(const std::string& verz, std::string_view name) {
    bool da = false;
    const bool zi = StueckweiseLesen(verz + "/tzdata.zi", kMaxListe, [&](std::string_view teil) {
        ZeilenFelder(teil, name, [&](const Felder& z) {
            if (z.anzahl >= 2 && Schluesselwort(z.f[0], "zone") && z.f[1] == name) da = true;
            if (z.anzahl >= 3 && Schluesselwort(z.f[0], "link") && z.f[2] == name) da = true;
        });
    });
    if (zi) return da;
    std::vector<std::string> zonen;
    for (const char* tab : {"/zone1970.tab", "/zone.tab"})
        (void)StueckweiseLesen(verz + tab, kMaxListe, [&](std::string_view teil) {
            ZeilenFelder(teil, {}, [&](const Felder& z) {
                if (z.anzahl >= 3) zonen.emplace_back(z.f[2]);
            });
        });
    if (std::find(zonen.begin(), zonen.end(), name) != zonen.end()) return true;
    // a link: the same file under another name
    struct stat st{}, zst{};
    if (zonen.empty() || ::stat((verz + "/" + std::string(name)).c_str(), &st) != 0) return false;
    return std::any_of(zonen.begin(), zonen.end(), [&](const std::string& z) {
        return NameWohlgeformt(z) && ::stat((verz + "/" + z).c_str(), &zst) == 0 && zst.st_dev == st.st_dev &&
               zst.st_ino == st.st_ino;
    });
}

struct Merker {
    std::string name;
    bool bekannt = false;
    bool geprueft = false;
    std::vector<ZonenStand> staende;  // what the zone's file can give
    long long t = 0;
    bool auskunft_da = false;
    ZonenAuskunft auskunft;
};
Merker merker;

}  // namespace

std::optional<std::vector<ZonenStand>> TzifZustaende(std::string_view d) {
    const std::optional<Kopf> k1 = KopfLesen(d, 0);
    if (!k1) return std::nullopt;
    const std::uint64_t l1 = BlockLaenge(*k1, 4);
    if (k1->version == '\0') {
        if (l1 != d.size() - kKopfLaenge) return std::nullopt;
        return BlockLesen(d, kKopfLaenge, *k1, 4);
    }
    // version 2 and later: the first block is skipped, the second one and the
    // rule string in its own line are what the C library reads
    if (l1 > d.size() - kKopfLaenge) return std::nullopt;
    const std::size_t pos2 = kKopfLaenge + static_cast<std::size_t>(l1);
    const std::optional<Kopf> k2 = KopfLesen(d, pos2);
    if (!k2) return std::nullopt;
    const std::uint64_t l2 = BlockLaenge(*k2, 8);
    if (l2 > d.size() - pos2 - kKopfLaenge) return std::nullopt;
    const std::size_t fuss = pos2 + kKopfLaenge + static_cast<std::size_t>(l2);
    const std::string_view regel = d.substr(fuss);
    if (regel.size() < 2 || regel.front() != '\n' || regel.back() != '\n') return std::nullopt;
    const std::string_view text = regel.substr(1, regel.size() - 2);
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; })) return std::nullopt;
    std::optional<std::vector<ZonenStand>> staende = BlockLesen(d, pos2 + kKopfLaenge, *k2, 8);
    if (staende && !text.empty() && !RegelLesen(text, *staende)) return std::nullopt;
    return staende;
}

bool ZeitzonenNameBekannt(std::string_view name) {
    const std::string verz = ZonenVerzeichnis();
    if (merker.geprueft && merker.name == name) return merker.bekannt;
    merker = Merker{};
    merker.name = std::string(name);
    merker.geprueft = true;
    if (!NameWohlgeformt(name) || KeineZone(name) || !Gelistet(verz, name)) return false;
    const auto datei = DateiLesen(verz + "/" + merker.name, kMaxZonenDatei);
    auto staende = datei ? TzifZustaende(*datei) : std::nullopt;
    if (!staende) return false;
    merker.staende = std::move(*staende);
    merker.bekannt = true;
    return true;
}

ZonenAuskunft ZonenStandBei(std::string_view name, long long t) {
    using Art = ZonenAuskunft::Art;
    if (!ZeitzonenNameBekannt(name)) return ZonenAuskunft{};
    if (merker.auskunft_da && merker.t == t) return merker.auskunft;
    ZonenAuskunft a;
    a.art = Art::KeinZeitpunkt;
    const std::time_t tt = static_cast<std::time_t>(t);
    const char* alt = std::getenv("TZ");
    if (alt == nullptr || merker.name != alt) {
        ::setenv("TZ", merker.name.c_str(), 1);
        ::tzset();
    }
    std::tm z{};
    if (static_cast<long long>(tt) == t && ::localtime_r(&tt, &z) != nullptr) {
        // the C library takes a file it cannot read for UTC under the zone's name
        a.stand = ZonenStand{z.tm_gmtoff, z.tm_zone != nullptr ? z.tm_zone : ""};
        const bool aus_der_datei =
            std::find(merker.staende.begin(), merker.staende.end(), a.stand) != merker.staende.end();
        a.art = aus_der_datei ? Art::Stand : Art::Unbekannt;
    }
    merker.t = t;
    merker.auskunft_da = true;
    merker.auskunft = a;
    return a;
}

}  // namespace platform
