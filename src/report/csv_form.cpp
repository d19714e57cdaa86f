#include "report/csv_form.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "report/json_form.h"
#include "werte/spalten.h"
#include "werte/zeilenwerte.h"

namespace report {

namespace {

// The columns after date, body and name and the three events.
constexpr const char* kGroessen[] = {
    "ra_hours",        "dec_deg",         "hour_angle_hours",   "ecl_lon_deg",        "ecl_lat_deg",
    "azimuth_deg",     "altitude_deg",    "distance_au",        "distance_km",        "elongation_deg",
    "magnitude",       "diameter_arcsec", "ring_arcsec",        "phase_angle_deg",    "position_angle_deg",
    "earth_latitude_deg", "central_meridian_deg", "central_meridian_ii_deg", "phase", "age_days",
    "illuminated_percent", "day_length_hours", "rise_azimuth_deg", "set_azimuth_deg",
};
// The golden and the blue hour (the Sun's rows): the morning's and the
// evening's begin and end as local HH:MM, or the none word.
constexpr const char* kLichtstunden[] = {"golden_hour", "blue_hour"};
constexpr const char* kLichtEnden[] = {"_morning_begin", "_morning_end", "_evening_begin", "_evening_end"};
constexpr const char* kEreignisse[] = {"rise", "transit", "set"};

// A field, quoted when it holds a comma, a quote or a line end.
void FeldAnhaengen(std::string& zeile, std::string_view feld) {
    if (!zeile.empty()) zeile += ',';
    if (feld.find_first_of(",\"\r\n") == std::string_view::npos) {
        zeile += feld;
        return;
    }
    zeile += '"';
    for (const char c : feld) {
        if (c == '"') zeile += '"';
        zeile += c;
    }
    zeile += '"';
}

// The two fields of the events of a kind: local times "HH:MM" and their
// instants, each list joined by ";" (a date of a period page with a second
// event of the kind), or the word of why there is none and an empty field.
void EreignisFelder(std::string& zeile, const astro::Ereignis& eigen, const std::vector<astro::Tagesereignis>& weitere,
                    astro::Ereignisart art, const FormTafel& t) {
    std::vector<astro::JulDatum> zeiten;
    if (eigen.Da()) zeiten.push_back(eigen.Zeitpunkt());
    for (const astro::Tagesereignis& e : weitere)
        if (e.art == art && e.ereignis.Da()) zeiten.push_back(e.ereignis.Zeitpunkt());
    if (zeiten.empty()) {
        FeldAnhaengen(zeile, OhneWort(eigen.Grund()));
        FeldAnhaengen(zeile, "");
        return;
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::string uhr, zeitpunkt;
    for (const astro::JulDatum z : zeiten) {
        const float zone = t.ZoneBei(z);
        // appended piece by piece (g++ 12 warns falsely about "" + string here)
        if (!uhr.empty()) {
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

std::string DaemmerungsCsvText(const Wertesammlung& s) {
    std::string kopf;
    FeldAnhaengen(kopf, "date");
    if (!s.tafeln.empty())
        for (const FormDaemmerung& d : s.tafeln.front().daemmerung)
            for (const char* e : {"_begin", "_end"}) {
                FeldAnhaengen(kopf, std::string(d.name) + e);
                FeldAnhaengen(kopf, std::string(d.name) + e + "_instant");
            }
    std::string aus = kopf + "\r\n";
    for (const FormTafel& t : s.tafeln) {
        if (t.daemmerung.empty()) continue;
        std::string zeile;
        FeldAnhaengen(zeile, IsoDatum(t.datum, t.zone));
        for (const FormDaemmerung& d : t.daemmerung) {
            EreignisFelder(zeile, d.lauf.auf, d.weitere, astro::Ereignisart::Auf, t);
            EreignisFelder(zeile, d.lauf.unt, d.weitere, astro::Ereignisart::Unt, t);
        }
        aus += zeile + "\r\n";
    }
    return aus;
}

std::string CsvText(const Wertesammlung& s) {
    std::string aus;
    std::string kopf;
    for (const char* f : {"date", "body", "name"}) FeldAnhaengen(kopf, f);
    for (const char* e : kEreignisse) {
        FeldAnhaengen(kopf, e);
        FeldAnhaengen(kopf, std::string(e) + "_instant");
    }
    for (const char* g : kGroessen) FeldAnhaengen(kopf, g);
    for (const char* l : kLichtstunden)
        for (const char* e : kLichtEnden) FeldAnhaengen(kopf, std::string(l) + e);
    aus += kopf + "\r\n";
    for (const FormTafel& t : s.tafeln) {
        const std::string datum = IsoDatum(t.datum, t.zone);
        for (const FormKoerper& k : t.koerper) {
            const nlohmann::ordered_json felder = KoerperFelder(k, t.zone);
            std::string zeile;
            FeldAnhaengen(zeile, datum);
            FeldAnhaengen(zeile, felder["id"].get<std::string>());
            FeldAnhaengen(zeile, k.name);
            const astro::Ereignis* ereignisse[] = {&k.werte.lauf.auf, &k.werte.lauf.kulm, &k.werte.lauf.unt};
            for (std::size_t i = 0; i < std::size(ereignisse); ++i)
                EreignisFelder(zeile, *ereignisse[i], k.weitere, static_cast<astro::Ereignisart>(i), t);
            for (const char* g : kGroessen) {
                const auto it = felder.find(g);
                FeldAnhaengen(zeile, it == felder.end() ? std::string() : it->dump());
            }
            const bool licht = k.werte.berechnet.Hat(werte::Groesse::Lichtgrenzen);
            for (const werte::Lichtstunde& l : {werte::GoldeneStunde(k.werte), werte::BlaueStunde(k.werte)})
                for (const astro::Ereignis* e : {&l.morgen.auf, &l.morgen.unt, &l.abend.auf, &l.abend.unt}) {
                    if (!licht) FeldAnhaengen(zeile, "");
                    else if (e->Da()) FeldAnhaengen(zeile, IsoUhrzeit(e->Zeitpunkt(), t.zone));
                    else FeldAnhaengen(zeile, OhneWort(e->Grund()));
                }
            aus += zeile + "\r\n";
        }
    }
    return aus;
}

}  // namespace report
