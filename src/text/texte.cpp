#include "text/texte.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "astro/kalender.h"
#include "astro/numerik.h"

// Absurd inputs (NaN, infinities, huge values) give defined text: every real
// reaches an integer only through GanzzahlTrunc/GanzzahlRund (NaN -> 0,
// saturation at the int64 range), and the angle reductions need at most one
// step because OhneUmlauf keeps an angle in (-360, 360) or NaN.

namespace text {

namespace {

using astro::Frac;
using astro::GanzzahlRund;
using astro::GanzzahlTrunc;
using astro::RundeGerade;

constexpr size_t kMaxText = 255;  // longest text a report string holds
constexpr const char* kGrad = "\xB0";  // degree sign, Windows-1252

// The decimal digits of n, "-" in front if negative, blanks in front up to
// `breite` characters; never cut.
std::string RechtsText(int64_t n, int breite) {
    std::string s = std::to_string(n);
    if (s.size() < static_cast<size_t>(breite)) s.insert(0, static_cast<size_t>(breite) - s.size(), ' ');
    return s;
}

// Whole turns off an angle [deg], keeping its sign: (-360, 360). Exact, so an
// angle already in that range (as astro::RadInGrad gives it) stays as it is
// (and costs no division).
double OhneUmlauf(double grad) { return grad > -360.0 && grad < 360.0 ? grad : std::fmod(grad, 360.0); }

// The first `n` characters of s.
std::string Anfang(const std::string& s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }

// Sign and whole degrees of an angle cell, at most 4 characters ("+23", "- 5", "  0").
std::string VorzeichenGrad(double grad, int64_t ganze) {
    std::string s = VorzeichenText(static_cast<float>(grad));
    s += RechtsText(ganze, 2);
    return Anfang(s, 4);
}

// Degrees and arcminutes of a cell: grad + "\xB0 " + minutes in 2 + "'".
void GradMinutenAnhaengen(std::string& s, const std::string& grad, int64_t minuten) {
    s += grad;
    s += kGrad;
    s += ' ';
    s += RechtsText(minuten, 2);
    s += '\'';
}

// ZahlText's digits where the C library's formatter is sure to give the same
// ones, without it (it costs some 2000 instructions a number): x * 10^d to a
// whole number, rounded to nearest as printf rounds the exact binary value in
// the default rounding mode. The product rounds once (10^d is exact for
// d <= 15), and below 2^40 every k + 1/2 is a long double, so a rounded
// product on one side of a half comes from an exact one on the same side; only
// a product at a half (a tie, or not) is in doubt. Products within 2^-20 of a
// half (a margin far above the product's error of at most 2^-25), beyond 2^40,
// values that are not finite and fields wider than a report string go to
// snprintf. Returns the length, or -1 for those.
constexpr long double ZweiHoch(int n) {
    long double r = 1.0L;
    for (int i = 0; i < n; ++i) r *= 2.0L;
    return r;
}
constexpr long double kEinerStelle = ZweiHoch(std::numeric_limits<long double>::digits - 1);

int ZahlFormatieren(char* puffer, long double x, int w, int d) {
    constexpr int kMaxDezimalen = 15;
    constexpr long double kGrenze = 1099511627776.0L;  // 2^40
    constexpr long double kAbstand = 1.0L / 1048576.0L;  // 2^-20
    if (d > kMaxDezimalen || w > static_cast<int>(kMaxText) || !std::isfinite(x)) return -1;
    static constexpr long double kZehner[kMaxDezimalen + 1] = {1e0L, 1e1L, 1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                                                              1e8L, 1e9L, 1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L};
    const long double y = std::fabs(x) * kZehner[d];
    if (!(y < kGrenze)) return -1;
    // The nearest whole number: added to 2^(p-1) (p the digits of a long
    // double), where one is the last place's unit, y rounds to it. The
    // difference is exact, and a whole number below 2^40 is a double, which
    // becomes an integer without the x87's slow conversions.
    const long double r = (y + kEinerStelle) - kEinerStelle;
    if (std::fabs(std::fabs(y - r) - 0.5L) <= kAbstand) return -1;
    auto ziffern = static_cast<uint64_t>(static_cast<double>(r));
    // the digits backwards: d decimals, the point, the whole part, the sign
    char rueck[48];
    int n = 0;
    for (int i = 0; i < d; ++i, ziffern /= 10) rueck[n++] = static_cast<char>('0' + ziffern % 10);
    if (d > 0) rueck[n++] = '.';
    do {
        rueck[n++] = static_cast<char>('0' + ziffern % 10);
        ziffern /= 10;
    } while (ziffern != 0);
    if (std::signbit(x)) rueck[n++] = '-';
    int k = 0;
    for (; k < w - n; ++k) puffer[k] = ' ';
    for (int i = n - 1; i >= 0; --i) puffer[k++] = rueck[i];
    return k;
}

}  // namespace

// Exact decimal halves cannot occur in binary except for values such as 0.125:
// snprintf rounds the exact binary value, and exact ties go to the even digit
// (0.125 with 2 decimals gives "0.12", 2.5 with 0 decimals "2"). A negative
// zero is written as zero. Like a report string, the text keeps at most 255
// characters, cut before the trailing zeros are removed.
std::string ZahlText(long double x, int16_t breite, int16_t dezimalen) {
    const int w = breite < 0 ? 0 : breite;
    const int d = std::abs(static_cast<int>(dezimalen));
    // cppcheck-suppress duplicateConditionalAssign ; turns a negative zero into zero
    if (x == 0.0L) x = 0.0L;
    // One formatting pass into the stack: snprintf cuts the text at the
    // buffer's end, which is where a report string ends anyway.
    char puffer[kMaxText + 1];
    int n = ZahlFormatieren(puffer, x, w, d);
    if (n < 0) n = std::snprintf(puffer, sizeof puffer, "%*.*Lf", w, d, x);
    if (n <= 0) return std::string();
    std::string s(puffer, static_cast<size_t>(n) < kMaxText ? static_cast<size_t>(n) : kMaxText);
    if (dezimalen < 0 && s.find('.') != std::string::npos) {
        // trailing zeros, then a bare trailing point
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

std::string VorzeichenText(float x) {
    if (x > 0.0F) return "+";
    if (x < 0.0F) return "-";
    return " ";  // zero, and NaN
}

std::string WochentagText(JulDatum jd, float zone, Sprache sprache) {
    static constexpr const char* kTage[7] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    static constexpr const char* kDays[7] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    return (sprache == Sprache::En ? kDays : kTage)[astro::WochentagNummer(jd, zone)];
}

std::string DatumText(JulDatum jd, float zone, Sprache sprache) {
    // local time; 24.00001 and 0.00002 push local midnight onto the new day
    const JulDatum t = jd + static_cast<long double>(zone) / 24.00001L + 0.00002L;
    // The date is that of JDNachKalender(t) with the day trunc(Tag + 0.00001):
    // it changes when t + 0.500001 + 0.00001 reaches a whole number, 2.6 s
    // before local midnight. Taken literally, that rule fails for about a
    // second around this instant, because JDNachKalender forms the day number
    // with 0.50001 but the fraction with 0.500001: once the day number has
    // moved and the fraction has not, the nudge adds a second day (the day
    // after tomorrow), and just before, on a month's last day, it gives day 32.
    // So the local date is chosen first, by that same whole number N, and
    // converted at its noon (JD N), where day number and fraction agree.
    // (For JD < 0, before -4712, the day may differ by one: meaningless there.)
    const long double N = std::trunc(t + 0.500001L + 0.00001L);
    int16_t jahr = 0, monat = 0;
    float tag = 0.0F;
    astro::JDNachKalender(N, jahr, monat, tag);
    std::string DD = RechtsText(GanzzahlTrunc(static_cast<long double>(tag) + 0.00001L), 2);
    std::string MM = RechtsText(monat, 2);
    if (DD[0] == ' ') DD[0] = '0';
    if (MM[0] == ' ') MM[0] = '0';
    if (sprache == Sprache::En) {
        // the year with leading zeros (ISO 8601); a year before 1 with its sign
        std::string YYYY = std::to_string(jahr);
        if (jahr >= 0 && YYYY.size() < 4) YYYY.insert(0, 4 - YYYY.size(), '0');
        return YYYY + "-" + MM + "-" + DD;
    }
    return DD + "." + MM + "." + RechtsText(jahr, 4);
}

std::string StundenMinutenText(float stunden) {
    // to the whole minute first, so 23.9999 h becomes 24h 0m rather than 23h60m
    const long double m = RundeGerade(60.0L * stunden);
    const float h = static_cast<float>(m / 60.0L);
    return RechtsText(GanzzahlTrunc(h), 2) + "h" + RechtsText(GanzzahlRund(60.0L * Frac(h)), 2) + "m";
}

std::string RektaszensionText(double grad) {
    // hours in [0, 24); the angle is above -360, so one turn suffices
    double h = OhneUmlauf(grad) / 15.0;
    if (h < 0.0) h += 24.0;
    // to a tenth of a minute (a negative zero is written as zero by ZahlText)
    h = RundeGerade(600.0 * h) / 600.0;
    return RechtsText(GanzzahlTrunc(h), 2) + "h" + " " + ZahlText(Frac(h) * 60.0, 4, 1) + "m";
}

std::string DeklinationText(double grad) {
    // degrees in (-360, 180]; the angle is below 360, so one turn suffices
    double g = OhneUmlauf(grad);
    if (g > 180.0) g -= 360.0;
    // whole arcminutes of |g|, so the minutes never read 60
    const double a = std::fabs(g) + 0.00001;
    const int64_t n = GanzzahlRund(60.0 * a);
    std::string s = "  ";
    GradMinutenAnhaengen(s, VorzeichenGrad(g, n / 60), n % 60);
    return s;
}

std::string WinkelPaarText(double grad1, double grad2) {
    // longitude in [0, 360], latitude in (-360, 180]; one turn each suffices
    double L = OhneUmlauf(grad1);
    if (L < 0.0) L += 360.0;
    double B = OhneUmlauf(grad2);
    if (B > 180.0) B -= 360.0;
    // whole arcminutes
    const int64_t nL = GanzzahlRund(60.0 * (L + 0.00001));
    const int64_t nB = GanzzahlRund(60.0 * (std::fabs(B) + 0.00001));
    std::string s = " ";
    GradMinutenAnhaengen(s, RechtsText(nL / 60, 3), nL % 60);
    s += "  ";
    GradMinutenAnhaengen(s, VorzeichenGrad(B, nB / 60), nB % 60);
    return s;
}

}  // namespace text
