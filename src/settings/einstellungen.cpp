#include "settings/einstellungen.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "astro/kalender.h"
#include "astro/koerper.h"
#include "astro/numerik.h"
#include "platform/zeichensatz.h"
#include "settings/ini.h"
#include "settings/spalten.h"
#include "settings/warnungen.h"

namespace settings {

namespace {

constexpr std::size_t kMaxOrtName = 25;    // characters of Ort.Name
constexpr int16_t kKometNr = static_cast<int16_t>(astro::Koerper::Komet);  // PlanetNr of the comet entry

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

// Object 9 selects the comet for the twilight table; without a comet that
// has a place (no elements, or unusable ones) its lines would have nothing to
// show: the Sun's are shown instead, and the user is told.
void KometObjektPruefen(EinstellungsSatz& e) {
    if (e.Objekt != kKometNr || e.PlanetNr != kKometNr || e.Komet.status == KometStatus::Brauchbar) return;
    e.Objekt = static_cast<int16_t>(astro::Koerper::Sonne);
    e.Komet.warnungen.push_back({"Objekt", std::to_string(kKometNr),
                                 std::string(Text("kein Komet mit brauchbaren Bahnelementen in [Komet]",
                                                  "no comet with usable orbital elements in [Komet]")),
                                 std::string(Text("verwendet wird -1 (die Sonne)", "using -1 (the Sun)")),
                                 kHauptSektion});
}

}  // namespace

astro::JulDatum JDDerUhr(const platform::Uhrzeit& uhr, float zone) {
    return astro::JDAusUhrzeit(uhr.jahr, uhr.monat, uhr.tag, uhr.stunde, uhr.minute, uhr.sekunde, uhr.hundertstel,
                               zone);
}

ObjektEinstellungen JahrbuchOptionenLesen(const std::string& sektion, bool sichtbar_vorgabe) {
    ObjektEinstellungen r;
    for (const Schalter& s : Schalterliste()) {
        const bool vorgabe = s.feld == &JahrbuchOptionen::ObjDarstell ? sichtbar_vorgabe : s.vorgabe;
        r.optionen.*s.feld = LeseIniBool(sektion, s.schluessel, vorgabe);
    }
    r.MondTopozentrisch = LeseIniBool(sektion, "MondTopozentrisch", false);
    return r;
}

int16_t PlanetWaehlen(int16_t n, astro::MittlereElemente& akt_planet) {
    if (n < 1 || n > astro::kPlanetAnzahl) return -1;
    akt_planet = astro::PlanetTabelle(n);
    return n;
}

EinstellungsSatz EinstellungenLaden(const std::string& ini_name, const platform::Uhrzeit& jetzt) {
    EinstellungsSatz e{};
    e.IniName = ini_name;
    IniVergessen();  // a new run reads its INI files afresh
    IniDateiSetzen(e.IniName);
    const ObjektEinstellungen haupt = JahrbuchOptionenLesen(kHauptSektion);
    e.Optionen = haupt.optionen;
    e.MondTopozentrisch = haupt.MondTopozentrisch;
    e.Komet = KometAusIni();
    e.KometName = e.Komet.name;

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
    e.Genauigkeit = GenauigkeitLesen();

    e.Zeitzone = e.BasisZeitzone;

    // planet selection: the comet entry needs a name; 1..8 loads AktPlanet
    if (e.PlanetNr == kKometNr && e.KometName.empty()) e.PlanetNr = 1;
    if (e.PlanetNr < 1) e.PlanetNr = 1;
    if (e.PlanetNr < kKometNr) e.PlanetNr = PlanetWaehlen(e.PlanetNr, e.AktPlanet);
    if (e.Objekt > e.PlanetNr) e.Objekt = e.PlanetNr;
    KometObjektPruefen(e);

    // the clock is read as standard time; the summer-time rule then sets the zone
    if (e.AutoSommerzeit) astro::SommerzeitPruefen(JDDerUhr(jetzt, e.Zeitzone), e.BasisZeitzone, e.Zeitzone);
    e.AktDatum = JDDerUhr(jetzt, e.Zeitzone);
    if (e.DatSpeichern)
        e.AktDatum = e.Startdat;
    else
        e.Startdat = e.AktDatum;

    e.Titel = "Unbenannt";
    return e;
}

}  // namespace settings
