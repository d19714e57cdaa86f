/*
 * Finds the sky events in the page's span and writes them as fixed-width lines or as an HTML
 * table. EreignisseBerechnen fixes the span as two local midnights, runs the event search over it
 * and gives each event the zone of the clock at its instant. The block it returns feeds both
 * writers, which share one heading and change nothing in it. The zone found for one event is the
 * starting value for the next, so the events are walked in the order the search returns them.
 */
#include "report/ereignisblock.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "lines/himmelsereignisse.h"
#include "report/durchlauf.h"
#include "report/html_form.h"
#include "report/lauf.h"
#include "report/werteformen.h"
#include "report/zeitraum.h"
#include "settings/zonenwahl.h"
#include "text/form.h"
#include "text/himmelstexte.h"
#include "text/texte.h"
#include "text/zone.h"

namespace report {

namespace {

constexpr long double kStundenJeTag = 24.0L;
// One second in days. The span ends at a midnight that already belongs to the next date, so the
// last date's zone is asked for one second earlier.
constexpr long double kSekunde = 1.0L / 86400.0L;

// The local midnight that begins the date of day number tag (JD of its noon),
// by the zone the clock has then.
astro::JulDatum Mitternacht(const settings::EinstellungsSatz& e, int64_t tag, float bisher, float& zone) {
    // t is the midnight as if the clock ran on UT. The earlier zone makes a first guess of the
    // instant, and the zone found there gives the final one: with bisher 1 and 2 found, the zone
    // is asked for at 23:00 UT of the evening before and the result is 22:00 UT.
    const long double t = static_cast<long double>(tag) - 0.5L;
    zone = settings::ZoneBei(e, t - bisher / kStundenJeTag, bisher).zone;
    return t - zone / kStundenJeTag;
}

// The comet's name as the texts print it.
std::string KometName(const settings::EinstellungsSatz& e) { return e.KometName.empty() ? "Komet" : e.KometName; }

}  // namespace

Ereignisblock EreignisseBerechnen(const Laufkontext& lauf) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    Ereignisblock b;
    if (e.Zeitraum.art != settings::Zeitraumart::Keiner) {
        const Zeitraumkalender k = KalenderVon(lauf);
        // front() and back() need at least one date; without one the block goes back with no
        // events and a span from 0 to 0.
        if (k.tage.empty()) return b;
        b.von = k.tage.front().anfang;
        b.bis = k.tage.back().ende;
        b.zone_von = k.ZoneBei(k.tage.front(), b.von);
        b.zone_bis = k.ZoneBei(k.tage.back(), b.bis - kSekunde);
    } else {
        const settings::Tafelbeginn erste = settings::ErsteTafel(e);
        const float z0 = erste.zone.zone;
        // (held to a finite day: a zone far outside any sense must not overflow the conversion)
        const int64_t heute = settings::OrtsTagesnummer(erste.datum, z0);
        // This call sets b.zone_von, which the next call takes as its starting zone, so the two
        // cannot change places.
        b.von = Mitternacht(e, heute, z0, b.zone_von);
        float zone_ende = 0;
        // The end is the midnight that begins the date after the last: with Ereignistage 30 from 3
        // January it begins 2 February, and 1 February is the last date.
        b.bis = Mitternacht(e, heute + e.Ereignistage, b.zone_von, zone_ende);
        b.zone_bis = settings::ZoneBei(e, b.bis - kSekunde, zone_ende).zone;
    }
    lines::Ereignisauftrag a;
    a.von = b.von;
    a.bis = b.bis;
    a.konjunktionsabstand_grad = e.Konjunktionsabstand;
    a.ort = &e.Ort;
    a.genau = lauf.genau != nullptr;
    a.komet = lauf.Umlaufbahn(astro::Koerper::Komet);
    Tafelzustand tafel{e.AktDatum, e.Zeitzone, e.DaemmTiefe, e.AktPlanet};
    const lines::Zeilenauftrag zeile = ZeilenAuftrag(lauf, tafel, astro::Objekt::Von(astro::Koerper::Sonne),
                                                     lauf.Objekt(astro::Koerper::Sonne), werte::Bedarf());
    // The order points to the local zeile and to the settings' place, so both must live until
    // Himmelsereignisse has returned.
    a.zeile = &zeile;
    float zone = b.zone_von;
    for (astro::Himmelsereignis& h : lines::Himmelsereignisse(a)) {
        const settings::Tafelzone z = settings::ZoneBei(e, h.zeitpunkt, zone);
        zone = z.zone;
        b.ereignisse.push_back({std::move(h), z.zone, z.mez_namen});
    }
    return b;
}

