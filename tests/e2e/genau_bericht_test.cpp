// The precise mode (Genauigkeit=hoch) end to end: the printed cells of whole
// runs against the reference files of independent libraries (PyEphem,
// astronomy-engine, ERFA; tests/data/reference/README), and the key itself.
// Goals: every RA/Dec within its print rounding plus 10" (Pluto 30"), every
// rise, culmination, set and twilight within 1.0 min, "no event" on the same
// days except within 2 min of local midnight.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "e2e/lauf_hilfe.h"
#include "referenz_daten.h"

namespace {

using e2e::Ausfuehren;
using e2e::TempVerzeichnis;

const char* const kSchalter[] = {"Wochentag",  "Datum",      "Uhrzeit",     "RaDe",      "StdwDe",    "EklipKoor",
                                 "AzimKoor",   "AufKulmUnt", "AEDaemm",     "Entfernung", "Elongation",
                                 "Helligkeit", "Durchmesser", "Mondphase", "Mondalter", "PhysEph"};

// The bodies as the report names them and as the reference files do.
struct Koerper {
    const char* name;      // label and section of the report
    const char* referenz;  // body of astrometric.csv and riseset.csv
};
const Koerper kKoerper[] = {{"Sonne", "Sun"},     {"Mond", "Moon"},     {"Merkur", "Mercury"}, {"Venus", "Venus"},
                            {"Mars", "Mars"},     {"Jupiter", "Jupiter"}, {"Saturn", "Saturn"}, {"Uranus", "Uranus"},
                            {"Neptun", "Neptune"}, {"Pluto", "Pluto"}};

// The switches given on, every other one off.
std::string Schalter(const std::vector<std::string>& an) {
    std::string s;
    for (const char* k : kSchalter)
        s += std::string(k) + "=" + (std::find(an.begin(), an.end(), k) != an.end() ? "1" : "0") + "\n";
    return s;
}

// An INI of the precise mode: the main section's keys and switches, and the
// same switches for every body, all of them shown.
std::string GenauIni(const std::string& haupt, const std::vector<std::string>& haupt_an,
                     const std::vector<std::string>& koerper_an, const std::string& koerper_extra = "") {
    std::string ini = "[Astronomieprogramm Einstellungen]\nGenauigkeit=hoch\nEchoOutput=0\n" + haupt +
                      Schalter(haupt_an);
    for (const Koerper& k : kKoerper)
        ini += std::string("[Jahrbucheinstellungen ") + k.name + "]\nObjDarstell=1\n" + koerper_extra +
               Schalter(koerper_an);
    return ini;
}

// The report's lines between "<PRE>" and the end marker.
std::vector<std::string> Tabelle(const std::string& ini, std::string* fehler = nullptr) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", ini);
    const e2e::Ergebnis e = Ausfuehren(dir.pfad());
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_FALSE(e2e::SanitizerBericht(e)) << e.fehler;
    if (fehler != nullptr) *fehler = e.fehler;
    std::vector<std::string> zeilen;
    bool drin = false;
    for (const std::string& z : e2e::Zeilen(dir.lesen("ZylMarek.htm"))) {
        if (z.rfind("<!End ZYLMAREK", 0) == 0) break;
        if (drin) zeilen.push_back(z);
        if (z == "<PRE>") drin = true;
    }
    return zeilen;
}

// The cells of the object table's line of a body (after its 9-character label).
std::string ZellenVon(const std::vector<std::string>& zeilen, const std::string& name) {
    for (const std::string& z : zeilen) {
        if (z.size() < 9) continue;
        std::string etikett = z.substr(0, 9);
        etikett.erase(etikett.find_last_not_of(' ') + 1);
        if (etikett == name) return z.substr(9);
    }
    ADD_FAILURE() << "no line for " << name;
    return "";
}

std::string Zahl(long double x) {
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%.6Lf", x);
    return puffer;
}

// --- coordinates -----------------------------------------------------------

// "   HHh MM.Mm  +DD° MM'": right ascension [h] and declination [deg].
struct Aequatorial {
    double ra_h = -1, dec_grad = 0;
};
Aequatorial AequatorialLesen(const std::string& s) {
    Aequatorial a;
    const std::size_t h = s.find('h'), m = s.find('m', h), grad = s.find('\xB0', m), min = s.find('\'', grad);
    if (h == std::string::npos || m == std::string::npos || grad == std::string::npos || min == std::string::npos)
        return a;
    a.ra_h = std::atof(s.substr(0, h).c_str()) + std::atof(s.substr(h + 1, m - h - 1).c_str()) / 60.0;
    std::string d = s.substr(m + 1, grad - m - 1);
    const bool negativ = d.find('-') != std::string::npos;
    d.erase(std::remove_if(d.begin(), d.end(), [](char c) { return c == '+' || c == '-'; }), d.end());
    const double betrag = std::atof(d.c_str()) + std::atof(s.substr(grad + 1, min - grad - 1).c_str()) / 60.0;
    a.dec_grad = negativ ? -betrag : betrag;
    return a;
}

