#include "report/naechte_tafel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "astro/konstanten.h"
#include "platform/zeichensatz.h"
#include "report/html_form.h"
#include "report/json_form.h"
#include "report/lauf.h"
#include "report/werteformen.h"
#include "report/zeitraum.h"
#include "settings/zonenwahl.h"
#include "text/form.h"
#include "text/texte.h"

namespace report {

namespace {

using astro::JulDatum;
using lines::Nacht;
using lines::Nachtart;
using werte::Sprache;

constexpr long double kStundenJeTag = 24.0L;
constexpr int kDatumBreite = 13;   // "Fr 01.01.2027"
constexpr int kProzentBreite = 5;  // "Mond%"

// The local time of day [h] of an instant in a zone [h east].
float UhrStunden(JulDatum t, float zone) {
    const long double lokal = t + zone / kStundenJeTag + 0.5L;
    return static_cast<float>((lokal - std::floor(lokal)) * kStundenJeTag);
}

// The events of a night by their place in the line.
enum class Feld : uint8_t { Untergang, DaemmEnde, DaemmAnfang, Aufgang, MondAuf, MondUnt };
constexpr Feld kFelder[] = {Feld::Untergang, Feld::DaemmEnde, Feld::DaemmAnfang,
                            Feld::Aufgang,   Feld::MondAuf,   Feld::MondUnt};

std::vector<JulDatum> Zeiten(const Nacht& n, Feld f) {
    const auto eins = [](const std::optional<JulDatum>& t) {
        return t ? std::vector<JulDatum>{*t} : std::vector<JulDatum>{};
    };
    switch (f) {
        case Feld::Untergang: return eins(n.sonnenuntergang);
        case Feld::DaemmEnde: return eins(n.daemmerung_ende);
        case Feld::DaemmAnfang: return eins(n.daemmerung_anfang);
        case Feld::Aufgang: return eins(n.sonnenaufgang);
        case Feld::MondAuf: return n.mondaufgaenge;
        case Feld::MondUnt: break;
    }
    return n.monduntergaenge;
}

// Why a night has no event of the kind.
astro::OhneEreignis Grund(const Nacht& n, Feld f) {
    using astro::OhneEreignis;
    switch (f) {
        case Feld::Untergang:
        case Feld::Aufgang:
            // no sunset: the Sun stays up, or it is down at noon already
            return n.art == Nachtart::KeineNacht ? OhneEreignis::NieUnter : OhneEreignis::NieAuf;
        case Feld::DaemmEnde:
        case Feld::DaemmAnfang:
            if (n.art == Nachtart::KeineNacht || n.art == Nachtart::KeineDunkelheit) return OhneEreignis::NieUnter;
            return OhneEreignis::NieAuf;
        case Feld::MondAuf:
        case Feld::MondUnt: break;
    }
    if (!n.mondaufgaenge.empty() || !n.monduntergaenge.empty()) return OhneEreignis::NichtAmTag;
    return n.mond_oben ? OhneEreignis::NieUnter : OhneEreignis::NieAuf;
}

// The sign of a missing event: "-----" as the design's cells, or by its
// reason: up all night "*****", down all night "-----", not in this night
// blank; twilight "/////" when the Sun does not get that deep, "-----" when it
// stays that deep.
std::string Zeichen(const Nacht& n, Feld f, bool deutlich) {
    if (!deutlich) return "-----";
    const astro::OhneEreignis g = Grund(n, f);
    const bool daemmerung = f == Feld::DaemmEnde || f == Feld::DaemmAnfang;
    switch (g) {
        case astro::OhneEreignis::NieUnter: return daemmerung ? "/////" : "*****";
        case astro::OhneEreignis::NieAuf: return "-----";
        case astro::OhneEreignis::NichtAmTag: break;
    }
    return "";
}

// A length of time [h]: "10h 1m", "10:01" (also with 12-hour times).
std::string DauerText(double stunden, werte::Zeitformat z) {
    const werte::Zeitformat d = z == werte::Zeitformat::Klassisch ? z : werte::Zeitformat::H24;
    return text::UhrzeitText(static_cast<float>(stunden), d);
}

// The words of a night without its dark window, or "".
const char* Worte(const Nacht& n, Sprache s) {
    switch (n.art) {
        case Nachtart::KeineNacht: return text::Wort(s, "keine Nacht", "no night");
        case Nachtart::KeineDunkelheit: return text::Wort(s, "keine Dunkelheit", "no darkness");
        case Nachtart::GanzDunkel:
            if (n.dunkel.size() == 1 && n.dunkel.front() == n.mittage)
                return text::Wort(s, "ganztags dunkel", "dark all day");
            break;
        case Nachtart::Dunkel: break;
    }
    return "";
}

void Auffuellen(std::string& s, std::size_t breite) {
    if (s.size() < breite) s.append(breite - s.size(), ' ');
}

const char* const kKopfDe[] = {"SUnt.", "ED\xE4mm", "AD\xE4mm", "SAufg.", "MAufg.", "MUnt."};
const char* const kKopfEn[] = {"SSet", "Dusk", "Dawn", "SRise", "MRise", "MSet"};

// The headers in the report's character set (Windows-1252).
std::string Kopf(Feld f, Sprache s) {
    const std::size_t i = static_cast<std::size_t>(f);
    return s == Sprache::En ? kKopfEn[i] : kKopfDe[i];
}

// The depth [deg]: "18", "17.5".
std::string TiefeText(float tiefe_grad) {
    const long double t = static_cast<long double>(tiefe_grad);
    return text::ZahlText(t, 0, std::nearbyint(t) == t ? 0 : 1);
}

std::string Prozent(double p) { return std::to_string(static_cast<int>(std::nearbyint(p))); }

// The night's date, "YYYY-MM-DD".
std::string IsoTag(JulDatum tag) { return IsoDatum(tag, 0.0F); }

}  // namespace

lines::ZoneBeiFunktion UhrZone(const settings::EinstellungsSatz& e, float zone0) {
    return [&e, zone0](JulDatum t) { return settings::ZoneBei(e, t, zone0).zone; };
}

std::vector<Nacht> NaechteBerechnen(const Laufkontext& lauf, int64_t erster, int32_t anzahl,
                                    const lines::ZoneBeiFunktion& zone_bei) {
    lines::Nachtauftrag a;
    a.ort = lauf.einstellungen.Ort;
    a.tiefe_grad = lauf.einstellungen.DaemmTiefe;
    a.genau = lauf.genau.get();
    a.zone_bei = zone_bei;
    std::vector<Nacht> naechte;
    naechte.reserve(static_cast<std::size_t>(std::max(anzahl, 0)));
    for (int32_t i = 0; i < anzahl; ++i) naechte.push_back(lines::NachtBerechnen(a, static_cast<long double>(erster + i)));
    return naechte;
}

std::vector<Nacht> NaechteBerechnen(const Laufkontext& lauf, const Zeitraumkalender& k) {
    if (k.tage.empty()) return {};
    return NaechteBerechnen(lauf, k.tage.front().tag, static_cast<int32_t>(k.tage.size()),
                            UhrZone(lauf.einstellungen, k.tage.front().zone));
}

void NaechteSeite(const Laufkontext& lauf, Berichtschreiber& bericht, const Zeitraumkalender& k,
                  const std::vector<Nacht>& naechte) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    const Sprache s = e.Sprache;
    const werte::Textform form = e.Form();
    bericht.AusgabeZeile("<HR>");
    bericht.AusgabeZeile(NaechteTitel(s));
    bericht.AusgabeZeile(ZeitraumName(e, k) + ", " + e.Ort.Name + ", " + text::Wort(s, "Zeiten in ", "times in ") +
                         ZonenNamen(e, k));
    const lines::ZoneBeiFunktion zone = UhrZone(e, k.tage.empty() ? e.Zeitzone : k.tage.front().zone);
    const bool deutlich = e.Ereigniszeichen == werte::Ereigniszeichen::Deutlich;
    std::vector<std::string> zeilen = NaechteZeilen(naechte, zone, e.DaemmTiefe, form, deutlich);
    // the legend goes below the zone changes, as under the other blocks
    std::string legende;
    if (deutlich && !zeilen.empty()) {
        legende = zeilen.back();
        zeilen.pop_back();
    }
    for (const std::string& z : zeilen) bericht.AusgabeZeile(z);
    for (const Zonenwechsel& w : k.wechsel) bericht.AusgabeZeile(WechselZeile(e, w));
    if (!legende.empty()) bericht.AusgabeZeile(legende);
}

