/*
 * Checks the conversions between Windows-1252 and UTF-8, the HTML entities for German letters in
 * both encodings, and the cutting of names by characters. Inputs and expected texts are written as
 * raw bytes, so the results don't depend on the encoding of the source. Most tests walk a table of
 * cases and name the current one in the trace. The two entity writers append to a string the
 * caller owns and are also fed the same text in pieces, because a line may reach them in parts.
 * The UTF-8 writer is an object that lives across those pieces and is closed with Ende.
 */
#include "platform/zeichensatz.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Cp1252NachUtf8;
using platform::Utf8NachCp1252;

// Windows-1252 bytes 0x80..0x9F and their UTF-8 form, from Python's cp1252
// codec (nullptr: byte undefined in the code page).
const char* const kObereSteuerzone[32] = {
    "\xE2\x82\xAC", nullptr,        "\xE2\x80\x9A", "\xC6\x92",     // 80..83
    "\xE2\x80\x9E", "\xE2\x80\xA6", "\xE2\x80\xA0", "\xE2\x80\xA1", // 84..87
    "\xCB\x86",     "\xE2\x80\xB0", "\xC5\xA0",     "\xE2\x80\xB9", // 88..8B
    "\xC5\x92",     nullptr,        "\xC5\xBD",     nullptr,        // 8C..8F
    nullptr,        "\xE2\x80\x98", "\xE2\x80\x99", "\xE2\x80\x9C", // 90..93
    "\xE2\x80\x9D", "\xE2\x80\xA2", "\xE2\x80\x93", "\xE2\x80\x94", // 94..97
    "\xCB\x9C",     "\xE2\x84\xA2", "\xC5\xA1",     "\xE2\x80\xBA", // 98..9B
    "\xC5\x93",     nullptr,        "\xC5\xBE",     "\xC5\xB8",     // 9C..9F
};

TEST(Zeichensatz, Cp1252Tabelle) {
    for (int b = 0x80; b <= 0x9F; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, char(b));
        // The five bytes without a character (81, 8D, 8F, 90, 9D) are checked in one direction,
        // since no UTF-8 text leads back to them.
        if (const char* utf8 = kObereSteuerzone[b - 0x80]) {
            EXPECT_EQ(Utf8NachCp1252(utf8), byte);
            EXPECT_EQ(Cp1252NachUtf8(byte), utf8);
        } else {
            EXPECT_EQ(Cp1252NachUtf8(byte), "\xEF\xBF\xBD");  // U+FFFD
        }
    }
    // 0xA0..0xFF are U+00A0..U+00FF
    for (int b = 0xA0; b <= 0xFF; ++b) {
        SCOPED_TRACE(b);
        // These code points need two UTF-8 bytes: the top two bits go into the lead byte, the low
        // six into the continuation byte. For 0xE4 that is 0xC0 | 3 = C3 and 0x80 | 0x24 = A4. The
        // casts are needed because a braced list of char accepts no narrowing from int.
        const std::string utf8{char(0xC0 | (b >> 6)), char(0x80 | (b & 0x3F))};
        EXPECT_EQ(Utf8NachCp1252(utf8), std::string(1, char(b)));
        EXPECT_EQ(Cp1252NachUtf8(std::string(1, char(b))), utf8);
    }
}