// "  LLL° MM'  +BB° MM'" (after three blanks): two angles [deg].
void WinkelPaarLesen(const std::string& s, double& a_grad, double& b_grad) {
    const std::size_t g1 = s.find('\xB0'), m1 = s.find('\'', g1), g2 = s.find('\xB0', m1), m2 = s.find('\'', g2);
    ASSERT_NE(m2, std::string::npos) << s;
    a_grad = std::atof(s.substr(0, g1).c_str()) + std::atof(s.substr(g1 + 1, m1 - g1 - 1).c_str()) / 60.0;
    std::string d = s.substr(m1 + 1, g2 - m1 - 1);
    const bool negativ = d.find('-') != std::string::npos;
    d.erase(std::remove_if(d.begin(), d.end(), [](char c) { return c == '+' || c == '-'; }), d.end());
    const double betrag = std::atof(d.c_str()) + std::atof(s.substr(g2 + 1, m2 - g2 - 1).c_str()) / 60.0;
    b_grad = negativ ? -betrag : betrag;
}

// Print rounding: RA to 0.1 min of time (half: 3 s), declination and the
// ecliptic and horizon angles to 1' (half: 30"); plus the goal's 10" (Pluto 30").
constexpr double kRaRundungSek = 3.0;
constexpr double kWinkelRundungBogensek = 30.0;
double Ziel(const std::string& koerper) { return koerper == "Pluto" ? 30.0 : 10.0; }

void AequatorialPruefen(const Aequatorial& a, double ra_grad, double dec_grad, double ziel_bogensek) {
    ASSERT_GE(a.ra_h, 0.0);
    const double d_ra_sek = std::remainder(a.ra_h * 15.0 - ra_grad, 360.0) * 240.0;  // seconds of time
    EXPECT_LE(std::fabs(d_ra_sek), kRaRundungSek + ziel_bogensek / 15.0) << "RA " << a.ra_h << " h";
    EXPECT_LE(std::fabs(a.dec_grad - dec_grad) * 3600.0, kWinkelRundungBogensek + ziel_bogensek)
        << "Dec " << a.dec_grad;
}

struct AstrometrischZeile {
    long double jd_ut;
    std::string koerper;
    double ra_grad, dec_grad, dist_ae;
};

std::map<long double, std::vector<AstrometrischZeile>> AstrometrischNachDatum() {
    std::map<long double, std::vector<AstrometrischZeile>> m;
    std::ifstream ein(std::string(ZYL_REFERENZ) + "/astrometric.csv");
    std::string zeile;
    std::getline(ein, zeile);
    while (std::getline(ein, zeile)) {
        const std::vector<std::string> f = referenz::Felder(zeile, ',');
        if (f.size() < 7) continue;
        const long double jd = std::strtold(f[0].c_str(), nullptr);
        m[jd].push_back({jd, f[3], std::stod(f[4]), std::stod(f[5]), std::stod(f[6])});
    }
    return m;
}

// Elongations of physical.csv (PyEphem, signed, jd as UT) by date and body.
std::map<std::pair<long double, std::string>, double> Elongationen() {
    std::map<std::pair<long double, std::string>, double> m;
    std::ifstream ein(std::string(ZYL_REFERENZ) + "/physical.csv");
    std::string zeile;
    std::getline(ein, zeile);
    while (std::getline(ein, zeile)) {
        const std::vector<std::string> f = referenz::Felder(zeile, ',');
        if (f.size() < 4) continue;
        m[{std::strtold(f[0].c_str(), nullptr), f[2]}] = std::stod(f[3]);
    }
    return m;
}

