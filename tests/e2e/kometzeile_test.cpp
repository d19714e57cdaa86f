// The comet or minor planet in the report, end to end: INI section [Komet]
// -> its line after Pluto and the twilight lines of object 9, checked against
// the independent places and times of smallbodies.csv; the MPC and MPCORB
// lines; unusable elements; the twilight table's planet with PlanetNr 9.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/lauf_hilfe.h"
#include "referenz_daten.h"

namespace {

using e2e::Ausfuehren;
using e2e::TempVerzeichnis;

// German messages in UTF-8 (zeit2's prefix, if any, stands before them).
const std::vector<std::string> kDeutsch = {"LC_ALL=C.utf8", "LANG=", "LC_MESSAGES="};

struct Bericht {
    e2e::Ergebnis lauf;
    std::string htm;
    std::vector<std::string> zeilen;  // the <PRE> body
};

Bericht Lauf(const std::string& ini) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", ini);
    Bericht b;
    b.lauf = Ausfuehren(dir.pfad(), {}, kDeutsch);
    EXPECT_EQ(b.lauf.status, 0) << b.lauf.fehler;
    EXPECT_FALSE(e2e::SanitizerBericht(b.lauf)) << b.lauf.fehler;
    b.htm = dir.lesen("ZylMarek.htm");
    bool drin = false;
    for (const std::string& z : e2e::Zeilen(b.htm)) {
        if (z.rfind("<!End ZYLMAREK", 0) == 0) break;
        if (drin) b.zeilen.push_back(z);
        if (z == "<PRE>") drin = true;
    }
    return b;
}

// The line whose label is `etikett` (padded to the label width), or "".
std::string ZeileMit(const Bericht& b, const std::string& etikett) {
    for (const std::string& z : b.zeilen)
        if (z.rfind(etikett, 0) == 0) return z;
    return "";
}

std::string DateiLesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The [Komet] keys of a reference orbit, in the INI's own names.
std::string KometSektion(const referenz::KleinkoerperZeile& z) {
    std::string s = "[Komet]\nName=" + z.name + "\n";
    const std::pair<const char*, const std::string*> felder[] = {
        {"T", &z.T},       {"q", &z.q}, {"Epoche", &z.Epoche},   {"M", &z.M},   {"a", &z.a},
        {"e", &z.e},       {"i", &z.i}, {"Knoten", &z.Knoten},   {"Perihel", &z.Perihel},
        {"Aequinoktium", &z.Aequinoktium}, {"H", &z.H}, {"K", &z.K}, {"G", &z.G}};
    for (const auto& [k, w] : felder)
        if (!w->empty()) s += std::string(k) + "=" + *w + "\n";
    return s;
}

// Hours of an "HHhMMm" cell; NaN for "  --- ".
double Stunden(const std::string& zelle) {
    if (zelle.find("---") != std::string::npos) return std::nan("");
    return std::atoi(zelle.substr(0, 2).c_str()) + std::atoi(zelle.substr(3, 2).c_str()) / 60.0;
}

