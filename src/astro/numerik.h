#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "astro/konstanten.h"

// The small numeric and vector library shared by the theories, the line engine
// and the text cells. Angles are radians unless a name says degrees.
// Four operations check their domain; a violation hands one German "Fehler: "
// message to the message sink (the report's echo on standard output) and the
// calculation goes on with 0.

namespace astro {

// Receives the domain messages, text as it is (the Modulo message has no line
// end). Nothing receives them until a sink is set.
using Meldungssenke = void (*)(std::string_view text);
void MeldungssenkeSetzen(Meldungssenke senke);

// X to the power Y. X < 0 needs a whole Y (else message, result 0).
// X = 0: 0 for Y > 0, 1 for Y = 0, 0 with no message for Y < 0.
double Hoch(double X, double Y);
// X - Y * trunc(X / Y): the result has the sign of X. Y = 0: message without
// line end, result 0.
double Modulo(double X, double Y);
// Tangent; an exact zero cosine is replaced by 1E-37.
double Tan(double x);
// Arc sine with a tolerance band up to |x| = 1.000000001 (scaled, not clamped).
double ArcSin(double x);
// Arc cosine in [0, pi); |x| in [1, 1.000000001] gives 0, also for negative x.
double ArcCos(double x);
double GradInRad(double grad);
// Degrees in (-360, 360) with the sign of the argument.
double RadInGrad(double rad);

// Plane: radius and angle phi in (-pi, pi].
void KartInPolar2(double X, double Y, double& r, double& phi);
void PolarInKart2(double& X, double& Y, double r, double phi);
// Space: radius, longitude in (-pi, pi], latitude in [-pi/2, pi/2].
void KartInPolar(double X, double Y, double Z, double& r, double& laenge, double& breite);
void PolarInKart(double& X, double& Y, double& Z, double r, double laenge, double breite);
// Turns the plane vector (X, Y) by alpha, from +X towards +Y.
void Drehung(double& X, double& Y, double alpha);

// x - floor(x), in [0, 1) (a tiny negative x, whose 1 - |x| rounds to 1, gives 0).
double FracPositiv(double x);
long double FracPositiv(long double x);
// x - trunc(x): keeps the sign of x.
double Frac(double x);
long double Frac(long double x);
// Nearest integer, exact halves to the even neighbour (never std::round).
double RundeGerade(double x);
long double RundeGerade(long double x);
// std::trunc of a long double, bit for bit, at less of the cost.
long double Ganzteil(long double x);
// Integer conversion that is defined for every input: truncates toward zero,
// NaN gives 0, values beyond the range saturate.
int64_t GanzzahlTrunc(long double x);
int64_t GanzzahlRund(long double x);  // the same after rounding halves to even
// Wraps an integer into a 16-bit field the way a 16-bit store keeps its low bits.
int16_t Auf16Bit(int64_t n);
// The 48-bit real of the site and planet table: 40 significant bits (39 stored
// plus the hidden bit), rounded to nearest even; magnitudes 2^-128 <= x < 2^127.
// Values too small become 0; too large or not finite: returned as they are
// (callers that store input check Real48Passt first).
double Real48(long double x);
bool Real48Passt(long double x);

// ---- searches along the time axis

// A root of g in [a, b] (or [b, a]), where ga = g(a) and gb = g(b) differ in
// sign (one below 0, the other not), by the Illinois variant of regula falsi:
// the secant through the last two points, the value of the kept end halved
// whenever the new point falls on the side of the last one, so that the
// bracket holds at every step. Closed when the bracket is within tol; a
// bracket not closed within max_schritte steps, or a value that is no
// number, gives the last estimate.
template <typename G>
JulDatum Illinois(const G& g, JulDatum a, double ga, JulDatum b, double gb, long double tol, int max_schritte) {
    for (int schritt = 0; schritt < max_schritte; ++schritt) {
        if (std::fabs(b - a) <= tol) return (a + b) / 2;
        JulDatum c = b - gb * (b - a) / (gb - ga);
        // guard against a secant step that leaves the bracket in rounding
        if (!(c > std::min(a, b) && c < std::max(a, b))) c = (a + b) / 2;
        const double gc = g(c);
        if (!std::isfinite(gc) || gc == 0.0) return c;
        if ((gc < 0.0) == (gb < 0.0)) {
            // c replaces b on the same side: the kept end's value is halved
            ga *= 0.5;
        } else {
            a = b;
            ga = gb;
        }
        b = c;
        gb = gc;
        if (std::fabs(b - a) <= tol) return b;
    }
    return b;
}

// Where IllinoisZweimal counts a value of 0 (or one that is no number): with
// the values above 0 (Oben) or with those below it (Unten).
enum class NullSeite { Oben, Unten };

// A root of f between a and b (T: the time's type, double or JulDatum), where
// fa = f(a) and fb = f(b) lie on the two sides of 0, by the Illinois variant
// of regula falsi that halves the value of an end only when it is kept a
// second time in a row. Ends when a value is 0 (that instant), when the
// bracket is within tol or after max_schritte steps (the bracket's middle).
template <NullSeite kNull, typename T, typename F>
T IllinoisZweimal(const F& f, T a, double fa, T b, double fb, double tol, int max_schritte) {
    const auto oben = [](double y) { return kNull == NullSeite::Oben ? !(y < 0.0) : y > 0.0; };
    int seite = 0;
    for (int n = 0; n < max_schritte && std::fabs(b - a) > tol; ++n) {
        const T c = (a * fb - b * fa) / (fb - fa);
        const double fc = f(c);
        if (fc == 0.0) return c;
        if (oben(fc) == oben(fb)) {
            b = c;
            fb = fc;
            if (seite == -1) fa /= 2;
            seite = -1;
        } else {
            a = c;
            fa = fc;
            if (seite == 1) fb /= 2;
            seite = 1;
        }
    }
    return (a + b) / 2;
}

// The minimum of f in [a, b] (f unimodal there) by Brent's method: golden
// section with parabolic steps, to tol, within max_schritte steps; its
// instant and value.
template <typename T, typename F>
std::pair<T, double> BrentMinimum(const F& f, T a, T b, T tol, int max_schritte) {
    constexpr double kGold = 0.3819660112501051;  // (3 - sqrt 5) / 2
    T x = a + kGold * (b - a), w = x, v = x;
    double fx = f(x), fw = fx, fv = fx;
    T d = 0, e = 0;
    for (int n = 0; n < max_schritte; ++n) {
        const T m = (a + b) / 2;
        if (std::fabs(x - m) <= 2 * tol - (b - a) / 2) break;
        bool golden = true;
        if (std::fabs(e) > tol) {
            // the parabola through x, w and v
            const T r = (x - w) * (fx - fv);
            T q = (x - v) * (fx - fw);
            T p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0) p = -p;
            q = std::fabs(q);
            if (std::fabs(p) < std::fabs(q * e / 2) && p > q * (a - x) && p < q * (b - x)) {
                e = d;
                d = p / q;
                const T u = x + d;
                if (u - a < 2 * tol || b - u < 2 * tol) d = x < m ? tol : -tol;
                golden = false;
            }
        }
        if (golden) {
            e = (x < m ? b : a) - x;
            d = kGold * e;
        }
        const T u = std::fabs(d) >= tol ? x + d : x + (d > 0 ? tol : -tol);
        const double fu = f(u);
        if (fu <= fx) {
            (u < x ? b : a) = x;
            v = w, fv = fw;
            w = x, fw = fx;
            x = u, fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw;
                w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
    }
    return {x, fx};
}

// The maximum of g on [a, b] by golden section, until the bracket is within
// tol or after max_schritte steps: the middle of the last bracket.
template <typename G>
JulDatum GoldenerSchnitt(const G& g, JulDatum a, JulDatum b, long double tol, int max_schritte) {
    constexpr long double kVerhaeltnis = 0.61803398874989484820L;  // (sqrt 5 - 1) / 2
    JulDatum x1 = b - kVerhaeltnis * (b - a), x2 = a + kVerhaeltnis * (b - a);
    double g1 = g(x1), g2 = g(x2);
    for (int schritt = 0; schritt < max_schritte && b - a > tol; ++schritt) {
        if (g1 < g2) {
            a = x1;
            x1 = x2;
            g1 = g2;
            x2 = a + kVerhaeltnis * (b - a);
            g2 = g(x2);
        } else {
            b = x2;
            x2 = x1;
            g2 = g1;
            x1 = b - kVerhaeltnis * (b - a);
            g1 = g(x1);
        }
    }
    return (a + b) / 2;
}

}  // namespace astro