std::string NaechteTitel(Sprache s) { return text::Wort(s, "<B>Die N\xE4" "chte:</B>", "<B>The nights:</B>"); }

std::vector<std::string> NaechteZeilen(const std::vector<Nacht>& naechte, const lines::ZoneBeiFunktion& zone_bei,
                                       float tiefe_grad, const werte::Textform& form, bool deutlich) {
    const Sprache s = form.sprache;
    const int w = text::UhrzeitBreite(form.zeit);
    std::vector<std::string> zeilen;
    // the headers: the depth above the twilight pair
    std::string kopf1, kopf2;
    Auffuellen(kopf1, kDatumBreite);
    kopf2 = text::Wort(s, "Abend", "Evening");
    Auffuellen(kopf2, kDatumBreite);
    const std::string tiefe = TiefeText(tiefe_grad);
    for (const Feld f : kFelder) kopf2 += " " + text::Rechts(Kopf(f, s), w);
    kopf1 += " " + text::Rechts(text::Wort(s, "Sonne", "Sun"), w) + " " +
             text::Rechts(text::Wort(s, "D\xE4mm. ", "twil. ") + tiefe + "\xB0", 2 * w + 1) + " " +
             text::Rechts(text::Wort(s, "Sonne", "Sun"), w) + " " + text::Rechts(text::Wort(s, "Mond", "Moon"), w) +
             " " + text::Rechts(text::Wort(s, "Mond", "Moon"), w) + " " + text::Rechts(text::Wort(s, "Mond", "Moon"), kProzentBreite);
    kopf2 += " " + text::Rechts("%", kProzentBreite) + " " + text::Rechts(text::Wort(s, "dunkel", "dark"), w) + "  " +
             text::Wort(s, "Sonne unter -", "Sun below -") + tiefe + text::Wort(s, "\xB0 und Mond unter dem Horizont",
                                                                              "\xB0 and Moon below the horizon");
    zeilen.push_back(kopf1.substr(0, kopf1.find_last_not_of(' ') + 1));
    zeilen.push_back(kopf2);

    const auto zelle = [&](JulDatum t) { return text::UhrzeitZelle(UhrStunden(t, zone_bei(t)), form.zeit); };
    const auto fenster = [&](const lines::Zeitspanne& z) { return zelle(z.anfang) + "-" + zelle(z.ende); };
    for (const Nacht& n : naechte) {
        std::string z = text::WochentagText(n.tag, 0.0F, s) + " " + text::DatumText(n.tag, 0.0F, s);
        Auffuellen(z, kDatumBreite);
        std::size_t folgen = n.dunkel.size() > 1 ? n.dunkel.size() - 1 : 0;
        for (const Feld f : kFelder) {
            const std::vector<JulDatum> t = Zeiten(n, f);
            z += " " + (t.empty() ? text::Rechts(Zeichen(n, f, deutlich), w) : zelle(t.front()));
            if (t.size() > 1) folgen = std::max(folgen, t.size() - 1);
        }
        z += " " + text::Rechts(Prozent(n.mond_beleuchtet_prozent), kProzentBreite);
        z += " " + text::Rechts(DauerText(n.dunkel_stunden, form.zeit), w) + "  ";
        const std::string worte = Worte(n, s);
        if (!worte.empty()) {
            z += worte;
        } else if (!n.dunkel.empty()) {
            z += fenster(n.dunkel.front());
        }
        zeilen.push_back(z.substr(0, z.find_last_not_of(' ') + 1));
        // the second and further events and windows of the night, each below its column
        for (std::size_t j = 1; j <= folgen; ++j) {
            std::string f;
            Auffuellen(f, kDatumBreite);
            for (const Feld feld : kFelder) {
                const std::vector<JulDatum> t = Zeiten(n, feld);
                f += " " + (j < t.size() ? zelle(t[j]) : std::string(static_cast<std::size_t>(w), ' '));
            }
            Auffuellen(f, f.size() + 1 + kProzentBreite + 1 + static_cast<std::size_t>(w) + 2);
            if (worte.empty() && j < n.dunkel.size()) f += fenster(n.dunkel[j]);
            zeilen.push_back(f.substr(0, f.find_last_not_of(' ') + 1));
        }
    }
    if (deutlich)
        zeilen.push_back(text::Wort(s,
                                    "***** die ganze Nacht \xFC" "ber dem Horizont, ----- die ganze Nacht darunter, "
                                    "leer: nicht in dieser Nacht; D\xE4mmerung: ///// die Sonne kommt nicht so tief, "
                                    "----- sie bleibt so tief",
                                    "***** above the horizon all night, ----- below it all night, blank: not in this "
                                    "night; twilight: ///// the Sun does not get that deep, ----- it stays that deep"));
    return zeilen;
}

