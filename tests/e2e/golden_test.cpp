// The whole default report, byte for byte, against a reviewed golden file.
// Reviewed against almanac values for Haltern (7.19 E, 51.74 N) on 2004-07-11:
// sunrise 05:26 and sunset 21:47 summer time (04:26 / 20:47 MEZ), no
// astronomical night, waning crescent Moon four days before new moon, Mercury
// in the evening sky two weeks before its greatest elongation, Venus a morning
// star, Saturn three days past conjunction.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/lauf_hilfe.h"

namespace {

std::string DateiLesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(Golden, VorgabeBericht) {
    e2e::TempVerzeichnis dir;
    const e2e::Ergebnis e = e2e::Ausfuehren(dir.pfad());
    ASSERT_EQ(e.status, 0) << e.fehler;
    const std::string erwartet = DateiLesen(std::string(ZYL_TEST_DATA) + "/golden/vorgabe.htm");
    ASSERT_FALSE(erwartet.empty());
    const std::string ist = dir.lesen("ZylMarek.htm");
    EXPECT_EQ(ist, erwartet);
    // the echo shows the same lines with LF line ends
    std::string echo_erwartet = erwartet;
    for (std::size_t p; (p = echo_erwartet.find("\r\n")) != std::string::npos;) echo_erwartet.replace(p, 2, 1, '\n');
    EXPECT_EQ(e.aus, echo_erwartet);
}


// Each INI of the folder tests/data/golden/<ordner> beside the report it gave
// when it was reviewed (<name>.ini and <name>.htm); at least `mindestens` of them.
void OrdnerVergleichen(const char* ordner, std::size_t mindestens) {
    const std::filesystem::path tabelle = std::filesystem::path(ZYL_TEST_DATA) / "golden" / ordner;
    std::vector<std::filesystem::path> inis;
    for (const auto& eintrag : std::filesystem::directory_iterator(tabelle))
        if (eintrag.path().extension() == ".ini") inis.push_back(eintrag.path());
    std::sort(inis.begin(), inis.end());
    ASSERT_GE(inis.size(), mindestens);
    for (const auto& ini : inis) {
        SCOPED_TRACE(ini.stem().string());
        e2e::TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", DateiLesen(ini.string()));
        const e2e::Ergebnis e = e2e::Ausfuehren(dir.pfad());
        ASSERT_EQ(e.status, 0) << e.fehler;
        std::filesystem::path htm = ini;
        htm.replace_extension(".htm");
        const std::string erwartet = DateiLesen(htm.string());
        ASSERT_FALSE(erwartet.empty());
        EXPECT_EQ(dir.lesen("ZylMarek.htm"), erwartet);
    }
}

// A table of configurations (folder tabelle): every switch for every body,
// each kind of object in the twilight table, topocentric Moon, equinoxes,
// second tables, polar and southern sites, a date before 1582 and unusual
// zones. The clock rows run at the harness's fixed SOURCE_DATE_EPOCH.
TEST(Golden, KonfigurationsTabelle) { OrdnerVergleichen("tabelle", 20); }

// The English form and the 24- and 12-hour times (folder sprache_zeit): every
// column's header over its cells, block headings, second tables, summer time.
// Each report was reviewed line by line for the widths of its cells and the
// alignment of the headers.
TEST(Golden, SpracheUndZeitformat) { OrdnerVergleichen("sprache_zeit", 5); }

}  // namespace
