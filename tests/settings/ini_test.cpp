#include "settings/ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/sprache.h"
#include "settings/arbeitsverzeichnis.h"

namespace {

using namespace settings;

// The key of the i-th value. Built by appending: g++ 12 warns falsely
// (-Wrestrict) about "k" + std::string in a Release build.
std::string Schluessel(std::size_t i) {
    std::string k = "k";
    return k += std::to_string(i);
}

// A snapshot of one value per key in section [W], as zylmarek.ini would give it.
platform::ProfilAbbild Werte(const std::vector<std::string>& werte) {
    std::string text = "[W]\n";
    for (std::size_t i = 0; i < werte.size(); ++i)
        text += Schluessel(i) + " = " + werte[i] + "\n";
    return platform::ProfilAbbild::AusText(text, "zylmarek.ini");
}

// The file the settings of zylmarek.ini in the current directory come from.
std::string Datei(const std::string& name = "zylmarek.ini") {
    IniLadung l = IniLaden(name);
    EXPECT_TRUE(l.dateien.has_value()) << l.fehler.meldung;
    return l.dateien ? l.dateien->Datei() : "?";
}

constexpr double kV = -999.25;  // default that no row yields by itself

struct RealFall {
    const char* wert;
    double erwartet;
};
const RealFall kRealFaelle[] = {
    {"51.74", 51.74},
    {"\"   7.19\"", 7.19},  // leading blanks inside quotes reach the number
    {"1e3", 1000.0},
    {"1E+3", 1000.0},
    {"-2.5e-1", -0.25},
    {"+5", 5.0},
    {".5", 0.5},
    {"5.", 5.0},
    {".", 0.0},  // a lone point is zero
    {"-.", 0.0},
    {"0.1", 0.1},  // correctly rounded
    {"1.7976931348623157e308", std::numeric_limits<double>::max()},
    {"1e-999", 0.0},  // underflow: zero, a usable value
    {"0.000000000000000000000000000000000000000000000000000000000000000001e-300", 0.0},
    {"7,19", kV},
    {"7.19 Grad", kV},
    {"\"7.19 \"", kV},
    {"1.2.3", kV},
    {"+", kV},
    {"-", kV},
    {"1e", kV},
    {"1e+", kV},
    {"e5", kV},
    {"1e5.5", kV},
    {"", kV},
    {"nan", kV},
    {"inf", kV},
    {"-Infinity", kV},
    {"0x10", kV},
    {"1e999", kV},  // overflow: unusable
    {"-1e999", kV},
    {"1.8e308", kV},
    {"1e99999999999999999999", kV},
    {"\"1\t\"", kV},
};

TEST(Ini, LeseIniReal) {
    std::vector<std::string> werte;
    for (const RealFall& f : kRealFaelle) werte.push_back(f.wert);
    werte.push_back("-0");
    werte.push_back("0.5" + std::string(250, '0') + "x");  // 'x' is the 254th character
    const platform::ProfilAbbild a = Werte(werte);

    for (std::size_t i = 0; i < std::size(kRealFaelle); ++i) {
        SCOPED_TRACE(kRealFaelle[i].wert);
        EXPECT_EQ(LeseIniReal(a, "W", Schluessel(i), kV), kRealFaelle[i].erwartet);
    }
    const std::size_t n = std::size(kRealFaelle);
    const double null = LeseIniReal(a, "W", Schluessel(n), kV);
    EXPECT_TRUE(null == 0.0 && std::signbit(null)) << "-0 is a number: " << null;
    EXPECT_EQ(LeseIniReal(a, "W", Schluessel(n + 1), kV), 0.5) << "judged by 253 characters";
    EXPECT_EQ(LeseIniReal(a, "W", "fehlt", kV), kV);
}

struct IntFall {
    const char* wert;
    int32_t erwartet;
};
const IntFall kIntFaelle[] = {
    {"2.5", 2},  {"3.5", 4},   {"-2.5", -2},  {"0.5", 0},     {"-1", -1},     {"1.49", 1},
    {"32767.4", 32767},        {"-32768.5", -32768},          {"32767.5", 77},  // 32768: too large
    {"-32769", 77},            {"1e10", 77},  {"abc", 77},    {"-0", 0},
};

TEST(Ini, LeseIniInt) {
    std::vector<std::string> werte;
    for (const IntFall& f : kIntFaelle) werte.push_back(f.wert);
    const platform::ProfilAbbild a = Werte(werte);
    for (std::size_t i = 0; i < std::size(kIntFaelle); ++i) {
        SCOPED_TRACE(kIntFaelle[i].wert);
        EXPECT_EQ(LeseIniInt(a, "W", Schluessel(i), 77), kIntFaelle[i].erwartet);
    }
    EXPECT_EQ(LeseIniInt(a, "W", "fehlt", 77), 77);
}

struct BoolFall {
    const char* wert;
    int erwartet;  // 0 FALSE, 1 TRUE, -1 the default
};
const BoolFall kBoolFaelle[] = {
    {"true", 1},  {"True", 1},      {"TRUE", 1},  {"1", 1},      {"0", 0},
    {"false", 0}, {"FALSEHOOD", 0},  // only the first five characters count
    {"TRUEX", -1}, {"yes", -1},     {"ja", -1},   {"10", -1},    {"2", -1},
    {"", -1},     {"\" 1\"", -1},   {"\xD4RUE", -1},
};

TEST(Ini, LeseIniBool) {
    std::vector<std::string> werte;
    for (const BoolFall& f : kBoolFaelle) werte.push_back(f.wert);
    const platform::ProfilAbbild a = Werte(werte);
    for (std::size_t i = 0; i < std::size(kBoolFaelle); ++i) {
        SCOPED_TRACE(kBoolFaelle[i].wert);
        for (const bool vorgabe : {false, true}) {
            const int e = kBoolFaelle[i].erwartet;
            const bool erwartet = e < 0 ? vorgabe : e == 1;
            EXPECT_EQ(LeseIniBool(a, "W", Schluessel(i), vorgabe), erwartet);
        }
    }
    EXPECT_TRUE(LeseIniBool(a, "W", "fehlt", true));
}

TEST(Ini, LeseIniString) {
    const platform::ProfilAbbild a = Werte({std::string(300, 'a'), "M\xC3\xBCnster", "\" Haltern \""});
    EXPECT_EQ(LeseIniString(a, "W", "k0", ""), std::string(253, 'a'));
    EXPECT_EQ(LeseIniString(a, "W", "k1", ""), "M\xC3\xBCnster") << "taken byte for byte";
    EXPECT_EQ(LeseIniString(a, "W", "k2", ""), " Haltern ");
    EXPECT_EQ(LeseIniString(a, "W", "fehlt", "Vorgabe"), "Vorgabe");
    EXPECT_EQ(LeseIniString(a, "Fehlt", "k0", "Vorgabe"), "Vorgabe");
    ArbeitsVerzeichnis verz;
    IniLadung fehlt = IniLaden("gibt-es-nicht.ini");
    ASSERT_TRUE(fehlt.dateien.has_value());
    EXPECT_EQ(LeseIniString(fehlt.dateien->Abbild(), "W", "k0", "Vorgabe"), "Vorgabe");
    EXPECT_EQ(LeseIniString(platform::ProfilAbbild(), "W", "k0", "Vorgabe"), "Vorgabe") << "no file at all";
}

// A value that names a file is refused when it is longer than a value can be
// (cut, it would name another file); the message names file, line and key.
TEST(Ini, DateinameZuLang) {
    const platform::ProfilAbbild a = Werte({std::string(253, 'a'), std::string(254, 'b')});
    EXPECT_FALSE(DateinameZuLang(a, "W", "k0"));
    EXPECT_FALSE(DateinameZuLang(a, "W", "fehlt"));
    const std::optional<IniFehler> f = DateinameZuLang(a, "W", "k1");
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->meldung, "zylmarek.ini:3: W k1 = \"" + std::string(254, 'b') + "\": " +
                              std::string(platform::Text("Fehler: ein Dateiname hat hier h\xC3\xB6" "chstens 253 Zeichen, "
                                                         "dieser 254; nichts geschrieben",
                                                         "error: a file name here has at most 253 characters, this "
                                                         "one 254; nothing written")));
}

