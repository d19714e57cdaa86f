#include "astro/finsternis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "astro/kalender.h"
#include "referenz_daten.h"

namespace {

using namespace astro;

constexpr double kGrad = 3.14159265358979324 / 180.0;
constexpr double kMinute = 1.0 / 1440.0;

// An instant "2015-09-28T02:47:09Z" of events.csv [JD, UT].
JulDatum AusIso(const std::string& s) {
    const int jahr = std::atoi(s.substr(0, 4).c_str()), monat = std::atoi(s.substr(5, 2).c_str());
    const int tag = std::atoi(s.substr(8, 2).c_str()), h = std::atoi(s.substr(11, 2).c_str());
    const int m = std::atoi(s.substr(14, 2).c_str()), sek = std::atoi(s.substr(17, 2).c_str());
    return KalenderNachJD(int16_t(jahr), int16_t(monat), float(tag)) + (h * 3600 + m * 60 + sek) / 86400.0L;
}

// One eclipse row of events.csv: its instant, site and fields by name.
struct Zeile {
    JulDatum t = 0;
    std::string ort;
    std::map<std::string, std::string> feld;
    double Zahl(const std::string& n) const { return std::strtod(feld.at(n).c_str(), nullptr); }
    JulDatum Zeit(const std::string& n) const { return AusIso(feld.at(n)); }
};

std::vector<Zeile> LeseFinsternisse(const std::string& art) {
    std::vector<Zeile> zeilen;
    std::ifstream ein(std::string(ZYL_REFERENZ) + "/events.csv");
    std::string z;
    while (std::getline(ein, z)) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        const std::vector<std::string> f = referenz::Felder(z, ',');
        if (f.size() < 5 || f[0] != art) continue;
        Zeile r;
        r.t = AusIso(f[2]);
        r.ort = f[3];
        for (const std::string& paar : referenz::Felder(f[4], ';')) {
            const size_t gl = paar.find('=');
            if (gl != std::string::npos) r.feld[paar.substr(0, gl)] = paar.substr(gl + 1);
        }
        zeilen.push_back(r);
    }
    return zeilen;
}

struct Ort {
    const char* name;
    double laenge, breite;
};
constexpr Ort kOrte[] = {{"haltern", 7.19, 51.74}, {"sydney", 151.21, -33.87}, {"longyearbyen", 15.63, 78.22}};

const char* ArtName(FinsternisArt a) {
    switch (a) {
        case FinsternisArt::Halbschatten: return "penumbral";
        case FinsternisArt::Partiell: return "partial";
        case FinsternisArt::Total: return "total";
        case FinsternisArt::Ringfoermig: return "annular";
    }
    return "?";
}

// Largest differences of one mode against the reference [min], printed for README.
struct Abweichung {
    double max = 0;
    void Neu(JulDatum a, JulDatum b) { max = std::max(max, double(std::fabs(a - b)) / kMinute); }
};

// The tolerance of each mode: the precise one the goal of 1 min; the standard
// one what its series give (Moon 5", Sun 2": a few seconds of time, the rest
// the two shadow conventions and the reference's own minute).
struct Modus {
    FinsternisTheorie theorie;
    const char* name;
    double tol_min;
};
constexpr Modus kModi[] = {{FinsternisTheorie::Genau, "genau", 1.0}, {FinsternisTheorie::Standard, "standard", 1.0}};

class FinsternisModus : public ::testing::TestWithParam<Modus> {};

