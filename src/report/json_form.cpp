/*
 * Renders the values of a finished run as one JSON text and supplies the field lists that go into
 * it. JsonText leads a single JsonSchreiber through the document: generator, site, tables, then
 * the period object if the run has one and the events if they are switched on. The writer appends
 * as it goes, so members come out in the order of the calls, and each ObjektAuf or ListeAuf needs
 * its Zu. Body lines arrive with their fields already chosen and rounded, while the figures of sky
 * events are picked during the writing.
 */
#include "report/json_form.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "astro/ereignis.h"
#include "astro/koerper.h"
#include "astro/konstanten.h"
#include "report/json_schreiber.h"
#include "report/naechte_tafel.h"
#include "werte/spalten.h"
#include "werte/zeilenwerte.h"

#ifndef ZYL_VERSION
// A build that defines no version still compiles and reports "0" in the generator object.
#define ZYL_VERSION "0"
#endif

namespace report {

namespace {

using werte::Groesse;

// Decimal places, not a field width: 1e-6 deg is 0.0036 arc seconds.
constexpr int kWinkel = 6;   // [deg]
constexpr int kStunden = 8;  // [h]: 1e-6 deg of right ascension is 6.7e-8 h

// An angle within [0, 360).
double Umlauf(double grad) {
    // fmod keeps the sign of its first argument: -30 stays -30 and needs the added turn to become
    // 330, while 725 gives 5 at once. NaN passes through, as its comparison with 0 is false.
    double x = std::fmod(grad, 360.0);
    if (x < 0) x += 360.0;
    return x;
}

// To so many decimals as its text: what the computation supports.
Zahltext Auf(double x, int stellen) { return JsonZahl(AufStellen(x, stellen)); }

// An event: its instant, or {"none": why}.
void Ereignis(JsonSchreiber& j, const char* name, const std::string& zeitpunkt, const astro::Ereignis& e) {
    // An empty text stands for a missing event. The reason is read only on that path, so a caller
    // passing an empty text must pass an event that holds one; the result is then an object such
    // as {"none": "always_below"}.
    if (!zeitpunkt.empty()) {
        j.Text(name, zeitpunkt);
        return;
    }
    j.ObjektAuf(name);
    j.Text("none", OhneWort(e.Grund()));
    j.Zu();
}

// Zeitpunkt is asked only of an event that is there; otherwise the empty text sends the other
// overload to the reason.
void Ereignis(JsonSchreiber& j, const char* name, const astro::Ereignis& e, float zone) {
    Ereignis(j, name, e.Da() ? IsoZeitpunkt(e.Zeitpunkt(), zone) : std::string(), e);
}

// The golden or the blue hour as the day's intervals of the Sun between its
// bounds: none when it stays below the lower one or above the upper one all
// day, one when it never reaches the upper one (from the lower crossing in the
// morning to the evening's), else the morning's and the evening's; an end it
// has not on the date is the reason why, as for an event (a Sun within the
// bounds all day: neither end).
void Lichtstunde(JsonSchreiber& j, const char* name, const astro::Tageslauf& oben, const astro::Tageslauf& unten,
                 float zone) {
    using astro::OhneEreignis;
    // Opened before the cases are told apart, so a day without such light still gets the member,
    // as an empty list.
    j.ListeAuf(name);
    const auto ohne = [](const astro::Ereignis& e, OhneEreignis g) { return !e.Da() && e.Grund() == g; };
    const auto intervall = [&](const astro::Ereignis& anfang, const astro::Ereignis& ende) {
        j.ObjektAuf();
        Ereignis(j, "begin", anfang, zone);
        Ereignis(j, "end", ende, zone);
        j.Zu();
    };
    // Has to come before the next branch: a Sun that stays below the lower bound never reaches the
    // upper one either, and would there get an interval with two missing ends.
    if (ohne(unten.auf, OhneEreignis::NieAuf) || ohne(oben.auf, OhneEreignis::NieUnter)) {
        // none
    } else if (ohne(oben.auf, OhneEreignis::NieAuf)) {
        // With bounds of +6 and -4 degrees, a Sun culminating at 3 gives one interval between its
        // two crossings of -4. If it also never sinks to -4, both ends are written as
        // "always_above".
        intervall(unten.auf, unten.unt);
    } else {
        // Each half is a Tageslauf used as an interval: auf is its begin, unt its end. One end on
        // the date is enough for the half to be written, the other end then showing its reason.
        const werte::Lichtstunde l = werte::LichtstundeAus(oben, unten);
        // a half that has neither end on the date (the Sun crosses its bounds on other days only) is left out
        for (const astro::Tageslauf* paar : {&l.morgen, &l.abend})
            if (paar->auf.Da() || paar->unt.Da()) intervall(paar->auf, paar->unt);
    }
    j.Zu();
}

// The events of a kind on a date of a period page: the line's own and the
// further ones of that kind; one as an event, two or more as a list of
// instants, each with the clock's offset at that instant.
void Ereignisse(JsonSchreiber& j, const char* name, const astro::Ereignis& eigen,
                const std::vector<astro::Tagesereignis>& weitere, astro::Ereignisart art, const FormTafel& t) {
    // Gathered first because the count decides the JSON type: a string for one instant, a list for
    // more. The further events mix all kinds, hence the filter by art.
    std::vector<astro::JulDatum> zeiten;
    if (eigen.Da()) zeiten.push_back(eigen.Zeitpunkt());
    for (const astro::Tagesereignis& e : weitere)
        if (e.art == art && e.ereignis.Da()) zeiten.push_back(e.ereignis.Zeitpunkt());
    // With no instant at all the empty text makes Ereignis write the reason held by eigen. If
    // eigen is missing but a further event exists, that instant is written and the reason is not
    // looked at.
    if (zeiten.size() <= 1) {
        Ereignis(j, name, zeiten.empty() ? std::string() : IsoZeitpunkt(zeiten.front(), t.ZoneBei(zeiten.front())),
                 eigen);
        return;
    }
    // The line's own event went in first whatever its time, so only sorting makes the list
    // chronological.
    std::sort(zeiten.begin(), zeiten.end());
    j.ListeAuf(name);
    for (const astro::JulDatum z : zeiten) j.Text({}, IsoZeitpunkt(z, t.ZoneBei(z)));
    j.Zu();
}

// The period object: its dates, each body's days, the twilight's, the
// nights (the night table's), the clock's changes.
void Zeitraum(JsonSchreiber& j, const Wertesammlung& s) {
    // Dereferenced without a test: the caller must have made sure that s.zeitraum is set, as
    // JsonText does.
    const FormZeitraum& z = *s.zeitraum;
    j.ObjektAuf("period");
    // Formatted with offset 0 instead of a table's zone, so no clock offset can move the two
    // bounds to a neighbouring date.
    j.Text("first", IsoDatum(static_cast<long double>(z.erster), 0.0F));
    j.Text("last", IsoDatum(static_cast<long double>(z.letzter), 0.0F));
    // the bodies in the order of their blocks, each with its dates
    std::vector<astro::Koerper> koerper;
    // The tables are grouped by date but the JSON by body, and the writer cannot return to an
    // object once closed. So the bodies are collected first, in order of first appearance, and the
    // tables are then walked once for each.
    for (const FormTafel& t : s.tafeln)
        for (const FormKoerper& k : t.koerper)
            if (k.werte.koerper != nullptr &&
                std::find(koerper.begin(), koerper.end(), k.werte.koerper->koerper) == koerper.end())
                koerper.push_back(k.werte.koerper->koerper);
    j.ListeAuf("bodies");
    for (const astro::Koerper kk : koerper) {
        j.ObjektAuf();
        j.Text("id", KoerperId(kk));
        // The name is stored with the lines and not with the body, so it and the "days" list are
        // written at the first matching line. The flag also records that the list is open.
        bool benannt = false;
        for (const FormTafel& t : s.tafeln) {
            for (const FormKoerper& k : t.koerper) {
                if (k.werte.koerper == nullptr || k.werte.koerper->koerper != kk) continue;
                if (!benannt) {
                    j.Text("name", k.name);
                    j.ListeAuf("days");
                    benannt = true;
                }
                const FormFelder& f = k.felder;
                const astro::Tageslauf& lauf = k.werte.lauf;
                j.ObjektAuf();
                j.Text("date", IsoDatum(t.datum, t.zone));
                Ereignisse(j, "rise", lauf.auf, k.weitere, astro::Ereignisart::Auf, t);
                Ereignisse(j, "transit", lauf.kulm, k.weitere, astro::Ereignisart::Kulm, t);
                Ereignisse(j, "set", lauf.unt, k.weitere, astro::Ereignisart::Unt, t);
                // Names and values share one index, so kFormGroessen and f.zahlen must keep the
                // same order. Zahl writes nothing for an empty entry, which is how a quantity the
                // body lacks stays out of the document.
                for (std::size_t g = 0; g < kFormGroessenZahl; ++g) j.Zahl(kFormGroessen[g], f.zahlen[g]);
                if (f.phasenname != nullptr) j.Text("phase_name", f.phasenname);
                // Bounds that were not computed leave both members out, which a reader can tell
                // from an empty list: that one says the day has no such light.
                if (k.werte.berechnet.Hat(Groesse::Lichtgrenzen)) {
                    // The upper bound goes first, then the lower. The lower bound of the golden
                    // hour is the upper one of the blue hour, so the two meet without a gap.
                    Lichtstunde(j, "golden_hour", k.werte.licht_plus6, k.werte.licht_minus4, t.zone);
                    Lichtstunde(j, "blue_hour", k.werte.licht_minus4, k.werte.licht_minus6, t.zone);
                }
                j.Zu();
            }
        }
        // Closes "days", open only if a line was found; the Zu after it closes the body's object
        // in either case.
        if (benannt) j.Zu();
        j.Zu();
    }
    j.Zu();
    j.ListeAuf("twilight_days");
    for (const FormTafel& t : s.tafeln) {
        // Dates without twilight rows get no entry, so this list must be matched with the bodies'
        // days by date and not by position.
        if (t.daemmerung.empty()) continue;
        j.ObjektAuf();
        j.Text("date", IsoDatum(t.datum, t.zone));
        j.ListeAuf("twilight");
        for (const FormDaemmerung& d : t.daemmerung) {
            j.ObjektAuf();
            j.Text("name", d.name);
            j.Zahl("depth_deg", Auf(d.tiefe_grad, 6));
            // Twilight is held like a rising and a setting: auf supplies the begin, unt the end.
            Ereignisse(j, "begin", d.lauf.auf, d.weitere, astro::Ereignisart::Auf, t);
            Ereignisse(j, "end", d.lauf.unt, d.weitere, astro::Ereignisart::Unt, t);
            j.Zu();
        }
        j.Zu();
        j.Zu();
    }
    j.Zu();
    // Runs while "period" is open, so what it writes becomes members of that object. It has to
    // close whatever it opens, or the lists after it would land at the wrong level.
    NaechteJson(j, z.naechte, z.uhr);
    j.ListeAuf("zone_changes");
    for (const FormWechsel& w : z.wechsel) {
        j.ObjektAuf();
        // Shown with the offset valid after the change: a clock going from 1 to 2 hours at 01:00
        // UT is written as 03:00 with the new offset.
        j.Text("instant", IsoZeitpunkt(w.zeitpunkt, w.nachher));
        j.Zahl("utc_offset_before_hours", Auf(w.vorher, 6));
        j.Zahl("utc_offset_after_hours", Auf(w.nachher, 6));
        j.Zu();
    }
    j.Zu();
    j.Zu();
}

}  // namespace

// These words are part of the document format, so changing one changes what readers must expect.
// Without a default label a compiler can warn about an unhandled enumerator; the last return
// catches values outside the enumeration.
const char* OhneWort(astro::OhneEreignis grund) {
    switch (grund) {
        case astro::OhneEreignis::NieAuf: return "always_below";
        case astro::OhneEreignis::NieUnter: return "always_above";
        case astro::OhneEreignis::NichtAmTag: return "not_this_day";
    }
    return "not_this_day";
}

// Returns string literals, so the pointer kept in FormFelder stays valid without a copy. A value
// outside the enumeration gives "" and not null, and callers that test for null would still write
// the member.
const char* PhasennameId(astro::Mondphasenname name) {
    using astro::Mondphasenname;
    switch (name) {
        case Mondphasenname::Neumond: return "new_moon";
        case Mondphasenname::ZunehmendeSichel: return "waxing_crescent";
        case Mondphasenname::ErstesViertel: return "first_quarter";
        case Mondphasenname::ZunehmenderMond: return "waxing_gibbous";
        case Mondphasenname::Vollmond: return "full_moon";
        case Mondphasenname::AbnehmenderMond: return "waning_gibbous";
        case Mondphasenname::LetztesViertel: return "last_quarter";
        case Mondphasenname::AbnehmendeSichel: return "waning_crescent";
    }
    return "";
}

// Takes the events first, as they need no body, then each quantity only if w.berechnet marks it as
// computed. Whatever is skipped stays empty in the result, and the writers leave it out.
FormFelder KoerperFelder(const werte::Zeilenwerte& w, float zone) {
    FormFelder f;
    // Rise, transit, set: JsonText reads f.ereignisse by these positions. The loop runs over the
    // size of f.ereignisse, which must therefore not exceed the three pointers here.
    const astro::Ereignis* ereignisse[] = {&w.lauf.auf, &w.lauf.kulm, &w.lauf.unt};
    for (std::size_t i = 0; i < f.ereignisse.size(); ++i)
        if (ereignisse[i]->Da()) f.ereignisse[i] = IsoZeitpunkt(ereignisse[i]->Zeitpunkt(), zone);
    // A line without a body keeps its events only; everything below reads the body's data through
    // this pointer.
    if (w.koerper == nullptr) return f;
    const astro::KoerperDaten& d = *w.koerper;
    const werte::Bedarf& b = w.berechnet;
    // a quantity, only when it is a number (+ 0.0: no negative zero)
    const auto feld = [&](FormGroesse g, double wert, int stellen) {
        // A value that is not finite is dropped here because JsonZahl would give the text "null",
        // which counts as present. With 6 places -0.0000001 rounds to -0.0 and is written as 0.0.
        if (std::isfinite(wert)) f.zahlen[static_cast<std::size_t>(g)] = JsonZahl(AufStellen(wert, stellen) + 0.0);
    };
    if (b.Hat(Groesse::Aequator)) {
        // Wrapped before the division by 15 degrees an hour: -30 degrees becomes 330 and then 22
        // hours.
        feld(FormGroesse::RaStunden, Umlauf(w.rektaszension_grad) / 15.0, kStunden);
        feld(FormGroesse::DekGrad, w.deklination_grad, kWinkel);
    }
    // Wrapped as well, so an hour angle of -15 degrees appears as 23 hours and not as -1.
    if (b.Hat(Groesse::Stundenwinkel))
        feld(FormGroesse::StundenwinkelStunden, Umlauf(w.stundenwinkel_grad) / 15.0, kStunden);
    if (b.Hat(Groesse::Ekliptik)) {
        // Longitudes and azimuths are wrapped to a full turn; latitudes, declinations and
        // altitudes keep their sign.
        feld(FormGroesse::EklLaengeGrad, Umlauf(w.ekl_laenge_grad), kWinkel);
        feld(FormGroesse::EklBreiteGrad, w.ekl_breite_grad, kWinkel);
    }
    if (b.Hat(Groesse::Horizont)) {
        feld(FormGroesse::AzimutGrad, Umlauf(w.azimut_grad), kWinkel);
        feld(FormGroesse::HoeheGrad, w.hoehe_grad, kWinkel);
    }
    if (b.Hat(Groesse::Entfernung)) {
        // The value is held in astronomical units either way, and a body fills just one of the two
        // fields. Three places of a kilometre are a metre, nine of an astronomical unit about 150
        // m.
        if (d.entfernung_in_km) feld(FormGroesse::EntfernungKm, w.entfernung_ae * astro::kKmProAE, 3);
        else feld(FormGroesse::EntfernungAe, w.entfernung_ae, 9);
    }
    if (b.Hat(Groesse::Elongation)) feld(FormGroesse::ElongationGrad, w.elongation_grad, kWinkel);
    // The flag alone is not enough: the magnitude is optional and may be missing although it was
    // asked for.
    if (b.Hat(Groesse::Helligkeit) && w.helligkeit) feld(FormGroesse::Helligkeit, *w.helligkeit, 3);
    // a body of orbital elements has no known size or rotation
    const bool bahn = d.ort == astro::Ortsart::Bahn;
    if (b.Hat(Groesse::Durchmesser) && !bahn) {
        feld(FormGroesse::DurchmesserBogensek, w.durchmesser_bogensek, 3);
        if (d.ring_faktor > 0) feld(FormGroesse::RingBogensek, static_cast<double>(w.ring_bogensek), 3);
    }
    if (b.Hat(Groesse::Phasenwinkel)) feld(FormGroesse::PhasenwinkelGrad, w.phasenwinkel_grad, kWinkel);
    if (b.Hat(Groesse::PhysEph) && !bahn) {
        feld(FormGroesse::PositionswinkelGrad, w.positionswinkel_grad, kWinkel);
        feld(FormGroesse::BreiteErdeGrad, w.breite_erde_grad, kWinkel);
        feld(FormGroesse::ZentralmeridianGrad, w.zentralmeridian_grad, kWinkel);
        if (d.rotation && d.rotation->system2)
            feld(FormGroesse::Zentralmeridian2Grad, w.zentralmeridian2_grad, kWinkel);
    }
    if (b.Hat(Groesse::Mondphase)) {
        feld(FormGroesse::Phase, w.phasenwert, 6);
        feld(FormGroesse::AlterTage, static_cast<double>(w.mondalter_tage), 6);
    }
    if (b.Hat(Groesse::Beleuchtung)) feld(FormGroesse::BeleuchtetProzent, w.beleuchtet_prozent, 4);
    // Only for a body with the daemmerung mark, and only when Tageslaenge yields a value;
    // otherwise the field stays empty.
    if (b.Hat(Groesse::Lauf) && d.daemmerung)
        if (const std::optional<double> h = werte::Tageslaenge(w)) feld(FormGroesse::TageslaengeStunden, *h, kStunden);
    if (b.Hat(Groesse::LaufAzimut)) {
        // The two azimuths are tested separately, so a body with only one of the events on the
        // date still gets that one.
        if (w.azimut_auf_grad) feld(FormGroesse::AufgangsAzimutGrad, Umlauf(*w.azimut_auf_grad), kWinkel);
        if (w.azimut_unt_grad) feld(FormGroesse::UntergangsAzimutGrad, Umlauf(*w.azimut_unt_grad), kWinkel);
    }
    if (b.Hat(Groesse::Neumond)) feld(FormGroesse::TageSeitNeumond, static_cast<double>(w.tage_seit_neumond), 6);
    if (b.Hat(Groesse::Phasenname)) f.phasenname = PhasennameId(w.phasenname);
    return f;
}

// The order of the calls below is the order of the members in the document. The last value of each
// entry tells the writer whether the text still needs quotes and escapes (true) or is JSON already
// (false).
std::vector<EreignisFeld> HimmelsereignisFelder(const FormEreignis& fe) {
    const astro::Himmelsereignis& e = fe.ereignis;
    std::vector<EreignisFeld> f;
    const auto zahl = [&f](const char* name, double x, int stellen) {
        const Zahltext z = Auf(x, stellen);
        // Text() is a view into the local z, so it is copied into a string before z goes out of
        // scope.
        if (z.Da()) f.push_back({name, std::string(z.Text()), false});
    };
    const auto wahr = [&f](const char* name, bool b) { f.push_back({name, b ? "true" : "false", false}); };
    const auto text = [&f](const char* name, std::string t) { f.push_back({name, std::move(t), true}); };
    if (e.abstand_ae) zahl("distance_au", *e.abstand_ae, 7);
    if (e.abstand_km) zahl("distance_km", *e.abstand_km, 0);
    if (e.helligkeit) zahl("magnitude", *e.helligkeit, 2);
    if (e.elongation_grad) zahl("elongation_deg", *e.elongation_grad, 3);
    if (e.ruecklaeufig) text("direction", *e.ruecklaeufig ? "retrograde" : "prograde");
    if (e.trennung_grad) zahl("separation_deg", *e.trennung_grad, 3);
    if (e.beide_oben) wahr("both_up", *e.beide_oben);
    if (e.finsternis) {
        const astro::Finsternisdaten& d = *e.finsternis;
        static constexpr const char* kTypen[] = {"penumbral", "partial", "annular", "total"};
        // The enumerator's number picks the word, so the type must be numbered 0 to 3 in the order
        // of this table.
        text("type", kTypen[static_cast<int>(d.typ)]);
        zahl("magnitude", d.groesse, 4);
        zahl("obscuration", d.bedeckung, 4);
        // A lunar eclipse has its instants in Kontakte; any other kind with eclipse data gets
        // begin, end and the Sun's altitude here.
        if (e.art == astro::Himmelsereignisart::Mondfinsternis) {
            zahl("penumbral_magnitude", d.halbschatten_groesse, 4);
            wahr("moon_up", d.sichtbar);
        } else {
            if (d.beginn) text("begin", IsoZeitpunkt(*d.beginn, fe.zone));
            if (d.ende) text("end", IsoZeitpunkt(*d.ende, fe.zone));
            zahl("sun_altitude_deg", d.sonnenhoehe_grad, 2);
        }
        wahr("visible", d.sichtbar);
    }
    return f;
}

std::vector<std::pair<const char*, std::string>> Kontakte(const FormEreignis& fe) {
    std::vector<std::pair<const char*, std::string>> k;
    if (!fe.ereignis.finsternis || fe.ereignis.art != astro::Himmelsereignisart::Mondfinsternis) return k;
    // The position in kontakte picks the name, so an absent contact does not shift the others:
    // without the second and third umbral contacts the result is p1, u1, u4, p4.
    static constexpr const char* kNamen[] = {"p1", "u1", "u2", "u3", "u4", "p4"};
    const auto& kontakte = fe.ereignis.finsternis->kontakte;
    for (std::size_t i = 0; i < kontakte.size(); ++i)
        if (kontakte[i]) k.emplace_back(kNamen[i], IsoZeitpunkt(*kontakte[i], fe.zone));
    return k;
}

// An event without bodies gets the single id "earth", so the list is never empty.
std::vector<std::string> KoerperIds(const astro::Himmelsereignis& e) {
    std::vector<std::string> ids;
    if (e.koerper.empty()) ids.emplace_back("earth");
    for (const astro::Koerper k : e.koerper) ids.emplace_back(KoerperId(k));
    return ids;
}

std::string JsonText(const Wertesammlung& s) {
    std::string aus;
    // about a kilobyte a body
    std::size_t zeilen = 0;
    // Only an estimate to save reallocations: ten bodies and three twilight rows reserve 14 * 1024
    // = 14336 bytes, and a longer text simply grows.
    for (const FormTafel& t : s.tafeln) zeilen += t.koerper.size() + t.daemmerung.size();
    aus.reserve(1024 + 1024 * zeilen);
    JsonSchreiber j(aus);
    j.ObjektAuf();
    j.ObjektAuf("generator");
    j.Text("name", "zylmarek");
    j.Text("version", ZYL_VERSION);
    j.Zu();
    j.Text("created", IsoUhrzeitpunkt(s.erstellt));
    // The member changes its type: the string "of_date" or a number such as 2000.0. Readers must
    // accept both.
    if (s.aequin_tag) j.Text("equinox", "of_date");
    else j.Zahl("equinox", Auf(s.aequinokt, 6));
    j.Text("mode", s.hoch ? "hoch" : "Entwurf");
    j.ObjektAuf("site");
    j.Text("name", s.ort_name);
    j.Zahl("latitude_deg", Auf(s.breite_grad, kWinkel));
    j.Zahl("longitude_deg", Auf(s.laenge_grad, kWinkel));
    // Not through Auf, because 0.0 has to be added between rounding and printing: -0.0001 m then
    // reads 0.0.
    j.Zahl("height_m", JsonZahl(AufStellen(s.hoehe_m, 3) + 0.0));
    // Written raw, since Text would put quotes around it and make it a zone named "null".
    if (s.zonen_name.empty()) j.Roh("zone", "null");
    else j.Text("zone", s.zonen_name);
    j.Zu();
    j.ListeAuf("tables");
    // a period page: its dates in the period object, no table of one date
    for (const FormTafel& t : s.tafeln) {
        // Tested inside the loop, after "tables" was opened, so a period page still has the
        // member, as an empty list.
        if (s.zeitraum) break;
        j.ObjektAuf();
        j.Text("date", IsoDatum(t.datum, t.zone));
        j.Text("instant", IsoZeitpunkt(t.datum, t.zone));
        j.Zahl("utc_offset_hours", Auf(t.zone, 6));
        j.ListeAuf("bodies");
        for (const FormKoerper& k : t.koerper) {
            const FormFelder& f = k.felder;
            const astro::Tageslauf& lauf = k.werte.lauf;
            j.ObjektAuf();
            // A line without a body stays in the table with an empty id; the period object skips
            // such lines.
            j.Text("id", k.werte.koerper != nullptr ? KoerperId(k.werte.koerper->koerper) : "");
            j.Text("name", k.name);
            // The instants come ready as text, and lauf is consulted only for the reason when a
            // text is empty, so both must belong to the same line.
            Ereignis(j, "rise", f.ereignisse[0], lauf.auf);
            Ereignis(j, "transit", f.ereignisse[1], lauf.kulm);
            Ereignis(j, "set", f.ereignisse[2], lauf.unt);
            for (std::size_t g = 0; g < kFormGroessenZahl; ++g) j.Zahl(kFormGroessen[g], f.zahlen[g]);
            if (f.phasenname != nullptr) j.Text("phase_name", f.phasenname);
            if (k.werte.berechnet.Hat(Groesse::Lichtgrenzen)) {
                const werte::Zeilenwerte& w = k.werte;
                Lichtstunde(j, "golden_hour", w.licht_plus6, w.licht_minus4, t.zone);
                Lichtstunde(j, "blue_hour", w.licht_minus4, w.licht_minus6, t.zone);
            }
            j.Zu();
        }
        j.Zu();
        j.ListeAuf("twilight");
        for (const FormDaemmerung& d : t.daemmerung) {
            j.ObjektAuf();
            j.Text("name", d.name);
            j.Zahl("depth_deg", Auf(d.tiefe_grad, 6));
            // One zone holds for the whole table here, whereas the period page looks up the offset
            // at each instant.
            Ereignis(j, "begin", d.lauf.auf, t.zone);
            Ereignis(j, "end", d.lauf.unt, t.zone);
            j.Zu();
        }
        j.Zu();
        j.Zu();
    }
    j.Zu();
    if (s.zeitraum) Zeitraum(j, s);
    // Switched on but without any event the list is there and empty; switched off the member is
    // missing.
    if (s.ereignisse_an) {
        j.ListeAuf("events");
        for (const FormEreignis& e : s.ereignisse) {
            j.ObjektAuf();
            j.Text("kind", astro::HimmelsereignisId(e.ereignis.art));
            j.Text("time", IsoZeitpunkt(e.ereignis.zeitpunkt, e.zone));
            j.ListeAuf("bodies");
            for (const std::string& id : KoerperIds(e.ereignis)) j.Text({}, id);
            j.Zu();
            j.Text("text", e.text);
            for (const EreignisFeld& f : HimmelsereignisFelder(e)) {
                // Numbers and booleans go out raw, as quotes would turn them into strings.
                if (f.text) j.Text(f.name, f.wert);
                else j.Roh(f.name, f.wert);
            }
            const auto kontakte = Kontakte(e);
            if (!kontakte.empty()) {
                j.ObjektAuf("contacts");
                for (const auto& [name, zeit] : kontakte) j.Text(name, zeit);
                j.Zu();
            }
            j.Zu();
        }
        j.Zu();
    }
    j.Zu();
    // The writer only holds a reference to aus, and its last level is closed by now, so the line
    // end can be appended directly.
    aus += '\n';
    return aus;
}

}  // namespace report
