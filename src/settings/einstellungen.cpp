#include "settings/einstellungen.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "astro/kalender.h"
#include "astro/koerper.h"
#include "astro/numerik.h"
#include "platform/sprache.h"
#include "platform/zeichensatz.h"
#include "settings/berichtsform.h"
#include "settings/ini.h"
#include "settings/inipruefung.h"
#include "settings/spalten.h"
#include "settings/warnungen.h"
#include "settings/zonenwahl.h"

namespace settings {

namespace {

constexpr std::size_t kMaxOrtName = 25;    // characters of Ort.Name
constexpr std::size_t kMaxKometName = 44;  // characters of the comet's name (as settings/komet.cpp cuts it)
constexpr int16_t kKometNr = static_cast<int16_t>(astro::Koerper::Komet);  // PlanetNr of the comet entry

// A name that reaches the report: typed as UTF-8 (or Windows-1252), kept in
// Windows-1252 and cut to the field's length after the conversion; for a
// UTF-8 report kept in UTF-8 and cut to that many characters.
std::string NameLesen(const char* sektion, const char* schluessel, const char* vorgabe,
                      std::size_t max, bool utf8) {
    const std::string wert = LeseIniString(sektion, schluessel, vorgabe);
    if (utf8) return platform::Utf8Zeichen(platform::NachUtf8(wert), max);
    std::string s = platform::Utf8NachCp1252(wert);
    if (s.size() > max) s.resize(max);
    return s;
}

// A 48-bit real field. A value beyond the 48-bit range cannot be stored and
// counts as unusable: it gives the default, like a value that is no number.
double Real48Lesen(const char* schluessel, double vorgabe) {
    double x = LeseIniReal(kHauptSektion, schluessel, vorgabe);
    if (!astro::Real48Passt(x)) {
        ZuGrossFuerDasFeld(kHauptSektion, schluessel, vorgabe);
        x = vorgabe;
    }
    return astro::Real48(x);
}

// A 32-bit float field; a value beyond the float range gives the default.
float FloatLesen(const char* schluessel, double vorgabe) {
    double x = LeseIniReal(kHauptSektion, schluessel, vorgabe);
    if (!(std::fabs(x) <= double(std::numeric_limits<float>::max()))) {
        ZuGrossFuerDasFeld(kHauptSektion, schluessel, vorgabe);
        x = vorgabe;
    }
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
                                 std::string(platform::Text("kein Komet mit brauchbaren Bahnelementen in [Komet]",
                                                  "no comet with usable orbital elements in [Komet]")),
                                 std::string(platform::Text("verwendet wird -1 (die Sonne)", "using -1 (the Sun)")),
                                 kHauptSektion});
}

}  // namespace

astro::JulDatum JDDerUhr(const platform::Uhrzeit& uhr, float zone) {
    // what a clock of the zone reads, turned back into UT by the zone
    const platform::Uhrablesung a = platform::UhrInZone(uhr, zone);
    constexpr std::int64_t kMaxJahr = std::numeric_limits<int>::max(), kMinJahr = std::numeric_limits<int>::min();
    const int jahr = static_cast<int>(a.jahr > kMaxJahr ? kMaxJahr : (a.jahr < kMinJahr ? kMinJahr : a.jahr));
    return astro::JDAusUhrzeit(jahr, a.monat, a.tag, a.stunde, a.minute, a.sekunde, a.hundertstel, zone);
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
    e.IniPfad = IniAbbild().pfad();
    const ObjektEinstellungen haupt = JahrbuchOptionenLesen(kHauptSektion);
    e.Optionen = haupt.optionen;
    e.MondTopozentrisch = haupt.MondTopozentrisch;
    e.Utf8Bericht = ZeichensatzLesen() == Zeichensatz::Utf8;
    e.Komet = KometAusIni();
    // a UTF-8 report keeps the name as typed
    if (e.Utf8Bericht && !e.Komet.name.empty())
        e.Komet.name = LeseIniString("Komet", "Name", "").empty()
                           ? platform::NachUtf8(e.Komet.name)
                           : NameLesen("Komet", "Name", "", kMaxKometName, true);
    e.KometName = e.Komet.name;

    // the keys of the main section
    e.DatSpeichern = LeseIniBool(kHauptSektion, "DatSpeichern", true);
    e.Ort.Name = NameLesen(kHauptSektion, "Ort.Name", "Haltern", kMaxOrtName, e.Utf8Bericht);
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
    e.ZeitzonenName = ZeitzonenNameLesen(e, JDDerUhr(jetzt, 0.0F));

    e.Zeitzone = e.BasisZeitzone;

    // planet selection: the comet entry needs a name; 1..8 loads AktPlanet
    if (e.PlanetNr == kKometNr && e.KometName.empty()) e.PlanetNr = 1;
    if (e.PlanetNr < 1) e.PlanetNr = 1;
    if (e.PlanetNr < kKometNr) e.PlanetNr = PlanetWaehlen(e.PlanetNr, e.AktPlanet);
    if (e.Objekt > e.PlanetNr) e.Objekt = e.PlanetNr;
    KometObjektPruefen(e);

    // the clock is read as standard time; the summer-time rule (or the named
    // zone) then sets the zone
    if (e.AutoSommerzeit || !e.ZeitzonenName.empty())
        e.Zeitzone = ZoneBei(e, JDDerUhr(jetzt, e.Zeitzone), e.Zeitzone).zone;
    e.AktDatum = JDDerUhr(jetzt, e.Zeitzone);
    if (e.DatSpeichern)
        e.AktDatum = e.Startdat;
    else
        e.Startdat = e.AktDatum;

    e.EchoOutput = LeseIniBool(kHauptSektion, "EchoOutput", true);
    e.Ausgabefile = LeseIniDateiname(kHauptSektion, "Ausgabefile", "ZylMarek.htm");
    e.Startfile = LeseIniDateiname(kHauptSektion, "Startfile", "Start.txt");
    e.Endfile = LeseIniDateiname(kHauptSektion, "Endfile", "End.txt");
    for (int k = static_cast<int>(astro::Koerper::Sonne); k <= static_cast<int>(astro::Koerper::Komet); ++k) {
        const astro::KoerperDaten& d = astro::Daten(static_cast<astro::Koerper>(k));
        e.Objekte[ObjektPlatz(d.koerper)] =
            JahrbuchOptionenLesen(std::string(kSektionsVorsatz) + d.name, d.sichtbar_vorgabe);
    }

    e.Titel = "Unbenannt";
    UnplausibleWertePruefen(e);
    return e;
}

}  // namespace settings