// Every lunar eclipse of 1900..2100 against the reference: the same list (the
// reference lacks three very slight penumbral ones, see its README), type,
// greatest eclipse, contacts (greatest +- the semi-durations), obscuration and
// the Moon above the horizon at the three sites.
TEST_P(FinsternisModus, MondfinsternisseWieReferenz) {
    const Modus m = GetParam();
    const std::vector<Zeile> ref = LeseFinsternisse("lunar_eclipse");
    ASSERT_GT(ref.size(), 400u);
    const JulDatum von = AusIso("1900-01-01T00:00:00Z"), bis = AusIso("2101-01-01T00:00:00Z");
    std::map<std::string, std::vector<Mondfinsternis>> je_ort;
    for (const Ort& o : kOrte) je_ort[o.name] = Mondfinsternisse(m.theorie, von, bis, BeobachterAnlegen(o.laenge, o.breite));
    const std::vector<Mondfinsternis>& alle = je_ort["haltern"];
    Abweichung a_max, a_kontakt, a_streifend;
    double a_bed = 0;
    size_t i = 0;
    for (const Zeile& r : ref) {
        while (i < alle.size() && alle[i].maximum < r.t - 0.5L) {
            // found here, missing there: only a very slight penumbral one
            EXPECT_LT(alle[i].halbschatten_groesse, 0.02) << double(alle[i].maximum);
            ++i;
        }
        ASSERT_LT(i, alle.size()) << "missing: " << double(r.t);
        const Mondfinsternis& f = alle[i++];
        SCOPED_TRACE(r.feld.at("type") + " " + std::to_string(double(r.t)));
        a_max.Neu(f.maximum, r.t);
        EXPECT_NEAR(double(f.maximum - r.t) / kMinute, 0.0, m.tol_min);
        EXPECT_STREQ(ArtName(f.art), r.feld.at("type").c_str());
        EXPECT_NEAR(f.bedeckung, r.Zahl("obscuration"), 0.02);
        a_bed = std::max(a_bed, std::fabs(f.bedeckung - r.Zahl("obscuration")));
        const auto kontakt = [&](const std::optional<JulDatum>& vor, const std::optional<JulDatum>& nach,
                                 const char* sd) {
            const double halb = r.Zahl(sd);
            ASSERT_EQ(vor.has_value(), halb > 0) << sd;
            ASSERT_EQ(nach.has_value(), halb > 0) << sd;
            if (!vor) return;
            // a phase of a few minutes is grazing: there 1" of the shadow's radius moves a contact by 0.1 min
            const bool streifend = halb < 10.0;
            (streifend ? a_streifend : a_kontakt).Neu(*vor, r.t - halb * kMinute);
            (streifend ? a_streifend : a_kontakt).Neu(*nach, r.t + halb * kMinute);
            const double tol = streifend ? 2.0 * m.tol_min : m.tol_min;
            EXPECT_NEAR(double(*vor - r.t) / kMinute, -halb, tol) << sd;
            EXPECT_NEAR(double(*nach - r.t) / kMinute, halb, tol) << sd;
        };
        kontakt(f.p1, f.p4, "sd_penum_min");
        kontakt(f.u1, f.u4, "sd_partial_min");
        kontakt(f.u2, f.u3, "sd_total_min");
        for (const Ort& o : kOrte) {
            const std::vector<Mondfinsternis>& liste = je_ort[o.name];
            const auto g = std::find_if(liste.begin(), liste.end(),
                                        [&](const Mondfinsternis& x) { return std::fabs(x.maximum - f.maximum) < 1e-6L; });
            ASSERT_NE(g, liste.end());
            // the reference's horizon is the Moon's centre; near it the two may differ
            if (std::fabs(g->mondhoehe) > 1.0 * kGrad) {
                EXPECT_EQ(g->mond_ueber_horizont, r.Zahl(std::string("moon_up_") + o.name) == 1.0) << o.name;
            }
        }
    }
    std::printf("[%s] lunar eclipses: greatest within %.2f min, contacts %.2f min (of phases under 10 min each "
                "side %.2f min), obscuration %.4f\n", m.name, a_max.max, a_kontakt.max, a_streifend.max, a_bed);
}