std::string NaechteHtml(const std::vector<Nacht>& naechte, const lines::ZoneBeiFunktion& zone_bei, float tiefe_grad,
                        const werte::Textform& form, bool deutlich) {
    const Sprache s = form.sprache;
    const auto utf8 = [](std::string_view cp1252) { return HtmlText(platform::Cp1252NachUtf8(std::string(cp1252))); };
    const auto zeit = [&](JulDatum t) {
        const float zone = zone_bei(t);
        const float h = UhrStunden(t, zone);
        return "<time datetime=\"" + HtmlZeitpunkt(t, h, zone) + "\">" + HtmlText(UhrzeitText(h, form.zeit)) +
               "</time>";
    };
    const std::string tiefe = TiefeText(tiefe_grad);
    std::string h = "<table class=\"zylmarek zyl-naechte\">\n<caption>" +
                    utf8(text::Wort(s, "Die N\xE4" "chte", "The nights")) + "</caption>\n<thead><tr><th scope=\"col\">" +
                    utf8(text::Wort(s, "Abend", "Evening")) + "</th>";
    static const char* const kLangDe[] = {"Sonnenuntergang", "Ende der Dämmerung", "Beginn der Dämmerung",
                                          "Sonnenaufgang",   "Mondaufgang",        "Monduntergang"};
    static const char* const kLangEn[] = {"Sunset", "End of twilight", "Begin of twilight", "Sunrise", "Moonrise",
                                          "Moonset"};
    for (const Feld f : kFelder) {
        const std::size_t i = static_cast<std::size_t>(f);
        h += "<th scope=\"col\">" + HtmlText(s == Sprache::En ? kLangEn[i] : kLangDe[i]);
        if (f == Feld::DaemmEnde || f == Feld::DaemmAnfang) h += " (" + tiefe + "\xC2\xB0)";
        h += "</th>";
    }
    h += "<th scope=\"col\">" + utf8(text::Wort(s, "Mond beleuchtet", "Moon illuminated")) + "</th><th scope=\"col\">" +
         utf8(text::Wort(s, "dunkel", "dark")) + "</th><th scope=\"col\">" +
         utf8(text::Wort(s, "dunkle Zeit", "dark window")) + "</th></tr></thead>\n<tbody>\n";
    for (const Nacht& n : naechte) {
        h += "<tr><th scope=\"row\">" + utf8(text::WochentagText(n.tag, 0.0F, s) + " " + text::DatumText(n.tag, 0.0F, s)) +
             "</th>";
        for (const Feld f : kFelder) {
            const std::vector<JulDatum> t = Zeiten(n, f);
            h += "<td>";
            if (t.empty()) h += HtmlText(Zeichen(n, f, deutlich));
            for (std::size_t j = 0; j < t.size(); ++j) h += (j > 0 ? "<br>" : "") + zeit(t[j]);
            h += "</td>";
        }
        h += "<td>" + Prozent(n.mond_beleuchtet_prozent) + "\xC2\xA0%</td><td>" +
             HtmlText(DauerText(n.dunkel_stunden, form.zeit)) + "</td><td>";
        const std::string worte = Worte(n, s);
        if (!worte.empty()) {
            h += utf8(worte);
        } else {
            for (std::size_t j = 0; j < n.dunkel.size(); ++j)
                h += (j > 0 ? "<br>" : "") + zeit(n.dunkel[j].anfang) + "\xE2\x80\x93" + zeit(n.dunkel[j].ende);
        }
        h += "</td></tr>\n";
    }
    h += "</tbody>\n</table>";
    return h;
}

