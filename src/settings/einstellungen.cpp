#include "settings/einstellungen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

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
#include "settings/zeitraum.h"
#include "settings/zonenwahl.h"

namespace settings {

namespace {

constexpr std::size_t kMaxOrtName = 25;    // characters of Ort.Name
constexpr std::size_t kMaxKometName = 44;  // characters of the comet's name (as settings/komet.cpp cuts it)
constexpr int16_t kKometNr = static_cast<int16_t>(astro::Koerper::Komet);  // PlanetNr of the comet entry

using W = Wertart;
// In the order a suggestion for a misspelt key prefers them.
constexpr Schluesselregel kHaupt[] = {
    {"DatSpeichern", W::Wahrheitswert, 1},
    {"Ort.Name", W::Text, 0, "Haltern"},
    {"Ort.Laenge", W::Real48, 7.19, {}, 180, "L\xC3\xA4nge jenseits von \xC2\xB1" "180\xC2\xB0",
     "longitude beyond \xC2\xB1" "180\xC2\xB0"},
    {"Ort.Breite", W::Real48, 51.74, {}, 90, "Breite jenseits von \xC2\xB1" "90\xC2\xB0",
     "latitude beyond \xC2\xB1" "90\xC2\xB0"},
    {"Ort.Hoehe", W::Real48, 0.0},
    {"Tabelle", W::Wahrheitswert, 0},
    {"Startdat", W::Zahl, 2453198.0},
    {"DeltaTab", W::Zahl, 30.0},
    // the zones of the Earth reach UT-12 .. UT+14
    {"BasisZeitzone", W::Float, 1.0, {}, 14, "Zone jenseits von \xC2\xB1" "14 h", "zone beyond \xC2\xB1" "14 h"},
    {"AutoSommerzeit", W::Wahrheitswert, 0},
    {"Aequinokt", W::Float, 2000.0},
    {"AequinTag", W::Wahrheitswert, 0},
    {"Objekt", W::Int16, -1},
    {"PlanetNr", W::Int16, 1},
    {"DaemmTiefe", W::Float, 18.0},
    {"EchoOutput", W::Wahrheitswert, 1},
    {"Ausgabefile", W::Dateiname, 0, "ZylMarek.htm"},
    {"Startfile", W::Dateiname, 0, "Start.txt"},
    {"Endfile", W::Dateiname, 0, "End.txt"},
    {"MondTopozentrisch", W::Wahrheitswert, 0},
    {"ZeitzonenName", W::Zeitzone, 0},
    {"Zeichensatz", W::Zeichensatz, 0},
    {"Genauigkeit", W::Genauigkeit, 0},
    {"JSONfile", W::Dateiname, 0, ""},
    {"ICSfile", W::Dateiname, 0, ""},
    {"ICSInhalt", W::IcsInhalt, 0, "Sonne,Mond,Ereignisse"},
    {"CSVfile", W::Dateiname, 0, ""},
    {"Format", W::Format, 0, "PRE"},
    {"Zeitformat", W::Zeitformat, 0, "klassisch"},
    {"Sprache", W::Sprache, 0, "de"},
    {"Vorlage", W::Wahrheitswert, 0},
    {"Zeitraum", W::Zeitraum, 0},
    {"Naechte", W::Wahrheitswert, 1},
    {"Ereigniszeichen", W::Ereigniszeichen, 0, "einfach"},
    {"Ereignisse", W::Wahrheitswert, 0},
    {"Ereignistage", W::Int16, 30, {}, 0, nullptr, nullptr, 1, 3660},
    {"Konjunktionsabstand", W::Float, 5, {}, 0, nullptr, nullptr, 0, 20, true},
};

const Schluesselregel& Regel(std::string_view name) {
    for (const Schluesselregel& r : kHaupt)
        if (r.name == name) return r;
    return kHaupt[0];  // not reached: every name asked for is in the table
}

// The main section's value of a key of the table, or its default.
class Hauptwerte {
public:
    explicit Hauptwerte(const platform::ProfilAbbild& a) : a_(a) {}

