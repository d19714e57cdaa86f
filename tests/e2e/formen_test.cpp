// The data forms end to end: JSON, iCalendar and CSV of runs of the built
// program, read back with real parsers (the schema validator and icalendar
// of Python in formen_pruefen.py, libical and nlohmann's JSON here).

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/lauf_hilfe.h"
#include "report/ics_form.h"
#include "settings/berichtsform.h"

namespace {

using e2e::Ausfuehren;
using e2e::TempVerzeichnis;

const std::string kSchema = std::string(ZYL_TEST_DATA) + "/../../doc/zylmarek.schema.json";
// Debian's interpreter, which python3-jsonschema and python3-icalendar serve
const std::string kPython = "/usr/bin/python3";
const std::string kPruefer = std::string(ZYL_TEST_DATA) + "/../e2e/formen_pruefen.py";

const std::string kFormen =
    "[Astronomieprogramm Einstellungen]\nEchoOutput=0\nDatSpeichern=1\n"
    "JSONfile=werte.json\nICSfile=werte.ics\nCSVfile=werte.csv\n";

using e2e::Ausgabe;
using e2e::Befehl;

// Seconds of UTC since 1970 of an ISO 8601 instant with its offset.
long long Utc(const std::string& iso) {
    std::tm t{};
    int y, mo, d, h, mi, s, oh, om;
    char vz;
    if (std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d:%d%c%d:%d", &y, &mo, &d, &h, &mi, &s, &vz, &oh, &om) != 9) return 0;
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    const long long off = (oh * 60LL + om) * 60LL * (vz == '-' ? -1 : 1);
    return static_cast<long long>(::timegm(&t)) - off;
}

// The events of a calendar parsed by libical: UID and DTSTART (UTC seconds).
std::map<std::string, long long> IcalEreignisse(const std::string& text) {
    std::map<std::string, long long> r;
    icalcomponent* kal = icalparser_parse_string(text.c_str());
    EXPECT_NE(kal, nullptr);
    if (kal == nullptr) return r;
    EXPECT_EQ(icalcomponent_isa(kal), ICAL_VCALENDAR_COMPONENT);
    EXPECT_EQ(icalcomponent_count_errors(kal), 0);
    for (icalcomponent* ev = icalcomponent_get_first_component(kal, ICAL_VEVENT_COMPONENT); ev != nullptr;
         ev = icalcomponent_get_next_component(kal, ICAL_VEVENT_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(ev);
        EXPECT_TRUE(icaltime_is_utc(start));
        const char* uid = icalcomponent_get_uid(ev);
        EXPECT_NE(uid, nullptr);
        if (uid != nullptr) r[uid] = static_cast<long long>(icaltime_as_timet(start));
    }
    icalcomponent_free(kal);
    return r;
}

// Every line ends in CR LF and has at most 75 octets; a continuation begins with a blank.
void ZeilenPruefen(const std::string& text) {
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t lf = text.find('\n', anfang);
        ASSERT_NE(lf, std::string::npos) << "no line end at the end";
        ASSERT_GT(lf, anfang);
        EXPECT_EQ(text[lf - 1], '\r') << text.substr(anfang, lf - anfang);
        EXPECT_LE(lf - 1 - anfang, 75u) << text.substr(anfang, lf - anfang);
        anfang = lf + 1;
    }
}

// The instants of the JSON's Sun and Moon events and twilight (UTC seconds).
std::set<long long> JsonZeitpunkte(const nlohmann::json& doc) {
    std::set<long long> r;
    for (const auto& t : doc["tables"]) {
        for (const auto& b : t["bodies"])
            if (b["id"] == "sun" || b["id"] == "moon")
                for (const char* k : {"rise", "set"})
                    if (b[k].is_string()) r.insert(Utc(b[k]));
        for (const auto& d : t["twilight"])
            for (const char* k : {"begin", "end"})
                if (d[k].is_string() && d["name"] != "custom") r.insert(Utc(d[k]));
    }
    if (doc.contains("events"))
        for (const auto& e : doc["events"]) r.insert(Utc(e["time"]));
    return r;
}

struct Lauf {
    nlohmann::json json;
    std::string ics, csv;
};
Lauf FormenLauf(const std::string& ini) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", ini);
    const e2e::Ergebnis e = Ausfuehren(dir.pfad());
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_EQ(e.fehler, "");
    EXPECT_FALSE(e2e::SanitizerBericht(e)) << e.fehler;
    const Ausgabe p = Befehl(kPython + " " + kPruefer + " " + kSchema + " " + dir.datei("werte.json") + " " +
                             dir.datei("werte.ics") + " " + dir.datei("werte.csv"));
    EXPECT_EQ(p.status, 0) << p.text;
    Lauf l;
    l.json = nlohmann::json::parse(dir.lesen("werte.json"), nullptr, false);
    EXPECT_FALSE(l.json.is_discarded());
    l.ics = dir.lesen("werte.ics");
    l.csv = dir.lesen("werte.csv");
    return l;
}

TEST(Formen, JedeFormGegenDieAnderenGelesen) {
    struct Fall {
        const char* name;
        std::string ini;
        std::size_t tafeln;
    };
    const Fall faelle[] = {
        {"Haltern, two tables, twilight in the calendar",
         kFormen + "Startdat=2461409.5\nTabelle=1\nDeltaTab=1\nICSInhalt=Sonne,Mond,Daemmerung\n", 2},
        {"every planet shown, the precise mode, equinox of date, the sky events",
         kFormen + "Startdat=2453198.0\nGenauigkeit=hoch\nAequinTag=1\nEreignisse=1\nEreignistage=60\n"
                   "[Jahrbucheinstellungen Uranus]\nObjDarstell=1\n[Jahrbucheinstellungen Neptun]\nObjDarstell=1\n"
                   "[Jahrbucheinstellungen Pluto]\nObjDarstell=1\n",
         1},
        {"polar night under a named zone, the Sun never rises",
         kFormen + "Startdat=2461400.5\nOrt.Name=Troms\xC3\xB8\nOrt.Breite=69.65\nOrt.Laenge=18.96\n"
                   "ZeitzonenName=Europe/Oslo\nICSInhalt=Sonne,Mond,Daemmerung\n",
         1},
        {"UTF-8 name with a comma, southern site, own twilight depth, a comet",
         kFormen + "Startdat=2455005.5\nZeichensatz=UTF-8\nOrt.Name=S\xC3\xA3o Paulo, Brasil; Sul\n"
                   "Ort.Breite=-23.55\nOrt.Laenge=-46.63\nBasisZeitzone=-3\nDaemmTiefe=15\n"
                   "ICSInhalt=Daemmerung\nPlanetNr=9\n"
                   "[Komet]\nT=2455000.5\nq=0.5871\ne=0.9671\ni=162.3\nKnoten=58.1\nPerihel=111.5\nH=5.5\nK=8\n",
         1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Lauf l = FormenLauf(f.ini);
        ASSERT_TRUE(l.json.is_object());
        ASSERT_EQ(l.json["tables"].size(), f.tafeln);
        ZeilenPruefen(l.ics);
        // libical's DTSTARTs are the JSON's instants to the second
        const std::map<std::string, long long> ereignisse = IcalEreignisse(l.ics);
        const std::set<long long> zeiten = JsonZeitpunkte(l.json);
        EXPECT_FALSE(ereignisse.empty());
        for (const auto& [uid, t] : ereignisse) EXPECT_TRUE(zeiten.count(t)) << uid;
    }
}

TEST(Formen, InhaltDerFaelle) {
    // the polar night: the Sun's events say why there are none; the comet has no diameter
    const Lauf polar = FormenLauf(kFormen + "Startdat=2461400.5\nOrt.Breite=69.65\nOrt.Laenge=18.96\n"
                                            "ZeitzonenName=Europe/Oslo\n");
    ASSERT_TRUE(polar.json.is_object());
    const auto& sonne = polar.json["tables"][0]["bodies"][0];
    EXPECT_EQ(sonne["id"], "sun");
    EXPECT_EQ(sonne["rise"], nlohmann::json({{"none", "always_below"}}));
    EXPECT_EQ(polar.json["site"]["zone"], "Europe/Oslo");
    EXPECT_NE(polar.ics.find("X-WR-TIMEZONE:Europe/Oslo\r\n"), std::string::npos);

    const Lauf komet = FormenLauf(kFormen + "Startdat=2455005.5\nPlanetNr=9\nZeichensatz=UTF-8\n"
                                            "Ort.Name=S\xC3\xA3o Paulo, Brasil; Sul\nDaemmTiefe=15\n[Komet]\n"
                                            "Name=C/2009 X1 (Test)\nT=2455000.5\nq=0.5871\ne=0.9671\ni=162.3\n"
                                            "Knoten=58.1\nPerihel=111.5\n");
    ASSERT_TRUE(komet.json.is_object());
    const auto& t = komet.json["tables"][0];
    const auto& k = t["bodies"].back();
    EXPECT_EQ(k["id"], "comet");
    EXPECT_EQ(k["name"], "C/2009 X1 (Test)");
    for (const char* f : {"diameter_arcsec", "position_angle_deg", "central_meridian_deg"})
        EXPECT_FALSE(k.contains(f)) << f;
    EXPECT_FALSE(k.contains("magnitude"));  // no H given
    EXPECT_TRUE(k.contains("elongation_deg"));
    EXPECT_EQ(t["twilight"].back()["name"], "custom");
    EXPECT_EQ(t["twilight"].back()["depth_deg"], 15.0);
    // the site's name escaped in the calendar, quoted in the CSV
    EXPECT_NE(komet.ics.find("LOCATION:S\xC3\xA3o Paulo\\, Brasil\\; Sul\r\n"), std::string::npos);
    EXPECT_NE(komet.csv.find(",comet,C/2009 X1 (Test),"), std::string::npos);
    // every quantity of a body whether or not its column is on: the Sun's line shows no azimuth by default
    const auto& s = t["bodies"][0];
    for (const char* f : {"ra_hours", "dec_deg", "hour_angle_hours", "ecl_lon_deg", "azimuth_deg", "altitude_deg",
                          "distance_au", "diameter_arcsec"})
        EXPECT_TRUE(s.contains(f)) << f;
    EXPECT_FALSE(s.contains("elongation_deg"));
    const auto& mond = t["bodies"][1];
    for (const char* f : {"distance_km", "phase", "age_days"}) EXPECT_TRUE(mond.contains(f)) << f;
}

// The local time of day of an ISO instant as a cell of the table writes it,
// to the nearest minute: "2027-01-04T08:37:22+01:00" is " 8h37m".
std::string Zelle(const std::string& iso) {
    int h = std::atoi(iso.c_str() + 11), m = std::atoi(iso.c_str() + 14);
    if (std::atoi(iso.c_str() + 17) >= 30 && ++m == 60) {
        m = 0;
        ++h;
    }
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%2dh%2dm", h, m);
    return puffer;
}

TEST(Formen, ZeitenWieDieZellen) {
    // the events of every body line and the Sun's own twilight pair (DaemmTiefe 9 in the first
    // table, 18 in the second) are the report's cells
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", kFormen + "Startdat=2461409.5\nTabelle=1\nDeltaTab=1\nDaemmTiefe=9\n");
    ASSERT_EQ(Ausfuehren(dir.pfad()).status, 0);
    const std::string bericht = dir.lesen("ZylMarek.htm");
    const nlohmann::json doc = nlohmann::json::parse(dir.lesen("werte.json"));
    ASSERT_EQ(doc["tables"].size(), 2u);
    int geprueft = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& t = doc["tables"][i];
        for (const auto& b : t["bodies"]) {
            std::string zellen = b["name"].get<std::string>();
            for (const char* k : {"rise", "transit", "set"}) {
                ASSERT_TRUE(b[k].is_string()) << b["id"] << k;
                zellen += (zellen.back() == ' ' ? "" : " ") + Zelle(b[k]);
            }
            if (b["id"] == "sun")
                for (const auto& d : t["twilight"])
                    if (d["depth_deg"] == (i == 0 ? 9.0 : 18.0))
                        zellen += " " + Zelle(d["begin"]) + " " + Zelle(d["end"]);
            // the line's label, then the cells after the coordinates
            const std::size_t ab = i == 0 ? 0 : bericht.find("<HR>");
            const std::size_t zeile = bericht.find(b["name"].get<std::string>() + " ", ab);
            ASSERT_NE(zeile, std::string::npos) << b["id"];
            const std::string z = bericht.substr(zeile, bericht.find('\r', zeile) - zeile);
            EXPECT_NE(z.find(zellen.substr(b["name"].get<std::string>().size())), std::string::npos)
                << b["id"] << ": " << zellen << "\n" << z;
            ++geprueft;
        }
    }
    EXPECT_EQ(geprueft, 14);
}

TEST(Formen, FalscheDokumenteScheitern) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", kFormen);
    ASSERT_EQ(Ausfuehren(dir.pfad()).status, 0);
    const Ausgabe p = Befehl(kPython + " " + kPruefer + " --falsch " + kSchema + " " + dir.datei("werte.json"));
    EXPECT_EQ(p.status, 0) << p.text;
}

