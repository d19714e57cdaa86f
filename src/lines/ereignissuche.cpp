#include "lines/ereignissuche.h"

#include "lines/aufkulmunt.h"
#include "lines/ortsdaten.h"

namespace lines {

namespace {

class Standard final : public Ereignissuche {
public:
    astro::Tageslauf AufKulmUnt(astro::Koerper koerper, astro::JulDatum jd, float zone,
                                const settings::OrtTyp& ort, double alpha_datum,
                                double delta_datum) const override {
        const float laenge_grad = static_cast<float>(ort.Laenge);
        const float breite_grad = static_cast<float>(ort.Breite);
        if (koerper == astro::Koerper::Sonne || koerper == astro::Koerper::Mond)
            return AufKulmUntSuche(koerper, jd, zone, -laenge_grad, breite_grad);
        return PlanetAufKulmUnt(jd, alpha_datum, delta_datum, zone, ort);
    }

    astro::Tageslauf Daemmerung(astro::JulDatum jd, float zone, const settings::OrtTyp& ort,
                                float tiefe_grad) const override {
        const float laenge_grad = static_cast<float>(ort.Laenge);
        return DaemmerungsSuche(tiefe_grad, jd, zone, -laenge_grad, static_cast<float>(ort.Breite));
    }
};

}  // namespace

const Ereignissuche& StandardSuche() {
    // Never destroyed: a run may end with exit() from deep inside (a file
    // error), and nothing is gained by tearing the search down then.
    static const Standard& suche = *new Standard;
    return suche;
}

}  // namespace lines
