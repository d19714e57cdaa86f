/*
 * Turns the values of a run's first table into a map from dotted names to finished texts and fills
 * {{name}} placeholders from that map, one line of text at a time. One constructor computes the
 * table's bodies itself through Werteformen, the other takes values already collected; both go
 * through Sammeln. Sammeln renders the JSON document, parses it back and flattens its scalar
 * fields, so the JSON writer decides which names exist, while times of day are set again from the
 * collected values in the report's format. PlatzhalterErsetzen then just looks names up and
 * escapes what it inserts.
 */
#include "report/vorlage.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "astro/kalender.h"
#include "astro/koerper.h"
#include "platform/sprache.h"
#include "platform/zeichensatz.h"
#include "report/durchlauf.h"
#include "report/json_form.h"
#include "report/lauf.h"
#include "report/zeitraum.h"
#include "settings/warnungen.h"
#include "settings/zonenwahl.h"
#include "text/form.h"
#include "werte/zeilenwerte.h"

namespace report {

namespace {

using nlohmann::json;

constexpr const char* kAuf = "{{";
constexpr const char* kZu = "}}";
constexpr const char* kOhneEreignis = "-----";  // as the table's cells show a missing event

// A time of day in the report's format, or the table's mark of a missing event.
std::string Zeittext(const astro::Ereignis& e, text::Zeitformat z) {
    return e.Da() ? text::UhrzeitText(static_cast<float>(e.Stunden()), z) : kOhneEreignis;
}

// The golden or the blue hour of the day as the JSON lists it (lichtstunde in
// the JSON writer): its spans "begin\u2013end", separated by ", "; an end the
// Sun does not reach on the date as the missing event's mark; no span at all
// the mark alone.
std::string LichtstundeText(const astro::Tageslauf& oben, const astro::Tageslauf& unten, text::Zeitformat z) {
    using astro::OhneEreignis;
    // True for an event missing for exactly this reason; the reason is asked after Da() has
    // failed, as a present event has none to give.
    const auto ohne = [](const astro::Ereignis& e, OhneEreignis g) { return !e.Da() && e.Grund() == g; };
    std::string t;
    const auto spanne = [&](const astro::Ereignis& anfang, const astro::Ereignis& ende) {
        if (!t.empty()) t += ", ";
        t += Zeittext(anfang, z);
        t += "\u2013";
        t += Zeittext(ende, z);
    };
    // oben and unten hold the day's crossings of the band's upper and lower limit. A Sun that
    // stays below the lower limit or above the upper one all day is outside the band, so t stays
    // empty and the mark is returned.
    if (ohne(unten.auf, OhneEreignis::NieAuf) || ohne(oben.auf, OhneEreignis::NieUnter)) {
        // none
    } else if (ohne(oben.auf, OhneEreignis::NieAuf)) {
        // The upper limit is not reached, so the band is one unbroken span from the rise through
        // the lower limit to the setting through it. An end that is missing shows the mark on its
        // side of the dash.
        spanne(unten.auf, unten.unt);
    } else {
        const werte::Lichtstunde l = werte::LichtstundeAus(oben, unten);
        // A span with one end on the date is kept, with the mark for the other end; a span with
        // neither is dropped.
        for (const astro::Tageslauf* paar : {&l.morgen, &l.abend})
            if (paar->auf.Da() || paar->unt.Da()) spanne(paar->auf, paar->unt);
    }
    return t.empty() ? std::string(kOhneEreignis) : t;
}

// A value for HTML text and for a quoted attribute: & < > " ' as references.
std::string HtmlMaskiert(std::string_view s) {
    // Works byte by byte: the five characters are ASCII, so other bytes pass unchanged in UTF-8
    // and in CP1252 alike. Text that is already escaped is escaped again, "&lt;" giving
    // "&amp;lt;", hence one call per value.
    std::string aus;
    aus.reserve(s.size());
    for (const char c : s) {
        switch (c) {
            case '&': aus += "&amp;"; break;
            case '<': aus += "&lt;"; break;
            case '>': aus += "&gt;"; break;
            case '"': aus += "&quot;"; break;
            case '\'': aus += "&#39;"; break;
            default: aus += c;
        }
    }
    return aus;
}

// Strips blanks and tabs at both ends, " sun.rise " giving "sun.rise". Text of nothing but blanks
// has to return early, since substr would throw with npos as its start.
std::string Getrimmt(std::string_view s) {
    const std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return "";
    return std::string(s.substr(a, s.find_last_not_of(" \t") - a + 1));
}

}  // namespace

Vorlagenwerte::Vorlagenwerte(const Laufkontext& lauf) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    // the first table's bodies, as the object table shows them
    Werteformen formen(lauf);
    // Starts from the settings' own date and zone; the date, zone and zone names of the first
    // table then replace them, because the table may begin elsewhere than the settings say.
    Tafelzustand tafel{e.AktDatum, e.Zeitzone, e.DaemmTiefe, e.AktPlanet};
    const settings::Tafelbeginn erste = settings::ErsteTafel(e);
    tafel.akt_datum = erste.datum;
    tafel.zeitzone = erste.zone.zone;
    tafel.mez_namen = erste.zone.mez_namen;
    // Has to come before the loop: Zeile drops a body while no table is open.
    formen.TafelBeginnen(tafel);
    for (const astro::Koerper k : astro::kKoerper) {
        const astro::KoerperDaten& d = astro::Daten(k);
        if (!d.im_objektdurchlauf) continue;
        if (d.ort == astro::Ortsart::Bahn && lauf.Umlaufbahn(k) == nullptr) continue;
        const settings::ObjektEinstellungen& oe = lauf.Objekt(k);
        if (!oe.optionen.ObjDarstell) continue;
        // The empty Bedarf is no restriction, as Werteformen::Zeile puts the body's full needs in
        // its place. Since ZielePruefen and Schreiben are not called on formen, no output file is
        // made here.
        formen.Zeile(ZeilenAuftrag(lauf, tafel, astro::Objekt::Von(k), oe, werte::Bedarf{}));
    }
    Sammeln(formen.Sammlung(), e);
    // a period page: its first and last date as the JSON writes them, its name as its headings
    if (e.Zeitraum.art != settings::Zeitraumart::Keiner) {
        const Zeitraumkalender k = KalenderVon(lauf);
        if (!k.tage.empty()) {
            // The day number already names the date, so zone 0 is passed to keep it from being
            // shifted.
            werte_["period.first"] = IsoDatum(static_cast<long double>(k.tage.front().tag), 0.0F);
            werte_["period.last"] = IsoDatum(static_cast<long double>(k.tage.back().tag), 0.0F);
        }
        werte_["period.name"] = ZeitraumName(e, k);
        werte_["period.zones"] = ZonenNamen(e, k);
    }
}

