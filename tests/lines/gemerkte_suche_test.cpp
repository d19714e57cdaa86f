#include "lines/gemerkte_suche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using astro::Koerper;
using astro::Tageslauf;

// A search that answers every question with a day of its own (the number of
// the call as the rise), so that a remembered answer and a new search differ.
class ZaehlendeSuche final : public lines::Ereignissuche {
public:
    Tageslauf AufKulmUnt(Koerper, astro::JulDatum, float, const settings::OrtTyp&, double, double) const override {
        return Neu();
    }
    Tageslauf Daemmerung(astro::JulDatum, float, const settings::OrtTyp&, float) const override { return Neu(); }
    mutable int aufrufe = 0;

private:
    Tageslauf Neu() const {
        Tageslauf t;
        ++aufrufe;
        t.auf = astro::Ereignis::Um(aufrufe, 2453198.0L + aufrufe, 2453198.0L);
        return t;
    }
};

// One question as the line engine asks it.
struct Frage {
    bool daemmerung = false;
    Koerper koerper = Koerper::Sonne;
    astro::JulDatum jd = 2453198.0L;
    float zone = 1.0F;
    settings::OrtTyp ort{"Haltern", 7.19, 51.74};
    double alpha = 1.9, delta = 0.38;  // for twilight: alpha is the depth
};

Tageslauf Fragen(const lines::Ereignissuche& s, const Frage& f) {
    if (f.daemmerung) return s.Daemmerung(f.jd, f.zone, f.ort, float(f.alpha));
    return s.AufKulmUnt(f.koerper, f.jd, f.zone, f.ort, f.alpha, f.delta);
}

// The same question is searched once; a question that differs in any input,
// down to the sign of a zero, is searched anew; a NaN is never the same.
TEST(GemerkteSuche, NurGleicheFragenGemerkt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall {
        const char* was;
        std::function<void(Frage&)> aendern;  // the second question from the first
        bool gemerkt;
        std::function<void(Frage&)> erste = [](Frage&) {};  // the first from the usual one
    };
    const Fall faelle[] = {
        {"the very same question", [](Frage&) {}, true},
        {"another body", [](Frage& f) { f.koerper = Koerper::Mond; }, false},
        {"twilight instead of rise and set", [](Frage& f) { f.daemmerung = true; }, false},
        {"another instant", [](Frage& f) { f.jd += 1e-9L; }, false},
        {"another zone", [](Frage& f) { f.zone = 2.0F; }, false},
        {"another longitude", [](Frage& f) { f.ort.Laenge = 7.2; }, false},
        {"another latitude", [](Frage& f) { f.ort.Breite = -51.74; }, false},
        {"another site name", [](Frage& f) { f.ort.Name = "Dorsten"; }, false},
        {"another right ascension", [](Frage& f) { f.alpha = 2.0; }, false},
        {"another declination", [](Frage& f) { f.delta = -0.38; }, false},
        {"a zero of the other sign", [](Frage& f) { f.delta = -0.0; }, false, [](Frage& f) { f.delta = 0.0; }},
        {"a NaN, asked twice", [](Frage&) {}, false, [nan](Frage& f) { f.alpha = nan; }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        ZaehlendeSuche innen;
        lines::GemerkteSuche gemerkt;
        const lines::Ereignissuche& s = *gemerkt.Vor(&innen);
        Frage f;
        fall.erste(f);
        const Tageslauf erste = Fragen(s, f);
        Frage g = f;
        fall.aendern(g);
        const Tageslauf zweite = Fragen(s, g);
        EXPECT_EQ(innen.aufrufe, fall.gemerkt ? 1 : 2);
        EXPECT_EQ(zweite == erste, fall.gemerkt);
        EXPECT_EQ(gemerkt.Treffer(), fall.gemerkt ? 1u : 0u);
    }
}

// The questions of a table fit; beyond them the oldest answer goes first; in
// front of another search nothing is remembered.
TEST(GemerkteSuche, PlaetzeUndAndereSuche) {
    ZaehlendeSuche innen, andere;
    lines::GemerkteSuche gemerkt;
    std::vector<Frage> fragen(17);
    for (std::size_t i = 0; i < fragen.size(); ++i) fragen[i].jd += static_cast<long double>(i);
    for (std::size_t i = 0; i < 16; ++i) Fragen(*gemerkt.Vor(&innen), fragen[i]);
    for (std::size_t i = 0; i < 16; ++i) Fragen(*gemerkt.Vor(&innen), fragen[i]);
    EXPECT_EQ(innen.aufrufe, 16) << "16 questions are remembered";
    Fragen(*gemerkt.Vor(&innen), fragen[16]);  // replaces the oldest, fragen[0]
    Fragen(*gemerkt.Vor(&innen), fragen[1]);
    EXPECT_EQ(innen.aufrufe, 17);
    Fragen(*gemerkt.Vor(&innen), fragen[0]);
    EXPECT_EQ(innen.aufrufe, 18);
    Fragen(*gemerkt.Vor(&andere), fragen[1]);
    EXPECT_EQ(andere.aufrufe, 1) << "another search is asked itself";
}

}  // namespace