// Every body at the 40 instants of astrometric.csv (1950..2050, JD as UT):
// right ascension and declination of the printed equinox 2000, the distance
// (1e-5 AU, the Moon 1 km; the reference's own theories differ by up to
// 2e-5 AU, its Pluto by 1e-3 AU) and the elongation of physical.csv (0.1 deg
// cells; PyEphem's apparent elongation differs by up to 20" aberration).
TEST(GenauBericht, KoordinatenGegenReferenz) {
    const auto daten = AstrometrischNachDatum();
    ASSERT_EQ(daten.size(), 40u);
    const auto elongationen = Elongationen();
    int geprueft = 0;
    for (const auto& [jd, zeilen] : daten) {
        SCOPED_TRACE("JD " + Zahl(jd));
        const std::vector<std::string> tabelle =
            Tabelle(GenauIni("Startdat=" + Zahl(jd) + "\n", {}, {"RaDe", "Entfernung", "Elongation"}));
        for (const AstrometrischZeile& z : zeilen) {
            SCOPED_TRACE(z.koerper);
            const auto k = std::find_if(std::begin(kKoerper), std::end(kKoerper),
                                        [&](const Koerper& x) { return z.koerper == x.referenz; });
            ASSERT_NE(k, std::end(kKoerper));
            const std::string zellen = ZellenVon(tabelle, k->name);
            // RA and Dec (22 characters), the elongation (7, planets only), the distance (9)
            const bool planet = z.koerper != "Sun" && z.koerper != "Moon";
            const std::size_t entf_ab = planet ? 29 : 22;
            ASSERT_EQ(zellen.size(), entf_ab + 9) << zellen;
            AequatorialPruefen(AequatorialLesen(zellen), z.ra_grad, z.dec_grad, Ziel(z.koerper));
            const std::string entf = zellen.substr(entf_ab, 9);
            if (z.koerper == "Moon") {
                EXPECT_NEAR(std::atof(entf.c_str()), z.dist_ae * referenz::kKmProAE, 0.5 + 1.0) << entf;
            } else {
                EXPECT_NEAR(std::atof(entf.c_str()), z.dist_ae, 0.5e-5 + (z.koerper == "Pluto" ? 1e-3 : 3e-5))
                    << entf;
            }
            if (planet) {
                const double elong = std::atof(zellen.substr(22, 7).c_str());
                EXPECT_NEAR(elong, elongationen.at({jd, z.koerper}), 0.05 + 0.01) << zellen;
            }
            ++geprueft;
        }
    }
    EXPECT_EQ(geprueft, 400);
}

// The Moon's astrometric place from its geometric one (a Position): seen from
// the Earth at the instant, the Moon of one light time earlier lies back by
// the Earth's motion over that time, up to 21". The Earth's velocity taken as
// 29.78 km/s towards the Sun's longitude minus 90 deg in the ecliptic (its
// eccentricity: 0.4"), the obliquity as 23.44 deg in both frames; the Moon's
// own geocentric motion over the light time (0.7") is left out.
referenz::Position MondAstrometrisch(referenz::Position p, double sonne_lon_grad) {
    constexpr double grad = 3.14159265358979324 / 180.0;
    const double versatz = -29.78 / 149597870.7 * 499.004784 * p.dist_ae;  // [AU]
    const double l = (sonne_lon_grad - 90.0) * grad, eps = 23.44 * grad;
    const double dx = versatz * std::cos(l), dy = versatz * std::sin(l);
    const auto verschieben = [&p](double& lon, double& lat, double vx, double vy, double vz) {
        const double x = p.dist_ae * std::cos(lat * grad) * std::cos(lon * grad) + vx;
        const double y = p.dist_ae * std::cos(lat * grad) * std::sin(lon * grad) + vy;
        const double z = p.dist_ae * std::sin(lat * grad) + vz;
        lon = std::atan2(y, x) / grad;
        if (lon < 0.0) lon += 360.0;
        lat = std::atan2(z, std::hypot(x, y)) / grad;
    };
    verschieben(p.ra_grad, p.dec_grad, dx, dy * std::cos(eps), dy * std::sin(eps));
    verschieben(p.lon_grad, p.lat_grad, dx, dy, 0.0);
    return p;
}

