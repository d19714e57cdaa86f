// The form of a warning line and the suggestion of a near known name.

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "settings/warnungen.h"

namespace {

using settings::IniStelle;
using settings::WarnZeile;

TEST(Warnungen, ZeilenForm) {
    IniStelle voll{"zylmarek.ini", 3, "Astronomieprogramm Einstellungen", "Ort.Laenge", "13,41", true};
    EXPECT_EQ(WarnZeile(voll, "keine Zahl", "verwendet wird 7.19"),
              "zylmarek.ini:3: [Astronomieprogramm Einstellungen] Ort.Laenge = \"13,41\": keine Zahl; "
              "verwendet wird 7.19");
    IniStelle sektion{"/etc/z.ini", 12, "Astronomie Einstellungen", "", "", false};
    EXPECT_EQ(WarnZeile(sektion, "unbekannter Abschnitt", ""),
              "/etc/z.ini:12: [Astronomie Einstellungen]: unbekannter Abschnitt");
    IniStelle datei{"zylmarek.ini", 0, "", "", "", false};
    EXPECT_EQ(WarnZeile(datei, "keine Textdatei (UTF-16)", "Vorgaben verwendet"),
              "zylmarek.ini: keine Textdatei (UTF-16); Vorgaben verwendet");
    // control bytes of the value, and an empty value, shown as they are
    IniStelle roh{"a.ini", 2, "Komet", "Name", std::string("x\x01y\x7F", 4), true};
    EXPECT_EQ(WarnZeile(roh, "w", "s"), "a.ini:2: [Komet] Name = \"x\\x01y\\x7F\": w; s");
    IniStelle leer{"a.ini", 5, "", "Schluessel", "", true};
    EXPECT_EQ(WarnZeile(leer, "w", ""), "a.ini:5: Schluessel = \"\": w");
}

TEST(Warnungen, VorschlagInnerhalbZweierSchritte) {
    constexpr std::array<std::string_view, 5> bekannte = {"Ort.Laenge", "Ort.Breite", "Ort.Name", "Startdat",
                                                          "Tabelle"};
    const std::pair<const char*, const char*> faelle[] = {
        {"Ort.Lange", "Ort.Laenge"},   // one deletion
        {"ort.laenge", "Ort.Laenge"},  // case alone
        {"OrtBreit", "Ort.Breite"},    // two steps
        {"Ortbrt", ""},                // three steps: no suggestion
        {"Startdatum", "Startdat"},
        {"Farbe", ""},
        {"", ""},
    };
    for (const auto& [name, erwartet] : faelle) EXPECT_EQ(settings::Vorschlag(name, bekannte), erwartet) << name;
    EXPECT_EQ(settings::Editierabstand("kitten", "sitting", 5), 3);
    EXPECT_EQ(settings::Editierabstand("kitten", "sitting", 2), 3);  // capped at grenze + 1
}

}  // namespace
