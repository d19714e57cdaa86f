// The nights of a site: the dark windows against a dense scan of each mode's
// own altitudes, the polar cases, the night's events against the day
// searches of the mode, and a change of summer time during a night.

#include "lines/naechte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "astro/genau.h"
#include "astro/genau_ereignisse.h"
#include "astro/kalender.h"
#include "astro/numerik.h"
#include "lines/alle_ereignisse.h"
#include "lines/aufkulmunt.h"

namespace {

using astro::JulDatum;
using astro::Koerper;
using lines::Nachtart;
using lines::Zeitspanne;

constexpr double kMinute = 1.0 / 1440.0;  // [d]
constexpr double kBogenminute = double(astro::kPi) / (180.0 * 60.0);

struct Ort {
    const char* name;
    settings::OrtTyp ort;
    float zone;  // [h east]
};
const Ort kHaltern{"Haltern", {"Haltern", 7.19, 51.74}, 1.0F};
const Ort kNord{"78 N", {"Longyearbyen", 15.63, 78.22}, 1.0F};
const Ort kSued{"70 S", {"Neumayer", -8.27, -70.67}, 0.0F};

lines::Nachtauftrag Auftrag(const Ort& o, const lines::GenauRechnung* genau, float tiefe = 18.0F) {
    lines::Nachtauftrag a;
    a.ort = o.ort;
    a.tiefe_grad = tiefe;
    a.genau = genau;
    const float z = o.zone;
    a.zone_bei = [z](JulDatum) { return z; };
    return a;
}

// The dark windows of a night by a scan in 1-minute steps over its noon-to-noon
// span of the mode's own quantities: the standard mode's sin(altitude) of
// MiniSonne and MiniMond against sin(-depth) and sin(8'), the precise mode's
// fitted altitudes (the Sun's centre against -depth, the Moon's upper limb
// against -34'), each crossing placed by linear interpolation.
std::vector<Zeitspanne> GescannteFenster(const lines::Nachtauftrag& a, const lines::Nacht& n) {
    const double laenge_west = -a.ort.Laenge;
    const double sin_phi = std::sin(astro::GradInRad(a.ort.Breite));
    const double cos_phi = std::cos(astro::GradInRad(a.ort.Breite));
    const astro::Beobachter b = astro::BeobachterAnlegen(a.ort.Laenge, a.ort.Breite);
    const float zone = a.zone_bei(n.mittage.anfang);
    // "dark" as a function above 0: the smaller margin of the two bodies
    const auto dunkel = [&](JulDatum t) {
        if (a.genau) {
            const astro::Horizont s = astro::TagesbahnHorizont(a.genau->TagesbahnVon(Koerper::Sonne, t, zone), b, t);
            const astro::Horizont m = astro::TagesbahnHorizont(a.genau->TagesbahnVon(Koerper::Mond, t, zone), b, t);
            return std::min(-double(a.tiefe_grad) * 60.0 * kBogenminute - s.hoehe,
                            -34.0 * kBogenminute - (m.hoehe + m.halbmesser));
        }
        const double mjd = double(t - 2400000.5L);
        const double tiefe = double(astro::RundeGerade(static_cast<long double>(a.tiefe_grad)));
        return std::min(std::sin(astro::GradInRad(-tiefe)) - lines::SinHoehe(false, mjd, 0, laenge_west, cos_phi, sin_phi),
                        std::sin(astro::GradInRad(8.0 / 60.0)) - lines::SinHoehe(true, mjd, 0, laenge_west, cos_phi, sin_phi));
    };
    std::vector<Zeitspanne> f;
    JulDatum t0 = n.mittage.anfang;
    double g0 = dunkel(t0);
    bool offen = g0 > 0;
    JulDatum anfang = t0;
    for (;;) {
        const JulDatum t1 = std::min(t0 + static_cast<long double>(kMinute), n.mittage.ende);
        const double g1 = dunkel(t1);
        if ((g0 > 0) != (g1 > 0)) {
            const JulDatum tx = t0 + (t1 - t0) * static_cast<long double>(g0 / (g0 - g1));
            if (g1 > 0) {
                anfang = tx;
            } else {
                f.push_back({anfang, tx});
            }
            offen = g1 > 0;
        }
        if (t1 >= n.mittage.ende) break;
        t0 = t1;
        g0 = g1;
    }
    if (offen) f.push_back({anfang, n.mittage.ende});
    return f;
}

// Windows shorter than this may come or go with a grazing body (a minute of
// darkness between moonset and moonrise).
constexpr double kKurz = 3.0 * kMinute;

std::vector<Zeitspanne> OhneKurze(const std::vector<Zeitspanne>& v) {
    std::vector<Zeitspanne> r;
    for (const Zeitspanne& z : v)
        if (double(z.ende - z.anfang) >= kKurz) r.push_back(z);
    return r;
}

std::string Datum(JulDatum jd) {
    int16_t j = 0, m = 0;
    float t = 0;
    astro::JDNachKalender(jd, j, m, t);
    return std::to_string(j) + "-" + std::to_string(m) + "-" + std::to_string(int(t));
}

// Every night of 2027 at 78 N and 70 S (every third at Haltern), in both
// modes: the dark windows within 1 minute of the scan (found: the standard
// mode's parabolas through hourly samples within 24 s of the curve they
// sample, the precise mode within 0.2 s, the scan's own interpolation), none
// lost, none doubled; the nights tile the year.
TEST(Naechte, DunkelfensterGegenDichtenScan) {
    const lines::GenauRechnung genau;
    const JulDatum erster = 2461407.0L;  // 2027 Jan 1
    for (const Ort* o : {&kHaltern, &kNord, &kSued}) {
        for (const bool mit_genau : {false, true}) {
            const lines::Nachtauftrag a = Auftrag(*o, mit_genau ? &genau : nullptr);
            int fenster = 0;
            for (int d = 0; d < 365; d += o == &kHaltern ? 3 : 1) {
                const JulDatum tag = erster + d;
                const lines::Nacht n = NachtBerechnen(a, tag);
                SCOPED_TRACE(std::string(o->name) + (mit_genau ? " precise " : " standard ") + Datum(tag));
                const std::vector<Zeitspanne> soll = OhneKurze(GescannteFenster(a, n));
                const std::vector<Zeitspanne> ist = OhneKurze(n.dunkel);
                ASSERT_EQ(ist.size(), soll.size());
                for (std::size_t i = 0; i < ist.size(); ++i) {
                    EXPECT_NEAR(double(ist[i].anfang - soll[i].anfang), 0.0, kMinute);
                    EXPECT_NEAR(double(ist[i].ende - soll[i].ende), 0.0, kMinute);
                }
                fenster += int(ist.size());
                double stunden = 0;
                for (const Zeitspanne& z : n.dunkel) stunden += double(z.ende - z.anfang) * 24.0;
                EXPECT_NEAR(n.dunkel_stunden, stunden, 1e-9);
                EXPECT_EQ(NachtBerechnen(a, tag - 1.0L).mittage.ende, n.mittage.anfang);
            }
            EXPECT_GT(fenster, 70);
        }
    }
}

// The night's words: at 78 N the midnight Sun (no night), the polar night
// (the Sun at noon 11.7 deg below the horizon: twilight at 18 deg, dark from
// noon to noon at 6 deg), the white nights of March (no darkness at 18 deg);
// at 70.7 S in June the Sun 4.1 deg below at noon, in December the midnight
// Sun; at Haltern in June no astronomical darkness, but nautical.
TEST(Naechte, Polarfaelle) {
    struct Fall {
        const Ort* ort;
        JulDatum tag;
        float tiefe;
        Nachtart art;
        bool sonne_geht;   // a sunset and a sunrise
        bool daemmerung;   // an end and a begin of twilight
    };
    const Fall faelle[] = {
        {&kNord, 2461578.0L, 18.0F, Nachtart::KeineNacht, false, false},       // 2027 Jun 21
        {&kNord, 2461396.0L, 18.0F, Nachtart::Dunkel, false, true},            // 2026 Dec 21
        {&kNord, 2461396.0L, 6.0F, Nachtart::GanzDunkel, false, false},
        {&kNord, 2461486.0L, 18.0F, Nachtart::KeineDunkelheit, true, false},   // 2027 Mar 21
        {&kNord, 2461486.0L, 6.0F, Nachtart::Dunkel, true, true},
        {&kSued, 2461578.0L, 18.0F, Nachtart::Dunkel, false, true},
        {&kSued, 2461578.0L, 3.0F, Nachtart::GanzDunkel, false, false},
        {&kSued, 2461396.0L, 18.0F, Nachtart::KeineNacht, false, false},
        {&kHaltern, 2461578.0L, 18.0F, Nachtart::KeineDunkelheit, true, false},
        {&kHaltern, 2461578.0L, 12.0F, Nachtart::Dunkel, true, true},
        // depths no altitude has: never that deep (also NaN), always that deep
        {&kHaltern, 2461407.0L, 1e30F, Nachtart::KeineDunkelheit, true, false},
        {&kHaltern, 2461407.0L, std::numeric_limits<float>::quiet_NaN(), Nachtart::KeineDunkelheit, true, false},
        {&kHaltern, 2461407.0L, -1e30F, Nachtart::GanzDunkel, true, false},
    };
    const lines::GenauRechnung genau;
    for (const Fall& f : faelle) {
        for (const bool mit_genau : {false, true}) {
            SCOPED_TRACE(std::string(f.ort->name) + " " + Datum(f.tag) + " " + std::to_string(f.tiefe) +
                         (mit_genau ? " precise" : " standard"));
            const lines::Nacht n = NachtBerechnen(Auftrag(*f.ort, mit_genau ? &genau : nullptr, f.tiefe), f.tag);
            EXPECT_EQ(n.art, f.art);
            EXPECT_EQ(n.sonnenuntergang.has_value(), f.sonne_geht);
            EXPECT_EQ(n.sonnenaufgang.has_value(), f.sonne_geht);
            EXPECT_EQ(n.daemmerung_ende.has_value(), f.daemmerung);
            EXPECT_EQ(n.daemmerung_anfang.has_value(), f.daemmerung);
            if (f.art == Nachtart::KeineNacht || f.art == Nachtart::KeineDunkelheit) {
                EXPECT_TRUE(n.dunkel.empty());
            }
            if (!f.sonne_geht) {
                EXPECT_EQ(n.nacht, n.mittage);
            }
        }
    }
}

// At Haltern the day searches' events of the evening's and the next date that
// fall into the night (the end of twilight after midnight in July is the next
// date's) are the night's, the same instants to a second. The night may have
// one more: a day search keeps the first of two events of a kind on one date
// (the end of twilight at 0h08m and at 23h59m on 2027 Jul 23), the night takes
// every one (the scan above checks them).
TEST(Naechte, EreignisseWieDieTagessuche) {
    const lines::GenauRechnung genau;
    const lines::Ereignissuche& standard = lines::StandardSuche();
    const JulDatum erster = 2461407.0L;  // 2027 Jan 1
    for (const bool mit_genau : {false, true}) {
        const lines::Nachtauftrag a = Auftrag(kHaltern, mit_genau ? &genau : nullptr, 18.0F);
        const lines::Ereignissuche& suche = mit_genau ? static_cast<const lines::Ereignissuche&>(genau) : standard;
        for (int d = 0; d < 365; d += 4) {
            const JulDatum tag = erster + d;
            SCOPED_TRACE(Datum(tag) + (mit_genau ? " precise" : " standard"));
            const lines::Nacht n = NachtBerechnen(a, tag);
            // the events of a kind of both dates within the night
            std::vector<JulDatum> soll[6];
            for (const JulDatum t : {tag, tag + 1.0L}) {
                const astro::Tageslauf s = suche.AufKulmUnt(Koerper::Sonne, t, 1.0F, a.ort, 0, 0);
                const astro::Tageslauf z = suche.Daemmerung(t, 1.0F, a.ort, 18.0F);
                const astro::Tageslauf m = suche.AufKulmUnt(Koerper::Mond, t, 1.0F, a.ort, 0, 0);
                const astro::Ereignis e[6] = {s.unt, z.unt, z.auf, s.auf, m.auf, m.unt};
                for (int i = 0; i < 6; ++i) {
                    if (e[i].Da() && e[i].Zeitpunkt() >= n.mittage.anfang && e[i].Zeitpunkt() <= n.mittage.ende)
                        soll[i].push_back(e[i].Zeitpunkt());
                }
            }
            const auto liste = [](const std::optional<JulDatum>& x) {
                return x ? std::vector<JulDatum>{*x} : std::vector<JulDatum>{};
            };
            const std::vector<JulDatum> ist[6] = {liste(n.sonnenuntergang), liste(n.daemmerung_ende),
                                                  liste(n.daemmerung_anfang), liste(n.sonnenaufgang),
                                                  n.mondaufgaenge, n.monduntergaenge};
            for (int i = 0; i < 6; ++i) {
                SCOPED_TRACE(i);
                // the Moon's events of the night only
                std::vector<JulDatum> s;
                for (const JulDatum t : soll[i])
                    if (i < 4 || (t >= n.nacht.anfang && t <= n.nacht.ende)) s.push_back(t);
                ASSERT_GE(ist[i].size(), s.size());
                for (const JulDatum t : s) {
                    const bool gefunden = std::any_of(ist[i].begin(), ist[i].end(), [t](JulDatum x) {
                        return std::fabs(double(x - t)) <= 1.0 / 86400.0;
                    });
                    EXPECT_TRUE(gefunden) << double(t);
                }
            }
        }
    }
}

// The Moon's illuminated fraction at the wall clock's midnight: near 0 at new
// Moon (2027 Jan 7, 20h24m UT), near 100 at full Moon (2027 Jan 22, 12h17m UT),
// near 50 at the quarters; both modes within a percent of each other, and the
// midnight of a night that a change of summer time crosses is the clock's
// (the changes of 2027 at 1h UT on Mar 28 and Oct 31).
TEST(Naechte, BeleuchtungUndMitternacht) {
    struct Fall {
        JulDatum tag;
        double prozent, tol;
    };
    const Fall faelle[] = {
        {2461413.0L, 0.0, 2.0},     // Jan 7/8
        {2461427.0L, 99.0, 1.5},    // Jan 21/22
        {2461421.0L, 50.0, 10.0},   // Jan 15/16, first quarter on Jan 15 20h
    };
    const lines::GenauRechnung genau;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(Datum(f.tag));
        const lines::Nacht s = NachtBerechnen(Auftrag(kHaltern, nullptr), f.tag);
        const lines::Nacht g = NachtBerechnen(Auftrag(kHaltern, &genau), f.tag);
        EXPECT_NEAR(s.mond_beleuchtet_prozent, f.prozent, f.tol);
        EXPECT_NEAR(g.mond_beleuchtet_prozent, f.prozent, f.tol);
        EXPECT_NEAR(s.mond_beleuchtet_prozent, g.mond_beleuchtet_prozent, 1.0);
        EXPECT_EQ(s.mitternacht, f.tag + 0.5L - 1.0L / 24.0L);
    }

