// Character set and language of messages, from the locale's variables.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sprache.h"

namespace {

// Sets LC_ALL, LC_CTYPE, LC_MESSAGES and LANG for one case ("" = unset).
void Umgebung(const char* lc_all, const char* lc_ctype, const char* lc_messages, const char* lang) {
    const std::pair<const char*, const char*> werte[] = {
        {"LC_ALL", lc_all}, {"LC_CTYPE", lc_ctype}, {"LC_MESSAGES", lc_messages}, {"LANG", lang}};
    for (const auto& [name, wert] : werte) {
        // An empty text removes the variable, so that a value from the caller's environment or the
        // case before cannot leak in.
        if (*wert == '\0')
            ::unsetenv(name);
        else
            ::setenv(name, wert, 1);
    }
}

TEST(Sprache, ZeichensatzUndSpracheAusDerUmgebung) {
    struct Fall {
        const char *lc_all, *lc_ctype, *lc_messages, *lang;
        bool utf8, englisch;
    };
    // Character set and language are found separately. With LC_CTYPE de_DE.utf8, LC_MESSAGES en_US
    // and LANG de_DE, the first gives UTF-8 and the second English. No locale, C and POSIX give
    // German, and French gives English.
    const Fall faelle[] = {
        {"", "", "", "", false, false},                          // cron: nothing set
        {"C", "", "", "", false, false},
        {"POSIX", "", "", "en_US.UTF-8", false, false},          // LC_ALL wins
        {"C.UTF-8", "", "", "", true, false},
        {"", "", "", "de_DE.UTF-8", true, false},
        {"", "", "", "en_GB.UTF-8", true, true},
        {"", "", "", "fr_FR.ISO-8859-1", false, true},
        {"", "de_DE.utf8", "en_US", "de_DE", true, true},        // LC_MESSAGES before LANG
        {"", "", "de_AT.UTF-8", "en_US.UTF-8", true, false},
        {"en_US.UTF-8", "de_DE", "de_DE", "de_DE", true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.lc_all) + "|" + f.lc_ctype + "|" + f.lc_messages + "|" + f.lang);
        Umgebung(f.lc_all, f.lc_ctype, f.lc_messages, f.lang);
        EXPECT_EQ(platform::Utf8Gebiet(), f.utf8);
        EXPECT_EQ(platform::EnglischeMeldungen(), f.englisch);
    }
    // Leaves none of the last case's values behind for tests that run later in the same process.
    Umgebung("", "", "", "");
}

TEST(Sprache, AsciiUmschrift) {
    const std::pair<const char*, const char*> faelle[] = {
        {"Schlie\xC3\x9F" "en", "Schliessen"},
        {"\xC3\x84quinoktium \xC3\xBC\xC3\xB6\xC3\xA4 \xC3\x96\xC3\x9C", "Aequinoktium ueoeae OeUe"},
        {"\xE2\x80\x9E-x\xE2\x80\x9C", "\"-x\""},
        {"52\xC2\xB0", "52Grad"},
        {"\xC2\xB1" "90", "+-90"},
        {"\xC4quinoktium", "?quinoktium"},           // a Windows-1252 byte: not UTF-8
        {"\xE2\x82", "??"},                          // a cut sequence
        {"\xC0\xAF", "??"},                          // overlong '/'
        {"\xED\xA0\x80", "???"},                     // a surrogate
        {"\xF0\x9F\x94\xAD tab\there", "? tab\there"},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(platform::AsciiUmschrift(ein), aus) << ein;
}

}  // namespace
