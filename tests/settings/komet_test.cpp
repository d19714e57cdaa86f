#include "settings/komet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/sprache.h"
#include "settings/arbeitsverzeichnis.h"
#include "settings/ini.h"
#include "settings/warnungen.h"

namespace {

using namespace settings;
using astro::BahnSatz;

using Werte = std::map<std::string, std::string>;

KometEingabe Lesen(const Werte& w) {
    return KometLesen([&w](const std::string& k) -> std::optional<std::string> {
        const auto it = w.find(k);
        if (it == w.end()) return std::nullopt;
        return it->second;
    });
}

// The keys of the warnings, in order.
std::vector<std::string> Schluessel(const KometEingabe& e) {
    std::vector<std::string> s;
    for (const KometWarnung& w : e.warnungen) s.push_back(w.schluessel);
    return s;
}

const Werte kKomet = {{"T", "2455000.5"}, {"q", "0.5871"}, {"e", "0.9671"},
                      {"i", "162.3"},     {"Knoten", "58.1"}, {"Perihel", "111.5"}};
const Werte kKlein = {{"Epoche", "2459800.5"}, {"M", "60.0"},     {"a", "2.7675"},
                      {"e", "0.0785"},         {"i", "10.59"},    {"Knoten", "80.3"},
                      {"Perihel", "73.6"}};

Werte Mit(Werte w, const Werte& dazu) {
    for (const auto& [k, v] : dazu) w[k] = v;
    return w;
}
Werte Ohne(Werte w, const std::string& k) {
    w.erase(k);
    return w;
}

// The example of the element line as published for C/2023 A3, with the
// reference closer than its column (as copied from a page).
const std::string kMpcA3 =
    "    CK23A030  2024 09 27.7405  0.391423  1.000093  308.4925   21.5596  139.1109  20241019   8.0  3.2  "
    "C/2023 A3 (Tsuchinshan-ATLAS)   MPEC 2024-UG7";

TEST(Komet, KometensatzVollstaendig) {
    const KometEingabe e = Lesen(kKomet);
    ASSERT_EQ(e.status, KometStatus::Brauchbar);
    EXPECT_TRUE(e.warnungen.empty());
    EXPECT_EQ(e.elemente.satz, BahnSatz::Komet);
    EXPECT_EQ(e.elemente.T, 2455000.5L);
    EXPECT_EQ(e.elemente.q, 0.5871);
    EXPECT_EQ(e.elemente.e, 0.9671);
    EXPECT_EQ(e.elemente.i_grad, 162.3);
    EXPECT_EQ(e.elemente.Knoten_grad, 58.1);
    EXPECT_EQ(e.elemente.Perihel_grad, 111.5);
    EXPECT_EQ(e.elemente.aequinoktium, 2000.0);  // default
    EXPECT_EQ(e.elemente.K, 4.0);                // default
    EXPECT_FALSE(e.elemente.H.has_value());      // no H: no magnitude
    EXPECT_EQ(e.bahn.status, astro::BahnStatus::Konvergiert);
    EXPECT_EQ(e.name, "Komet");  // no Name
}

TEST(Komet, KleinplanetensatzVollstaendig) {
    const KometEingabe e = Lesen(Mit(kKlein, {{"H", "3.34"}, {"Aequinoktium", "1950"}, {"Name", "Ceres"}}));
    ASSERT_EQ(e.status, KometStatus::Brauchbar);
    EXPECT_TRUE(e.warnungen.empty());
    EXPECT_EQ(e.elemente.satz, BahnSatz::Kleinplanet);
    EXPECT_EQ(e.elemente.Epoche, 2459800.5L);
    EXPECT_EQ(e.elemente.M_grad, 60.0);
    EXPECT_EQ(e.elemente.a, 2.7675);
    EXPECT_EQ(e.elemente.aequinoktium, 1950.0);
    EXPECT_EQ(e.elemente.G, 0.15);  // default
    ASSERT_TRUE(e.elemente.H.has_value());
    EXPECT_EQ(*e.elemente.H, 3.34);
    EXPECT_EQ(e.name, "Ceres");
}

// Which set is used, and the warnings that say so.
TEST(Komet, SatzWahl) {
    struct Fall {
        const char* name;
        Werte werte;
        KometStatus status;
        BahnSatz satz;
        std::vector<std::string> warnungen;
    };
    const std::vector<Fall> faelle = {
        {"both sets complete: the comet set", Mit(kKomet, kKlein), KometStatus::Brauchbar, BahnSatz::Komet, {"Epoche"}},
        {"comet set and a stray a", Mit(kKomet, {{"a", "3"}}), KometStatus::Brauchbar, BahnSatz::Komet, {"a"}},
        {"minor set and a stray T", Mit(kKlein, {{"T", "2455000.5"}}), KometStatus::Brauchbar, BahnSatz::Kleinplanet, {"T"}},
        {"comet set and an MPC line", Mit(kKomet, {{"MPC", kMpcA3}}), KometStatus::Brauchbar, BahnSatz::Komet, {"MPC"}},
        {"comet set without q", Ohne(kKomet, "q"), KometStatus::Unbrauchbar, BahnSatz::Komet, {"q"}},
        {"comet set without Perihel", Ohne(kKomet, "Perihel"), KometStatus::Unbrauchbar, BahnSatz::Komet, {"Perihel"}},
        {"minor set without a", Ohne(kKlein, "a"), KometStatus::Unbrauchbar, BahnSatz::Komet, {"a"}},
        {"minor set without e", Ohne(kKlein, "e"), KometStatus::Unbrauchbar, BahnSatz::Komet, {"e"}},
        {"only the shape", {{"e", "0.5"}, {"i", "3"}}, KometStatus::Unbrauchbar, BahnSatz::Komet, {"T"}},
        {"an empty value counts as absent", Mit(kKomet, {{"q", "  "}}), KometStatus::Unbrauchbar, BahnSatz::Komet, {"q"}},
        {"incomplete sets and a usable MPC line", Mit(Ohne(kKomet, "q"), {{"MPC", kMpcA3}}), KometStatus::Brauchbar,
         BahnSatz::Komet, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const KometEingabe e = Lesen(f.werte);
        EXPECT_EQ(e.status, f.status);
        EXPECT_EQ(Schluessel(e), f.warnungen);
        if (f.status == KometStatus::Brauchbar) {
            EXPECT_EQ(e.elemente.satz, f.satz);
            EXPECT_EQ(e.bahn.status, astro::BahnStatus::Konvergiert);
        } else {
            EXPECT_NE(e.bahn.status, astro::BahnStatus::Konvergiert);
            EXPECT_EQ(e.name, "");  // no name without usable elements (as without keys)
        }
    }
}

// Values that make a set unusable: the key is named, there is no orbit.
TEST(Komet, UnbrauchbareWerte) {
    struct Fall {
        const char* name;
        Werte werte;
        std::vector<std::string> warnungen;
    };
    const std::vector<Fall> faelle = {
        {"NaN", Mit(kKomet, {{"q", "nan"}}), {"q"}},
        {"infinite", Mit(kKomet, {{"T", "inf"}}), {"T"}},
        {"beyond a double", Mit(kKomet, {{"i", "1e999"}}), {"i"}},
        {"decimal comma", Mit(kKomet, {{"e", "0,9671"}}), {"e"}},
        {"unit after the number", Mit(kKomet, {{"Knoten", "58.1 Grad"}}), {"Knoten"}},
        {"two at once", Mit(kKomet, {{"q", "x"}, {"Perihel", "y"}}), {"q", "Perihel"}},
        {"a number and a range", Mit(kKomet, {{"q", "0"}, {"Perihel", "y"}}), {"Perihel", "q"}},
        {"e < 0", Mit(kKomet, {{"e", "-0.01"}}), {"e"}},
        {"q = 0", Mit(kKomet, {{"q", "0"}}), {"q"}},
        {"q < 0", Mit(kKomet, {{"q", "-0.5"}}), {"q"}},
        {"a = 0", Mit(kKlein, {{"a", "0"}}), {"a"}},
        {"a < 0", Mit(kKlein, {{"a", "-2.7"}}), {"a"}},
        {"e = 1 with a", Mit(kKlein, {{"e", "1"}}), {"e"}},
        {"e > 1 with a", Mit(kKlein, {{"e", "1.2"}}), {"e"}},
        {"M no number", Mit(kKlein, {{"M", "sechzig"}}), {"M"}},
        {"equinox as a name", Mit(kKomet, {{"Aequinoktium", "B1950"}}), {"Aequinoktium"}},
        {"equinox out of range", Mit(kKomet, {{"Aequinoktium", "500"}}), {"Aequinoktium"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const KometEingabe e = Lesen(Mit(f.werte, {{"Name", "Test"}}));
        EXPECT_EQ(e.status, KometStatus::Unbrauchbar);
        EXPECT_EQ(Schluessel(e), f.warnungen);
        EXPECT_NE(e.bahn.status, astro::BahnStatus::Konvergiert);
        ASSERT_FALSE(e.warnungen.empty());
        EXPECT_EQ(e.warnungen[0].wert, f.werte.at(f.warnungen[0]));
        EXPECT_FALSE(e.warnungen[0].grund.empty());
        EXPECT_EQ(e.name, "Test");  // the name is kept, as today
    }
    // the valid ends: e = 0 (a circle), a parabola and a hyperbola for the comet set
    for (const char* e : {"0", "1", "1.0001", "5"}) {
        SCOPED_TRACE(e);
        EXPECT_EQ(Lesen(Mit(kKomet, {{"e", e}})).status, KometStatus::Brauchbar);
    }
}

// The magnitude parameters: unusable values cost the magnitude, not the line.
TEST(Komet, Helligkeitsangaben) {
    struct Fall {
        const char* name;
        Werte werte;
        bool hat_H;
        double K, G;
        std::vector<std::string> warnungen;
    };
    const std::vector<Fall> faelle = {
        {"comet H and K", Mit(kKomet, {{"H", "5.5"}, {"K", "8"}}), true, 8.0, 0.15, {}},
        {"comet H, K default", Mit(kKomet, {{"H", "5.5"}}), true, 4.0, 0.15, {}},
        {"comet H no number", Mit(kKomet, {{"H", "hell"}}), false, 4.0, 0.15, {"H"}},
        {"comet K no number", Mit(kKomet, {{"H", "5.5"}, {"K", "x"}}), false, 4.0, 0.15, {"K"}},
        {"comet ignores G", Mit(kKomet, {{"H", "5.5"}, {"G", "x"}}), true, 4.0, 0.15, {}},
        {"minor H and G", Mit(kKlein, {{"H", "3.3"}, {"G", "0.12"}}), true, 4.0, 0.12, {}},
        {"minor G no number", Mit(kKlein, {{"H", "3.3"}, {"G", "?"}}), false, 4.0, 0.15, {"G"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const KometEingabe e = Lesen(f.werte);
        ASSERT_EQ(e.status, KometStatus::Brauchbar);
        EXPECT_EQ(e.elemente.H.has_value(), f.hat_H);
        EXPECT_EQ(e.bahn.H.has_value(), f.hat_H);
        EXPECT_EQ(e.elemente.K, f.K);
        EXPECT_EQ(e.elemente.G, f.G);
        EXPECT_EQ(Schluessel(e), f.warnungen);
    }
}

// A comet's element line: every field in its column, the name up to
// the reference, perihelion 2024 Sep 27.7405 TT = JD 2460581.2405.
TEST(Komet, MpcZeile) {
    for (const std::string& zeile : {kMpcA3, kMpcA3.substr(4)}) {  // the INI reader drops leading blanks
        SCOPED_TRACE(zeile);
        const KometEingabe e = Lesen({{"MPC", zeile}});
        ASSERT_EQ(e.status, KometStatus::Brauchbar);
        EXPECT_TRUE(e.warnungen.empty());
        EXPECT_EQ(e.elemente.satz, BahnSatz::Komet);
        EXPECT_NEAR(double(e.elemente.T - 2460581.2405L) * 86400.0, 0.0, 0.01);  // seconds
        EXPECT_EQ(e.elemente.q, 0.391423);
        EXPECT_EQ(e.elemente.e, 1.000093);
        EXPECT_EQ(e.elemente.Perihel_grad, 308.4925);
        EXPECT_EQ(e.elemente.Knoten_grad, 21.5596);
        EXPECT_EQ(e.elemente.i_grad, 139.1109);
        EXPECT_EQ(e.elemente.aequinoktium, 2000.0);
        ASSERT_TRUE(e.elemente.H.has_value());
        EXPECT_EQ(*e.elemente.H, 8.0);
        EXPECT_EQ(e.elemente.K, 3.2);
        EXPECT_EQ(e.name, "C/2023 A3 (Tsuchinshan-ATLAS)");
    }
    // a Name wins over the line's name; H and K keys over its fields
    const KometEingabe e = Lesen({{"MPC", kMpcA3}, {"Name", "Tsuchinshan"}, {"H", "6.0"}, {"K", "4.5"}});
    ASSERT_EQ(e.status, KometStatus::Brauchbar);
    EXPECT_EQ(e.name, "Tsuchinshan");
    EXPECT_EQ(*e.elemente.H, 6.0);
    EXPECT_EQ(e.elemente.K, 4.5);
}

// A line of the published layout with blank epoch, H and K and a name in
// full width up to column 158, the reference at 160.
TEST(Komet, MpcZeileLeereFelder) {
    std::string z(168, ' ');
    const auto setzen = [&z](int spalte, const std::string& text) { z.replace(spalte - 1, text.size(), text); };
    setzen(1, "0001P");
    setzen(15, "1986 02 09.4589");
    setzen(31, " 0.587104");
    setzen(42, "0.967277");
    setzen(52, "111.8657");
    setzen(62, " 58.8601");
    setzen(72, "162.2422");
    setzen(103, "1P/Halley");
    setzen(160, "98, 1083");
    const KometEingabe e = Lesen({{"MPC", z}});
    ASSERT_EQ(e.status, KometStatus::Brauchbar);
    EXPECT_NEAR(double(e.elemente.T - 2446470.9589L) * 86400.0, 0.0, 0.01);  // 1986 Feb 9.4589
    EXPECT_EQ(e.elemente.q, 0.587104);
    EXPECT_FALSE(e.elemente.H.has_value());
    EXPECT_EQ(e.elemente.K, 4.0);
    EXPECT_EQ(e.name, "1P/Halley");
    // without any name the section's default name
    EXPECT_EQ(Lesen({{"MPC", z.substr(0, 102)}}).name, "Komet");
}

// Lines that do not fit the layout: a warning on MPC, no orbit, no name.
TEST(Komet, MpcZeilePasstNicht) {
    const std::string z = kMpcA3.substr(4);  // as the INI reader gives it: "CK23A030  2024 ..."
    const auto ersetzt = [&z](std::size_t spalte, const std::string& text) {
        std::string s = z;
        s.replace(spalte - 5, text.size(), text);  // column of the published layout
        return s;
    };
    const std::vector<std::pair<const char*, std::string>> faelle = {
        {"no date", "CK23A030  0.391423  1.000093  308.4925   21.5596  139.1109"},
        {"date with a slash", "CK23A030  2024/09/27.7405  0.391423  1.000093  308.4925   21.5596  139.1109"},
        {"fields shifted by one", "CK23A030  2024 09 27.7405   0.391423  1.000093  308.4925   21.5596  139.1109"},
        {"line ends inside i", z.substr(0, 72)},
        {"month 13", ersetzt(20, "13")},
        {"day 0", ersetzt(23, "00.7405")},
        {"q zero", ersetzt(31, " 0.000000")},
        {"q no number", ersetzt(31, " 0.39x423")},
        {"e negative", ersetzt(42, "-1.00009")},
        {"epoch not a date", ersetzt(82, "2024101X")},
        {"H no number", ersetzt(92, "  x8")},
        {"tab as a blank", ersetzt(19, "\t")},
    };
    for (const auto& [name, zeile] : faelle) {
        SCOPED_TRACE(name);
        const KometEingabe e = Lesen({{"MPC", zeile}});
        EXPECT_EQ(e.status, KometStatus::Unbrauchbar);
        EXPECT_EQ(Schluessel(e), std::vector<std::string>{"MPC"});
        EXPECT_EQ(e.warnungen.at(0).wert, zeile);
        EXPECT_EQ(e.name, "");
    }
}

// Minor-planet lines of the MPC orbit database (MPCORB.DAT), written in its
// export format. (1) Ceres: the osculating heliocentric ecliptic J2000
// elements JPL's Horizons gives for epoch 2020 Jan 1.0 TDB (K2011, JD
// 2458849.5; solution JPL#48, H 3.34, G 0.12), rounded to the format's
// digits. (4) Vesta: elements near its osculating ones for 2024 Oct 17.0
// (K24AH), written down for this test without a published line to check
// them against. The columns after the semi-major axis (uncertainty,
// reference, observations, arc, flags) are filled in the format's widths and
// are not read. The tests compare a line with the same numbers given as keys,
// so only the line's own consistency matters for them.
const std::string kCeres =
    "00001    3.34  0.12 K2011 130.31597   73.80897   80.30119   10.59128  0.0768747  0.21387084   2.7692893 0 "
    "E2024-V47  7330 125 1801-2024  0.65 M-v 30k MPCLINUX   0000 (1) Ceres                   20241101";
const std::string kVesta =
    "00004    3.25  0.32 K24AH  26.79530  151.53693  103.70242    7.14398  0.0901787  0.27160104   2.3614560 0 "
    "E2024-V47  7573 109 1821-2024  0.60 M-p 18k MPCLINUX   0000 (4) Vesta                   20241030";

// Each line gives the minor-planet set its keys would give.
TEST(Komet, MpcorbZeile) {
    struct Fall {
        std::string zeile;
        Werte schluessel;  // the same elements as keys
        std::string name;
    };
    const Fall faelle[] = {
        {kCeres,
         {{"Epoche", "2458849.5"}, {"M", "130.31597"}, {"a", "2.7692893"}, {"e", "0.0768747"}, {"i", "10.59128"},
          {"Knoten", "80.30119"}, {"Perihel", "73.80897"}, {"H", "3.34"}, {"G", "0.12"}},
         "(1) Ceres"},
        {kVesta,
         {{"Epoche", "2460600.5"}, {"M", "26.79530"}, {"a", "2.3614560"}, {"e", "0.0901787"}, {"i", "7.14398"},
          {"Knoten", "103.70242"}, {"Perihel", "151.53693"}, {"H", "3.25"}, {"G", "0.32"}},
         "(4) Vesta"},
        // H and G blank, cut after a: no magnitude, the default G, the section's name
        {kCeres.substr(0, 8) + std::string(11, ' ') + kCeres.substr(19, 103 - 19),
         {{"Epoche", "2458849.5"}, {"M", "130.31597"}, {"a", "2.7692893"}, {"e", "0.0768747"}, {"i", "10.59128"},
          {"Knoten", "80.30119"}, {"Perihel", "73.80897"}},
         "Komet"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const KometEingabe e = Lesen({{"MPCORB", f.zeile}});
        const KometEingabe k = Lesen(f.schluessel);
        ASSERT_EQ(e.status, KometStatus::Brauchbar);
        ASSERT_EQ(k.status, KometStatus::Brauchbar);
        EXPECT_TRUE(e.warnungen.empty());
        EXPECT_EQ(e.elemente.satz, BahnSatz::Kleinplanet);
        EXPECT_EQ(e.elemente.Epoche, k.elemente.Epoche);
        EXPECT_EQ(e.elemente.M_grad, k.elemente.M_grad);
        EXPECT_EQ(e.elemente.a, k.elemente.a);
        EXPECT_EQ(e.elemente.e, k.elemente.e);
        EXPECT_EQ(e.elemente.i_grad, k.elemente.i_grad);
        EXPECT_EQ(e.elemente.Knoten_grad, k.elemente.Knoten_grad);
        EXPECT_EQ(e.elemente.Perihel_grad, k.elemente.Perihel_grad);
        EXPECT_EQ(e.elemente.aequinoktium, 2000.0);
        EXPECT_EQ(e.elemente.H, k.elemente.H);
        EXPECT_EQ(e.elemente.G, k.elemente.G);
        EXPECT_EQ(e.name, f.name);
    }
    // packed epochs: month and day as 1-9 and A = 10 ... V = 31, 0h TT
    const std::pair<const char*, long double> epochen[] = {
        {"K24AH", 2460600.5L}, {"J9611", 2450083.5L}, {"K0022", 2451576.5L}, {"I99CV", 2415019.5L},
        {"K242T", 2460369.5L},
    };
    for (const auto& [gepackt, jd] : epochen) {
        SCOPED_TRACE(gepackt);
        std::string z = kCeres;
        z.replace(20, 5, gepackt);
        const KometEingabe e = Lesen({{"MPCORB", z}});
        ASSERT_EQ(e.status, KometStatus::Brauchbar);
        EXPECT_EQ(e.elemente.Epoche, jd);
    }
    // a Name wins over the line's name; H and G keys over its fields
    const KometEingabe e = Lesen({{"MPCORB", kVesta}, {"Name", "Vesta"}, {"H", "3.0"}, {"G", "0.25"}});
    ASSERT_EQ(e.status, KometStatus::Brauchbar);
    EXPECT_EQ(e.name, "Vesta");
    EXPECT_EQ(*e.elemente.H, 3.0);
    EXPECT_EQ(e.elemente.G, 0.25);
}

// Which line or set is used when several are given, and the warnings.
TEST(Komet, MpcorbNebenAnderen) {
    struct Fall {
        const char* was;
        Werte werte;
        BahnSatz satz;
        std::vector<std::string> warnungen;
    };
    const Fall faelle[] = {
        {"MPC and MPCORB", {{"MPC", kMpcA3}, {"MPCORB", kCeres}}, BahnSatz::Komet, {"MPCORB"}},
        {"key set and MPCORB", Mit(kKlein, {{"MPCORB", kVesta}}), BahnSatz::Kleinplanet, {"MPCORB"}},
        {"comet set and MPCORB", Mit(kKomet, {{"MPCORB", kVesta}}), BahnSatz::Komet, {"MPCORB"}},
        {"incomplete set and MPCORB", Mit(Ohne(kKlein, "a"), {{"MPCORB", kVesta}}), BahnSatz::Kleinplanet, {}},
        {"MPCORB and an equinox", {{"MPCORB", kCeres}, {"Aequinoktium", "1950"}}, BahnSatz::Kleinplanet,
         {"Aequinoktium"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const KometEingabe e = Lesen(f.werte);
        ASSERT_EQ(e.status, KometStatus::Brauchbar);
        EXPECT_EQ(e.elemente.satz, f.satz);
        EXPECT_EQ(e.elemente.aequinoktium, 2000.0);
        EXPECT_EQ(Schluessel(e), f.warnungen);
    }
    // the comet line wins over the minor-planet line
    EXPECT_EQ(Lesen({{"MPC", kMpcA3}, {"MPCORB", kCeres}}).name, "C/2023 A3 (Tsuchinshan-ATLAS)");
    // a minor-planet line behind MPC= is refused, saying where it belongs
    const KometEingabe falsch = Lesen({{"MPC", kCeres}});
    EXPECT_EQ(falsch.status, KometStatus::Unbrauchbar);
    ASSERT_EQ(Schluessel(falsch), std::vector<std::string>{"MPC"});
    EXPECT_NE(falsch.warnungen[0].grund.find("MPCORB="), std::string::npos) << falsch.warnungen[0].grund;
}

// Lines that do not fit the export format: a warning on MPCORB saying why,
// no orbit, no name.
TEST(Komet, MpcorbZeilePasstNicht) {
    const auto ersetzt = [](int spalte, const std::string& text) {
        std::string s = kCeres;
        s.replace(std::size_t(spalte - 1), text.size(), text);
        return s;
    };
    struct Fall {
        const char* was;
        std::string zeile;
        std::string grund;  // a part of the reason, in either language
    };
    const Fall faelle[] = {
        {"too short", kCeres.substr(0, 102), "103"},
        {"a comet line", kMpcA3.substr(4), " 8 "},
        {"fields shifted by one", kCeres.substr(0, 7) + " " + kCeres.substr(7), " 14 "},
        {"M no number", ersetzt(27, "145.8x905"), "M "},
        {"n no number", ersetzt(81, "          -"), "n "},
        {"a blank", ersetzt(93, "           "), "a "},
        {"e one", ersetzt(71, "1.0000000"), "e "},
        {"e negative", ersetzt(71, "-.0795762"), "e "},
        {"a zero", ersetzt(93, "  0.0000000"), "a "},
        {"H no number", ersetzt(9, " 3.x4"), "H "},
        {"G no number", ersetzt(15, " 0.1x"), "G "},
        {"century letter", ersetzt(21, "H24AH"), "K24AH"},
        {"year not digits", ersetzt(21, "K2AAH"), "K24AH"},
        {"month 13", ersetzt(21, "K24DH"), "K24AH"},
        {"day 0", ersetzt(21, "K24A0"), "K24AH"},
        {"day 32", ersetzt(21, "K24AW"), "K24AH"},
        {"Feb 30", ersetzt(21, "K242U"), "K24AH"},
        {"Feb 29 of 2023", ersetzt(21, "K232T"), "K24AH"},
        {"lower-case day", ersetzt(21, "K24Ah"), "K24AH"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const KometEingabe e = Lesen({{"MPCORB", f.zeile}});
        EXPECT_EQ(e.status, KometStatus::Unbrauchbar);
        ASSERT_EQ(Schluessel(e), std::vector<std::string>{"MPCORB"});
        EXPECT_EQ(e.warnungen[0].wert, f.zeile);
        EXPECT_NE(e.warnungen[0].grund.find(f.grund), std::string::npos) << e.warnungen[0].grund;
        EXPECT_EQ(e.name, "");
    }
}

TEST(Komet, OhneElemente) {
    for (const Werte& w : {Werte{}, Werte{{"Name", "Halley"}}, Werte{{"T", ""}, {"q", " "}, {"H", "5"}}}) {
        const KometEingabe e = Lesen(w);
        EXPECT_EQ(e.status, KometStatus::KeineElemente);
        EXPECT_TRUE(e.warnungen.empty());
        EXPECT_EQ(e.name, w.count("Name") ? "Halley" : "");
    }
}

// Names as every name of the settings: UTF-8 converted, at most 44 characters.
TEST(Komet, Namen) {
    EXPECT_EQ(Lesen(Mit(kKomet, {{"Name", "M\xC3\xBCller"}})).name, "M\xFCller");
    EXPECT_EQ(Lesen(Mit(kKomet, {{"Name", std::string(60, 'x')}})).name, std::string(44, 'x'));
}

// ---------------------------------------------------------------------------
// From a real INI file, through the INI reader.

// The file written and read, as a run of its own reads it.
IniDateien IniSchreiben(ArbeitsVerzeichnis& verz, const std::string& komet) {
    verz.Schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nPlanetNr=9\n[Komet]\n" + komet);
    IniLadung l = IniLaden("zylmarek.ini");
    EXPECT_TRUE(l.dateien.has_value());
    return l.dateien ? std::move(*l.dateien) : IniDateien();
}

TEST(Komet, AusIniDatei) {
    ArbeitsVerzeichnis verz;
    const IniDateien d1 = IniSchreiben(verz, "name=\nmpc = " + kMpcA3 + "\r\nH = 7.1\n");  // any case, CR LF, blanks
    const KometEingabe e = KometAusIni(d1.Abbild());
    ASSERT_EQ(e.status, KometStatus::Brauchbar);
    EXPECT_EQ(e.name, "C/2023 A3 (Tsuchinshan-ATLAS)");
    EXPECT_EQ(e.elemente.q, 0.391423);
    EXPECT_EQ(*e.elemente.H, 7.1);

    const IniDateien d2 =
        IniSchreiben(verz, "Name=Test-Halley\nT=2455000.5\nq=0.5871\ne=0.9671\ni=162.3\nKnoten=58.1\nPerihel=111.5\n");
    const KometEingabe k = KometAusIni(d2.Abbild());
    ASSERT_EQ(k.status, KometStatus::Brauchbar);
    EXPECT_EQ(k.name, "Test-Halley");
    EXPECT_EQ(k.elemente.T, 2455000.5L);

    const IniDateien d3 = IniSchreiben(verz, "Name=Halley\n");
    EXPECT_EQ(KometAusIni(d3.Abbild()).status, KometStatus::KeineElemente);
}

// The warnings as the user reads them: file and line of the key as written
// (its case, its value), or of the section for a key that is missing.
TEST(Komet, WarnZeilenMitDateiUndZeile) {
    struct Fall {
        const char* was;
        std::string komet;  // the section's lines: line 1 is the main section, 2 PlanetNr, 3 [Komet]
        KometStatus status;
        std::string anfang;  // the warning line's beginning
        std::string ende;    // its end: what is done instead
    };
    const std::string kein = std::string(platform::Text("keine Kometenzeile", "no comet line"));
    const Fall kFaelle[] = {
        {"a value: its line, the key as written", "T=2455000.5\nQ = 0\ne=0.9671\ni=162.3\nKnoten=58.1\nPerihel=1\n",
         KometStatus::Unbrauchbar, "zylmarek.ini:5: [Komet] Q = \"0\": ", kein},
        {"a missing key: the section's line", "T=2455000.5\nq=0.5\ne=0.9671\ni=162.3\nKnoten=58.1\n",
         KometStatus::Unbrauchbar, "zylmarek.ini:3: [Komet] Perihel: ", kein},
        {"a magnitude that is no number: the line stays, without magnitude",
         "T=2455000.5\nq=0.5871\ne=0.9671\ni=162.3\nKnoten=58.1\nPerihel=111.5\nh = hell\n", KometStatus::Brauchbar,
         "zylmarek.ini:10: [Komet] h = \"hell\": " + std::string(platform::Text("keine Zahl", "not a number")),
         std::string(platform::Text("; ohne Helligkeit", "; no magnitude"))},
    };
    ArbeitsVerzeichnis verz;
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        const IniDateien d = IniSchreiben(verz, f.komet);
        const KometEingabe e = KometAusIni(d.Abbild());
        EXPECT_EQ(e.status, f.status);
        const std::vector<std::string> z = KometWarnZeilen(e.warnungen, d.Abbild());
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0].rfind(f.anfang, 0), 0u) << z[0];
        EXPECT_TRUE(z[0].ends_with(f.ende)) << z[0];
    }
}

// Every number of the section follows LeseIniReal's rule: the same texts give
// the same value or are refused alike.
TEST(Komet, ZahlenregelWieLeseIniReal) {
    const char* kTexte[] = {"51.74", "1e3",   "1E+3", "-2.5e-1", "+5",  ".5",    "5.",      ".",
                            "-.",    "0.1",   "1e-999", "7,19",  "7.19 Grad", "1.2.3", "+", "-",
                            "1e",    "1e+",   "e5",   "1e5.5",   "nan", "inf",   "0x10",    "1e400",
                            "-0",    "00012.5000", "\"7.5\""};
    ArbeitsVerzeichnis verz;
    constexpr double kVorgabe = -999.25;  // no row yields it by itself
    for (const char* t : kTexte) {
        SCOPED_TRACE(t);
        const IniDateien d = IniSchreiben(verz, "T=2455000.5\nq=0.5871\ne=0.9671\ni=" + std::string(t) +
                                                    "\nKnoten=58.1\nPerihel=111.5\n");
        const double ini = LeseIniReal(d.Abbild(), "Komet", "i", kVorgabe);
        const KometEingabe e = KometAusIni(d.Abbild());
        if (ini == kVorgabe) {
            EXPECT_EQ(e.status, KometStatus::Unbrauchbar);
            EXPECT_EQ(Schluessel(e), std::vector<std::string>{"i"});
        } else {
            ASSERT_EQ(e.status, KometStatus::Brauchbar);
            EXPECT_EQ(e.elemente.i_grad, ini);
        }
    }
}

}  // namespace
