#include "report/zeitraum.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "astro/kalender.h"
#include "astro/planeten.h"
#include "lines/alle_ereignisse.h"
#include "lines/ephemeriden.h"
#include "lines/genau_suche.h"
#include "platform/konsole.h"
#include "platform/sprache.h"
#include "report/durchlauf.h"
#include "report/html_form.h"
#include "report/lauf.h"
#include "report/naechte_tafel.h"
#include "report/werteformen.h"
#include "settings/spalten.h"
#include "settings/zonenwahl.h"
#include "text/ereigniszellen.h"
#include "text/form.h"
#include "text/spalten.h"
#include "text/texte.h"
#include "text/zone.h"
#include "werte/spalten.h"

namespace report {

namespace {

using astro::JulDatum;
using astro::Koerper;
using astro::Tagesereignis;

constexpr long double kSekunde = 1.0L / 86400.0L;  // [d]
constexpr long double kStundenJeTag = 24.0L;
// Two finds of one event by searches of different zones on the day of a
// zone change lie within seconds; two events of one kind lie hours apart [d].
constexpr long double kGleichesEreignis = 0.02L;
constexpr int kNamenBreiteDaemmerung = 13;  // the date of a twilight line: "Fr 01.01.2027"

// The event at instant t of the local date tag with the clock's offset zone.
astro::Ereignis NachUhr(const astro::Ereignis& e, int64_t tag, float zone) {
    const JulDatum t = e.Zeitpunkt();
    const long double mitternacht = static_cast<long double>(tag) - 0.5L;
    return astro::Ereignis::Um(double((t + zone / kStundenJeTag - mitternacht) * kStundenJeTag), t,
                               static_cast<long double>(tag));
}

astro::Ereignis& Von(astro::Tageslauf& lauf, astro::Ereignisart art) {
    switch (art) {
        case astro::Ereignisart::Auf: return lauf.auf;
        case astro::Ereignisart::Kulm: return lauf.kulm;
        case astro::Ereignisart::Unt: break;
    }
    return lauf.unt;
}

// The events of the date d by the clock: `lauf`, the line's own (one of each
// kind, as the page of one date shows them), and the further ones of the
// date in `weitere`. finden(jd, zone): the events of the searched day of that
// zone which holds jd; the line's own come from the day of the line's zone.
// On a date with a zone change the day of the clock is pieced together from
// the days of both zones, so that no event is lost or doubled.
void TagesEreignisse(const Zeitraumkalender& k, const Zeitraumdatum& d,
                     const std::function<lines::Tagesereignisse(JulDatum, float)>& finden, astro::Tageslauf& lauf,
                     std::vector<Tagesereignis>& weitere) {
    std::vector<Tagesereignis> alle;
    if (d.wechsel < 0) {
        lines::Tagesereignisse t = finden(d.jd, d.zone);
        lauf = t.lauf;
        alle = std::move(t.alle);
    } else {
        const Zonenwechsel& w = k.wechsel[static_cast<std::size_t>(d.wechsel)];
        for (const bool vorher : {true, false}) {
            const float zone = vorher ? w.vorher : w.nachher;
            const JulDatum mittag = static_cast<long double>(d.tag) - zone / kStundenJeTag;
            const lines::Tagesereignisse t = finden(zone == d.zone ? d.jd : mittag, zone);
            if (zone == d.zone) lauf = t.lauf;
            for (const Tagesereignis& e : t.alle) {
                const JulDatum z = e.ereignis.Zeitpunkt();
                if (z < d.anfang || z >= d.ende || (z < w.zeitpunkt) != vorher) continue;
                alle.push_back({e.art, NachUhr(e.ereignis, d.tag, zone)});
            }
        }
        std::stable_sort(alle.begin(), alle.end(), [](const Tagesereignis& a, const Tagesereignis& b) {
            return a.ereignis.Zeitpunkt() < b.ereignis.Zeitpunkt();
        });
        // the line's own events by the clock, those of the date only
        for (const astro::Ereignisart art :
             {astro::Ereignisart::Auf, astro::Ereignisart::Kulm, astro::Ereignisart::Unt}) {
            astro::Ereignis& e = Von(lauf, art);
            if (!e.Da()) continue;
            const JulDatum t = e.Zeitpunkt();
            if (t < d.anfang || t >= d.ende)
                e = astro::Ereignis::Keins(astro::OhneEreignis::NichtAmTag);
            else
                e = NachUhr(e, d.tag, k.ZoneBei(d, t));
        }
    }
    // a kind the line has not, but the date has: the first of them
    for (const Tagesereignis& e : alle) {
        if (e.art == astro::Ereignisart::Kulm && !lauf.mit_kulmination) continue;
        astro::Ereignis& eigen = Von(lauf, e.art);
        if (!eigen.Da()) eigen = e.ereignis;
    }
    for (const Tagesereignis& e : alle) {
        if (e.art == astro::Ereignisart::Kulm && !lauf.mit_kulmination) continue;
        const astro::Ereignis& eigen = Von(lauf, e.art);
        if (eigen.Da() && std::fabs(eigen.Zeitpunkt() - e.ereignis.Zeitpunkt()) < kGleichesEreignis) continue;
        weitere.push_back(e);
    }
}

// The demand without the quantity ohne (the period page has it from elsewhere).
werte::Bedarf Ohne(const werte::Bedarf& b, werte::Groesse ohne) {
    werte::Bedarf r;
    for (int i = 0; i < werte::kGroessenAnzahl; ++i) {
        const auto g = static_cast<werte::Groesse>(i);
        if (g != ohne && b.Hat(g)) r.Dazu(g);
    }
    return r;
}

// The date text of the local date tag: "11.07.2004" (English "2004-07-11").
std::string TagText(int64_t tag, text::Sprache s) {
    return text::DatumText(static_cast<long double>(tag), 0.0F, s);
}

std::string WochentagTagText(int64_t tag, text::Sprache s) {
    return text::WochentagText(static_cast<long double>(tag), 0.0F, s) + " " + TagText(tag, s);
}

// "28.03." (English "03-28").
std::string KurzerTag(int64_t tag, text::Sprache s) {
    const std::string t = TagText(tag, s);
    return s == text::Sprache::En ? t.substr(t.size() - 5) : t.substr(0, 6);
}

void Auffuellen(std::string& s, std::size_t breite) {
    if (s.size() < breite) s.append(breite - s.size(), ' ');
}

// The continuation lines' events: the n-th further event of each kind on the n-th line.
std::vector<astro::Tageslauf> FolgeZeilen(const std::vector<Tagesereignis>& weitere, bool mit_kulmination) {
    std::vector<astro::Tageslauf> zeilen;
    std::size_t anzahl[3] = {0, 0, 0};
    for (const Tagesereignis& e : weitere) {
        std::size_t& n = anzahl[static_cast<std::size_t>(e.art)];
        if (zeilen.size() <= n) {
            zeilen.emplace_back();
            zeilen.back().mit_kulmination = mit_kulmination;
        }
        Von(zeilen[n], e.art) = e.ereignis;
        ++n;
    }
    return zeilen;
}

// The twilight block as an HTML table: a row per date, a cell per begin and
// end of each depth (a second one of the date below the first). titel: the
// lines waiting for a table (the page's title when no body was shown).
std::vector<std::string> DaemmerungsHtml(const settings::EinstellungsSatz& e, const Zeitraumkalender& k,
                                         const Zeitraumwerte& w, std::vector<std::string> titel,
                                         const std::string& ueberschrift) {
    const text::Sprache s = e.Sprache;
    const text::Textform form = e.Form();
    titel.push_back(std::string(text::Wort(s, "Anfang und Ende der D\xE4mmerung", "Beginning and end of twilight")));
    titel.push_back(ueberschrift);
    for (const Zonenwechsel& z : k.wechsel) titel.push_back(WechselZeile(e, z));
    if (form.zeichen == werte::Ereigniszeichen::Deutlich) titel.push_back(LegendeDaemmerung(s));
    static constexpr const char* kKlassen[] = {"buergerlich", "nautisch", "astronomisch"};
    static constexpr const char* kNamenDe[] = {"b\xFCrgerlich", "nautisch", "astronomisch"};
    static constexpr const char* kNamenEn[] = {"civil", "nautical", "astronomical"};
    std::vector<std::string> z;
    z.push_back("<div class=\"zylmarek-rahmen\">");
    z.push_back("<table class=\"zylmarek daemmerung zeitraum\">");
    std::string c = "<caption>";
    for (std::size_t i = 0; i < titel.size(); ++i) c += (i > 0 ? "<br>" : "") + HtmlText(titel[i]);
    z.push_back(c + "</caption>");
    z.push_back("<thead>");
    std::string kopf = std::string("<tr><th scope=\"col\" class=\"name\">") + text::Wort(s, "Datum", "Date") + "</th>";
    for (int i = 0; i < kDaemmerungsTiefen; ++i)
        for (const char* seite : {"beginn", "ende"}) {
            const bool beginn = seite[0] == 'b';
            kopf += std::string("<th scope=\"col\" class=\"") + kKlassen[i] + " " + seite + "\">" +
                    HtmlText(s == text::Sprache::En ? kNamenEn[i] : kNamenDe[i]) + " " +
                    (beginn ? text::Wort(s, "Anfang", "begin") : text::Wort(s, "Ende", "end")) + "</th>";
        }
    z.push_back(kopf + "</tr>");
    z.push_back("</thead>");
    z.push_back("<tbody>");
    for (std::size_t n = 0; n < w.daemmerung.size() && n < k.tage.size(); ++n) {
        const Daemmerungstag& t = w.daemmerung[n];
        const Zeitraumdatum& d = k.tage[n];
        std::string zeile = "<tr><th scope=\"row\" class=\"name\">" + HtmlText(WochentagTagText(t.tag, s)) + "</th>";
        for (int i = 0; i < kDaemmerungsTiefen; ++i)
            for (const astro::Ereignisart art : {astro::Ereignisart::Auf, astro::Ereignisart::Unt}) {
                zeile += std::string("<td class=\"") + kKlassen[i] + "\">";
                std::vector<astro::Ereignis> ereignisse;
                astro::Tageslauf l = t.lauf[i];
                const astro::Ereignis& eigen = Von(l, art);
                if (eigen.Da()) ereignisse.push_back(eigen);
                for (const Tagesereignis& x : t.weitere[static_cast<std::size_t>(i)])
                    if (x.art == art) ereignisse.push_back(x.ereignis);
                if (ereignisse.empty())
                    zeile += HtmlText(text::OhneText(eigen, text::LaufForm::Daemmerung, form.zeichen));
                for (std::size_t j = 0; j < ereignisse.size(); ++j) {
                    const astro::Ereignis& x = ereignisse[j];
                    if (j > 0) zeile += "<br>";
                    const float zone = k.ZoneBei(d, x.Zeitpunkt());
                    zeile += "<time datetime=\"" + HtmlZeitpunkt(x.Zeitpunkt(), x.Stunden(), zone) + "\">" +
                             HtmlText(UhrzeitText(x.Stunden(), form.zeit)) + "</time>";
                }
                zeile += "</td>";
            }
        z.push_back(zeile + "</tr>");
    }
    z.push_back("</tbody>");
    z.push_back("</table>");
    z.push_back("</div>");
    return z;
}

}  // namespace

float Zeitraumkalender::ZoneBei(const Zeitraumdatum& d, JulDatum t) const {
    if (d.wechsel < 0) return d.zone;
    const Zonenwechsel& w = wechsel[static_cast<std::size_t>(d.wechsel)];
    return t < w.zeitpunkt ? w.vorher : w.nachher;
}

Zeitraumkalender KalenderVon(const Laufkontext& lauf) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    const settings::Zeitraumtage zt = settings::ZeitraumtageVon(e);
    const settings::Tafelbeginn b = settings::ErsteTafel(e);
    const float z0 = b.zone.zone;
    const int64_t heute = settings::OrtsTagesnummer(b.datum, z0);
    Zeitraumkalender k;
    k.gekuerzt = zt.gekuerzt;
    k.tage.reserve(static_cast<std::size_t>(zt.anzahl));
    settings::Tafelzone bisher =
        settings::ZoneBei(e, static_cast<long double>(zt.erster) - 0.5L - z0 / kStundenJeTag, z0);
    for (int32_t i = 0; i < zt.anzahl; ++i) {
        Zeitraumdatum d;
        d.tag = zt.erster + i;
        const long double tag = static_cast<long double>(d.tag);
        const settings::Tafelzone za = settings::ZoneBei(e, tag - 0.5L - bisher.zone / kStundenJeTag, bisher.zone);
        d.anfang = tag - 0.5L - za.zone / kStundenJeTag;
        const JulDatum spaet = d.anfang + 1.0L - kSekunde;
        const settings::Tafelzone zb = settings::ZoneBei(e, spaet, za.zone);
        if (zb.zone != za.zone) {
            // the instant of the change, to the second
            JulDatum lo = d.anfang, hi = spaet;
            while (hi - lo > 0.5L * kSekunde) {
                const JulDatum mitte = 0.5L * (lo + hi);
                if (settings::ZoneBei(e, mitte, za.zone).zone == za.zone) lo = mitte;
                else hi = mitte;
            }
            // (a zone changes on a whole second, which the search reads by the second it falls in;
            // J2000 itself is a whole second)
            const JulDatum sek = std::floor((hi - astro::kJ2000) / kSekunde + 1e-6L) * kSekunde + astro::kJ2000;
            k.wechsel.push_back({sek, d.tag, za.zone, zb.zone, za.mez_namen, zb.mez_namen});
            d.wechsel = static_cast<int>(k.wechsel.size() - 1);
        }
        d.ende = tag + 0.5L - zb.zone / kStundenJeTag;
        // the table's local time of day, as the second table keeps it across a change of zone
        d.jd = b.datum + static_cast<long double>(d.tag - heute);
        const settings::Tafelzone zl = d.wechsel < 0 ? za : settings::ZoneBei(e, d.jd, z0);
        if (zl.zone != z0) d.jd -= (static_cast<long double>(zl.zone) - static_cast<long double>(z0)) / kStundenJeTag;
        d.zone = d.wechsel < 0 ? za.zone : zl.zone;
        d.mez_namen = d.wechsel < 0 ? za.mez_namen : zl.mez_namen;
        k.tage.push_back(d);
        bisher = zb;
    }
    return k;
}