std::string EreignisblockTitel(const settings::EinstellungsSatz& e, const Ereignisblock& b) {
    // the last date: the middle of the day before bis
    return text::EreignisKopf(b.von, b.zone_von, b.bis - 0.5L, b.zone_bis, e.Sprache);
}

void EreignisblockSchreiben(const Laufkontext& lauf, Berichtschreiber& bericht, const Ereignisblock& b) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    bericht.AusgabeZeile("<HR>");
    // the zones of the times, each once in their order
    std::string zonen;
    std::vector<float> gesehen;
    // Enters a zone at its first mention, with the naming flag given then, and drops repeats: the
    // zones 1, 2, 1 give two names joined by "bzw." or "or".
    const auto zone_dazu = [&](float z, bool mez) {
        for (const float g : gesehen)
            if (g == z) return;
        gesehen.push_back(z);
        zonen += (zonen.empty() ? "" : text::Wort(e.Sprache, " bzw. ", " or ")) +
                 text::ZeitzonenText(z, 1, mez, e.Sprache);
    };
    const settings::Tafelbeginn erste = settings::ErsteTafel(e);
    // The block keeps zone_von without its naming flag, so that comes from the first table.
    // Entered before the loop, this zone gives the heading a name even when there are no events.
    zone_dazu(b.zone_von, erste.zone.mez_namen);
    for (const Blockereignis& x : b.ereignisse) zone_dazu(x.zone, x.mez_namen);
    bericht.AusgabeZeile("<B>" + EreignisblockTitel(e, b) + "</B>" + text::Wort(e.Sprache, ", Zeiten in ", ", times in ") +
                         zonen);
    bericht.AusgabeZeile("");
    if (b.ereignisse.empty()) bericht.AusgabeZeile(text::KeineEreignisse(e.Sprache));
    for (const Blockereignis& x : b.ereignisse)
        bericht.AusgabeZeile(text::EreignisZeile(x.ereignis, e.Form(), x.zone, KometName(e)));
}

std::vector<std::string> EreignisblockHtml(const Laufkontext& lauf, const Ereignisblock& b) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    const werte::Textform f = e.Form();
    std::vector<std::string> z;
    z.push_back("<div class=\"zylmarek-rahmen\">");
    z.push_back("<table class=\"zylmarek ereignisse\">");
    z.push_back("<caption>" + HtmlText(EreignisblockTitel(e, b)) + "</caption>");
    z.push_back("<thead>");
    z.push_back(std::string("<tr><th scope=\"col\" class=\"datum\">") + text::Wort(e.Sprache, "Datum", "Date") +
                "</th><th scope=\"col\" class=\"zeit\">" + text::Wort(e.Sprache, "Zeit", "Time") +
                "</th><th scope=\"col\" class=\"ereignis\">" + text::Wort(e.Sprache, "Ereignis", "Event") +
                "</th><th scope=\"col\" class=\"werte\">" + text::Wort(e.Sprache, "Werte", "Figures") + "</th></tr>");
    z.push_back("</thead>");
    z.push_back("<tbody>");
    for (const Blockereignis& x : b.ereignisse) {
        const astro::JulDatum t = text::AufMinute(x.ereignis.zeitpunkt, x.zone);
        const std::string uhr = text::EreignisUhrzeit(x.ereignis.zeitpunkt, x.zone, f.zeit);
        // A Julian date changes at noon; adding 0.5 moves the change to midnight, and the fraction
        // left after floor is the part of the local day gone by. A local value ending in .75
        // becomes .25, which is 6 hours.
        const double stunden = static_cast<double>(
            (t + x.zone / kStundenJeTag + 0.5L - std::floor(t + x.zone / kStundenJeTag + 0.5L)) * kStundenJeTag);
        // the date of the printed minute, a <time> as in the other tables
        z.push_back(std::string("<tr class=\"") + astro::HimmelsereignisId(x.ereignis.art) + "\"><th scope=\"row\" class=\"datum\">" +
                    HtmlText(text::WochentagText(t, x.zone, e.Sprache)) + " <time datetime=\"" + IsoDatum(t, x.zone) +
                    "\">" + HtmlText(text::DatumText(t, x.zone, e.Sprache)) + "</time>" +
                    "</th><td class=\"zeit\"><time datetime=\"" + HtmlZeitpunkt(t, stunden, x.zone) + "\">" +
                    HtmlText(uhr) + "</time></td><td class=\"ereignis\">" +
                    HtmlText(text::EreignisText(x.ereignis, e.Sprache, KometName(e))) + "</td><td class=\"werte\">" +
                    HtmlText(text::EreignisZahlen(x.ereignis, f, x.zone)) + "</td></tr>");
    }
    z.push_back("</tbody>");
    z.push_back("</table>");
    z.push_back("</div>");
    return z;
}

}  // namespace report
