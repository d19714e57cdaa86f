// The Moon's phase in words and its last new Moon against the reference's
// phases (events.csv, 1900-2100), with the default mode's model alone and
// with the precise theories deciding.

#include "astro/mondphasen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/himmelssuche.h"
#include "ereignis_referenz.h"

namespace {

using astro::Mondphasenname;

struct Phase {
    const char* art;
    Mondphasenname name, davor, danach;  // at the event, the span before it and the one after it
};
constexpr Phase kPhasen[] = {
    {"new_moon", Mondphasenname::Neumond, Mondphasenname::AbnehmendeSichel, Mondphasenname::ZunehmendeSichel},
    {"first_quarter", Mondphasenname::ErstesViertel, Mondphasenname::ZunehmendeSichel,
     Mondphasenname::ZunehmenderMond},
    {"full_moon", Mondphasenname::Vollmond, Mondphasenname::ZunehmenderMond, Mondphasenname::AbnehmenderMond},
    {"last_quarter", Mondphasenname::LetztesViertel, Mondphasenname::AbnehmenderMond,
     Mondphasenname::AbnehmendeSichel},
};

// Each model with what it can be asked: the phases of either within 1.5
// minutes of the reference (as for the event search: the precise ones some
// 30 to 45 s before the reference's, the same offset as the search's).
struct Modell {
    const char* was;
    const astro::Himmelsmodell* fein;
    long double rand_tage;  // how far from 12 h the name is asked [d]
    long double neumond_tage;  // the bound on the new Moon's instant [d]
};

std::vector<referenz::EreignisZeile> Phasen() {
    std::vector<referenz::EreignisZeile> z;
    for (const referenz::EreignisZeile& e : referenz::LeseEreignisse())
        for (const Phase& p : kPhasen)
            if (e.art == p.art) z.push_back(e);
    return z;
}

const Phase& PhaseVon(const std::string& art) {
    for (const Phase& p : kPhasen)
        if (art == p.art) return p;
    return kPhasen[0];
}

const Modell kModelle[] = {
    {"default mode", nullptr, 3.0L / 1440.0L, 1.5L / 1440.0L},
    {"precise mode", &astro::GenauerPunkthimmel(), 2.0L / 1440.0L, 1.5L / 1440.0L},
};

TEST(Mondphasen, NamenZwoelfStundenUmDieHauptphasen) {
    const std::vector<referenz::EreignisZeile> phasen = Phasen();
    ASSERT_GT(phasen.size(), 9000u);
    std::size_t geprueft = 0;
    // every 37th phase of the two centuries: each kind, every part of the lunar orbit
    for (std::size_t i = 0; i < phasen.size(); i += 37) {
        const referenz::EreignisZeile& e = phasen[i];
        const Phase& p = PhaseVon(e.art);
        for (const Modell& m : kModelle) {
            SCOPED_TRACE(std::string(m.was) + " " + e.art + " " + std::to_string(double(e.jd)));
            const long double innen = 0.5L - m.rand_tage, aussen = 0.5L + m.rand_tage;
            EXPECT_EQ(astro::MondphasennameBei(m.fein, e.jd), p.name);
            EXPECT_EQ(astro::MondphasennameBei(m.fein, e.jd - innen), p.name);
            EXPECT_EQ(astro::MondphasennameBei(m.fein, e.jd + innen), p.name);
            EXPECT_EQ(astro::MondphasennameBei(m.fein, e.jd - aussen), p.davor);
            EXPECT_EQ(astro::MondphasennameBei(m.fein, e.jd + aussen), p.danach);
            // the middle of the span between two principal phases
            EXPECT_EQ(astro::MondphasennameBei(m.fein, e.jd + 3.7L), p.danach);
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 400u);
}

TEST(Mondphasen, LetzterNeumond) {
    std::vector<long double> neumonde;
    for (const referenz::EreignisZeile& e : referenz::LeseEreignisse())
        if (e.art == "new_moon") neumonde.push_back(e.jd);
    ASSERT_GT(neumonde.size(), 2400u);
    for (std::size_t i = 1; i < neumonde.size(); i += 23) {
        for (const Modell& m : kModelle) {
            SCOPED_TRACE(std::string(m.was) + " " + std::to_string(double(neumonde[i])));
            // an hour after: this one; an hour before: the one before; half a lunation after: this one
            EXPECT_NEAR(double(astro::LetzterNeumond(m.fein, neumonde[i] + 1.0L / 24)), double(neumonde[i]),
                        double(m.neumond_tage));
            EXPECT_NEAR(double(astro::LetzterNeumond(m.fein, neumonde[i] - 1.0L / 24)), double(neumonde[i - 1]),
                        double(m.neumond_tage));
            EXPECT_NEAR(double(astro::LetzterNeumond(m.fein, neumonde[i] + 15.0L)), double(neumonde[i]),
                        double(m.neumond_tage));
        }
    }
    // between the two modes' instants of one new Moon, the precise mode's last new Moon is its own one
    // when that comes first, else the one before (never one after the instant)
    for (std::size_t i = 1000; i < 1010; ++i) {
        const long double t = astro::LetzterNeumond(&astro::GenauerPunkthimmel(), neumonde[i] + 1.0L / 24);
        const long double grob = astro::LetzterNeumond(nullptr, neumonde[i] + 1.0L / 24);
        const long double dazwischen = 0.5L * (t + grob);
        const long double gefunden = astro::LetzterNeumond(&astro::GenauerPunkthimmel(), dazwischen);
        EXPECT_LE(gefunden, dazwischen);
        if (t <= dazwischen) {
            EXPECT_NEAR(double(gefunden - t), 0.0, 1e-6);
        } else {
            EXPECT_NEAR(double(gefunden - neumonde[i - 1]), 0.0, 1.5 / 1440.0);
        }
    }
}

}  // namespace
