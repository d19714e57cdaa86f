#include "report/durchlauf.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "astro/planeten.h"
#include "lines/ephemeriden.h"
#include "lines/spalten.h"
#include "platform/konsole.h"
#include "platform/sprache.h"
#include "platform/zeichensatz.h"
#include "platform/nachricht.h"
#include "report/kopfzeilen.h"
#include "report/lauf.h"
#include "settings/ini.h"
#include "settings/komet.h"
#include "settings/warnungen.h"
#include "text/texte.h"

namespace report {

namespace {

using astro::Koerper;

constexpr int kNamenBreiteObjekte = 9;
constexpr int kNamenBreiteDaemmerung = 12;
// The comet's name in the object table: cut so that one blank stays before the cells.
constexpr std::size_t kKometEtikett = kNamenBreiteObjekte - 1;
constexpr int16_t kKometNr = static_cast<int16_t>(Koerper::Komet);  // PlanetNr of the comet entry

void AuffuellenBis(std::string& s, int breite) {
    if (breite > 0 && s.size() < static_cast<std::size_t>(breite)) s.append(breite - s.size(), ' ');
}

// The object of the twilight table, as the main section selects it.
astro::Objekt DaemmerungsObjekt(const settings::EinstellungsSatz& e) {
    return astro::Objekt::AusNummer(e.Objekt, e.PlanetNr);
}

lines::Zeilenauftrag Auftrag(const Lauf& lauf, const astro::Objekt& objekt, const settings::ObjektEinstellungen& oe) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    return lines::Zeilenauftrag{
        .objekt = objekt,
        .optionen = oe.optionen,
        .mond_topozentrisch = oe.MondTopozentrisch,
        .jd = lauf.tafel.akt_datum,
        .zone = lauf.tafel.zeitzone,
        .ort = &e.Ort,
        .aequinokt = e.Aequinokt,
        .aequin_tag = e.AequinTag,
        .daemm_tiefe = lauf.tafel.daemm_tiefe,
        .planet = &lauf.tafel.akt_planet,
        .komet = &lauf.komet,
        .suche = lauf.gemerkte_suche.Vor(lauf.suche),
        .genau = lauf.genau.get(),
    };
}

}  // namespace

settings::ObjektEinstellungen ObjektOptionenLesen(Koerper koerper) {
    const astro::KoerperDaten& d = astro::Daten(koerper);
    settings::IniDateiSetzen(settings::IniName());
    return settings::JahrbuchOptionenLesen(std::string(settings::kSektionsVorsatz) + d.name, d.sichtbar_vorgabe);
}

void KoerperZeile(Lauf& lauf, const astro::Objekt& objekt, const settings::ObjektEinstellungen& oe) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    const settings::JahrbuchOptionen& o = oe.optionen;
    const lines::Zeilenauftrag auftrag = Auftrag(lauf, objekt, oe);
    // No position exists for an object number that names no body (it can come
    // only from a stray "Objekt" key into the twilight table): no line rather than junk.
    if (!lines::OrtBekannt(auftrag)) return;

    // The hour angle is exact only for the equinox of date.
    if (o.StdwDe && !e.AequinTag &&
        !platform::JaNeinFrage("Der Stundenwinkel ist nur bei Rechnung\n"
                               "mit dem \xC3\x84quinoktium des Tages genau!\n"
                               "Trotzdem weiterrechnen?",
                               "Falsches \xC3\x84quinoktium"))
        return;

    const float zone = lauf.tafel.zeitzone;
    const bool mez = lauf.tafel.mez_namen;
    if (lines::KopfZeile(o, objekt, zone, mez) == lines::kZeileZuLang) {
        platform::Meldung("So viele Ausgaben passen nicht in eine Zeile!\n"
                          "Bitte entfernen Sie im folgenden Eingabefeld\n"
                          "einige Ausgabeoptionen.",
                          "FEHLER");
        return;
    }

    // Block heading while the object table has shown nothing yet.
    if (!lauf.jahrbuch_modus) {
        const std::string s = OrtsZeile(o, objekt, lauf.tafel.akt_datum, zone, e, mez);
        if (s != lauf.letzte_orts_zeile) {
            lauf.AusgabeZeile("");
            lauf.AusgabeZeile(s);
            lauf.letzte_orts_zeile = s;
        }
        lauf.AusgabeZeile("");
        lauf.AusgabeZeile(BlockTitel(objekt, o, oe.MondTopozentrisch, lauf.tafel.akt_planet, e));
        lauf.AusgabeZeile(lines::KopfZeile(o, objekt, zone, mez));
    }

    const lines::Zeile zeile = lines::EphemeridenZeile(auftrag);
    if (zeile.ohne_ort) {
        // only an orbit far outside any sense gives no place at a date
        settings::IniStelle stelle;
        stelle.datei = settings::IniAbbild().pfad();
        stelle.sektion = settings::kKometSektion;
        const std::string was = std::string(platform::Text("kein Ort der Bahn am ", "no place of the orbit on ")) +
                                text::DatumText(lauf.tafel.akt_datum, zone);
        platform::Nachricht(settings::WarnZeile(stelle, was, platform::Text("keine Kometenzeile", "no comet line")));
        return;
    }
    lauf.zeilen_text += zeile.zellen;
    lauf.AusgabeZeile(lauf.zeilen_text);
}

