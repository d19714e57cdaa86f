#include "report/json_form.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "astro/ereignis.h"
#include "astro/koerper.h"
#include "astro/konstanten.h"
#include "werte/spalten.h"
#include "werte/zeilenwerte.h"

#ifndef ZYL_VERSION
#define ZYL_VERSION "0"
#endif

namespace report {

namespace {

using json = nlohmann::ordered_json;
using werte::Groesse;

// To so many decimals: what the computation supports, and the shortest
// number of that value in the text (an angle to 1e-6 degrees).
double Auf(double x, int stellen) {
    char puffer[400];
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, x);
    return std::strtod(puffer, nullptr);
}

constexpr int kWinkel = 6;   // [deg]
constexpr int kStunden = 8;  // [h]: 1e-6 deg of right ascension is 6.7e-8 h

// An angle within [0, 360).
double Umlauf(double grad) {
    double x = std::fmod(grad, 360.0);
    if (x < 0) x += 360.0;
    return x;
}

// A quantity, only when it is a number.
void Feld(json& j, const char* name, double wert, int stellen) {
    if (!std::isfinite(wert)) return;
    j[name] = Auf(wert, stellen) + 0.0;  // + 0.0: no negative zero
}

}  // namespace

const char* OhneWort(astro::OhneEreignis grund) {
    switch (grund) {
        case astro::OhneEreignis::NieAuf: return "always_below";
        case astro::OhneEreignis::NieUnter: return "always_above";
        case astro::OhneEreignis::NichtAmTag: return "not_this_day";
    }
    return "not_this_day";
}

json EreignisWert(const astro::Ereignis& e, float zone) {
    if (e.Da()) return IsoZeitpunkt(e.Zeitpunkt(), zone);
    return json{{"none", OhneWort(e.Grund())}};
}

// The golden or the blue hour as the day's intervals of the Sun between its
// bounds: none when it stays below the lower one or above the upper one all
// day, one when it never reaches the upper one (from the lower crossing in the
// morning to the evening's), else the morning's and the evening's; an end it
// has not on the date is the reason why, as for an event (a Sun within the
// bounds all day: neither end).
json LichtstundeWert(const astro::Tageslauf& oben, const astro::Tageslauf& unten, float zone) {
    using astro::OhneEreignis;
    json liste = json::array();
    const auto ohne = [](const astro::Ereignis& e, OhneEreignis g) { return !e.Da() && e.Grund() == g; };
    if (ohne(unten.auf, OhneEreignis::NieAuf) || ohne(oben.auf, OhneEreignis::NieUnter)) return liste;
    const auto intervall = [&](const astro::Ereignis& anfang, const astro::Ereignis& ende) {
        liste.push_back(json{{"begin", EreignisWert(anfang, zone)}, {"end", EreignisWert(ende, zone)}});
    };
    if (ohne(oben.auf, OhneEreignis::NieAuf)) {
        intervall(unten.auf, unten.unt);
        return liste;
    }
    const werte::Lichtstunde l = werte::LichtstundeAus(oben, unten);
    // a half that has neither end on the date (the Sun crosses its bounds on other days only) is left out
    for (const astro::Tageslauf* paar : {&l.morgen, &l.abend})
        if (paar->auf.Da() || paar->unt.Da()) intervall(paar->auf, paar->unt);
    return liste;
}

// The phase's name as the data forms write it, the event ids' words.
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

