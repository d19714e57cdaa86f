#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "astro/konstanten.h"
#include "lines/genau_suche.h"
#include "settings/einstellungen.h"

// The nights of a site: for the evening of a local date, sunset, the end of
// twilight at a depth, its begin in the morning and sunrise; the Moon's rises
// and sets within the night, its illuminated fraction at local midnight, and
// the dark windows, where the Sun is below -depth and the Moon below the
// horizon.
//
// A night lies between two upper transits of the Sun (true local noon of the
// evening's date and of the next date): the night itself runs from the
// sunset after the first to the sunrise before the second; a Sun that is down
// at noon already (polar night) gives a night from noon, one that does not
// rise by the next noon a night to that noon. Every event is a crossing of
// the mode's own altitude of the body through its threshold, all crossings of
// the noon-to-noon span counted:
//   standard mode  the hourly samples of sin(altitude) and their parabolas of
//                  AufKulmUntSuche (aufkulmunt.h), with the same samples, its
//                  thresholds (the Sun's centre at -50', the Moon's geocentric
//                  centre at +8', twilight with the depth rounded to whole
//                  degrees), every crossing of every two-hour window taken;
//   precise mode   the topocentric apparent altitude of the day fits of
//                  GenauRechnung (genau_suche.h) with the thresholds of its
//                  search (the Sun's centre at -50', the Moon's upper limb at
//                  -34', both lowered by the dip of the horizon at the site's
//                  height; twilight with the Sun's centre at the depth as given),
//                  sampled every 10 minutes with the extrema refined, so that
//                  two crossings a few minutes apart are found, each closed to
//                  0.09 s.
// The fits (and the hourly samples) belong to local dates of one zone per
// night, the zone in force at the first noon: the nights of a period ask for
// the fits of each date once, after those of the date before.
//
// The Moon's illuminated fraction: standard mode from the phase value x of
// MondPosition (the elongation in longitude, pi x), (1 - cos pi x)
// / 2; precise mode from the phase angle of the fits' geocentric places,
// (1 + cos i) / 2.

namespace lines {

// The zone [h east] a wall clock at the site shows at an instant [JD, UT].
using ZoneBeiFunktion = std::function<float(astro::JulDatum jd_ut)>;

// The crossings of a body's threshold that a search of the same mode found on
// one local date of the clock, every one of them: rises (auf) and sets (unt)
// [JD, UT]; without any, why (NieAuf: below all day, NieUnter: above).
struct Tagesuebergaenge {
    std::vector<astro::JulDatum> auf, unt;
    astro::OhneEreignis ohne = astro::OhneEreignis::NichtAmTag;
};
// What they are of: the Sun (at -50'), twilight (the Sun at -depth), the Moon.
enum class Nachtkoerper : uint8_t { Sonne, Daemmerung, Mond };
// The crossings of a local date (Julian day number) where the caller has them
// (a period page, which searched every date for its blocks), else nullopt.
using Nachtvorgabe = std::function<std::optional<Tagesuebergaenge>(Nachtkoerper, int64_t tag)>;

struct Nachtauftrag {
    settings::OrtTyp ort;
    // depth of the Sun's centre for the twilight and the dark [deg]; beyond
    // +-90 deg (or NaN) held to 90 deg: the Sun never that deep, or always
    float tiefe_grad = 18.0F;
    const GenauRechnung* genau = nullptr;  // the precise mode; nullptr: the standard mode
    ZoneBeiFunktion zone_bei;              // the wall clock's zone
    // Crossings found before, taken instead of a search of the night's own
    // where both dates of the night have them (the Sun's and twilight's
    // together); they must be of the same mode, thresholds and depth.
    Nachtvorgabe vorgabe;
};

// An interval of time [JD, UT].
struct Zeitspanne {
    astro::JulDatum anfang = 0, ende = 0;
    bool operator==(const Zeitspanne&) const = default;
};

enum class Nachtart : uint8_t {
    Dunkel,           // the Sun gets below -depth and comes back above it
    KeineDunkelheit,  // it sets, but does not get below -depth
    KeineNacht,       // it stays above the horizon from noon to noon
    GanzDunkel,       // it stays below -depth from noon to noon
};

struct Nacht {
    astro::JulDatum tag = 0;                     // the evening's local date (Julian day number of its noon)
    Zeitspanne mittage;                          // the two noons around the night
    Zeitspanne nacht;                            // sunset (or noon) to sunrise (or noon)
    Nachtart art = Nachtart::Dunkel;
    // [JD, UT]; none where the noon-to-noon span has no such event: the
    // first descent through the threshold when the Sun was above it at noon,
    // the last ascent when it is above it at the next noon
    std::optional<astro::JulDatum> sonnenuntergang, daemmerung_ende, daemmerung_anfang, sonnenaufgang;
    std::vector<astro::JulDatum> mondaufgaenge, monduntergaenge;  // within `nacht`, in time order
    bool mond_oben = false;              // the Moon above its threshold as the night begins
    astro::JulDatum mitternacht = 0;    // the wall clock's midnight that begins the next date [JD, UT]
    double mond_beleuchtet_prozent = 0;  // at that midnight [%]
    std::vector<Zeitspanne> dunkel;     // the dark windows, in time order
    double dunkel_stunden = 0;          // their total length [h]
};

// The night that follows the local date tag (the Julian day number of its
// noon). a.zone_bei must be set. In the precise mode a night beyond the
// theories' years (GenauRechnung::Berechenbar) is computed by the standard
// mode's definitions.
Nacht NachtBerechnen(const Nachtauftrag& a, astro::JulDatum tag);

// The Sun's upper transit nearest to the local mean noon of the date tag at
// the east longitude laenge_grad [JD, UT], from the standard mode's Sun
// (MiniSonne) and the mean sidereal time; a few seconds.
astro::JulDatum WahrerMittag(astro::JulDatum tag, double laenge_grad);

}  // namespace lines
