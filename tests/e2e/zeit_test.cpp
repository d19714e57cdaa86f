// The clock's instant, the zone of each table and named time zones, end to
// end. Instants as `date -u -d @N` prints them; offsets and abbreviations of
// the zones as the IANA database (tzdata) gives them.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/lauf_hilfe.h"
#include "tzif_bau.h"

namespace {

using e2e::Ausfuehren;
using e2e::TempVerzeichnis;

struct Bericht {
    e2e::Ergebnis lauf;
    std::vector<std::string> zeilen;
};

Bericht Lauf(const std::string& ini, const std::vector<std::string>& env = {}) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nEchoOutput=0\n" + ini);
    Bericht b;
    b.lauf = Ausfuehren(dir.pfad(), {}, env);
    EXPECT_EQ(b.lauf.status, 0) << b.lauf.fehler;
    b.zeilen = e2e::Zeilen(dir.lesen("ZylMarek.htm"));
    return b;
}

// The first line that begins with the text, or "".
std::string ZeileMit(const Bericht& b, const std::string& anfang, std::size_t ab = 0) {
    for (std::size_t i = ab; i < b.zeilen.size(); ++i)
        if (b.zeilen[i].rfind(anfang, 0) == 0) return b.zeilen[i];
    return "";
}

// The zone of the time column in the object table's header (7 characters
// after the label, the weekday's and the date's header), and the time cell.
std::string Kopfzone(const std::string& kopf) { return kopf.size() >= 29 ? kopf.substr(22, 7) : ""; }
std::string Uhrzeit(const std::string& sonne) { return sonne.size() >= 29 ? sonne.substr(23, 6) : ""; }

// The clock of zone Z reads the UTC instant plus Z hours: at 10:00 UTC the
// time cell shows 10:00 + Z (it showed 10:00 in every zone).
TEST(Uhr, UhrzeitDerZone) {
    struct Fall {
        const char* zone;
        const char* uhrzeit;
        const char* kopf;
    };
    const Fall kFaelle[] = {
        {"1", "11h 0m", "   MEZ "}, {"0", "10h 0m", "   UT  "},   {"10", "20h 0m", " UT+10h"},
        {"-5", " 5h 0m", " UT- 5h"}, {"5.5", "15h30m", "UT+5.5h"},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.zone);
        const Bericht b = Lauf(std::string("DatSpeichern=0\nBasisZeitzone=") + f.zone + "\n",
                               {"SOURCE_DATE_EPOCH=1734775200"});  // 2024-12-21 10:00 UTC
        EXPECT_EQ(Uhrzeit(ZeileMit(b, "Sonne ")), f.uhrzeit);
        EXPECT_EQ(Kopfzone(ZeileMit(b, "               Datum")), f.kopf);
    }
}

// The date stamp is the date of the true instant in zone +1.
TEST(Uhr, DatumsStempel) {
    const Bericht b = Lauf("", {"SOURCE_DATE_EPOCH=1734823800"});  // 2024-12-21 23:30 UTC = 22.12. 00:30 MEZ
    ASSERT_GE(b.zeilen.size(), 2u);
    EXPECT_EQ(b.zeilen[1], "<!Date 22.12.2024 >");
}

// The real clock under three zones of the machine: the same date, zone and
// Sun line. A minute may pass between the runs, so a run whose two neighbours
// under TZ=UTC differ is made again.
TEST(Uhr, MaschinenzoneSpieltKeineRolle) {
    const std::string ini = "DatSpeichern=0\n";
    const std::vector<std::string> echt = {"SOURCE_DATE_EPOCH="};
    const auto mit_tz = [&](const char* tz) {
        std::vector<std::string> env = echt;
        env.push_back(std::string("TZ=") + tz);
        const Bericht b = Lauf(ini, env);
        return ZeileMit(b, "am ") + "\n" + ZeileMit(b, "               Datum") + "\n" + ZeileMit(b, "Sonne ");
    };
    bool gleich = false;
    for (int versuch = 0; versuch < 3 && !gleich; ++versuch) {
        const std::string vorher = mit_tz("UTC");
        const std::string tokio = mit_tz("Asia/Tokyo");
        const std::string new_york = mit_tz("America/New_York");
        const std::string nachher = mit_tz("UTC");
        if (vorher != nachher) continue;  // the clock crossed a minute: again
        EXPECT_EQ(tokio, vorher);
        EXPECT_EQ(new_york, vorher);
        gleich = true;
    }
    EXPECT_TRUE(gleich) << "the minute changed during every attempt";
}

