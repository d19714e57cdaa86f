#pragma once

// Constants shared by the astronomy core. Values that belong to one theory
// (term tables, the series' own rounded 2 pi) live beside that theory.

namespace astro {

using JulDatum = long double;  // Julian date, UT, 80-bit: ~20 ns resolution near JD 2.45e6

inline constexpr long double kPi       = 3.141592653589793238462643383279502884L;  // nearest 80-bit value
inline constexpr long double kPiHalbe  = kPi / 2.0L;
inline constexpr long double kZweiPi   = kPi * 2.0L;
inline constexpr long double kJ2000    = 2451545.0L;    // JD of 2000 Jan 1, 12h: origin of T
inline constexpr long double kB1950    = 2433282.423L;  // JD of the Besselian epoch 1950.0: hub equinox
inline constexpr double      kTageJhdt = 36525.0;       // days per Julian century
inline constexpr double      kKmProAE  = 149597870.0;   // km per astronomical unit, as the report uses it

}  // namespace astro