// The comet's line in the object table, for each orbit, date and site of the
// reference, in the reference's frame (printed equinox J2000): right ascension
// and declination within 1' (the cells' rounding, up to 45" in RA cos dec and
// 30" in Dec, included; the UT taken for TT adds up to 13"), the distance
// within 0.1 %, the magnitude within 0.1 mag, the elongation within 0.1 deg
// (its cell's rounding 0.05), rise, culmination and set within 3 min of the
// planets' method applied to the reference's place of date (dsg_*; the
// minute's rounding 0.5 min included).
TEST(KometZeile, GegenReferenz) {
    const std::vector<referenz::KleinkoerperZeile> zeilen = referenz::Kleinkoerper();
    ASSERT_EQ(zeilen.size(), 120u);
    for (const referenz::KleinkoerperZeile& r : zeilen) {
        SCOPED_TRACE(r.zeile);
        char datum[32];
        std::snprintf(datum, sizeof datum, "%.6Lf", r.jd_ut);
        const std::string ini = "[Astronomieprogramm Einstellungen]\nOrt.Name=" + r.ort +
                                "\nOrt.Laenge=" + std::to_string(r.laenge) + "\nOrt.Breite=" +
                                std::to_string(r.breite) + "\nBasisZeitzone=" + std::to_string(r.zone) +
                                "\nStartdat=" + datum + "\n" + KometSektion(r) +
                                "[Jahrbucheinstellungen Komet]\nWochentag=0\nDatum=0\nUhrzeit=0\n"
                                "Entfernung=1\nHelligkeit=1\n";
        const Bericht b = Lauf(ini);
        EXPECT_EQ(b.lauf.fehler, "");
        const std::string z = ZeileMit(b, r.name.substr(0, 8) + " ");
        // label 9, RA 12, Dec 10, rise/culmination/set 22, elongation 7, distance 9, magnitude 7
        ASSERT_EQ(z.size(), 9u + 12 + 10 + 22 + 7 + 9 + 7) << z;
        const std::string c = z.substr(9);

        const double ra_grad = 15.0 * (std::atoi(c.substr(3, 2).c_str()) + std::atof(c.substr(7, 4).c_str()) / 60.0);
        const double dec_betrag = std::atoi(c.substr(15, 2).c_str()) + std::atoi(c.substr(19, 2).c_str()) / 60.0;
        const double dec_grad = c[14] == '-' ? -dec_betrag : dec_betrag;
        const double cos_dec = std::cos(referenz::GradInRad(r.dec_grad));
        EXPECT_NEAR(referenz::WinkelDiffSek(ra_grad, r.ra_grad) * cos_dec, 0.0, 60.0) << c;
        EXPECT_NEAR((dec_grad - r.dec_grad) * 3600.0, 0.0, 60.0) << c;

        const double ereignis[3] = {Stunden(c.substr(24, 6)), Stunden(c.substr(31, 6)), Stunden(c.substr(38, 6))};
        const double soll[3] = {r.dsg_auf, r.dsg_kulm, r.dsg_unt};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k == 0 ? "rise" : k == 1 ? "culmination" : "set");
            ASSERT_EQ(std::isnan(ereignis[k]), std::isnan(soll[k])) << c;
            if (!std::isnan(soll[k])) {
                EXPECT_NEAR(std::remainder(ereignis[k] - soll[k], 24.0) * 60.0, 0.0, 3.0) << c;
            }
        }

        EXPECT_NEAR(std::atof(c.substr(44, 7).c_str()), r.elong_grad, 0.1) << c;
        EXPECT_NEAR(std::atof(c.substr(51, 9).c_str()) / r.delta_ae - 1.0, 0.0, 1e-3) << c;
        EXPECT_NEAR(std::atof(c.substr(60, 7).c_str()), r.mag, 0.1) << c;
    }
}

// The element line of C/2023 A3 (Tsuchinshan-ATLAS) as the Minor Planet Center
// publishes it, copied whole (leading blanks and the reference at its end
// included), at its closest approach to the Earth on 2024 Oct 12.
const std::string kMpcA3 =
    "    CK23A030  2024 09 27.7405  0.391423  1.000093  308.4925   21.5596  139.1109  20241019   8.0  3.2  "
    "C/2023 A3 (Tsuchinshan-ATLAS)   MPEC 2024-UG7";
const std::string kHauptA3 =
    "[Astronomieprogramm Einstellungen]\nStartdat=2460596.0\nPlanetNr=9\nObjekt=9\n"
    "[Jahrbucheinstellungen Komet]\nEntfernung=1\nHelligkeit=1\nDurchmesser=1\nPhysEph=1\n";