// Computes no body and, unlike the constructor above, does not set the four period texts itself.
Vorlagenwerte::Vorlagenwerte(const Wertesammlung& s, const settings::EinstellungsSatz& e) { Sammeln(s, e); }

// Fills werte_ in the order document, first table, bodies, twilight. A later entry replaces an
// earlier one of the same name, which the time of day below relies on.
void Vorlagenwerte::Sammeln(const Wertesammlung& s, const settings::EinstellungsSatz& e) {
    const text::Zeitformat zeit = e.Zeitformat;
    // a value as the JSON writes it; its texts (UTF-8) in the report's character set
    const auto text = [&](const json& v) -> std::string {
        // A null becomes an empty text under a known name, so its placeholder vanishes without a
        // warning.
        if (v.is_null()) return "";
        if (!v.is_string()) return v.dump();
        const std::string t = v.get<std::string>();
        return e.Utf8Bericht ? t : platform::Utf8NachCp1252(t);
    };
    const json doc = json::parse(JsonText(s));
    // the document's own fields and those of its objects (site, generator)
    for (const auto& [schluessel, wert] : doc.items()) {
        // Objects are flattened one level deep, the name field of site becoming "site.name";
        // anything structured inside them is skipped.
        if (wert.is_object()) {
            for (const auto& [feld, v] : wert.items()) {
                if (v.is_structured()) continue;
                std::string name = schluessel;
                name += '.';
                name += feld;
                werte_[name] = text(v);
            }
        } else if (!wert.is_array()) {
            werte_[schluessel] = text(wert);
        }
    }
    // The collected tables are asked first, because doc is const and a const json must not be
    // indexed with a key it lacks.
    if (s.tafeln.empty() || doc["tables"].empty()) return;
    const FormTafel& ft = s.tafeln.front();
    const json& t = doc["tables"][0];
    for (const auto& [schluessel, wert] : t.items())
        if (!wert.is_structured()) werte_[schluessel] = text(wert);
    // Set after the loop above so that the report's time format wins over a "time" the JSON may
    // hold.
    werte_["time"] = text::UhrzeitText(astro::OrtsZeitStunden(ft.datum, ft.zone), zeit);
    const json& koerper = t["bodies"];
    // Entry i of the JSON and entry i of the collected bodies are taken as the same body, so the
    // JSON writer must keep their order and leave none out.
    for (std::size_t i = 0; i < koerper.size() && i < ft.koerper.size(); ++i) {
        const std::string id = koerper[i]["id"].get<std::string>() + ".";
        const werte::Zeilenwerte& w = ft.koerper[i].werte;
        const astro::Tageslauf& lauf = w.lauf;
        // The events and light hours are matched by field name before the test for structured
        // values, which would otherwise skip a field written as a list. The light hours go through
        // text() because their en dash is UTF-8 and may need converting to the report's character
        // set.
        for (const auto& [feld, v] : koerper[i].items()) {
            if (feld == "rise") werte_[id + feld] = Zeittext(lauf.auf, zeit);
            else if (feld == "golden_hour") werte_[id + feld] = text(LichtstundeText(w.licht_plus6, w.licht_minus4, zeit));
            else if (feld == "blue_hour") werte_[id + feld] = text(LichtstundeText(w.licht_minus4, w.licht_minus6, zeit));
            else if (feld == "transit") werte_[id + feld] = Zeittext(lauf.kulm, zeit);
            else if (feld == "set") werte_[id + feld] = Zeittext(lauf.unt, zeit);
            else if (!v.is_structured()) werte_[id + feld] = text(v);
        }
    }
    const json& daemmerung = t["twilight"];
    // Paired by index like the bodies; the rise through the depth is the field "begin", the
    // setting "end", as in "twilight.civil.begin".
    for (std::size_t i = 0; i < daemmerung.size() && i < ft.daemmerung.size(); ++i) {
        const std::string name = "twilight." + daemmerung[i]["name"].get<std::string>() + ".";
        const astro::Tageslauf& lauf = ft.daemmerung[i].lauf;
        for (const auto& [feld, v] : daemmerung[i].items()) {
            if (feld == "begin") werte_[name + feld] = Zeittext(lauf.auf, zeit);
            else if (feld == "end") werte_[name + feld] = Zeittext(lauf.unt, zeit);
            else if (!v.is_structured()) werte_[name + feld] = text(v);
        }
    }
}

