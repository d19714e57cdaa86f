// Every event of a date (lines/alle_ereignisse.h) against a dense scan of the
// mode's own altitudes in 1-minute steps, through a year at 78 N and at 70 S:
// polar night, midnight sun, the days with two events of a kind. Each
// crossing of the threshold the scan sees is an event of its kind within a
// minute, each event a crossing: none lost, none doubled; and the one of each
// kind the line shows is among them.

#include "lines/alle_ereignisse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "astro/genau.h"
#include "astro/genau_ereignisse.h"
#include "lines/aufkulmunt.h"
#include "lines/genau_suche.h"

namespace {

using astro::JulDatum;
using astro::Koerper;

constexpr long double kMinute = 1.0L / 1440.0L;  // [d]
constexpr double kBogenminute = double(astro::kPi) / (180.0 * 60.0);
constexpr JulDatum kJahresanfang = 2461406.5L;  // 2027 Jan 1, 0h UT

struct Ort {
    const char* name;
    settings::OrtTyp ort;
};
const Ort kOrte[] = {{"78 N", {"Longyearbyen", 15.63, 78.22}}, {"70 S", {"Neumayer", -8.27, -70.67}}};

// A crossing the scan saw: between t and t + 1 min, rising (Auf) or setting.
struct Kreuzung {
    JulDatum t;
    astro::Ereignisart art;
};

// The scan of f (above the threshold > 0) over the day from t0, minute by minute.
std::vector<Kreuzung> Abtasten(const std::function<double(JulDatum)>& f, JulDatum t0) {
    std::vector<Kreuzung> k;
    double vorher = f(t0);
    for (int i = 1; i <= 1440; ++i) {
        const JulDatum t = t0 + i * kMinute;
        const double jetzt = f(t);
        if ((vorher < 0.0) != (jetzt < 0.0))
            k.push_back({t - kMinute, vorher < 0.0 ? astro::Ereignisart::Auf : astro::Ereignisart::Unt});
        vorher = jetzt;
    }
    return k;
}

// The events of kinds Auf and Unt against the scan's crossings, one to one
// within `toleranz` [d] of the crossing's minute. A pair of a rise and a set
// closer than two minutes (an extremum grazing the threshold) the scan may
// miss; that is the only event without its crossing allowed.
void Vergleichen(const std::vector<astro::Tagesereignis>& alle, const std::vector<Kreuzung>& scan,
                 long double toleranz, const std::string& was) {
    std::vector<bool> benutzt(scan.size(), false);
    std::vector<astro::Tagesereignis> kreuzend;
    for (const astro::Tagesereignis& e : alle)
        if (e.art != astro::Ereignisart::Kulm) kreuzend.push_back(e);
    for (std::size_t n = 0; n < kreuzend.size(); ++n) {
        const JulDatum t = kreuzend[n].ereignis.Zeitpunkt();
        bool gefunden = false;
        for (std::size_t i = 0; i < scan.size() && !gefunden; ++i)
            if (!benutzt[i] && scan[i].art == kreuzend[n].art && t >= scan[i].t - toleranz &&
                t <= scan[i].t + kMinute + toleranz)
                benutzt[i] = gefunden = true;
        const bool streifend =
            (n > 0 && t - kreuzend[n - 1].ereignis.Zeitpunkt() < 2 * kMinute) ||
            (n + 1 < kreuzend.size() && kreuzend[n + 1].ereignis.Zeitpunkt() - t < 2 * kMinute);
        EXPECT_TRUE(gefunden || streifend) << was << ": event at " << double(t) << " without a crossing";
    }
    for (std::size_t i = 0; i < scan.size(); ++i)
        EXPECT_TRUE(benutzt[i]) << was << ": crossing at " << double(scan[i].t) << " without an event";
}

// The line's events are among the date's.
void EigeneDabei(const lines::Tagesereignisse& t, const std::string& was) {
    const astro::Ereignis* eigen[] = {&t.lauf.auf, &t.lauf.kulm, &t.lauf.unt};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!eigen[i]->Da()) continue;
        bool dabei = false;
        for (const astro::Tagesereignis& e : t.alle)
            dabei = dabei || (e.art == static_cast<astro::Ereignisart>(i) && e.ereignis == *eigen[i]);
        EXPECT_TRUE(dabei) << was << ": the line's event " << i << " is not among the date's";
    }
}