namespace {

// A body's section, read once a run (ObjektOptionenLesen).
const settings::ObjektEinstellungen& ObjektOptionen(Lauf& lauf, Koerper koerper) {
    const int platz = static_cast<int>(koerper) - static_cast<int>(Koerper::Nordpunkt);  // 0 for the first body
    std::optional<settings::ObjektEinstellungen>& o = lauf.objekt_optionen.at(static_cast<std::size_t>(platz));
    if (!o) o = ObjektOptionenLesen(koerper);
    return *o;
}

}  // namespace

void ObjektDurchlauf(Lauf& lauf) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    lauf.namen_breite = kNamenBreiteObjekte;
    // The header is built from the Sun's section and the twilight table's object.
    const settings::ObjektEinstellungen& sonne = ObjektOptionen(lauf, Koerper::Sonne);
    lauf.zeilen_text.clear();
    AuffuellenBis(lauf.zeilen_text, lauf.namen_breite);
    lauf.zeilen_text += lines::KopfZeile(sonne.optionen, DaemmerungsObjekt(e), lauf.tafel.zeitzone, lauf.tafel.mez_namen);
    lauf.AusgabeZeile(lauf.zeilen_text);

    for (int n = static_cast<int>(Koerper::Sonne); n <= static_cast<int>(Koerper::Komet); ++n) {
        const astro::KoerperDaten& d = astro::Daten(static_cast<Koerper>(n));
        if (!d.im_objektdurchlauf) continue;
        // the comet after Pluto, when its elements gave an orbit
        const bool komet = d.koerper == Koerper::Komet;
        if (komet && !lauf.komet) continue;
        const settings::ObjektEinstellungen& oe = ObjektOptionen(lauf, d.koerper);
        if (!oe.optionen.ObjDarstell) continue;
        if (astro::IstPlanet(d.koerper))
            settings::PlanetWaehlen(static_cast<int16_t>(astro::PlanetNummer(d.koerper)), lauf.tafel.akt_planet);
        lauf.jahrbuch_modus = true;
        lauf.zeilen_text = komet ? e.KometName.substr(0, kKometEtikett) : std::string(d.name);
        // a UTF-8 name: cut and filled by characters
        std::size_t mehr_bytes = 0;
        if (komet && e.Utf8Bericht) {
            lauf.zeilen_text = platform::Utf8Zeichen(e.KometName, kKometEtikett);
            mehr_bytes = lauf.zeilen_text.size() - platform::Utf8Laenge(lauf.zeilen_text);
        }
        AuffuellenBis(lauf.zeilen_text, lauf.namen_breite + static_cast<int>(mehr_bytes));
        KoerperZeile(lauf, astro::Objekt::Von(d.koerper), oe);
        if (d.koerper == Koerper::Mond) lauf.AusgabeZeile("");
    }
    // The selected planet's elements again; without a selected planet the last
    // one shown stays. With the comet entry or a number of no planet selected
    // (PlanetNr 9 and above) the twilight table's object number names its
    // planet: the last one shown would be a stale choice (Saturn with the
    // default table, nothing at all when every planet is hidden).
    const astro::Objekt daemmerung = DaemmerungsObjekt(e);
    if (e.PlanetNr >= kKometNr && daemmerung.Daten() != nullptr && astro::IstPlanet(daemmerung.Daten()->koerper))
        settings::PlanetWaehlen(daemmerung.Nummer(), lauf.tafel.akt_planet);
    else
        settings::PlanetWaehlen(e.PlanetNr, lauf.tafel.akt_planet);
}

void DaemmerungsTabelle(Lauf& lauf) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    const astro::Objekt objekt = DaemmerungsObjekt(e);
    const settings::ObjektEinstellungen haupt{e.Optionen, e.MondTopozentrisch};
    lauf.AusgabeZeile("<HR>");
    lauf.AusgabeZeile("<B>Anfang und Ende der D\xE4mmerung:</B>");
    lauf.namen_breite = kNamenBreiteDaemmerung;
    lauf.zeilen_text.clear();
    AuffuellenBis(lauf.zeilen_text, lauf.namen_breite);
    lauf.zeilen_text += lines::KopfZeile(haupt.optionen, objekt, lauf.tafel.zeitzone, lauf.tafel.mez_namen);
    lauf.AusgabeZeile(lauf.zeilen_text);
    struct Tiefe {
        float grad;
        const char* name;
    };
    // civil, nautical, astronomical twilight
    constexpr Tiefe kTiefen[] = {{6.0f, "b\xFCrgerlich"}, {12.0f, "nautisch"}, {18.0f, "astronomisch"}};
    for (const Tiefe& t : kTiefen) {
        lauf.tafel.daemm_tiefe = t.grad;
        lauf.zeilen_text = t.name;
        AuffuellenBis(lauf.zeilen_text, lauf.namen_breite);
        KoerperZeile(lauf, objekt, haupt);
    }
}

}  // namespace report
