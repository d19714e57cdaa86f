#include "lines/genau_suche.h"

#include <cassert>
#include <cmath>

#include "astro/numerik.h"
#include "astro/praezession.h"

namespace lines {

namespace {

using astro::JulDatum;
using astro::Koerper;

// The fits reach this far before the local midnight: LokaleMitternacht counts
// an instant up to 0.864 s before a midnight for the following date, so a
// line's instant may lie that much before the searched day [d].
constexpr long double kVorlauf = 0.00001L;
// Dates this close one after the other are a page of successive dates [d].
constexpr long double kFolgeTage = 1.5L;
// The reach of the theories around J2000: 6000 Julian years [d].
constexpr long double kTheorieReichweiteTage = 6000.0L * 365.25L;

}  // namespace

bool TheorieReicht(JulDatum jd) { return std::fabs(jd - astro::kJ2000) <= kTheorieReichweiteTage; }  // NaN: no

bool GenauRechnung::Berechenbar(Koerper koerper, JulDatum jd, float zone) const {
    if (!TheorieReicht(jd)) return false;
    const JulDatum t0 = astro::LokaleMitternacht(jd, zone);
    if (!(jd >= t0 - kVorlauf && jd < t0 + 1.0L)) return false;
    if (astro::Daten(koerper).ort == astro::Ortsart::Bahn) return Umlaufbahn(koerper) != nullptr;
    return astro::GenauKoerper(koerper);
}

const astro::Bahn* GenauRechnung::Umlaufbahn(Koerper koerper) const {
    const std::optional<astro::Bahn>& b = umlaufbahnen_[astro::KoerperIndex(koerper)];
    return b ? &*b : nullptr;
}

void GenauRechnung::BahnSetzen(Koerper koerper, const astro::Bahn& bahn) {
    assert(bahn.status == astro::BahnStatus::Konvergiert && astro::Daten(koerper).ort == astro::Ortsart::Bahn);
    const std::size_t i = astro::KoerperIndex(koerper);
    umlaufbahnen_[i] = bahn;
    // The orbit's positions are of the B1950 ecliptic; a position the orbit
    // equation gives no converged value for is NaN, which the search reports
    // as not converged and the line as no place.
    helio_[i] = [b = bahn](JulDatum jd_tt) {
        astro::BahnStatus status = astro::BahnStatus::Ungueltig;
        const astro::BahnVektor h = astro::HeliozentrischerOrt(b, astro::JulDatumTT{jd_tt}, &status);
        if (status != astro::BahnStatus::Konvergiert) {
            const double nan = std::nan("");
            return astro::Vek3{nan, nan, nan};
        }
        double r = 0, lambda = 0, beta = 0;
        astro::KartInPolar(h.x, h.y, h.z, r, lambda, beta);
        astro::PraezEkliptik(lambda, beta, astro::kB1950, astro::kJ2000);
        astro::Vek3 v{};
        astro::PolarInKart(v.x, v.y, v.z, r, lambda, beta);
        return v;
    };
    bahnen_[i].reset();
}

const astro::Tagesbahn& GenauRechnung::TagesbahnVon(Koerper koerper, JulDatum jd, float zone) const {
    assert(Berechenbar(koerper, jd, zone));
    const JulDatum t0 = astro::LokaleMitternacht(jd, zone);
    if (!mitternacht_ || *mitternacht_ != t0) {
        // the third of neighbouring dates: a page of successive dates, whose
        // day fits may take their nodes from the long pieces from now on (for
        // two dates, as a second table of the next day, the day fits are
        // cheaper)
        if (mitternacht_ && std::fabs(t0 - *mitternacht_) < kFolgeTage) ++nachbarn_;
        const bool lang = LangeStuecke();
        erde_ = astro::ErdbahnBerechnen(t0 - kVorlauf, t0 + 1.0L, lang ? &spannen_ : nullptr);
        for (std::optional<astro::Tagesbahn>& b : bahnen_) b.reset();
        mitternacht_ = t0;
    }
    const std::size_t i = astro::KoerperIndex(koerper);
    std::optional<astro::Tagesbahn>& b = bahnen_[i];
    if (!b) {
        if (umlaufbahnen_[i])
            b = astro::TagesbahnAusHelio(koerper, helio_[i], erde_);
        else
            b = astro::TagesbahnBerechnen(koerper, erde_, LangeStuecke() ? &spannen_ : nullptr);
    }
    return *b;
}

astro::Tageslauf GenauRechnung::AufKulmUnt(Koerper koerper, JulDatum jd, float zone, const settings::OrtTyp& ort,
                                           double alpha_datum, double delta_datum) const {
    if (!Berechenbar(koerper, jd, zone)) return StandardSuche().AufKulmUnt(koerper, jd, zone, ort, alpha_datum, delta_datum);
    const JulDatum t0 = astro::LokaleMitternacht(jd, zone);
    const astro::Beobachter beobachter = astro::BeobachterAnlegen(ort.Laenge, ort.Breite, ort.Hoehe);
    return astro::GenauAufKulmUnt(TagesbahnVon(koerper, jd, zone), beobachter, t0, zone);
}

astro::Tageslauf GenauRechnung::Daemmerung(JulDatum jd, float zone, const settings::OrtTyp& ort,
                                           float tiefe_grad) const {
    if (!Berechenbar(Koerper::Sonne, jd, zone)) return StandardSuche().Daemmerung(jd, zone, ort, tiefe_grad);
    const JulDatum t0 = astro::LokaleMitternacht(jd, zone);
    const astro::Beobachter beobachter = astro::BeobachterAnlegen(ort.Laenge, ort.Breite, ort.Hoehe);
    return astro::GenauDaemmerungSuche(TagesbahnVon(Koerper::Sonne, jd, zone), beobachter, t0, zone,
                                       double(tiefe_grad));
}

}  // namespace lines