TEST(AlleEreignisse, GenauGegenMinutenabtastung) {
    const lines::GenauRechnung genau;
    for (const Ort& o : kOrte) {
        const astro::Beobachter b = astro::BeobachterAnlegen(o.ort.Laenge, o.ort.Breite);
        std::size_t zweite = 0;
        for (int tag = 0; tag < 365; ++tag) {
            const JulDatum t0 = kJahresanfang + tag;
            const JulDatum jd = t0 + 0.5L;
            struct Fall {
                Koerper k;
                double h0;       // threshold [rad]
                bool rand;       // of the upper limb
                double tiefe;    // > 0: twilight at that depth [deg]
            };
            const Fall kFaelle[] = {{Koerper::Sonne, -50 * kBogenminute, false, 0},
                                    {Koerper::Mond, -34 * kBogenminute, true, 0},
                                    {Koerper::Venus, 0.0, false, 0},
                                    {Koerper::Sonne, -6 * 60 * kBogenminute, false, 6},
                                    {Koerper::Sonne, -18 * 60 * kBogenminute, false, 18}};
            for (const Fall& f : kFaelle) {
                const std::string was = std::string(o.name) + " day " + std::to_string(tag) + " body " +
                                        std::to_string(int(f.k)) + " depth " + std::to_string(f.tiefe);
                const lines::Tagesereignisse t =
                    f.tiefe > 0 ? lines::AlleDaemmerungen(&genau, jd, 0.0F, o.ort, float(f.tiefe))
                                : lines::AlleEreignisse(&genau, f.k, jd, 0.0F, o.ort);
                const astro::Tagesbahn& bahn = genau.TagesbahnVon(f.k, jd, 0.0F);
                const auto hoehe = [&](JulDatum t) {
                    const astro::Horizont h = astro::TagesbahnHorizont(bahn, b, t);
                    return h.hoehe + (f.rand ? h.halbmesser : 0.0) - f.h0;
                };
                Vergleichen(t.alle, Abtasten(hoehe, t0), kMinute, was);
                EigeneDabei(t, was);
                std::size_t auf = 0, unt = 0;
                for (const astro::Tagesereignis& e : t.alle) {
                    auf += e.art == astro::Ereignisart::Auf;
                    unt += e.art == astro::Ereignisart::Unt;
                }
                zweite += (auf > 1) + (unt > 1);
            }
        }
        EXPECT_GT(zweite, 0u) << o.name << ": dates with a second event of a kind";
    }
}

// The hourly search of the Sun and the Moon against its own short theory's
// altitudes, the same way: the parabolas through the hourly samples find
// every crossing, within a minute, at these latitudes too.
TEST(AlleEreignisse, StandardGegenMinutenabtastung) {
    for (const Ort& o : kOrte) {
        const double laenge_west = -static_cast<float>(o.ort.Laenge);
        const double phi = static_cast<float>(o.ort.Breite) * double(astro::kPi) / 180.0;
        for (int tag = 0; tag < 365; ++tag) {
            const JulDatum t0 = kJahresanfang + tag;
            const double mjd0 = double(t0 - 2400000.5L);
            for (const bool mond : {false, true}) {
                const std::string was =
                    std::string(o.name) + " day " + std::to_string(tag) + (mond ? " Moon" : " Sun");
                const double h0 = std::sin((mond ? 8.0 : -50.0) * kBogenminute);
                const lines::Tagesereignisse t = lines::AlleEreignisse(
                    nullptr, mond ? Koerper::Mond : Koerper::Sonne, t0 + 0.5L, 0.0F, o.ort);
                const auto hoehe = [&](JulDatum t) {
                    return lines::SinHoehe(mond, mjd0, double((t - t0) * 24.0L), laenge_west, std::cos(phi),
                                           std::sin(phi)) - h0;
                };
                Vergleichen(t.alle, Abtasten(hoehe, t0), kMinute, was);
                EigeneDabei(t, was);
            }
        }
    }
}

}  // namespace
