// The whole default report, byte for byte, against a reviewed golden file.
// Reviewed against almanac values for Haltern (7.19 E, 51.74 N) on 2004-07-11:
// sunrise 05:26 and sunset 21:47 summer time (04:26 / 20:47 MEZ), no
// astronomical night, waning crescent Moon four days before new moon, Mercury
// in the evening sky two weeks before its greatest elongation, Venus a morning
// star, Saturn three days past conjunction.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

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
    for (std::size_t p; (p = echo_erwartet.find("\r\n")) != std::string::npos;) echo_erwartet.replace(p, 2, "\n");
    EXPECT_EQ(e.aus, echo_erwartet);
}

}  // namespace