Zeitraumwerte ZeitraumBerechnen(const Laufkontext& lauf, bool alle_groessen) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    Zeitraumwerte w;
    w.kalender = KalenderVon(lauf);
    const Zeitraumkalender& k = w.kalender;
    w.uhr = UhrZone(e, k);
    if (e.Naechte) w.naechte.reserve(k.tage.size());
    // what each block's lines need: its planet's elements, its demand
    struct Plan {
        astro::MittlereElemente planet;
        werte::Bedarf bedarf;
    };
    std::vector<Plan> plaene;
    astro::MittlereElemente akt_planet = e.AktPlanet;
    for (const Koerper kk : astro::kKoerper) {
        const astro::KoerperDaten& d = astro::Daten(kk);
        if (!d.im_objektdurchlauf) continue;
        const bool komet = d.ort == astro::Ortsart::Bahn;
        if (komet && lauf.Umlaufbahn(kk) == nullptr) continue;
        const settings::ObjektEinstellungen& oe = lauf.Objekt(d.koerper);
        if (!oe.optionen.ObjDarstell) continue;
        if (astro::IstPlanet(d.koerper))
            settings::PlanetWaehlen(static_cast<int16_t>(astro::PlanetNummer(d.koerper)), akt_planet);
        Koerperblock block;
        block.koerper = kk;
        block.oe = &oe;
        block.name = komet ? e.KometName : text::KoerperName(d, e.Sprache);
        block.tage.reserve(k.tage.size());
        w.bloecke.push_back(std::move(block));
        const werte::Spaltenwahl wahl = settings::SpaltenwahlVon(oe.optionen);
        plaene.push_back({akt_planet, alle_groessen ? Werteformen::Bedarf(d) : werte::ZeilenBedarf(wahl, d)});
    }
    const bool mit_daemmerung = lauf.Objekt(Koerper::Sonne).optionen.ObjDarstell;
    if (mit_daemmerung) w.daemmerung.reserve(k.tage.size());
    static constexpr float kTiefen[kDaemmerungsTiefen] = {6.0F, 12.0F, 18.0F};

    // date by date, every body of a date together: the precise mode fits the
    // Earth and each body once for the date, and its lines and searches share them
    for (const Zeitraumdatum& tag : k.tage) {
        // the twilight of the date, when the Sun is shown
        if (mit_daemmerung) {
            Daemmerungstag dt;
            dt.tag = tag.tag;
            for (int i = 0; i < kDaemmerungsTiefen; ++i) {
                const float tiefe = kTiefen[i];
                dt.lauf[i].mit_kulmination = false;
                const auto finden = [&](JulDatum jd, float zone) {
                    return lines::AlleDaemmerungen(lauf.genau.get(), jd, zone, e.Ort, tiefe);
                };
                TagesEreignisse(k, tag, finden, dt.lauf[i], dt.weitere[i]);
            }
            w.daemmerung.push_back(std::move(dt));
        }
        for (std::size_t i = 0; i < w.bloecke.size(); ++i) {
            Koerperblock& block = w.bloecke[i];
            const Koerper kk = block.koerper;
            Tafelzustand tafel{tag.jd, tag.zone, e.DaemmTiefe, plaene[i].planet};
            tafel.mez_namen = tag.mez_namen;
            // every event of the date where the search has them (the planets' fixed-position method has one):
            // the line's own from the same search
            werte::Bedarf bedarf = plaene[i].bedarf;
            const bool mit_lauf = bedarf.Hat(werte::Groesse::Lauf);
            const bool alle = mit_lauf && lines::AlleEreignisseBekannt(lauf.genau.get(), kk, tag.jd, tag.zone);
            // (the azimuths of rise and set come with the line's own events)
            const bool mit_azimut = bedarf.Hat(werte::Groesse::LaufAzimut);
            if (alle && !mit_azimut) bedarf = Ohne(bedarf, werte::Groesse::Lauf);
            // the Sun's twilight pair at a depth of the twilight block: that block's, by the clock
            int tiefe = -1;
            if (mit_daemmerung && bedarf.Hat(werte::Groesse::Daemmerung))
                for (int j = 0; j < kDaemmerungsTiefen; ++j)
                    if (kTiefen[j] == e.DaemmTiefe) tiefe = j;
            if (tiefe >= 0) bedarf = Ohne(bedarf, werte::Groesse::Daemmerung);
            const lines::Zeilenauftrag auftrag =
                ZeilenAuftrag(lauf, tafel, astro::Objekt::Von(kk), *block.oe, bedarf, &plaene[i].planet);
            if (!lines::OrtBekannt(auftrag)) continue;
            std::optional<werte::Zeilenwerte> zw = lines::EphemeridenZeile(auftrag);
            if (!zw) continue;
            Koerpertag kt;
            kt.tag = tag.tag;
            kt.werte = *zw;
            // an event of the date by the clock, on a date with a change of zone
            const auto nach_uhr = [&](astro::Ereignis& ev) {
                if (ev.Da() && tag.wechsel >= 0)
                    ev = NachUhr(ev, static_cast<int64_t>(std::llround(ev.Tag())), k.ZoneBei(tag, ev.Zeitpunkt()));
            };
            if (alle) {
                const astro::Tageslauf eigen = kt.werte.lauf;
                const auto finden = [&](JulDatum jd, float zone) {
                    return lines::AlleEreignisse(lauf.genau.get(), kk, jd, zone, e.Ort);
                };
                TagesEreignisse(k, tag, finden, kt.werte.lauf, kt.weitere);
                kt.werte.berechnet.Dazu(werte::Groesse::Lauf);
                // an azimuth belongs to the event it was computed at
                const auto gleich = [](const astro::Ereignis& a, const astro::Ereignis& b) {
                    return a.Da() && b.Da() && std::fabs(a.Zeitpunkt() - b.Zeitpunkt()) < kSekunde;
                };
                if (mit_azimut && !gleich(eigen.auf, kt.werte.lauf.auf)) kt.werte.azimut_auf_grad.reset();
                if (mit_azimut && !gleich(eigen.unt, kt.werte.lauf.unt)) kt.werte.azimut_unt_grad.reset();
            }
            // (a planet's one transit in the default mode keeps the times of the line's zone, as the page of
            // the date shows them; its data forms give each instant with the clock's offset)
            if (tiefe >= 0) {
                kt.werte.daemmerung = w.daemmerung.back().lauf[tiefe];
                kt.werte.berechnet.Dazu(werte::Groesse::Daemmerung);
            } else if (kt.werte.berechnet.Hat(werte::Groesse::Daemmerung)) {
                nach_uhr(kt.werte.daemmerung.auf);
                nach_uhr(kt.werte.daemmerung.unt);
            }
            block.tage.push_back(std::move(kt));
        }

        // the night before this date, from the events of both
        if (e.Naechte) NachtNachDatum(lauf, w, static_cast<std::size_t>(&tag - k.tage.data()));
    }
    if (e.Naechte) NaechteAbschliessen(lauf, w);
    return w;
}

