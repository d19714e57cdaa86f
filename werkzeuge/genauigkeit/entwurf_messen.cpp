// Measures the default mode (Genauigkeit=Entwurf) against the yardstick of
// massstab.h: random local dates 1800..2200 and random sites in every band of
// latitude of both hemispheres (and the poles), the default's line of each
// body (its rise, culmination and set and its place, as the report prints
// them) against the same definitions on the precise places.
//
//   entwurf_messen DATEN SAAT AUSGABE
//
//   DATEN    how many local dates (each: 24 sites in the twelve bands, two
//            each, and every second date a pole)
//   SAAT     seed of the random dates and sites
//   AUSGABE  the counts and histograms, one cell a line, to be merged and
//            tabled by entwurf_tafel.py (several runs with other seeds add up)
//
// An event of the default is compared with the nearest event of its kind of
// the yardstick (within 0.75 d); a culmination nearer a lower transit than an
// upper one is counted apart (the default's hourly search does not tell the
// two apart). An event the yardstick has on the date (for the planets: around
// the default's transit) that the default does not show is counted as missing.
// Places: the printed right ascension and declination (equinox 2000) against
// the geometric J2000 place at the instant, and the distance.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "astro/ereignis.h"
#include "astro/genau.h"
#include "astro/kalender.h"
#include "astro/koerper.h"
#include "lines/ereignissuche.h"
#include "massstab.h"