// Where IniLaden("zylmarek.ini") lands for a given content of the file
// in the current directory: a relative name stays relative to it. "%" in a
// path stands for the configuration directory.
struct SetzenFall {
    const char* was;
    const char* ini;  // zylmarek.ini in the current directory
    const char* erwartet;
};
const SetzenFall kSetzenFaelle[] = {
    {"no redirection", "[Ini]\nUnbekannt = 1\n", "zylmarek.ini"},
    {"IniFile in the current directory", "[Ini]\nIniFile = andere.ini\n", "andere.ini"},
    {"IniFile below the current directory", "[ini]\ninifile = sub/a.ini\n", "sub/a.ini"},
    {"IniFile with UseWinDir", "[Ini]\nUseWinDir = 1\nIniFile = andere.ini\n", "%/andere.ini"},
    {"UseWinDir FALSE", "[Ini]\nIniFile = andere.ini\nUseWinDir = FALSE\n", "andere.ini"},
    {"absolute IniFile", "[Ini]\nIniFile = /etc/zyl/x.ini\nUseWinDir = 1\n", "/etc/zyl/x.ini"},
    {"UseWinDir alone: same name there", "[Ini]\nUseWinDir = TRUE\n", "%/zylmarek.ini"},
    {"IniFile of blanks only", "[Ini]\nIniFile = \"   \"\n", "zylmarek.ini"},
    {"IniFile kept as written when not blank", "[Ini]\nIniFile = \" b.ini\"\n", " b.ini"},
    {"only the first Ini section", "[Ini]\n[Ini]\nIniFile = andere.ini\n", "zylmarek.ini"},
};

