// Writes src/astro/pluto_tafel.cpp: Pluto's heliocentric positions from 1795
// Jan 1 to at least 2205 Jan 1 (whole intervals) as Chebyshev series, from its
// orbit integrated under the Sun and the giant planets with the state at J2000
// fitted to Meeus' Pluto over 1885..2099.
//
//   pluto_erzeugen OUT.cpp [INTERVALL_TAGE [TERME]]   (defaults 2048 and 12,
//                                                      those of the file kept)
//
// Run once by hand (some 12 s); what it measures goes to standard error and
// into the file's head.

#include <libnova/libnova.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "plutobahn.h"

namespace {

using werkzeug::Vektor;
using werkzeug::Zustand;

constexpr long double kPi = 3.141592653589793238462643L;
constexpr double kBogensekProRad = 206264.80624709636;

constexpr long double kJ2000 = 2451545.0L;
constexpr long double kTafelAnfang = 2376670.5L;  // 1795 Jan 1, 0h TT
constexpr long double kTafelEnde = 2526419.5L;    // 2205 Jan 1: the last interval reaches beyond
constexpr long double kMeeusAnfang = 2409177.5L;  // 1885 Jan 1
constexpr long double kMeeusEnde = 2488069.5L;    // 2100 Jan 1
constexpr long double kSchritt = 1.0L;            // integration step [d]
constexpr long double kAnpassAbstand = 10.0L;     // the fit's samples [d]

long double Betrag(const Vektor& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
Vektor Minus(const Vektor& a, const Vektor& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

Vektor Erde(long double t) {
    ln_helio_posn h{};
    ln_get_earth_helio_coords(double(t), &h);
    const long double L = h.L * kPi / 180.0L, B = h.B * kPi / 180.0L;
    return {h.R * std::cos(B) * std::cos(L), h.R * std::cos(B) * std::sin(L), h.R * std::sin(B)};
}

// Angle between two directions ["].
double Winkel(const Vektor& a, const Vektor& b) {
    const long double na = Betrag(a), nb = Betrag(b);
    const Vektor d = {a[0] / na - b[0] / nb, a[1] / na - b[1] / nb, a[2] / na - b[2] / nb};
    return double(2.0L * std::asin(0.5L * Betrag(d))) * kBogensekProRad;
}

struct Tafel {
    long double anfang, laenge;
    int intervalle, terme;
    std::vector<double> c;  // interval, coordinate, term
};

Vektor Auswerten(const Tafel& t, long double jd) {
    const long double u = (jd - t.anfang) / t.laenge;
    int i = int(std::floor(u));
    i = i < 0 ? 0 : i >= t.intervalle ? t.intervalle - 1 : i;
    const double x = double(2.0L * (u - i) - 1.0L);
    Vektor p{};
    for (int q = 0; q < 3; ++q) {
        const double* c = &t.c[std::size_t((i * 3 + q) * t.terme)];
        double b1 = 0, b2 = 0;
        for (int m = t.terme - 1; m >= 1; --m) {
            const double b0 = 2.0 * x * b1 - b2 + c[m];
            b2 = b1;
            b1 = b0;
        }
        p[std::size_t(q)] = x * b1 - b2 + 0.5 * c[0];
    }
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pluto_erzeugen OUT.cpp [INTERVALL_TAGE [TERME]]\n");
        return 2;
    }
    const long double laenge = argc > 2 ? std::strtold(argv[2], nullptr) : 2048.0L;
    const int terme = argc > 3 ? std::atoi(argv[3]) : 12;
    if (!(laenge >= 16.0L && laenge <= 36525.0L) || terme < 2 || terme > 40) {
        std::fprintf(stderr, "pluto_erzeugen: INTERVALL_TAGE 16..36525, TERME 2..40\n");
        return 2;
    }

    std::fprintf(stderr, "giants from VSOP87 ...\n");
    const werkzeug::Riesen riesen(kTafelAnfang - 10.0L, kTafelEnde + laenge + 10.0L);
    const double riesen_fehler = riesen.Pruefen();
    std::fprintf(stderr, "  giants' table against libnova: %.2e AU\n", riesen_fehler);
    const werkzeug::Beschleunigung kraft = werkzeug::SonneUndRiesen(riesen);

    // the fit to Meeus' Pluto, from its position and velocity at J2000
    std::vector<long double> zeiten;
    std::vector<Vektor> ziel;
    for (long double t = kMeeusAnfang; t < kMeeusEnde; t += kAnpassAbstand) {
        zeiten.push_back(t);
        ziel.push_back(werkzeug::MeeusPluto(t));
    }
    Zustand start{werkzeug::MeeusPluto(kJ2000), {}};
    {
        const Vektor a = werkzeug::MeeusPluto(kJ2000 + 1.0L), b = werkzeug::MeeusPluto(kJ2000 - 1.0L);
        for (std::size_t q = 0; q < 3; ++q) start.v[q] = 0.5L * (a[q] - b[q]);
    }
    double max_rest = 0, rms_rest = 0;
    std::fprintf(stderr, "fit over 1885..2099 (%zu samples) ...\n", zeiten.size());
    const Zustand z = werkzeug::Ausgleichen(start, kJ2000, zeiten, ziel, kraft, kSchritt, max_rest, rms_rest);
    std::fprintf(stderr, "  residual against Meeus: largest %.3e AU, rms %.3e AU\n", max_rest, rms_rest);

    // the table: the integrated positions at each interval's nodes
    Tafel tafel{kTafelAnfang, laenge, int(std::ceil((kTafelEnde - kTafelAnfang) / laenge)), terme, {}};
    std::vector<long double> knoten;
    for (int i = 0; i < tafel.intervalle; ++i)
        for (int k = 0; k < terme; ++k)
            knoten.push_back(tafel.anfang + (i + 0.5L) * laenge +
                             0.5L * laenge * std::cos(kPi * (k + 0.5L) / terme));
    const std::vector<Zustand> werte = werkzeug::Bahn(z, kJ2000, knoten, kraft, kSchritt);
    tafel.c.assign(std::size_t(tafel.intervalle * 3 * terme), 0.0);
    for (int i = 0; i < tafel.intervalle; ++i)
        for (int k = 0; k < terme; ++k) {
            const Vektor& p = werte[std::size_t(i * terme + k)].r;
            for (int m = 0; m < terme; ++m) {
                const long double T = std::cos(m * kPi * (k + 0.5L) / terme);
                for (int q = 0; q < 3; ++q)
                    tafel.c[std::size_t((i * 3 + q) * terme + m)] += double(2.0L / terme * T * p[std::size_t(q)]);
            }
        }

    // the series against the integration, halfway between the nodes and every 5 days
    std::vector<long double> dicht;
    for (long double t = tafel.anfang + 2.5L; t < tafel.anfang + tafel.intervalle * laenge; t += 5.0L)
        dicht.push_back(t);
    const std::vector<Zustand> dicht_werte = werkzeug::Bahn(z, kJ2000, dicht, kraft, kSchritt);
    double reihen_fehler = 0, reihen_winkel = 0;
    for (std::size_t i = 0; i < dicht.size(); ++i) {
        const Vektor d = Minus(Auswerten(tafel, dicht[i]), dicht_werte[i].r);
        reihen_fehler = std::fmax(reihen_fehler, double(Betrag(d)));
        const Vektor e = Erde(dicht[i]);
        reihen_winkel =
            std::fmax(reihen_winkel, Winkel(Minus(Auswerten(tafel, dicht[i]), e), Minus(dicht_werte[i].r, e)));
    }
    std::fprintf(stderr, "  series against the integration: %.2e AU, %.2e\" geocentric\n", reihen_fehler,
                 reihen_winkel);

    // the table against Meeus, every 10 days of 1885..2099
    double helio = 0, geo = 0;
    for (long double t = kMeeusAnfang; t < kMeeusEnde; t += 10.0L) {
        const Vektor p = Auswerten(tafel, t), m = werkzeug::MeeusPluto(t), e = Erde(t);
        helio = std::fmax(helio, Winkel(p, m));
        geo = std::fmax(geo, Winkel(Minus(p, e), Minus(m, e)));
    }
    std::fprintf(stderr, "  table against Meeus 1885..2099: %.3f\" heliocentric, %.3f\" geocentric\n", helio, geo);

    std::FILE* aus = std::fopen(argv[1], "w");
    if (aus == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(aus,
                 "// Pluto's heliocentric position, ecliptic and equinox J2000 [AU], as Chebyshev series of %d\n"
                 "// terms over %d intervals of %.0Lf days of TT from JD %.1Lf. Written by\n"
                 "// werkzeuge/pluto/pluto_erzeugen (do not edit): the orbit integrated (Runge-Kutta, %.0Lf-day\n"
                 "// steps) under the Sun and Jupiter..Neptune of libnova's VSOP87, the state at J2000 fitted to\n"
                 "// libnova's Meeus Pluto every %.0Lf days of 1885..2099 (residual largest %.2e AU, rms %.2e AU).\n"
                 "// The series keep to the integration within %.1e AU; against Meeus over 1885..2099 the table\n"
                 "// is within %.2f\" heliocentric, %.2f\" geocentric.\n\n"
                 "#include \"astro/pluto.h\"\n\n"
                 "namespace astro {\n\n"
                 "namespace {\n\n"
                 "// clang-format off\n"
                 "const double kKoeffizienten[] = {\n",
                 terme, tafel.intervalle, laenge, tafel.anfang, kSchritt, kAnpassAbstand, max_rest, rms_rest,
                 reihen_fehler, helio, geo);
    for (int i = 0; i < tafel.intervalle; ++i) {
        std::fprintf(aus, "    // from JD %.1Lf\n", tafel.anfang + i * laenge);
        for (int q = 0; q < 3; ++q) {
            for (int m = 0; m < terme; ++m) {
                std::fprintf(aus, "%s%.17g,", m % 4 == 0 ? "    " : " ", tafel.c[std::size_t((i * 3 + q) * terme + m)]);
                if (m % 4 == 3 || m == terme - 1) std::fputc('\n', aus);
            }
        }
    }
    std::fprintf(aus,
                 "};\n"
                 "// clang-format on\n\n"
                 "}  // namespace\n\n"
                 "extern const PlutoTafel kPlutoTafel = {%.1LfL, %.1Lf, %d, %d, kKoeffizienten};\n\n"
                 "}  // namespace astro\n",
                 tafel.anfang, laenge, tafel.intervalle, terme);
    return std::fclose(aus) == 0 ? 0 : 1;
}
