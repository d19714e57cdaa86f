/*
 * Makes the nights of a period page and writes them out in four forms: fixed-width lines, an HTML
 * table, a JSON list and CSV rows. While the page computes its dates, a night is made as soon as
 * the date after it is done, so that crossings already found on both dates can be handed to the
 * night search. The finished nights collect in w.naechte in the order of those calls, and the
 * forms print them in that order. The four forms share one list of event places and the same two
 * questions per place: which instants the night has there, and, if none, why. Clock times come
 * from a zone function asked for the very instant shown, so a night with a clock change shows both
 * offsets.
 */
#include "report/naechte_tafel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "astro/konstanten.h"
#include "astro/numerik.h"
#include "platform/zeichensatz.h"
#include "lines/alle_ereignisse.h"
#include "report/html_form.h"
#include "report/json_form.h"
#include "report/json_schreiber.h"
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
    // A Julian date begins at noon, so half a day is added to make the whole part change at
    // midnight. A fraction of .75 is 06:00 UT: with zone +1 the sum is .75 + .0417 + .5 = 1.2917,
    // whose fraction times 24 gives 7 h. Floor, unlike a cast, keeps the fraction positive for
    // negative dates too.
    const long double lokal = t + zone / kStundenJeTag + 0.5L;
    return static_cast<float>((lokal - std::floor(lokal)) * kStundenJeTag);
}

// The events of a night by their place in the line.
enum class Feld : uint8_t { Untergang, DaemmEnde, DaemmAnfang, Aufgang, MondAuf, MondUnt };
// The columns in print order, the same as the order of the enum. The headers, HTML classes and
// JSON names are arrays indexed by the enum's value, and the CSV header row is a fixed string in
// this order, so a new or moved place must be changed in all of them together.
constexpr Feld kFelder[] = {Feld::Untergang, Feld::DaemmEnde, Feld::DaemmAnfang,
                            Feld::Aufgang,   Feld::MondAuf,   Feld::MondUnt};

// Brings the optional single events and the Moon's lists to one shape, so that the forms treat the
// six places alike. An empty vector means that the night has no such event; the forms then ask
// Grund or Zeichen for the reason.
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
    // Only meaningful for a place where Zeiten gives nothing: the kind of night alone decides for
    // the Sun, without a look at whether the event exists.
    switch (f) {
        case Feld::Untergang:
        case Feld::Aufgang:
            // no sunset: the Sun stays up, or it is down at noon already
            return n.art == Nachtart::KeineNacht ? OhneEreignis::NieUnter : OhneEreignis::NieAuf;
        case Feld::DaemmEnde:
        case Feld::DaemmAnfang:
            // The twilight depth is missed in two kinds of night: when the Sun does not set, and
            // when it sets but stays above the depth. In the others a missing twilight event means
            // that the Sun stays below the depth.
            if (n.art == Nachtart::KeineNacht || n.art == Nachtart::KeineDunkelheit) return OhneEreignis::NieUnter;
            return OhneEreignis::NieAuf;
        case Feld::MondAuf:
        case Feld::MondUnt: break;
    }
    // One rise or set is enough to show that the Moon crossed the horizon in this night, so the
    // other event is merely outside it. Without a crossing the Moon stayed on one side, and
    // mond_oben tells which.
    if (!n.mondaufgaenge.empty() || !n.monduntergaenge.empty()) return OhneEreignis::NichtAmTag;
    return n.mond_oben ? OhneEreignis::NieUnter : OhneEreignis::NieAuf;
}

// The sign of a missing event: "-----" as the day page's cells, or by its
// reason: up all night "*****", down all night "-----", not in this night
// blank; twilight "/////" when the Sun does not get that deep, "-----" when it
// stays that deep.
std::string Zeichen(const Nacht& n, Feld f, bool deutlich) {
    if (!deutlich) return "-----";
    const astro::OhneEreignis g = Grund(n, f);
    // The same reason has two signs: for the horizon "up all night" is stars, for the twilight
    // depth it is slashes, since the Sun may well have set and yet not have got so deep.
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
    // A length has no half of the day, so the 12-hour form is replaced by the 24-hour one; the
    // classic form stays as it is.
    const werte::Zeitformat d = z == werte::Zeitformat::Klassisch ? z : werte::Zeitformat::H24;
    return text::UhrzeitText(static_cast<float>(stunden), d);
}