std::string Einsetzen(const std::string& muster, const ArbeitsVerzeichnis& verz) {
    if (muster[0] == '%') return verz.Konfig() + muster.substr(1);
    return muster;
}

TEST(Ini, Umleitung) {
    ArbeitsVerzeichnis verz;
    for (const SetzenFall& f : kSetzenFaelle) {
        SCOPED_TRACE(f.was);
        verz.Schreiben("zylmarek.ini", f.ini);
        EXPECT_EQ(Datei(), Einsetzen(f.erwartet, verz));
    }
}

TEST(Ini, UmleitungEinmalUndZielWirdGelesen) {
    ArbeitsVerzeichnis verz;
    verz.Schreiben("zylmarek.ini", "[Ini]\nIniFile = zwei.ini\n[S]\nk = eins\n");
    verz.Schreiben("zwei.ini", "[Ini]\nIniFile = drei.ini\nUseWinDir = 1\n[S]\nk = zwei\n");
    verz.Schreiben("drei.ini", "[S]\nk = drei\n");
    IniLadung l = IniLaden("zylmarek.ini");
    ASSERT_TRUE(l.dateien.has_value());
    EXPECT_EQ(l.dateien->Datei(), "zwei.ini");
    EXPECT_TRUE(l.dateien->Umgeleitet());
    EXPECT_EQ(LeseIniString(l.dateien->Abbild(), "S", "k", ""), "zwei");
    EXPECT_EQ(LeseIniString(l.dateien->Erste(), "S", "k", ""), "eins");
}

// One run, one snapshot: the files as first read, even after they were
// replaced; the next loading reads them anew.
TEST(Ini, EinLaufEinAbbild) {
    ArbeitsVerzeichnis verz;
    verz.Schreiben("zylmarek.ini", "[Ini]\nIniFile = zwei.ini\n");
    verz.Schreiben("zwei.ini", "[S]\nk = alt\n");
    IniLadung l = IniLaden("zylmarek.ini");
    ASSERT_TRUE(l.dateien.has_value());
    ASSERT_EQ(::rename("zylmarek.ini", "weg.ini"), 0);
    verz.Schreiben("zwei.neu", "[S]\nk = neu\n");
    ASSERT_EQ(::rename("zwei.neu", "zwei.ini"), 0);
    EXPECT_EQ(l.dateien->Datei(), "zwei.ini");
    EXPECT_EQ(LeseIniString(l.dateien->Abbild(), "S", "k", ""), "alt");

    EXPECT_EQ(Datei(), "zylmarek.ini") << "no longer there";
    IniLadung neu = IniLaden("zwei.ini");
    ASSERT_TRUE(neu.dateien.has_value());
    EXPECT_EQ(LeseIniString(neu.dateien->Abbild(), "S", "k", ""), "neu");
}

// A redirection to the file itself, under any spelling, is the same snapshot.
TEST(Ini, UmleitungAufSichSelbst) {
    ArbeitsVerzeichnis verz;
    for (const std::string& ziel : std::vector<std::string>{"zylmarek.ini", "./zylmarek.ini", verz.Pfad() + "/zylmarek.ini"}) {
        SCOPED_TRACE(ziel);
        verz.Schreiben("zylmarek.ini", "[Ini]\nIniFile = " + ziel + "\n[S]\nk = 1\n");
        IniLadung l = IniLaden("zylmarek.ini");
        ASSERT_TRUE(l.dateien.has_value());
        EXPECT_FALSE(l.dateien->Umgeleitet());
        EXPECT_EQ(LeseIniString(l.dateien->Abbild(), "S", "k", ""), "1");
    }
}