// The solar eclipses at the three sites against the reference: every one
// seen with the Sun's centre above -50' from first to last contact is found,
// its contacts and maximum within the tolerance; one the reference lists
// with the Sun below the horizon at a contact is compared at its contacts
// seen; every one found is the reference's, unless it is seen only within a
// degree of the horizon.
TEST_P(FinsternisModus, SonnenfinsternisseWieReferenz) {
    const Modus m = GetParam();
    const std::vector<Zeile> ref = LeseFinsternisse("solar_eclipse");
    ASSERT_GT(ref.size(), 200u);
    const JulDatum von = AusIso("1900-01-01T00:00:00Z"), bis = AusIso("2101-01-01T00:00:00Z");
    Abweichung a_kontakt, a_max;
    double a_bed = 0;
    int verglichen = 0;
    for (const Ort& o : kOrte) {
        SCOPED_TRACE(o.name);
        const std::vector<Sonnenfinsternis> liste =
            Sonnenfinsternisse(m.theorie, von, bis, BeobachterAnlegen(o.laenge, o.breite));
        const auto suche = [&](JulDatum t) {
            return std::find_if(liste.begin(), liste.end(),
                                [&](const Sonnenfinsternis& f) { return std::fabs(f.maximum - t) < 0.3L; });
        };
        constexpr double kHorizont = -50.0 / 60.0;
        for (const Zeile& r : ref) {
            if (r.ort != o.name) continue;
            SCOPED_TRACE(r.feld.at("type") + " " + std::to_string(double(r.t)));
            const double h_a = r.Zahl("sun_alt_begin_deg"), h_m = r.Zahl("sun_alt_peak_deg");
            const double h_e = r.Zahl("sun_alt_end_deg");
            const auto f = suche(r.t);
            const bool ganz = h_a > kHorizont + 1.0 && h_m > kHorizont + 1.0 && h_e > kHorizont + 1.0;
            if (!ganz && std::max({h_a, h_m, h_e}) < kHorizont + 1.0) continue;  // a grazing sight
            ASSERT_NE(f, liste.end());
            a_kontakt.Neu(f->kontakt1, r.Zeit("begin"));
            a_kontakt.Neu(f->kontakt4, r.Zeit("end"));
            EXPECT_NEAR(double(f->kontakt1 - r.Zeit("begin")) / kMinute, 0.0, m.tol_min);
            EXPECT_NEAR(double(f->kontakt4 - r.Zeit("end")) / kMinute, 0.0, m.tol_min);
            if (h_a > kHorizont + 1.0) {
                EXPECT_NEAR(double(f->beginn - r.Zeit("begin")) / kMinute, 0.0, m.tol_min);
            }
            if (h_e > kHorizont + 1.0) {
                EXPECT_NEAR(double(f->ende - r.Zeit("end")) / kMinute, 0.0, m.tol_min);
            }
            if (!ganz) continue;
            ++verglichen;
            a_max.Neu(f->maximum, r.t);
            EXPECT_NEAR(double(f->maximum - r.t) / kMinute, 0.0, m.tol_min);
            EXPECT_STREQ(ArtName(f->art), r.feld.at("type").c_str());
            EXPECT_NEAR(f->bedeckung, r.Zahl("obscuration"), 0.01);
            a_bed = std::max(a_bed, std::fabs(f->bedeckung - r.Zahl("obscuration")));
            // the reference's altitude is refracted (Saemundsson's refraction of a true altitude); the
            // maximum's instant (the two Delta T part after 2040) moves it by up to 0.2 deg
            const double h = f->sonnenhoehe / kGrad;
            EXPECT_NEAR(h + 1.02 / std::tan((h + 10.3 / (h + 5.11)) * kGrad) / 60.0, h_m, 0.2);
        }
        for (const Sonnenfinsternis& f : liste) {
            const bool dort = std::any_of(ref.begin(), ref.end(), [&](const Zeile& r) {
                return r.ort == o.name && std::fabs(r.t - f.maximum) < 0.3L;
            });
            if (!dort) {
                EXPECT_LT(f.sonnenhoehe, 1.0 * kGrad) << "not in the reference: " << double(f.maximum);
            }
        }
    }
    EXPECT_GT(verglichen, 100);
    std::printf("[%s] solar eclipses (%d wholly seen): contacts within %.2f min, maximum %.2f min, "
                "obscuration %.4f\n", m.name, verglichen, a_kontakt.max, a_max.max, a_bed);
}

// One eclipse of each kind at a site, in both modes: what is listed and how
// the horizon cuts it.
struct Fall {
    const char* name;
    const char* tag;  // a day of the eclipse, UT
    const Ort* ort;
    bool sonne;          // a solar eclipse (else lunar)
    FinsternisArt art;   // expected type; for a solar eclipse not seen: unused
    bool zu_sehen;       // lunar: the Moon up at greatest; solar: listed at all
    bool ab_aufgang;     // solar: begins at sunrise, after its first contact
    bool bis_untergang;  // solar: ends at sunset, before its last contact
};
const Ort& kHaltern = kOrte[0];
const Ort& kSydney = kOrte[1];
const Fall kFaelle[] = {
    {"total, Mond ueber Haltern", "2015-09-28", &kHaltern, false, FinsternisArt::Total, true, false, false},
    {"total, Mond unter Halterns Horizont", "2022-11-08", &kHaltern, false, FinsternisArt::Total, false, false, false},
    {"Halbschatten", "2020-01-10", &kHaltern, false, FinsternisArt::Halbschatten, true, false, false},
    {"partiell, ganz zu sehen", "2022-10-25", &kHaltern, true, FinsternisArt::Partiell, true, false, false},
    {"partiell, endet nach Sonnenuntergang", "2026-08-12", &kHaltern, true, FinsternisArt::Partiell, true, false, true},
    {"ringfoermig, beginnt vor Sonnenaufgang", "2089-04-10", &kSydney, true, FinsternisArt::Ringfoermig, true, true,
     false},
    {"in Haltern nicht zu sehen", "2024-04-08", &kHaltern, true, FinsternisArt::Partiell, false, false, false},
};