// The words of a night without its dark window, or "".
const char* Worte(const Nacht& n, Sprache s) {
    switch (n.art) {
        case Nachtart::KeineNacht: return text::Wort(s, "keine Nacht", "no night");
        case Nachtart::KeineDunkelheit: return text::Wort(s, "keine Dunkelheit", "no darkness");
        case Nachtart::GanzDunkel:
            // The words stand for the whole span from noon to noon, so they fit only when the one
            // dark window equals mittage. If the window is shorter or there are several, the
            // result is "" and the forms list the windows instead.
            if (n.dunkel.size() == 1 && n.dunkel.front() == n.mittage)
                return text::Wort(s, "ganztags dunkel", "dark all day");
            break;
        case Nachtart::Dunkel: break;
    }
    return "";
}

// Pads on the right and never cuts: a longer text stays whole and pushes the columns after it.
// Bytes are counted, which equals characters here because the page's text is Windows-1252, one
// byte to a character.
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

// The Sun's altitude at the depth [deg], signed: "-18", "-17.5", "+5"; a
// depth beyond 90 deg as the nights take it, held to 90.
std::string HoeheText(float tiefe_grad) {
    // std::clamp hands a NaN back unchanged, so it is caught first and shown as 90.
    const float t = std::isnan(tiefe_grad) ? 90.0F : std::clamp(tiefe_grad, -90.0F, 90.0F);
    // A depth counts downwards and an altitude upwards, hence the change of sign: a depth of 18
    // becomes "-18", a depth of -5 becomes "+5". The decimal is allowed only when the value is not
    // whole, so 17.5 keeps its half and 18 gets no ".0".
    const long double h = -static_cast<long double>(t);
    const std::string betrag = text::ZahlText(std::fabs(h), 0, std::nearbyint(h) == h ? 0 : 1);
    return (h > 0 ? "+" : "-") + betrag;
}

// Rounds a half to the even neighbour in the default rounding mode: 12.5 gives 12 and 13.5 gives
// 14.
std::string Prozent(double p) { return std::to_string(static_cast<int>(std::nearbyint(p))); }

// The night's date, "YYYY-MM-DD".
std::string IsoTag(JulDatum tag) { return IsoDatum(tag, 0.0F); }

// The crossings of a body's date of the page: its line's events and the
// further ones, or why there are none.
lines::Tagesuebergaenge Uebergaenge(const astro::Tageslauf& lauf, const std::vector<astro::Tagesereignis>& weitere) {
    // The line of a date holds one rise and one set; a second one on the same date comes in
    // weitere. Both sources go into the same two lists, first the line's event, then the further
    // ones in their given order.
    lines::Tagesuebergaenge t;
    if (lauf.auf.Da()) t.auf.push_back(lauf.auf.Zeitpunkt());
    if (lauf.unt.Da()) t.unt.push_back(lauf.unt.Zeitpunkt());
    for (const astro::Tagesereignis& e : weitere) {
        // The further events may include culminations and places without an event; neither is a
        // crossing of the horizon or depth.
        if (!e.ereignis.Da() || e.art == astro::Ereignisart::Kulm) continue;
        (e.art == astro::Ereignisart::Auf ? t.auf : t.unt).push_back(e.ereignis.Zeitpunkt());
    }
    // The reason is filled in only when there is no crossing at all. The rise is certainly missing
    // at this point, so its reason can be asked for.
    if (t.auf.empty() && t.unt.empty()) t.ohne = lauf.auf.Grund();
    return t;
}

// The page's dates by their day numbers: the index of tag in a list sorted by it, or none.
template <typename T>
const T* DatumIn(const std::vector<T>& liste, int64_t tag) {
    // Binary search, so the list must be sorted by tag in rising order. lower_bound gives the
    // first entry not before tag, which is a later date when tag itself is not there; the
    // comparison after it turns that case into null. The pointer is good only as long as the list
    // does not grow.
    const auto it = std::lower_bound(liste.begin(), liste.end(), tag, [](const T& x, int64_t t) { return x.tag < t; });
    return it != liste.end() && it->tag == tag ? &*it : nullptr;
}

