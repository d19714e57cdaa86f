/*
 * Checks the rounding, number text, string quoting and layout of the JSON writer against
 * independent references: the C library's decimal conversion for the rounding, nlohmann's dump for
 * the rest. One generated set of doubles feeds both the rounding and the number test, so a value
 * added there reaches both. The layout test builds the same document twice, once as a library
 * object and once by calls in output order, each opened object or list closed by its own Zu. The
 * empty Zahltext given for "fehlt" has no counterpart in the library's document, so that member
 * must not appear.
 */
#include "report/json_schreiber.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::ordered_json;

// The rounding by its definition: the decimal text and back.
double UeberText(double x, int stellen) {
    // The longest text comes from the largest finite double, a neighbour of infinity in the list:
    // sign, 309 digits, point and 9 decimals make 320 characters.
    char puffer[400];
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, x);
    // A small negative keeps its sign through the text: -1e-7 at 6 decimals prints "-0.000000" and
    // comes back as -0.0.
    return std::strtod(puffer, nullptr);
}

// Seventeen significant digits tell neighbouring doubles apart; the bit pattern also shows which
// NaN it is.
std::string Bits(double x) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.17g (%016llx)", x,
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)));
    return puffer;
}

// Values a form rounds, with halves, exact ties, signs and magnitudes where
// the text decides; each is also taken with its neighbours one ulp away.
std::vector<double> Zahlen() {
    // 4503599627.370496 times 10^6 is 2^52, the magnitude from which doubles have no fractional
    // part.
    std::vector<double> v = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, -0.125, 1e-7, -1e-7, 4e-7, -4e-7,
                             5e-7, -5e-7, 0.0000005, 0.0000015, 22.028207, 18.573461000000002, 2000.0, 1.0,
                             400782.17, 1.016616997, 359.9999995, -114.705725, 1887.911, 0.38715517,
                             1e15, -1e15, 4503599627.370496, 2251799.8136985, 1e300, 5e-324,
                             std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    // The fixed seed repeats the same sequence in each run, so a failure can be reproduced.
    std::mt19937_64 zufall(20270103);
    std::uniform_real_distribution<double> gleich(-1.0, 1.0);
    for (int i = 0; i < 4000; ++i) {
        // The magnitudes cycle from 10^-3 to 10^8.
        const double groesse = std::pow(10.0, static_cast<double>(i % 12) - 3.0);
        v.push_back(gleich(zufall) * groesse);
        // exactly k + 1/2 at 10^-6: the product lands on a half
        v.push_back((std::floor(gleich(zufall) * 1e6 * groesse) + 0.5) / 1e6);
    }
    // exact halves at 10^-3, 10^-6 and 10^-9: odd multiples of 2^-4, 2^-7, 2^-10
    for (int m = -4001; m <= 4001; m += 2)
        for (const double teiler : {16.0, 128.0, 1024.0}) v.push_back(m / teiler);
    // The size is taken before the loop appends; tested against the growing size, the loop would
    // not end.
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Stepping from infinity towards a finite target gives the largest finite double; a NaN
        // stays NaN.
        v.push_back(std::nextafter(v[i], 1e308));
        v.push_back(std::nextafter(v[i], -1e308));
    }
    return v;
}

TEST(AufStellen, GleichDemTextUndZurueck) {
    const std::vector<double> zahlen = Zahlen();
    for (const int stellen : {0, 3, 6, 8, 9}) {
        int falsch = 0;
        for (const double x : zahlen) {
            const double a = report::AufStellen(x, stellen);
            const double b = UeberText(x, stellen);
            // Comparing bits tells -0.0 from 0.0, which == would not. NaN payloads may differ, so
            // two NaNs count as equal.
            const bool gleich = std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
                                (std::isnan(a) && std::isnan(b));
            // Mismatches are all counted, but only the first five per number of decimals are
            // printed.
            if (!gleich && ++falsch <= 5)
                ADD_FAILURE() << Bits(x) << " to " << stellen << ": " << Bits(a) << " instead of " << Bits(b);
        }
        EXPECT_EQ(falsch, 0) << stellen << " decimals";
    }
}