nlohmann::ordered_json NaechteJson(const std::vector<Nacht>& naechte, const lines::ZoneBeiFunktion& zone_bei) {
    using json = nlohmann::ordered_json;
    static constexpr const char* kNamen[] = {"sunset", "dusk", "dawn", "sunrise", "moonrise", "moonset"};
    const auto zeitpunkt = [&](JulDatum t) { return IsoZeitpunkt(t, zone_bei(t)); };
    json liste = json::array();
    for (const Nacht& n : naechte) {
        json j;
        j["date"] = IsoTag(n.tag);
        for (const Feld f : kFelder) {
            const std::vector<JulDatum> t = Zeiten(n, f);
            const char* name = kNamen[static_cast<std::size_t>(f)];
            if (t.empty()) {
                j[name] = json{{"none", OhneWort(Grund(n, f))}};
            } else if (t.size() == 1) {
                j[name] = zeitpunkt(t.front());
            } else {
                json mehrere = json::array();
                for (const JulDatum x : t) mehrere.push_back(zeitpunkt(x));
                j[name] = std::move(mehrere);
            }
        }
        j["moon_illuminated_percent"] = std::nearbyint(n.mond_beleuchtet_prozent * 10.0) / 10.0 + 0.0;
        json dunkel = json::array();
        for (const lines::Zeitspanne& z : n.dunkel)
            dunkel.push_back(json{{"begin", zeitpunkt(z.anfang)}, {"end", zeitpunkt(z.ende)}});
        j["dark"] = std::move(dunkel);
        j["dark_hours"] = std::nearbyint(n.dunkel_stunden * 1000.0) / 1000.0 + 0.0;
        liste.push_back(std::move(j));
    }
    return liste;
}