// The crossings the page found: the Sun's and the Moon's blocks where their
// lines have every event of the date, the twilight block where DaemmTiefe is
// one of its depths (rounded to whole degrees in the default mode, as its
// search takes it).
lines::Nachtvorgabe VorgabeVon(const Laufkontext& lauf, const Zeitraumwerte& w) {
    // These stay null when the page has no block for the body; the function below then answers
    // with nothing for it.
    const Koerperblock* sonne = nullptr;
    const Koerperblock* mond = nullptr;
    for (const Koerperblock& b : w.bloecke) {
        if (b.koerper == astro::Koerper::Sonne) sonne = &b;
        if (b.koerper == astro::Koerper::Mond) mond = &b;
    }
    static constexpr float kTiefen[kDaemmerungsTiefen] = {6.0F, 12.0F, 18.0F};
    // The exact comparison of floats works because 6, 12 and 18 are represented exactly. With
    // DaemmTiefe 17.6 the default mode rounds to 18 and takes index 2 of the twilight block; the
    // precise mode compares 17.6 itself, finds no match and leaves the index at -1.
    const float tiefe = lauf.genau ? lauf.einstellungen.DaemmTiefe
                                   : static_cast<float>(astro::RundeGerade(double(lauf.einstellungen.DaemmTiefe)));
    int daemmerung = -1;
    for (int i = 0; i < kDaemmerungsTiefen; ++i)
        if (kTiefen[i] == tiefe) daemmerung = i;
    // The function keeps references to lauf and w and pointers into w.bloecke. It must therefore
    // not outlive them or be used after the list of blocks has grown.
    return [&lauf, &w, sonne, mond, daemmerung](lines::Nachtkoerper k,
                                                 int64_t tag) -> std::optional<lines::Tagesuebergaenge> {
        const Zeitraumdatum* d = DatumIn(w.kalender.tage, tag);
        // A date outside the period has no entry in the calendar. The empty optional says that the
        // page knows nothing of it, which differs from a filled answer with no crossings and a
        // reason.
        if (d == nullptr) return std::nullopt;
        if (k == lines::Nachtkoerper::Daemmerung) {
            const Daemmerungstag* t = daemmerung < 0 ? nullptr : DatumIn(w.daemmerung, tag);
            if (t == nullptr) return std::nullopt;
            const auto i = static_cast<std::size_t>(daemmerung);
            return Uebergaenge(t->lauf[i], t->weitere[i]);
        }
        const Koerperblock* b = k == lines::Nachtkoerper::Mond ? mond : sonne;
        const Koerpertag* t = b == nullptr ? nullptr : DatumIn(b->tage, tag);
        // An incomplete set of crossings would pass for the full one, so the block's line counts
        // only if its run was computed and each event of the date is known to be in it. Otherwise
        // the answer is empty, as for a body without a block.
        if (t == nullptr || !t->werte.berechnet.Hat(werte::Groesse::Lauf) ||
            !lines::AlleEreignisseBekannt(lauf.genau.get(), b->koerper, d->jd, d->zone))
            return std::nullopt;
        return Uebergaenge(t->werte.lauf, t->weitere);
    };
}

// The depth goes in as set, not rounded, along with the mode: genau is null in the default mode.
// The order borrows that pointer from the run, and w.uhr must be filled before this is called.
lines::Nachtauftrag AuftragVon(const Laufkontext& lauf, const Zeitraumwerte& w) {
    lines::Nachtauftrag a;
    a.ort = lauf.einstellungen.Ort;
    a.tiefe_grad = lauf.einstellungen.DaemmTiefe;
    a.genau = lauf.genau.get();
    a.zone_bei = w.uhr;
    return a;
}

}  // namespace