    // Berlin's clock: 1 h east, 2 h from Mar 28 1h UT to Oct 31 1h UT
    const JulDatum sommer = 2461492.5L + 1.0L / 24.0L, winter = 2461709.5L + 1.0L / 24.0L;
    lines::Nachtauftrag a = Auftrag(kHaltern, nullptr);
    a.zone_bei = [=](JulDatum t) { return t >= sommer && t < winter ? 2.0F : 1.0F; };
    const lines::Nachtauftrag fest = Auftrag(kHaltern, nullptr);
    for (const bool mit_genau : {false, true}) {
        SCOPED_TRACE(mit_genau ? "precise" : "standard");
        a.genau = mit_genau ? &genau : nullptr;
        // the standard mode samples the whole hours of the zone in force, in
        // windows of two hours: another zone, other parabolas (within a minute)
        const double tol = mit_genau ? 1.0 / 86400.0 : kMinute;
        lines::Nachtauftrag b = fest;
        b.genau = a.genau;
        struct Wechsel {
            JulDatum tag, mitternacht;
        };
        for (const Wechsel w : {Wechsel{2461492.0L, 2461492.5L - 1.0L / 24.0L},   // Mar 27/28: midnight in MEZ
                                Wechsel{2461493.0L, 2461493.5L - 2.0L / 24.0L},   // Mar 28/29: in MESZ
                                Wechsel{2461709.0L, 2461709.5L - 2.0L / 24.0L},   // Oct 30/31: in MESZ
                                Wechsel{2461710.0L, 2461710.5L - 1.0L / 24.0L}}) {
            SCOPED_TRACE(Datum(w.tag));
            const lines::Nacht n = NachtBerechnen(a, w.tag);
            EXPECT_EQ(n.mitternacht, w.mitternacht);
            // the instants do not depend on the clock
            const lines::Nacht m = NachtBerechnen(b, w.tag);
            ASSERT_EQ(n.dunkel.size(), m.dunkel.size());
            for (std::size_t i = 0; i < n.dunkel.size(); ++i) {
                EXPECT_NEAR(double(n.dunkel[i].anfang - m.dunkel[i].anfang), 0.0, tol);
                EXPECT_NEAR(double(n.dunkel[i].ende - m.dunkel[i].ende), 0.0, tol);
            }
            ASSERT_TRUE(n.sonnenuntergang && m.sonnenuntergang && n.sonnenaufgang && m.sonnenaufgang);
            EXPECT_NEAR(double(*n.sonnenuntergang - *m.sonnenuntergang), 0.0, tol);
            EXPECT_NEAR(double(*n.sonnenaufgang - *m.sonnenaufgang), 0.0, tol);
        }
    }
}

}  // namespace

