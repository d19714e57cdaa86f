// The man page as it is installed: the prefix of this build, and every key
// the program reads documented.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "settings/einstellungen.h"
#include "settings/inipruefung.h"

namespace {

// A file that can't be opened gives an empty string, not an error.
std::string Manseite() {
    std::ifstream f(ZYL_MANSEITE, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(Handbuch, DateienUnterDemPraefix) {
    const std::string m = Manseite();
    ASSERT_FALSE(m.empty());
    // The line feed ends the path, so a longer one doesn't match.
    EXPECT_NE(m.find(std::string(".I ") + ZYL_DOCDIR + "/zylmarek.ini\n"), std::string::npos);
}

TEST(Handbuch, JederSchluesselBeschrieben) {
    const std::string m = Manseite();
    for (const char* sektion : {"Ini", settings::kHauptSektion, "Jahrbucheinstellungen Sonne"}) {
        for (const std::string_view k : settings::BekannteSchluessel(sektion)) {
            SCOPED_TRACE(std::string(sektion) + " " + std::string(k));
            // The space and quote after the name keep a key from matching a longer one that starts
            // with it.
            EXPECT_NE(m.find(".BR " + std::string(k) + " \""), std::string::npos);
        }
    }
    // The page writes each hyphen as the roff escape \-, so a plain --check would not be found.
    for (const char* option : {"\\-\\-check", "\\-\\-ini"}) EXPECT_NE(m.find(option), std::string::npos) << option;
}

// The example INI of the documentation holds every key of the main section
// at its default.
TEST(Handbuch, BeispielIniMitJedemSchluessel) {
    std::ifstream f(std::string(ZYL_TEST_DATA) + "/../../doc/zylmarek.ini", std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    // The added line feed lets a key on the first line match too; a missing file leaves size 1.
    const std::string ini = "\n" + s.str();
    ASSERT_GT(ini.size(), 1u);
    for (const settings::Schluesselregel& r : settings::HauptSchluessel()) {
        SCOPED_TRACE(std::string(r.name));
        const std::size_t p = ini.find("\n" + std::string(r.name) + "=");
        ASSERT_NE(p, std::string::npos);
        // Skips the line feed, the name and the equals sign: for "\nEreignisse=1" at p = 0, a is
        // 12.
        const std::size_t a = p + 2 + r.name.size();
        const std::string wert = ini.substr(a, ini.find('\n', a) - a);
        if (!r.text.empty()) {
            EXPECT_EQ(wert, r.text);
        }
        // Numbers are compared as text, so the file must hold the shortest %.10g form: 1, not 1.0.
        if (r.art == settings::Wertart::Wahrheitswert || r.art == settings::Wertart::Zahl ||
            r.art == settings::Wertart::Real48 || r.art == settings::Wertart::Float ||
            r.art == settings::Wertart::Int16) {
            char zahl[64];
            std::snprintf(zahl, sizeof zahl, "%.10g", r.vorgabe);
            EXPECT_EQ(wert, zahl);
        }
    }
}

}  // namespace
