#pragma once

#include <cstdint>

#include "astro/konstanten.h"

// The Moon's phase at an instant for the cells of its line: the phase in
// words and the last new Moon, both from the elongation in longitude of the
// Moon's apparent place from the Sun's (the phases of the event search,
// himmelssuche.h). A coarse model finds them; a fine one, when given, decides
// where the coarse one is too close to call and closes the new Moon's instant.

namespace astro {

class Himmelsmodell;  // himmelssuche.h

// In the order of the lunation.
enum class Mondphasenname : uint8_t {
    Neumond,
    ZunehmendeSichel,
    ErstesViertel,
    ZunehmenderMond,
    Vollmond,
    AbnehmenderMond,
    LetztesViertel,
    AbnehmendeSichel,
};

// The name at jd [JD, UT]: a principal phase (new Moon, first quarter, full
// Moon, last quarter: the Moon 0, 90, 180, 270 deg east of the Sun in
// apparent longitude) when its instant lies within 12 h of jd, both ends
// included; else the span between two of them that jd lies in. grob: the
// model of the search; fein (or nullptr): a finer one, asked only when grob's
// elongation 12 h before or after jd lies within 0.1 deg (some 12 minutes) of
// a principal phase, where the two might disagree.
Mondphasenname MondphasennameBei(const Himmelsmodell& grob, const Himmelsmodell* fein, JulDatum jd);
// The same with the default mode's model (StandardHimmel) as grob.
Mondphasenname MondphasennameBei(const Himmelsmodell* fein, JulDatum jd);

// The new Moon last before or at jd [JD, UT]: NeumondVor of grob, closed on
// fein's elongation by a Newton step from there with grob's rate (the
// default mode's series and the precise theories give new Moons within a
// minute of each other: the step leaves well below a second).
JulDatum LetzterNeumond(const Himmelsmodell& grob, const Himmelsmodell* fein, JulDatum jd);
JulDatum LetzterNeumond(const Himmelsmodell* fein, JulDatum jd);

// The precise mode's theories at each instant asked, without fits
// (GenauScheinbar of the Sun and the Moon at TT = UT + Delta T, the apparent
// place of date turned to the ecliptic by the mean obliquity of date: a
// longitude off by at most the nutation in obliquity times the latitude's
// sine, which cancels in the elongation of two bodies near each other). Each
// place costs a full evaluation (the Moon some 0.1 ms): for a few instants,
// not for a search. Not thread-safe (libnova's caches are not).
const Himmelsmodell& GenauerPunkthimmel();

}  // namespace astro
