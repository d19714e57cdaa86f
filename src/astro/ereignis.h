#pragma once

#include <cstdint>

// The events of one local day as values: a time of day, or the reason why a
// day has none. Times are zone time (UT + zone), hours after local midnight of
// the searched date. Text cells are made of them in text/ (ereigniszellen.h).

namespace astro {

// Why a local day has no event of a kind.
enum class OhneEreignis : uint8_t {
    NieAuf,      // the body stays below the threshold altitude all day
    NieUnter,    // it stays above the threshold all day
    NichtAmTag,  // it crosses the threshold, but not this way on this date
};

// One event: a time [h] or the reason there is none.
class Ereignis {
public:
    static constexpr Ereignis Um(double stunden) { return Ereignis(true, stunden, OhneEreignis::NichtAmTag); }
    static constexpr Ereignis Keins(OhneEreignis grund) { return Ereignis(false, 0.0, grund); }

    constexpr bool Da() const { return da_; }
    // Hours after local midnight; meaningful only when Da().
    constexpr double Stunden() const { return stunden_; }
    // The reason; meaningful only when !Da().
    constexpr OhneEreignis Grund() const { return grund_; }

    constexpr bool operator==(const Ereignis&) const = default;

private:
    constexpr Ereignis(bool da, double stunden, OhneEreignis grund) : da_(da), stunden_(stunden), grund_(grund) {}
    bool da_;
    double stunden_;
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

}  // namespace astro