// The second table across a change of summer time keeps the local time of
// day, and one zone for all its lines.
TEST(ZweiteTabelle, UeberDieUmstellung) {
    const std::string regel = "DatSpeichern=0\nAutoSommerzeit=1\nTabelle=1\n";
    const std::string name = "DatSpeichern=0\nZeitzonenName=Europe/Berlin\nTabelle=1\n";
    const struct {
        const char* was;
        std::string ini;
        const char* epoche;
        const char* ueberschrift;
        const char* uhrzeit;
        const char* kopfzone;
    } kFaelle[] = {
        // 2026-10-24 22:05 UTC = 00:05 MESZ on 25.10.2026, the day summer time ends
        {"October, a week", regel + "DeltaTab=7\n", "1792879500", "<B>in einer Woche</B> (So 01.11.2026):",
         " 0h 5m", "   MEZ "},
        {"October, a day", regel + "DeltaTab=1\n", "1792879500", "<B>in 1 Tagen</B> (Mo 26.10.2026):", " 0h 5m",
         "   MEZ "},
        {"October, a week, named zone", name + "DeltaTab=7\n", "1792879500",
         "<B>in einer Woche</B> (So 01.11.2026):", " 0h 5m", "   MEZ "},
        // 2026-03-22 01:30 UTC = 02:30 MEZ; a week later 02:30 does not exist
        {"March, a week", regel + "DeltaTab=7\n", "1774143000", "<B>in einer Woche</B> (So 29.03.2026):", " 2h30m",
         "  MESZ "},
        {"March, a week, named zone", name + "DeltaTab=7\n", "1774143000",
         "<B>in einer Woche</B> (So 29.03.2026):", " 2h30m", "  MESZ "},
        {"no change: the instant moves by whole days", regel + "DeltaTab=7\n", "1734775200",
         "<B>in einer Woche</B> (Sa 28.12.2024):", "11h 0m", "   MEZ "},
    };
    for (const auto& f : kFaelle) {
        SCOPED_TRACE(f.was);
        const Bericht b = Lauf(f.ini, {std::string("SOURCE_DATE_EPOCH=") + f.epoche});
        std::size_t zweite = 0;
        for (std::size_t i = 0; i < b.zeilen.size(); ++i)
            if (b.zeilen[i].rfind("<B>in ", 0) == 0) zweite = i;
        ASSERT_GT(zweite, 0u);
        EXPECT_EQ(b.zeilen[zweite], f.ueberschrift);
        EXPECT_EQ(Kopfzone(ZeileMit(b, "               Datum", zweite)), f.kopfzone);
        // every line of the second table at the same local time of day
        int zeilen = 0;
        for (std::size_t i = zweite + 3; i < b.zeilen.size() && b.zeilen[i].rfind("<!End", 0) != 0; ++i) {
            if (b.zeilen[i].empty()) continue;
            EXPECT_EQ(Uhrzeit(b.zeilen[i]), f.uhrzeit) << b.zeilen[i];
            ++zeilen;
        }
        EXPECT_EQ(zeilen, 7);
    }
}

