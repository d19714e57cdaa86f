#include "report/csv_form.h"

#include <string>
#include <string_view>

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
    "illuminated_percent", "day_length_hours", "rise_azimuth_deg", "set_azimuth_deg", "days_since_new_moon",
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

}  // namespace

std::string CsvText(const Wertesammlung& s) {
    std::string aus;
    std::string kopf;
    for (const char* f : {"date", "body", "name"}) FeldAnhaengen(kopf, f);
    for (const char* e : kEreignisse) {
        FeldAnhaengen(kopf, e);
        FeldAnhaengen(kopf, std::string(e) + "_instant");
    }
    for (const char* g : kGroessen) FeldAnhaengen(kopf, g);
    FeldAnhaengen(kopf, "phase_name");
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
            for (const astro::Ereignis* e : ereignisse) {
                if (e->Da()) {
                    FeldAnhaengen(zeile, IsoUhrzeit(e->Zeitpunkt(), t.zone));
                    FeldAnhaengen(zeile, IsoZeitpunkt(e->Zeitpunkt(), t.zone));
                } else {
                    FeldAnhaengen(zeile, OhneWort(e->Grund()));
                    FeldAnhaengen(zeile, "");
                }
            }
            for (const char* g : kGroessen) {
                const auto it = felder.find(g);
                FeldAnhaengen(zeile, it == felder.end() ? std::string() : it->dump());
            }
            const auto name = felder.find("phase_name");
            FeldAnhaengen(zeile, name == felder.end() ? std::string() : name->get<std::string>());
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
