#include "lines/aufkulmunt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "lines/riseset_csv.h"

namespace {

using testdaten::CellStunden;
using testdaten::RiseSetZeile;

// One kind of search against the reference rows of one body. Tolerances in
// minutes include the half minute of the printed cell.
struct ArtFall {
    const char* koerper;  // body column of riseset.csv
    int16_t code;
    double tol_auf, tol_kulm, tol_unt;  // [min]; tol_kulm < 0: no culmination column
};
const ArtFall kArten[] = {
    // the low-precision Sun is good to about 1' (4 s of time, more at grazing crossings)
    {"Sun", -1, 2.0, 2.0, 2.0},
    // the Moon's series carries a few arc-minutes; at the culmination the
    // altitude is flat, so 1' in the parabola's vertex is minutes of time
    {"MoonGeo", 0, 2.0, 13.0, 2.0},
    {"Twilight6", 96, 2.0, -1.0, 2.0},
    {"Twilight12", 102, 2.0, -1.0, 2.0},
    {"Twilight18", 108, 2.0, -1.0, 2.0},
};

struct Abweichung {
    double min = 0;
    std::string zeile;
};

// An event within tol minutes of a midnight may fall on either date (the two
// computations place it on different sides); only then may one side lack it.
bool AnMitternacht(double stunden, double tol_min) {
    return stunden * 60.0 <= tol_min || (24.0 - stunden) * 60.0 <= tol_min;
}

// ours < 0: placeholder. ref: the reference times of this date (the later one
// counts when there are two: later finds replace earlier ones in the search).
void PruefeEreignis(const char* was, double ours, const std::vector<double>& ref, double tol_min,
                    Abweichung& worst, const std::string& zeile) {
    SCOPED_TRACE(was);
    if (ours >= 0.0 && !ref.empty()) {
        const double diff = std::fabs(ours - ref.back()) * 60.0;
        EXPECT_LE(diff, tol_min) << "ours " << ours << " h, reference " << ref.back() << " h";
        if (diff > worst.min) worst = {diff, zeile};
    } else if (ours >= 0.0) {
        EXPECT_TRUE(AnMitternacht(ours, tol_min)) << "event at " << ours << " h not in the reference";
    } else if (!ref.empty()) {
        EXPECT_TRUE(AnMitternacht(ref.back(), tol_min)) << "reference event at " << ref.back() << " h missing";
    }
}

TEST(AufKulmUntSuche, GegenReferenz) {
    const std::vector<RiseSetZeile> zeilen = testdaten::LeseRiseSet();
    ASSERT_GT(zeilen.size(), 2000u);
    for (const ArtFall& a : kArten) {
        Abweichung w_auf, w_kulm, w_unt;
        int n = 0;
        for (const RiseSetZeile& z : zeilen) {
            if (z.koerper != a.koerper) continue;
            const std::string name = z.ort + " " + z.datum + " " + z.koerper;
            SCOPED_TRACE(name);
            ++n;
            // any instant of the local date: here 6 h after local midnight
            const std::string s = lines::AufKulmUntSuche(a.code, z.jd_mitternacht + 0.25L, float(z.zone),
                                                         float(-z.laenge), float(z.breite));
            const bool daemm = a.tol_kulm < 0.0;
            ASSERT_EQ(s.size(), daemm ? 13u : 20u) << s;
            const double auf = CellStunden(s.substr(0, 6));
            const double unt = CellStunden(s.substr(daemm ? 6 : 13, 7));
            PruefeEreignis("rise", auf, z.auf, a.tol_auf, w_auf, name);
            PruefeEreignis("set", unt, z.unt, a.tol_unt, w_unt, name);
            if (daemm) continue;
            const double kulm = CellStunden(s.substr(6, 7));
            if (z.notiz == "down all day") {
                // the reference lists the transit below the threshold too; we show none
                EXPECT_LT(kulm, 0.0) << s;
            } else {
                PruefeEreignis("culmination", kulm, z.kulm, a.tol_kulm, w_kulm, name);
            }
        }
        EXPECT_EQ(n, 160);
        std::printf("%-10s worst: rise %.2f min (%s), culmination %.2f min (%s), set %.2f min (%s)\n",
                    a.koerper, w_auf.min, w_auf.zeile.c_str(), w_kulm.min, w_kulm.zeile.c_str(), w_unt.min,
                    w_unt.zeile.c_str());
    }
}

}  // namespace
