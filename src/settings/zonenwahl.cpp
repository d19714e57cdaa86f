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
// [s]: the largest offset taken from a zone; the local mean times of the 19th
// century reach 15 h 56 min (Manila before 1845)
constexpr long kMaxVersatz = 16L * 3600L;

// The Unix time (whole seconds, rounded down) of a Julian date, when it has one.
std::optional<long long> UnixZeit(astro::JulDatum jd) {
    // Rounded down, not toward zero: half a second before 1970 gives -1, not 0.
    const long double s = std::floor((jd - kUnixJD) * kSekundenJeTag);
    // Written as a negation so that NaN is refused too; converting such a value to an integer
    // would be undefined.
    if (!(std::fabs(s) < kMaxUnixZeit)) return std::nullopt;
    return static_cast<long long>(s);
}

// The named zone at the instant jd [JD, UT].
struct Namenszone {
    enum class Art {
        Gilt,           // the zone's offset and names
        KeinZeitpunkt,  // an instant the C library cannot break down
        Unbrauchbar,    // not known, not loaded by the C library, or an offset beyond 16 h
    };
    Art art = Art::Unbrauchbar;
    Tafelzone zone;
};
Namenszone ZoneDesNamens(const std::string& name, astro::JulDatum jd) {
    using A = platform::ZonenAuskunft::Art;
    const std::optional<long long> t = UnixZeit(jd);
    if (!t) return Namenszone{Namenszone::Art::KeinZeitpunkt, {}};
    const platform::ZonenAuskunft a = platform::ZonenStandBei(name, *t);
    if (a.art == A::KeinZeitpunkt) return Namenszone{Namenszone::Art::KeinZeitpunkt, {}};
    if (a.art != A::Stand || a.stand.sekunden_ost > kMaxVersatz || a.stand.sekunden_ost < -kMaxVersatz) return {};
    return Namenszone{Namenszone::Art::Gilt,
                      Tafelzone{static_cast<float>(a.stand.sekunden_ost) / kSekundenJeStunde,
                                a.stand.kuerzel == "CET" || a.stand.kuerzel == "CEST"}};
}

}  // namespace

std::string ZeitzonenNameLesen(const platform::ProfilAbbild& a, const EinstellungsSatz& e, astro::JulDatum uhr) {
    std::string name = Trimmen(LeseIniString(a, kHauptSektion, "ZeitzonenName", ""));
    if (name.empty() || !platform::ZeitzonenNameBekannt(name)) return "";
    // the instants of the tables (settings/einstellungen.h: AktDatum, and Startdat + DeltaTab)
    const astro::JulDatum erste = e.DatSpeichern ? e.Startdat : uhr;
    bool brauchbar = ZoneDesNamens(name, erste).art != Namenszone::Art::Unbrauchbar;
    if (brauchbar && e.Tabelle) brauchbar = ZoneDesNamens(name, erste + e.DeltaTab).art != Namenszone::Art::Unbrauchbar;
    return brauchbar ? name : "";
}

Tafelzone ZoneBei(const EinstellungsSatz& e, astro::JulDatum jd, float bisher) {
    if (!e.ZeitzonenName.empty()) {
        const Namenszone n = ZoneDesNamens(e.ZeitzonenName, jd);
        if (n.art == Namenszone::Art::Gilt) return n.zone;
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
    // From zone 1 to zone 2 the instant moves back by 1/24 day: 19:00 UT, 20:00 local before,
    // becomes 18:00 UT, again 20:00 local. The zone is not decided anew for the moved instant.
    if (t.zone.zone != erste.zone)
        t.datum -= (static_cast<long double>(t.zone.zone) - static_cast<long double>(erste.zone)) / 24.0L;
    return t;
}

}  // namespace settings
