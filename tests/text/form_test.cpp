// Times of day in the three formats and the English dates, against values
// worked by hand: the minute rounded as the classic cell rounds it (half a
// minute to even), noon and midnight of the 12-hour clock.

#include <gtest/gtest.h>

#include <string>

#include "text/form.h"
#include "text/texte.h"

namespace {

using text::Zeitformat;

TEST(Form, UhrzeitZelle) {
    struct Fall {
        float stunden;
        const char* klassisch;
        const char* h24;
        const char* h12;
    };
    const Fall faelle[] = {
        {13.0833333F, "13h 5m", " 13:05", " 1:05 pm"},
        {7.75F, " 7h45m", "  7:45", " 7:45 am"},
        {0.0F, " 0h 0m", "  0:00", "12:00 am"},          // midnight
        {12.0F, "12h 0m", " 12:00", "12:00 pm"},         // noon
        {11.9999F, "12h 0m", " 12:00", "12:00 pm"},      // rounded up to noon
        {23.9999F, "24h 0m", " 24:00", "12:00 am"},      // rounded up to the day's end
        {23.5F + 29.0F / 60.0F, "23h59m", " 23:59", "11:59 pm"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.klassisch);
        EXPECT_EQ(text::UhrzeitZelle(f.stunden, Zeitformat::Klassisch), f.klassisch);
        // the classic cell is the table's of old
        EXPECT_EQ(text::UhrzeitZelle(f.stunden, Zeitformat::Klassisch), text::StundenMinutenText(f.stunden));
        EXPECT_EQ(text::UhrzeitZelle(f.stunden, Zeitformat::H24), f.h24);
        EXPECT_EQ(text::UhrzeitZelle(f.stunden, Zeitformat::H12), f.h12);
        for (const Zeitformat z : {Zeitformat::Klassisch, Zeitformat::H24, Zeitformat::H12}) {
            const std::string zelle = text::UhrzeitZelle(f.stunden, z);
            EXPECT_EQ(zelle.size(), static_cast<std::size_t>(text::UhrzeitBreite(z)));
            EXPECT_EQ(text::UhrzeitText(f.stunden, z), zelle.substr(zelle.find_first_not_of(' ')));
        }
    }
}

TEST(Form, DatumUndWochentagEnglisch) {
    struct Fall {
        long double jd;
        const char* de;
        const char* en;
        const char* tag_en;
    };
    const Fall faelle[] = {
        {2453198.0L, "11.07.2004", "2004-07-11", "Su"},
        {1722884.5L, "01.01.   5", "0005-01-01", "Th"},  // a year of one digit (Julian): ISO's leading zeros
        {2451544.5L, "01.01.2000", "2000-01-01", "Sa"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.de);
        EXPECT_EQ(text::DatumText(f.jd, 0.0F), f.de);
        EXPECT_EQ(text::DatumText(f.jd, 0.0F, text::Sprache::En), f.en);
        EXPECT_EQ(text::WochentagText(f.jd, 0.0F, text::Sprache::En), f.tag_en);
    }
}

}  // namespace