// The ecliptic and the equinox of date: the Sun and the Moon of positions.csv
// (geometric places: the Sun's light time leaves its direction unchanged; the
// Moon's astrometric place from its geometric one by MondAstrometrisch; the
// reference Moon, ERFA moon98, is good to 5"), its JD taken as TT, so the
// run's date is JD - Delta T with Delta T from deltat.csv. Frames: J2000
// (printed equinox 2000) and of date (AequinTag).
TEST(GenauBericht, EkliptikUndAequinoktiumDesTages) {
    std::vector<std::pair<double, double>> delta_t;  // JD (UT), seconds
    {
        std::ifstream ein(std::string(ZYL_REFERENZ) + "/deltat.csv");
        std::string zeile;
        std::getline(ein, zeile);
        while (std::getline(ein, zeile)) {
            const std::vector<std::string> f = referenz::Felder(zeile, ',');
            if (f.size() >= 3) delta_t.emplace_back(std::stod(f[1]), std::stod(f[2]));
        }
    }
    ASSERT_EQ(delta_t.size(), 401u);
    const auto DeltaTTage = [&](long double jd_tt) {
        auto hinter = std::upper_bound(delta_t.begin(), delta_t.end(), std::pair<double, double>(double(jd_tt), 0.0));
        const auto& [j1, d1] = *(hinter - 1);
        const auto& [j2, d2] = *hinter;
        return (d1 + (d2 - d1) * (double(jd_tt) - j1) / (j2 - j1)) / 86400.0;
    };
    int geprueft = 0;
    for (const char* rahmen : {"J2000", "date"}) {
        const bool datum = std::string(rahmen) == "date";
        const std::vector<referenz::Position> sonne = referenz::Positionen("Sun", rahmen);
        const std::vector<referenz::Position> mond = referenz::Positionen("Moon", rahmen);
        ASSERT_EQ(sonne.size(), 40u);
        ASSERT_EQ(mond.size(), 40u);
        for (std::size_t i = 0; i < sonne.size(); ++i) {
            SCOPED_TRACE(std::string(rahmen) + " " + sonne[i].iso);
            const long double jd_ut = sonne[i].jd - DeltaTTage(sonne[i].jd);
            const referenz::Position mond_astr = MondAstrometrisch(mond[i], sonne[i].lon_grad);
            const std::vector<std::string> tabelle = Tabelle(GenauIni(
                "Startdat=" + Zahl(jd_ut) + "\n" + (datum ? "AequinTag=1\n" : ""), {}, {"RaDe", "EklipKoor"}));
            for (const referenz::Position* p : {&sonne[i], &mond_astr}) {
                SCOPED_TRACE(p->koerper);
                const std::string zellen = ZellenVon(tabelle, p->koerper == "Sun" ? "Sonne" : "Mond");
                ASSERT_GE(zellen.size(), 44u) << zellen;
                AequatorialPruefen(AequatorialLesen(zellen), p->ra_grad, p->dec_grad, 10.0);
                double lambda = 0, beta = 0;
                WinkelPaarLesen(zellen.substr(22), lambda, beta);
                EXPECT_LE(std::fabs(referenz::WinkelDiffSek(lambda, p->lon_grad)), kWinkelRundungBogensek + 10.0)
                    << zellen;
                EXPECT_LE(std::fabs(beta - p->lat_grad) * 3600.0, kWinkelRundungBogensek + 10.0) << zellen;
                ++geprueft;
            }
        }
    }
    EXPECT_EQ(geprueft, 160);
}

// --- events ----------------------------------------------------------------

constexpr double kTolStunden = 1.0 / 60.0;
constexpr double kMitternachtStunden = 2.0 / 60.0;

bool NaheMitternacht(double stunden) {
    return stunden < kMitternachtStunden || stunden > 24.0 - kMitternachtStunden;
}

// One printed event cell against the reference's list (empty: no event; two:
// the nearer counts).
void ZellePruefen(const char* was, const std::string& zelle, const std::vector<double>& ref, double& max_abw) {
    SCOPED_TRACE(std::string(was) + " \"" + zelle + "\"");
    const double stunden = referenz::CellStunden(zelle);
    if (ref.empty()) {
        if (stunden >= 0.0) {
            EXPECT_TRUE(NaheMitternacht(stunden)) << "the reference has none";
        }
        return;
    }
    if (stunden < 0.0) {
        EXPECT_TRUE(std::all_of(ref.begin(), ref.end(), NaheMitternacht)) << "no event printed";
        return;
    }
    double abw = 24.0;
    for (double r : ref) abw = std::min(abw, std::fabs(stunden - r));
    EXPECT_LE(abw, kTolStunden);
    max_abw = std::max(max_abw, abw);
}