// The same elements as separate keys give the same report; the name comes
// from the line, cut to 8 characters in the label. The twilight lines
// (object 9) carry the comet's cells up to the elongation, as their header.
TEST(KometZeile, MpcZeileWieEinzelneSchluessel) {
    const Bericht mpc = Lauf(kHauptA3 + "[Komet]\nMPC=" + kMpcA3 + "\n");
    // perihelion 2024 Sep 27.7405 TT = JD 2460581.2405
    const Bericht schluessel =
        Lauf(kHauptA3 + "[Komet]\nName=C/2023 A3 (Tsuchinshan-ATLAS)\nT=2460581.2405\nq=0.391423\ne=1.000093\n"
                        "Perihel=308.4925\nKnoten=21.5596\ni=139.1109\nH=8.0\nK=3.2\n");
    EXPECT_EQ(mpc.lauf.fehler, "");
    EXPECT_EQ(schluessel.lauf.fehler, "");
    EXPECT_EQ(mpc.htm, schluessel.htm);

    const std::string z = ZeileMit(mpc, "C/2023 A ");
    ASSERT_FALSE(z.empty());
    // label 9, weekday 3, date 10, time 7, RA 12, Dec 10, events 22, elongation 7, then the distance:
    // the published closest approach, 0.471 AU (JPL Small-Body Database close-approach table)
    constexpr std::size_t kBisElong = 3 + 10 + 7 + 12 + 10 + 22 + 7;
    EXPECT_NEAR(std::atof(z.substr(9 + kBisElong, 9).c_str()), 0.471, 0.005) << z;
    // then magnitude 7, diameter 8 (blank), phase angle 8, P/B0/ZM 20 (blank)
    EXPECT_EQ(z.size(), 9 + kBisElong + 9 + 7 + 8 + 8 + 20) << z;
    EXPECT_EQ(z.substr(9 + kBisElong + 9 + 7, 8), std::string(8, ' ')) << z;
    EXPECT_EQ(z.substr(9 + kBisElong + 9 + 7 + 8 + 8), std::string(20, ' ')) << z;

    // the twilight table: header and lines end with the elongation
    int daemmerung = 0;
    for (std::size_t k = 1; k < mpc.zeilen.size(); ++k) {
        const std::string& d = mpc.zeilen[k];
        if (d.rfind("nautisch    ", 0) != 0 && d.rfind("astronomisch", 0) != 0 && d.rfind("b&uuml;rgerlich", 0) != 0)
            continue;
        ++daemmerung;
        const std::string zellen = d.substr(d.rfind("nautisch", 0) == 0 || d.rfind("astro", 0) == 0 ? 12 : 17);
        EXPECT_EQ(zellen, z.substr(9, kBisElong)) << d;
    }
    EXPECT_EQ(daemmerung, 3);
    const std::string kopf = mpc.zeilen.at(mpc.zeilen.size() - 4);
    EXPECT_TRUE(kopf.ends_with("  Elong")) << kopf;
    EXPECT_EQ(kopf.size(), 12 + kBisElong) << kopf;
}

// Minor-planet lines of the MPC orbit database (MPCORB.DAT), in its export
// format (the lines of settings/komet_test.cpp: Ceres from JPL's osculating
// elements for 2020 Jan 1.0, Vesta from elements near its own for 2024 Oct
// 17.0); each against the same elements as keys.
TEST(KometZeile, MpcorbZeileWieEinzelneSchluessel) {
    struct Fall {
        std::string zeile, schluessel;
    };
    const Fall kFaelle[] = {
        {"00001    3.34  0.12 K2011 130.31597   73.80897   80.30119   10.59128  0.0768747  0.21387084   2.7692893 0 "
         "E2024-V47  7330 125 1801-2024  0.65 M-v 30k MPCLINUX   0000 (1) Ceres                   20241101",
         "Name=(1) Ceres\nEpoche=2458849.5\nM=130.31597\nPerihel=73.80897\nKnoten=80.30119\ni=10.59128\n"
         "e=0.0768747\na=2.7692893\nH=3.34\nG=0.12\n"},
        {"00004    3.25  0.32 K24AH  26.79530  151.53693  103.70242    7.14398  0.0901787  0.27160104   2.3614560 0 "
         "E2024-V47  7573 109 1821-2024  0.60 M-p 18k MPCLINUX   0000 (4) Vesta                   20241030",
         "Name=(4) Vesta\nEpoche=2460600.5\nM=26.79530\nPerihel=151.53693\nKnoten=103.70242\ni=7.14398\n"
         "e=0.0901787\na=2.3614560\nH=3.25\nG=0.32\n"},
    };
    const std::string haupt = "[Astronomieprogramm Einstellungen]\nStartdat=2460600.5\nPlanetNr=9\n"
                              "[Jahrbucheinstellungen Komet]\nEntfernung=1\nHelligkeit=1\nPhysEph=1\n";
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.zeile);
        const Bericht zeile = Lauf(haupt + "[Komet]\nMPCORB=" + f.zeile + "\n");
        const Bericht schluessel = Lauf(haupt + "[Komet]\n" + f.schluessel);
        EXPECT_EQ(zeile.lauf.fehler, "");
        EXPECT_EQ(schluessel.lauf.fehler, "");
        EXPECT_EQ(zeile.zeilen, schluessel.zeilen);
        EXPECT_EQ(zeile.htm, schluessel.htm);
        // the body's line, named from the readable designation
        const std::string z = ZeileMit(zeile, f.zeile.substr(166, 8) + " ");
        ASSERT_FALSE(z.empty());
        EXPECT_EQ(z.find("nan"), std::string::npos) << z;
    }
}

