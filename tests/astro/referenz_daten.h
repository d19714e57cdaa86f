#pragma once

// Rows of tests/data/reference/positions.csv: geometric geocentric positions
// computed with ERFA and astronomy-engine (see the README in that folder), the
// Julian date taken as the series' time argument.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "astro/konstanten.h"

namespace referenz {

struct Position {
    std::string zeile;  // the CSV line, for SCOPED_TRACE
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
        std::vector<std::string> f;
        std::stringstream ss(zeile);
        for (std::string feld; std::getline(ss, feld, ',');) f.push_back(feld);
        if (f.size() < 9 || f[2] != koerper || f[3] != rahmen) continue;
        v.push_back({zeile, std::strtold(f[0].c_str(), nullptr), f[2], f[3], std::stod(f[4]),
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

}  // namespace referenz
