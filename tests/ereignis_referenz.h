#pragma once

// Reader of the sky events of tests/data/reference/events.csv (computed with
// an independent library, see the README there): kind, bodies, instant (UT)
// and the figures as name=value pairs.

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "astro/kalender.h"
#include "astro/konstanten.h"

namespace referenz {

struct EreignisZeile {
    std::string art, koerper, ort;  // kind, bodies ("moon jupiter"), site of a solar eclipse
    long double jd = 0;             // [JD, UT]
    std::map<std::string, std::string> felder;
};

// "1900-01-01T13:52:31Z" as a Julian date (UT).
inline long double JDAusIso(const std::string& s) {
    const int jahr = std::atoi(s.substr(0, 4).c_str()), monat = std::atoi(s.substr(5, 2).c_str());
    const int tag = std::atoi(s.substr(8, 2).c_str()), h = std::atoi(s.substr(11, 2).c_str());
    const int m = std::atoi(s.substr(14, 2).c_str()), sek = std::atoi(s.substr(17, 2).c_str());
    return astro::KalenderNachJD(static_cast<int16_t>(jahr), static_cast<int16_t>(monat), static_cast<float>(tag)) +
           (h * 3600.0L + m * 60.0L + sek) / 86400.0L;
}

inline std::vector<EreignisZeile> LeseEreignisse() {
    std::vector<EreignisZeile> zeilen;
    std::ifstream ein(std::string(ZYL_REFERENZ) + "/events.csv");
    std::string zeile;
    while (std::getline(ein, zeile)) {
        if (zeile.empty() || zeile[0] == '#' || zeile.rfind("kind,", 0) == 0) continue;
        std::vector<std::string> f;
        std::string stueck;
        std::istringstream z(zeile);
        while (std::getline(z, stueck, ',')) f.push_back(stueck);
        if (f.size() < 3) continue;
        EreignisZeile e;
        e.art = f[0];
        e.koerper = f[1];
        e.jd = JDAusIso(f[2]);
        if (f.size() > 3) e.ort = f[3];
        if (f.size() > 4) {
            std::istringstream p(f[4]);
            while (std::getline(p, stueck, ';')) {
                const std::size_t gleich = stueck.find('=');
                if (gleich != std::string::npos) e.felder[stueck.substr(0, gleich)] = stueck.substr(gleich + 1);
            }
        }
        zeilen.push_back(std::move(e));
    }
    return zeilen;
}

}  // namespace referenz
