/*
 * Checks how INI text becomes a ProfilAbbild and how a ProfilSammlung hands out such snapshots for
 * files. Grammar, hostile names and bulk lookups mostly go through AusText in memory, while file
 * identity, missing or locked files and the size limit go through Abbild in a working directory
 * made for the test. Nearly every value is looked up with Lesen, which keeps an absent key apart
 * from an empty value. A collection remembers the files it has read, so a test that wants fresh
 * content builds a new one.
 */
#include "platform/profil.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "settings/arbeitsverzeichnis.h"

namespace {

using platform::ProfilAbbild;
using platform::ProfilSammlung;
using Zustand = platform::ProfilAbbild::Zustand;
using std::nullopt;
using Wert = std::optional<std::string>;

// A UTF-8 byte-order mark, CR LF line ends, and one example of every rule.
const std::string kGrammatik =
    "\xEF\xBB\xBF"
    "vorab = vor jeder Sektion\r\n"
    "[Haupt]\r\n"
    "Ort.Name = Haltern\r\n"
    "  ; Kommentar = kein Eintrag\r\n"
    "\t;auch = kein Eintrag\r\n"
    "Leer =\r\n"
    "Tabs =\t wert \t\r\n"
    "Gleich = a = b\r\n"
    "Inline = 5 ; bleibt\r\n"
    "Doppelt = \"  in Anfuehrung  \"\r\n"
    "Einfach = 'x'\r\n"
    "Gemischt = \"x'\r\n"
    "Allein = \"\r\n"
    "LeerZitat = \"\"\r\n"
    "Innen = a\"b\"\r\n"
    "Zweimal = 1\r\n"
    "ZWEIMAL = 2\r\n"
    "ohne Gleichheitszeichen\r\n"
    "= ohne Schluessel\r\n"
    "[kaputt\r\n"
    "NachKaputt = noch Haupt\r\n"
    "[  Jahrbucheinstellungen Mond\t]  Rest\r\n"
    "  RaDe  = 1\r\n"
    "[HAUPT]\r\n"
    "Ort.Name = zweite Sektion\r\n"
    "NurZweite = 1\r\n"
    "[\xC4]\r\n"
    "k = gross\r\n"
    "[\xE4]\n"
    "k = klein\n"
    "[Ende]\n"
    "letzte = ohne Zeilenende";

// One lookup in kGrammatik and its result: nullopt means the key is not found, "" that it is there
// with an empty value.
struct GrammatikFall {
    const char* was;
    const char* sektion;
    const char* schluessel;
    Wert erwartet;
};
const GrammatikFall kGrammatikFaelle[] = {
    {"BOM skipped, CR removed", "Haupt", "Ort.Name", "Haltern"},
    {"section and key names ignore ASCII case", "hAUPT", "ORT.NAME", "Haltern"},
    {"key before every section", "", "vorab", nullopt},
    {"comment line", "Haupt", "; Kommentar", nullopt},
    {"comment after a tab", "Haupt", ";auch", nullopt},
    {"empty value", "Haupt", "Leer", ""},
    {"value trimmed of blanks and tabs", "Haupt", "Tabs", "wert"},
    {"key ends at the first '='", "Haupt", "Gleich", "a = b"},
    {"no inline comments", "Haupt", "Inline", "5 ; bleibt"},
    {"double quotes removed, inner blanks kept", "Haupt", "Doppelt", "  in Anfuehrung  "},
    {"single quotes removed", "Haupt", "Einfach", "x"},
    {"quotes that do not match stay", "Haupt", "Gemischt", "\"x'"},
    {"a lone quote stays", "Haupt", "Allein", "\""},
    {"empty quotes", "Haupt", "LeerZitat", ""},
    {"quote only at the end stays", "Haupt", "Innen", "a\"b\""},
    {"first key of a name wins", "Haupt", "zweimal", "1"},
    {"line without '=' is no key", "Haupt", "ohne Gleichheitszeichen", nullopt},
    {"'[' line without ']' neither opens nor ends a section", "Haupt", "NachKaputt",
     "noch Haupt"},
    {"blanks and tabs around the section name", "jahrbucheinstellungen mond", "rade", "1"},
    {"first section of a name wins", "Haupt", "Ort.Name", "Haltern"},
    {"a repeated section is not read", "Haupt", "NurZweite", nullopt},
    {"case folding is ASCII only", "\xE4", "k", "klein"},
    {"missing section", "Sonne", "RaDe", nullopt},
    {"missing key", "Jahrbucheinstellungen Mond", "Datum", nullopt},
    {"last line without line end", "Ende", "letzte", "ohne Zeilenende"},
};

// Turns the lookup's result into an optional string of its own, so that it compares directly with
// Wert and nullopt. The views carry their length, which lets names with NUL bytes through.
Wert Lesen(const ProfilAbbild& a, std::string_view sektion, std::string_view schluessel) {
    const auto w = a.Wert(sektion, schluessel);
    return w ? std::optional<std::string>(std::string(*w)) : nullopt;
}

// Runs the whole table on one snapshot, so the same expectations hold for a snapshot read from a
// file and for one made from text in memory.
void GrammatikPruefen(const ProfilAbbild& a) {
    for (const GrammatikFall& f : kGrammatikFaelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(Lesen(a, f.sektion, f.schluessel), f.erwartet);
    }
}

TEST(Profil, Grammatik) {
    ArbeitsVerzeichnis verz;
    verz.Schreiben("a.ini", kGrammatik);
    ProfilSammlung sammlung;
    const ProfilAbbild& a = sammlung.Abbild("a.ini");
    EXPECT_EQ(a.zustand(), Zustand::Gelesen);
    GrammatikPruefen(a);
    GrammatikPruefen(ProfilAbbild::AusText(kGrammatik));
}

// Every section and key line is kept in file order with its line number; the
// first section of a name and the first key of a name in it count.
TEST(Profil, ZeilenUndWiederholungen) {
    const ProfilAbbild a = ProfilAbbild::AusText(kGrammatik);
    // gilt tells whether lookups use this section; a repeated one stays in the list with gilt
    // false.
    struct S { const char* name; std::uint32_t zeile; bool gilt; };
    const S sektionen[] = {{"Haupt", 2, true},  {"Jahrbucheinstellungen Mond", 22, true},
                           {"HAUPT", 24, false}, {"\xC4", 27, true},
                           {"\xE4", 29, true},   {"Ende", 31, true}};
    ASSERT_EQ(a.Sektionen().size(), std::size(sektionen));
    for (std::size_t i = 0; i < std::size(sektionen); ++i) {
        SCOPED_TRACE(sektionen[i].name);
        EXPECT_EQ(a.Sektionen()[i].name, sektionen[i].name);
        EXPECT_EQ(a.Sektionen()[i].zeile, sektionen[i].zeile);
        EXPECT_EQ(a.Sektionen()[i].gilt, sektionen[i].gilt);
    }
    // sektion is an index into Sektionen(), or -1 for a key before the first section. NurZweite
    // points to index 2, the repeated HAUPT, and so has gilt false although no other key has its
    // name.
    struct E { const char* schluessel; std::uint32_t zeile; int sektion; bool gilt; };
    const E eintraege[] = {
        {"vorab", 1, -1, false},    {"Ort.Name", 3, 0, true},   {"Leer", 6, 0, true},
        {"Tabs", 7, 0, true},       {"Gleich", 8, 0, true},     {"Inline", 9, 0, true},
        {"Doppelt", 10, 0, true},   {"Einfach", 11, 0, true},   {"Gemischt", 12, 0, true},
        {"Allein", 13, 0, true},    {"LeerZitat", 14, 0, true}, {"Innen", 15, 0, true},
        {"Zweimal", 16, 0, true},   {"ZWEIMAL", 17, 0, false},  {"NachKaputt", 21, 0, true},
        {"RaDe", 23, 1, true},      {"Ort.Name", 25, 2, false}, {"NurZweite", 26, 2, false},
        {"k", 28, 3, true},         {"k", 30, 4, true},         {"letzte", 32, 5, true},
    };
    ASSERT_EQ(a.Eintraege().size(), std::size(eintraege));
    for (std::size_t i = 0; i < std::size(eintraege); ++i) {
        SCOPED_TRACE(std::to_string(eintraege[i].zeile) + " " + eintraege[i].schluessel);
        EXPECT_EQ(a.SchluesselVon(a.Eintraege()[i]), eintraege[i].schluessel);
        EXPECT_EQ(a.Eintraege()[i].zeile, eintraege[i].zeile);
        EXPECT_EQ(a.Eintraege()[i].sektion, eintraege[i].sektion);
        EXPECT_EQ(a.Eintraege()[i].gilt, eintraege[i].gilt);
    }
    const ProfilAbbild::Eintrag* e = a.Finden("haupt", "zweimal");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->zeile, 16u);
}

