#include "report/durchlauf.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "astro/planeten.h"
#include "lines/ephemeriden.h"
#include "platform/konsole.h"
#include "platform/sprache.h"
#include "platform/zeichensatz.h"
#include "platform/nachricht.h"
#include "report/html_form.h"
#include "report/kopfzeilen.h"
#include "report/lauf.h"
#include "report/werteformen.h"
#include "settings/komet.h"
#include "settings/spalten.h"
#include "settings/warnungen.h"
#include "text/form.h"
#include "text/spalten.h"
#include "text/texte.h"
#include "werte/spalten.h"

namespace report {

namespace {

using astro::Koerper;

constexpr int kNamenBreiteObjekte = 9;
constexpr int kNamenBreiteDaemmerung = 12;
// English: "astronomical" keeps a blank before the cells
constexpr int kNamenBreiteDaemmerungEn = 13;
// The comet's name in the object table: cut so that one blank stays before the cells.
constexpr std::size_t kKometEtikett = kNamenBreiteObjekte - 1;

void AuffuellenBis(std::string& s, int breite) {
    if (breite > 0 && s.size() < static_cast<std::size_t>(breite)) s.append(breite - s.size(), ' ');
}

// The object numbers of the main section, by their rules.
astro::Objektwahl Objektwahl(const settings::EinstellungsSatz& e) {
    return astro::ObjekteWaehlen(e.Objekt, e.PlanetNr, !e.KometName.empty(),
                                 e.Komet.status == settings::KometStatus::Brauchbar);
}

// The object of the twilight table, as the main section selects it.
astro::Objekt DaemmerungsObjekt(const settings::EinstellungsSatz& e) { return Objektwahl(e).daemmerung; }

}  // namespace

lines::Zeilenauftrag ZeilenAuftrag(const Laufkontext& lauf, const Tafelzustand& tafel, const astro::Objekt& objekt,
                                   const settings::ObjektEinstellungen& oe, const werte::Bedarf& bedarf,
                                   const astro::MittlereElemente* planet) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    const astro::KoerperDaten* d = objekt.Daten();
    if (planet == nullptr && d != nullptr && astro::IstPlanet(d->koerper))
        planet = &astro::PlanetTabelle(astro::PlanetNummer(d->koerper));
    return lines::Zeilenauftrag{
        .objekt = objekt,
        .bedarf = bedarf,
        .mond_topozentrisch = oe.MondTopozentrisch,
        .jd = tafel.akt_datum,
        .zone = tafel.zeitzone,
        .ort = &e.Ort,
        .aequinokt = e.Aequinokt,
        .aequin_tag = e.AequinTag,
        .daemm_tiefe = tafel.daemm_tiefe,
        .planet = planet,
        .bahn = d != nullptr ? lauf.Umlaufbahn(d->koerper) : nullptr,
        .suche = lauf.Suche(),
        .genau = lauf.genau.get(),
    };
}

bool ZuVieleSpalten(const werte::Spaltenwahl& wahl, const astro::Objekt& objekt, float zone, bool mez_namen,
                    const text::Textform& form) {
    if (text::KopfZeile(wahl, objekt, zone, mez_namen, form) != text::ZeileZuLang(form.sprache)) return false;
    platform::Meldung(platform::Text("So viele Ausgaben passen nicht in eine Zeile!\n"
                                     "Bitte entfernen Sie im folgenden Eingabefeld\n"
                                     "einige Ausgabeoptionen.",
                                     "So many columns do not fit into one line!\n"
                                     "Please remove some of the columns\n"
                                     "in the settings."),
                      platform::Text("FEHLER", "ERROR"));
    return true;
}

bool StundenwinkelFrage() {
    return platform::JaNeinFrage(platform::Text("Der Stundenwinkel ist nur bei Rechnung\n"
                                                "mit dem \xC3\x84quinoktium des Tages genau!\n"
                                                "Trotzdem weiterrechnen?",
                                                "The hour angle is exact only when computed\n"
                                                "for the equinox of date!\n"
                                                "Compute it all the same?"),
                                 platform::Text("Falsches \xC3\x84quinoktium", "Wrong equinox"));
}