// The function returned keeps a reference to the settings, which must outlive it. From the
// calendar it takes copies, so k may go.
lines::ZoneBeiFunktion UhrZone(const settings::EinstellungsSatz& e, const Zeitraumkalender& k) {
    const float zone0 = k.tage.empty() ? e.Zeitzone : k.tage.front().zone;
    if (k.tage.empty()) return [&e, zone0](JulDatum t) { return settings::ZoneBei(e, t, zone0).zone; };
    // within the period the offset is the first date's until the first change,
    // and so on; beyond it the settings' rules. Each step: from when [JD, UT], which zone.
    const Zeitraumdatum& erster = k.tage.front();
    // The first step begins with the first date. If the clock changes on that very date, its
    // opening offset is the one before the change: with a change from +1 to +2 the steps are +1
    // from the start of the date and +2 from the instant of the change.
    std::vector<std::pair<JulDatum, float>> stufen{
        {erster.anfang, erster.wechsel < 0 ? zone0 : k.wechsel[static_cast<std::size_t>(erster.wechsel)].vorher}};
    // The lookup below is a binary search, so the changes must come in order of time.
    for (const Zonenwechsel& w : k.wechsel) stufen.emplace_back(w.zeitpunkt, w.nachher);
    const JulDatum ende = k.tage.back().ende;
    return [&e, zone0, stufen = std::move(stufen), ende](JulDatum t) {
        // Written as a negation so that a NaN also goes to the settings' rules. The end is
        // exclusive: the instant ende already lies beyond the period.
        if (!(t >= stufen.front().first && t < ende)) return settings::ZoneBei(e, t, zone0).zone;
        // upper_bound finds the first step that begins after t, and the one before it is in force.
        // An instant equal to a change thus has the new offset. There is a step before, since t is
        // not earlier than the first one.
        const auto it = std::upper_bound(stufen.begin(), stufen.end(), t,
                                         [](JulDatum x, const std::pair<JulDatum, float>& s) { return x < s.first; });
        return std::prev(it)->second;
    };
}

void NachtNachDatum(const Laufkontext& lauf, Zeitraumwerte& w, std::size_t i) {
    // Date 0 has no date before it. An i equal to the number of dates is allowed and makes the
    // last night.
    if (i == 0 || i > w.kalender.tage.size()) return;
    lines::Nachtauftrag a = AuftragVon(lauf, w);
    // Made anew for each night, because it holds pointers into w.bloecke, which are not to be kept
    // from one date to the next.
    a.vorgabe = VorgabeVon(lauf, w);
    // The night is appended, so i has to run upwards and come once for each value; a repeated call
    // would put the same night into the table twice.
    w.naechte.push_back(lines::NachtBerechnen(a, static_cast<long double>(w.kalender.tage[i - 1].tag)));
}

void NaechteAbschliessen(const Laufkontext& lauf, Zeitraumwerte& w) {
    if (w.kalender.tage.empty()) return;
    // The date after the last one is not in the calendar, so the page's crossings answer with
    // nothing for it while those of the last date are still used.
    NachtNachDatum(lauf, w, w.kalender.tage.size());
}

void NaechteSeite(const Laufkontext& lauf, Berichtschreiber& bericht, const Zeitraumwerte& w, HtmlTafeln* html) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    const Zeitraumkalender& k = w.kalender;
    const Sprache s = e.Sprache;
    const werte::Textform form = e.Form();
    // Used twice: as the heading line of the fixed-width page and as a line of the HTML caption.
    const std::string ueberschrift =
        ZeitraumName(e, k) + ", " + e.Ort.Name + ", " + text::Wort(s, "Zeiten in ", "times in ") + ZonenNamen(e, k);
    bericht.AusgabeZeile("<HR>");
    // The literal is split after \xE4 because a hex escape takes in every hex digit that follows,
    // and the c of "chte" is one.
    bericht.AusgabeZeile(text::Wort(s, "<B>Die N\xE4" "chte:</B>", "<B>The nights:</B>"));
    bericht.AusgabeZeile(ueberschrift);
    const bool deutlich = form.zeichen == werte::Ereigniszeichen::Deutlich;
    // the depth as the mode takes it: in the default mode rounded to whole degrees
    const float tiefe = lauf.genau ? e.DaemmTiefe : static_cast<float>(astro::RundeGerade(double(e.DaemmTiefe)));
    // Here the depth only labels the table; the nights in w.naechte are already computed.
    std::vector<std::string> zeilen = NaechteZeilen(w.naechte, w.uhr, tiefe, form);
    // the legend goes below the zone changes, as under the other blocks
    if (deutlich) zeilen.pop_back();
    for (const std::string& z : zeilen) bericht.AusgabeZeile(z);
    for (const Zonenwechsel& z : k.wechsel) bericht.AusgabeZeile(WechselZeile(e, z));
    if (deutlich) bericht.AusgabeZeile(LegendeNaechte(s));
    if (html == nullptr) return;
    std::vector<std::string> titel;
    // the page's title, where no table before took it
    if (w.bloecke.empty() && w.daemmerung.empty()) {
        titel.push_back(std::string(text::Wort(s, "Auf-, Unterg\xE4nge und Kulminationen f\xFCr ",
                                               "Rising, setting and culmination for ")) +
                        e.Ort.Name);
    }
    titel.push_back(text::Wort(s, "Die N\xE4" "chte", "The nights"));
    titel.push_back(ueberschrift);
    // The caption takes the zone changes and the legend that stand below the table on the
    // fixed-width page.
    for (const Zonenwechsel& z : k.wechsel) titel.push_back(WechselZeile(e, z));
    if (deutlich) titel.push_back(LegendeNaechte(s));
    html->RoheTafel(NaechteHtml(w.naechte, w.uhr, tiefe, form, titel));
}

