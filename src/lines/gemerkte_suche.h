#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "astro/ereignis.h"
#include "astro/koerper.h"
#include "astro/konstanten.h"
#include "lines/ereignissuche.h"
#include "settings/einstellungen.h"

// A search that remembers its last answers: asked again with the very same
// inputs, it gives the events it found before without searching again. A
// default report asks four times for the Sun's day on the same date (its line
// in the object table and each row of the twilight table) and twice for
// twilight 18 degrees deep. The search it stands in front of must give the
// same events for the same inputs, as every search of ours does; inputs are
// the same when they are equal bit for bit (a NaN is never the same).
// A cache, so its state is mutable: asking it is const like asking any search.

namespace lines {

class GemerkteSuche final : public Ereignissuche {
public:
    // Itself, now in front of `innen`; a search other than the one before
    // forgets what was remembered.
    const Ereignissuche* Vor(const Ereignissuche* innen) const;

    astro::Tageslauf AufKulmUnt(astro::Koerper koerper, astro::JulDatum jd, float zone,
                                const settings::OrtTyp& ort, double alpha_datum,
                                double delta_datum) const override;
    astro::Tageslauf Daemmerung(astro::JulDatum jd, float zone, const settings::OrtTyp& ort,
                                float tiefe_grad) const override;

    // How often an answer was given without searching (for the tests).
    std::size_t Treffer() const { return treffer_; }

private:
    // One question. For twilight, koerper is the Sun and alpha the depth.
    struct Frage {
        bool daemmerung;
        astro::Koerper koerper;
        astro::JulDatum jd;
        float zone;
        const settings::OrtTyp* ort;
        double alpha, delta;
    };
    // A question answered: the question with its site copied, and the events.
    struct Antwort {
        bool daemmerung = false;
        astro::Koerper koerper = astro::Koerper::Sonne;
        astro::JulDatum jd = 0;
        float zone = 0;
        settings::OrtTyp ort{};
        double alpha = 0, delta = 0;
        astro::Tageslauf lauf;
    };
    // The answers kept, the oldest replaced first: enough for the questions
    // of a table (each body, and twilight at each depth).
    static constexpr std::size_t kPlaetze = 16;

    const astro::Tageslauf* Suchen(const Frage& f) const;
    astro::Tageslauf Merken(const Frage& f, const astro::Tageslauf& lauf) const;

    mutable const Ereignissuche* innen_ = nullptr;
    mutable std::array<Antwort, kPlaetze> antworten_{};
    mutable std::size_t belegt_ = 0, naechster_ = 0, treffer_ = 0;
};

}  // namespace lines
