#include "text/zone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace text;

// One table of zones [h east] and their three texts: the heading compares
// within 0.001 h, the column header and the place line exactly.
struct ZonenFall {
    float zone;
    const char* ueberschrift;  // ZeitzonenText(zone, 1)
    const char* kopf;          // ZonenKopf: 7 characters, or longer only for odd zones
    const char* zusatz;        // ZonenZusatz
};
const ZonenFall kZonen[] = {
    {0.0F, "UT", "   UT  ", " UT  "},
    {1.0F, "MEZ", "   MEZ ", " MEZ "},
    {2.0F, "MESZ", "  MESZ ", " MESZ "},
    // within 0.001 h of MEZ: the heading's name, the others' offset
    {1.0004F, "MEZ", " UT+ 1h", " UT+1h"},
    {0.9995F, "MEZ", " UT+ 1h", " UT+0.999h"},
    {0.0009F, "UT", " UT+ 0h", " UT+0.001h"},
    {-0.0F, "UT", "   UT  ", " UT  "},
    {1.002F, "UT+1.002h", " UT+ 1h", " UT+1.002h"},
    {3.0F, "UT+3h", " UT+ 3h", " UT+3h"},
    {-10.0F, "UT-10h", " UT-10h", " UT-10h"},
    {3.5F, "UT+3.5h", "UT+3.5h", " UT+3.5h"},
    {10.5F, "UT+10.5h", "UT+10.5", " UT+10.5h"},
    {-3.5F, "UT-3.5h", "UT-3.5h", " UT-3.5h"},
    {-0.5F, "UT-0.5h", "UT-0.5h", " UT-0.5h"},
    {12.75F, "UT+12.75h", "UT+12.8", " UT+12.75h"},
};

TEST(Zone, DreiTexte) {
    for (const ZonenFall& f : kZonen) {
        SCOPED_TRACE(f.zone);
        EXPECT_EQ(ZeitzonenText(f.zone, 1), f.ueberschrift);
        EXPECT_EQ(ZonenKopf(f.zone), f.kopf);
        EXPECT_EQ(ZonenZusatz(f.zone), f.zusatz);
    }
}

TEST(Zone, Einordnen) {
    struct Fall { float zone, toleranz; Zonenname name; };
    const Fall kFaelle[] = {
        {1.0F, 0.0F, Zonenname::MEZ},
        {1.0004F, 0.0F, Zonenname::Versatz},
        {1.0004F, 0.001F, Zonenname::MEZ},
        {1.0011F, 0.001F, Zonenname::Versatz},
        {2.0F, 0.001F, Zonenname::MESZ},
        {-0.0005F, 0.001F, Zonenname::UT},
        {std::numeric_limits<float>::quiet_NaN(), 0.001F, Zonenname::Versatz},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(testing::Message() << f.zone << " within " << f.toleranz);
        EXPECT_EQ(ZoneEinordnen(f.zone, f.toleranz), f.name);
    }
}

// A named zone whose abbreviation is not CET or CEST at 1 or 2 h (London in
// summer, Lagos, Helsinki in winter): the offset in all three texts.
TEST(Zone, OhneMezNamen) {
    const ZonenFall kOhne[] = {
        {0.0F, "UT", "   UT  ", " UT  "},
        {1.0F, "UT+1h", " UT+ 1h", " UT+1h"},
        {2.0F, "UT+2h", " UT+ 2h", " UT+2h"},
        {1.0004F, "UT+1h", " UT+ 1h", " UT+1h"},
        {10.0F, "UT+10h", " UT+10h", " UT+10h"},
    };
    for (const ZonenFall& f : kOhne) {
        SCOPED_TRACE(f.zone);
        EXPECT_EQ(ZeitzonenText(f.zone, 1, false), f.ueberschrift);
        EXPECT_EQ(ZonenKopf(f.zone, false), f.kopf);
        EXPECT_EQ(ZonenZusatz(f.zone, false), f.zusatz);
    }
}

TEST(Zone, UeberschriftAufBreite) {
    EXPECT_EQ(ZeitzonenText(2.0F, 6), "MESZ  ");
    EXPECT_EQ(ZeitzonenText(0.0009F, 4), "UT  ");
    EXPECT_EQ(ZeitzonenText(-0.5F, 8), "UT-0.5h ");
    EXPECT_EQ(ZeitzonenText(1.0F, 0), "MEZ");
}

}  // namespace
