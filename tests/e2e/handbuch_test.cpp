// The man page as it is installed: the prefix of this build, and every key
// the program reads documented.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "settings/einstellungen.h"
#include "settings/inipruefung.h"

namespace {

std::string Manseite() {
    std::ifstream f(ZYL_MANSEITE, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(Handbuch, DateienUnterDemPraefix) {
    const std::string m = Manseite();
    ASSERT_FALSE(m.empty());
    EXPECT_NE(m.find(std::string(".I ") + ZYL_DOCDIR + "/zylmarek.ini\n"), std::string::npos);
}

TEST(Handbuch, JederSchluesselBeschrieben) {
    const std::string m = Manseite();
    for (const char* sektion : {"Ini", settings::kHauptSektion, "Jahrbucheinstellungen Sonne"}) {
        for (const std::string_view k : settings::BekannteSchluessel(sektion)) {
            // the precise mode's key, like the comet's keys, comes with its own section
            if (k == "Genauigkeit") continue;
            SCOPED_TRACE(std::string(sektion) + " " + std::string(k));
            EXPECT_NE(m.find(".BR " + std::string(k) + " \""), std::string::npos);
        }
    }
    for (const char* option : {"\\-\\-check", "\\-\\-ini"}) EXPECT_NE(m.find(option), std::string::npos) << option;
}

}  // namespace