// One snapshot per file: every name of the same file (another spelling, a
// link, a hard link) gets it, without the file being read again, so a file
// rewritten meanwhile does not show; another collection reads it anew.
TEST(Profil, EinAbbildJeDatei) {
    ArbeitsVerzeichnis verz;
    verz.Schreiben("a.ini", "[S]\nk = 1\n");
    ASSERT_EQ(::symlink("a.ini", "verweis.ini"), 0);
    ASSERT_EQ(::link("a.ini", "hart.ini"), 0);
    verz.Schreiben("b.ini", "[S]\nk = 1\n");
    ProfilSammlung sammlung;
    // This first request reads "k = 1"; it has to come before the rewrite, or the loop could not
    // tell a remembered snapshot from a new reading.
    const ProfilAbbild& a = sammlung.Abbild("a.ini");
    verz.Schreiben("a.ini", "[S]\nk = 2\n");  // the same inode, new content
    for (const std::string& name : std::vector<std::string>{"a.ini", "./a.ini", verz.Pfad() + "/a.ini", "verweis.ini", "hart.ini"}) {
        SCOPED_TRACE(name);
        const ProfilAbbild& b = sammlung.Abbild(name);
        // Equal addresses show that it is the same object, which equal values alone would not.
        EXPECT_EQ(&b, &a);
        EXPECT_EQ(Lesen(b, "S", "k"), "1");
    }
    // b.ini had the same text as a.ini when a.ini was read, so a snapshot belongs to the file and
    // not to its content.
    EXPECT_NE(&sammlung.Abbild("b.ini"), &a);
    ProfilSammlung neu;
    EXPECT_EQ(Lesen(neu.Abbild("a.ini"), "S", "k"), "2");
}

