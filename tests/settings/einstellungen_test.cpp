#include "settings/einstellungen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sprache.h"
#include "platform/uhr.h"
#include "settings/arbeitsverzeichnis.h"
#include "settings/ini.h"
#include "settings/inipruefung.h"

namespace {

settings::EinstellungsSatz Einstellungen;

constexpr long double kUnixJD = 2440587.5L;  // JD of 1970 Jan 1, 0h UT
constexpr long double kSekunde = 1.0L / 86400.0L;
// SOURCE_DATE_EPOCH instants, as `date -u -d @...` prints them
constexpr long kJuli = 1720699200;    // 2024 Jul 11, 12:00:00 UTC
constexpr long kJanuar = 1705320000;  // 2024 Jan 15, 12:00:00 UTC

// Loads the settings from zylmarek.ini with the given content (nullptr: no
// file) in a fresh current directory into Einstellungen, the clock fixed at
// `uhr` (SOURCE_DATE_EPOCH, read by the system clock's reader).
class Laden {
public:
    explicit Laden(const char* ini, long uhr = kJuli) : Laden(ini, std::to_string(uhr)) {}
    Laden(const char* ini, const std::string& uhr) {
        verz_.Setzen("SOURCE_DATE_EPOCH", uhr);
        if (ini) verz_.Schreiben("zylmarek.ini", ini);
        settings::Geladen g = settings::EinstellungenLaden("zylmarek.ini", platform::UhrLesen());
        EXPECT_TRUE(g.einstellungen.has_value()) << g.fehler.meldung;
        if (g.einstellungen) Einstellungen = std::move(*g.einstellungen);
    }

private:
    ArbeitsVerzeichnis verz_;
};

std::string Haupt(const std::string& zeilen) {
    return "[Astronomieprogramm Einstellungen]\n" + zeilen;
}

bool HatVierzigBitMantisse(double x) {
    int e = 0;
    const double m = std::frexp(x, &e);
    return std::ldexp(m, 40) == std::nearbyint(std::ldexp(m, 40));
}

TEST(Einstellungen, OhneIniDatei) {
    Laden laden(nullptr);
    const auto& e = Einstellungen;
    EXPECT_EQ(e.Ort.Name, "Haltern");
    EXPECT_NEAR(e.Ort.Laenge, 7.19, 1e-11);  // 48-bit real: 40 significant bits
    EXPECT_NEAR(e.Ort.Breite, 51.74, 1e-10);
    EXPECT_TRUE(HatVierzigBitMantisse(e.Ort.Laenge));
    EXPECT_TRUE(HatVierzigBitMantisse(e.Ort.Breite));
    EXPECT_EQ(e.Zeitzone, 1.0F);
    EXPECT_EQ(e.BasisZeitzone, 1.0F);
    EXPECT_EQ(e.AktDatum, 2453198.0L);  // 2004 Jul 11, 12h UT
    EXPECT_EQ(e.Startdat, 2453198.0L);
    EXPECT_EQ(e.DeltaTab, 30.0L);
    EXPECT_EQ(e.Objekt, -1);
    EXPECT_EQ(e.PlanetNr, 1);
    EXPECT_EQ(e.AktPlanet.Name.substr(0, 7), "Merkur ");
    EXPECT_EQ(e.KometName, "");
    EXPECT_EQ(e.DaemmTiefe, 18.0F);
    EXPECT_EQ(e.Aequinokt, 2000.0F);
    EXPECT_EQ(e.Titel, "Unbenannt");
    EXPECT_TRUE(e.DatSpeichern);
    EXPECT_FALSE(e.Tabelle);
    EXPECT_FALSE(e.AutoSommerzeit);
    EXPECT_FALSE(e.AequinTag);
    EXPECT_FALSE(e.MondTopozentrisch);
    const settings::JahrbuchOptionen& o = e.Optionen;
    EXPECT_TRUE(o.ObjDarstell && o.Wochentag && o.Datum && o.Uhrzeit && o.RaDe && o.AufKulmUnt &&
                o.AEDaemm && o.Elongation && o.Mondphase && o.Mondalter);
    EXPECT_FALSE(o.StdwDe || o.EklipKoor || o.AzimKoor || o.Entfernung || o.Helligkeit ||
                 o.Durchmesser || o.PhysEph);
}

TEST(Einstellungen, WerteAusDerDatei) {
    Laden laden(Haupt("Ort.Laenge = -122.5\nOrt.Breite = 100\nTabelle = 1\n"
                      "Startdat = 2451545.123456789\nDeltaTab = 7\nBasisZeitzone = -5.5\n"
                      "Aequinokt = 1950.5\nAequinTag = TRUE\nDaemmTiefe = -6\n")
                    .c_str());
    const auto& e = Einstellungen;
    EXPECT_EQ(e.Ort.Laenge, -122.5);
    EXPECT_EQ(e.Ort.Breite, 100.0) << "no clamping";
    EXPECT_TRUE(e.Tabelle);
    EXPECT_EQ(e.Startdat, (long double)2451545.123456789) << "the 64-bit value, widened";
    EXPECT_EQ(e.AktDatum, e.Startdat);
    EXPECT_EQ(e.DeltaTab, 7.0L);
    EXPECT_EQ(e.BasisZeitzone, -5.5F);
    EXPECT_EQ(e.Zeitzone, -5.5F);
    EXPECT_EQ(e.Aequinokt, 1950.5F);
    EXPECT_TRUE(e.AequinTag);
    EXPECT_EQ(e.DaemmTiefe, -6.0F);
}

// A value the field cannot hold is unusable: the key's default is stored.
struct UngueltigFall {
    const char* zeile;
    double laenge, breite, daemm, aequinokt;
};
const UngueltigFall kUngueltig[] = {
    {"Ort.Breite = 1e300", 7.19, 51.74, 18, 2000},
    {"Ort.Laenge = -3e38", 7.19, 51.74, 18, 2000},  // beyond 2^127
    {"Ort.Laenge = 1e38", 1e38, 51.74, 18, 2000},   // within the 48-bit range
    {"Ort.Breite = 1e-300", 7.19, 0, 18, 2000},      // too small for 48 bits: 0
    {"DaemmTiefe = 1e39", 7.19, 51.74, 18, 2000},    // beyond the float range
    {"DaemmTiefe = 1e38", 7.19, 51.74, 1e38F, 2000},
    {"Aequinokt = -1e300", 7.19, 51.74, 18, 2000},
    {"Ort.Breite = 1e999", 7.19, 51.74, 18, 2000},   // beyond a double
    {"Ort.Breite = 5O.5", 7.19, 51.74, 18, 2000},    // letter O
};

TEST(Einstellungen, UnbrauchbareWerte) {
    for (const UngueltigFall& f : kUngueltig) {
        SCOPED_TRACE(f.zeile);
        Laden laden(Haupt(std::string(f.zeile) + "\nBasisZeitzone = 1e200\n").c_str());
        EXPECT_NEAR(Einstellungen.Ort.Laenge, f.laenge, std::fabs(f.laenge) * 1e-11);
        EXPECT_NEAR(Einstellungen.Ort.Breite, f.breite, std::fabs(f.breite) * 1e-11);
        EXPECT_EQ(Einstellungen.DaemmTiefe, float(f.daemm));
        EXPECT_EQ(Einstellungen.Aequinokt, float(f.aequinokt));
        EXPECT_EQ(Einstellungen.Zeitzone, 1.0F);
    }
}

struct PlanetFall {
    const char* ini;
    int16_t planet_nr, objekt;
    const char* akt_planet;  // start of AktPlanet.Name
};
// "": AktPlanet left empty (no planet selected)
const PlanetFall kPlanetFaelle[] = {
    {"PlanetNr = 9\n", 1, -1, "Merkur"},
    {"PlanetNr = 9\n[Komet]\nName = Halley\n", 9, -1, ""},
    {"PlanetNr = 9\n[Komet]\nName =\n", 1, -1, "Merkur"},
    {"PlanetNr = 0\n", 1, -1, "Merkur"},
    {"PlanetNr = -3\n", 1, -1, "Merkur"},
    {"PlanetNr = 12\nObjekt = 20\n", 12, 12, ""},
    {"PlanetNr = 3\nObjekt = 5\n", 3, 3, "Mars"},
    {"PlanetNr = 8\nObjekt = 8\n", 8, 8, "Pluto"},
    {"Objekt = -2\n", 1, -2, "Merkur"},
    {"PlanetNr = 5\nObjekt = 2.5\n", 5, 2, "Saturn"},  // halves to even
    {"PlanetNr = 5\nObjekt = 3.5\n", 5, 4, "Saturn"},
    {"Objekt = 2.5\n", 1, 1, "Merkur"},
    {"Objekt = 0.5\n", 1, 0, "Merkur"},
    {"PlanetNr = 40000\nObjekt = -40000\n", 1, -1, "Merkur"},  // beyond 16 bits: defaults
    {"PlanetNr = 4.5\nObjekt = 9\n", 4, 4, "Jupiter"},
    // the comet as the twilight table's object needs usable elements; its
    // name need not be given ("Komet" stands in)
    {"PlanetNr = 9\nObjekt = 9\n[Komet]\nName = Halley\n", 9, -1, ""},
    {"PlanetNr = 9\nObjekt = 9\n[Komet]\nT = 2455000.5\nq = 0.5871\ne = 0.9671\ni = 162.3\nKnoten = 58.1\n"
     "Perihel = 111.5\n", 9, 9, ""},
    {"PlanetNr = 9\nObjekt = 9\n[Komet]\nT = 2455000.5\nq = 0\ne = 0.9671\ni = 162.3\nKnoten = 58.1\n"
     "Perihel = 111.5\n", 1, 1, "Merkur"},
};

TEST(Einstellungen, PlanetUndObjekt) {
    for (const PlanetFall& f : kPlanetFaelle) {
        SCOPED_TRACE(f.ini);
        Laden laden(Haupt(f.ini).c_str());
        EXPECT_EQ(Einstellungen.PlanetNr, f.planet_nr);
        EXPECT_EQ(Einstellungen.Objekt, f.objekt);
        EXPECT_EQ(Einstellungen.AktPlanet.Name.rfind(f.akt_planet, 0), 0u)
            << Einstellungen.AktPlanet.Name;
        if (*f.akt_planet == '\0') {
            EXPECT_EQ(Einstellungen.AktPlanet.Name, "");
        }
    }
}

std::string Wiederholt(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

TEST(Einstellungen, Namen) {
    struct Fall {
        const char* was;
        std::string ini, ort, komet;
    };
    const Fall kFaelle[] = {
        {"cut to 25 and 44",
         "Ort.Name = " + std::string(30, 'x') + "\n[Komet]\nName = " + std::string(50, 'k'),
         std::string(25, 'x'), std::string(44, 'k')},
        {"UTF-8 converted before the cut",
         "Ort.Name = M\xC3\xBCnster " + std::string(20, 'a') + "\xC3\xBC\xC3\xBC\n[Komet]\nName = "
         "C/2020 F3 \xE2\x82\xAC",
         "M\xFCnster " + std::string(17, 'a'), "C/2020 F3 \x80"},
        {"25 umlauts fit", "Ort.Name = " + Wiederholt("\xC3\xA4", 30), std::string(25, '\xE4'), ""},
        {"Windows-1252 input is kept", "Ort.Name = M\xFCnster", "M\xFCnster", ""},
        {"no Name: the MPC line's name",
         "[Komet]\nName =\nMPC = CK23A030  2024 09 27.7405  0.391423  1.000093  308.4925   21.5596  139.1109  "
         "20241019   8.0  3.2  C/2023 A3 (Tsuchinshan-ATLAS)   MPEC 2024-UG7",
         "Haltern", "C/2023 A3 (Tsuchinshan-ATLAS)"},
        {"no Name, usable elements without one: Komet",
         "[Komet]\nT = 2455000.5\nq = 0.5871\ne = 0.9671\ni = 162.3\nKnoten = 58.1\nPerihel = 111.5\n", "Haltern",
         "Komet"},
        {"no Name, unusable elements: none", "[Komet]\nT = 2455000.5\nq = 0.5871\n", "Haltern", ""},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        Laden laden(Haupt(f.ini).c_str());
        EXPECT_EQ(Einstellungen.Ort.Name, f.ort);
        EXPECT_EQ(Einstellungen.KometName, f.komet);
    }
}

// DatSpeichern 0: the table date is the clock's instant, whatever the zone
// (a clock of zone Z reads UTC + Z, and Z is taken off again).
TEST(Einstellungen, SystemuhrUndSommerzeit) {
    struct Fall {
        const char* was;
        long uhr;
        const char* ini;
        float zone;
    };
    const Fall kFaelle[] = {
        {"July, no summer-time rule", kJuli, "DatSpeichern = 0\n", 1.0F},
        {"July, summer time", kJuli, "DatSpeichern = 0\nAutoSommerzeit = 1\n", 2.0F},
        {"January, standard time", kJanuar, "DatSpeichern = 0\nAutoSommerzeit = 1\n", 1.0F},
        {"July, zone -5, summer time", kJuli,
         "DatSpeichern = 0\nAutoSommerzeit = 1\nBasisZeitzone = -5\n", -4.0F},
        // the clock of zone Z was once read as if it showed UTC + Z already
        {"the clock's instant in zone 0", kJuli, "DatSpeichern = 0\nBasisZeitzone = 0\n", 0.0F},
        {"the clock's instant in zone 10", kJuli, "DatSpeichern = 0\nBasisZeitzone = 10\n", 10.0F},
        {"the clock's instant in zone 5.5", kJuli, "DatSpeichern = 0\nBasisZeitzone = 5.5\n", 5.5F},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        Laden laden(Haupt(f.ini).c_str(), f.uhr);
        const long double erwartet = kUnixJD + f.uhr / 86400.0L;
        EXPECT_EQ(Einstellungen.Zeitzone, f.zone);
        // a 32-bit day near the 11th of a month: 1 s covers its rounding
        EXPECT_NEAR(double(Einstellungen.AktDatum - erwartet), 0.0, double(kSekunde));
        EXPECT_EQ(Einstellungen.Startdat, Einstellungen.AktDatum);
    }
}

// JDJetzt of an injected UTC instant: the Julian date of that instant in
// every zone (Unix time / 86400 + 2440587.5).
TEST(Einstellungen, JDDerUhrIstDerAugenblick) {
    constexpr long kDezember = 1734775200;  // 2024-12-21 10:00:00 UTC
    const platform::Uhrzeit uhr{static_cast<std::int64_t>(kDezember) * 100 + 25};
    const long double erwartet = kUnixJD + (kDezember + 0.25L) / 86400.0L;
    for (const float zone : {0.0F, 1.0F, 10.0F, -5.0F, 5.5F, -10.5F, 14.0F}) {
        SCOPED_TRACE(zone);
        EXPECT_NEAR(double(settings::JDDerUhr(uhr, zone) - erwartet), 0.0, 0.25 * double(kSekunde));
    }
}

TEST(Einstellungen, JahrbuchOptionen) {
    // every key set against its default: a key wired to the wrong field shows
    Laden laden(Haupt("MondTopozentrisch = 1\n[Jahrbucheinstellungen Mond]\n"
                      "ObjDarstell=0\nWochentag=0\nDatum=0\nUhrzeit=0\nRaDe=0\nStdwDe=1\n"
                      "EklipKoor=1\nAzimKoor=1\nAufKulmUnt=0\nAEDaemm=0\nEntfernung=1\n"
                      "Elongation=0\nHelligkeit=1\nDurchmesser=1\nPhysEph=1\nMondphase=0\n"
                      "Mondalter=0\n")
                    .c_str());
    EXPECT_TRUE(Einstellungen.MondTopozentrisch) << "from the main section";
    const settings::ObjektEinstellungen mond = Einstellungen.Objekte[settings::ObjektPlatz(astro::Koerper::Mond)];
    const settings::JahrbuchOptionen& o = mond.optionen;
    EXPECT_FALSE(o.ObjDarstell || o.Wochentag || o.Datum || o.Uhrzeit || o.RaDe || o.AufKulmUnt ||
                 o.AEDaemm || o.Elongation || o.Mondphase || o.Mondalter);
    EXPECT_TRUE(o.StdwDe && o.EklipKoor && o.AzimKoor && o.Entfernung && o.Helligkeit &&
                o.Durchmesser && o.PhysEph);
    EXPECT_FALSE(mond.MondTopozentrisch) << "each section has its own";
    // the default of ObjDarstell is the caller's (FALSE for the faint outer planets)
    const platform::ProfilAbbild leer;
    EXPECT_FALSE(settings::JahrbuchOptionenLesen(leer, "Jahrbucheinstellungen Pluto", false).optionen.ObjDarstell);
    EXPECT_TRUE(settings::JahrbuchOptionenLesen(leer, "Jahrbucheinstellungen Pluto").optionen.ObjDarstell);
    EXPECT_FALSE(Einstellungen.Objekte[settings::ObjektPlatz(astro::Koerper::Pluto)].optionen.ObjDarstell);
    EXPECT_TRUE(Einstellungen.Objekte[settings::ObjektPlatz(astro::Koerper::Saturn)].optionen.ObjDarstell);
}

// A settings value from a text, without any file, directory or global: the
// values, the warnings (each with the default the settings really took, a
// body's own visibility default included) and the count beyond the cap.
TEST(Einstellungen, AusTextOhneDatei) {
    const platform::Uhrzeit uhr{kJuli * 100LL};
    const settings::Geladen g = settings::EinstellungenAus(
        settings::IniDateien::AusText(Haupt("Ort.Name = Berlin\nOrt.Laenge = 13,4\nTabelle = 1\n"
                                            "[Jahrbucheinstellungen Uranus]\nObjDarstell = ja\n"
                                            "[Jahrbucheinstellungen Saturn]\nObjDarstell = ja\n"),
                                      "berlin.ini"),
        uhr);
    ASSERT_TRUE(g.einstellungen.has_value());
    const settings::EinstellungsSatz& e = *g.einstellungen;
    EXPECT_EQ(e.Ort.Name, "Berlin");
    EXPECT_NEAR(e.Ort.Laenge, 7.19, 1e-11);
    EXPECT_TRUE(e.Tabelle);
    EXPECT_EQ(e.IniPfad, "berlin.ini");
    EXPECT_FALSE(e.Objekte[settings::ObjektPlatz(astro::Koerper::Uranus)].optionen.ObjDarstell);
    EXPECT_TRUE(e.Objekte[settings::ObjektPlatz(astro::Koerper::Saturn)].optionen.ObjDarstell);
    // in the language the locale of the test asks for
    const auto t = [](std::string_view de, std::string_view en) { return std::string(platform::Text(de, en)); };
    const std::string b = " = \"ja\": " + t("kein Wahrheitswert (1, 0, TRUE oder FALSE); es gilt die Vorgabe ",
                                              "not a boolean (1, 0, TRUE or FALSE); using the default ");
    EXPECT_EQ(g.warnungen,
              (std::vector<std::string>{
                  "berlin.ini:3: [Astronomieprogramm Einstellungen] Ort.Laenge = \"13,4\": " +
                      t("keine Zahl (Dezimalpunkt statt Komma: 13.4); es gilt die Vorgabe 7.19",
                        "not a number (decimal point, not comma: 13.4); using the default 7.19"),
                  "berlin.ini:6: [Jahrbucheinstellungen Uranus] ObjDarstell" + b + "0",
                  "berlin.ini:8: [Jahrbucheinstellungen Saturn] ObjDarstell" + b + "1"}));
    EXPECT_EQ(g.weitere_warnungen, 0u);

    // beyond the cap only counted, and the first ones kept are the first lines
    std::string viele = Haupt("");
    for (int i = 0; i < 250; ++i) viele += "a" + std::to_string(i) + "=\n";
    const settings::Geladen v = settings::EinstellungenAus(settings::IniDateien::AusText(viele), uhr);
    ASSERT_EQ(v.warnungen.size(), settings::kMaxIniWarnungen);
    EXPECT_EQ(v.weitere_warnungen, 250u - settings::kMaxIniWarnungen);
    EXPECT_EQ(v.warnungen.front().rfind("zylmarek.ini:2: ", 0), 0u) << v.warnungen.front();
    EXPECT_EQ(v.warnungen.back().rfind("zylmarek.ini:101: ", 0), 0u) << v.warnungen.back();
}

TEST(Einstellungen, PlanetWaehlen) {
    astro::MittlereElemente akt;
    akt.Name = "vorher";
    for (const int16_t n : {0, 9, -1, 100}) EXPECT_EQ(settings::PlanetWaehlen(n, akt), -1);
    EXPECT_EQ(akt.Name, "vorher");
    EXPECT_EQ(settings::PlanetWaehlen(6, akt), 6);
    EXPECT_EQ(akt.Name.rfind("Uranus", 0), 0u);
}

// A SOURCE_DATE_EPOCH that is no whole Unix time leaves the system clock in
// charge: the table date of DatSpeichern 0 is now.
TEST(Einstellungen, UhrOhneFesteZeit) {
    const long double jd_utc = kUnixJD + static_cast<long double>(std::time(nullptr)) / 86400.0L;
    for (const char* wert : {"", "12abc", "99999999999999999999999"}) {
        SCOPED_TRACE(wert);
        Laden laden(Haupt("DatSpeichern = 0\nBasisZeitzone = 0\n").c_str(), std::string(wert));
        EXPECT_NEAR(double(Einstellungen.AktDatum - jd_utc), 0.0, 10.0 / 86400);
        const platform::Uhrzeit u = platform::UhrLesen();
        EXPECT_NEAR(double(u.utc_hundertstel) / 100.0, double(std::time(nullptr)), 2.0);
    }
}

}  // namespace

namespace {

// The site's height: 0 .. 9000 m as given, anything else 0 with a warning;
// the cells only some bodies have: a warning where the section's body (the
// twilight table's object for the main section) has none, and no column.
TEST(Einstellungen, OrtsHoeheUndSpaltenFuerKoerper) {
    const platform::Uhrzeit uhr{kJuli * 100LL};
    const auto t = [](std::string_view de, std::string_view en) { return std::string(platform::Text(de, en)); };
    const std::string ausserhalb = t("H\xC3\xB6he au\xC3\x9F" "erhalb von 0 bis 9000 m; es gilt 0",
                                     "height outside 0 to 9000 m; using 0");
    const std::string nur_sonne = t("nur die Sonne hat diese Spalte; keine Spalte",
                                    "only the Sun has this column; no column");
    const std::string nur_mond = t("nur der Mond hat diese Spalte; keine Spalte",
                                   "only the Moon has this column; no column");
    struct Fall {
        std::string ini;
        double hoehe;
        std::vector<std::string> warnungen;
    };
    const std::string h = "z.ini:2: [Astronomieprogramm Einstellungen] Ort.Hoehe = ";
    const Fall faelle[] = {
        {"Ort.Hoehe = 350\n", 350.0, {}},
        {"Ort.Hoehe = 0\n", 0.0, {}},
        {"Ort.Hoehe = 9000\n", 9000.0, {}},
        {"Ort.Hoehe = -5\n", 0.0, {h + "\"-5\": " + ausserhalb}},
        {"Ort.Hoehe = 9000.5\n", 0.0, {h + "\"9000.5\": " + ausserhalb}},
        {"Ort.Hoehe = 1e300\n", 0.0,
         {h + "\"1e300\": " + t("zu gro\xC3\x9F f\xC3\xBCr diesen Schl\xC3\xBCssel; es gilt die Vorgabe 0",
                              "too large for this key; using the default 0")}},
        {"Ort.Hoehe = hoch\n", 0.0,
         {h + "\"hoch\": " + t("keine Zahl; es gilt die Vorgabe 0", "not a number; using the default 0")}},
        // the twilight table shows the Sun: its day cells are fine there, the Moon's not
        {"Tageslaenge = 1\nPhasenname = 1\n", 0.0,
         {"z.ini:3: [Astronomieprogramm Einstellungen] Phasenname = \"1\": " + nur_mond}},
        {"Objekt = 0\nGoldeneStunde = 1\n", 0.0,
         {"z.ini:3: [Astronomieprogramm Einstellungen] GoldeneStunde = \"1\": " + nur_sonne}},
        {"[Jahrbucheinstellungen Mond]\nTageslaenge = 1\nPhasenname = 1\nMondalterTage = 0\nAufUntAzimut = 1\n", 0.0,
         {"z.ini:3: [Jahrbucheinstellungen Mond] Tageslaenge = \"1\": " + nur_sonne}},
        {"[Jahrbucheinstellungen Jupiter]\nMondalterTage = TRUE\nBeleuchtung = 1\n", 0.0,
         {"z.ini:3: [Jahrbucheinstellungen Jupiter] MondalterTage = \"TRUE\": " + nur_mond}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ini);
        const settings::Geladen g =
            settings::EinstellungenAus(settings::IniDateien::AusText(Haupt(f.ini), "z.ini"), uhr);
        ASSERT_TRUE(g.einstellungen.has_value());
        EXPECT_EQ(g.einstellungen->Ort.Hoehe, f.hoehe);
        EXPECT_EQ(g.warnungen, f.warnungen);
    }
}

}  // namespace
