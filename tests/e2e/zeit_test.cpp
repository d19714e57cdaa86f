// The clock's instant, the zone of each table and named time zones, end to
// end. Instants as `date -u -d @N` prints them; offsets and abbreviations of
// the zones as the IANA database (tzdata) gives them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/lauf_hilfe.h"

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

}  // namespace