// ZeitzonenName: each table's zone is the named zone's offset at its
// instant; MEZ and MESZ only where the zone itself says CET or CEST.
TEST(Zeitzonen, NameGibtVersatzUndText) {
    struct Fall {
        const char* name;
        const char* startdat;  // JD (UT)
        const char* zeiten;    // "Zeiten in ..."
        const char* kopf;      // the time column's header
    };
    const Fall kFaelle[] = {
        {"Australia/Sydney", "2460660", "UT+11h", " UT+11h"},          // 2024-12-15 12:00 UTC, AEDT
        {"Australia/Sydney", "2460872", "UT+10h", " UT+10h"},          // 2025-07-15 12:00 UTC, AEST
        {"America/New_York", "2461107.7708333", "UT-5h", " UT- 5h"},   // 2026-03-08 06:30 UTC, EST
        {"America/New_York", "2461107.8125", "UT-4h", " UT- 4h"},      // 07:30 UTC, EDT
        {"America/New_York", "2461345.7291667", "UT-4h", " UT- 4h"},   // 2026-11-01 05:30 UTC, EDT
        {"America/New_York", "2461345.7708333", "UT-5h", " UT- 5h"},   // 06:30 UTC, EST
        {"Europe/Berlin", "2460660", "MEZ", "   MEZ "},                 // CET
        {"Europe/Paris", "2460872", "MESZ", "  MESZ "},                 // CEST
        {"Europe/London", "2460872", "UT+1h", " UT+ 1h"},               // BST, not MEZ
        {"Europe/London", "2460660", "UT", "   UT  "},                  // GMT
        {"Africa/Lagos", "2460660", "UT+1h", " UT+ 1h"},                // WAT
        {"Europe/Helsinki", "2460660", "UT+2h", " UT+ 2h"},             // EET, not MESZ
        {"Asia/Kolkata", "2460660", "UT+5.5h", "UT+5.5h"},              // IST
        {"UTC", "2460872", "UT", "   UT  "},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(std::string(f.name) + " " + f.startdat);
        // BasisZeitzone and AutoSommerzeit are replaced by the name
        const Bericht b = Lauf(std::string("ZeitzonenName=") + f.name + "\nStartdat=" + f.startdat +
                               "\nBasisZeitzone=3\nAutoSommerzeit=1\n");
        EXPECT_EQ(b.lauf.fehler, "");
        const std::string am = ZeileMit(b, "am ");
        EXPECT_EQ(am.substr(am.find(", Zeiten in ") + 12), f.zeiten);
        EXPECT_EQ(Kopfzone(ZeileMit(b, "               Datum")), f.kopf);
    }
}

// The place line of a block heading names the zone the same way.
TEST(Zeitzonen, OrtsZeile) {
    std::string ini = "ZeitzonenName=Europe/London\nStartdat=2460872\nUhrzeit=0\n";
    for (const char* k : {"Sonne", "Mond", "Merkur", "Venus", "Mars", "Jupiter", "Saturn"})
        ini += std::string("[Jahrbucheinstellungen ") + k + "]\nObjDarstell=0\n";
    const Bericht b = Lauf(ini);
    // 2025-07-15 12:00 UTC is 13:00 BST
    EXPECT_NE(ZeileMit(b, "13h 0m UT+1h  Ort: Haltern"), "");
}

// A name the database does not have: a warning, and BasisZeitzone with the
// summer-time rule as without the key. The report is that of the INI without it.
TEST(Zeitzonen, UnbekannterName) {
    const std::string ini = "Startdat=2460872\nAutoSommerzeit=1\n";
    for (const char* name : {"Europe/Berlinn", "../../etc/passwd", "CET-1CEST", "/usr/share/zoneinfo/UTC", ":UTC"}) {
        SCOPED_TRACE(name);
        TempVerzeichnis a, b;
        a.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\n" + ini + "ZeitzonenName=" + name + "\n");
        b.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\n" + ini);
        const e2e::Ergebnis ea = Ausfuehren(a.pfad(), {}, {"LANG=C"});
        const e2e::Ergebnis eb = Ausfuehren(b.pfad(), {}, {"LANG=C"});
        EXPECT_EQ(ea.status, 0);
        EXPECT_EQ(ea.fehler, std::string("zylmarek: zylmarek.ini:4: [Astronomieprogramm Einstellungen] ZeitzonenName = \"") +
                                 name +
                                 "\": keine Zeitzone der Zeitzonen-Datenbank des Systems (Paket tzdata, "
                                 "/usr/share/zoneinfo); es gelten BasisZeitzone und AutoSommerzeit\n");
        EXPECT_EQ(eb.fehler, "");
        EXPECT_EQ(a.lesen("ZylMarek.htm"), b.lesen("ZylMarek.htm"));
        EXPECT_NE(a.lesen("ZylMarek.htm").find("Zeiten in MESZ"), std::string::npos);
    }
}