// Every site and date of riseset.csv (4 sites from 33.9 S to 69.7 N, 40 dates
// 1950..2050, fixed zones): one precise run each, its rise, culmination and set
// cells of the ten bodies (the Moon against the upper limb of
// riseset_limb.csv), the Sun's twilight pair at DaemmTiefe 12 in the object
// table, and the twilight table's lines at 6, 12 and 18 degrees.
TEST(GenauBericht, EreignisseGegenReferenz) {
    std::vector<referenz::RiseSetZeile> zeilen = referenz::LeseRiseSet();
    ASSERT_EQ(zeilen.size(), 2240u);
    for (const referenz::RiseSetZeile& z : referenz::LeseRiseSet("riseset_limb.csv")) zeilen.push_back(z);
    // site and date -> body -> row
    std::map<std::pair<std::string, std::string>, std::map<std::string, const referenz::RiseSetZeile*>> tage;
    for (const referenz::RiseSetZeile& z : zeilen) tage[{z.ort, z.datum}][z.koerper] = &z;
    ASSERT_EQ(tage.size(), 160u);

    std::map<std::string, double> max_abw;
    int geprueft = 0;
    for (const auto& [tag, reihen] : tage) {
        SCOPED_TRACE(tag.first + " " + tag.second);
        const referenz::RiseSetZeile& sonne = *reihen.at("Sun");
        const std::string haupt = "Ort.Name=" + sonne.ort + "\nOrt.Laenge=" + Zahl(sonne.laenge) +
                                  "\nOrt.Breite=" + Zahl(sonne.breite) + "\nBasisZeitzone=" + Zahl(sonne.zone) +
                                  "\nStartdat=" + Zahl(sonne.jd_mitternacht + 0.5L) + "\nDaemmTiefe=12\n";
        const std::vector<std::string> tabelle = Tabelle(GenauIni(haupt, {"AEDaemm"}, {"AufKulmUnt", "AEDaemm"}));
        for (const Koerper& k : kKoerper) {
            const std::string ref_name = std::string(k.referenz) == "Moon" ? "MoonLimb" : k.referenz;
            SCOPED_TRACE(ref_name);
            const referenz::RiseSetZeile& r = *reihen.at(ref_name);
            const std::string zellen = ZellenVon(tabelle, k.name);
            ASSERT_GE(zellen.size(), 22u) << zellen;
            double& m = max_abw[ref_name];
            ZellePruefen("rise", zellen.substr(2, 6), r.auf, m);
            ZellePruefen("transit", zellen.substr(9, 6), r.kulm, m);
            ZellePruefen("set", zellen.substr(16, 6), r.unt, m);
            ++geprueft;
            if (ref_name == "Sun") {
                const referenz::RiseSetZeile& d = *reihen.at("Twilight12");
                ASSERT_GE(zellen.size(), 35u) << zellen;
                ZellePruefen("twilight begin", zellen.substr(23, 6), d.auf, max_abw["Twilight12"]);
                ZellePruefen("twilight end", zellen.substr(30, 6), d.unt, max_abw["Twilight12"]);
            }
        }
        // the twilight table: a 12-character label (bürgerlich is written with an entity)
        const std::pair<const char*, const char*> daemmerung[] = {
            {"b&uuml;rgerlich  ", "Twilight6"}, {"nautisch    ", "Twilight12"}, {"astronomisch", "Twilight18"}};
        for (const auto& [etikett, ref_name] : daemmerung) {
            SCOPED_TRACE(ref_name);
            const referenz::RiseSetZeile& r = *reihen.at(ref_name);
            const auto zeile = std::find_if(tabelle.begin(), tabelle.end(),
                                            [&](const std::string& s) { return s.rfind(etikett, 0) == 0; });
            ASSERT_NE(zeile, tabelle.end());
            const std::string zellen = zeile->substr(std::string(etikett).size());
            ASSERT_EQ(zellen.size(), 14u) << zellen;
            ZellePruefen("begin", zellen.substr(1, 6), r.auf, max_abw[ref_name]);
            ZellePruefen("end", zellen.substr(8, 6), r.unt, max_abw[ref_name]);
            ++geprueft;
        }
    }
    EXPECT_EQ(geprueft, 160 * 13);
    for (const auto& [koerper, h] : max_abw) RecordProperty("max_" + koerper + "_s", int(h * 3600.0 + 0.5));
}

// At the reference's own event times the horizon and hour-angle cells must
// read what defines the event: at an upper transit the hour angle is 0h (or
// 24h), at sunrise and sunset the Sun's centre stands at -50' (the printed
// altitude is geocentric: the Sun's parallax of 8.8" stays within the goal),
// at moonrise and moonset of riseset.csv's "Moon" rows the topocentric
// centre at -49'. Haltern and Tromsø, the first ten dates of each.
TEST(GenauBericht, HorizontUndStundenwinkelZurEreigniszeit) {
    const std::vector<referenz::RiseSetZeile> zeilen = referenz::LeseRiseSet();
    std::map<std::string, int> je_ort;
    int geprueft = 0;
    for (const referenz::RiseSetZeile& z : zeilen) {
        if (z.koerper != "Sun" && z.koerper != "Moon") continue;
        if (z.ort != "Haltern" && z.ort != "Tromso") continue;
        if (z.koerper == "Sun" && ++je_ort[z.ort] > 10) continue;
        if (z.koerper == "Moon" && je_ort[z.ort] > 10) continue;
        const double h0_grad = z.koerper == "Sun" ? -50.0 / 60.0 : -49.0 / 60.0;
        const char* name = z.koerper == "Sun" ? "Sonne" : "Mond";
        struct Zeitpunkt {
            const char* was;
            const std::vector<double>* stunden;
        };
        for (const Zeitpunkt& p : {Zeitpunkt{"rise", &z.auf}, Zeitpunkt{"transit", &z.kulm},
                                   Zeitpunkt{"set", &z.unt}}) {
            for (const double t : *p.stunden) {
                SCOPED_TRACE(z.ort + " " + z.datum + " " + z.koerper + " " + p.was);
                const std::string haupt = "Ort.Laenge=" + Zahl(z.laenge) + "\nOrt.Breite=" + Zahl(z.breite) +
                                          "\nBasisZeitzone=" + Zahl(z.zone) + "\nAequinTag=1\nStartdat=" +
                                          Zahl(z.jd_mitternacht + t / 24.0L) + "\n";
                const std::vector<std::string> tabelle =
                    Tabelle(GenauIni(haupt, {}, {"StdwDe", "AzimKoor"}, "MondTopozentrisch=1\n"));
                const std::string zellen = ZellenVon(tabelle, name);
                ASSERT_GE(zellen.size(), 44u) << zellen;
                if (std::string(p.was) == "transit") {
                    const Aequatorial a = AequatorialLesen(zellen);
                    const double tau_sek = std::remainder(a.ra_h * 3600.0, 86400.0);
                    // the hour angle moves 15" per second of time: 3 s rounding + 10" + 1 s of the reference
                    EXPECT_LE(std::fabs(tau_sek), kRaRundungSek + 10.0 / 15.0 + 1.0) << zellen;
                } else {
                    double azimut = 0, hoehe = 0;
                    WinkelPaarLesen(zellen.substr(22), azimut, hoehe);
                    EXPECT_LE(std::fabs(hoehe - h0_grad) * 3600.0, kWinkelRundungBogensek + 10.0) << zellen;
                }
                ++geprueft;
            }
        }
    }
    EXPECT_GT(geprueft, 100);
}