namespace {

using astro::JulDatum;
using astro::Koerper;

constexpr double kPi = double(astro::kPi);
constexpr double kGrad = kPi / 180.0;
constexpr JulDatum kErsterTag = 2378496.5L;  // 1800 Jan 1, 0h UT
constexpr JulDatum kLetzterTag = 2524958.5L;  // 2201 Jan 1
constexpr int kFaecher = 160;  // histogram: bin k >= 1 from 0.001 * 10^((k-1)/16)

const char* const kBreiten[] = {"0-50", "50-60", "60-66", "66-70", "70-80", "80-90"};
constexpr double kBreitenGrenzen[] = {0, 50, 60, 66, 70, 80, 90};
const char* const kJahre[] = {"1800-1900", "1900-1950", "1950-2050", "2050-2100", "2100-2200"};

int Jahresband(JulDatum jd) {
    const double jahr = 2000.0 + double(jd - astro::kJ2000) / 365.25;
    if (jahr < 1900) return 0;
    if (jahr < 1950) return 1;
    if (jahr < 2050) return 2;
    if (jahr < 2100) return 3;
    return 4;
}

int Fach(double wert) {
    if (!(wert >= 0.001)) return 0;
    const int k = 1 + static_cast<int>(std::floor(16.0 * std::log10(wert / 0.001)));
    return std::min(k, kFaecher - 1);
}

// One cell of the tables: a body's event in one band of latitude and years.
struct Zelle {
    long n = 0, fehlt = 0, ohne = 0, untere = 0;
    long minute[3] = {0, 0, 0};  // printed minute right, one off, more
    std::array<long, kFaecher> fach{};
    double max = 0;
    std::string fall;
};

// The place of a body in one band of years.
struct Ortszelle {
    long n = 0;
    std::array<long, kFaecher> fach{};  // of the angle ["], from 0.001"
    double max = 0, max_entfernung = 0;
    std::string fall;
};

std::string Datum(JulDatum jd) {
    int16_t j = 0, m = 0;
    float t = 0;
    astro::JDNachKalender(jd, j, m, t);
    char s[48];
    std::snprintf(s, sizeof s, "%04d-%02d-%05.2f", j, m, double(t));
    return s;
}

struct Fall {
    JulDatum mitternacht, jd;  // the local date's midnight, the table instant [JD, UT]
    float zone;
    double laenge, breite;
};

std::string Beschreibung(const Fall& f, const char* was, double wert) {
    char s[200];
    std::snprintf(s, sizeof s, "%s (JD %.6Lf, midnight %.6Lf UT), zone %+.0f, lat %+.6f lon %+.6f: %s %.2f",
                  Datum(f.jd).c_str(), f.jd, f.mitternacht, double(f.zone), f.breite, f.laenge, was, wert);
    return s;
}

JulDatum Naechstes(const std::vector<JulDatum>& v, JulDatum t, bool& gefunden) {
    JulDatum beste = 0;
    gefunden = false;
    for (const JulDatum x : v)
        if (!gefunden || std::fabs(double(x - t)) < std::fabs(double(beste - t))) {
            beste = x;
            gefunden = true;
        }
    return beste;
}

bool ImFenster(const std::vector<JulDatum>& v, JulDatum von, JulDatum bis) {
    for (const JulDatum x : v)
        if (x >= von && x < bis) return true;
    return false;
}

void Eintragen(Zelle& c, const astro::Ereignis& e, JulDatum wahr, const Fall& fall) {
    const double fehler = double(e.Zeitpunkt() - wahr) * 1440.0;  // [min]
    const double a = std::fabs(fehler);
    ++c.n;
    ++c.fach[static_cast<std::size_t>(Fach(a))];
    const double md = std::nearbyint(60.0 * e.Stunden());
    const double mt = std::nearbyint(60.0 * e.Stunden() - fehler);
    const double d = std::fabs(md - mt);
    ++c.minute[d == 0 ? 0 : d == 1 ? 1 : 2];
    if (a > c.max) {
        c.max = a;
        c.fall = Beschreibung(fall, "off by min", fehler);
    }
}

// A rise or set (a twilight's begin or end) of the default against the
// yardstick's crossings; fenster: where the yardstick's event is one the
// default should have shown.
void Kreuzung(Zelle& c, const astro::Ereignis& e, const std::vector<JulDatum>& wahr, JulDatum von, JulDatum bis,
              const Fall& fall) {
    if (!e.Da()) {
        if (ImFenster(wahr, von, bis)) ++c.fehlt;
        return;
    }
    bool gefunden = false;
    const JulDatum w = Naechstes(wahr, e.Zeitpunkt(), gefunden);
    if (!gefunden || std::fabs(double(w - e.Zeitpunkt())) > 0.75) {
        ++c.ohne;
        return;
    }
    Eintragen(c, e, w, fall);
}

void Kulmination(Zelle& c, const astro::Ereignis& e, const werkzeug::Verlauf& v, bool sichtbar_am_tag,
                 const Fall& fall) {
    if (!e.Da()) {
        if (sichtbar_am_tag) ++c.fehlt;
        return;
    }
    bool oben = false, unten = false;
    const JulDatum o = Naechstes(v.obere, e.Zeitpunkt(), oben);
    const JulDatum u = Naechstes(v.untere, e.Zeitpunkt(), unten);
    if (unten && (!oben || std::fabs(double(u - e.Zeitpunkt())) < std::fabs(double(o - e.Zeitpunkt())))) {
        ++c.untere;
        return;
    }
    if (!oben || std::fabs(double(o - e.Zeitpunkt())) > 0.75) {
        ++c.ohne;
        return;
    }
    Eintragen(c, e, o, fall);
}

std::string Schluessel(const std::string& was, const char* art, bool nord, int band, int jahre) {
    return was + "|" + art + "|" + (nord ? "N" : "S") + kBreiten[band] + "|" + kJahre[jahre];
}

const Koerper kKoerper[] = {Koerper::Sonne,   Koerper::Mond,   Koerper::Merkur, Koerper::Venus,  Koerper::Mars,
                            Koerper::Jupiter, Koerper::Saturn, Koerper::Uranus, Koerper::Neptun, Koerper::Pluto};
const double kTiefen[] = {6.0, 12.0, 18.0};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: entwurf_messen DATEN SAAT AUSGABE\n");
        return 2;
    }
    const long daten = std::strtol(argv[1], nullptr, 10);
    std::mt19937_64 zufall(std::strtoull(argv[2], nullptr, 10));
    std::uniform_real_distribution<double> eins(0.0, 1.0);
    std::map<std::string, Zelle> zellen;
    std::map<std::string, Ortszelle> orte;

    for (long d = 0; d < daten; ++d) {
        const int zone = static_cast<int>(std::floor(eins(zufall) * 24.0)) - 11;  // -11 .. 12
        const JulDatum tag0 =
            std::floor(kErsterTag + (kLetzterTag - kErsterTag) * static_cast<long double>(eins(zufall)) - 0.5L) + 0.5L;
        const JulDatum mitternacht = tag0 - zone / 24.0L;
        const JulDatum jd = mitternacht + 0.01L + 0.98L * static_cast<long double>(eins(zufall));
        const int jahre = Jahresband(jd);
        const werkzeug::Massstab massstab(mitternacht);

        std::vector<std::pair<double, int>> breiten;  // latitude, band
        for (int band = 0; band < 6; ++band)
            for (int n = 0; n < 2; ++n)
                for (const double vorzeichen : {1.0, -1.0})
                    breiten.emplace_back(
                        vorzeichen * (kBreitenGrenzen[band] +
                                      (kBreitenGrenzen[band + 1] - kBreitenGrenzen[band]) * eins(zufall)),
                        band);
        breiten.emplace_back(d % 4 == 1 ? 90.0 : d % 4 == 3 ? -90.0 : 0.0, d % 2 == 1 ? 5 : 0);

        bool orte_gemessen = false;
        for (const auto& [breite, band] : breiten) {
            double laenge = zone * 15.0 + 15.0 * (eins(zufall) - 0.5);
            if (laenge > 180.0) laenge -= 360.0;
            const settings::OrtTyp ort{"", laenge, breite};
            const astro::Beobachter beobachter = astro::BeobachterAnlegen(laenge, breite);
            const Fall fall{mitternacht, jd, float(zone), laenge, breite};
            const bool nord = breite >= 0.0;

            for (const Koerper k : kKoerper) {
                const astro::KoerperDaten& daten_k = astro::Daten(k);
                const bool planet = astro::IstPlanet(k);
                const std::optional<werte::Zeilenwerte> z = werkzeug::StandardZeile(k, jd, float(zone), ort);
                if (!z) continue;
                const werkzeug::Ziel ziel = werkzeug::ZielVon(k);
                const werkzeug::Verlauf v = massstab.Suchen(ziel, beobachter);
                const std::string name = daten_k.name;
                // where an event belongs to the default's line: the local date,
                // or for a planet the day around its transit
                JulDatum von = mitternacht, bis = mitternacht + 1.0L;
                if (planet) {
                    von = z->lauf.kulm.Zeitpunkt() - 0.5L;
                    bis = z->lauf.kulm.Zeitpunkt() + 0.5L;
                }
                Kreuzung(zellen[Schluessel(name, "Auf", nord, band, jahre)], z->lauf.auf, v.auf, von, bis, fall);
                Kreuzung(zellen[Schluessel(name, "Unt", nord, band, jahre)], z->lauf.unt, v.unt, von, bis, fall);
                bool sichtbar = false;
                for (const JulDatum t : v.obere)
                    if (t >= mitternacht && t < mitternacht + 1.0L &&
                        massstab.Hoehe(ziel, beobachter, t) > ziel.schwelle_grad * kGrad)
                        sichtbar = true;
                Kulmination(zellen[Schluessel(name, "Kulm", nord, band, jahre)], z->lauf.kulm, v, sichtbar && !planet,
                            fall);

                if (!orte_gemessen) {
                    double alpha = 0, delta = 0, entf = 0;
                    massstab.GeometrischJ2000(k, jd, alpha, delta, entf);
                    const double a1 = z->rektaszension_grad * kGrad, d1 = z->deklination_grad * kGrad;
                    const double c =
                        std::sin(d1) * std::sin(delta) + std::cos(d1) * std::cos(delta) * std::cos(a1 - alpha);
                    const double s = std::acos(std::fmax(-1.0, std::fmin(1.0, c))) / kGrad * 3600.0;
                    Ortszelle& o = orte[name + "|" + kJahre[jahre]];
                    ++o.n;
                    ++o.fach[static_cast<std::size_t>(Fach(s))];
                    o.max_entfernung = std::fmax(o.max_entfernung, std::fabs(z->entfernung_ae - entf) / entf);
                    if (s > o.max) {
                        o.max = s;
                        o.fall = Beschreibung(fall, "arcsec", s);
                    }
                }
            }
            for (const double tiefe : kTiefen) {
                const astro::Tageslauf t = lines::StandardSuche().Daemmerung(jd, float(zone), ort, float(tiefe));
                const werkzeug::Verlauf v = massstab.Suchen(werkzeug::DaemmerungsZiel(tiefe), beobachter);
                const std::string name = "Daemmerung" + std::to_string(static_cast<int>(tiefe));
                Kreuzung(zellen[Schluessel(name, "Auf", nord, band, jahre)], t.auf, v.auf, mitternacht,
                         mitternacht + 1.0L, fall);
                Kreuzung(zellen[Schluessel(name, "Unt", nord, band, jahre)], t.unt, v.unt, mitternacht,
                         mitternacht + 1.0L, fall);
            }
            orte_gemessen = true;
        }
        if ((d + 1) % 100 == 0) std::fprintf(stderr, "%ld dates\n", d + 1);
    }

    std::ofstream aus(argv[3]);
    for (const auto& [schluessel, c] : zellen) {
        aus << "E\t" << schluessel << "\t" << c.n << "\t" << c.fehlt << "\t" << c.ohne << "\t" << c.untere << "\t"
            << c.minute[0] << "\t" << c.minute[1] << "\t" << c.minute[2] << "\t" << c.max << "\t";
        for (int k = 0; k < kFaecher; ++k)
            if (c.fach[static_cast<std::size_t>(k)] != 0) aus << k << ":" << c.fach[static_cast<std::size_t>(k)] << ",";
        aus << "\t" << c.fall << "\n";
    }
    for (const auto& [schluessel, o] : orte) {
        aus << "O\t" << schluessel << "\t" << o.n << "\t" << o.max << "\t" << o.max_entfernung << "\t";
        for (int k = 0; k < kFaecher; ++k)
            if (o.fach[static_cast<std::size_t>(k)] != 0) aus << k << ":" << o.fach[static_cast<std::size_t>(k)] << ",";
        aus << "\t" << o.fall << "\n";
    }
    return aus.good() ? 0 : 1;
}