json KoerperFelder(const FormKoerper& k, float zone) {
    const werte::Zeilenwerte& w = k.werte;
    const astro::KoerperDaten& d = *w.koerper;
    const werte::Bedarf& b = w.berechnet;
    json j;
    j["id"] = KoerperId(d.koerper);
    j["name"] = k.name;
    j["rise"] = EreignisWert(w.lauf.auf, zone);
    j["transit"] = EreignisWert(w.lauf.kulm, zone);
    j["set"] = EreignisWert(w.lauf.unt, zone);
    if (b.Hat(Groesse::Aequator)) {
        Feld(j, "ra_hours", Umlauf(w.rektaszension_grad) / 15.0, kStunden);
        Feld(j, "dec_deg", w.deklination_grad, kWinkel);
    }
    if (b.Hat(Groesse::Stundenwinkel)) Feld(j, "hour_angle_hours", Umlauf(w.stundenwinkel_grad) / 15.0, kStunden);
    if (b.Hat(Groesse::Ekliptik)) {
        Feld(j, "ecl_lon_deg", Umlauf(w.ekl_laenge_grad), kWinkel);
        Feld(j, "ecl_lat_deg", w.ekl_breite_grad, kWinkel);
    }
    if (b.Hat(Groesse::Horizont)) {
        Feld(j, "azimuth_deg", Umlauf(w.azimut_grad), kWinkel);
        Feld(j, "altitude_deg", w.hoehe_grad, kWinkel);
    }
    if (b.Hat(Groesse::Entfernung)) {
        if (d.entfernung_in_km) Feld(j, "distance_km", w.entfernung_ae * astro::kKmProAE, 3);
        else Feld(j, "distance_au", w.entfernung_ae, 9);
    }
    if (b.Hat(Groesse::Elongation)) Feld(j, "elongation_deg", w.elongation_grad, kWinkel);
    if (b.Hat(Groesse::Helligkeit) && w.helligkeit) Feld(j, "magnitude", *w.helligkeit, 3);
    // a body of orbital elements has no known size or rotation
    const bool bahn = d.ort == astro::Ortsart::Bahn;
    if (b.Hat(Groesse::Durchmesser) && !bahn) {
        Feld(j, "diameter_arcsec", w.durchmesser_bogensek, 3);
        if (d.ring_faktor > 0) Feld(j, "ring_arcsec", static_cast<double>(w.ring_bogensek), 3);
    }
    if (b.Hat(Groesse::Phasenwinkel)) Feld(j, "phase_angle_deg", w.phasenwinkel_grad, kWinkel);
    if (b.Hat(Groesse::PhysEph) && !bahn) {
        Feld(j, "position_angle_deg", w.positionswinkel_grad, kWinkel);
        Feld(j, "earth_latitude_deg", w.breite_erde_grad, kWinkel);
        Feld(j, "central_meridian_deg", w.zentralmeridian_grad, kWinkel);
        if (d.rotation && d.rotation->system2) Feld(j, "central_meridian_ii_deg", w.zentralmeridian2_grad, kWinkel);
    }
    if (b.Hat(Groesse::Mondphase)) {
        Feld(j, "phase", w.phasenwert, 6);
        Feld(j, "age_days", static_cast<double>(w.mondalter_tage), 6);
    }
    if (b.Hat(Groesse::Beleuchtung)) Feld(j, "illuminated_percent", w.beleuchtet_prozent, 4);
    if (b.Hat(Groesse::Phasenname)) j["phase_name"] = PhasennameId(w.phasenname);
    if (b.Hat(Groesse::Neumond)) Feld(j, "days_since_new_moon", static_cast<double>(w.tage_seit_neumond), 6);
    if (b.Hat(Groesse::Lauf) && d.daemmerung)
        if (const std::optional<double> h = astro::StundenOben(w.lauf)) Feld(j, "day_length_hours", *h, kStunden);
    if (b.Hat(Groesse::LaufAzimut)) {
        if (w.azimut_auf_grad) Feld(j, "rise_azimuth_deg", Umlauf(*w.azimut_auf_grad), kWinkel);
        if (w.azimut_unt_grad) Feld(j, "set_azimuth_deg", Umlauf(*w.azimut_unt_grad), kWinkel);
    }
    if (b.Hat(Groesse::Lichtgrenzen)) {
        j["golden_hour"] = LichtstundeWert(w.licht_plus6, w.licht_minus4, zone);
        j["blue_hour"] = LichtstundeWert(w.licht_minus4, w.licht_minus6, zone);
    }
    return j;
}

std::string JsonText(const Wertesammlung& s) {
    json doc;
    doc["generator"] = json{{"name", "zylmarek"}, {"version", ZYL_VERSION}};
    doc["created"] = IsoUhrzeitpunkt(s.erstellt);
    if (s.aequin_tag) doc["equinox"] = "of_date";
    else doc["equinox"] = Auf(s.aequinokt, 6);
    doc["mode"] = s.hoch ? "hoch" : "Entwurf";
    json ort;
    ort["name"] = s.ort_name;
    ort["latitude_deg"] = Auf(s.breite_grad, kWinkel);
    ort["longitude_deg"] = Auf(s.laenge_grad, kWinkel);
    ort["height_m"] = Auf(s.hoehe_m, 3) + 0.0;
    ort["zone"] = s.zonen_name.empty() ? json(nullptr) : json(s.zonen_name);
    doc["site"] = std::move(ort);
    json tafeln = json::array();
    for (const FormTafel& t : s.tafeln) {
        json tafel;
        tafel["date"] = IsoDatum(t.datum, t.zone);
        tafel["instant"] = IsoZeitpunkt(t.datum, t.zone);
        tafel["utc_offset_hours"] = Auf(t.zone, 6);
        json koerper = json::array();
        for (const FormKoerper& k : t.koerper) koerper.push_back(KoerperFelder(k, t.zone));
        tafel["bodies"] = std::move(koerper);
        json daemmerung = json::array();
        for (const FormDaemmerung& d : t.daemmerung)
            daemmerung.push_back(json{{"name", d.name},
                                      {"depth_deg", Auf(d.tiefe_grad, 6)},
                                      {"begin", EreignisWert(d.lauf.auf, t.zone)},
                                      {"end", EreignisWert(d.lauf.unt, t.zone)}});
        tafel["twilight"] = std::move(daemmerung);
        tafeln.push_back(std::move(tafel));
    }
    doc["tables"] = std::move(tafeln);
    // invalid UTF-8 (a name typed in another character set) is replaced, never an exception
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace report
