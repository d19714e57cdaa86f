#include "platform/uhr.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace platform {

namespace {

constexpr std::int64_t kHundertstelJeSekunde = 100;
constexpr std::int64_t kHundertstelJeTag = 8640000;
constexpr double kHundertstelJeStunde = 360000.0;
// Offsets and instants are held within this bound [1/100 s], so that their
// sum and the day count stay far inside int64.
constexpr std::int64_t kGrenze = 100000000000000000;  // 1e17

// SOURCE_DATE_EPOCH as a whole Unix time, or nothing when it is unset, empty,
// not an integer, or outside +-1e15 s (30 million years).
std::optional<std::int64_t> QuellDatumEpoche() {
    const char* wert = std::getenv("SOURCE_DATE_EPOCH");
    if (wert == nullptr || *wert == '\0') return std::nullopt;
    errno = 0;
    char* ende = nullptr;
    const long long n = std::strtoll(wert, &ende, 10);
    if (errno != 0 || ende == wert || *ende != '\0') return std::nullopt;
    if (n > kGrenze / kHundertstelJeSekunde || n < -kGrenze / kHundertstelJeSekunde) return std::nullopt;
    return static_cast<std::int64_t>(n);
}

std::int64_t Begrenzt(std::int64_t x) { return x > kGrenze ? kGrenze : (x < -kGrenze ? -kGrenze : x); }

// Floor division and its remainder (0 <= r < d) for d > 0.
std::int64_t AbwaertsTeilen(std::int64_t a, std::int64_t d, std::int64_t& r) {
    std::int64_t q = a / d;
    r = a % d;
    if (r < 0) {
        r += d;
        --q;
    }
    return q;
}

// Civil date of a day count from 1970-01-01 in the proleptic Gregorian
// calendar, after H. Hinnant, "chrono-Compatible Low-Level Date Algorithms"
// (days_from_civil inverted): eras of 400 years, the year starting on 1 March.
void DatumAusTagen(std::int64_t tage, std::int64_t& jahr, int& monat, int& tag) {
    const std::int64_t z = tage + 719468;  // days since 0000-03-01
    std::int64_t doe = 0;
    const std::int64_t era = AbwaertsTeilen(z, 146097, doe);                // doe: day of the era, 0..146096
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // 0..399
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);      // day of the year from 1 March
    const std::int64_t mp = (5 * doy + 2) / 153;                           // month from March, 0..11
    tag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    monat = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    jahr = yoe + era * 400 + (monat <= 2 ? 1 : 0);
}

}  // namespace

Uhrzeit UhrLesen() {
    // a reproducible run: the fixed instant
    if (const auto t = QuellDatumEpoche()) return Uhrzeit{*t * kHundertstelJeSekunde};
    timespec jetzt{};
    clock_gettime(CLOCK_REALTIME, &jetzt);
    return Uhrzeit{Begrenzt(static_cast<std::int64_t>(jetzt.tv_sec) * kHundertstelJeSekunde +
                            static_cast<std::int64_t>(jetzt.tv_nsec / 10000000))};
}

Uhrablesung UhrInZone(const Uhrzeit& uhr, float zone_stunden) {
    // the offset in whole hundredths; nearbyint rounds halves to even
    const double versatz = std::nearbyint(static_cast<double>(zone_stunden) * kHundertstelJeStunde);
    std::int64_t v = 0;
    if (versatz >= static_cast<double>(kGrenze)) v = kGrenze;
    else if (versatz <= -static_cast<double>(kGrenze)) v = -kGrenze;
    else if (versatz == versatz) v = static_cast<std::int64_t>(versatz);
    const std::int64_t ortszeit = Begrenzt(uhr.utc_hundertstel) + v;

    std::int64_t im_tag = 0;
    const std::int64_t tage = AbwaertsTeilen(ortszeit, kHundertstelJeTag, im_tag);
    Uhrablesung a;
    DatumAusTagen(tage, a.jahr, a.monat, a.tag);
    a.hundertstel = static_cast<int>(im_tag % 100);
    const std::int64_t sekunden = im_tag / 100;
    a.sekunde = static_cast<int>(sekunden % 60);
    a.minute = static_cast<int>(sekunden / 60 % 60);
    a.stunde = static_cast<int>(sekunden / 3600);
    return a;
}

}  // namespace platform