// The comet or minor planet of smallbodies.csv (six test orbits, 120 rows
// 1950..2023 within 200 days of perihelion, Haltern and Sydney): ΔT applied
// to the elements' TT, the Earth of VSOP87, the moving search. Its line's
// RA/Dec within the rounding plus 10", elongation (0.1 deg cells), distance
// (1e-5 AU cells; the reference's is taken at the same TT), magnitude (0.01
// cells; PyEphem rounds to 0.01 too) and the moving body's rise, transit and
// set of the local day within 1.0 min (none on the same days).
TEST(GenauBericht, KometGegenReferenz) {
    const std::vector<referenz::KleinkoerperZeile> zeilen = referenz::Kleinkoerper();
    ASSERT_EQ(zeilen.size(), 120u);
    double max_abw = 0;
    for (const referenz::KleinkoerperZeile& r : zeilen) {
        SCOPED_TRACE(r.zeile);
        std::string ini = "[Astronomieprogramm Einstellungen]\nGenauigkeit=hoch\nEchoOutput=0\nOrt.Laenge=" +
                          Zahl(r.laenge) + "\nOrt.Breite=" + Zahl(r.breite) + "\nBasisZeitzone=" + Zahl(r.zone) +
                          "\nStartdat=" + Zahl(r.jd_ut) + "\n[Komet]\nName=" + r.name + "\n";
        const std::pair<const char*, const std::string*> elemente[] = {
            {"T", &r.T}, {"q", &r.q}, {"Epoche", &r.Epoche}, {"M", &r.M}, {"a", &r.a}, {"e", &r.e}, {"i", &r.i},
            {"Knoten", &r.Knoten}, {"Perihel", &r.Perihel}, {"Aequinoktium", &r.Aequinoktium}, {"H", &r.H},
            {"K", &r.K}, {"G", &r.G}};
        for (const auto& [k, w] : elemente)
            if (!w->empty()) ini += std::string(k) + "=" + *w + "\n";
        ini += "[Jahrbucheinstellungen Komet]\n" +
               Schalter({"RaDe", "AufKulmUnt", "Elongation", "Entfernung", "Helligkeit"});
        const std::vector<std::string> tabelle = Tabelle(ini);
        const std::string zellen = ZellenVon(tabelle, r.name.substr(0, 8));
        // RA/Dec 22, rise/culmination/set 22, elongation 7, distance 9, magnitude 7
        ASSERT_EQ(zellen.size(), 22u + 22 + 7 + 9 + 7) << zellen;
        AequatorialPruefen(AequatorialLesen(zellen), r.ra_grad, r.dec_grad, 10.0);
        EXPECT_NEAR(std::atof(zellen.substr(44, 7).c_str()), r.elong_grad, 0.05 + 0.01) << zellen;
        EXPECT_NEAR(std::atof(zellen.substr(51, 9).c_str()), r.delta_ae, 0.5e-5 + 1e-5) << zellen;
        EXPECT_NEAR(std::atof(zellen.substr(60, 7).c_str()), r.mag, 0.005 + 0.005 + 0.005) << zellen;
        ZellePruefen("rise", zellen.substr(24, 6), r.auf, max_abw);
        ZellePruefen("transit", zellen.substr(31, 6), r.kulm, max_abw);
        ZellePruefen("set", zellen.substr(38, 6), r.unt, max_abw);
    }
}

