#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "astro/konstanten.h"

// The events of one local day as values: an instant with the local date it
// belongs to, or the reason why a day has none. Text cells are made of them
// in text/ (ereigniszellen.h).

namespace astro {

// Why a local day has no event of a kind (the one vocabulary of every search).
enum class OhneEreignis : uint8_t {
    NieAuf,      // the body stays below the threshold altitude all day
    NieUnter,    // it stays above the threshold all day
    NichtAmTag,  // it crosses the threshold, but not this way on this date
};

// One event: its instant, or the reason there is none.
class Ereignis {
public:
    // An event at the instant zeitpunkt [JD, UT] on the local date tag (the
    // Julian day number of that date's noon, a whole number), at stunden
    // hours of local time as the search computed it (the time of day the
    // classic cell prints; 0 <= stunden < 24 where the search reduces it).
    // A fixed-position rise may lie on the evening before its culmination:
    // it then says so by its date.
    static constexpr Ereignis Um(double stunden, JulDatum zeitpunkt, JulDatum tag) {
        return Ereignis(true, stunden, zeitpunkt, tag, OhneEreignis::NichtAmTag);
    }
    static constexpr Ereignis Keins(OhneEreignis grund) { return Ereignis(false, 0.0, 0.0L, 0.0L, grund); }

    constexpr bool Da() const { return da_; }
    // Meaningful only when Da(): the instant [JD, UT], the local date's day
    // number, the local time of day [h].
    constexpr JulDatum Zeitpunkt() const { return zeitpunkt_; }
    constexpr JulDatum Tag() const { return tag_; }
    constexpr double Stunden() const { return stunden_; }
    // The reason; meaningful only when !Da().
    constexpr OhneEreignis Grund() const { return grund_; }

    constexpr bool operator==(const Ereignis&) const = default;

private:
    constexpr Ereignis(bool da, double stunden, JulDatum zeitpunkt, JulDatum tag, OhneEreignis grund)
        : zeitpunkt_(zeitpunkt), tag_(tag), stunden_(stunden), da_(da), grund_(grund) {}
    // (the widest first: no padding between the fields)
    JulDatum zeitpunkt_;
    JulDatum tag_;
    double stunden_;
    bool da_;
    OhneEreignis grund_;
};

// Rise, culmination and set of a body on one local date; for twilight the
// begin (auf) and end (unt), without a culmination.
struct Tageslauf {
    Ereignis auf = Ereignis::Keins(OhneEreignis::NichtAmTag);
    Ereignis kulm = Ereignis::Keins(OhneEreignis::NichtAmTag);
    Ereignis unt = Ereignis::Keins(OhneEreignis::NichtAmTag);
    bool mit_kulmination = true;  // FALSE for twilight: no culmination is searched

    constexpr bool operator==(const Tageslauf&) const = default;
};

// The hours a body is above its threshold on the local date of its day's
// events lauf (rise and set; the Sun's day length): set - rise; where it is
// up at midnight (it sets before it rises, or one of them falls on another
// date), the hours from midnight to its set and from its rise to the next
// midnight; 24 when it never sets that day and 0 when it never rises. None
// when the date has neither a rise nor a set although the body crosses its
// threshold on other days.
std::optional<double> StundenOben(const Tageslauf& lauf);

// One event of a day among all of them, with its kind: rise (for twilight its
// begin), upper culmination, set (twilight's end).
enum class Ereignisart : uint8_t { Auf, Kulm, Unt };
struct Tagesereignis {
    Ereignisart art = Ereignisart::Auf;
    Ereignis ereignis = Ereignis::Keins(OhneEreignis::NichtAmTag);
    constexpr bool operator==(const Tagesereignis&) const = default;
};

// The same from every rise and set of the date (alle: in time order, hours
// after its local midnight): the body is up from midnight when its first
// crossing is a set, and up after the last when that is a rise; a date
// without either is lauf's.
std::optional<double> StundenOben(const Tageslauf& lauf, const std::vector<Tagesereignis>& alle);

// The local date [Julian day number of its noon] that begins at the local
// midnight mitternacht_ut [JD, UT] of a zone [h east].
JulDatum OrtsdatumAb(JulDatum mitternacht_ut, float zone);

}  // namespace astro