// Unusable elements: one warning naming file, line and key, and no comet line;
// the report is the default report byte for byte.
TEST(KometZeile, UnbrauchbareSaetze) {
    const std::string vorgabe = DateiLesen(std::string(ZYL_TEST_DATA) + "/golden/vorgabe.htm");
    ASSERT_FALSE(vorgabe.empty());
    const std::string halley = "T=2455000.5\nq=0.5871\ni=162.3\nKnoten=58.1\nPerihel=111.5\n";
    const std::string ceres = "Epoche=2459800.5\nM=60\ni=10.59\nKnoten=80.3\nPerihel=73.6\n";
    struct Fall {
        const char* was;
        std::string komet;   // from line 2 on, after "[Komet]" in line 1
        std::string warnung; // the warning's text after the file name
    };
    const Fall kFaelle[] = {
        {"negative e", halley + "e=-0.1\n", ":7: [Komet] e = \"-0.1\": e darf nicht negativ sein; keine Kometenzeile"},
        {"q zero", "T=2455000.5\nq=0\ne=0.9\ni=1\nKnoten=2\nPerihel=3\n",
         ":3: [Komet] q = \"0\": q muss gr\xC3\xB6\xC3\x9F" "er als 0 sein; keine Kometenzeile"},
        {"a negative", ceres + "a=-2.7\ne=0.1\n",
         ":7: [Komet] a = \"-2.7\": a muss gr\xC3\xB6\xC3\x9F" "er als 0 sein; keine Kometenzeile"},
        {"e of 1 or more with a", ceres + "a=2.7\ne=1.0\n",
         ":8: [Komet] e = \"1.0\": e muss bei einer Bahn mit a kleiner als 1 sein; keine Kometenzeile"},
        {"a NaN", halley + "e=nan\n", ":7: [Komet] e = \"nan\": keine Zahl; keine Kometenzeile"},
        {"incomplete: the section's line", "T=2455000.5\ne=0.5\n",
         ":1: [Komet] q: fehlt: die Kometenbahn ist unvollst\xC3\xA4" "ndig; keine Kometenzeile"},
        {"an MPC line that does not fit", "MPC=CK23A030 2024-09-27 0.39 1.0\n",
         ":2: [Komet] MPC = \"CK23A030 2024-09-27 0.39 1.0\": MPC-Zeile passt nicht: kein Periheldatum "
         "JJJJ MM TT.tttt; keine Kometenzeile"},
        {"an MPCORB line cut short", "MPCORB=00001    3.34  0.15 K24AH 145.84905\n",
         ":2: [Komet] MPCORB = \"00001    3.34  0.15 K24AH 145.84905\": MPCORB-Zeile passt nicht: sie endet "
         "vor Spalte 103; keine Kometenzeile"},
        {"an equinox outside 1000..3000", halley + "e=0.9\nAequinoktium=500\n",
         ":8: [Komet] Aequinoktium = \"500\": Jahr au\xC3\x9F" "erhalb 1000..3000; keine Kometenzeile"},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        const Bericht b = Lauf("[Komet]\n" + f.komet);
        EXPECT_EQ(b.htm, vorgabe);
        EXPECT_NE(b.lauf.fehler.find("zylmarek.ini" + f.warnung + "\n"), std::string::npos) << b.lauf.fehler;
        EXPECT_EQ(std::count(b.lauf.fehler.begin(), b.lauf.fehler.end(), '\n'), 1) << b.lauf.fehler;
    }
}