// The second table gets the fits of its own date: its lines are those of a
// first table for that date (every column, the ten bodies; a week and a half
// day later, so that the local date and the instant of the day both change).
TEST(GenauBericht, ZweiteTabelleWieErsteIhresDatums) {
    const std::vector<std::string> alle(std::begin(kSchalter), std::end(kSchalter));
    const auto Koerperzeilen = [](const std::vector<std::string>& tabelle, std::size_t ab) {
        std::vector<std::string> z;
        for (std::size_t i = ab; i < tabelle.size() && tabelle[i] != "<HR>"; ++i)
            for (const Koerper& k : kKoerper)
                if (tabelle[i].rfind(k.name, 0) == 0) z.push_back(tabelle[i]);
        return z;
    };
    const std::string basis = "AequinTag=1\nMondTopozentrisch=1\n";
    const std::vector<std::string> zwei =
        Tabelle(GenauIni(basis + "Startdat=2453198\nTabelle=1\nDeltaTab=7.5\n", alle, alle));
    const std::vector<std::string> eins = Tabelle(GenauIni(basis + "Startdat=2453205.5\n", alle, alle));
    // the second table begins after the second "<HR>" and its heading
    std::size_t ab = 0;
    for (int hr = 0; ab < zwei.size() && hr < 2; ++ab)
        if (zwei[ab] == "<HR>") ++hr;
    const std::vector<std::string> erwartet = Koerperzeilen(eins, 0);
    ASSERT_EQ(erwartet.size(), 10u);
    EXPECT_EQ(Koerperzeilen(zwei, ab), erwartet);
}

// --- the key ---------------------------------------------------------------

std::string Bericht(const std::string& ini, std::string& fehler) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", ini);
    const e2e::Ergebnis e = Ausfuehren(dir.pfad());
    EXPECT_EQ(e.status, 0) << e.fehler;
    fehler = e.fehler;
    return dir.lesen("ZylMarek.htm");
}

// Entwurf in any case gives the default report byte for byte, with no word;
// any other value gives it too, with one warning naming file, line, key and
// value; hoch (any case) adds the comment line after the date line.
TEST(GenauBericht, SchluesselGenauigkeit) {
    std::string fehler;
    const std::string vorgabe = Bericht("[Astronomieprogramm Einstellungen]\nTabelle=1\n", fehler);
    ASSERT_FALSE(vorgabe.empty());
    EXPECT_EQ(fehler, "");
    struct Fall {
        const char* wert;
        bool warnung;
    };
    for (const Fall& f : {Fall{"Entwurf", false}, Fall{"ENTWURF", false}, Fall{"\"entwurf\"", false},
                          Fall{"mittel", true}, Fall{"", true}, Fall{"hoch genau", true}}) {
        SCOPED_TRACE(f.wert);
        const std::string ini =
            std::string("[Astronomieprogramm Einstellungen]\nTabelle=1\nGenauigkeit=") + f.wert + "\n";
        EXPECT_EQ(Bericht(ini, fehler), vorgabe);
        if (f.warnung) {
            std::string wert = f.wert;
            EXPECT_NE(fehler.find("zylmarek.ini:3: [Astronomieprogramm Einstellungen] Genauigkeit = \"" + wert +
                                  "\": "),
                      std::string::npos)
                << fehler;
            EXPECT_NE(fehler.find("Entwurf"), std::string::npos) << fehler;
            EXPECT_EQ(std::count(fehler.begin(), fehler.end(), '\n'), 1) << fehler;
        } else {
            EXPECT_EQ(fehler, "");
        }
    }

    for (const char* wert : {"hoch", "Hoch"}) {
        SCOPED_TRACE(wert);
        const std::vector<std::string> z =
            e2e::Zeilen(Bericht(std::string("[Astronomieprogramm Einstellungen]\nGenauigkeit=") + wert + "\n", fehler));
        EXPECT_EQ(fehler, "");
        ASSERT_GE(z.size(), 4u);
        EXPECT_EQ(z[1].rfind("<!Date ", 0), 0u);
        EXPECT_EQ(z[2], "<!Genauigkeit hoch>");
        EXPECT_EQ(z[3], "<!Start ZYLMAREK-Insertion ***************************>");
    }
}

// The check option tells the precise mode and its Delta T: 2004 Jul 11 lies
// between 64.57 s (2004 Jan 1) and 64.69 s (2005 Jan 1) of deltat.csv.
TEST(GenauBericht, PruefungNenntDieGenauigkeit) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nGenauigkeit=hoch\n");
    const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {"--check"}, {"LC_ALL=C.utf8", "LANG=", "LC_MESSAGES="});
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_NE(e.aus.find("\nGenauigkeit:     hoch (TT = UT + 64.6 s)\n"), std::string::npos) << e.aus;
    // Pluto shown in 1700: beyond its table
    dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nGenauigkeit=hoch\nStartdat=2341973\n"
                                  "[Jahrbucheinstellungen Pluto]\nObjDarstell=1\n");
    const std::string pluto = Ausfuehren(dir.pfad(), {"--check"}, {"LC_ALL=C.utf8", "LANG=", "LC_MESSAGES="}).aus;
    EXPECT_NE(pluto.find(" 1795..2209 aus mittleren Bahnelementen)\n"), std::string::npos) << pluto;
    // AD 9998: beyond every theory
    dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nGenauigkeit=hoch\nStartdat=5373000\n"
                                  "[Jahrbucheinstellungen Pluto]\nObjDarstell=1\n");
    const std::string jenseits = Ausfuehren(dir.pfad(), {"--check"}, {"LC_ALL=C.utf8", "LANG=", "LC_MESSAGES="}).aus;
    EXPECT_NE(jenseits.find(", jenseits -4000..8000 alle K\xC3\xB6rper wie Genauigkeit=Entwurf)\n"), std::string::npos)
        << jenseits;
    dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nGenauigkeit=Entwurf\n");
    EXPECT_EQ(Ausfuehren(dir.pfad(), {"--check"}, {"LC_ALL=C.utf8"}).aus.find("Genauigkeit"), std::string::npos);
}

