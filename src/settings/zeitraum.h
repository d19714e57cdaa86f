#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/profil.h"
#include "werte/darstellung.h"

// The main section's keys of a page for a period: "Zeitraum" (absent: the
// page of one date; "Monat": the calendar month of the table date; "Jahr":
// its calendar year; a whole number 1..3660: that many local dates from the
// table date on), "Naechte" (the night table of such a page, default 1) and
// "Ereigniszeichen" ("einfach", the default, or "deutlich": how a missing
// event is shown, on every page).

namespace settings {

enum class Zeitraumart : uint8_t { Keiner, Monat, Jahr, Tage };

struct Zeitraumwahl {
    Zeitraumart art = Zeitraumart::Keiner;
    int32_t tage = 0;  // Zeitraumart::Tage: 1..kMaxZeitraumTage
    bool operator==(const Zeitraumwahl&) const = default;
};

inline constexpr int32_t kMaxZeitraumTage = 3660;

// The period a value names (blanks around it ignored, the words in any ASCII
// case): an empty value is no period; nullopt for a value that names none
// (0, 3661, a fraction, "Woche", "1e9").
std::optional<Zeitraumwahl> ZeitraumAusText(std::string_view wert);
// The key's value in the snapshot; a missing or unusable value gives no period.
Zeitraumwahl ZeitraumLesen(const platform::ProfilAbbild& a);

struct EinstellungsSatz;

// The local dates of a period page: the first (its Julian day number, the
// JD of its noon), how many, and whether the period was cut at the edge of
// the calendar's years -4712 .. 9999 (settings/einstellungen.h,
// DatumDarstellbar). The table date is the local date of AktDatum in the
// first table's zone (zonenwahl.h); its time of day is each line's.
struct Zeitraumtage {
    int64_t erster = 0;
    int32_t anzahl = 0;
    bool gekuerzt = false;
};
// e.Zeitraum must name a period.
Zeitraumtage ZeitraumtageVon(const EinstellungsSatz& e);

// The Julian day number of the local date of jd [JD, UT] in the zone [h
// east], with the searches' day start (an instant up to 0.864 s before a
// local midnight counts for the following date); held within +-1e15 days, so
// that a zone or a date far outside any sense gives a date of no meaning,
// never an overflow (NaN gives 0).
int64_t OrtsTagesnummer(long double jd, float zone);

// "einfach" or "deutlich" in any ASCII case (an empty value is the default);
// nullopt for any other.
std::optional<werte::Ereigniszeichen> EreigniszeichenAusText(std::string_view wert);

}  // namespace settings