// Messages follow the locale's language.
TEST(KometZeile, WarnungAufEnglisch) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", "[Komet]\nT=2455000.5\nq=0\ne=0.9\ni=1\nKnoten=2\nPerihel=3\n");
    const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {}, {"LC_ALL=", "LC_MESSAGES=", "LANG=en_US.UTF-8"});
    EXPECT_NE(e.fehler.find("zylmarek.ini:3: [Komet] q = \"0\": q must be greater than 0; no comet line\n"),
              std::string::npos)
        << e.fehler;
}

// Without H the magnitude cell is blank in its width, and the cells after it
// keep their columns; no "nan" or "inf" anywhere in the report.
TEST(KometZeile, OhneHLeereHelligkeit) {
    const std::string elemente = "[Komet]\nName=Test-Halley\nT=2455000.5\nq=0.5871\ne=0.9671\ni=162.3\n"
                                 "Knoten=58.1\nPerihel=111.5\n";
    const std::string haupt = "[Astronomieprogramm Einstellungen]\nStartdat=2455005.5\n"
                              "[Jahrbucheinstellungen Komet]\nEntfernung=1\nHelligkeit=1\nDurchmesser=1\nPhysEph=1\n";
    const Bericht ohne = Lauf(haupt + elemente);
    const Bericht mit = Lauf(haupt + elemente + "H=5.5\nK=8\n");
    const std::string o = ZeileMit(ohne, "Test-Hal ");
    const std::string m = ZeileMit(mit, "Test-Hal ");
    // label 9, weekday, date, time, RA, Dec, events 64, elongation 7, distance 9, then the magnitude
    ASSERT_EQ(o.size(), m.size()) << o << "\n" << m;
    constexpr std::size_t kHell = 9 + 64 + 7 + 9;
    EXPECT_EQ(o.substr(kHell, 7), std::string(7, ' ')) << o;
    EXPECT_NE(m.substr(kHell, 7), std::string(7, ' ')) << m;
    EXPECT_EQ(o.substr(0, kHell), m.substr(0, kHell));
    EXPECT_EQ(o.substr(kHell + 7), m.substr(kHell + 7));
    for (const Bericht* b : {&ohne, &mit}) {
        EXPECT_EQ(b->htm.find("nan"), std::string::npos);
        EXPECT_EQ(b->htm.find("inf"), std::string::npos);
    }
}

// A value that does not fit its cell leaves the cell blank in its width, and
// no cell prints inf or nan: the comet's line stays as wide as Mercury's with
// the same columns, each cell in its column. (An orbit 150 AU out once glued
// "150.01051" to the elongation, absurd elements printed "10000000000.00707",
// H = G = 1e308 printed "inf".)
TEST(KometZeile, ZellenBleibenInIhrerBreite) {
    const std::string spalten = "Entfernung=1\nHelligkeit=1\nDurchmesser=1\nPhysEph=1\n";
    const std::string haupt = "[Astronomieprogramm Einstellungen]\n[Jahrbucheinstellungen Merkur]\n" + spalten +
                              "[Jahrbucheinstellungen Komet]\n" + spalten;
    struct Fall {
        const char* was;
        const char* elemente;
        bool entfernung_leer, helligkeit_leer;
    };
    const Fall faelle[] = {
        {"50 AU: the distance fits", "T=2453198\nq=50\ne=0.5\ni=10\nKnoten=10\nPerihel=10\nH=5\n", false, false},
        {"150 AU: nine digits leave no blank before them", "T=2453198\nq=150\ne=0.5\ni=10\nKnoten=10\nPerihel=10\nH=5\n",
         true, false},
        {"q = 1e10 AU", "T=2453198\nq=1e10\ne=0.5\ni=10\nKnoten=10\nPerihel=10\nH=5\n", true, false},
        {"a magnitude of 1e3", "T=2453198\nq=50\ne=0.5\ni=10\nKnoten=10\nPerihel=10\nH=1000\n", false, true},
        {"H = G = 1e308: no magnitude", "Epoche=2453198\nM=10\na=2.5\ne=0.1\ni=10\nKnoten=10\nPerihel=10\nH=1e308\nG=1e308\n",
         false, true},
    };
    // label, weekday, date, time, RA, Dec, events; the elongation; the distance; the magnitude
    constexpr std::size_t kEntf = 9 + 64 + 7, kHell = kEntf + 9;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Bericht b = Lauf(haupt + "[Komet]\nName=Fern\n" + f.elemente);
        const std::string merkur = ZeileMit(b, "Merkur   ");
        const std::string komet = ZeileMit(b, "Fern     ");
        ASSERT_FALSE(komet.empty()) << b.lauf.fehler;
        EXPECT_EQ(komet.size(), merkur.size()) << komet;
        EXPECT_EQ(komet.find("inf"), std::string::npos) << komet;
        EXPECT_EQ(komet.find("nan"), std::string::npos) << komet;
        const std::string entf = komet.substr(kEntf, 9), hell = komet.substr(kHell, 7);
        EXPECT_EQ(entf == std::string(9, ' '), f.entfernung_leer) << komet;
        EXPECT_EQ(hell == std::string(7, ' '), f.helligkeit_leer) << komet;
        // a number keeps the blank that separates it from the cell before
        EXPECT_EQ(entf[0], ' ') << komet;
        EXPECT_EQ(hell[0], ' ') << komet;
    }
}

