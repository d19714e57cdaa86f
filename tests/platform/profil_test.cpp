#include "platform/profil.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <random>
#include <string>

#include "settings/arbeitsverzeichnis.h"

namespace {

using platform::ProfilLesen;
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

void GrammatikPruefen(const std::string& datei) {
    for (const GrammatikFall& f : kGrammatikFaelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(ProfilLesen(datei, f.sektion, f.schluessel), f.erwartet);
    }
}

TEST(Profil, Grammatik) {
    ArbeitsVerzeichnis verz;
    verz.Schreiben("a.ini", kGrammatik);
    GrammatikPruefen(verz.Pfad() + "/a.ini");
}

// Large files are indexed once and kept; the index must follow the same rules.
TEST(Profil, GrammatikGrosseDatei) {
    ArbeitsVerzeichnis verz;
    std::string text = kGrammatik + "\n";
    while (text.size() < 2 * 1024 * 1024) text += "; Fuelltext " + std::string(100, '-') + "\n";
    verz.Schreiben("gross.ini", text);
    GrammatikPruefen(verz.Pfad() + "/gross.ini");
}

TEST(Profil, GrosseDateiNeuGeschrieben) {
    ArbeitsVerzeichnis verz;
    const std::string datei = verz.Pfad() + "/g.ini";
    const std::string fuell(1024 * 1024, 'x');
    verz.Schreiben(datei, "[S]\nk = 1\nf = " + fuell + "\n");
    EXPECT_EQ(ProfilLesen(datei, "S", "k"), "1");
    verz.Schreiben(datei, "[S]\nk = 22\nf = " + fuell + "\n");
    platform::ProfilNeuPruefen();
    EXPECT_EQ(ProfilLesen(datei, "S", "k"), "22");
    verz.Schreiben(datei, "[S]\nk = 3\n");
    platform::ProfilNeuPruefen();
    EXPECT_EQ(ProfilLesen(datei, "S", "k"), "3");
}

// The last file read is answered from memory until the next ProfilNeuPruefen;
// then a change is seen even at the same size and the same modification time.
TEST(Profil, GesetzteDateiBisZurNeuenPruefung) {
    ArbeitsVerzeichnis verz;
    const std::string datei = verz.Pfad() + "/alt.ini";
    const timespec vor_einer_stunde[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    verz.Schreiben(datei, "[S]\nk = 1\n");
    ASSERT_EQ(::utimensat(AT_FDCWD, datei.c_str(), vor_einer_stunde, 0), 0);
    platform::ProfilNeuPruefen();
    EXPECT_EQ(ProfilLesen(datei, "S", "k"), "1");
    verz.Schreiben(datei, "[S]\nk = 2\n");
    ASSERT_EQ(::utimensat(AT_FDCWD, datei.c_str(), vor_einer_stunde, 0), 0);
    EXPECT_EQ(ProfilLesen(datei, "S", "k"), "1");  // from memory
    platform::ProfilNeuPruefen();
    EXPECT_EQ(ProfilLesen(datei, "S", "k"), "2");
    ::unlink(datei.c_str());
    platform::ProfilNeuPruefen();
    EXPECT_EQ(ProfilLesen(datei, "S", "k"), nullopt);
}

TEST(Profil, FehlendeDateiZaehltAlsLeer) {
    ArbeitsVerzeichnis verz;
    ::mkdir("verz.ini", 0755);
    ASSERT_EQ(::mkfifo("fifo.ini", 0644), 0);
    verz.Schreiben("gesperrt.ini", "[S]\nk = 1\n");
    ::chmod("gesperrt.ini", 0);
    const bool root = ::geteuid() == 0;  // root reads the locked file anyway

    const char* const kFaelle[] = {"", "fehlt.ini", "verz.ini", "fifo.ini", "/", "gesperrt.ini"};
    for (const char* name : kFaelle) {
        SCOPED_TRACE(name);
        if (root && std::string(name) == "gesperrt.ini") continue;
        EXPECT_EQ(ProfilLesen(name, "S", "k"), nullopt);
    }
}

TEST(Profil, NulBytesUndBinaerschrott) {
    using namespace std::literals;
    ArbeitsVerzeichnis verz;
    std::mt19937 zufall(4711);
    std::string schrott;
    for (int i = 0; i < 200000; ++i) schrott += char(zufall() & 0xFF);
    schrott += "\n[S]\nk = 1\n[N\0ul]\nk\0ey = a\0b\n"sv;
    const std::string klein = schrott + "[T]\nlang = " + std::string(1000, 'w');
    const std::string gross = schrott + std::string(1024 * 1024, '=') + "\n[T]\nlang = " +
                              std::string(1024 * 1024, 'w');
    for (const std::string& text : {klein, gross}) {
        SCOPED_TRACE(text.size());
        verz.Schreiben("s.ini", text);
        platform::ProfilNeuPruefen();
        EXPECT_EQ(ProfilLesen("s.ini", "S", "k"), "1");
        EXPECT_EQ(ProfilLesen("s.ini", "n\0UL"sv, "K\0EY"sv), "a\0b"s);
        // the last line, without line end, holds the value
        EXPECT_EQ(ProfilLesen("s.ini", "T", "lang"), text.substr(text.rfind(' ') + 1));
    }
}

// A settings file of 10 MB: every key of a run is looked up in it.
TEST(Profil, ZehnMegabyte) {
    ArbeitsVerzeichnis verz;
    std::string text;
    int n = 0;
    while (text.size() < 10 * 1024 * 1024) {
        text += "[Sektion " + std::to_string(n) + "]\n";
        for (int k = 0; k < 50; ++k)
            text += "Schluessel" + std::to_string(k) + " = " + std::to_string(n * 100 + k) + "\n";
        ++n;
    }
    text += "[Sektion 0]\nSchluessel1 = zu spaet\n";
    verz.Schreiben("z.ini", text);
    for (int i = 0; i < 250; ++i) {
        const int s = (i * 7919) % n, k = i % 50;
        const std::string sektion = "Sektion " + std::to_string(s);
        ASSERT_EQ(ProfilLesen("z.ini", sektion, "Schluessel" + std::to_string(k)),
                  std::to_string(s * 100 + k));
    }
    EXPECT_EQ(ProfilLesen("z.ini", "Sektion 0", "Schluessel1"), "1");
    EXPECT_EQ(ProfilLesen("z.ini", "Sektion 0", "Schluessel50"), nullopt);
}

}  // namespace