// Outside 1800..2200 Delta T is extrapolated and no accuracy is stated: for
// the first table's date, and for the second one's with Tabelle. (JD 2378496.5
// is 1800 Jan 1 0h UT, 2524593.5 is 2200 Jan 1 0h UT.)
TEST(GenauBericht, OhneGenauigkeitsangabe) {
    constexpr const char* kMit = "<!Genauigkeit hoch>";
    constexpr const char* kOhne = "<!Genauigkeit hoch ohne Genauigkeitsangabe>";
    // Pluto's table spans 1795..2209; beyond it Pluto, when computed, comes
    // from the mean elements, and the comment says so
    constexpr const char* kOhnePluto = "<!Genauigkeit hoch ohne Genauigkeitsangabe, Pluto aus Bahnelementen>";
    constexpr const char* kPluto = "[Jahrbucheinstellungen Pluto]\nObjDarstell=1\n";
    // beyond -4000..+8000 (JD 4643045) every body comes from the default's
    // methods, and the comment says so instead
    constexpr const char* kJenseits = "<!Genauigkeit hoch ohne Genauigkeitsangabe, jenseits der Theorien wie Entwurf>";
    struct Fall {
        const char* name;
        std::string schluessel;
        const char* kommentar;
    };
    const Fall faelle[] = {
        {"2004", "Startdat=2453198\n", kMit},
        {"1800 Jan 1 12h", "Startdat=2378497\n", kMit},
        {"1799", "Startdat=2378400\n", kOhne},
        {"2199 Dec 31", "Startdat=2524593\n", kMit},
        {"2201", "Startdat=2524999\n", kOhne},
        {"second table beyond 2200", "Startdat=2524500\nTabelle=1\nDeltaTab=200\n", kOhne},
        {"second table within", "Startdat=2524500\nTabelle=1\nDeltaTab=7\n", kMit},
        {"beyond the theories", "Startdat=5373000\n", kJenseits},  // AD 9998
        {"before the theories", "Startdat=200000\n", kJenseits},   // 4165 BC
        {"beyond the theories, Pluto shown", std::string("Startdat=5373000\n") + kPluto, kJenseits},
        {"second table beyond the theories", "Startdat=4643000\nTabelle=1\nDeltaTab=100\n", kJenseits},
        {"last days within the theories", "Startdat=4643000\n", kOhne},
        // a period page: each of its dates (2524580 is 2199 Dec 18, 12h UT)
        {"month page 2199 Dec", "Startdat=2524580\nZeitraum=Monat\n", kMit},
        {"20 days from 2199 Dec 18", "Startdat=2524580\nZeitraum=20\n", kOhne},
        {"month page 1800 Jan", "Startdat=2378500\nZeitraum=Monat\n", kMit},
        {"2209 Nov 20, Pluto shown", std::string("Startdat=2528203\n") + kPluto, kOhne},
        {"2209 Nov 20 into Dec 10, Pluto shown", std::string("Startdat=2528203\nZeitraum=25\n") + kPluto,
         kOhnePluto},
        {"into the end of the theories", "Startdat=4643030\nZeitraum=20\n", kJenseits},
        {"beyond every calendar: the default date", "Startdat=-1e7\n", kMit},
        {"1799, Pluto shown", std::string("Startdat=2378400\n") + kPluto, kOhne},
        {"1700, Pluto shown", std::string("Startdat=2341973\n") + kPluto, kOhnePluto},
        {"1700, Pluto not shown", "Startdat=2341973\n", kOhne},
        {"2300, Pluto the twilight table's object", "Startdat=2561118\nPlanetNr=8\nObjekt=8\n", kOhnePluto},
        {"second table in 2250, Pluto shown", std::string("Startdat=2524500\nTabelle=1\nDeltaTab=18000\n") + kPluto,
         kOhnePluto},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string fehler;
        const std::vector<std::string> z = e2e::Zeilen(Bericht(
            std::string("[Astronomieprogramm Einstellungen]\nGenauigkeit=hoch\n") + f.schluessel, fehler));
        ASSERT_GE(z.size(), 3u);
        EXPECT_EQ(z[2], f.kommentar);
    }
}

}  // namespace
