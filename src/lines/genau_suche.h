#pragma once

#include <array>
#include <optional>

#include "astro/bahn.h"
#include "astro/ereignis.h"
#include "astro/genau.h"
#include "astro/genau_ereignisse.h"
#include "astro/koerper.h"
#include "astro/konstanten.h"
#include "lines/ereignissuche.h"
#include "settings/einstellungen.h"

// The precise mode's days: for the local date of a table (00:00 to 24:00 of
// its zone) the Earth's and the bodies' fits of astro/genau.h (VSOP87 and ELP2000-82B
// in TT), from which the precise line (genau_zeile.h) takes its
// places and the moving search of astro/genau_ereignisse.h its events.
//
// Events, as the second implementation of Ereignissuche: the Sun's centre at
// -50', the Moon's upper limb at -34' (topocentric, its actual
// semi-diameter), the planets' centre on the geometric horizon, the upper
// transit whatever the altitude, twilight with the Sun's centre at the depth
// as given (not rounded to whole degrees). Times are hours after local
// midnight of the searched date, as the standard search gives them; a day
// without an event of a kind gives the same reasons (never rises, never sets,
// not on this date). A search that did not converge gives its last estimate
// (within the day). The north point, a body the mode has no theory for (a
// body of orbital elements before its orbit is given) and a date beyond the
// theories (Berechenbar) are left to the standard search.
//
// One object serves a run. The fits of a date are made when a line or an
// event of that date first needs them (the Earth's once, each body's once,
// about 5 to 70 us each) and kept until another date is asked for: the
// object and twilight tables of one date share them. With LangeStueckeNutzen,
// from the third date that follows its neighbour on (a period page), the day
// fits take their nodes from astro::Spannenfits, whose long pieces then serve
// the following dates too. These memos are the object's only state; it is
// not thread-safe.

namespace lines {

// Whether jd (UT [d]) lies within the theories' reach: the year -4000 to
// +8000, 6000 Julian years around J2000 (GenauRechnung::Berechenbar).
bool TheorieReicht(astro::JulDatum jd);

class GenauRechnung final : public Ereignissuche {
public:
    astro::Tageslauf AufKulmUnt(astro::Koerper koerper, astro::JulDatum jd, float zone, const settings::OrtTyp& ort,
                                double alpha_datum, double delta_datum) const override;
    astro::Tageslauf Daemmerung(astro::JulDatum jd, float zone, const settings::OrtTyp& ort,
                                float tiefe_grad) const override;

    // Whether the mode has a theory for the body on the local date of jd
    // (UT [d]) in the zone [h east]: the Sun, the Moon and Mercury..Pluto, and
    // a body of orbital elements once BahnSetzen has given its orbit, from the year -4000 to
    // +8000 (6000 Julian years around J2000, where libnova's series hold;
    // ELP2000-82B and VSOP87 are fitted to a few thousand years, and beyond
    // them Delta T is unknown by days), and only for a zone that puts jd into
    // the day that begins at its local midnight (not for an absurd zone).
    bool Berechenbar(astro::Koerper koerper, astro::JulDatum jd, float zone) const;
    // The body's fit over the local date of jd (UT [d]) in the zone [h east];
    // Berechenbar(koerper, jd, zone) must hold. The reference stays valid until a fit
    // of another date is asked for.
    const astro::Tagesbahn& TagesbahnVon(astro::Koerper koerper, astro::JulDatum jd, float zone) const;
    // The orbit of a body of orbital elements (Ortsart::Bahn, as the comet),
    // usable (status Konvergiert): its positions at TT, with Delta T applied
    // to the line's UT, the Earth from the same theory as for the planets,
    // the moving search.
    void BahnSetzen(astro::Koerper koerper, const astro::Bahn& bahn);
    // The orbit given for the body, or nullptr.
    const astro::Bahn* Umlaufbahn(astro::Koerper koerper) const;
    // For a caller that walks many successive dates (a period page): the day
    // fits of the third neighbouring date on from the long pieces, within
    // 0.001" of the series, which halves what the fits of a date cost (30
    // dates' fits of the Earth and seven bodies 2.6 ms instead of 5.7 ms,
    // bench/genau_bench.cpp GenauFolgetage). The events then agree with a
    // single date's within the search's own tolerance, 0.09 s (the bracket
    // closed at 1e-6 d ends elsewhere in it when an input moves), so a printed
    // minute may differ from the single date's page where an event lies that
    // close to a half minute; off by default.
    void LangeStueckeNutzen(bool ja) { lange_stuecke_ = ja; }

private:
    // per body (astro::KoerperIndex): the orbits given, with their
    // heliocentric positions (ecliptic and equinox J2000)
    std::array<std::optional<astro::Bahn>, astro::kKoerperAnzahl> umlaufbahnen_;
    std::array<astro::HelioFunktion, astro::kKoerperAnzahl> helio_;
    // the memo of one local date
    mutable std::optional<astro::JulDatum> mitternacht_;  // its local midnight [d, UT]
    mutable astro::Erdbahn erde_;
    mutable std::array<std::optional<astro::Tagesbahn>, astro::kKoerperAnzahl> bahnen_;
    // the long pieces, used from the third of neighbouring dates on
    mutable astro::Spannenfits spannen_;
    mutable int nachbarn_ = 0;  // dates asked for after their neighbour
    bool lange_stuecke_ = false;
    bool LangeStuecke() const { return lange_stuecke_ && nachbarn_ >= 2; }
};

}  // namespace lines
