/*
 * Integrates a heliocentric orbit under the Sun and the giant planets and fits its starting state
 * to given positions. Riesen tabulates libnova's giants as Chebyshev series, SonneUndRiesen turns
 * that table into an acceleration, and Bahn uses it to carry a state through Integrieren and
 * Schritt to a set of instants. Ausgleichen repeats Bahn with slightly shifted starts to find how
 * the positions depend on the start. Lengths are in AU and times in days.
 */
#include "plutobahn.h"

#include <libnova/libnova.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace werkzeug {

namespace {

constexpr long double kGradProRad = 57.295779513082320876798L;
constexpr long double kPi = 3.141592653589793238462643L;

Vektor operator+(const Vektor& a, const Vektor& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vektor operator-(const Vektor& a, const Vektor& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vektor operator*(long double s, const Vektor& a) { return {s * a[0], s * a[1], s * a[2]}; }
long double Skalar(const Vektor& a, const Vektor& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
long double Betrag(const Vektor& a) { return std::sqrt(Skalar(a, a)); }

Vektor AusPolar(const ln_helio_posn& h) {
    const long double L = h.L / kGradProRad, B = h.B / kGradProRad;
    return {h.R * std::cos(B) * std::cos(L), h.R * std::cos(B) * std::sin(L), h.R * std::sin(B)};
}

// One step of the classical fourth-order Runge-Kutta method for r'' = a(t, r).
Zustand Schritt(const Zustand& z, long double t, long double h, const Beschleunigung& a) {
    // Position and velocity advance together: each later stage evaluates the force at the place
    // reached with the velocity of the stage before. h may be negative, which runs the orbit
    // backwards.
    const Vektor k1v = a(t, z.r);
    const Vektor k1r = z.v;
    const Vektor k2v = a(t + 0.5L * h, z.r + (0.5L * h) * k1r);
    const Vektor k2r = z.v + (0.5L * h) * k1v;
    const Vektor k3v = a(t + 0.5L * h, z.r + (0.5L * h) * k2r);
    const Vektor k3r = z.v + (0.5L * h) * k2v;
    const Vektor k4v = a(t + h, z.r + h * k3r);
    const Vektor k4r = z.v + h * k3v;
    return {z.r + (h / 6.0L) * (k1r + 2.0L * k2r + 2.0L * k3r + k4r),
            z.v + (h / 6.0L) * (k1v + 2.0L * k2v + 2.0L * k3v + k4v)};
}

// The IAU 2009 system's mass ratios Sun / body (with its satellites).
constexpr long double kSonneDurchJupiter = 1047.348644L;
constexpr long double kSonneDurchSaturn = 3497.9018L;
constexpr long double kSonneDurchUranus = 22902.98L;
constexpr long double kSonneDurchNeptun = 19412.26L;
// Sum of five masses in units of the Sun's, about 5.98e-6. SonneUndRiesen adds it to the central
// mass instead of following these bodies one by one.
constexpr long double kInnereUndPluto = 1.0L / 6023597.400017L + 1.0L / 408523.719L + 1.0L / 328900.559617L +
                                        1.0L / 3098703.59L + 1.0L / 1.36566e8L;

using LnHelio = void (*)(double, ln_helio_posn*);
// The order fixes the planet index j and has to match mu_j in SonneUndRiesen.
const LnHelio kRiesen[4] = {ln_get_jupiter_helio_coords, ln_get_saturn_helio_coords, ln_get_uranus_helio_coords,
                            ln_get_neptune_helio_coords};
constexpr int kRiesenTerme = 12;
constexpr long double kRiesenIntervall = 64.0L;

// Solves the n x n system m x = b in place (Gaussian elimination with partial
// pivoting); b holds x afterwards.
void Loesen(std::vector<long double>& m, std::vector<long double>& b, int n) {
    for (int s = 0; s < n; ++s) {
        int p = s;
        // The largest remaining entry of the column becomes the pivot, which keeps the factors f
        // at 1 or below in size and limits the growth of rounding errors.
        for (int i = s + 1; i < n; ++i)
            if (std::fabs(m[std::size_t(i * n + s)]) > std::fabs(m[std::size_t(p * n + s)])) p = i;
        if (m[std::size_t(p * n + s)] == 0.0L) throw std::runtime_error("singular normal equations");
        for (int j = 0; j < n; ++j) std::swap(m[std::size_t(s * n + j)], m[std::size_t(p * n + j)]);
        std::swap(b[std::size_t(s)], b[std::size_t(p)]);
        for (int i = s + 1; i < n; ++i) {
            const long double f = m[std::size_t(i * n + s)] / m[std::size_t(s * n + s)];
            for (int j = s; j < n; ++j) m[std::size_t(i * n + j)] -= f * m[std::size_t(s * n + j)];
            b[std::size_t(i)] -= f * b[std::size_t(s)];
        }
    }
    // Works back from the last row: the entries of b beyond i already hold solved unknowns.
    for (int i = n - 1; i >= 0; --i) {
        long double s = b[std::size_t(i)];
        for (int j = i + 1; j < n; ++j) s -= m[std::size_t(i * n + j)] * b[std::size_t(j)];
        b[std::size_t(i)] = s / m[std::size_t(i * n + i)];
    }
}

}  // namespace

std::vector<Zustand> Integrieren(const Zustand& z, long double t0, const std::vector<long double>& zeiten,
                                 const Beschleunigung& a, long double schritt) {
    std::vector<Zustand> aus;
    aus.reserve(zeiten.size());
    Zustand jetzt = z;
    long double t = t0;
    for (const long double ziel : zeiten) {
        const long double weg = ziel - t;
        // Rounded up so that a step is no longer than schritt: a way of -2.5 with schritt 1 gives
        // 3 steps of -0.833. An instant equal to the one before gives n = 0 and repeats the state,
        // avoiding a division by zero.
        const long double n = std::ceil(std::fabs(weg) / schritt);
        if (n > 0.0L) {
            const long double h = weg / n;
            for (long double k = 0; k < n; k += 1.0L) {
                // the instant from the start of the segment, so that no
                // rounding of the steps adds up
                const long double tk = t + k * h;
                jetzt = Schritt(jetzt, tk, h, a);
            }
        }
        t = ziel;
        aus.push_back(jetzt);
    }
    return aus;
}

std::vector<Zustand> Bahn(const Zustand& z, long double t0, const std::vector<long double>& zeiten,
                          const Beschleunigung& a, long double schritt) {
    std::vector<std::size_t> vor, zurueck;
    // Instants are taken outward from t0, later ones ascending and earlier ones descending, so
    // neither run turns back on its way. With t0 = 0 and zeiten 5, -3, 2, vor ends as the indices
    // 2, 0 and zurueck as 1; the indices later put the states back in the caller's order.
    for (std::size_t i = 0; i < zeiten.size(); ++i) (zeiten[i] >= t0 ? vor : zurueck).push_back(i);
    std::sort(vor.begin(), vor.end(), [&](std::size_t i, std::size_t j) { return zeiten[i] < zeiten[j]; });
    std::sort(zurueck.begin(), zurueck.end(), [&](std::size_t i, std::size_t j) { return zeiten[i] > zeiten[j]; });
    std::vector<Zustand> aus(zeiten.size());
    for (const std::vector<std::size_t>* teil : {&vor, &zurueck}) {
        std::vector<long double> t;
        t.reserve(teil->size());
        for (const std::size_t i : *teil) t.push_back(zeiten[i]);
        const std::vector<Zustand> s = Integrieren(z, t0, t, a, schritt);
        for (std::size_t k = 0; k < s.size(); ++k) aus[(*teil)[k]] = s[k];
    }
    return aus;
}

Beschleunigung ZweiKoerper(long double mu) {
    return [mu](long double, const Vektor& r) {
        const long double d = Betrag(r);
        return (-mu / (d * d * d)) * r;
    };
}

// Per unit mass. This and Drehimpuls stay constant on an exact two-body orbit, so their drift
// under ZweiKoerper with the same mu shows the integrator's error.
long double Energie(const Zustand& z, long double mu) { return 0.5L * Skalar(z.v, z.v) - mu / Betrag(z.r); }

Vektor Drehimpuls(const Zustand& z) {
    return {z.r[1] * z.v[2] - z.r[2] * z.v[1], z.r[2] * z.v[0] - z.r[0] * z.v[2], z.r[0] * z.v[1] - z.r[1] * z.v[0]};
}

Riesen::Riesen(long double anfang, long double ende)
    : anfang_(anfang), intervalle_(int(std::ceil((ende - anfang) / kRiesenIntervall))) {
    // Laid out by planet, interval, coordinate and term, the order Ort reads. The zeros matter, as
    // the coefficients are summed up in place.
    c_.assign(std::size_t(4 * intervalle_ * 3 * kRiesenTerme), 0.0);
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < intervalle_; ++i) {
            double* c = &c_[std::size_t((j * intervalle_ + i) * 3 * kRiesenTerme)];
            const long double mitte = anfang_ + (i + 0.5L) * kRiesenIntervall;
            for (int k = 0; k < kRiesenTerme; ++k) {
                // The Chebyshev nodes of the interval. At these points the cosines T are
                // orthogonal, so each coefficient is a plain sum over the samples, with no system
                // to solve.
                const long double x = std::cos(kPi * (k + 0.5L) / kRiesenTerme);
                ln_helio_posn h{};
                kRiesen[j](double(mitte + 0.5L * kRiesenIntervall * x), &h);
                const Vektor p = AusPolar(h);
                for (int m = 0; m < kRiesenTerme; ++m) {
                    const long double T = std::cos(m * kPi * (k + 0.5L) / kRiesenTerme);
                    // The factor 2 / kRiesenTerme also applies to m = 0, which makes that
                    // coefficient twice the mean; Ort halves it.
                    for (int q = 0; q < 3; ++q) c[q * kRiesenTerme + m] += double(2.0L / kRiesenTerme * T * p[q]);
                }
            }
        }
    }
}

Vektor Riesen::Ort(int j, long double t) const {
    const long double u = (t - anfang_) / kRiesenIntervall;
    // The clamp keeps the index in the table; an instant beyond either end is extrapolated from
    // the outermost interval and soon loses accuracy. Inside, 80 days after anfang_ gives u =
    // 1.25, i = 1 and x = -0.5.
    const int i = std::clamp(int(std::floor(u)), 0, intervalle_ - 1);
    const long double x = 2.0L * (u - i) - 1.0L;
    const double* c = &c_[std::size_t((j * intervalle_ + i) * 3 * kRiesenTerme)];
    Vektor p{};
    for (int q = 0; q < 3; ++q) {
        long double b1 = 0, b2 = 0;
        for (int m = kRiesenTerme - 1; m >= 1; --m) {
            const long double b0 = 2.0L * x * b1 - b2 + c[q * kRiesenTerme + m];
            b2 = b1;
            b1 = b0;
        }
        p[std::size_t(q)] = x * b1 - b2 + 0.5L * c[q * kRiesenTerme];
    }
    return p;
}

double Riesen::Pruefen() const {
    double max = 0.0;
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < intervalle_; i += 7) {
            for (int k = 0; k < kRiesenTerme; ++k) {
                // halfway between two nodes
                const long double x = std::cos(kPi * (k + 1.0L) / kRiesenTerme);
                // At the nodes the series reproduces its input up to rounding, so its error shows
                // between them. For the last k, x is -1, the start of the interval.
                const long double t = anfang_ + (i + 0.5L) * kRiesenIntervall + 0.5L * kRiesenIntervall * x;
                ln_helio_posn h{};
                kRiesen[j](double(t), &h);
                max = std::fmax(max, double(Betrag(Ort(j, t) - AusPolar(h))));
            }
        }
    }
    return max;
}