void KoerperZeile(const Laufkontext& lauf, Berichtschreiber& bericht, const Tafelzustand& tafel,
                  const astro::Objekt& objekt, const settings::ObjektEinstellungen& oe, std::string zeile_text,
                  std::string* letzte_orts_zeile) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    const settings::JahrbuchOptionen& o = oe.optionen;
    const werte::Spaltenwahl wahl = settings::SpaltenwahlVon(o);
    const astro::KoerperDaten* d = objekt.Daten();
    // The line computes what its columns show; with the data forms on, every
    // quantity of its body, once for the cells and the forms (the cells do
    // not depend on what else a line computes).
    werte::Bedarf bedarf;
    if (d != nullptr) bedarf = tafel.formen != nullptr ? Werteformen::Bedarf(*d) : werte::ZeilenBedarf(wahl, *d);
    // the table's planet: in the object table the line's own, in the twilight
    // table the one the object-number rules chose
    const lines::Zeilenauftrag auftrag = ZeilenAuftrag(lauf, tafel, objekt, oe, bedarf, &tafel.akt_planet);
    // No position exists for an object number that names no body (it can come
    // only from a stray "Objekt" key into the twilight table): no line rather than junk.
    if (!lines::OrtBekannt(auftrag)) return;

    // The hour angle is exact only for the equinox of date.
    if (o.StdwDe && !e.AequinTag && !StundenwinkelFrage()) return;

    const float zone = tafel.zeitzone;
    const bool mez = tafel.mez_namen;
    const text::Textform form = e.Form();
    if (ZuVieleSpalten(wahl, objekt, zone, mez, form)) return;

    // Block heading while the object table has shown nothing yet.
    if (letzte_orts_zeile != nullptr) {
        const std::string s = OrtsZeile(o, objekt, tafel.akt_datum, zone, e, mez);
        if (s != *letzte_orts_zeile) {
            bericht.AusgabeZeile("");
            bericht.AusgabeZeile(s);
            *letzte_orts_zeile = s;
        }
        bericht.AusgabeZeile("");
        bericht.AusgabeZeile(BlockTitel(objekt, o, oe.MondTopozentrisch, tafel.akt_planet, e));
        bericht.AusgabeZeile(text::KopfZeile(wahl, objekt, zone, mez, form));
    }

    const std::optional<werte::Zeilenwerte> zeilenwerte = lines::EphemeridenZeile(auftrag);
    if (!zeilenwerte) {
        // only an orbit far outside any sense gives no place at a date
        settings::IniStelle stelle;
        stelle.datei = e.IniPfad;
        stelle.sektion = settings::kKometSektion;
        const std::string was = std::string(platform::Text("kein Ort der Bahn am ", "no place of the orbit on ")) +
                                text::DatumText(tafel.akt_datum, zone);
        platform::Nachricht(settings::WarnZeile(stelle, was, platform::Text("keine Kometenzeile", "no comet line")));
        return;
    }
    if (tafel.html != nullptr) tafel.html->Zeile(tafel, zeile_text, objekt, wahl, *zeilenwerte);
    // (the fixed-width line of an HTML table goes nowhere)
    if (!bericht.Verwirft()) {
        zeile_text += text::Zellen(wahl, objekt, *zeilenwerte, form);
        bericht.AusgabeZeile(zeile_text);
    }
    if (tafel.formen != nullptr) tafel.formen->Zeile(auftrag, *zeilenwerte);
}

