#pragma once

#include <array>
#include <functional>
#include <vector>

// Pluto's orbit integrated under the Sun and the four giant planets, for the
// table of Chebyshev series the precise mode reads (src/astro/pluto_tafel.cpp,
// written by pluto_erzeugen). Not part of a run.
//
// Frame: heliocentric, ecliptic and equinox J2000 (the frame of libnova's
// VSOP87 planets and of Meeus' Pluto), AU and days of TT. In this frame the
// Sun is accelerated by the planets; its acceleration, taken off every body's,
// is the indirect term of the equations of motion:
//   r'' = -mu r/|r|^3 + sum_j mu_j [ (r_j - r)/|r_j - r|^3 - r_j/|r_j|^3 ].
// The giants' places come from libnova's VSOP87, tabulated once (Riesen). The
// terrestrial planets are counted into the Sun's mass: their direct pull on
// Pluto differs from that of the same mass in the Sun's centre by less than
// 1e-7 of the Sun's, and without their indirect terms the Sun's yearly wobble
// about their barycentre (at most 5e-6 AU) is left out of Pluto's
// heliocentric place, less than 0.05" as seen from the Earth.

namespace werkzeug {

using Vektor = std::array<long double, 3>;

struct Zustand {
    Vektor r;  // position [AU]
    Vektor v;  // velocity [AU/d]
};

// The acceleration [AU/d^2] at the TT instant t [JD] of a body at r.
using Beschleunigung = std::function<Vektor(long double t, const Vektor& r)>;

// Gauss' constant squared: the Sun's GM [AU^3/d^2].
inline constexpr long double kGaussQuadrat = 0.01720209895L * 0.01720209895L;

// Fourth-order Runge-Kutta with a fixed step: from state z at t0 to each of
// the instants zeiten (all on one side of t0, in order away from it), each
// reached exactly by equal steps of at most schritt days between neighbours.
std::vector<Zustand> Integrieren(const Zustand& z, long double t0, const std::vector<long double>& zeiten,
                                 const Beschleunigung& a, long double schritt);

// The same to instants on both sides of t0, in any order: the states at them.
std::vector<Zustand> Bahn(const Zustand& z, long double t0, const std::vector<long double>& zeiten,
                          const Beschleunigung& a, long double schritt);

// Two bodies: the Sun's pull alone (mu [AU^3/d^2]).
Beschleunigung ZweiKoerper(long double mu);
// Energy per unit mass and angular momentum per unit mass of a two-body state.
long double Energie(const Zustand& z, long double mu);
Vektor Drehimpuls(const Zustand& z);

// Jupiter, Saturn, Uranus and Neptune from libnova's VSOP87 over [anfang,
// ende] (TT [JD]), tabulated as Chebyshev series of 12 terms over 64 days.
class Riesen {
public:
    Riesen(long double anfang, long double ende);
    // Heliocentric position of giant j (0 Jupiter .. 3 Neptune) [AU].
    Vektor Ort(int j, long double t) const;
    // Largest difference from libnova at the middles between the nodes [AU].
    double Pruefen() const;

private:
    long double anfang_;
    int intervalle_;
    std::vector<double> c_;  // per giant, interval, coordinate: 12 coefficients
};

// Sun and the four giants, with the masses of the IAU 2009 system of
// astronomical constants (Jupiter..Neptune with their satellites); Pluto's own
// mass (Pluto and Charon) and the terrestrial planets' added to the Sun's.
Beschleunigung SonneUndRiesen(const Riesen& riesen);

// Least squares (Gauss-Newton, partials by numerical integration) of the
// state at t0 to the positions ziel at the instants zeiten: returns the state
// and writes the largest and rms position residual [AU].
Zustand Ausgleichen(const Zustand& start, long double t0, const std::vector<long double>& zeiten,
                    const std::vector<Vektor>& ziel, const Beschleunigung& a, long double schritt,
                    double& max_rest, double& rms_rest);

// libnova's Pluto (Meeus, valid 1885..2099) as a vector [AU].
Vektor MeeusPluto(long double t);

}  // namespace werkzeug