std::string LegendeNaechte(Sprache s) {
    return text::Wort(s,
                      "***** die ganze Nacht \xFC" "ber dem Horizont, ----- die ganze Nacht darunter, "
                      "leer: nicht in dieser Nacht; D\xE4mmerung: ///// die Sonne kommt nicht so tief, "
                      "----- sie bleibt so tief",
                      "***** above the horizon all night, ----- below it all night, blank: not in this "
                      "night; twilight: ///// the Sun does not get that deep, ----- it stays that deep");
}

std::vector<std::string> NaechteZeilen(const std::vector<Nacht>& naechte, const lines::ZoneBeiFunktion& zone_bei,
                                       float tiefe_grad, const werte::Textform& form) {
    const Sprache s = form.sprache;
    const bool deutlich = form.zeichen == werte::Ereigniszeichen::Deutlich;
    // The width of a time cell follows the time format, and the headers, signs and blanks are all
    // set to it, so the columns stay in line in each format.
    const int w = text::UhrzeitBreite(form.zeit);
    std::vector<std::string> zeilen;
    // the headers: the bodies and the depth above the labels
    const std::string hoehe = HoeheText(tiefe_grad);
    const std::string sonne = text::Wort(s, "Sonne", "Sun");
    const std::string mond = text::Wort(s, "Mond", "Moon");
    std::string kopf1;
    Auffuellen(kopf1, kDatumBreite);
    std::string daemm = text::Wort(s, "D\xE4mm. ", "twil. ");
    daemm += hoehe;
    daemm += '\xB0';
    // The upper header spans the columns below it: the twilight text covers dusk, dawn and the
    // blank between them, 2 * w + 1 characters, which is 11 for a width of 5.
    for (const std::string& k : {text::Rechts(sonne, w), text::Rechts(daemm, 2 * w + 1), text::Rechts(sonne, w),
                                 text::Rechts(mond, w), text::Rechts(mond, w), text::Rechts(mond, kProzentBreite)}) {
        kopf1 += ' ';
        kopf1 += k;
    }
    std::string kopf2 = text::Wort(s, "Abend", "Evening");
    Auffuellen(kopf2, kDatumBreite);
    for (const Feld f : kFelder) {
        kopf2 += ' ';
        kopf2 += text::Rechts(Kopf(f, s), w);
    }
    kopf2 += ' ';
    kopf2 += text::Rechts("%", kProzentBreite);
    kopf2 += ' ';
    kopf2 += text::Rechts(text::Wort(s, "dunkel", "dark"), w);
    kopf2 += "  ";
    kopf2 += text::Wort(s, "Sonne unter ", "Sun below ");
    kopf2 += hoehe;
    kopf2 += text::Wort(s, "\xB0 und Mond unter dem Horizont", "\xB0 and Moon below the horizon");
    zeilen.push_back(kopf1);
    zeilen.push_back(kopf2);

    // The zone is asked for each instant and not once per night, so times before and after a clock
    // change carry their own offset.
    const auto zelle = [&](JulDatum t) { return text::UhrzeitZelle(UhrStunden(t, zone_bei(t)), form.zeit); };
    for (const Nacht& n : naechte) {
        // a window as begin-end; of two or more each with its length (the column has their sum)
        const auto fenster = [&](const lines::Zeitspanne& z) {
            std::string f = zelle(z.anfang) + "-" + zelle(z.ende);
            // The length comes from the instants, not from the clock times shown: a window of 0.25
            // days is 6 h even if the clock is set forward within it and begin and end look 7 h
            // apart.
            if (n.dunkel.size() > 1)
                f += " (" + text::Rechts(DauerText(double((z.ende - z.anfang) * kStundenJeTag), form.zeit), w) + ")";
            return f;
        };
        // The zone is 0 because n.tag names a calendar date; the site's offset must not move it.
        std::string z = text::WochentagText(n.tag, 0.0F, s) + " " + text::DatumText(n.tag, 0.0F, s);
        Auffuellen(z, kDatumBreite);
        // The number of continuation lines is the largest count among the windows and events, less
        // one: two moonrises and three windows give two lines. The test comes before the
        // subtraction, since an unsigned 0 - 1 would wrap to a huge number.
        std::size_t folgen = n.dunkel.size() > 1 ? n.dunkel.size() - 1 : 0;
        for (const Feld f : kFelder) {
            const std::vector<JulDatum> t = Zeiten(n, f);
            z += ' ';
            z += t.empty() ? text::Rechts(Zeichen(n, f, deutlich), w) : zelle(t.front());
            if (t.size() > 1) folgen = std::max(folgen, t.size() - 1);
        }
        z += ' ';
        z += text::Rechts(Prozent(n.mond_beleuchtet_prozent), kProzentBreite);
        z += ' ';
        z += text::Rechts(DauerText(n.dunkel_stunden, form.zeit), w);
        z += "  ";
        const std::string worte = Worte(n, s);
        // The words take the place of the windows, so a night has one or the other in the last
        // column.
        if (!worte.empty()) {
            z += worte;
        } else if (!n.dunkel.empty()) {
            z += fenster(n.dunkel.front());
        }
        // Cuts the blanks at the end, which the blank sign or a missing window would leave.
        zeilen.push_back(z.substr(0, z.find_last_not_of(' ') + 1));
        // the second and further events and windows of the night, each below its column
        for (std::size_t j = 1; j <= folgen; ++j) {
            std::string f;
            Auffuellen(f, kDatumBreite);
            for (const Feld feld : kFelder) {
                const std::vector<JulDatum> t = Zeiten(n, feld);
                f += ' ';
                // A column without a further event is filled with blanks of the cell's width, so
                // that the later columns keep their place.
                f += j < t.size() ? zelle(t[j]) : std::string(static_cast<std::size_t>(w), ' ');
            }
            // Steps over the illumination and the dark hours, which belong to the night as a
            // whole: 1 + 5 + 1 + w + 2 blanks, 14 for a width of 5. The sum must match what the
            // night's first line puts there.
            Auffuellen(f, f.size() + 1 + kProzentBreite + 1 + static_cast<std::size_t>(w) + 2);
            if (worte.empty() && j < n.dunkel.size()) f += fenster(n.dunkel[j]);
            zeilen.push_back(f.substr(0, f.find_last_not_of(' ') + 1));
        }
    }
    if (deutlich) zeilen.push_back(LegendeNaechte(s));
    return zeilen;
}

