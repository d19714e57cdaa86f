/*
 * Checks a zone name against the database on disk, then has the C library work out the zone's
 * offset and abbreviation by switching the process's TZ to it. Both public functions share one
 * remembered record, which holds the last name, its verdict and at most one computed state. The
 * state query runs the name check first, so the record belongs to the name asked for when a state
 * is read or stored.
 */
#include "platform/zeitzone.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::size_t kMaxNamenLaenge = 255;

std::string ZonenVerzeichnis() {
    const char* tzdir = std::getenv("TZDIR");
    if (tzdir != nullptr && *tzdir == '/') return tzdir;
    return "/usr/share/zoneinfo";
}

bool ZeichenErlaubt(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '_' || c == '+' || c == '-';
}

bool NameWohlgeformt(std::string_view name) {
    if (name.empty() || name.size() > kMaxNamenLaenge || name.front() == '/') return false;
    for (const char c : name)
        if (!ZeichenErlaubt(c)) return false;
    // no empty, "." or ".." component (the allowed characters exclude '.', so
    // only empty components remain to be refused)
    return name.back() != '/' && name.find("//") == std::string_view::npos;
}

// The file of the database: a regular file that starts with the "TZif" magic.
bool ZonenDateiDa(std::string_view name) {
    const std::string pfad = ZonenVerzeichnis() + "/" + std::string(name);
    // O_NONBLOCK keeps a FIFO of that name from blocking the open; fstat then refuses all but
    // regular files.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st{};
    char magie[4] = {};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::read(fd, magie, 4) == 4 &&
                    std::memcmp(magie, "TZif", 4) == 0;
    ::close(fd);
    return ok;
}

struct Merker {
    std::string name;
    bool bekannt = false;
    // Tells a checked empty name from the initial record, whose name is empty too.
    bool geprueft = false;
    long long t = 0;
    // t and stand count only when this is set, since t = 0 is a real instant.
    bool stand_da = false;
    ZonenStand stand;
};
Merker merker;

}  // namespace

bool ZeitzonenNameBekannt(std::string_view name) {
    if (merker.geprueft && merker.name == name) return merker.bekannt;
    // Also clears stand_da, so the old zone's state cannot answer for the new name.
    merker = Merker{};
    merker.name = std::string(name);
    merker.geprueft = true;
    merker.bekannt = NameWohlgeformt(name) && ZonenDateiDa(name);
    return merker.bekannt;
}

std::optional<ZonenStand> ZonenStandBei(std::string_view name, long long t) {
    if (!ZeitzonenNameBekannt(name)) return std::nullopt;
    if (merker.stand_da && merker.t == t) return merker.stand;
    const std::time_t tt = static_cast<std::time_t>(t);
    if (static_cast<long long>(tt) != t) return std::nullopt;
    const char* alt = std::getenv("TZ");
    // localtime_r need not reread TZ itself, so a changed name needs tzset.
    if (alt == nullptr || merker.name != alt) {
        ::setenv("TZ", merker.name.c_str(), 1);
        ::tzset();
    }
    std::tm z{};
    if (::localtime_r(&tt, &z) == nullptr) return std::nullopt;
    merker.t = t;
    merker.stand_da = true;
    // The abbreviation is copied because tm_zone points into C library storage.
    merker.stand = ZonenStand{z.tm_gmtoff, z.tm_zone != nullptr ? z.tm_zone : ""};
    return merker.stand;
}

}  // namespace platform
