#pragma once

#include <vector>

#include "astro/ereignis.h"
#include "astro/genau.h"
#include "astro/konstanten.h"

// Rise, upper culmination and set of a moving body, and the begin and end of
// twilight, on one local calendar day (local midnight to the next), found on
// the apparent topocentric places of a Tagesbahn (genau.h) and the true
// sidereal time. Altitudes are geometric; refraction is the fixed 34' of the
// thresholds:
//   Sun:     centre at -50' (upper limb, 34' refraction, 16' semi-diameter);
//   Moon:    upper limb at -34', with its actual topocentric semi-diameter;
//   planets and other bodies: centre on the geometric horizon (0 deg);
//   each of these lowered by the dip of the horizon (Beobachter::kimmtiefe);
//   twilight: the Sun's centre at -depth (6, 12, 18 deg or any other), no dip;
//   culmination: upper transit (topocentric hour angle 0), whatever the
//   altitude, so also for a body below the horizon or the Sun in polar night.
// Against PyEphem 4.1.4 at four sites (51.7 N, 33.9 S, 69.7 N, 40.7 N) on 40
// dates 1950..2050, with the same days without an event: Sun, twilight and
// Mercury..Neptune within 0.4 s, the Moon within 2.4 s (PyEphem takes the
// Moon's radius as 1740 km; with that radius 0.3 s), Pluto within 6 s (the
// two Plutos differ by up to 14").
//
// Search: the body's altitude and hour angle are sampled every 10 minutes over
// the day; each sampled extremum of the altitude is refined (golden section;
// not where its samples lie too far from the threshold for the extremum to
// reach it) and, with the samples, splits the day into pieces on which the altitude is
// monotonic, so every crossing is bracketed, also a pair a few minutes apart
// around an extremum that just reaches the threshold (missed only when the
// extremum comes within a few arc-seconds of it). Each bracket is closed by the
// Illinois method to 1e-6 d (0.09 s). The events are taken in time order, a
// later one replacing an earlier one of its kind, until one of each kind has
// been found (rise, culmination, set; twilight: begin, end).

namespace astro {

// Local midnight (UT [d]) that begins the local date of jd_ut in the zone
// [h east], with the day start of the program's fast search: an instant up to
// 0.864 s before a local midnight counts for the following date.
JulDatum LokaleMitternacht(JulDatum jd_ut, float zone);

// The events of the local date that begins at mitternacht_ut in the zone
// [h east] (the date their values carry), hours after that midnight; a day
// without an event of a kind gives the reason (NieUnter: above the threshold
// all day, for twilight the Sun never as deep; NieAuf: below it all day;
// NichtAmTag: it crosses on other days, or no transit this date). A bracket
// the search could not close within its cap gives its last estimate (inside
// the day, within ten minutes of the event); a value that is no number gives
// no events. The day [mitternacht_ut, mitternacht_ut + 1) must lie in the
// Tagesbahn's interval. The body's threshold follows from bahn.koerper as
// listed above.
Tageslauf GenauAufKulmUnt(const Tagesbahn& bahn, const Beobachter& ort, JulDatum mitternacht_ut, float zone);
// sonne: the Sun's Tagesbahn; tiefe_grad: depth of the Sun's centre below the
// geometric horizon [deg] (6, 12, 18, or the table's twilight depth): begin
// (auf) and end (unt).
Tageslauf GenauDaemmerungSuche(const Tagesbahn& sonne, const Beobachter& ort, JulDatum mitternacht_ut, float zone,
                               double tiefe_grad);

// The same, and every event of the day by the same search in `alle`, in
// time order (kinds Auf, Kulm, Unt; twilight Auf and Unt): those the one of
// each kind is chosen from.
Tageslauf GenauAlleEreignisse(const Tagesbahn& bahn, const Beobachter& ort, JulDatum mitternacht_ut, float zone,
                              std::vector<Tagesereignis>& alle);
Tageslauf GenauAlleDaemmerungen(const Tagesbahn& sonne, const Beobachter& ort, JulDatum mitternacht_ut, float zone,
                                double tiefe_grad, std::vector<Tagesereignis>& alle);

}  // namespace astro