Beschleunigung SonneUndRiesen(const Riesen& riesen) {
    const long double mu = kGaussQuadrat * (1.0L + kInnereUndPluto);
    const long double mu_j[4] = {kGaussQuadrat / kSonneDurchJupiter, kGaussQuadrat / kSonneDurchSaturn,
                                 kGaussQuadrat / kSonneDurchUranus, kGaussQuadrat / kSonneDurchNeptun};
    // riesen is held by reference and must outlive the returned function; the masses are copied
    // into it.
    return [&riesen, mu, mu_j](long double t, const Vektor& r) {
        const long double d = Betrag(r);
        Vektor a = (-mu / (d * d * d)) * r;
        for (int j = 0; j < 4; ++j) {
            const Vektor rj = riesen.Ort(j, t);
            const Vektor dj = rj - r;
            const long double e = Betrag(dj), f = Betrag(rj);
            // The origin is the Sun, which the planets pull as well. The first part is the
            // planet's pull on the body; the second is its pull on the Sun, which has to come off
            // in this accelerating frame.
            a = a + mu_j[j] * ((1.0L / (e * e * e)) * dj - (1.0L / (f * f * f)) * rj);
        }
        return a;
    };
}

Zustand Ausgleichen(const Zustand& start, long double t0, const std::vector<long double>& zeiten,
                    const std::vector<Vektor>& ziel, const Beschleunigung& a, long double schritt,
                    double& max_rest, double& rms_rest) {
    // the six unknowns: the position [AU] and the velocity [AU/d] at t0, the
    // partials by differences of these steps
    const long double delta[6] = {1e-6L, 1e-6L, 1e-6L, 1e-9L, 1e-9L, 1e-9L};
    const std::size_t n = zeiten.size();
    Zustand z = start;
    const auto komponente = [](Zustand& s, int k) -> long double& {
        return k < 3 ? s.r[std::size_t(k)] : s.v[std::size_t(k - 3)];
    };
    // Gauss-Newton: each round linearises the orbit about z and solves for a correction, at the
    // cost of seven runs of Bahn. It ends after ten rounds even if the correction is still large.
    for (int iteration = 0; iteration < 10; ++iteration) {
        const std::vector<Zustand> basis = Bahn(z, t0, zeiten, a, schritt);
        std::vector<std::vector<Zustand>> gestoert;
        for (int k = 0; k < 6; ++k) {
            Zustand s = z;
            komponente(s, k) += delta[k];
            gestoert.push_back(Bahn(s, t0, zeiten, a, schritt));
        }
        // normal equations of the columns scaled to unit length
        std::vector<long double> m(36, 0.0L), b(6, 0.0L);
        std::vector<long double> spalte(6 * n * 3);
        long double norm[6] = {};
        for (int k = 0; k < 6; ++k) {
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t q = 0; q < 3; ++q) {
                    const long double d = (gestoert[std::size_t(k)][i].r[q] - basis[i].r[q]) / delta[k];
                    spalte[(std::size_t(k) * n + i) * 3 + q] = d;
                    norm[k] += d * d;
                }
            // A velocity change acts over the whole time since t0, so its partials are far larger
            // than those of position: about 10000 against 1 after 10000 days of free motion.
            // Columns of unit length keep the normal equations well enough conditioned to solve.
            norm[k] = std::sqrt(norm[k]);
        }
        long double summe = 0.0L, groesste = 0.0L;
        for (std::size_t i = 0; i < n; ++i) {
            const Vektor rest = ziel[i] - basis[i].r;
            summe += Skalar(rest, rest);
            groesste = std::fmax(groesste, Betrag(rest));
            for (int k = 0; k < 6; ++k) {
                for (std::size_t q = 0; q < 3; ++q) {
                    const long double ak = spalte[(std::size_t(k) * n + i) * 3 + q] / norm[k];
                    b[std::size_t(k)] += ak * rest[q];
                    for (int l = 0; l <= k; ++l)
                        m[std::size_t(k * 6 + l)] += ak * spalte[(std::size_t(l) * n + i) * 3 + q] / norm[l];
                }
            }
        }
        for (int k = 0; k < 6; ++k)
            for (int l = k + 1; l < 6; ++l) m[std::size_t(k * 6 + l)] = m[std::size_t(l * 6 + k)];
        max_rest = double(groesste);
        rms_rest = double(std::sqrt(summe / n));
        Loesen(m, b, 6);
        long double schritt_gross = 0.0L;
        for (int k = 0; k < 6; ++k) {
            const long double d = b[std::size_t(k)] / norm[k];
            komponente(z, k) += d;
            // Measured in differencing steps, which makes positions and velocities comparable: the
            // limit 1e-4 means 1e-10 AU and 1e-13 AU/d.
            schritt_gross = std::fmax(schritt_gross, std::fabs(d) / delta[k]);
        }
        // a correction far below the differencing steps: converged
        if (schritt_gross < 1e-4L) break;
    }
    // z changed after the last basis was computed, so the orbit is run once more and the reported
    // residuals belong to the state returned.
    const std::vector<Zustand> basis = Bahn(z, t0, zeiten, a, schritt);
    long double summe = 0.0L, groesste = 0.0L;
    for (std::size_t i = 0; i < n; ++i) {
        const Vektor rest = ziel[i] - basis[i].r;
        summe += Skalar(rest, rest);
        groesste = std::fmax(groesste, Betrag(rest));
    }
    max_rest = double(groesste);
    rms_rest = double(std::sqrt(summe / n));
    return z;
}

Vektor MeeusPluto(long double t) {
    ln_helio_posn h{};
    // The instant is rounded to double for libnova, a spacing of about 40 microseconds at present
    // Julian dates.
    ln_get_pluto_helio_coords(double(t), &h);
    return AusPolar(h);
}

}  // namespace werkzeug
