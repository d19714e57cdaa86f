/*
 * Answers event questions from a small ring of earlier results and passes those not found there to
 * the search set by Vor. Both public searches pack their arguments into a Frage, try Suchen and,
 * on a miss, let Merken store what innen_ returns. Vor must come first: innen_ starts as nullptr
 * and a miss calls through it.
 */
#include "lines/gemerkte_suche.h"

#include <cmath>

namespace lines {

namespace {

// Equal bit for bit, as far as the value goes: the sign of a zero counts, a
// NaN is equal to nothing.
template <class T>
bool Gleich(T a, T b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

bool Gleich(const settings::OrtTyp& a, const settings::OrtTyp& b) {
    return Gleich(a.Laenge, b.Laenge) && Gleich(a.Breite, b.Breite) && Gleich(a.Hoehe, b.Hoehe) && a.Name == b.Name;
}

}  // namespace

const Ereignissuche* GemerkteSuche::Vor(const Ereignissuche* innen) const {
    if (innen != innen_) {
        innen_ = innen;
        // Old entries stay in the array but out of reach, as Suchen reads only below belegt_;
        // treffer_ runs on.
        belegt_ = naechster_ = 0;
    }
    return this;
}

const astro::Tageslauf* GemerkteSuche::Suchen(const Frage& f) const {
    for (std::size_t i = 0; i < belegt_; ++i) {
        const Antwort& a = antworten_[i];
        if (a.daemmerung == f.daemmerung && a.koerper == f.koerper && Gleich(a.jd, f.jd) && Gleich(a.zone, f.zone) &&
            Gleich(a.alpha, f.alpha) && Gleich(a.delta, f.delta) && Gleich(a.ort, *f.ort)) {
            ++treffer_;
            // Points into the ring, so callers copy it before a later Merken can overwrite the
            // place.
            return &a.lauf;
        }
    }
    return nullptr;
}

astro::Tageslauf GemerkteSuche::Merken(const Frage& f, const astro::Tageslauf& lauf) const {
    antworten_[naechster_] = Antwort{f.daemmerung, f.koerper, f.jd, f.zone, *f.ort, f.alpha, f.delta, lauf};
    // After place 15 comes 0: the 17th answer replaces the first, and belegt_ stays 16.
    naechster_ = (naechster_ + 1) % kPlaetze;
    if (belegt_ < kPlaetze) ++belegt_;
    return lauf;
}

astro::Tageslauf GemerkteSuche::AufKulmUnt(astro::Koerper koerper, astro::JulDatum jd, float zone,
                                           const settings::OrtTyp& ort, double alpha_datum,
                                           double delta_datum) const {
    const Frage f{false, koerper, jd, zone, &ort, alpha_datum, delta_datum};
    if (const astro::Tageslauf* t = Suchen(f)) return *t;
    return Merken(f, innen_->AufKulmUnt(koerper, jd, zone, ort, alpha_datum, delta_datum));
}

astro::Tageslauf GemerkteSuche::Daemmerung(astro::JulDatum jd, float zone, const settings::OrtTyp& ort,
                                           float tiefe_grad) const {
    // The flag keeps a depth of 18 apart from a rise question with alpha 18.
    const Frage f{true, astro::Koerper::Sonne, jd, zone, &ort, tiefe_grad, 0.0};
    if (const astro::Tageslauf* t = Suchen(f)) return *t;
    return Merken(f, innen_->Daemmerung(jd, zone, ort, tiefe_grad));
}

}  // namespace lines