// A zone database of the test's own (TZDIR): files of the system's copied
// under their names and others, cut and crafted ones, and the list that names
// them (its tzdata.zi, or without it its zone.tab).
void Ablegen(const TempVerzeichnis& db, const std::string& name, const std::string& inhalt) {
    std::filesystem::create_directories(std::filesystem::path(db.datei(name)).parent_path());
    db.schreiben(name, inhalt);
}

// A crafted zone: one local time type until the Unix time `bis`, another one after it.
std::string ZweiZeiten(std::int32_t vorher, const char* kuerzel_vorher, std::int64_t bis, std::int32_t nachher,
                       const char* kuerzel_nachher) {
    tzif::Bauplan b;
    b.typen = {{vorher, false, kuerzel_vorher}, {nachher, false, kuerzel_nachher}};
    b.uebergaenge = {{bis, 1}};
    return tzif::Bauen(b);
}

// A zone that the C library cannot load or that the database does not list,
// and an offset beyond 16 h at a table's instant, count as an unknown name:
// the warning, then BasisZeitzone and AutoSommerzeit; --check says the same.
// A relative TZDIR is not followed, by the program nor by the C library.
TEST(Zeitzonen, DateiUndListeDerDatenbank) {
    const std::string berlin = TempVerzeichnis().lesen("/usr/share/zoneinfo/Europe/Berlin");
    const std::string utc = TempVerzeichnis().lesen("/usr/share/zoneinfo/Etc/UTC");
    ASSERT_GT(berlin.size(), 1149u);
    constexpr std::int64_t k2000 = 946684800;
    TempVerzeichnis zi, tab;
    std::string liste = "# version test\nZ Europe/Berlin 1 - CET\nZ Factory 0 - -00\n";
    const struct {
        const char* name;
        std::string inhalt;
    } kDateien[] = {
        {"Europe/Berlin", berlin},
        {"Test/Vier", berlin.substr(0, 4)},
        {"Test/Kopf", berlin.substr(0, 44)},
        {"Test/Halb", berlin.substr(0, 1149)},
        {"Test/Riesig", ZweiZeiten(2147483647, "XXX", k2000, 2147483647, "XXX")},
        {"Test/Siebzehn", ZweiZeiten(17 * 3600, "+17", k2000, 17 * 3600, "+17")},
        {"Test/Gestern", ZweiZeiten(-(16 * 3600 + 1), "-1600", k2000, 3600, "CET")},
        {"Test/Grenze", ZweiZeiten(16 * 3600, "+16", k2000, 3600, "CET")},
        {"Factory", berlin},
        {"localtime", berlin},
        {"posixrules", berlin},
        {"right/Europe/Berlin", berlin},
        {"posix/Europe/Berlin", berlin},
    };
    for (const auto& d : kDateien) {
        Ablegen(zi, d.name, d.inhalt);
        if (std::string(d.name).rfind("Test/", 0) == 0) liste += std::string("Z ") + d.name + " 1 - CET\n";
    }
    // listed, but not zones of the database
    for (const char* n : {"localtime", "posixrules", "right/Europe/Berlin", "posix/Europe/Berlin"})
        liste += std::string("L Europe/Berlin ") + n + "\n";
    Ablegen(zi, "Test/Ungelistet", berlin);
    zi.schreiben("tzdata.zi", liste);
    // a database without tzdata.zi: zone.tab and a link to one of its files
    Ablegen(tab, "Europe/Berlin", berlin);
    Ablegen(tab, "Test/Ungelistet", berlin);
    tab.schreiben("zone.tab", "# comment\nDE\t+5230+01322\tEurope/Berlin\tmost of Germany\n");
    std::filesystem::create_directories(tab.datei("Arctic"));
    std::filesystem::create_symlink("../Europe/Berlin", tab.datei("Arctic/Longyearbyen"));

    const std::string juli1800 = "2378692", juli1990 = "2448088", juli2025 = "2460872";  // 15.07., 12:00 UT
    const struct {
        const char* was;
        std::string tzdir;  // "": the system's database; "zonen": relative, below the working directory
        const char* name;
        std::string startdat;
        const char* zeiten;  // "Zeiten in ...": "MESZ" also from the rule when the name is refused
        bool gilt;
    } kFaelle[] = {
        {"a copy of a zone", zi.pfad(), "Europe/Berlin", juli2025, "MESZ", true},
        {"cut to the magic", zi.pfad(), "Test/Vier", juli2025, "MESZ", false},
        {"cut to the header", zi.pfad(), "Test/Kopf", juli2025, "MESZ", false},
        {"cut in the middle", zi.pfad(), "Test/Halb", juli2025, "MESZ", false},
        {"an offset of 2^31-1 s", zi.pfad(), "Test/Riesig", juli2025, "MESZ", false},
        {"an offset of 17 h", zi.pfad(), "Test/Siebzehn", juli2025, "MESZ", false},
        {"16 h 1 s at the table's instant", zi.pfad(), "Test/Gestern", juli1990, "MESZ", false},
        {"16 h 1 s before the table's instant", zi.pfad(), "Test/Gestern", juli2025, "MEZ", true},
        {"16 h", zi.pfad(), "Test/Grenze", juli1990, "UT+16h", true},
        {"15 h 56 min: Manila's local mean time", "", "Asia/Manila", juli1800, "UT-15.936h", true},
        {"not listed", zi.pfad(), "Test/Ungelistet", juli2025, "MESZ", false},
        {"Factory", zi.pfad(), "Factory", juli2025, "MESZ", false},
        {"the machine's zone", zi.pfad(), "localtime", juli2025, "MESZ", false},
        {"posixrules", zi.pfad(), "posixrules", juli2025, "MESZ", false},
        {"the tree with leap seconds", zi.pfad(), "right/Europe/Berlin", juli2025, "MESZ", false},
        {"the tree without", zi.pfad(), "posix/Europe/Berlin", juli2025, "MESZ", false},
        {"the system's localtime", "", "localtime", juli2025, "MESZ", false},
        {"the system's Factory", "", "Factory", juli2025, "MESZ", false},
        {"the system's right/", "", "right/Europe/Berlin", juli2025, "MESZ", false},
        {"zone.tab", tab.pfad(), "Europe/Berlin", juli2025, "MESZ", true},
        {"zone.tab, a link", tab.pfad(), "Arctic/Longyearbyen", juli2025, "MESZ", true},
        {"zone.tab, not listed", tab.pfad(), "Test/Ungelistet", juli2025, "MESZ", false},
        // the relative directory holds UTC as Europe/Berlin
        {"a relative TZDIR", "zonen", "Europe/Berlin", juli2025, "MESZ", true},
    };
    for (const auto& f : kFaelle) {
        SCOPED_TRACE(std::string(f.was) + ": " + f.name);
        const std::string ini = "[Astronomieprogramm Einstellungen]\nStartdat=" + f.startdat +
                                "\nBasisZeitzone=1\nAutoSommerzeit=1\nZeitzonenName=" + f.name + "\n";
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", ini);
        Ablegen(dir, "zonen/Europe/Berlin", utc);
        dir.schreiben("zonen/tzdata.zi", "Z Europe/Berlin 0 - UTC\n");
        const std::vector<std::string> env = {"LANG=C", "TZDIR=" + f.tzdir};
        const e2e::Ergebnis lauf = Ausfuehren(dir.pfad(), {}, env);
        const e2e::Ergebnis pruefung = Ausfuehren(dir.pfad(), {"--check"}, env);
        EXPECT_EQ(lauf.status, 0);
        const std::string warnung = f.gilt ? ""
                                           : std::string("zylmarek: zylmarek.ini:5: [Astronomieprogramm "
                                                         "Einstellungen] ZeitzonenName = \"") +
                                                 f.name +
                                                 "\": keine Zeitzone der Zeitzonen-Datenbank des Systems (Paket "
                                                 "tzdata, /usr/share/zoneinfo); es gelten BasisZeitzone und "
                                                 "AutoSommerzeit\n";
        EXPECT_EQ(lauf.fehler, warnung);
        EXPECT_EQ(pruefung.fehler, warnung);
        EXPECT_EQ(pruefung.status, f.gilt ? 0 : 1);
        const std::string bericht = dir.lesen("ZylMarek.htm");
        EXPECT_NE(bericht.find(std::string(", Zeiten in ") + f.zeiten + "\r\n"), std::string::npos) << bericht;
        const std::size_t tabelle = pruefung.aus.find("\nTabelle:");
        ASSERT_NE(tabelle, std::string::npos) << pruefung.aus;
        const std::string zeile = pruefung.aus.substr(tabelle + 1, pruefung.aus.find('\n', tabelle + 1) - tabelle - 1);
        EXPECT_NE(zeile.find(f.gilt ? std::string(" (ZeitzonenName ") + f.name + ")"
                                    : std::string(" MESZ (BasisZeitzone 1, AutoSommerzeit)")),
                  std::string::npos)
            << zeile;
        if (!f.gilt) {
            // the report of the INI without the key
            TempVerzeichnis ohne;
            ohne.schreiben("zylmarek.ini", ini.substr(0, ini.find("ZeitzonenName=")));
            EXPECT_EQ(Ausfuehren(ohne.pfad(), {}, env).status, 0);
            EXPECT_EQ(bericht, ohne.lesen("ZylMarek.htm"));
        }
    }
}

