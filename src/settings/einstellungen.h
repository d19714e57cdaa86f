#pragma once

#include <cstdint>
#include <string>

#include "astro/konstanten.h"
#include "astro/planeten.h"

// The run-wide settings record, its defaults and its loading from the INI file.
// Main section: "Astronomieprogramm Einstellungen".

namespace settings {

inline constexpr const char* kHauptSektion = "Astronomieprogramm Einstellungen";

// Column switches of one object (each switches one group of table columns on).
struct JahrbuchOptionen {
    bool ObjDarstell, Wochentag, Datum, Uhrzeit, RaDe, StdwDe, EklipKoor, AzimKoor,
        AufKulmUnt, AEDaemm, Entfernung, Elongation, Helligkeit, Durchmesser, Mondphase,
        Mondalter, PhysEph;
};

struct OrtTyp {
    std::string Name;  // at most 25 characters, Windows-1252
    double Laenge;     // degrees, east positive (48-bit real)
    double Breite;     // degrees, north positive (48-bit real)
};

struct EinstellungsSatz {
    OrtTyp Ort;
    astro::MittlereElemente AktPlanet;
    std::string KometName;  // at most 44 characters; only its emptiness is used
    float Zeitzone;         // hours: local time = UT + Zeitzone
    float BasisZeitzone;    // hours of standard (winter) time
    long double AktDatum;   // JD (UT) of the current table date
    long double DeltaTab;   // days between the first and the second block
    long double Startdat;   // JD of the table start
    float Aequinokt;        // equinox year of printed coordinates
    int16_t Objekt;         // -2 fixed point, -1 Sun, 0 Moon, 1..8 planets
    int16_t PlanetNr;       // 1..8; 9 the comet entry
    bool MondTopozentrisch;
    bool Tabelle;
    bool AutoSommerzeit;
    JahrbuchOptionen Optionen;
    float DaemmTiefe;  // degrees below the horizon
    bool DatSpeichern;
    bool AequinTag;
    std::string Titel;
    std::string IniName;
};

extern EinstellungsSatz Einstellungen;

// Fills every field of Einstellungen from the INI file named by IniName.
void EinstellungenLaden();
// Reads the record's switches from a section; also sets Einstellungen.MondTopozentrisch.
void JahrbuchOptionenLesen(const std::string& sektion, JahrbuchOptionen& rec);
// n if 1 <= n <= 8 (and AktPlanet := row n of the planet table), else -1.
int16_t PlanetWaehlen(int16_t n);

}  // namespace settings