// "Does not exist" (and what counts as it) apart from "cannot be read".
TEST(Profil, FehltOderUnlesbar) {
    ArbeitsVerzeichnis verz;
    ::mkdir("verz.ini", 0755);
    // A plain open of a FIFO for reading waits for a writer, and there is none here: code that
    // opened it that way would hang instead of failing an expectation.
    ASSERT_EQ(::mkfifo("fifo.ini", 0644), 0);
    verz.Schreiben("datei", "[S]\nk = 1\n");
    verz.Schreiben("gesperrt.ini", "[S]\nk = 1\n");
    ::chmod("gesperrt.ini", 0);
    ASSERT_EQ(::symlink("fehlt.ini", "ins-leere.ini"), 0);
    // A link to itself never resolves and gives ELOOP. Unlike the dangling link above, which
    // counts as missing, this is an error to report.
    ASSERT_EQ(::symlink("schleife.ini", "schleife.ini"), 0);
    const bool root = ::geteuid() == 0;  // root reads the locked file anyway

    // fehler is the errno value expected from fehlernummer(); it is 0 for everything that counts
    // as missing, even where the system call reports ENOTDIR.
    struct Fall { const char* name; Zustand zustand; int fehler; };
    const Fall faelle[] = {
        {"", Zustand::Fehlt, 0},
        {"fehlt.ini", Zustand::Fehlt, 0},
        {"datei/unter.ini", Zustand::Fehlt, 0},  // ENOTDIR
        {"ins-leere.ini", Zustand::Fehlt, 0},
        {"verz.ini", Zustand::Fehlt, 0},
        {"fifo.ini", Zustand::Fehlt, 0},
        {"/dev/zero", Zustand::Fehlt, 0},
        {"/", Zustand::Fehlt, 0},
        {"schleife.ini", Zustand::Unlesbar, ELOOP},
        {"gesperrt.ini", Zustand::Unlesbar, EACCES},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (root && f.fehler == EACCES) continue;
        ProfilSammlung sammlung;
        const ProfilAbbild& a = sammlung.Abbild(f.name);
        EXPECT_EQ(a.zustand(), f.zustand);
        EXPECT_EQ(a.fehlernummer(), f.fehler);
        // A snapshot that was not read can still be asked: it answers like one without keys, so
        // callers need zustand() to tell the cases apart.
        EXPECT_EQ(Lesen(a, "S", "k"), nullopt);
    }
}

