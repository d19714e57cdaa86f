#include "report/json_schreiber.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace report {

namespace {

constexpr int kMaxStellen = 9;
constexpr double kZehner[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
// Below 2^51 the product x * 10^stellen, rounded to a double, is within
// 2^-53 of itself of the exact one, and its whole numbers are exact.
constexpr double kMaxSkaliert = 0x1p51;
constexpr double kFehler = 0x1p-50;

// The decimal text and back, through the C library: the definition.
double UeberText(double x, int stellen) {
    char puffer[400];
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, x);
    return std::strtod(puffer, nullptr);
}

}  // namespace

double AufStellen(double x, int stellen) {
    if (!std::isfinite(x) || stellen < 0 || stellen > kMaxStellen) return UeberText(x, stellen);
    // The text rounds the exact x * 10^stellen to an integer N (halves to
    // even); N / 10^stellen read back is the double nearest to it, which the
    // division of the two exact doubles gives as well. Near a half, where
    // the rounded product could fall on the wrong side, the C library decides.
    const double y = x * kZehner[stellen];
    if (!(std::fabs(y) < kMaxSkaliert)) return UeberText(x, stellen);
    const double n = std::floor(y + 0.5);
    if (std::fabs(std::fabs(y - n) - 0.5) <= (std::fabs(y) + 1.0) * kFehler) return UeberText(x, stellen);
    const double d = n / kZehner[stellen];
    // "-0.000000" reads back as -0
    return std::copysign(d, x);
}

Zahltext JsonZahl(double x) {
    Zahltext z;
    if (!std::isfinite(x)) {
        constexpr std::string_view kNull = "null";
        kNull.copy(z.zeichen.data(), kNull.size());
        z.laenge = kNull.size();
        return z;
    }
    // the library's own printer of doubles (Grisu2), so the text is the one its documents hold
    char* ende = nlohmann::detail::to_chars(z.zeichen.data(), z.zeichen.data() + z.zeichen.size(), x);
    z.laenge = static_cast<std::uint8_t>(ende - z.zeichen.data());
    return z;
}

std::string JsonString(std::string_view s) {
    bool schlicht = true;
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        schlicht = schlicht && b >= 0x20 && b < 0x80 && c != '"' && c != '\\';
    }
    if (!schlicht) {
        // escapes and the check of UTF-8 by the library; invalid bytes replaced, never an exception
        return nlohmann::json(std::string(s)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    std::string t;
    t.reserve(s.size() + 2);
    t += '"';
    t += s;
    t += '"';
    return t;
}

void JsonSchreiber::Vor(std::string_view name) {
    if (!ebenen_.empty()) {
        Ebene& e = ebenen_.back();
        aus_ += e.eintraege ? ",\n" : "\n";
        e.eintraege = true;
        aus_.append(2 * ebenen_.size(), ' ');
    }
    if (!name.empty()) {
        aus_ += '"';
        aus_ += name;
        aus_ += "\": ";
    }
}

void JsonSchreiber::ObjektAuf(std::string_view name) {
    Vor(name);
    aus_ += '{';
    ebenen_.push_back({'}', false});
}

void JsonSchreiber::ListeAuf(std::string_view name) {
    Vor(name);
    aus_ += '[';
    ebenen_.push_back({']', false});
}

void JsonSchreiber::Zu() {
    if (ebenen_.empty()) return;
    const Ebene e = ebenen_.back();
    ebenen_.pop_back();
    if (e.eintraege) {
        aus_ += '\n';
        aus_.append(2 * ebenen_.size(), ' ');
    }
    aus_ += e.zu;
}

void JsonSchreiber::Roh(std::string_view name, std::string_view json) {
    Vor(name);
    aus_ += json;
}

void JsonSchreiber::Text(std::string_view name, std::string_view text) {
    Vor(name);
    aus_ += JsonString(text);
}

}  // namespace report
