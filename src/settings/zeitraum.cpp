#include "settings/zeitraum.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "astro/kalender.h"
#include "settings/einstellungen.h"
#include "settings/ini.h"
#include "settings/warnungen.h"
#include "settings/zonenwahl.h"

namespace settings {

namespace {

constexpr std::size_t kMaxWertLaenge = 253;  // value text of a key, as the typed reads see it
// A JD up to 0.864 s before local midnight counts for the following date, as
// in the searches.
constexpr long double kTagesanfangSchub = 0.00001L;
constexpr int64_t kLetzterTag = 5373484;  // Julian day number of 9999 Dec 31

// The Julian day number of the calendar date.
int64_t TagesNummer(int jahr, int monat, int tag) {
    return static_cast<int64_t>(std::floor(astro::KalenderNachJD(static_cast<int16_t>(jahr),
                                                                  static_cast<int16_t>(monat), float(tag)) + 0.5L));
}

}  // namespace

std::optional<Zeitraumwahl> ZeitraumAusText(std::string_view text) {
    const std::string wert = Trimmen(std::string(text.substr(0, kMaxWertLaenge)));
    if (wert.empty()) return Zeitraumwahl{};
    if (GleichOhneFall(wert, "Monat")) return Zeitraumwahl{Zeitraumart::Monat, 0};
    if (GleichOhneFall(wert, "Jahr")) return Zeitraumwahl{Zeitraumart::Jahr, 0};
    // a whole number of days in plain digits, nothing else
    std::size_t i = wert.front() == '+' ? 1 : 0;
    if (i == wert.size()) return std::nullopt;
    int32_t n = 0;
    for (; i < wert.size(); ++i) {
        const char c = wert[i];
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
        if (n > kMaxZeitraumTage) return std::nullopt;
    }
    if (n < 1) return std::nullopt;
    return Zeitraumwahl{Zeitraumart::Tage, n};
}

Zeitraumwahl ZeitraumLesen(const platform::ProfilAbbild& a) {
    return ZeitraumAusText(LeseIniString(a, kHauptSektion, "Zeitraum", "")).value_or(Zeitraumwahl{});
}

int64_t OrtsTagesnummer(long double jd, float zone) {
    constexpr long double kGrenze = 1e15L;  // [d]
    const long double tag = std::floor(jd - 0.5L + zone / 24.0L + kTagesanfangSchub) + 1.0L;
    if (!(tag == tag)) return 0;  // NaN
    return static_cast<int64_t>(std::clamp(tag, -kGrenze, kGrenze));
}

Zeitraumtage ZeitraumtageVon(const EinstellungsSatz& e) {
    const Tafelbeginn b = ErsteTafel(e);
    const long double z = b.zone.zone / 24.0L;
    const int64_t heute = OrtsTagesnummer(b.datum, b.zone.zone);
    int16_t jahr = 0, monat = 0;
    float tag = 0;
    astro::JDNachKalender(static_cast<astro::JulDatum>(heute), jahr, monat, tag);
    int64_t erster = heute, letzter = heute;
    switch (e.Zeitraum.art) {
        case Zeitraumart::Monat:
            erster = TagesNummer(jahr, monat, 1);
            letzter = (monat == 12 ? TagesNummer(jahr + 1, 1, 1) : TagesNummer(jahr, monat + 1, 1)) - 1;
            break;
        case Zeitraumart::Jahr:
            erster = TagesNummer(jahr, 1, 1);
            letzter = TagesNummer(jahr + 1, 1, 1) - 1;
            break;
        case Zeitraumart::Tage: letzter = heute + e.Zeitraum.tage - 1; break;
        case Zeitraumart::Keiner: break;
    }
    // every local day of the period within the calendar's instants: its
    // midnight from JD -0.5 on, its end by 10000 Jan 1, 0h UT
    const int64_t fruehester = z > 0 ? 1 : 0, spaetester = z < 0 ? kLetzterTag - 1 : kLetzterTag;
    Zeitraumtage t;
    t.gekuerzt = erster < fruehester || letzter > spaetester;
    erster = std::max(erster, fruehester);
    letzter = std::min(letzter, spaetester);
    t.erster = erster;
    t.anzahl = static_cast<int32_t>(std::max<int64_t>(letzter - erster + 1, 0));
    return t;
}

std::optional<werte::Ereigniszeichen> EreigniszeichenAusText(std::string_view text) {
    const std::string wert = Trimmen(std::string(text.substr(0, kMaxWertLaenge)));
    if (wert.empty() || GleichOhneFall(wert, "einfach")) return werte::Ereigniszeichen::Einfach;
    if (GleichOhneFall(wert, "deutlich")) return werte::Ereigniszeichen::Deutlich;
    return std::nullopt;
}

}  // namespace settings