TEST(Ini, UmleitungPfade) {
    ArbeitsVerzeichnis verz;
    verz.Setzen("XDG_CONFIG_HOME", verz.Konfig() + "/");
    verz.Schreiben("zylmarek.ini", "[Ini]\nUseWinDir = 1\n");
    EXPECT_EQ(Datei(), verz.Konfig() + "/zylmarek.ini") << "one slash after the directory";

    verz.Setzen("XDG_CONFIG_HOME", "");
    verz.Setzen("HOME", verz.Pfad() + "/heim");
    EXPECT_EQ(Datei(), verz.Pfad() + "/heim/.config/zylmarek.ini");

    verz.Setzen("XDG_CONFIG_HOME", "konfig");
    EXPECT_EQ(Datei(), verz.Pfad() + "/heim/.config/zylmarek.ini") << "a relative XDG_CONFIG_HOME is ignored";

    ::unsetenv("HOME");
    EXPECT_EQ(Datei(), "") << "no HOME: no configuration directory";
    verz.Schreiben("zylmarek.ini", "[Ini]\nUseWinDir = 1\nIniFile = /fest.ini\n");
    EXPECT_EQ(Datei(), "/fest.ini") << "a full path needs no configuration directory";

    EXPECT_EQ(Datei(verz.Konfig() + "/fest.ini"), verz.Konfig() + "/fest.ini") << "a full path, whatever the directory";
}

// An IniFile value longer than 253 characters is an error, not another file.
TEST(Ini, UmleitungZuLang) {
    ArbeitsVerzeichnis verz;
    verz.Schreiben("zylmarek.ini", "[Ini]\nIniFile = " + std::string(254, 'x') + "\n");
    const IniLadung l = IniLaden("zylmarek.ini");
    EXPECT_FALSE(l.dateien.has_value());
    EXPECT_NE(l.fehler.meldung.find("zylmarek.ini:2: Ini IniFile = \"xxx"), std::string::npos) << l.fehler.meldung;
    EXPECT_NE(l.fehler.meldung.find(platform::Text("\": Fehler: ein Dateiname", "\": error: a file name")),
              std::string::npos)
        << l.fehler.meldung;
}

// A file named on the command line must be there and be a regular file; the
// name given by default may be missing (the defaults) or be no regular file.
TEST(Ini, AusdruecklichGenannt) {
    ArbeitsVerzeichnis verz;
    ASSERT_EQ(::mkfifo("fifo.ini", 0600), 0);
    struct Fall {
        const char* name;
        bool ausdruecklich;
        const char* fehler;  // nullptr: loaded
    };
    // in the language the locale of the test asks for
    const std::string lesen(platform::Text("Fehler beim Lesen der Datei \"", "Error reading the file \""));
    const std::string fehlt = lesen + "fehlt.ini\": No such file or directory" +
                              std::string(platform::Text(" (E/A-Fehler 2)", " (I/O error 2)"));
    const std::string keine(platform::Text("\": keine gew\xC3\xB6hnliche Datei", "\": not a regular file"));
    const std::string fifo = lesen + "fifo.ini" + keine, verzeichnis = lesen + "." + keine;
    const Fall kFaelle[] = {
        {"fehlt.ini", false, nullptr},
        {"fehlt.ini", true, fehlt.c_str()},
        {"fifo.ini", false, nullptr},
        {"fifo.ini", true, fifo.c_str()},
        {".", true, verzeichnis.c_str()},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(std::string(f.name) + (f.ausdruecklich ? " (named)" : ""));
        const IniLadung l = IniLaden(f.name, f.ausdruecklich);
        EXPECT_EQ(l.dateien.has_value(), f.fehler == nullptr);
        if (f.fehler != nullptr) {
            EXPECT_EQ(l.fehler.meldung.rfind(f.fehler, 0), 0u) << l.fehler.meldung;
        }
    }
}

TEST(Ini, Trimmen) {
    EXPECT_EQ(Trimmen("  Haltern  "), "Haltern");
    EXPECT_EQ(Trimmen("\tHal tern \t "), "\tHal tern \t");
    EXPECT_EQ(Trimmen("   "), "");
}

}  // namespace