// The size limit, at the limit and one byte beyond (sparse files: no disk space).
TEST(Profil, Groessengrenze) {
    ArbeitsVerzeichnis verz;
    for (const std::uint64_t groesse : {platform::kProfilMaxBytes, platform::kProfilMaxBytes + 1}) {
        SCOPED_TRACE(groesse);
        verz.Schreiben("g.ini", "[S]\nk = 1\n");
        // truncate lengthens the file with NUL bytes. They form a last line without '=', which
        // adds no key, so the "k = 1" at the front stays readable at the limit.
        ASSERT_EQ(::truncate("g.ini", off_t(groesse)), 0);
        // Must be new in each round: both rounds use the name g.ini, and a shared collection could
        // answer the second with the snapshot of the first.
        ProfilSammlung sammlung;
        const ProfilAbbild& a = sammlung.Abbild("g.ini");
        if (groesse <= platform::kProfilMaxBytes) {
            EXPECT_EQ(a.zustand(), Zustand::Gelesen);
            EXPECT_EQ(Lesen(a, "S", "k"), "1");
        } else {
            EXPECT_EQ(a.zustand(), Zustand::ZuGross);
            // One byte too many discards the file as a whole; the key at its start is not
            // delivered from a partial reading.
            EXPECT_EQ(Lesen(a, "S", "k"), nullopt);
        }
    }
}

TEST(Profil, NulBytesUndBinaerschrott) {
    using namespace std::literals;
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 zufall(4711);
    std::string schrott;
    for (int i = 0; i < 200000; ++i) schrott += char(zufall() & 0xFF);
    // The leading LF ends the last line of random bytes, so that "[S]" begins a line. The sv
    // suffix keeps the text behind the first NUL, where a plain literal would be cut off.
    schrott += "\n[S]\nk = 1\n[N\0ul]\nk\0ey = a\0b\n"sv;
    const std::string klein = schrott + "[T]\nlang = " + std::string(1000, 'w');
    // The run of '=' is one line of 1 MiB with nothing before its first '=', hence no key; the
    // value after it is just as long.
    const std::string gross = schrott + std::string(1024 * 1024, '=') + "\n[T]\nlang = " +
                              std::string(1024 * 1024, 'w');
    for (const std::string& text : {klein, gross}) {
        SCOPED_TRACE(text.size());
        const ProfilAbbild a = ProfilAbbild::AusText(text);
        EXPECT_EQ(Lesen(a, "S", "k"), "1");
        // Case is folded on both sides of the NUL byte, and the value keeps its own NUL.
        EXPECT_EQ(Lesen(a, "n\0UL"sv, "K\0EY"sv), "a\0b"s);
        // the last line, without line end, holds the value
        EXPECT_EQ(Lesen(a, "T", "lang"), text.substr(text.rfind(' ') + 1));
    }
}

// Names of every length up to well past a word, each found whatever the case
// of its letters, and missed when one byte anywhere is changed, when one is
// added or dropped (a trailing NUL byte too), or when the boundary between
// section and key moves.
TEST(Profil, NamenJederLaenge) {
    using namespace std::literals;
    constexpr std::size_t kMax = 70;
    // Letters alternate between upper and lower case and depend on position, length and kind. For
    // n = 3 the section is "DkR" and the key "GnU", giving the line "GnU = 3". Differing lengths
    // keep the sections apart.
    const auto name = [](char art, std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += char((i % 2 ? 'a' : 'A') + (i * 7 + n + (art == 'k' ? 3 : 0)) % 26);
        return s;
    };
    const auto umgekehrt = [](std::string s) {  // every letter's case swapped
        // Flipping bit 0x20 swaps the case of ASCII letters only; name() produces nothing else.
        for (char& c : s) c = char(c ^ 0x20);
        return s;
    };
    // Both pairs join to "abc", so a comparison or hash over the joined names without their
    // boundary would mix them up. The values say which pair was found.
    std::string text = "[ab]\nc = ab|c\n[a]\nbc = a|bc\n";
    for (std::size_t n = 1; n <= kMax; ++n)
        text += "[" + name('s', n) + "]\n" + name('k', n) + " = " + std::to_string(n) + "\n";
    const ProfilAbbild a = ProfilAbbild::AusText(text);
    EXPECT_EQ(Lesen(a, "AB", "C"), "ab|c");
    EXPECT_EQ(Lesen(a, "a", "BC"), "a|bc");
    // The key c exists, but only in section ab.
    EXPECT_EQ(Lesen(a, "a", "c"), nullopt);
    for (std::size_t n = 1; n <= kMax; ++n) {
        SCOPED_TRACE(n);
        const std::string s = name('s', n), k = name('k', n);
        ASSERT_EQ(Lesen(a, umgekehrt(s), umgekehrt(k)), std::to_string(n));
        for (std::size_t i = 0; i < n; ++i) {
            std::string s2 = s, k2 = k;
            // The next byte is never the same letter in the other case ('Z' becomes '['), so
            // folding cannot hide the change.
            s2[i] = char(s2[i] + 1);
            k2[i] = char(k2[i] + 1);
            EXPECT_EQ(Lesen(a, s2, k), nullopt) << "section byte " << i;
            EXPECT_EQ(Lesen(a, s, k2), nullopt) << "key byte " << i;
        }
        // With the s suffix "\0" is a string of one NUL byte; without it the string would be empty
        // and the name unchanged.
        for (const std::string& mehr : {"x"s, "\0"s}) {
            EXPECT_EQ(Lesen(a, s + mehr, k), nullopt);
            EXPECT_EQ(Lesen(a, s, k + mehr), nullopt);
        }
        // For n = 1 this asks for the empty section name, and below for the empty key, which must
        // be missed as well.
        EXPECT_EQ(Lesen(a, s.substr(0, n - 1), k), nullopt);
        EXPECT_EQ(Lesen(a, s, k.substr(0, n - 1)), nullopt);
    }
}

