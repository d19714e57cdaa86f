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
constexpr long double kStundenJeTag = 24.0L;
// The reach of the theories around J2000: 6000 Julian years [d].
constexpr long double kTheorieReichweiteTage = 6000.0L * 365.25L;

int Index(Koerper k) { return static_cast<int>(k) - static_cast<int>(Koerper::Sonne); }

}  // namespace

astro::Ereignis EreignisWert(const astro::GenauEreignis& e, JulDatum mitternacht_ut) {
    using astro::EreignisStatus;
    using astro::OhneEreignis;
    const auto um = [&] { return astro::Ereignis::Um(double((e.jd_ut - mitternacht_ut) * kStundenJeTag)); };
    switch (e.status) {
        case EreignisStatus::Gefunden: return um();
        case EreignisStatus::ImmerDarueber: return astro::Ereignis::Keins(OhneEreignis::NieUnter);
        case EreignisStatus::ImmerDarunter: return astro::Ereignis::Keins(OhneEreignis::NieAuf);
        case EreignisStatus::KeinesAmTag: break;
        case EreignisStatus::NichtKonvergiert:
            // the last estimate, when it is an instant of the day (it is then
            // inside a bracket of ten minutes, closed as far as the cap allowed)
            if (e.jd_ut >= mitternacht_ut && e.jd_ut < mitternacht_ut + 1.0L) return um();
            break;
    }
    return astro::Ereignis::Keins(OhneEreignis::NichtAmTag);
}

bool GenauRechnung::Berechenbar(Koerper koerper, JulDatum jd, float zone) const {
    if (!(std::fabs(jd - astro::kJ2000) <= kTheorieReichweiteTage)) return false;  // also NaN
    const JulDatum t0 = astro::LokaleMitternacht(jd, zone);
    if (!(jd >= t0 - kVorlauf && jd < t0 + 1.0L)) return false;
    if (koerper == Koerper::Komet) return static_cast<bool>(komet_);
    return koerper >= Koerper::Sonne && koerper <= Koerper::Pluto;
}

void GenauRechnung::KometSetzen(const astro::Bahn& bahn) {
    assert(bahn.status == astro::BahnStatus::Konvergiert);
    komet_bahn_ = bahn;
    // The orbit's positions are of the B1950 ecliptic; a position the orbit
    // equation gives no converged value for is NaN, which the search reports
    // as not converged and the line as no place.
    komet_ = [b = bahn](JulDatum jd_tt) {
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
    bahnen_[Index(Koerper::Komet)].reset();
}

const astro::Tagesbahn& GenauRechnung::Bahn(Koerper koerper, JulDatum jd, float zone) const {
    assert(Berechenbar(koerper, jd, zone));
    const JulDatum t0 = astro::LokaleMitternacht(jd, zone);
    if (!mitternacht_ || *mitternacht_ != t0) {
        erde_ = astro::ErdbahnBerechnen(t0 - kVorlauf, t0 + 1.0L);
        for (std::optional<astro::Tagesbahn>& b : bahnen_) b.reset();
        mitternacht_ = t0;
    }
    std::optional<astro::Tagesbahn>& b = bahnen_[Index(koerper)];
    if (!b) {
        if (koerper == Koerper::Komet)
            b = astro::TagesbahnAusHelio(komet_, erde_);
        else
            b = astro::TagesbahnBerechnen(static_cast<int>(koerper), erde_);
    }
    return *b;
}

astro::Tageslauf GenauRechnung::AufKulmUnt(Koerper koerper, JulDatum jd, float zone, const settings::OrtTyp& ort,
                                           double alpha_datum, double delta_datum) const {
    if (!Berechenbar(koerper, jd, zone)) return StandardSuche().AufKulmUnt(koerper, jd, zone, ort, alpha_datum, delta_datum);
    const JulDatum t0 = astro::LokaleMitternacht(jd, zone);
    const astro::Beobachter beobachter = astro::BeobachterAnlegen(ort.Laenge, ort.Breite);
    const astro::GenauLauf l = astro::GenauAufKulmUnt(Bahn(koerper, jd, zone), beobachter, t0);
    astro::Tageslauf lauf;
    lauf.auf = EreignisWert(l.auf, t0);
    lauf.kulm = EreignisWert(l.kulm, t0);
    lauf.unt = EreignisWert(l.unt, t0);
    return lauf;
}

astro::Tageslauf GenauRechnung::Daemmerung(JulDatum jd, float zone, const settings::OrtTyp& ort,
                                           float tiefe_grad) const {
    if (!Berechenbar(Koerper::Sonne, jd, zone)) return StandardSuche().Daemmerung(jd, zone, ort, tiefe_grad);
    const JulDatum t0 = astro::LokaleMitternacht(jd, zone);
    const astro::Beobachter beobachter = astro::BeobachterAnlegen(ort.Laenge, ort.Breite);
    const astro::GenauDaemmerung d =
        astro::GenauDaemmerungSuche(Bahn(Koerper::Sonne, jd, zone), beobachter, t0, double(tiefe_grad));
    astro::Tageslauf lauf;
    lauf.mit_kulmination = false;
    lauf.auf = EreignisWert(d.anfang, t0);
    lauf.unt = EreignisWert(d.ende, t0);
    return lauf;
}

}  // namespace lines
