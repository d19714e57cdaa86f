#include "report/durchlauf.h"

#include <string>

#include "lines/ephemeriden.h"
#include "report/ausgabe.h"
#include "report/kopfzeilen.h"
#include "settings/ini.h"

namespace report {

namespace {

using settings::Einstellungen;

constexpr const char* kIniName = "zylmarek.ini";
constexpr const char* kSektionsVorsatz = "Jahrbucheinstellungen ";
// Section names of the pass indices -1 (Sun) .. 8 (Pluto).
constexpr const char* kObjektNamen[] = {"Sonne",  "Mond",   "Merkur", "Venus",  "Mars",
                                        "Jupiter", "Saturn", "Uranus", "Neptun", "Pluto"};

void AuffuellenBis(std::string& s, int breite) {
    if (breite > 0 && s.size() < static_cast<std::size_t>(breite)) s.append(breite - s.size(), ' ');
}

}  // namespace

void ObjektOptionenLesen(int16_t index, settings::JahrbuchOptionen& optionen) {
    settings::IniDateiSetzen(kIniName);
    const std::string sektion = std::string(kSektionsVorsatz) + kObjektNamen[index + 1];
    settings::JahrbuchOptionenLesen(sektion, optionen);
    // Uranus, Neptune and Pluto are hidden unless their section asks for them.
    if (index >= 6) optionen.ObjDarstell = settings::LeseIniBool(sektion, "ObjDarstell", false);
}

void ObjektDurchlauf() {
    const settings::JahrbuchOptionen alte_optionen = Einstellungen.Optionen;
    const int16_t altes_objekt = Einstellungen.Objekt;
    const int16_t alter_planet = Einstellungen.PlanetNr;
    // The sections below each set MondTopozentrisch; the twilight table after
    // this pass must see the main section's value again.
    const bool alte_topozentrik = Einstellungen.MondTopozentrisch;

    NamenBreite = 9;
    // The header is built from the Sun's section and the Objekt of the moment.
    ObjektOptionenLesen(-1, Einstellungen.Optionen);
    ZeilenText.clear();
    AuffuellenBis(ZeilenText, NamenBreite);
    ZeilenText += KopfZeile();
    AusgabeZeile(ZeilenText);

    for (int16_t index = -1; index <= 8; ++index) {
        ObjektOptionenLesen(index, Einstellungen.Optionen);
        if (!Einstellungen.Optionen.ObjDarstell) continue;
        if (index <= 0) {
            Einstellungen.Objekt = index;
        } else {
            Einstellungen.PlanetNr = settings::PlanetWaehlen(index);
            Einstellungen.Objekt = Einstellungen.PlanetNr;
        }
        JahrbuchModus = true;
        if (index == -1)
            ZeilenText = "Sonne";
        else if (index == 0)
            ZeilenText = "Mond";
        else
            ZeilenText = settings::Trimmen(Einstellungen.AktPlanet.Name);
        AuffuellenBis(ZeilenText, NamenBreite);
        lines::EphemeridenZeile();
        if (index == 0) AusgabeZeile("");
    }

    Einstellungen.Optionen = alte_optionen;
    Einstellungen.Objekt = altes_objekt;
    Einstellungen.PlanetNr = settings::PlanetWaehlen(alter_planet);
    Einstellungen.MondTopozentrisch = alte_topozentrik;
}

void DaemmerungsDurchlauf() {
    AuffuellenBis(ZeilenText, NamenBreite);
    lines::EphemeridenZeile();
}

void DaemmerungsTabelle() {
    AusgabeZeile("<HR>");
    AusgabeZeile("<B>Anfang und Ende der D\xE4mmerung:</B>");
    NamenBreite = 12;
    ZeilenText.clear();
    AuffuellenBis(ZeilenText, NamenBreite);
    ZeilenText += KopfZeile();
    AusgabeZeile(ZeilenText);
    struct Tiefe {
        float grad;
        const char* name;
    };
    // civil, nautical, astronomical twilight
    constexpr Tiefe kTiefen[] = {{6.0f, "b\xFCrgerlich"}, {12.0f, "nautisch"}, {18.0f, "astronomisch"}};
    for (const Tiefe& t : kTiefen) {
        Einstellungen.DaemmTiefe = t.grad;
        ZeilenText = t.name;
        DaemmerungsDurchlauf();
    }
}

}  // namespace report