// The twilight table's object with PlanetNr 9 (or a number of no planet). A planet's number: that planet
// (it was the last one the object table showed, Saturn by default, and
// nothing at all with every planet hidden: "nan" cells). Object 9 without a
// comet to show: a warning, and the Sun's lines, as by default.
TEST(KometZeile, DaemmerungsObjektMitPlanetNr9) {
    const std::string schalter = "Helligkeit=1\nPhysEph=1\nEntfernung=1\n";
    std::string verborgen;
    for (const char* p : {"Merkur", "Venus", "Mars", "Jupiter", "Saturn"})
        verborgen += std::string("[Jahrbucheinstellungen ") + p + "]\nObjDarstell=0\n";
    const auto daemmerung = [](const Bericht& b) {
        std::vector<std::string> d;
        for (const std::string& z : b.zeilen)
            if (z.rfind("nautisch    ", 0) == 0) d.push_back(z);
        return d;
    };
    const Bericht mars = Lauf("[Astronomieprogramm Einstellungen]\nPlanetNr=3\nObjekt=3\n" + schalter + verborgen);
    for (const std::string& extra : {std::string(), verborgen}) {
        SCOPED_TRACE(extra.empty() ? "default object table" : "every planet hidden");
        const Bericht komet = Lauf("[Astronomieprogramm Einstellungen]\nPlanetNr=9\nObjekt=3\n" + schalter +
                                   "[Komet]\nName=1P/Halley\n" + extra);
        EXPECT_EQ(daemmerung(komet), daemmerung(mars));
        EXPECT_EQ(komet.htm.find("nan"), std::string::npos);
        EXPECT_EQ(komet.lauf.fehler, "");
        // a planet number of no planet at all: the same rule
        const Bericht fremd = Lauf("[Astronomieprogramm Einstellungen]\nPlanetNr=12\nObjekt=3\n" + schalter + extra);
        EXPECT_EQ(daemmerung(fremd), daemmerung(mars));
        EXPECT_EQ(fremd.htm.find("nan"), std::string::npos);
    }

    const Bericht ohne = Lauf("[Astronomieprogramm Einstellungen]\nObjekt=9\nPlanetNr=9\n[Komet]\nName=1P/Halley\n");
    EXPECT_EQ(ohne.htm, DateiLesen(std::string(ZYL_TEST_DATA) + "/golden/vorgabe.htm"));
    EXPECT_NE(ohne.lauf.fehler.find("zylmarek.ini:2: [Astronomieprogramm Einstellungen] Objekt = \"9\": kein Komet "
                                    "mit brauchbaren Bahnelementen in [Komet]; verwendet wird -1 (die Sonne)\n"),
              std::string::npos)
        << ohne.lauf.fehler;
}

}  // namespace