std::vector<std::string> NaechteHtml(const std::vector<Nacht>& naechte, const lines::ZoneBeiFunktion& zone_bei,
                                     float tiefe_grad, const werte::Textform& form,
                                     const std::vector<std::string>& titel) {
    const Sprache s = form.sprache;
    const bool deutlich = form.zeichen == werte::Ereigniszeichen::Deutlich;
    // The attribute carries the instant with its offset for programs, the text the clock time in
    // the chosen format; both use the same zone.
    const auto zeit = [&](JulDatum t) {
        const float zone = zone_bei(t);
        const float h = UhrStunden(t, zone);
        return "<time datetime=\"" + HtmlZeitpunkt(t, h, zone) + "\">" + HtmlText(UhrzeitText(h, form.zeit)) +
               "</time>";
    };
    static constexpr const char* kKlassen[] = {"sonnenuntergang", "daemmerung-ende", "daemmerung-beginn",
                                               "sonnenaufgang",   "mondaufgang",     "monduntergang"};
    static constexpr const char* kLangDe[] = {"Sonnenuntergang", "Ende der D\xE4mmerung", "Beginn der D\xE4mmerung",
                                              "Sonnenaufgang",   "Mondaufgang",          "Monduntergang"};
    static constexpr const char* kLangEn[] = {"Sunset", "End of twilight", "Begin of twilight", "Sunrise", "Moonrise",
                                              "Moonset"};
    const std::string hoehe = HoeheText(tiefe_grad);
    std::vector<std::string> z;
    z.push_back("<div class=\"zylmarek-rahmen\">");
    z.push_back("<table class=\"zylmarek naechte zeitraum\">");
    std::string c = "<caption>";
    // Each title is escaped by itself and the breaks are added afterwards, so that they stay
    // markup.
    for (std::size_t i = 0; i < titel.size(); ++i) c += (i > 0 ? "<br>" : "") + HtmlText(titel[i]);
    z.push_back(c + "</caption>");
    z.push_back("<thead>");
    std::string kopf = std::string("<tr><th scope=\"col\" class=\"name\">") + text::Wort(s, "Abend", "Evening") +
                       "</th>";
    for (const Feld f : kFelder) {
        const auto i = static_cast<std::size_t>(f);
        kopf += std::string("<th scope=\"col\" class=\"") + kKlassen[i] + "\">" +
                HtmlText(s == Sprache::En ? kLangEn[i] : kLangDe[i]);
        if (f == Feld::DaemmEnde || f == Feld::DaemmAnfang) kopf += " (" + hoehe + "\xB0)";
        kopf += "</th>";
    }
    kopf += std::string("<th scope=\"col\" class=\"mond-beleuchtet\">") +
            text::Wort(s, "Mond beleuchtet", "Moon illuminated") + "</th><th scope=\"col\" class=\"dunkel\">" +
            text::Wort(s, "dunkel", "dark") + "</th><th scope=\"col\" class=\"dunkelfenster\">" +
            text::Wort(s, "dunkle Zeit", "dark window") + "</th></tr>";
    z.push_back(kopf);
    z.push_back("</thead>");
    z.push_back("<tbody>");
    for (const Nacht& n : naechte) {
        std::string zeile = "<tr><th scope=\"row\" class=\"name\">" +
                            HtmlText(text::WochentagText(n.tag, 0.0F, s) + " " + text::DatumText(n.tag, 0.0F, s)) +
                            "</th>";
        for (const Feld f : kFelder) {
            const std::vector<JulDatum> t = Zeiten(n, f);
            zeile += std::string("<td class=\"") + kKlassen[static_cast<std::size_t>(f)] + "\">";
            // Unlike the fixed-width lines, a cell holds all its events, parted by breaks, so no
            // continuation rows are needed. The blank sign leaves the cell empty.
            if (t.empty()) zeile += HtmlText(Zeichen(n, f, deutlich));
            for (std::size_t j = 0; j < t.size(); ++j) zeile += (j > 0 ? "<br>" : "") + zeit(t[j]);
            zeile += "</td>";
        }
        // \xA0 is the no-break space of Windows-1252, which keeps number and percent sign on one
        // line; the \x96 between begin and end below is its en dash.
        zeile += "<td class=\"mond-beleuchtet\">" + Prozent(n.mond_beleuchtet_prozent) + "\xA0%</td>";
        zeile += "<td class=\"dunkel\">" + HtmlText(DauerText(n.dunkel_stunden, form.zeit)) + "</td>";
        zeile += "<td class=\"dunkelfenster\">";
        const std::string worte = Worte(n, s);
        if (!worte.empty()) {
            zeile += HtmlText(worte);
        } else {
            for (std::size_t j = 0; j < n.dunkel.size(); ++j) {
                const lines::Zeitspanne& d = n.dunkel[j];
                zeile += (j > 0 ? "<br>" : "") + zeit(d.anfang) + "\x96" + zeit(d.ende);
                if (n.dunkel.size() > 1)
                    zeile += " (" + HtmlText(DauerText(double((d.ende - d.anfang) * kStundenJeTag), form.zeit)) + ")";
            }
        }
        z.push_back(zeile + "</td></tr>");
    }
    z.push_back("</tbody>");
    z.push_back("</table>");
    z.push_back("</div>");
    return z;
}