TEST_P(FinsternisModus, JedeArt) {
    const Modus m = GetParam();
    for (const Fall& c : kFaelle) {
        SCOPED_TRACE(c.name);
        const JulDatum tag = AusIso(std::string(c.tag) + "T00:00:00Z");
        const Beobachter ort = BeobachterAnlegen(c.ort->laenge, c.ort->breite);
        if (!c.sonne) {
            const std::vector<Mondfinsternis> l = Mondfinsternisse(m.theorie, tag, tag + 1.0L, ort);
            ASSERT_EQ(l.size(), 1u);
            const Mondfinsternis& f = l[0];
            EXPECT_EQ(f.art, c.art);
            EXPECT_EQ(f.mond_ueber_horizont, c.zu_sehen);
            const bool kern = c.art != FinsternisArt::Halbschatten, total = c.art == FinsternisArt::Total;
            EXPECT_EQ(f.u1.has_value(), kern);
            EXPECT_EQ(f.u4.has_value(), kern);
            EXPECT_EQ(f.u2.has_value(), total);
            EXPECT_EQ(f.u3.has_value(), total);
            EXPECT_EQ(f.bedeckung == 1.0, total);
            EXPECT_EQ(f.groesse > 1.0, total);
            EXPECT_EQ(f.groesse > 0.0, kern);
            // the contacts in order around the greatest eclipse
            std::vector<JulDatum> k = {f.p1};
            for (const auto& u : {f.u1, f.u2, std::optional<JulDatum>(f.maximum), f.u3, f.u4}) {
                if (u) k.push_back(*u);
            }
            k.push_back(f.p4);
            EXPECT_TRUE(std::is_sorted(k.begin(), k.end()));
            // the same instant in any span that holds it (a period page and its days)
            const auto jahr = Mondfinsternisse(m.theorie, tag - 200.0L, tag + 165.0L, ort);
            EXPECT_TRUE(std::any_of(jahr.begin(), jahr.end(),
                                    [&](const Mondfinsternis& x) { return x.maximum == f.maximum && x.p1 == f.p1; }));
            continue;
        }
        const std::vector<Sonnenfinsternis> l = Sonnenfinsternisse(m.theorie, tag, tag + 1.0L, ort);
        ASSERT_EQ(l.size(), c.zu_sehen ? 1u : 0u);
        if (!c.zu_sehen) continue;
        const Sonnenfinsternis& f = l[0];
        EXPECT_EQ(f.art, c.art);
        const auto jahr = Sonnenfinsternisse(m.theorie, tag - 200.0L, tag + 165.0L, ort);
        EXPECT_TRUE(std::any_of(jahr.begin(), jahr.end(),
                                [&](const Sonnenfinsternis& x) { return x.maximum == f.maximum && x.ende == f.ende; }));
        EXPECT_LE(f.kontakt1, f.beginn);
        EXPECT_LT(f.beginn, f.maximum);
        EXPECT_LT(f.maximum, f.ende);
        EXPECT_LE(f.ende, f.kontakt4);
        EXPECT_EQ(f.beginn > f.kontakt1, c.ab_aufgang);
        EXPECT_EQ(f.ende < f.kontakt4, c.bis_untergang);
        EXPECT_GT(f.sonnenhoehe, -50.0 / 60.0 * kGrad);
        EXPECT_GT(f.groesse, 0.0);
        EXPECT_GT(f.bedeckung, 0.0);
        EXPECT_LT(f.groesse, 1.0);
        if (c.art == FinsternisArt::Ringfoermig) {
            EXPECT_NEAR(f.bedeckung, 0.9566, 0.005);
        }
    }
}