std::string NaechteCsv(const std::vector<Nacht>& naechte, const lines::ZoneBeiFunktion& zone_bei) {
    const auto uhr = [&](JulDatum t) { return IsoUhrzeit(t, zone_bei(t)); };
    std::string aus = "date,sunset,dusk,dawn,sunrise,moonrise,moonset,moon_illuminated_percent,dark,dark_hours\r\n";
    for (const Nacht& n : naechte) {
        std::string zeile = IsoTag(n.tag);
        for (const Feld f : kFelder) {
            const std::vector<JulDatum> t = Zeiten(n, f);
            zeile += ',';
            if (t.empty()) zeile += OhneWort(Grund(n, f));
            for (std::size_t j = 0; j < t.size(); ++j) zeile += (j > 0 ? " " : "") + uhr(t[j]);
        }
        const nlohmann::ordered_json p = std::nearbyint(n.mond_beleuchtet_prozent * 10.0) / 10.0 + 0.0;
        zeile += "," + p.dump() + ",";
        for (std::size_t j = 0; j < n.dunkel.size(); ++j)
            zeile += (j > 0 ? " " : "") + uhr(n.dunkel[j].anfang) + "-" + uhr(n.dunkel[j].ende);
        const nlohmann::ordered_json d = std::nearbyint(n.dunkel_stunden * 1000.0) / 1000.0 + 0.0;
        zeile += "," + d.dump();
        aus += zeile + "\r\n";
    }
    return aus;
}

std::string NaechteCsvName(const std::string& csv_name) {
    const std::size_t ordner = csv_name.find_last_of("/\\");
    const std::size_t punkt = csv_name.find_last_of('.');
    // a dot that begins the file's name (".csv") is no extension's
    const std::size_t name = ordner == std::string::npos ? 0 : ordner + 1;
    const bool endung = punkt != std::string::npos && punkt > name;
    if (!endung) return csv_name + "-naechte";
    return csv_name.substr(0, punkt) + "-naechte" + csv_name.substr(punkt);
}

}  // namespace report