// Every key of a file with 20000 of them is found, with its value, and the
// names beside them are not: among so many, a few find no slot of the hash
// table near their own and are found by the search that backs it.
TEST(Profil, JederSchluesselUnterZwanzigtausend) {
    std::string text;
    for (int n = 0; n < 400; ++n) {
        text += "[Sektion " + std::to_string(n) + "]\n";
        // The value encodes both numbers: key 7 of section 3 holds 307. As k stays below 100, no
        // two keys share a value, and a hit in the wrong section shows.
        for (int k = 0; k < 50; ++k) text += "Schluessel" + std::to_string(k) + " = " + std::to_string(n * 100 + k) + "\n";
    }
    const ProfilAbbild a = ProfilAbbild::AusText(text);
    for (int n = 0; n < 400; ++n) {
        const std::string sektion = "sektion " + std::to_string(n);
        for (int k = 0; k < 50; ++k)
            ASSERT_EQ(Lesen(a, sektion, "SCHLUESSEL" + std::to_string(k)), std::to_string(n * 100 + k)) << sektion;
        // The keys end at 49, so this name is absent from every section though its neighbours are
        // there.
        ASSERT_EQ(Lesen(a, sektion, "Schluessel50"), nullopt);
        // The added 0 turns section 3 into "sektion 30", whose first key holds 30 * 100 = 3 *
        // 1000. Section 0 gives "sektion 00" and 40 gives "sektion 400", and neither exists.
        ASSERT_EQ(Lesen(a, sektion + "0", "Schluessel0"), n >= 1 && n < 40 ? std::optional<std::string>(std::to_string(n * 1000)) : nullopt);
    }
}

// A settings file of 10 MB: every key of a run is looked up in it.
TEST(Profil, ZehnMegabyte) {
    ArbeitsVerzeichnis verz;
    std::string text;
    int n = 0;
    // The finished text has to stay within kProfilMaxBytes, or the snapshot would be ZuGross and
    // the lookups below would find nothing.
    while (text.size() < 10 * 1024 * 1024) {
        text += "[Sektion " + std::to_string(n) + "]\n";
        for (int k = 0; k < 50; ++k)
            text += "Schluessel" + std::to_string(k) + " = " + std::to_string(n * 100 + k) + "\n";
        ++n;
    }
    // Repeats the very first section at the far end of the file; the lookup after the loop still
    // expects "1", so the first occurrence wins at any distance.
    text += "[Sektion 0]\nSchluessel1 = zu spaet\n";
    verz.Schreiben("z.ini", text);
    ProfilSammlung sammlung;
    const ProfilAbbild& a = sammlung.Abbild("z.ini");
    for (int i = 0; i < 250; ++i) {
        // The factor scatters the lookups over the file instead of walking it in order; the
        // remainder by n, the number of sections written, keeps them on existing ones.
        const int s = (i * 7919) % n, k = i % 50;
        const std::string sektion = "Sektion " + std::to_string(s);
        ASSERT_EQ(Lesen(a, sektion, "Schluessel" + std::to_string(k)), std::to_string(s * 100 + k));
    }
    EXPECT_EQ(Lesen(a, "Sektion 0", "Schluessel1"), "1");
    EXPECT_EQ(Lesen(a, "Sektion 0", "Schluessel50"), nullopt);
}

}  // namespace