// The texts are std::string so that a case can contain a NUL; such cases pass their length
// explicitly.
struct Fall {
    const char* was;
    std::string ein, aus;
};
// Conversion is all or nothing: one invalid sequence leaves the whole text as it came, so in C3 A4
// E4 even the valid first letter stays two bytes. In valid text a character outside the code page
// becomes one '?', whether it took two, three or four bytes. Literals are split after an escape
// where a hex digit follows, because \x9Fe would be read as a single escape.
const Fall kUtf8Faelle[] = {
    {"ASCII unchanged, NUL kept", std::string("Haltern\0x", 9), std::string("Haltern\0x", 9)},
    {"German letters", "M\xC3\xBCnster Gr\xC3\xB6\xC3\x9F" "e \xC3\x84\xC3\x96\xC3\x9C",
     "M\xFCnster Gr\xF6\xDF" "e \xC4\xD6\xDC"},
    {"no Windows-1252 character: one '?' each", "a\xE2\x86\x92" "b\xF0\x9F\x98\x80" "c",
     "a?b?c"},
    {"C1 control U+0081 is no Windows-1252 character", "\xC2\x81\xC3\xA4", "?\xE4"},
    {"combining mark is not composed", "a\xCC\x88", "a?"},
    {"Latin-1 byte: not UTF-8, unchanged", "M\xFCnster", "M\xFCnster"},
    {"valid and invalid mixed: unchanged", "\xC3\xA4\xE4", "\xC3\xA4\xE4"},
    {"overlong '/': unchanged", "\xC0\xAF", "\xC0\xAF"},
    {"overlong 3-byte form: unchanged", "\xE0\x80\xAF", "\xE0\x80\xAF"},
    {"surrogate: unchanged", "\xED\xA0\x80", "\xED\xA0\x80"},
    {"beyond U+10FFFF: unchanged", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
    {"truncated sequence at the end: unchanged", "ab\xC3", "ab\xC3"},
    {"stray continuation byte: unchanged", "\x80" "ab", "\x80" "ab"},
    {"5-byte lead: unchanged", "\xF8\x88\x80\x80\x80", "\xF8\x88\x80\x80\x80"},
};

TEST(Zeichensatz, Utf8NachCp1252) {
    for (const Fall& f : kUtf8Faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(Utf8NachCp1252(f.ein), f.aus);
    }
}

TEST(Zeichensatz, Cp1252NachUtf8) {
    EXPECT_EQ(Cp1252NachUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
    // The result can be longer than the input: here 6 bytes become 9, as B0 takes two bytes and 80
    // takes three.
    EXPECT_EQ(Cp1252NachUtf8("12\xB0" "C \x80"), "12\xC2\xB0" "C \xE2\x82\xAC");
}

// The entity table of the report (HTML 4 names of the seven German letters).
const Fall kEntitaetenFaelle[] = {
    {"each letter", "\xC4\xDC\xD6\xE4\xFC\xF6\xDF", "&Auml;&Uuml;&Ouml;&auml;&uuml;&ouml;&szlig;"},
    {"every occurrence, nothing cut", "G\xE4nseb\xE4r " + std::string(300, '\xDF'),
     "G&auml;nseb&auml;r " + [] {
         // 300 input bytes grow to 2100, so a fixed buffer or a limit on replacements would show
         // up here.
         std::string s;
         for (int k = 0; k < 300; ++k) s += "&szlig;";
         return s;
     }()},
    {"other bytes as they are", std::string("<&>\xB0\xD8\xC3\xA4\0", 9), std::string("<&>\xB0\xD8\xC3\xA4\0", 9)},
    {"empty", "", ""},
};

TEST(Zeichensatz, EntitaetenAnhaengen) {
    for (const Fall& f : kEntitaetenFaelle) {
        SCOPED_TRACE(f.was);
        // Text already in the string must survive, which shows that the function appends and
        // doesn't assign.
        std::string aus = "vorher:";
        platform::EntitaetenAnhaengen(aus, f.ein);
        EXPECT_EQ(aus, "vorher:" + f.aus);
        // in pieces split at every place: the same text
        for (std::size_t k = 0; k <= f.ein.size(); ++k) {
            // k runs from 0 up to the full size, so either piece may also be empty. Each letter is
            // a single byte here, so no split can fall inside one.
            std::string teile;
            platform::EntitaetenAnhaengen(teile, std::string_view(f.ein).substr(0, k));
            platform::EntitaetenAnhaengen(teile, std::string_view(f.ein).substr(k));
            ASSERT_EQ(teile, f.aus) << "split at " << k;
        }
    }
}

// The report's own text (Windows-1252) with a name in UTF-8: each part as
// UTF-8.
TEST(Zeichensatz, BerichtNachUtf8) {
    // Valid UTF-8 sequences are kept and each remaining byte is read as Windows-1252. In the last
    // case C3 F6 is no sequence, because F6 is no continuation byte, so the two become C3 83 and
    // C3 B6.
    const Fall kFaelle[] = {
        {"own text", "Unterg\xE4nge 23\xB0 26' \xD8 [\"]", "Unterg\xC3\xA4nge 23\xC2\xB0 26' \xC3\x98 [\"]"},
        {"a UTF-8 name after own text", "f\xFCr \xC5\x81\xC3\xB3" "d\xC5\xBA</B>", "f\xC3\xBCr \xC5\x81\xC3\xB3" "d\xC5\xBA</B>"},
        {"a four-byte character kept", "\xF0\x9F\x94\xAD \xB0", "\xF0\x9F\x94\xAD \xC2\xB0"},
        {"a cut sequence read as Windows-1252", "\xC3", "\xC3\x83"},
        {"undefined Windows-1252 byte", "\x81", "\xEF\xBF\xBD"},
        {"ASCII", "Sonne    So", "Sonne    So"},
        {"runs of each between stray bytes", "a\xE4\xB0" "b\xC3\xA4" "c\xC3\xF6", "a\xC3\xA4\xC2\xB0" "b\xC3\xA4" "c\xC3\x83\xC3\xB6"},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(platform::BerichtNachUtf8(f.ein), f.aus);
        // a line the conversion leaves as it is, and only such a line, is UTF-8 already
        EXPECT_EQ(platform::BerichtIstUtf8(f.ein), f.ein == f.aus);
    }
}

TEST(Zeichensatz, NamenInUtf8) {
    EXPECT_EQ(platform::NachUtf8("M\xC3\xBCnster"), "M\xC3\xBCnster");
    EXPECT_EQ(platform::NachUtf8("M\xFCnster"), "M\xC3\xBCnster");
    // cut by characters, never inside one; a stray byte counts as one
    EXPECT_EQ(platform::Utf8Zeichen("\xC5\x81\xC3\xB3" "d\xC5\xBA", 3), "\xC5\x81\xC3\xB3" "d");
    // The limit counts characters, not bytes: two letters and one four-byte sign make 3, and 6
    // bytes are kept.
    EXPECT_EQ(platform::Utf8Zeichen("ab\xF0\x9F\x94\xAD" "c", 3), "ab\xF0\x9F\x94\xAD");
    EXPECT_EQ(platform::Utf8Zeichen("\xFF\xFEx", 2), "\xFF\xFE");
    // A limit beyond the end returns the text as it is, without padding.
    EXPECT_EQ(platform::Utf8Zeichen("kurz", 25), "kurz");
}

// The entities of the UTF-8 letters, every other byte as it is; a line in
// pieces split anywhere (inside a letter too) gives the same.
TEST(Zeichensatz, Utf8Entitaeten) {
    const Fall kFaelle[] = {
        {"the seven letters", "\xC3\x84\xC3\x9C\xC3\x96\xC3\xA4\xC3\xBC\xC3\xB6\xC3\x9F",
         "&Auml;&Uuml;&Ouml;&auml;&uuml;&ouml;&szlig;"},
        {"every occurrence", "G\xC3\xA4nseb\xC3\xA4r", "G&auml;nseb&auml;r"},
        {"other letters and signs as they are", "\xC3\xA9 \xC2\xB0 \xC3\x98 \xE2\x80\x93 <&>",
         "\xC3\xA9 \xC2\xB0 \xC3\x98 \xE2\x80\x93 <&>"},
        {"Windows-1252 letters as they are", "\xE4\xDF", "\xE4\xDF"},
        {"a lead byte at the end", "x\xC3", "x\xC3"},
        {"two lead bytes", "\xC3\xC3\xA4", "\xC3&auml;"},
        {"empty", "", ""},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        for (std::size_t k = 0; k <= f.ein.size(); ++k) {
            // The two cuts give three pieces, empty ones included: the 14 bytes of the first case
            // are tried in 120 ways. With k = m = 1 an empty piece lies between C3 and 84, and the
            // letter must still be recognised.
            for (std::size_t m = k; m <= f.ein.size(); ++m) {
                // A new object for each split, so that nothing carried from one line can reach the
                // next.
                platform::Utf8Entitaeten u;
                std::string aus = "vorher:";
                u.Anhaengen(aus, std::string_view(f.ein).substr(0, k));
                u.Anhaengen(aus, std::string_view(f.ein).substr(k, m - k));
                u.Anhaengen(aus, std::string_view(f.ein).substr(m));
                // Closes the line. A lead byte that nothing follows, as in "x\xC3", must be in the
                // output after this call.
                u.Ende(aus);
                ASSERT_EQ(aus, "vorher:" + f.aus) << "split at " << k << " and " << m;
            }
        }
    }
}

}  // namespace