// The C library cannot open the zone's file that the program checked (its
// second opening fails, injected with strace): the C library would take UTC
// under the zone's name; the run and --check warn and use the settings' zone.
TEST(Zeitzonen, DieCBibliothekLaedtSieNicht) {
    if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", "[Astronomieprogramm Einstellungen]\nStartdat=2460872\nAutoSommerzeit=1\n"
                                  "ZeitzonenName=Europe/Berlin\nEchoOutput=0\n");
    for (const char* args : {"", "--check"}) {
        SCOPED_TRACE(args);
        // the leak check of a sanitizer build does not work under ptrace
        const std::string befehl = "cd '" + dir.pfad() +
                                   "' && env -u TZDIR LANG=C ASAN_OPTIONS=detect_leaks=0 SOURCE_DATE_EPOCH=1734775200 "
                                   "strace -o /dev/null -P /usr/share/zoneinfo/Europe/Berlin -e trace=openat "
                                   "-e inject=openat:error=ENOENT:when=2 '" ZYL_BINARY "' " +
                                   args + " >aus 2>fehler </dev/null";
        const int status = std::system(befehl.c_str());
        EXPECT_EQ(WEXITSTATUS(status), *args == '\0' ? 0 : 1);
        EXPECT_EQ(dir.lesen("fehler"),
                  "zylmarek: zylmarek.ini:4: [Astronomieprogramm Einstellungen] ZeitzonenName = \"Europe/Berlin\": "
                  "keine Zeitzone der Zeitzonen-Datenbank des Systems (Paket tzdata, /usr/share/zoneinfo); es gelten "
                  "BasisZeitzone und AutoSommerzeit\n");
    }
    EXPECT_NE(dir.lesen("ZylMarek.htm").find(", Zeiten in MESZ\r\n"), std::string::npos);
    EXPECT_NE(dir.lesen("aus").find(" MESZ (BasisZeitzone 1, AutoSommerzeit)"), std::string::npos);
}

}  // namespace
