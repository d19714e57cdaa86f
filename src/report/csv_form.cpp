/*
 * Turns a filled Wertesammlung into CSV text: the table of bodies by date, the twilight times, the
 * celestial events, and the nights of a period, which are handed on to NaechteCsv. The tables
 * built here go through FeldAnhaengen, which sets commas and quotes, and their lines end in CRLF.
 * Header and rows come from separate loops, so a column added, dropped or moved in one must be
 * changed in the other as well. A value that is absent still writes its field, empty or with a
 * word for the reason, to keep later columns in place.
 */
#include "report/csv_form.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "astro/koerper.h"
#include "report/json_form.h"
#include "report/naechte_tafel.h"
#include "werte/spalten.h"
#include "werte/zeilenwerte.h"

namespace report {

namespace {

// The golden and the blue hour (the Sun's rows): the morning's and the
// evening's begin and end as local HH:MM, or the none word.
constexpr const char* kLichtstunden[] = {"golden_hour", "blue_hour"};
// Same order as the four pointers in the light-hour loop of CsvText (morning auf, unt, evening
// auf, unt); nothing but position ties a name to its value.
constexpr const char* kLichtEnden[] = {"_morning_begin", "_morning_end", "_evening_begin", "_evening_end"};
constexpr const char* kEreignisse[] = {"rise", "transit", "set"};

// A field, quoted when it holds a comma, a quote or a line end.
void FeldAnhaengen(std::string& zeile, std::string_view feld, bool erstes = false) {
    // Only the first field of a line may pass erstes as true; a wrong flag shifts the whole row by
    // one column.
    if (!erstes) zeile += ',';
    if (feld.find_first_of(",\"\r\n") == std::string_view::npos) {
        zeile += feld;
        return;
    }
    // Inner quotes are doubled: the field 6" lens, new becomes "6"" lens, new".
    zeile += '"';
    for (const char c : feld) {
        if (c == '"') zeile += '"';
        zeile += c;
    }
    zeile += '"';
}

// The figures of the events' rows, in their order.
constexpr const char* kEreignisZahlen[] = {
    "distance_au", "distance_km", "magnitude", "elongation_deg", "direction", "separation_deg", "both_up",
    "type",        "obscuration", "penumbral_magnitude", "moon_up", "visible", "begin", "end", "sun_altitude_deg",
};
// These fix the column order only; the values are looked up by name in what Kontakte returns, so a
// contact an event lacks leaves an empty field.
constexpr const char* kKontaktNamen[] = {"p1", "u1", "u2", "u3", "u4", "p4"};

// The two fields of the events of a kind: local times "HH:MM" and their
// instants, each list joined by ";" (a date of a period page with a second
// event of the kind), by the clock's offset at each; or the word of why there
// is none and an empty field.
void EreignisFelder(std::string& zeile, const astro::Ereignis& eigen, const std::vector<astro::Tagesereignis>& weitere,
                    astro::Ereignisart art, const FormTafel& t) {
    std::vector<astro::JulDatum> zeiten;
    if (eigen.Da()) zeiten.push_back(eigen.Zeitpunkt());
    for (const astro::Tagesereignis& e : weitere)
        if (e.art == art && e.ereignis.Da()) zeiten.push_back(e.ereignis.Zeitpunkt());
    // The reason comes from the day's own event alone, and two fields are written here too, as the
    // header has two columns per kind.
    if (zeiten.empty()) {
        FeldAnhaengen(zeile, OhneWort(eigen.Grund()));
        FeldAnhaengen(zeile, "");
        return;
    }
    // The day's own event was put in first whatever its time, so the list is sorted before it is
    // joined.
    std::sort(zeiten.begin(), zeiten.end());
    std::string uhr, zeitpunkt;
    for (const astro::JulDatum z : zeiten) {
        // Asked for each instant, since the clock may change between two events of one date.
        const float zone = t.ZoneBei(z);
        // appended piece by piece (g++ 12 warns falsely about "" + string here)
        if (!uhr.empty()) {
            // Both lists get their separator together, so the nth time belongs to the nth instant:
            // two events give "00:10;23:55" and two instants in the same order.
            uhr += ';';
            zeitpunkt += ';';
        }
        uhr += IsoUhrzeit(z, zone);
        zeitpunkt += IsoZeitpunkt(z, zone);
    }
    FeldAnhaengen(zeile, uhr);
    FeldAnhaengen(zeile, zeitpunkt);
}

}  // namespace

std::string CsvEreignisText(const Wertesammlung& s) {
    // With events switched off the text is empty, without even a header; switched on but with no
    // events, it is the header line alone.
    if (!s.ereignisse_an) return {};
    std::string aus;
    std::string kopf;
    for (const char* f : {"kind", "instant", "local_time", "bodies", "text"}) FeldAnhaengen(kopf, f, kopf.empty());
    for (const char* f : kEreignisZahlen) FeldAnhaengen(kopf, f);
    for (const char* f : kKontaktNamen) FeldAnhaengen(kopf, f);
    aus += kopf + "\r\n";
    for (const FormEreignis& e : s.ereignisse) {
        std::string zeile;
        FeldAnhaengen(zeile, astro::HimmelsereignisId(e.ereignis.art), true);
        FeldAnhaengen(zeile, IsoZeitpunkt(e.ereignis.zeitpunkt, e.zone));
        FeldAnhaengen(zeile, IsoUhrzeit(e.ereignis.zeitpunkt, e.zone));
        std::string koerper;
        for (const std::string& k : KoerperIds(e.ereignis)) koerper += (koerper.empty() ? "" : " ") + k;
        FeldAnhaengen(zeile, koerper);
        FeldAnhaengen(zeile, e.text);
        const std::vector<EreignisFeld> felder = HimmelsereignisFelder(e);
        for (const char* name : kEreignisZahlen) {
            std::string wert;
            // A figure this event does not have leaves wert empty, and its column stays.
            for (const EreignisFeld& f : felder)
                if (std::string_view(f.name) == name) wert = f.wert;
            FeldAnhaengen(zeile, wert);
        }
        const auto kontakte = Kontakte(e);
        for (const char* name : kKontaktNamen) {
            std::string wert;
            for (const auto& [n, zeit] : kontakte)
                if (std::string_view(n) == name) wert = zeit;
            FeldAnhaengen(zeile, wert);
        }
        aus += zeile + "\r\n";
    }
    return aus;
}

std::string DaemmerungsCsvText(const Wertesammlung& s) {
    std::string aus;
    FeldAnhaengen(aus, "date", true);
    // The first table supplies the header for all, so the others must hold the same twilights in
    // the same order.
    if (!s.tafeln.empty())
        for (const FormDaemmerung& d : s.tafeln.front().daemmerung)
            for (const char* e : {"_begin", "_end"}) {
                FeldAnhaengen(aus, std::string(d.name) + e);
                FeldAnhaengen(aus, std::string(d.name) + e + "_instant");
            }
    aus += "\r\n";
    for (const FormTafel& t : s.tafeln) {
        if (t.daemmerung.empty()) continue;
        FeldAnhaengen(aus, IsoDatum(t.datum, t.zone), true);
        for (const FormDaemmerung& d : t.daemmerung) {
            // The rise of a twilight's run fills the two _begin columns, its set the two _end
            // columns.
            EreignisFelder(aus, d.lauf.auf, d.weitere, astro::Ereignisart::Auf, t);
            EreignisFelder(aus, d.lauf.unt, d.weitere, astro::Ereignisart::Unt, t);
        }
        aus += "\r\n";
    }
    return aus;
}

std::string CsvText(const Wertesammlung& s) {
    std::string aus;
    std::size_t zeilen = 0;
    for (const FormTafel& t : s.tafeln) zeilen += t.koerper.size();
    // An estimate that saves reallocations: 30 dates with 10 bodies are 300 rows, 512 + 320 * 300
    // = 96512 bytes. Longer text still grows as needed.
    aus.reserve(512 + 320 * zeilen);
    FeldAnhaengen(aus, "date", true);
    for (const char* f : {"body", "name"}) FeldAnhaengen(aus, f);
    for (const char* e : kEreignisse) {
        FeldAnhaengen(aus, e);
        FeldAnhaengen(aus, std::string(e) + "_instant");
    }
    // The values in f.zahlen are written by position, so they must follow the order of
    // kFormGroessen.
    for (const char* g : kFormGroessen) FeldAnhaengen(aus, g);
    FeldAnhaengen(aus, "phase_name");
    for (const char* l : kLichtstunden)
        for (const char* e : kLichtEnden) FeldAnhaengen(aus, std::string(l) + e);
    aus += "\r\n";
    for (const FormTafel& t : s.tafeln) {
        const std::string datum = IsoDatum(t.datum, t.zone);
        for (const FormKoerper& k : t.koerper) {
            const FormFelder& f = k.felder;
            FeldAnhaengen(aus, datum, true);
            FeldAnhaengen(aus, k.werte.koerper != nullptr ? KoerperId(k.werte.koerper->koerper) : "");
            FeldAnhaengen(aus, k.name);
            // The index i links four things: this array, the names in kEreignisse, f.ereignisse,
            // and the Ereignisart it is cast to. Their orders must agree, and f.ereignisse may not
            // be longer than this array.
            const astro::Ereignis* ereignisse[] = {&k.werte.lauf.auf, &k.werte.lauf.kulm, &k.werte.lauf.unt};
            for (std::size_t i = 0; i < f.ereignisse.size(); ++i) {
                if (s.zeitraum) {
                    // a date of a period page: every event of the kind, by the clock
                    EreignisFelder(aus, *ereignisse[i], k.weitere, static_cast<astro::Ereignisart>(i), t);
                } else if (!f.ereignisse[i].empty()) {
                    // On a single day the instant is already formatted in f.ereignisse, and its
                    // being empty is what marks a missing event.
                    FeldAnhaengen(aus, IsoUhrzeit(ereignisse[i]->Zeitpunkt(), t.zone));
                    FeldAnhaengen(aus, f.ereignisse[i]);
                } else {
                    FeldAnhaengen(aus, OhneWort(ereignisse[i]->Grund()));
                    FeldAnhaengen(aus, "");
                }
            }
            for (const Zahltext& z : f.zahlen) FeldAnhaengen(aus, z.Text());
            FeldAnhaengen(aus, f.phasenname != nullptr ? f.phasenname : "");
            // Tells "not computed" (empty fields) from "computed, but there is none" (the reason's
            // word).
            const bool licht = k.werte.berechnet.Hat(werte::Groesse::Lichtgrenzen);
            for (const werte::Lichtstunde& l : {werte::GoldeneStunde(k.werte), werte::BlaueStunde(k.werte)})
                for (const astro::Ereignis* e : {&l.morgen.auf, &l.morgen.unt, &l.abend.auf, &l.abend.unt}) {
                    if (!licht) FeldAnhaengen(aus, "");
                    else if (e->Da()) FeldAnhaengen(aus, IsoUhrzeit(e->Zeitpunkt(), t.zone));
                    else FeldAnhaengen(aus, OhneWort(e->Grund()));
                }
            aus += "\r\n";
        }
    }
    return aus;
}

std::string NaechteCsvText(const Wertesammlung& s) {
    // Without a period there is nothing to dereference, so NaechteCsv gets empty arguments.
    if (!s.zeitraum) return NaechteCsv({}, {});
    return NaechteCsv(s.zeitraum->naechte, s.zeitraum->uhr);
}

}  // namespace report