std::string ZeitraumName(const settings::EinstellungsSatz& e, const Zeitraumkalender& k) {
    if (k.tage.empty()) return "";
    const text::Sprache s = e.Sprache;
    const int64_t erster = k.tage.front().tag, letzter = k.tage.back().tag;
    int16_t jahr = 0, monat = 0;
    float tag = 0;
    astro::JDNachKalender(static_cast<long double>(erster), jahr, monat, tag);
    if (!k.gekuerzt && e.Zeitraum.art == settings::Zeitraumart::Jahr) return std::to_string(jahr);
    if (!k.gekuerzt && e.Zeitraum.art == settings::Zeitraumart::Monat) {
        static constexpr const char* kDe[] = {"Januar", "Februar", "M\xE4rz",     "April",   "Mai",      "Juni",
                                              "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
        static constexpr const char* kEn[] = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
        const std::size_t m = static_cast<std::size_t>(std::clamp<int16_t>(monat, 1, 12) - 1);
        return std::string(s == text::Sprache::En ? kEn[m] : kDe[m]) + " " + std::to_string(jahr);
    }
    if (erster == letzter) return TagText(erster, s);
    return TagText(erster, s) + text::Wort(s, " bis ", " to ") + TagText(letzter, s);
}

std::string ZonenNamen(const settings::EinstellungsSatz& e, const Zeitraumkalender& k) {
    std::vector<std::string> namen;
    const auto dazu = [&](float zone, bool mez) {
        const std::string n = text::ZeitzonenText(zone, 1, mez, e.Sprache);
        if (std::find(namen.begin(), namen.end(), n) == namen.end()) namen.push_back(n);
    };
    if (!k.tage.empty()) {
        const Zeitraumdatum& d = k.tage.front();
        if (d.wechsel < 0) dazu(d.zone, d.mez_namen);
    }
    for (const Zonenwechsel& w : k.wechsel) {
        dazu(w.vorher, w.mez_vorher);
        dazu(w.nachher, w.mez_nachher);
    }
    std::string s;
    for (const std::string& n : namen) s += (s.empty() ? "" : text::Wort(e.Sprache, " bzw. ", " or ")) + n;
    return s;
}

std::string WechselZeile(const settings::EinstellungsSatz& e, const Zonenwechsel& w) {
    const text::Sprache s = e.Sprache;
    // the clock's reading as the change comes, by the old offset
    const float stunden = astro::OrtsZeitStunden(w.zeitpunkt, w.vorher);
    const long minuten = std::lround(stunden * 60.0F);
    std::string um;
    if (e.Zeitformat == werte::Zeitformat::Klassisch)
        um = std::to_string(minuten / 60) + "h" + (minuten % 60 != 0 ? std::to_string(minuten % 60) + "m" : "");
    else
        um = text::UhrzeitText(stunden, e.Zeitformat);
    const int64_t tag = settings::OrtsTagesnummer(w.zeitpunkt, w.vorher);
    const text::Zonenname neu = text::ZoneEinordnen(w.nachher, 0.0F, w.mez_nachher);
    const text::Zonenname alt = text::ZoneEinordnen(w.vorher, 0.0F, w.mez_vorher);
    std::string was;
    if (neu == text::Zonenname::MESZ)
        was = text::Wort(s, "beginnt die MESZ", "CEST begins");
    else if (neu == text::Zonenname::MEZ && alt == text::Zonenname::MESZ)
        was = text::Wort(s, "endet die MESZ", "CEST ends");
    else if (s == text::Sprache::En)
        was = text::ZeitzonenText(w.nachher, 1, w.mez_nachher, s) + " applies";
    else
        was = "gilt " + text::ZeitzonenText(w.nachher, 1, w.mez_nachher, s);
    return text::Wort(s, "am ", "on ") + KurzerTag(tag, s) + text::Wort(s, " um ", " at ") + um + " " + was;
}

std::string LegendeKoerper(werte::Sprache s, bool mit_daemmerung) {
    std::string t = text::Wort(s, "***** den ganzen Tag \xFC" "ber dem Horizont, ----- den ganzen Tag darunter, ",
                               "***** above the horizon all day, ----- below it all day, ");
    if (mit_daemmerung)
        t += text::Wort(s, "///// die Sonne kommt nicht bis zur D\xE4mmerungstiefe unter den Horizont, ",
                        "///// the Sun does not get down to the twilight's depth, ");
    return t + text::Wort(s, "leer: Auf- oder Untergang nur an anderen Tagen",
                          "blank: it rises or sets on other dates only");
}

bool ZeigtDaemmerungsPaar(astro::Koerper koerper, const settings::JahrbuchOptionen& o) {
    return o.ObjDarstell && astro::Daten(koerper).daemmerung && settings::SpaltenwahlVon(o).Hat(werte::Spalte::AEDaemm);
}

std::string LegendeDaemmerung(werte::Sprache s) {
    return text::Wort(s,
                      "///// die Sonne kommt nicht so tief unter den Horizont, ----- sie bleibt den ganzen Tag so "
                      "tief, leer: nur an anderen Tagen",
                      "///// the Sun does not get that deep below the horizon, ----- it stays that deep all day, "
                      "blank: on other dates only");
}

void ZeitraumSeite(const Laufkontext& lauf, Berichtschreiber& bericht, const Zeitraumwerte& w, HtmlTafeln* html) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    const text::Sprache s = e.Sprache;
    const text::Textform form = e.Form();
    const bool deutlich = e.Ereigniszeichen == werte::Ereigniszeichen::Deutlich;
    const Zeitraumkalender& k = w.kalender;
    const std::string zeitraum = ZeitraumName(e, k);
    const std::string zeiten = std::string(text::Wort(s, "Zeiten in ", "times in ")) + ZonenNamen(e, k);
    const auto wechsel_zeilen = [&] {
        for (const Zonenwechsel& z : k.wechsel) bericht.AusgabeZeile(WechselZeile(e, z));
    };
    bericht.AusgabeZeile(std::string(text::Wort(s, "<B>Auf-, Unterg\xE4nge und Kulminationen <BR>f\xFCr ",
                                                "<B>Rising, setting and culmination <BR>for ")) +
                         e.Ort.Name + "</B>");
    bericht.AusgabeZeile(zeitraum + ", " + zeiten);
    // the HTML tables: the page's title above the first, the changes and the legend in each one's caption
    std::vector<std::string> html_titel = {
        std::string(text::Wort(s, "Auf-, Unterg\xE4nge und Kulminationen f\xFCr ",
                               "Rising, setting and culmination for ")) + e.Ort.Name,
        zeitraum + ", " + zeiten};
    const auto html_zusatz = [&](std::vector<std::string>& titel, bool legende, const std::string& text_legende) {
        for (const Zonenwechsel& z : k.wechsel) titel.push_back(WechselZeile(e, z));
        if (legende) titel.push_back(text_legende);
    };
    // the time column's header: the zone of the period, or none when it changes within it
    float zone0 = k.tage.empty() ? e.Zeitzone : k.tage.front().zone;
    if (!k.wechsel.empty()) zone0 = std::nanf("");
    const bool mez0 = k.tage.empty() || k.tage.front().mez_namen;

    for (const Koerperblock& b : w.bloecke) {
        const astro::Objekt objekt = astro::Objekt::Von(b.koerper);
        const settings::JahrbuchOptionen& o = b.oe->optionen;
        const werte::Spaltenwahl wahl = settings::SpaltenwahlVon(o);
        const bool daemmerungs_paar = ZeigtDaemmerungsPaar(b.koerper, o);
        // the hour angle is exact only for the equinox of date: asked once for the block
        if (o.StdwDe && !e.AequinTag && !StundenwinkelFrage()) continue;
        // the date leads the line when its cells do not show it
        const bool datum_vorn = !o.Datum;
        const std::size_t vorn = datum_vorn ? 11 : 0;
        std::string kopf;
        Auffuellen(kopf, vorn);
        kopf += text::KopfZeile(wahl, objekt, zone0, mez0, form);
        // the cells before rise, culmination and set: blank on a continuation line
        werte::Spaltenwahl davor = wahl;
        for (int i = static_cast<int>(werte::Spalte::AufKulmUnt); i < werte::kSpaltenAnzahl; ++i)
            davor.Setzen(static_cast<werte::Spalte>(i), false);
        bericht.AusgabeZeile("");
        std::string ueberschrift = b.name;
        ueberschrift += ", ";
        ueberschrift += zeitraum;
        ueberschrift += ", ";
        ueberschrift += e.Ort.Name;
        ueberschrift += ", ";
        ueberschrift += zeiten;
        bericht.AusgabeZeile(ueberschrift);
        bericht.AusgabeZeile(kopf);
        // the day page's limit: a block whose cells do not fit into a line is left out, as a body there
        if (ZuVieleSpalten(wahl, objekt, zone0, mez0, form)) continue;
        if (html != nullptr) {
            html_titel.push_back(ueberschrift);
            html_zusatz(html_titel, deutlich && (o.AufKulmUnt || daemmerungs_paar), LegendeKoerper(s, daemmerungs_paar));
            html->TafelBeginnen(HtmlTafelart::Tage, std::move(html_titel));
            html_titel.clear();
        }
        for (const Koerpertag& t : b.tage) {
            if (html != nullptr) {
                Tafelzustand tafel;
                tafel.zeitzone = t.werte.zone;
                html->Zeile(tafel, WochentagTagText(t.tag, s), objekt, wahl, t.werte);
            }
            std::string zeile = datum_vorn ? TagText(t.tag, s) + " " : std::string();
            zeile += text::Zellen(wahl, objekt, t.werte, form);
            bericht.AusgabeZeile(zeile);
            if (t.weitere.empty() || !o.AufKulmUnt) continue;
            const std::size_t breite = vorn + text::Zellen(davor, objekt, t.werte, form).size();
            for (const astro::Tageslauf& f : FolgeZeilen(t.weitere, true)) {
                if (html != nullptr) {
                    // a row of its own below the date's, with these events alone
                    werte::Zeilenwerte folge = t.werte;
                    folge.lauf = f;
                    Tafelzustand tafel;
                    tafel.zeitzone = t.werte.zone;
                    html->Zeile(tafel, "", objekt, werte::Spaltenwahl{}.Setzen(werte::Spalte::AufKulmUnt), folge,
                                true);
                }
                std::string folge;
                Auffuellen(folge, breite);
                folge += "  " + text::LaufFolgeZellen(f, form.zeit);
                bericht.AusgabeZeile(folge.substr(0, folge.find_last_not_of(' ') + 1));
            }
        }
        wechsel_zeilen();
        if (deutlich && (o.AufKulmUnt || daemmerungs_paar)) bericht.AusgabeZeile(LegendeKoerper(s, daemmerungs_paar));
    }

    if (w.daemmerung.empty()) return;
    bericht.AusgabeZeile("<HR>");
    bericht.AusgabeZeile(
        text::Wort(s, "<B>Anfang und Ende der D\xE4mmerung:</B>", "<B>Beginning and end of twilight:</B>"));
    bericht.AusgabeZeile(zeitraum + ", " + e.Ort.Name + ", " + zeiten);
    static constexpr const char* kNamenDe[] = {"b\xFCrgerlich", "nautisch", "astronomisch"};
    static constexpr const char* kNamenEn[] = {"civil", "nautical", "astronomical"};
    static constexpr const char* kPaarDe[] = {"AD\xE4mm", "ED\xE4mm"};
    static constexpr const char* kPaarEn[] = {"Begin", "End"};
    const int paar_breite = 2 * text::UhrzeitBreite(form.zeit) + 1;
    std::string kopf1, kopf2;
    Auffuellen(kopf1, kNamenBreiteDaemmerung);
    Auffuellen(kopf2, kNamenBreiteDaemmerung);
    for (int i = 0; i < kDaemmerungsTiefen; ++i) {
        kopf1 += " " + text::Rechts(s == text::Sprache::En ? kNamenEn[i] : kNamenDe[i], paar_breite);
        kopf2 += " " + text::LaufKopf("", s == text::Sprache::En ? kPaarEn : kPaarDe, 2, form.zeit);
    }
    bericht.AusgabeZeile(kopf1);
    bericht.AusgabeZeile(kopf2);
    for (const Daemmerungstag& t : w.daemmerung) {
        std::string zeile = WochentagTagText(t.tag, s);
        for (const astro::Tageslauf& l : t.lauf)
            zeile += " " + text::LaufZellen(l, text::LaufForm::Daemmerung, form.zeit, form.zeichen);
        bericht.AusgabeZeile(zeile);
        std::vector<astro::Tageslauf> folgen[kDaemmerungsTiefen];
        std::size_t n = 0;
        for (int i = 0; i < kDaemmerungsTiefen; ++i) {
            folgen[i] = FolgeZeilen(t.weitere[i], false);
            n = std::max(n, folgen[i].size());
        }
        for (std::size_t j = 0; j < n; ++j) {
            std::string folge;
            Auffuellen(folge, kNamenBreiteDaemmerung);
            for (int i = 0; i < kDaemmerungsTiefen; ++i) {
                folge += " ";
                if (j < folgen[i].size()) folge += text::LaufFolgeZellen(folgen[i][j], form.zeit);
                else Auffuellen(folge, folge.size() + static_cast<std::size_t>(paar_breite));
            }
            bericht.AusgabeZeile(folge.substr(0, folge.find_last_not_of(' ') + 1));
        }
    }
    wechsel_zeilen();
    if (deutlich) bericht.AusgabeZeile(LegendeDaemmerung(s));
    if (html != nullptr)
        html->RoheTafel(DaemmerungsHtml(e, k, w, html_titel, zeitraum + ", " + e.Ort.Name + ", " + zeiten));
}

}  // namespace report
