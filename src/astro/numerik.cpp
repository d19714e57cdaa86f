#include "astro/numerik.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

namespace astro {

namespace {

// Where the domain messages go; none until the report installs its echo.
Meldungssenke g_senke = nullptr;

void Melden(std::string_view text) {
    if (g_senke != nullptr) g_senke(text);
}

// Band around |x| = 1 in which the arc functions still accept their argument:
// rounding in a normalised vector can push a cosine slightly past 1.
constexpr double kArcToleranz = 1.000000001;
// Divisor of the tangent when the cosine is exactly zero.
constexpr double kTanErsatz = 1E-37;

// x in fixed-point notation with 10 decimals, right-aligned in a field of
// `breite` characters (never cut), for the domain messages.
std::string FestText(double x, int breite) {
    const int n = std::snprintf(nullptr, 0, "%*.10f", breite, x);
    if (n <= 0) return std::string();
    std::string s(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(s.data(), s.size(), "%*.10f", breite, x);
    s.resize(static_cast<size_t>(n));
    return s;
}

// Shared by ArcSin and ArcCos: arctan(x / sqrt(1 - x^2)) for |x| < 1, in
// 64-bit arithmetic (the 80-bit arc tangent costs three times as much and
// changes nothing at the arcsecond level); (1 - x)(1 + x) keeps the digits of
// 1 - x^2 near |x| = 1.
long double ArcTanQuotient(double x) {
    return std::atan(x / std::sqrt((1.0 - x) * (1.0 + x)));
}

}  // namespace

void MeldungssenkeSetzen(Meldungssenke senke) { g_senke = senke; }

double Hoch(double X, double Y) {
    if (X > 0.0) return double(std::exp(Y * std::log(static_cast<long double>(X))));
    if (X == 0.0) {
        // ln 0 is undefined; 0^Y for Y > 0 is 0 (a cube of a zero interval),
        // 0^0 is taken as 1, and 0^Y for Y < 0 (a pole) quietly gives 0.
        if (Y > 0.0) return 0.0;
        if (Y == 0.0) return 1.0;
        return 0.0;
    }
    if (X < 0.0) {
        if (Frac(Y) == 0.0) {
            // a whole exponent: the sign follows the parity of Y
            const long double v = std::exp(Y * std::log(-static_cast<long double>(X)));
            const bool ungerade = std::fmod(std::trunc(Y), 2.0) != 0.0;
            return double(ungerade ? -v : v);
        }
        Melden("Fehler: " + FestText(X, 20) + " HOCH " + FestText(Y, 20) +
                           " ist nicht definiert\n");
        return 0.0;
    }
    return X;  // X is NaN: passed on
}

double Modulo(double X, double Y) {
    if (Y == 0.0) {
        // no line end: the next output continues on the same line
        Melden("Fehler: " + FestText(X, 20) + " hpNumTypmodulo 0 ist nicht definiert");
        return 0.0;
    }
    const long double q = static_cast<long double>(X) / Y;
    return double(Y * Frac(q));
}

double Tan(double x) {
    const double c = std::cos(x);
    if (c == 0.0) return std::sin(x) / kTanErsatz;
    return std::sin(x) / c;
}

double ArcSin(double x) {
    const double b = std::fabs(x);
    if (b > kArcToleranz) {
        Melden("Fehler: ArcSin (" + FestText(x, 13) + ")  ist nicht definiert\n");
        return 0.0;
    }
    if (b < 1.0) return double(ArcTanQuotient(x));
    // tolerance band (and NaN): pi/2 scaled by x, deliberately not clamped
    return double(kPi * x / 2.0L);
}

double ArcCos(double x) {
    const double b = std::fabs(x);
    if (b > kArcToleranz) {
        Melden("Fehler: ArcCos (" + FestText(x, 13) + ")  ist nicht definiert\n");
        return 0.0;
    }
    if (b < 1.0) return double(kPiHalbe - ArcTanQuotient(x));
    if (std::isnan(x)) return x;
    // tolerance band: 0 for either sign; the polar conversions supply pi
    // for the negative X axis themselves
    return 0.0;
}

double GradInRad(double grad) { return double(kPi * grad / 180.0L); }

double RadInGrad(double rad) {
    // whole turns removed with the sign-keeping frac: (-360, 360)
    return double(360.0L * Frac(static_cast<long double>(rad) / kZweiPi));
}

void KartInPolar2(double X, double Y, double& r, double& phi) {
    r = std::sqrt(X * X + Y * Y);
    phi = r > 0.0 ? ArcCos(X / r) : 0.0;
    if (Y < 0.0) phi = -phi;
    // on the negative X axis ArcCos(-1) gives 0, not pi
    if (X < 0.0 && phi == 0.0) phi = double(kPi);
}

void PolarInKart2(double& X, double& Y, double r, double phi) {
    X = r * std::cos(phi);
    Y = r * std::sin(phi);
}

void KartInPolar(double X, double Y, double Z, double& r, double& laenge, double& breite) {
    const double rho2 = X * X + Y * Y;
    r = std::sqrt(rho2 + Z * Z);
    const double rho = std::sqrt(rho2);
    // longitude in the XY plane, as in the plane case
    laenge = rho != 0.0 ? ArcCos(X / rho) : 0.0;
    if (Y < 0.0) laenge = -laenge;
    if (X < 0.0 && laenge == 0.0) laenge = double(kPi);
    // latitude above the XY plane
    breite = r != 0.0 ? ArcSin(Z / r) : 0.0;
}

void PolarInKart(double& X, double& Y, double& Z, double r, double laenge, double breite) {
    const double rcb = r * std::cos(breite);
    X = rcb * std::cos(laenge);
    Y = rcb * std::sin(laenge);
    Z = r * std::sin(breite);
}

void Drehung(double& X, double& Y, double alpha) {
    double r = 0.0, phi = 0.0;
    KartInPolar2(X, Y, r, phi);
    PolarInKart2(X, Y, r, phi + alpha);
}

// A tiny negative x gives x - floor(x) = 1 after rounding; 1 is the same
// point of the cycle as 0, so 0 is returned to keep the result below 1.
double FracPositiv(double x) {
    const double f = x - std::floor(x);
    return f >= 1.0 ? 0.0 : f;
}

long double FracPositiv(long double x) {
    const long double f = x - std::floor(x);
    return f >= 1.0L ? 0.0L : f;
}

double Frac(double x) { return x - std::trunc(x); }
long double Frac(long double x) { return x - Ganzteil(x); }

double RundeGerade(double x) { return std::nearbyint(x); }
namespace {
// 2^63: from here on every long double is a whole number (64-bit mantissa)
constexpr long double kGanzAb = 9223372036854775808.0L;
// 2^53: below it every whole number is exact in a double
constexpr long double kDoubleGanz = 9007199254740992.0L;
}  // namespace

long double RundeGerade(long double x) {
    // std::nearbyint, bit for bit, without its saving and restoring of the
    // floating-point environment (the most of its cost on the x87, paid for
    // every printed time): 2^63 with the sign of x added and taken away again
    // leaves a whole number rounded in the current mode (to nearest, halves to
    // even), for beyond 2^63 the spacing of long doubles is 1; a zero keeps
    // the sign of x, as std::nearbyint(-0.3) gives -0.
    if (!(std::fabs(x) < kGanzAb)) return x;  // whole already, or no number
    const long double m = std::copysign(kGanzAb, x);
    return std::copysign((x + m) - m, x);
}

long double Ganzteil(long double x) {
    // std::trunc, bit for bit, without the x87's two switches of its rounding
    // mode: the nearest whole number, one towards zero where it lies beyond x
    if (!(std::fabs(x) < kGanzAb)) return x;  // whole already, or no number
    long double r = RundeGerade(x);
    if (std::fabs(r) > std::fabs(x)) r -= std::copysign(1.0L, x);
    return std::copysign(r, x);
}

int64_t GanzzahlTrunc(long double x) {
    // 2^63 is exact in long double; the range check precedes the conversion,
    // so the cast never overflows.
    if (std::isnan(x)) return 0;
    if (x >= kGanzAb) return std::numeric_limits<int64_t>::max();
    if (x <= -kGanzAb) return std::numeric_limits<int64_t>::min();
    // The x87's own truncating conversion switches its rounding mode twice;
    // the whole part taken by rounding, and converted from a double where it
    // is exact there, is the same number at a fraction of the cost.
    const long double r = Ganzteil(x);
    if (std::fabs(r) < kDoubleGanz) return static_cast<int64_t>(static_cast<double>(r));
    return static_cast<int64_t>(r);
}

int64_t GanzzahlRund(long double x) { return GanzzahlTrunc(RundeGerade(x)); }

int16_t Auf16Bit(int64_t n) {
    // unsigned wrap keeps the low 16 bits; the signed reading is modular in C++20
    return static_cast<int16_t>(static_cast<uint16_t>(n));
}

double Real48(long double x) {
    if (!std::isfinite(x) || x == 0.0L) return double(x);
    // 40 significant bits: the mantissa m in [0.5, 1) scaled to 2^40 and
    // rounded to an integer, halves to even
    int e = 0;
    const long double m = std::frexp(x, &e);
    const long double r = std::ldexp(std::nearbyint(std::ldexp(m, 40)), e - 40);
    // smallest normal 48-bit real: 2^-128 (exponent byte 1 with bias 129)
    if (std::fabs(r) < std::ldexp(1.0L, -128)) return 0.0;
    return double(r);
}

bool Real48Passt(long double x) { return std::isfinite(x) && std::fabs(x) < std::ldexp(1.0L, 127); }

}  // namespace astro