namespace {

// Crossings found before (by the day searches of every event, as a period
// page has them) give the same nights as the night's own search: at Haltern
// and 78 N, both modes, two months of nights each, to the second.
TEST(Naechte, VorgabeWieEigeneSuche) {
    const lines::GenauRechnung genau;
    for (const Ort* o : {&kHaltern, &kNord}) {
        for (const bool mit_genau : {false, true}) {
            const lines::GenauRechnung* g = mit_genau ? &genau : nullptr;
            lines::Nachtauftrag a = Auftrag(*o, g);
            const lines::Nachtauftrag ohne = a;
            int gefragt = 0;
            a.vorgabe = [&](lines::Nachtkoerper k, int64_t tag) -> std::optional<lines::Tagesuebergaenge> {
                ++gefragt;
                const JulDatum jd = static_cast<long double>(tag);
                const Koerper kk = k == lines::Nachtkoerper::Mond ? Koerper::Mond : Koerper::Sonne;
                const lines::Tagesereignisse e = k == lines::Nachtkoerper::Daemmerung
                                                     ? lines::AlleDaemmerungen(g, jd, o->zone, o->ort, 18.0F)
                                                     : lines::AlleEreignisse(g, kk, jd, o->zone, o->ort);
                const std::vector<astro::Tagesereignis>& alle = e.alle;
                const astro::Tageslauf& lauf = e.lauf;
                lines::Tagesuebergaenge t;
                for (const astro::Tagesereignis& e : alle) {
                    if (!e.ereignis.Da() || e.art == astro::Ereignisart::Kulm) continue;
                    (e.art == astro::Ereignisart::Auf ? t.auf : t.unt).push_back(e.ereignis.Zeitpunkt());
                }
                t.ohne = lauf.auf.Da() ? astro::OhneEreignis::NichtAmTag : lauf.auf.Grund();
                return t;
            };
            for (int d = 0; d < 365; d += 6) {
                const JulDatum tag = 2461407.0L + d;
                SCOPED_TRACE(std::string(o->name) + (mit_genau ? " precise " : " standard ") + Datum(tag));
                const lines::Nacht x = NachtBerechnen(a, tag);
                const lines::Nacht y = NachtBerechnen(ohne, tag);
                EXPECT_EQ(x.art, y.art);
                const auto gleich = [](const std::optional<JulDatum>& p, const std::optional<JulDatum>& q) {
                    ASSERT_EQ(p.has_value(), q.has_value());
                    if (p) {
                        EXPECT_NEAR(double(*p - *q), 0.0, 1.0 / 86400.0);
                    }
                };
                gleich(x.sonnenuntergang, y.sonnenuntergang);
                gleich(x.daemmerung_ende, y.daemmerung_ende);
                gleich(x.daemmerung_anfang, y.daemmerung_anfang);
                gleich(x.sonnenaufgang, y.sonnenaufgang);
                EXPECT_EQ(x.mond_oben, y.mond_oben);
                ASSERT_EQ(x.mondaufgaenge.size(), y.mondaufgaenge.size());
                ASSERT_EQ(x.monduntergaenge.size(), y.monduntergaenge.size());
                ASSERT_EQ(x.dunkel.size(), y.dunkel.size());
                for (std::size_t i = 0; i < x.dunkel.size(); ++i) {
                    EXPECT_NEAR(double(x.dunkel[i].anfang - y.dunkel[i].anfang), 0.0, 1.0 / 86400.0);
                    EXPECT_NEAR(double(x.dunkel[i].ende - y.dunkel[i].ende), 0.0, 1.0 / 86400.0);
                }
                EXPECT_EQ(x.mond_beleuchtet_prozent, y.mond_beleuchtet_prozent);
            }
            EXPECT_GT(gefragt, 0);
        }
    }
}

}  // namespace