// From a height the horizon dips: the eclipse that ends a few minutes after
// sunset at Haltern is seen to its end from 1000 m (the dip 56'); the
// contacts themselves hardly move.
TEST(Finsternisse, HoeheSenktDenHorizont) {
    const JulDatum tag = AusIso("2026-08-12T00:00:00Z");
    const Beobachter meer = BeobachterAnlegen(kHaltern.laenge, kHaltern.breite);
    const Beobachter berg = BeobachterAnlegen(kHaltern.laenge, kHaltern.breite, 1000.0);
    for (const Modus& m : kModi) {
        SCOPED_TRACE(m.name);
        const auto unten = Sonnenfinsternisse(m.theorie, tag, tag + 1.0L, meer);
        const auto oben = Sonnenfinsternisse(m.theorie, tag, tag + 1.0L, berg);
        ASSERT_EQ(unten.size(), 1u);
        ASSERT_EQ(oben.size(), 1u);
        EXPECT_LT(unten[0].ende, unten[0].kontakt4);
        EXPECT_EQ(oben[0].ende, oben[0].kontakt4);
        EXPECT_NEAR(double(oben[0].kontakt4 - unten[0].kontakt4) / kMinute, 0.0, 0.1);
    }
}

// The search asks only the syzygies near a node: over 1800..2200 it finds
// what asking every syzygy finds (the default mode; the filter is the same in
// both), lunar eclipses and the solar ones seen at Longyearbyen, where the
// midnight Sun shows eclipses that stand low.
TEST(Finsternisse, KeineUebersehen) {
    const Beobachter ort = BeobachterAnlegen(kOrte[2].laenge, kOrte[2].breite);
    const JulDatum von = AusIso("1800-01-01T00:00:00Z"), bis = AusIso("2200-01-01T00:00:00Z");
    const std::vector<Mondfinsternis> mond = Mondfinsternisse(FinsternisTheorie::Standard, von, bis, ort);
    const std::vector<Sonnenfinsternis> sonne = Sonnenfinsternisse(FinsternisTheorie::Standard, von, bis, ort);
    std::vector<JulDatum> mond_alle, sonne_alle;
    // every mean new Moon k and full Moon k + 1/2 (Meeus 49.1 without its tiny T^2 term)
    for (double k = std::floor(double(von - 2451550.09766L) / 29.530588861) - 1;; k += 1.0) {
        const JulDatum neu = 2451550.09766L + 29.530588861L * k;
        if (neu > bis + 1.0L) break;
        if (const auto f = SonnenfinsternisAmNeumond(FinsternisTheorie::Standard, neu, ort)) {
            if (f->maximum >= von && f->maximum < bis) sonne_alle.push_back(f->maximum);
        }
        if (const auto f = MondfinsternisAmVollmond(FinsternisTheorie::Standard, neu + 29.530588861L / 2, ort)) {
            if (f->maximum >= von && f->maximum < bis) mond_alle.push_back(f->maximum);
        }
    }
    ASSERT_EQ(mond.size(), mond_alle.size());
    // (the same instant, to the search's tolerance from another start)
    for (size_t i = 0; i < mond.size(); ++i) EXPECT_NEAR(double(mond[i].maximum - mond_alle[i]), 0.0, 1e-5);
    ASSERT_EQ(sonne.size(), sonne_alle.size());
    for (size_t i = 0; i < sonne.size(); ++i) EXPECT_NEAR(double(sonne[i].maximum - sonne_alle[i]), 0.0, 1e-5);
    // some 230 lunar eclipses a century
    EXPECT_GT(mond.size(), 900u);
    EXPECT_GT(sonne.size(), 150u);
    std::printf("1800..2200: %zu lunar eclipses, %zu solar eclipses seen at Longyearbyen\n", mond.size(),
                sonne.size());
}