bool ObjektDurchlauf(const Laufkontext& lauf, Berichtschreiber& bericht, Tafelzustand& tafel) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    bool gezeigt = false;
    // The header is built from the Sun's section and the twilight table's object.
    const settings::ObjektEinstellungen& sonne = lauf.Objekt(Koerper::Sonne);
    std::string kopf;
    AuffuellenBis(kopf, kNamenBreiteObjekte);
    kopf += text::KopfZeile(settings::SpaltenwahlVon(sonne.optionen), DaemmerungsObjekt(e), tafel.zeitzone,
                            tafel.mez_namen, e.Form());
    bericht.AusgabeZeile(kopf);

    for (const Koerper k : astro::kKoerper) {
        const astro::KoerperDaten& d = astro::Daten(k);
        if (!d.im_objektdurchlauf) continue;
        // a body of orbital elements (the comet after Pluto) when its elements gave an orbit
        const bool komet = d.ort == astro::Ortsart::Bahn;
        if (komet && lauf.Umlaufbahn(k) == nullptr) continue;
        const settings::ObjektEinstellungen& oe = lauf.Objekt(d.koerper);
        if (!oe.optionen.ObjDarstell) continue;
        if (astro::IstPlanet(d.koerper))
            settings::PlanetWaehlen(static_cast<int16_t>(astro::PlanetNummer(d.koerper)), tafel.akt_planet);
        gezeigt = true;
        std::string etikett = komet ? e.KometName.substr(0, kKometEtikett) : text::KoerperName(d, e.Sprache);
        // a UTF-8 name: cut and filled by characters
        std::size_t mehr_bytes = 0;
        if (komet && e.Utf8Bericht) {
            etikett = platform::Utf8Zeichen(e.KometName, kKometEtikett);
            mehr_bytes = etikett.size() - platform::Utf8Laenge(etikett);
        }
        AuffuellenBis(etikett, kNamenBreiteObjekte + static_cast<int>(mehr_bytes));
        KoerperZeile(lauf, bericht, tafel, astro::Objekt::Von(d.koerper), oe, std::move(etikett), nullptr);
        if (d.koerper == Koerper::Mond) bericht.AusgabeZeile("");
    }
    // The elements the twilight table's planet lines use (the object-number
    // rules say which); without such a planet the last one shown stays.
    if (const std::optional<Koerper> p = Objektwahl(e).planet)
        settings::PlanetWaehlen(static_cast<int16_t>(astro::PlanetNummer(*p)), tafel.akt_planet);
    return gezeigt;
}

void DaemmerungsTabelle(const Laufkontext& lauf, Berichtschreiber& bericht, const Tafelzustand& tafel,
                        bool mit_blockkopf) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    const astro::Objekt objekt = DaemmerungsObjekt(e);
    const settings::ObjektEinstellungen haupt{e.Optionen, e.MondTopozentrisch};
    bericht.AusgabeZeile("<HR>");
    bericht.AusgabeZeile(text::Wort(e.Sprache, "<B>Anfang und Ende der D\xE4mmerung:</B>",
                                    "<B>Beginning and end of twilight:</B>"));
    const int namen_breite = e.Sprache == text::Sprache::En ? kNamenBreiteDaemmerungEn : kNamenBreiteDaemmerung;
    std::string kopf;
    AuffuellenBis(kopf, namen_breite);
    kopf += text::KopfZeile(settings::SpaltenwahlVon(haupt.optionen), objekt, tafel.zeitzone, tafel.mez_namen,
                            e.Form());
    bericht.AusgabeZeile(kopf);
    struct Tiefe {
        float grad;
        const char* name;
        const char* name_en;
    };
    // civil, nautical, astronomical twilight
    constexpr Tiefe kTiefen[] = {
        {6.0f, "b\xFCrgerlich", "civil"}, {12.0f, "nautisch", "nautical"}, {18.0f, "astronomisch", "astronomical"}};
    // the place line a block heading wrote last (headings only while no body was shown)
    std::string letzte_orts_zeile;
    for (const Tiefe& t : kTiefen) {
        Tafelzustand tiefe = tafel;
        tiefe.daemm_tiefe = t.grad;
        tiefe.formen = nullptr;  // the data forms have twilight of their own, no body lines of it
        std::string etikett = text::Wort(e.Sprache, t.name, t.name_en);
        AuffuellenBis(etikett, namen_breite);
        KoerperZeile(lauf, bericht, tiefe, objekt, haupt, std::move(etikett),
                     mit_blockkopf ? &letzte_orts_zeile : nullptr);
    }
}

}  // namespace report