TEST(JsonZahl, GleichDerBibliothek) {
    for (const double x : Zahlen()) {
        const double d = report::AufStellen(x, 6);
        EXPECT_EQ(std::string(report::JsonZahl(d).Text()), ordered_json(d).dump()) << Bits(d);
        // Unrounded values need up to 17 digits, and NaN and the infinities must give the
        // library's "null".
        EXPECT_EQ(std::string(report::JsonZahl(x).Text()), ordered_json(x).dump()) << Bits(x);
    }
}

TEST(JsonString, GleichDerBibliothek) {
    // The literal is split before "ATLAS" because the A would otherwise be read as another digit
    // of the hex escape.
    const char* faelle[] = {
        "", "Haltern", "Sternwarte M\xC3\xBCnchen", "a\"b\\c", "Tab\there", "Zeile\r\nzwei", "\x01\x1F\x7F",
        "C/2023 A3 (Tsuchinshan\xE2\x80\x93" "ATLAS)", "\xF0\x9F\x8C\x99 Mond",
        // not UTF-8: a Windows-1252 name, a lone continuation byte, a sequence cut off at the end
        "K\xF6ln", "a\x80z", "ende\xC3", "\xE2\x80",
    };
    // The replace handler puts U+FFFD for invalid bytes, where the library's default would throw;
    // false leaves valid non-ASCII characters as UTF-8.
    for (const char* f : faelle)
        EXPECT_EQ(report::JsonString(f),
                  ordered_json(std::string(f)).dump(-1, ' ', false, ordered_json::error_handler_t::replace))
            << f;
}

// The writer's layout is the library's with an indent of two: empty and
// nested objects and lists, lists of objects and of numbers.
TEST(JsonSchreiber, WieDieBibliothekEingerueckt) {
    ordered_json doc;
    doc["generator"] = ordered_json{{"name", "zylmarek"}, {"version", "1.0.0"}};
    doc["leer"] = ordered_json::object();
    doc["nichts"] = ordered_json::array();
    doc["zone"] = nullptr;
    ordered_json tafel;
    tafel["date"] = "2027-01-03";
    tafel["bodies"] = ordered_json::array({ordered_json{{"id", "sun"}, {"rise", ordered_json{{"none", "x"}}}},
                                           ordered_json{{"id", "moon"}, {"phase", -0.362746}}});
    tafel["zahlen"] = ordered_json::array({1.0, 2.5});
    doc["tables"] = ordered_json::array({tafel, ordered_json::object()});

    std::string aus;
    report::JsonSchreiber j(aus);
    j.ObjektAuf();
    j.ObjektAuf("generator");
    j.Text("name", "zylmarek");
    j.Text("version", "1.0.0");
    j.Zu();
    j.ObjektAuf("leer");
    j.Zu();
    j.ListeAuf("nichts");
    j.Zu();
    j.Roh("zone", "null");
    j.ListeAuf("tables");
    j.ObjektAuf();
    j.Text("date", "2027-01-03");
    j.ListeAuf("bodies");
    j.ObjektAuf();
    j.Text("id", "sun");
    j.ObjektAuf("rise");
    j.Text("none", "x");
    j.Zu();
    j.Zu();
    j.ObjektAuf();
    j.Text("id", "moon");
    j.Zahl("phase", report::JsonZahl(-0.362746));
    j.Zahl("fehlt", report::Zahltext{});
    j.Zu();
    j.Zu();
    j.ListeAuf("zahlen");
    j.Zahl({}, report::JsonZahl(1.0));
    j.Zahl({}, report::JsonZahl(2.5));
    j.Zu();
    j.Zu();
    j.ObjektAuf();
    j.Zu();
    j.Zu();
    j.Zu();
    EXPECT_EQ(aus, doc.dump(2));
}

}  // namespace
