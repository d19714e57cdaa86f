#include "platform/uhr.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>

namespace platform {

namespace {

// SOURCE_DATE_EPOCH as a whole Unix time, or nothing when it is unset, empty,
// not an integer, or outside the range of time_t.
std::optional<std::time_t> QuellDatumEpoche() {
    const char* wert = std::getenv("SOURCE_DATE_EPOCH");
    if (wert == nullptr || *wert == '\0') return std::nullopt;
    errno = 0;
    char* ende = nullptr;
    const long long n = std::strtoll(wert, &ende, 10);
    if (errno != 0 || ende == wert || *ende != '\0') return std::nullopt;
    const std::time_t t = static_cast<std::time_t>(n);
    if (static_cast<long long>(t) != n) return std::nullopt;
    return t;
}

constexpr int kMaxTmJahr = std::numeric_limits<int>::max() - 1900;

Uhrzeit AusTm(const std::tm& z, int hundertstel) {
    return Uhrzeit{z.tm_year + 1900, z.tm_mon + 1, z.tm_mday, z.tm_hour, z.tm_min, z.tm_sec, hundertstel};
}

}  // namespace

Uhrzeit UhrLesen() {
    std::tm z{};
    // a reproducible run: the fixed instant, read as UTC wall-clock time
    if (const auto t = QuellDatumEpoche()) {
        // a year beyond the range of tm (or of int after adding 1900): fall
        // back to the real clock
        if (gmtime_r(&*t, &z) != nullptr && z.tm_year <= kMaxTmJahr) return AusTm(z, 0);
    }
    timespec jetzt{};
    clock_gettime(CLOCK_REALTIME, &jetzt);
    if (localtime_r(&jetzt.tv_sec, &z) == nullptr) return Uhrzeit{1970, 1, 1, 0, 0, 0, 0};
    return AusTm(z, static_cast<int>(jetzt.tv_nsec / 10000000));
}

}  // namespace platform