    bool Bool(std::string_view k) const { return LeseIniBool(a_, kHauptSektion, k, Regel(k).vorgabe != 0); }
    double Real(std::string_view k) const { return LeseIniReal(a_, kHauptSektion, k, Regel(k).vorgabe); }
    std::string Text(std::string_view k) const { return LeseIniString(a_, kHauptSektion, k, Regel(k).text); }
    // A 48-bit real field. A value beyond the 48-bit range cannot be stored and
    // counts as unusable: it gives the default, like a value that is no number.
    double Real48(std::string_view k) const {
        const double x = Real(k);
        return astro::Real48(astro::Real48Passt(x) ? x : Regel(k).vorgabe);
    }
    // A 32-bit float field; a value beyond the float range gives the default.
    float Float(std::string_view k) const {
        const double x = Real(k);
        return float(std::fabs(x) <= double(std::numeric_limits<float>::max()) ? x : Regel(k).vorgabe);
    }
    // LeseIniInt keeps its result within -32768..32767.
    int16_t Int16(std::string_view k) const {
        return int16_t(LeseIniInt(a_, kHauptSektion, k, static_cast<int32_t>(Regel(k).vorgabe)));
    }

private:
    const platform::ProfilAbbild& a_;
};

// A name that reaches the report: typed as UTF-8 (or Windows-1252), kept in
// Windows-1252 and cut to the field's length after the conversion; for a
// UTF-8 report kept in UTF-8 and cut to that many characters.
std::string NameAus(const std::string& wert, std::size_t max, bool utf8) {
    if (utf8) return platform::Utf8Zeichen(platform::NachUtf8(wert), max);
    std::string s = platform::Utf8NachCp1252(wert);
    if (s.size() > max) s.resize(max);
    return s;
}

// Object 9 selects the comet for the twilight table; without a comet that
// has a place (no elements, or unusable ones) its lines would have nothing to
// show: the Sun's are shown instead (astro::ObjekteWaehlen), and the user is told.
void KometObjektErsetzt(EinstellungsSatz& e) {
    e.Komet.warnungen.push_back({"Objekt", std::to_string(kKometNr),
                                 std::string(platform::Text("kein Komet mit brauchbaren Bahnelementen in [Komet]",
                                                  "no comet with usable orbital elements in [Komet]")),
                                 std::string(platform::Text("verwendet wird -1 (die Sonne)", "using -1 (the Sun)")),
                                 kHauptSektion});
}

}  // namespace

std::span<const Schluesselregel> HauptSchluessel() { return kHaupt; }

bool ImBereich(const Schluesselregel& r, double x) {
    if (!(r.unten < r.oben)) return true;
    return (r.unten_offen ? x > r.unten : x >= r.unten) && x <= r.oben;
}

astro::JulDatum JDDerUhr(const platform::Uhrzeit& uhr, float zone) {
    // what a clock of the zone reads, turned back into UT by the zone
    const platform::Uhrablesung a = platform::UhrInZone(uhr, zone);
    constexpr std::int64_t kMaxJahr = std::numeric_limits<int>::max(), kMinJahr = std::numeric_limits<int>::min();
    const int jahr = static_cast<int>(a.jahr > kMaxJahr ? kMaxJahr : (a.jahr < kMinJahr ? kMinJahr : a.jahr));
    return astro::JDAusUhrzeit(jahr, a.monat, a.tag, a.stunde, a.minute, a.sekunde, a.hundertstel, zone);
}

ObjektEinstellungen JahrbuchOptionenLesen(const platform::ProfilAbbild& a, const std::string& sektion,
                                          bool sichtbar_vorgabe) {
    ObjektEinstellungen r;
    for (const Schalter& s : Schalterliste()) {
        const bool vorgabe = s.feld == &JahrbuchOptionen::ObjDarstell ? sichtbar_vorgabe : s.vorgabe;
        r.optionen.*s.feld = LeseIniBool(a, sektion, s.schluessel, vorgabe);
    }
    r.MondTopozentrisch = LeseIniBool(a, sektion, "MondTopozentrisch", false);
    return r;
}

int16_t PlanetWaehlen(int16_t n, astro::MittlereElemente& akt_planet) {
    if (n < 1 || n > astro::kPlanetAnzahl) return -1;
    akt_planet = astro::PlanetTabelle(n);
    return n;
}

Geladen EinstellungenAus(const IniDateien& dateien, const platform::Uhrzeit& jetzt) {
    const platform::ProfilAbbild& a = dateien.Abbild();
    const Hauptwerte h(a);
    EinstellungsSatz e{};
    e.IniName = dateien.Name();
    e.IniPfad = dateien.Datei();
    e.IniUmgeleitet = dateien.Umgeleitet();
    e.IniGelesen = a.zustand() == platform::ProfilAbbild::Zustand::Gelesen;
    const ObjektEinstellungen haupt = JahrbuchOptionenLesen(a, kHauptSektion);
    e.Optionen = haupt.optionen;
    e.MondTopozentrisch = haupt.MondTopozentrisch;
    // the HTML tables are UTF-8 whatever Zeichensatz says
    e.Format = TabellenformLesen(a);
    e.Utf8Bericht = ZeichensatzLesen(a) == Zeichensatz::Utf8 || e.Format == Tabellenform::Html;
    e.Komet = KometAusIni(a);
    // a UTF-8 report keeps the name as typed
    if (e.Utf8Bericht && !e.Komet.name.empty()) {
        const std::string name = LeseIniString(a, kKometSektion, "Name", "");
        e.Komet.name = name.empty() ? platform::NachUtf8(e.Komet.name) : NameAus(name, kMaxKometName, true);
    }
    e.KometName = e.Komet.name;

    // the keys of the main section
    e.DatSpeichern = h.Bool("DatSpeichern");
    e.Ort.Name = NameAus(h.Text("Ort.Name"), kMaxOrtName, e.Utf8Bericht);
    e.Ort.Laenge = h.Real48("Ort.Laenge");
    e.Ort.Breite = h.Real48("Ort.Breite");
    e.Ort.Hoehe = h.Real48("Ort.Hoehe");
    if (!OrtsHoeheGilt(e.Ort.Hoehe)) e.Ort.Hoehe = 0.0;
    e.Zeitraum = ZeitraumLesen(a);
    // a period page has no second table
    e.Tabelle = e.Zeitraum.art == Zeitraumart::Keiner && h.Bool("Tabelle");
    e.Naechte = e.Zeitraum.art != Zeitraumart::Keiner && h.Bool("Naechte");
    e.Ereigniszeichen = EreigniszeichenAusText(h.Text("Ereigniszeichen")).value_or(werte::Ereigniszeichen::Einfach);
    e.Ereignisse = h.Bool("Ereignisse");
    e.Ereignistage = h.Int16("Ereignistage");
    if (!ImBereich(Regel("Ereignistage"), e.Ereignistage)) e.Ereignistage = static_cast<int16_t>(Regel("Ereignistage").vorgabe);
    e.Konjunktionsabstand = h.Float("Konjunktionsabstand");
    if (!ImBereich(Regel("Konjunktionsabstand"), e.Konjunktionsabstand))
        e.Konjunktionsabstand = Regel("Konjunktionsabstand").vorgabe;
    e.Startdat = h.Real("Startdat");
    if (!DatumDarstellbar(e.Startdat)) e.Startdat = Regel("Startdat").vorgabe;
    e.DeltaTab = h.Real("DeltaTab");
    e.BasisZeitzone = h.Float("BasisZeitzone");
    e.AutoSommerzeit = h.Bool("AutoSommerzeit");
    e.Aequinokt = h.Float("Aequinokt");
    e.AequinTag = h.Bool("AequinTag");
    e.Objekt = h.Int16("Objekt");
    e.PlanetNr = h.Int16("PlanetNr");
    e.DaemmTiefe = h.Float("DaemmTiefe");
    e.Genauigkeit = GenauigkeitLesen(a);
    e.ZeitzonenName = ZeitzonenNameLesen(a, e, JDDerUhr(jetzt, 0.0F));

    e.Zeitzone = e.BasisZeitzone;

    // the object numbers by their rules; a planet number 1..8 loads AktPlanet
    const astro::Objektwahl wahl = astro::ObjekteWaehlen(e.Objekt, e.PlanetNr, !e.KometName.empty(),
                                                         e.Komet.status == KometStatus::Brauchbar);
    e.PlanetNr = wahl.planet_nr;
    if (e.PlanetNr < kKometNr) PlanetWaehlen(e.PlanetNr, e.AktPlanet);
    e.Objekt = wahl.objekt;
    if (wahl.komet_ersetzt) KometObjektErsetzt(e);

    // the clock is read as standard time; the summer-time rule (or the named
    // zone) then sets the zone
    if (e.AutoSommerzeit || !e.ZeitzonenName.empty())
        e.Zeitzone = ZoneBei(e, JDDerUhr(jetzt, e.Zeitzone), e.Zeitzone).zone;
    e.AktDatum = JDDerUhr(jetzt, e.Zeitzone);
    if (e.DatSpeichern)
        e.AktDatum = e.Startdat;
    else
        e.Startdat = e.AktDatum;
    if (e.Tabelle && !DatumDarstellbar(e.Startdat + e.DeltaTab)) e.DeltaTab = Regel("DeltaTab").vorgabe;

    e.EchoOutput = h.Bool("EchoOutput");
    e.Ausgabefile = h.Text("Ausgabefile");
    e.Startfile = h.Text("Startfile");
    e.Endfile = h.Text("Endfile");
    e.JSONfile = h.Text("JSONfile");
    e.ICSfile = h.Text("ICSfile");
    e.CSVfile = h.Text("CSVfile");
    e.ICSInhalt = IcsInhaltAusText(h.Text("ICSInhalt"));
    e.Zeitformat = ZeitformatAusText(h.Text("Zeitformat")).value_or(werte::Zeitformat::Klassisch);
    e.Sprache = SpracheAusText(h.Text("Sprache")).value_or(werte::Sprache::De);
    e.Vorlage = h.Bool("Vorlage");
    for (const astro::Koerper k : astro::kKoerper) {
        const astro::KoerperDaten& d = astro::Daten(k);
        if (!d.im_objektdurchlauf) continue;  // the north point has no section
        e.Objekte[ObjektPlatz(d.koerper)] =
            JahrbuchOptionenLesen(a, std::string(kSektionsVorsatz) + d.name, d.sichtbar_vorgabe);
    }
    e.Titel = "Unbenannt";

    Geladen g;
    g.warnungen = KometWarnZeilen(e.Komet.warnungen, a);
    // a file name that is too long would name another file
    for (const char* k : {"Ausgabefile", "Startfile", "Endfile", "JSONfile", "ICSfile", "CSVfile"})
        if (auto f = DateinameZuLang(a, kHauptSektion, k)) {
            g.fehler = std::move(*f);
            return g;
        }
    IniPruefung p = IniPruefen(dateien, e);
    g.warnungen.insert(g.warnungen.end(), std::make_move_iterator(p.zeilen.begin()),
                       std::make_move_iterator(p.zeilen.end()));
    g.weitere_warnungen = p.weitere;
    const Zeitraumtage zt = e.Zeitraum.art != Zeitraumart::Keiner ? ZeitraumtageVon(e) : Zeitraumtage{};
    if (zt.gekuerzt) {
        const IniStelle stelle{e.IniPfad, 0, kHauptSektion, "Zeitraum", LeseIniString(a, kHauptSektion, "Zeitraum", ""),
                               true};
        g.warnungen.push_back(
            zt.anzahl > 0
                ? WarnZeile(stelle,
                            platform::Text("der Zeitraum reicht \xC3\xBC" "ber die Jahre -4712 bis 9999 hinaus",
                                           "the period reaches beyond the years -4712 to 9999"),
                            platform::Text("er endet an ihrem Rand", "it is cut at their edge"))
                // (only a zone far outside any sense puts the table date itself beyond them)
                : WarnZeile(stelle,
                            platform::Text("kein Tag des Zeitraums liegt in den Jahren -4712 bis 9999",
                                           "no date of the period lies within the years -4712 to 9999"),
                            platform::Text("die Seite hat keine Zeilen", "the page has no lines")));
    }
    // the events' dates end with the calendar's last date, 9999 Dec 31
    if (e.Ereignisse && e.Zeitraum.art == Zeitraumart::Keiner) {
        constexpr int64_t kLetzterTag = 5373484;  // its Julian day number
        // (held to a finite day: a zone far outside any sense must not overflow the conversion)
        const int64_t tag = OrtsTagesnummer(e.AktDatum, e.Zeitzone);
        const int64_t passen = kLetzterTag - tag + 1;
        if (e.Ereignistage > passen) {
            e.Ereignistage = static_cast<int16_t>(std::max<int64_t>(1, passen));
            const IniStelle stelle{e.IniPfad, 0, kHauptSektion, "Ereignistage",
                                   LeseIniString(a, kHauptSektion, "Ereignistage", ""), true};
            g.warnungen.push_back(WarnZeile(stelle,
                                            platform::Text("die Ereignistage reichen \xC3\xBC" "ber das Jahr 9999 hinaus",
                                                           "the event days reach beyond the year 9999"),
                                            platform::Text("sie enden am 31.12.9999", "they end on 9999-12-31")));
        }
    }
    g.einstellungen = std::move(e);
    return g;
}

Geladen EinstellungenLaden(const std::string& ini_name, const platform::Uhrzeit& jetzt, bool ausdruecklich) {
    IniLadung l = IniLaden(ini_name, ausdruecklich);
    if (!l.dateien) {
        Geladen g;
        g.fehler = std::move(l.fehler);
        return g;
    }
    return EinstellungenAus(*l.dateien, jetzt);
}

}  // namespace settings
