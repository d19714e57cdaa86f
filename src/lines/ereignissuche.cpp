#include "lines/ereignissuche.h"

#include <algorithm>
#include <cstdint>

#include "astro/numerik.h"
#include "lines/aufkulmunt.h"
#include "lines/ortsdaten.h"

namespace lines {

namespace {

constexpr int16_t kCodeSonne = -1;  // the hourly search's codes of the Sun and the Moon
constexpr int16_t kCodeMond = 0;
constexpr long double kDaemmerungsVersatz = 90.0L;  // twilight code = depth + 90

// Twilight search code: the depth in whole degrees plus 90. Depths far outside
// any sense are held to the 16-bit range of the code (formed in long double,
// so that no integer overflows on the way).
int16_t DaemmerungsCode(float tiefe_grad) {
    const long double code = astro::RundeGerade(static_cast<long double>(tiefe_grad)) + kDaemmerungsVersatz;
    if (!(code >= INT16_MIN)) return INT16_MIN;  // also NaN: no kind, no events
    return static_cast<int16_t>(std::min<long double>(code, INT16_MAX));
}

class Standard final : public Ereignissuche {
public:
    astro::Tageslauf AufKulmUnt(astro::Koerper koerper, astro::JulDatum jd, float zone,
                                const settings::OrtTyp& ort, double alpha_datum,
                                double delta_datum) const override {
        const float laenge_grad = static_cast<float>(ort.Laenge);
        const float breite_grad = static_cast<float>(ort.Breite);
        if (koerper == astro::Koerper::Sonne) return AufKulmUntSuche(kCodeSonne, jd, zone, -laenge_grad, breite_grad);
        if (koerper == astro::Koerper::Mond) return AufKulmUntSuche(kCodeMond, jd, zone, -laenge_grad, breite_grad);
        return PlanetAufKulmUnt(jd, alpha_datum, delta_datum, zone, ort);
    }

    astro::Tageslauf Daemmerung(astro::JulDatum jd, float zone, const settings::OrtTyp& ort,
                                float tiefe_grad) const override {
        const float laenge_grad = static_cast<float>(ort.Laenge);
        return AufKulmUntSuche(DaemmerungsCode(tiefe_grad), jd, zone, -laenge_grad,
                               static_cast<float>(ort.Breite));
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