void NaechteJson(JsonSchreiber& j, const std::vector<Nacht>& naechte, const lines::ZoneBeiFunktion& zone_bei) {
    static constexpr const char* kNamen[] = {"sunset", "dusk", "dawn", "sunrise", "moonrise", "moonset"};
    // The offset is part of the text written, so the instants stay unambiguous across a clock
    // change.
    const auto zeitpunkt = [&](JulDatum t) { return IsoZeitpunkt(t, zone_bei(t)); };
    j.ListeAuf("nights");
    for (const Nacht& n : naechte) {
        j.ObjektAuf();
        j.Text("date", IsoTag(n.tag));
        for (const Feld f : kFelder) {
            const std::vector<JulDatum> t = Zeiten(n, f);
            const char* name = kNamen[static_cast<std::size_t>(f)];
            // The type of the value depends on the count: an object with the reason for none, a
            // plain text for one, a list for two or more. A reader of the JSON has to expect all
            // three.
            if (t.empty()) {
                j.ObjektAuf(name);
                j.Text("none", OhneWort(Grund(n, f)));
                j.Zu();
            } else if (t.size() == 1) {
                j.Text(name, zeitpunkt(t.front()));
            } else {
                j.ListeAuf(name);
                // Elements of a list have no name, hence the empty first argument. Each opened
                // list or object needs its own Zu, which here closes the list of this event.
                for (const JulDatum x : t) j.Text({}, zeitpunkt(x));
                j.Zu();
            }
        }
        // Adding 0.0 turns a negative zero left by the rounding into a plain zero, so that no "-0"
        // is written.
        j.Zahl("moon_illuminated_percent", JsonZahl(AufStellen(n.mond_beleuchtet_prozent, 1) + 0.0));
        j.ListeAuf("dark");
        for (const lines::Zeitspanne& z : n.dunkel) {
            j.ObjektAuf();
            j.Text("begin", zeitpunkt(z.anfang));
            j.Text("end", zeitpunkt(z.ende));
            j.Zu();
        }
        j.Zu();
        j.Zahl("dark_hours", JsonZahl(AufStellen(n.dunkel_stunden, 3) + 0.0));
        j.Zu();
    }
    j.Zu();
}

