#include "settings/zonenwahl.h"

#include <cmath>
#include <optional>

#include "astro/kalender.h"
#include "platform/zeitzone.h"
#include "settings/einstellungen.h"
#include "settings/ini.h"

namespace settings {

namespace {

constexpr long double kUnixJD = 2440587.5L;        // JD of 1970 Jan 1, 0h UT
constexpr long double kSekundenJeTag = 86400.0L;
constexpr long double kMaxUnixZeit = 1e15L;         // [s]: beyond, the C library is not asked
constexpr float kSekundenJeStunde = 3600.0F;

// The Unix time (whole seconds, rounded down) of a Julian date, when it has one.
std::optional<long long> UnixZeit(astro::JulDatum jd) {
    const long double s = std::floor((jd - kUnixJD) * kSekundenJeTag);
    if (!(std::fabs(s) < kMaxUnixZeit)) return std::nullopt;
    return static_cast<long long>(s);
}

}  // namespace

std::string ZeitzonenNameLesen(const platform::ProfilAbbild& a) {
    std::string name = Trimmen(LeseIniString(a, kHauptSektion, "ZeitzonenName", ""));
    if (name.empty() || platform::ZeitzonenNameBekannt(name)) return name;
    return "";
}

Tafelzone ZoneBei(const EinstellungsSatz& e, astro::JulDatum jd, float bisher) {
    if (!e.ZeitzonenName.empty()) {
        const std::optional<long long> t = UnixZeit(jd);
        if (t) {
            if (const auto stand = platform::ZonenStandBei(e.ZeitzonenName, *t))
                return Tafelzone{static_cast<float>(stand->sekunden_ost) / kSekundenJeStunde,
                                 stand->kuerzel == "CET" || stand->kuerzel == "CEST"};
        }
        // an instant the C library cannot break down: the zone of the settings
        bisher = e.BasisZeitzone;
    }
    if (e.AutoSommerzeit) astro::SommerzeitPruefen(jd, e.BasisZeitzone, bisher);
    return Tafelzone{bisher, true};
}

Tafelbeginn ErsteTafel(const EinstellungsSatz& e) { return Tafelbeginn{e.AktDatum, ZoneBei(e, e.AktDatum, e.Zeitzone)}; }

Tafelbeginn ZweiteTafel(const EinstellungsSatz& e, const Tafelzone& erste) {
    Tafelbeginn t;
    t.datum = e.Startdat + e.DeltaTab;
    t.zone = ZoneBei(e, t.datum, erste.zone);
    if (t.zone.zone != erste.zone)
        t.datum -= (static_cast<long double>(t.zone.zone) - static_cast<long double>(erste.zone)) / 24.0L;
    return t;
}

}  // namespace settings
