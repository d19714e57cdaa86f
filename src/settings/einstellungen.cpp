#include "settings/einstellungen.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "astro/kalender.h"
#include "astro/numerik.h"
#include "platform/zeichensatz.h"
#include "settings/ini.h"

namespace settings {

EinstellungsSatz Einstellungen;

namespace {

constexpr std::size_t kMaxOrtName = 25;    // characters of Ort.Name
constexpr std::size_t kMaxKometName = 44;  // characters of KometName
constexpr int16_t kKometNr = 9;            // PlanetNr of the comet entry

// A name that reaches the report: typed as UTF-8, kept in Windows-1252, cut to
// the field's length after the conversion.
std::string NameLesen(const char* sektion, const char* schluessel, const char* vorgabe,
                      std::size_t max) {
    std::string s = platform::Utf8NachCp1252(LeseIniString(sektion, schluessel, vorgabe));
    if (s.size() > max) s.resize(max);
    return s;
}

// A 48-bit real field. A value beyond the 48-bit range cannot be stored and
// counts as unusable: it gives the default, like a value that is no number.
double Real48Lesen(const char* schluessel, double vorgabe) {
    double x = LeseIniReal(kHauptSektion, schluessel, vorgabe);
    if (!astro::Real48Passt(x)) x = vorgabe;
    return astro::Real48(x);
}

// A 32-bit float field; a value beyond the float range gives the default.
float FloatLesen(const char* schluessel, double vorgabe) {
    double x = LeseIniReal(kHauptSektion, schluessel, vorgabe);
    if (!(std::fabs(x) <= double(std::numeric_limits<float>::max()))) x = vorgabe;
    return float(x);
}

// LeseIniInt keeps its result within -32768..32767.
int16_t Int16Lesen(const char* schluessel, int16_t vorgabe) {
    return int16_t(LeseIniInt(kHauptSektion, schluessel, vorgabe));
}

}  // namespace

void JahrbuchOptionenLesen(const std::string& sektion, JahrbuchOptionen& rec) {
    rec.ObjDarstell = LeseIniBool(sektion, "ObjDarstell", true);
    rec.Wochentag = LeseIniBool(sektion, "Wochentag", true);
    rec.Datum = LeseIniBool(sektion, "Datum", true);
    rec.Uhrzeit = LeseIniBool(sektion, "Uhrzeit", true);
    rec.RaDe = LeseIniBool(sektion, "RaDe", true);
    rec.StdwDe = LeseIniBool(sektion, "StdwDe", false);
    rec.EklipKoor = LeseIniBool(sektion, "EklipKoor", false);
    rec.AzimKoor = LeseIniBool(sektion, "AzimKoor", false);
    rec.AufKulmUnt = LeseIniBool(sektion, "AufKulmUnt", true);
    rec.AEDaemm = LeseIniBool(sektion, "AEDaemm", true);
    rec.Entfernung = LeseIniBool(sektion, "Entfernung", false);
    rec.Elongation = LeseIniBool(sektion, "Elongation", true);
    rec.Helligkeit = LeseIniBool(sektion, "Helligkeit", false);
    rec.Durchmesser = LeseIniBool(sektion, "Durchmesser", false);
    rec.PhysEph = LeseIniBool(sektion, "PhysEph", false);
    rec.Mondphase = LeseIniBool(sektion, "Mondphase", true);
    rec.Mondalter = LeseIniBool(sektion, "Mondalter", true);
    // not part of the record: the last section read decides
    Einstellungen.MondTopozentrisch = LeseIniBool(sektion, "MondTopozentrisch", false);
}

int16_t PlanetWaehlen(int16_t n) {
    if (n < 1 || n > 8) return -1;
    Einstellungen.AktPlanet = astro::PlanetTabelle(n);
    return n;
}

void EinstellungenLaden() {
    EinstellungsSatz& e = Einstellungen;
    IniVergessen();  // a new run reads its INI files afresh
    IniDateiSetzen(e.IniName);
    JahrbuchOptionenLesen(kHauptSektion, e.Optionen);
    e.KometName = NameLesen("Komet", "Name", "", kMaxKometName);

    // the keys of the main section
    e.DatSpeichern = LeseIniBool(kHauptSektion, "DatSpeichern", true);
    e.Ort.Name = NameLesen(kHauptSektion, "Ort.Name", "Haltern", kMaxOrtName);
    e.Ort.Laenge = Real48Lesen("Ort.Laenge", 7.19);
    e.Ort.Breite = Real48Lesen("Ort.Breite", 51.74);
    e.Tabelle = LeseIniBool(kHauptSektion, "Tabelle", false);
    e.Startdat = LeseIniReal(kHauptSektion, "Startdat", 2453198.0);
    e.DeltaTab = LeseIniReal(kHauptSektion, "DeltaTab", 30.0);
    e.BasisZeitzone = FloatLesen("BasisZeitzone", 1.0);
    e.AutoSommerzeit = LeseIniBool(kHauptSektion, "AutoSommerzeit", false);
    e.Aequinokt = FloatLesen("Aequinokt", 2000.0);
    e.AequinTag = LeseIniBool(kHauptSektion, "AequinTag", false);
    e.Objekt = Int16Lesen("Objekt", -1);
    e.PlanetNr = Int16Lesen("PlanetNr", 1);
    e.DaemmTiefe = FloatLesen("DaemmTiefe", 18.0);

    e.Zeitzone = e.BasisZeitzone;

    // planet selection: the comet entry needs a name; 1..8 loads AktPlanet
    if (e.PlanetNr == kKometNr && e.KometName.empty()) e.PlanetNr = 1;
    if (e.PlanetNr < 1) e.PlanetNr = 1;
    if (e.PlanetNr < kKometNr) e.PlanetNr = PlanetWaehlen(e.PlanetNr);
    if (e.Objekt > e.PlanetNr) e.Objekt = e.PlanetNr;

    // the clock is read as standard time; the summer-time rule then sets the zone
    if (e.AutoSommerzeit)
        astro::SommerzeitPruefen(astro::JDJetzt(e.Zeitzone), e.BasisZeitzone, e.Zeitzone);
    e.AktDatum = astro::JDJetzt(e.Zeitzone);
    if (e.DatSpeichern) e.AktDatum = e.Startdat;
    else e.Startdat = e.AktDatum;

    e.Titel = "Unbenannt";
}

}  // namespace settings