std::string NaechteCsv(const std::vector<Nacht>& naechte, const lines::ZoneBeiFunktion& zone_bei) {
    const auto uhr = [&](JulDatum t) { return IsoUhrzeit(t, zone_bei(t)); };
    // The names must stay in the order in which the loop below writes the fields, with the six
    // events as in kFelder.
    std::string aus = "date,sunset,dusk,dawn,sunrise,moonrise,moonset,moon_illuminated_percent,dark,dark_hours\r\n";
    for (const Nacht& n : naechte) {
        std::string zeile = IsoTag(n.tag);
        for (const Feld f : kFelder) {
            const std::vector<JulDatum> t = Zeiten(n, f);
            zeile += ',';
            // A missing event puts its reason in the field, so the field is filled in either case
            // and the number of commas per row stays the same.
            if (t.empty()) zeile += OhneWort(Grund(n, f));
            for (std::size_t j = 0; j < t.size(); ++j) {
                if (j > 0) zeile += ' ';
                zeile += uhr(t[j]);
            }
        }
        zeile += ",";
        zeile += JsonZahl(AufStellen(n.mond_beleuchtet_prozent, 1) + 0.0).Text();
        zeile += ",";
        // Windows are parted by blanks, since a comma would begin a new field. A night without a
        // dark window leaves the field empty.
        for (std::size_t j = 0; j < n.dunkel.size(); ++j) {
            if (j > 0) zeile += ' ';
            zeile += uhr(n.dunkel[j].anfang);
            zeile += '-';
            zeile += uhr(n.dunkel[j].ende);
        }
        zeile += ",";
        zeile += JsonZahl(AufStellen(n.dunkel_stunden, 3) + 0.0).Text();
        aus += zeile + "\r\n";
    }
    return aus;
}

}  // namespace report