// Where the reference ends (1800..1900, 2100..2200) the two modes against
// each other: the same lunar eclipses but for very slight penumbral ones, the
// greatest eclipse within 0.5 min, the contacts of phases of 10 min and more
// each side within 1 min, the same type but where the Moon just grazes a
// shadow's edge.
TEST(Finsternisse, ModiEinigAusserhalbDerReferenz) {
    const Beobachter ort = BeobachterAnlegen(7.19, 51.74);
    for (const auto& [von, bis] : {std::pair{AusIso("1800-01-01T00:00:00Z"), AusIso("1900-01-01T00:00:00Z")},
                                   std::pair{AusIso("2100-01-01T00:00:00Z"), AusIso("2200-01-01T00:00:00Z")}}) {
        const auto genau = Mondfinsternisse(FinsternisTheorie::Genau, von, bis, ort);
        const auto standard = Mondfinsternisse(FinsternisTheorie::Standard, von, bis, ort);
        EXPECT_GT(genau.size(), 200u);
        size_t j = 0;
        for (const Mondfinsternis& g : genau) {
            while (j < standard.size() && standard[j].maximum < g.maximum - 0.5L) {
                EXPECT_LT(standard[j++].halbschatten_groesse, 0.01);
            }
            if (j == standard.size() || std::fabs(standard[j].maximum - g.maximum) > 0.5L) {
                EXPECT_LT(g.halbschatten_groesse, 0.01) << double(g.maximum);
                continue;
            }
            const Mondfinsternis& s = standard[j++];
            SCOPED_TRACE(double(g.maximum));
            EXPECT_NEAR(double(g.maximum - s.maximum) / kMinute, 0.0, 0.5);
            EXPECT_NEAR(double(g.p4 - g.p1 - (s.p4 - s.p1)) / kMinute, 0.0, 2.0);
            if (std::fabs(g.groesse) > 0.01 && std::fabs(g.groesse - 1.0) > 0.01) {
                EXPECT_EQ(g.art, s.art);
            }
            if (g.u1 && s.u1 && *g.u4 - *g.u1 > 20 * kMinute) {
                EXPECT_NEAR(double(*g.u1 - *s.u1) / kMinute, 0.0, 1.0);
            }
        }
    }
}

// Thousands of years away, where Delta T is a day or more (-4000, +8000: the
// precise theories' reach; -9000 and +12000 for the default series), a decade
// holds its usual number of eclipses: some 24 lunar ones and, at Haltern,
// some 8 solar ones seen.
TEST(Finsternisse, FernVonHeute) {
    const Beobachter ort = BeobachterAnlegen(7.19, 51.74);
    struct Fall {
        FinsternisTheorie theorie;
        int jahr;
    };
    for (const Fall& f : {Fall{FinsternisTheorie::Genau, -3990}, Fall{FinsternisTheorie::Genau, 7990},
                          Fall{FinsternisTheorie::Standard, -9000}, Fall{FinsternisTheorie::Standard, 12000}}) {
        SCOPED_TRACE(f.jahr);
        const JulDatum von = kJ2000 + (f.jahr - 2000) * 365.25L, bis = von + 3652.5L;
        const auto mond = Mondfinsternisse(f.theorie, von, bis, ort);
        const auto sonne = Sonnenfinsternisse(f.theorie, von, bis, ort);
        EXPECT_GE(mond.size(), 18u);
        EXPECT_LE(mond.size(), 32u);
        EXPECT_GE(sonne.size(), 3u);
        EXPECT_LE(sonne.size(), 15u);
    }
}

// A span that is no finite interval holds no eclipse, nor one far beyond any
// theory (and the search ends).
TEST(Finsternisse, SpanneOhneSinn) {
    const Beobachter ort = BeobachterAnlegen(7.19, 51.74);
    const JulDatum inf = std::numeric_limits<JulDatum>::infinity(), nan = std::numeric_limits<JulDatum>::quiet_NaN();
    const JulDatum t = 2460676.5L;
    const JulDatum fern = 1e18L;  // the lunation number 3e16: k + 1 == k in double
    for (const auto& [von, bis] : {std::pair{t, inf}, std::pair{-inf, t}, std::pair{nan, t}, std::pair{t, t - 30},
                                   std::pair{fern, fern + 3660}}) {
        EXPECT_TRUE(Mondfinsternisse(FinsternisTheorie::Standard, von, bis, ort).empty());
        EXPECT_TRUE(Sonnenfinsternisse(FinsternisTheorie::Genau, von, bis, ort).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Modi, FinsternisModus, ::testing::ValuesIn(kModi),
                         [](const ::testing::TestParamInfo<Modus>& i) { return std::string(i.param.name); });

}  // namespace
