#pragma once

// Reader for tests/data/reference/riseset.csv: rise, transit and set times from
// an independent library, in hours after local midnight of the local date.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testdaten {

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

inline std::vector<RiseSetZeile> LeseRiseSet() {
    std::vector<RiseSetZeile> zeilen;
    std::ifstream ein(std::string(ZYL_REFERENZ) + "/riseset.csv");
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

}  // namespace testdaten