TEST(Formen, UidsZweierLaeufeAnFolgetagen) {
    // both runs hold 2027-01-05: its events have the same UIDs and instants
    const std::string ini = kFormen + "Tabelle=1\nDeltaTab=1\nICSInhalt=Sonne,Mond,Daemmerung\nStartdat=";
    const Lauf erster = FormenLauf(ini + "2461409.5\n");
    const Lauf zweiter = FormenLauf(ini + "2461410.5\n");
    const std::map<std::string, long long> a = IcalEreignisse(erster.ics), b = IcalEreignisse(zweiter.ics);
    int gemeinsam = 0;
    for (const auto& [uid, t] : a) {
        if (uid.rfind("20270105-", 0) != 0) continue;
        ASSERT_TRUE(b.count(uid)) << uid;
        EXPECT_EQ(b.at(uid), t) << uid;
        ++gemeinsam;
    }
    // rise and set of the Sun and the Moon and six twilight times on the middle day
    EXPECT_GE(gemeinsam, 9);
}

// The calendar's summaries in the report's language and time format, their
// times the JSON's instants to the minute; the JSON's names the printed ones.
TEST(Formen, ZusammenfassungenInSpracheUndZeitformat) {
    struct Fall {
        std::string ini;
        const char* aufgang;   // the summary of the first sunrise, up to its time
        const char* daemmerung;
        const char* sonne;     // the Sun's name in the JSON
    };
    const Fall faelle[] = {
        {"", "SUMMARY:Sonnenaufgang ", "SUMMARY:Beginn der b\xC3\xBCrgerlichen D\xC3\xA4mmerung ", "Sonne"},
        {"Sprache=en\nZeitformat=24h\n", "SUMMARY:Sunrise ", "SUMMARY:Beginning of civil twilight ", "Sun"},
        {"Sprache=en\nZeitformat=12h\n", "SUMMARY:Sunrise ", "SUMMARY:Beginning of civil twilight ", "Sun"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ini);
        const Lauf l = FormenLauf(kFormen + "Startdat=2461409.5\nICSInhalt=Sonne,Daemmerung\n" + f.ini);
        ASSERT_TRUE(l.json.is_object());
        const auto& sonne = l.json["tables"][0]["bodies"][0];
        EXPECT_EQ(sonne["name"], f.sonne);
        // the rise's local time to the minute, in the form's words
        const std::string iso = sonne["rise"];
        int h = std::atoi(iso.c_str() + 11), m = std::atoi(iso.c_str() + 14);
        if (std::atoi(iso.c_str() + 17) >= 30) ++m;  // a winter sunrise: no hour to carry into here
        char puffer[32];
        if (f.ini.find("24h") != std::string::npos)
            std::snprintf(puffer, sizeof puffer, "%d:%02d", h, m);
        else if (f.ini.find("12h") != std::string::npos)
            std::snprintf(puffer, sizeof puffer, "%d:%02d am", h, m);
        else
            std::snprintf(puffer, sizeof puffer, "%dh%2dm", h, m);
        EXPECT_NE(l.ics.find(std::string(f.aufgang) + puffer + "\r\n"), std::string::npos) << puffer << "\n" << l.ics;
        EXPECT_NE(l.ics.find(f.daemmerung), std::string::npos);
    }
}

