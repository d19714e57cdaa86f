#pragma once

#include <cstdint>
#include <string_view>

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

}  // namespace astro
