#pragma once

// Readers of the reference files in tests/data/reference (computed with
// independent libraries, see the README there): positions.csv, geometric
// geocentric positions with the Julian date as the series' time argument;
// riseset.csv, rise, transit and set times in hours after local midnight; and
// smallbodies.csv, comets and minor planets from orbital elements.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "astro/konstanten.h"

namespace referenz {


struct RiseSetZeile {
    std::string ort, datum, koerper, notiz;
    double laenge = 0, breite = 0, zone = 0;  // deg east, deg north, h east
    long double jd_mitternacht = 0;          // local midnight, JD (UT)
    std::vector<double> auf, kulm, unt;      // hours; empty = no event, two with "2 rises" etc.
};

inline std::vector<std::string> Felder(const std::string& zeile, char trenner) {
    std::vector<std::string> f;
    std::string stueck;
    std::istringstream ein(zeile);
    while (std::getline(ein, stueck, trenner)) f.push_back(stueck);
    if (!zeile.empty() && zeile.back() == trenner) f.emplace_back();
    return f;
}

inline std::vector<double> Zeiten(const std::string& feld) {
    std::vector<double> t;
    if (feld.empty()) return t;
    for (const std::string& s : Felder(feld, ';')) t.push_back(std::strtod(s.c_str(), nullptr));
    return t;
}

// riseset.csv, or another file of its columns (riseset_limb.csv).
inline std::vector<RiseSetZeile> LeseRiseSet(const std::string& datei = "riseset.csv") {
    std::vector<RiseSetZeile> zeilen;
    std::ifstream ein(std::string(ZYL_REFERENZ) + "/" + datei);
    std::string zeile;
    std::getline(ein, zeile);  // header
    while (std::getline(ein, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        const std::vector<std::string> f = Felder(zeile, ',');
        if (f.size() < 14) continue;
        RiseSetZeile z;
        z.ort = f[0];
        z.laenge = std::strtod(f[1].c_str(), nullptr);
        z.breite = std::strtod(f[2].c_str(), nullptr);
        z.zone = std::strtod(f[3].c_str(), nullptr);
        z.datum = f[4];
        z.jd_mitternacht = std::strtold(f[5].c_str(), nullptr);
        z.koerper = f[6];
        z.auf = Zeiten(f[7]);
        z.kulm = Zeiten(f[8]);
        z.unt = Zeiten(f[9]);
        z.notiz = f[13];
        zeilen.push_back(z);
    }
    return zeilen;
}

// Hours of a cell "HHhMMm" (blanks for leading zeros); negative for a placeholder.
inline double CellStunden(const std::string& zelle) {
    const size_t h = zelle.find('h');
    const size_t m = zelle.find('m');
    if (h == std::string::npos || m == std::string::npos) return -1.0;
    return std::atoi(zelle.substr(0, h).c_str()) + std::atoi(zelle.substr(h + 1, m - h - 1).c_str()) / 60.0;
}


struct Position {
    std::string zeile;  // the CSV line, for SCOPED_TRACE
    std::string iso;    // the instant as a calendar date
    astro::JulDatum jd;
    std::string koerper;  // Sun, Moon, Mercury .. Pluto
    std::string rahmen;   // B1950, J2000 or date
    double lon_grad, lat_grad, ra_grad, dec_grad, dist_ae;
};

inline constexpr double kKmProAE = 149597870.7;  // the reference's astronomical unit [km]

// All rows of one body in one frame; empty if the file cannot be read.
inline std::vector<Position> Positionen(const std::string& koerper, const std::string& rahmen) {
    std::vector<Position> v;
    std::ifstream datei(std::string(ZYL_REFERENZ) + "/positions.csv");
    std::string zeile;
    std::getline(datei, zeile);  // header
    while (std::getline(datei, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        const std::vector<std::string> f = Felder(zeile, ',');
        if (f.size() < 9 || f[2] != koerper || f[3] != rahmen) continue;
        v.push_back({zeile, f[1], std::strtold(f[0].c_str(), nullptr), f[2], f[3], std::stod(f[4]),
                     std::stod(f[5]), std::stod(f[6]), std::stod(f[7]), std::stod(f[8])});
    }
    return v;
}

inline double RadInGrad(double rad) { return rad * 180.0 / double(astro::kPi); }
inline double GradInRad(double grad) { return grad * double(astro::kPi) / 180.0; }

// Difference of two angles [deg], wrapped into -180 .. 180, in arcseconds.
inline double WinkelDiffSek(double a_grad, double b_grad) {
    return std::remainder(a_grad - b_grad, 360.0) * 3600.0;
}


// smallbodies.csv: test orbits of comets and minor planets, one row per orbit,
// date and site. The elements are kept as the file's texts (the INI keys of
// the orbit; empty = not given); hours are of the local day, NaN when empty.
struct KleinkoerperZeile {
    std::string zeile;                  // the CSV line, for SCOPED_TRACE
    std::string satz, name, art;        // S1.., the orbit's name, "comet" or "minor"
    std::string T, q, Epoche, M, a, e, i, Knoten, Perihel, Aequinoktium, H, K, G;
    std::string ort, datum;
    double laenge = 0, breite = 0, zone = 0;  // deg east, deg north, h east
    astro::JulDatum jd_mitternacht = 0, jd_ut = 0;
    double ra_grad = 0, dec_grad = 0;            // astrometric, J2000
    double delta_ae = 0, r_ae = 0, mag = 0, elong_grad = 0;
    double ra_datum_grad = 0, dec_datum_grad = 0;  // the same, equinox of date
    double dsg_auf = 0, dsg_kulm = 0, dsg_unt = 0;  // the fixed-position method [h]
    // the moving body's events of the local day [h] as in riseset.csv (empty:
    // none; two with "2 rises" etc.), and the note
    std::vector<double> auf, kulm, unt;
    std::string notiz;
};

inline double StundenOderNaN(const std::string& feld) {
    return feld.empty() ? std::nan("") : std::strtod(feld.c_str(), nullptr);
}

inline std::vector<KleinkoerperZeile> Kleinkoerper() {
    std::vector<KleinkoerperZeile> v;
    std::ifstream datei(std::string(ZYL_REFERENZ) + "/smallbodies.csv");
    std::string zeile;
    std::getline(datei, zeile);  // header
    while (std::getline(datei, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        const std::vector<std::string> f = Felder(zeile, ',');
        if (f.size() < 43) continue;
        KleinkoerperZeile z;
        z.zeile = zeile;
        z.satz = f[0], z.name = f[1], z.art = f[2];
        z.T = f[3], z.q = f[4], z.Epoche = f[5], z.M = f[6], z.a = f[7], z.e = f[8], z.i = f[9];
        z.Knoten = f[10], z.Perihel = f[11], z.Aequinoktium = f[12], z.H = f[13], z.K = f[14], z.G = f[15];
        z.ort = f[16];
        z.laenge = std::stod(f[17]), z.breite = std::stod(f[18]), z.zone = std::stod(f[19]);
        z.datum = f[20];
        z.jd_mitternacht = std::strtold(f[21].c_str(), nullptr);
        z.jd_ut = std::strtold(f[22].c_str(), nullptr);
        z.ra_grad = std::stod(f[23]), z.dec_grad = std::stod(f[24]);
        z.delta_ae = std::stod(f[25]), z.r_ae = std::stod(f[26]), z.mag = std::stod(f[27]);
        z.elong_grad = std::stod(f[28]);
        z.ra_datum_grad = std::stod(f[29]), z.dec_datum_grad = std::stod(f[30]);
        z.dsg_auf = StundenOderNaN(f[39]), z.dsg_kulm = StundenOderNaN(f[40]), z.dsg_unt = StundenOderNaN(f[41]);
        z.auf = Zeiten(f[31]), z.kulm = Zeiten(f[32]), z.unt = Zeiten(f[33]);
        z.notiz = f[34];
        v.push_back(z);
    }
    return v;
}

}  // namespace referenz
