// ZahlText formats each number with a single snprintf into a stack buffer, or
// the everyday ones with digits of its own. These tests hold it to the bytes
// of the earlier form, which asked snprintf for the length first and
// formatted a second time into a string of that size, then cut to 255
// characters and removed trailing zeros.

#include "text/texte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The earlier two-call form, kept here as the reference.
std::string ZahlTextZweiAufrufe(long double x, int16_t breite, int16_t dezimalen) {
    const int w = breite < 0 ? 0 : breite;
    const int d = std::abs(static_cast<int>(dezimalen));
    if (x == 0.0L) x = 0.0L;
    const int n = std::snprintf(nullptr, 0, "%*.*Lf", w, d, x);
    if (n <= 0) return std::string();
    std::string s(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(s.data(), s.size(), "%*.*Lf", w, d, x);
    s.resize(static_cast<size_t>(n));
    if (s.size() > 255) s.resize(255);
    if (dezimalen < 0 && s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

using Grenzen = std::numeric_limits<long double>;

// Values where formatting goes wrong first: zeros of both signs, NaN and the
// infinities, the ends of the range, exact binary ties, values one unit
// beside a decimal tie, and numbers long enough to reach the 255-character cut.
const long double kRandWerte[] = {
    0.0L, -0.0L, Grenzen::quiet_NaN(), -Grenzen::quiet_NaN(), Grenzen::infinity(),
    -Grenzen::infinity(), 1e400L, -1e400L, Grenzen::min(), -Grenzen::min(),
    Grenzen::denorm_min(), Grenzen::epsilon(), 0.5L, -0.5L, 1.5L, 2.5L, -2.5L, 0.125L, 0.375L,
    -0.125L, 0.05L, 0.95L, 9.5L, 99.5L, 999.5L, 0.0005L, 0.9999995L, -0.9999995L, 1e-7L, 1e20L,
    -1e20L, 1e254L, 1e255L, 1e256L, 1e300L, -1e300L, 123456789.123456789L, 14.8L * 0.36L,
    std::nextafter(2.5L, 3.0L), std::nextafter(2.5L, 2.0L), std::nextafter(0.125L, 1.0L),
    std::nextafter(0.125L, 0.0L), 9223372036854775807.0L, -9223372036854775808.0L,
    18446744073709551615.0L, 384400.0L, 0.00257L, 359.99999L, -0.00001L,
};

// Widths and decimals: the everyday range, negative ones (no width; decimals
// removed from the end), and values that put the 255-character cut inside
// the digits, at the point, or among the blanks of the field.
std::vector<int16_t> Breiten() {
    std::vector<int16_t> b{-32768, -1, 200, 250, 253, 254, 255, 256, 257, 300, 32767};
    for (int16_t i = 0; i <= 12; ++i) b.push_back(i);
    return b;
}
std::vector<int16_t> Dezimalen() {
    std::vector<int16_t> d{-300, -260, -254, -253, -30, 30, 250, 254, 255, 300};
    for (int16_t i = -3; i <= 6; ++i) d.push_back(i);
    return d;
}

void Vergleichen(long double x, int16_t breite, int16_t dezimalen) {
    const std::string ist = text::ZahlText(x, breite, dezimalen);
    const std::string soll = ZahlTextZweiAufrufe(x, breite, dezimalen);
    if (ist != soll) {
        ADD_FAILURE() << "ZahlText(" << static_cast<double>(x) << " [" << std::hexfloat
                      << static_cast<double>(x) << std::defaultfloat << "], " << breite << ", "
                      << dezimalen << "):\n  is     \"" << ist << "\"\n  was    \"" << soll << "\"";
    }
}

TEST(ZahlTextEinAufruf, RandwerteGleichDerZweiAufrufForm) {
    for (const long double x : kRandWerte)
        for (const int16_t b : Breiten())
            for (const int16_t d : Dezimalen()) Vergleichen(x, b, d);
}

// Random reals of up to some 120 digits either side of the point, random decimal
// fractions near the sizes the report prints (times, angles, distances), and
// random exact binary fractions k/2^n (ties of the rounding), each at every
// width 0..12 and every decimals -3..6. A fixed seed repeats the same cases.
TEST(ZahlTextEinAufruf, ZufallswerteGleichDerZweiAufrufForm) {
    std::mt19937_64 zufall(20241221);
    std::uniform_real_distribution<long double> mantisse(0.5L, 1.0L);
    std::uniform_int_distribution<int> exponent(-400, 400);
    std::uniform_int_distribution<int> klein_exponent(-12, 12);
    std::uniform_int_distribution<int64_t> zaehler(-4000000, 4000000);
    std::uniform_int_distribution<int> zweier(0, 10);
    std::bernoulli_distribution negativ(0.5);

    std::vector<long double> werte;
    for (int i = 0; i < 300; ++i) {
        const long double m = negativ(zufall) ? -mantisse(zufall) : mantisse(zufall);
        werte.push_back(std::ldexp(m, exponent(zufall)));
        werte.push_back(m * std::pow(10.0L, klein_exponent(zufall)));
        werte.push_back(std::ldexp(static_cast<long double>(zaehler(zufall)), -zweier(zufall)));
    }
    int anzahl = 0;
    for (const long double x : werte)
        for (int16_t b = 0; b <= 12; ++b)
            for (int16_t d = -3; d <= 6; ++d, ++anzahl) Vergleichen(x, b, d);
    EXPECT_EQ(anzahl, 900 * 13 * 10);
}

// Values beside decimal halves, where digits of its own could round the other
// way than snprintf: (k + 1/2) / 10^d as long double and its neighbours a few
// units away, for every decimals 0..8, positive and negative, small and large
// (up to the 2^40 beyond which snprintf writes them), and the report's own
// sizes at random: times, angles, distances in km and AU.
TEST(ZahlTextEinAufruf, NebenDezimalenHaelftenGleichDerZweiAufrufForm) {
    std::mt19937_64 zufall(20261224);
    std::uniform_int_distribution<int64_t> ganz(0, 2000000);
    std::uniform_real_distribution<long double> bericht(-400000.0L, 400000.0L);
    for (int16_t d = 0; d <= 8; ++d) {
        const long double zehn_d = std::pow(10.0L, d);
        for (int i = 0; i < 200; ++i) {
            const int64_t k = i < 100 ? ganz(zufall) : ganz(zufall) * 500000;  // also near 2^40 / 10^d
            long double x = (static_cast<long double>(k) + 0.5L) / zehn_d;
            for (int schritt = 0; schritt < 3; ++schritt) x = std::nextafter(x, 0.0L);
            for (int schritt = 0; schritt < 7; ++schritt, x = std::nextafter(x, Grenzen::infinity()))
                for (const long double v : {x, -x}) {
                    Vergleichen(v, 0, d);
                    Vergleichen(v, 9, static_cast<int16_t>(-d));
                }
        }
        for (int i = 0; i < 2000; ++i) Vergleichen(bericht(zufall) / zehn_d, 7, d);
    }
}

// The cut at 255 characters, against texts written out by hand (1e27 is
// exact in long double, so its digits are known). Trailing zeros are removed
// only when the point survived the cut: "10000" below keeps its zeros.
TEST(ZahlTextEinAufruf, SchnittBei255Zeichen) {
    const std::string e27 = "1" + std::string(27, '0');
    EXPECT_EQ(text::ZahlText(1e27L, 1, -3), e27);
    EXPECT_EQ(text::ZahlText(1e27L, 282, -3), std::string(250, ' ') + "10000");
    EXPECT_EQ(text::ZahlText(1e27L, 257, -2), std::string(226, ' ') + e27);  // cut after the point
    EXPECT_EQ(text::ZahlText(1e27L, 256, -2), std::string(225, ' ') + e27);
    EXPECT_EQ(text::ZahlText(1e27L, 256, 2), std::string(225, ' ') + e27 + ".0");
    EXPECT_EQ(text::ZahlText(2.5L, 300, 1), std::string(255, ' '));
    EXPECT_EQ(text::ZahlText(2.5L, 257, 1), std::string(254, ' ') + "2");
    EXPECT_EQ(text::ZahlText(0.5L, 1, 300), "0.5" + std::string(252, '0'));
    EXPECT_EQ(text::ZahlText(0.5L, 1, -300), "0.5");
    // the largest long double has 4933 digits; -32768 decimals are 32768
    for (const long double x : {0.1L, -2.5L, 1e27L}) Vergleichen(x, 3, -32768);
    for (const int16_t d : {-3, 0, 6}) {
        Vergleichen(Grenzen::max(), 1, d);
        Vergleichen(-Grenzen::max(), 300, d);
    }
}

}  // namespace