// The pointer leads into the map and holds as long as this object does.
const std::string* Vorlagenwerte::Wert(const std::string& name) const {
    const auto it = werte_.find(name);
    return it == werte_.end() ? nullptr : &it->second;
}

// Scans from left to right, copying the text between placeholders into aus. Inserted values are
// not scanned again, so a value containing {{ cannot start another replacement.
std::string PlatzhalterErsetzen(std::string_view text, const Vorlagenwerte& werte, const std::string& datei,
                                std::uint32_t zeile, std::vector<std::string>& warnungen) {
    const auto warnen = [&](std::string_view platzhalter, const char* de, const char* en) {
        settings::IniStelle stelle;
        stelle.datei = datei;
        stelle.zeile = static_cast<long>(zeile);
        const std::string was = std::string(platform::Text("Platzhalter \"", "placeholder \"")) +
                                platform::Sichtbar(platzhalter) + "\": " + std::string(platform::Text(de, en));
        warnungen.push_back(
            settings::WarnZeile(stelle, was, platform::Text("bleibt stehen, wie er steht", "left as written")));
    };
    std::string aus;
    aus.reserve(text.size());
    std::size_t pos = 0;
    for (;;) {
        const std::size_t auf = text.find(kAuf, pos);
        if (auf == std::string_view::npos) break;
        aus.append(text.substr(pos, auf - pos));
        // Searching from auf + 2 lets "{{}}" close at once; its empty name is then looked up like
        // any other.
        const std::size_t zu = text.find(kZu, auf + 2);
        if (zu == std::string_view::npos) {
            // unterminated: the rest of the line as it is
            warnen(text.substr(auf), "ohne }} in seiner Zeile", "without }} on its line");
            // Puts pos back on the {{ so that the append after the loop copies the whole rest.
            pos = auf;
            break;
        }
        // In "{{a {{b}}" the second {{ comes before the first }}, so the whole piece is kept with
        // one warning and b is not replaced.
        const std::size_t innen = text.find(kAuf, auf + 2);
        if (innen != std::string_view::npos && innen < zu) {
            // nested: up to the first }} as it is
            warnen(text.substr(auf, zu + 2 - auf), "{{ in einem Platzhalter", "{{ inside a placeholder");
            aus.append(text.substr(auf, zu + 2 - auf));
            pos = zu + 2;
            continue;
        }
        const std::string name = Getrimmt(text.substr(auf + 2, zu - auf - 2));
        if (const std::string* w = werte.Wert(name)) {
            aus += HtmlMaskiert(*w);
        } else {
            warnen(text.substr(auf, zu + 2 - auf), "unbekannter Name", "unknown name");
            // Copied from the input, not from the trimmed name, so blanks inside the braces
            // survive.
            aus.append(text.substr(auf, zu + 2 - auf));
        }
        pos = zu + 2;
    }
    // With pos at the very end this appends nothing; substr accepts a start equal to the length.
    aus.append(text.substr(pos));
    return aus;
}

}  // namespace report