TEST(Formen, IcsInhaltAusDemText) {
    struct Fall {
        const char* wert;
        const char* inhalt;     // as the key writes it
        const char* unbekannt;  // the words left out, joined by "|"
    };
    const Fall faelle[] = {
        {"", "Sonne,Mond,Ereignisse", ""},
        {"Daemmerung", "Daemmerung", ""},
        {" mond , SONNE,,daemmerung ", "Sonne,Mond,Daemmerung", ""},
        {"Sonne,Planeten,D\xC3\xA4mmerung", "Sonne", "Planeten|D\xC3\xA4mmerung"},
        {"Planeten", "Sonne,Mond,Ereignisse", "Planeten"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        std::vector<std::string> unbekannt;
        EXPECT_EQ(settings::IcsInhaltText(settings::IcsInhaltAusText(f.wert, &unbekannt)), f.inhalt);
        std::string w;
        for (const std::string& u : unbekannt) w += (w.empty() ? "" : "|") + u;
        EXPECT_EQ(w, f.unbekannt);
    }
}

TEST(Formen, ZeilenfaltungUndMaskierung) {
    EXPECT_EQ(report::IcsTextWert("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
    // 100 two-octet letters: folded before 75 octets, never inside a letter
    std::string lang = "SUMMARY:";
    for (int i = 0; i < 100; ++i) lang += "\xC3\xA4";
    const std::string z = report::IcsZeile(lang);
    ZeilenPruefen(z);
    std::string wieder;
    for (std::size_t i = 0; i < z.size(); ++i) {
        if (z.compare(i, 3, "\r\n ") == 0) {
            i += 2;
            continue;
        }
        if (z.compare(i, 2, "\r\n") == 0) break;
        wieder += z[i];
    }
    EXPECT_EQ(wieder, lang);
    EXPECT_EQ(report::IcsZeile("END:VEVENT"), "END:VEVENT\r\n");
    EXPECT_EQ(report::IcsZeile(std::string(75, 'x')), std::string(75, 'x') + "\r\n");
    EXPECT_EQ(report::IcsZeile(std::string(76, 'x')), std::string(75, 'x') + "\r\n x\r\n");
}

TEST(Formen, FalscheNamenUndZiele) {
    struct Fall {
        const char* name;
        const char* zeilen;       // of the main section
        int status;
        const char* meldung;      // in standard error
        bool bericht_alt = true;  // the old report kept (a refusal before anything is written)
        bool json_da = true;      // a werte.json there before the run
    };
    const Fall faelle[] = {
        {"JSON as the report", "JSONfile=ZylMarek.htm\n", 1, "zugleich die Ausgabedatei"},
        {"CSV as the JSON", "JSONfile=werte.json\nCSVfile=./werte.json\n", 1, "zugleich die Ausgabedatei"},
        // two spellings of one new file: one of the two would be lost
        {"CSV as the JSON, neither there yet", "JSONfile=werte.json\nCSVfile=./werte.json\n", 1,
         "zugleich die Ausgabedatei", true, false},
        {"ICS as the report, through a directory", "ICSfile=unter/../ZylMarek.htm\n", 1, "zugleich die Ausgabedatei"},
        {"ICS as the INI", "ICSfile=zylmarek.ini\n", 1, "zugleich die Eingabedatei"},
        {"JSON in a missing directory", "JSONfile=fehlt/werte.json\n", 1, "werte.json"},
        {"JSON where nobody may create files", "JSONfile=/proc/werte.json\n", 1, "/proc/werte.json"},
        {"an unknown calendar word", "ICSfile=werte.ics\nICSInhalt=Sonne, Planeten\n", 0,
         "ICSInhalt = \"Sonne, Planeten\": unbekannt (Sonne, Mond, Daemmerung, Ereignisse): \"Planeten\"; "
         "es gilt Sonne", false},
        // a device that takes nothing: found only while writing, before any file is put in place
        {"JSON that cannot be written", "JSONfile=/dev/full\nCSVfile=werte.csv\n", 1, "\"/dev/full\""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TempVerzeichnis dir;
        dir.schreiben("ZylMarek.htm", "alt\r\n");
        if (f.json_da) dir.schreiben("werte.json", "{}");
        std::filesystem::create_directory(dir.datei("unter"));
        const std::string ini = std::string("[Astronomieprogramm Einstellungen]\nEchoOutput=0\n") + f.zeilen;
        dir.schreiben("zylmarek.ini", ini);
        const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {}, {"LANG=C", "LC_ALL=C"});
        EXPECT_EQ(e.status, f.status) << e.fehler;
        EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
        EXPECT_EQ(dir.lesen("zylmarek.ini"), ini);
        EXPECT_EQ(dir.lesen("ZylMarek.htm") == "alt\r\n", f.bericht_alt);
        if (f.status != 0) {
            // nothing else replaced, nothing left behind (the CSV comes after the JSON)
            if (f.json_da) {
                EXPECT_EQ(dir.lesen("werte.json"), "{}");
            }
            EXPECT_EQ(dir.eintraege().size(), f.json_da ? 4u : 3u);
        }
    }
}

TEST(Formen, PruefungZeigtDieDatenDateien) {
    struct Fall {
        const char* zeilen;
        int status;
        const char* aus;  // the data files' lines of --check
    };
    const Fall faelle[] = {
        {"JSONfile=werte.json\nICSfile=werte.ics\n", 0,
         "JSON:            \"werte.json\" (made anew)\niCalendar:       \"werte.ics\" (made anew)\n"},
        {"CSVfile=ZylMarek.htm\n", 1, "CSV:             \"ZylMarek.htm\" (the run stops here)\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeilen);
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", std::string("[Astronomieprogramm Einstellungen]\n") + f.zeilen);
        const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {"--check"}, {"LC_ALL=", "LANG=en_US.UTF-8"});
        EXPECT_EQ(e.status, f.status) << e.fehler;
        EXPECT_NE(e.aus.find(f.aus), std::string::npos) << e.aus;
        EXPECT_EQ(e.fehler.find("output file") != std::string::npos, f.status != 0) << e.fehler;
        EXPECT_EQ(dir.eintraege(), std::vector<std::string>{"zylmarek.ini"});
    }
}

}  // namespace
