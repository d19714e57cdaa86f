// The start and end files as templates (Vorlage=1): each placeholder against
// the run's own JSON document of the same table, the bad ones warned about and
// left as written, and a file without a template copied as it always was.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "e2e/lauf_hilfe.h"

namespace {

using e2e::Ausfuehren;
using e2e::TempVerzeichnis;

const std::string kHaupt = "[Astronomieprogramm Einstellungen]\nEchoOutput=0\nJSONfile=werte.json\n";

// The lines of the report between its date stamp and the start marker: the start file as copied.
std::string StartTeil(const std::string& bericht) {
    const std::size_t a = bericht.find(">\r\n", bericht.find("<!Date ")) + 3;
    return bericht.substr(a, bericht.find("<!Start ZYLMAREK") - a);
}

// "2004-07-11T04:26:13+01:00" to the minute in the 24-hour form ("4:26").
std::string Uhrzeit24(const std::string& iso) {
    int h = std::stoi(iso.substr(11, 2)), m = std::stoi(iso.substr(14, 2));
    if (std::stoi(iso.substr(17, 2)) >= 30 && ++m == 60) {
        m = 0;
        ++h;
    }
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, "%d:%02d", h, m);
    return puffer;
}

struct Lauf {
    std::string start, fehler;
    nlohmann::json json;
};
Lauf VorlagenLauf(const std::string& ini, const std::string& start) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", kHaupt + ini);
    dir.schreiben("Start.txt", start);
    const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {}, {"LC_ALL=", "LC_MESSAGES=", "LANG=en_US.UTF-8"});
    EXPECT_EQ(e.status, 0) << e.fehler;
    return {StartTeil(dir.lesen("ZylMarek.htm")), e.fehler, nlohmann::json::parse(dir.lesen("werte.json"))};
}

TEST(Vorlage, BekannteNamenSindDieWerteDerErstenTafel) {
    const Lauf l = VorlagenLauf("Vorlage=1\nZeitformat=24h\nTabelle=1\nDeltaTab=7\n",
                                "{{site.name}}|{{date}}|{{sun.rise}}|{{ sun.set }}|{{moon.rise}}|{{moon.phase}}|"
                                "{{moon.age_days}}|{{twilight.civil.begin}}|{{twilight.astronomical.end}}|"
                                "{{mercury.magnitude}}|{{venus.name}}\n");
    EXPECT_EQ(l.fehler, "");
    const nlohmann::json& t = l.json["tables"][0];
    const nlohmann::json& sonne = t["bodies"][0];
    const nlohmann::json& mond = t["bodies"][1];
    ASSERT_EQ(sonne["id"], "sun");
    ASSERT_EQ(mond["id"], "moon");
    // Haltern in July: no astronomical night, so its end is the missing event's mark
    ASSERT_TRUE(t["twilight"][2]["end"].is_object());
    const std::string erwartet = "Haltern|" + t["date"].get<std::string>() + "|" + Uhrzeit24(sonne["rise"]) + "|" +
                                 Uhrzeit24(sonne["set"]) + "|" + Uhrzeit24(mond["rise"]) + "|" + mond["phase"].dump() +
                                 "|" + mond["age_days"].dump() + "|" + Uhrzeit24(t["twilight"][0]["begin"]) +
                                 "|-----|" + t["bodies"][2]["magnitude"].dump() + "|Venus\r\n";
    EXPECT_EQ(l.start, erwartet);
}

TEST(Vorlage, FalschePlatzhalterBleibenStehen) {
    struct Fall {
        const char* was;
        std::string start;
        std::string bericht;  // the start file as copied
        std::string fehler;
    };
    const std::string w = "zylmarek: Start.txt:";
    const Fall faelle[] = {
        {"unknown", "a\n{{sun.farbe}} {{date}}\n", "a\r\n{{sun.farbe}} 2004-07-11\r\n",
         w + "2: placeholder \"{{sun.farbe}}\": unknown name; left as written\n"},
        {"a body not shown", "{{uranus.rise}}\n", "{{uranus.rise}}\r\n",
         w + "1: placeholder \"{{uranus.rise}}\": unknown name; left as written\n"},
        {"unterminated", "{{date}} {{sun.rise\n{{date}}\n", "2004-07-11 {{sun.rise\r\n2004-07-11\r\n",
         w + "1: placeholder \"{{sun.rise\": without }} on its line; left as written\n"},
        {"nested", "{{a {{date}} b}}\n", "{{a {{date}} b}}\r\n",
         w + "1: placeholder \"{{a {{date}}\": {{ inside a placeholder; left as written\n"},
        {"single braces and an empty name", "{x} }} {{}}\n", "{x} }} {{}}\r\n",
         w + "1: placeholder \"{{}}\": unknown name; left as written\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Lauf l = VorlagenLauf("Vorlage=1\n", f.start);
        EXPECT_EQ(l.start, f.bericht);
        EXPECT_EQ(l.fehler, f.fehler);
    }
}

TEST(Vorlage, WerteFuerHtmlMaskiert) {
    // the start file is HTML in either form: a name with HTML's own characters is escaped, in text and attributes
    struct Fall {
        const char* format;
        std::string bericht;
    };
    const Fall faelle[] = {
        {"", "<title>W &lt;S&uuml;d&gt; &amp; &quot;Co&quot; &#39;1&#39;x</title>"
             "<meta content=\"W &lt;S&uuml;d&gt; &amp; &quot;Co&quot; &#39;1&#39;x\">\r\n"},
        {"Format=HTML\n", "<title>W &lt;S\xC3\xBC" "d&gt; &amp; &quot;Co&quot; &#39;1&#39;x</title>"
                          "<meta content=\"W &lt;S\xC3\xBC" "d&gt; &amp; &quot;Co&quot; &#39;1&#39;x\">\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.format);
        const Lauf l = VorlagenLauf(std::string("Vorlage=1\nOrt.Name=W <S\xFC" "d> & \"Co\" '1'x\n") + f.format,
                                    "<title>{{site.name}}</title><meta content=\"{{site.name}}\">\n");
        EXPECT_EQ(l.fehler, "");
        EXPECT_EQ(l.start, f.bericht);
    }
}

TEST(Vorlage, GoldeneUndBlaueStunde) {
    // the lists as spans in the page's time format, as the JSON lists them; none as the missing event's mark
    struct Fall {
        const char* ini;
        bool keine;  // the Sun stays out of both bounds all day
    };
    const Fall faelle[] = {{"", false}, {"Ort.Breite=78.22\nOrt.Laenge=15.63\nStartdat=2461790\n", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ini);
        const Lauf l = VorlagenLauf(std::string("Vorlage=1\nZeitformat=24h\n") + f.ini,
                                    "{{sun.golden_hour}}|{{sun.blue_hour}}\n");
        EXPECT_EQ(l.fehler, "");
        const nlohmann::json& sonne = l.json["tables"][0]["bodies"][0];
        std::string erwartet;
        for (const char* feld : {"golden_hour", "blue_hour"}) {
            if (!erwartet.empty()) erwartet += "|";
            std::string spannen;
            for (const nlohmann::json& s : sonne[feld]) {
                if (!spannen.empty()) spannen += ", ";
                spannen += (s["begin"].is_string() ? Uhrzeit24(s["begin"]) : "-----") + "\x96" +
                           (s["end"].is_string() ? Uhrzeit24(s["end"]) : "-----");
            }
            EXPECT_EQ(spannen.empty(), f.keine) << feld;
            erwartet += spannen.empty() ? "-----" : spannen;
        }
        EXPECT_EQ(l.start, erwartet + "\r\n");
    }
}

TEST(Vorlage, OhneVorlageUnveraendert) {
    // placeholders and all, byte for byte; and a template without placeholders is the same file
    const std::string start = "<p>{{sun.rise}} {{offen\r\n\xE4\n";
    const Lauf ohne = VorlagenLauf("", start);
    EXPECT_EQ(ohne.start, "<p>{{sun.rise}} {{offen\r\n&auml;\r\n");
    EXPECT_EQ(ohne.fehler, "");
    const Lauf mit = VorlagenLauf("Vorlage=1\n", "<p>Sternwarte\n\xE4\n");
    EXPECT_EQ(mit.start, "<p>Sternwarte\r\n&auml;\r\n");
    EXPECT_EQ(mit.fehler, "");
}

TEST(Vorlage, ZeitenImZeitformatUndEndeDatei) {
    TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", kHaupt + "Vorlage=1\nZeitformat=12h\nSprache=en\n");
    dir.schreiben("End.txt", "{{sun.rise}} {{sun.transit}} {{sun.name}} {{time}}\n");
    ASSERT_EQ(Ausfuehren(dir.pfad()).status, 0);
    const std::string bericht = dir.lesen("ZylMarek.htm");
    EXPECT_NE(bericht.find("</PRE>\r\n4:26 am 12:37 pm Sun 1:00 pm\r\n"), std::string::npos) << bericht;
}

TEST(Vorlage, PruefungNenntSpracheZeitformatUndVorlage) {
    struct Fall {
        std::string ini;
        const char* bericht;  // the end of the report's line
        const char* start;    // the end of the start file's line
    };
    const Fall faelle[] = {
        {"", ", Windows-1252\n", "(readable, copied in)\n"},
        {"Sprache=en\nZeitformat=24h\nVorlage=1\n", ", Windows-1252, English, 13:05\n",
         "(readable, copied in) (template)\n"},
        {"Zeitformat=12h\n", ", Windows-1252, 1:05 pm\n", "(readable, copied in)\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ini);
        TempVerzeichnis dir;
        dir.schreiben("zylmarek.ini", kHaupt + f.ini);
        dir.schreiben("Start.txt", "{{date}}\n");
        const e2e::Ergebnis e = Ausfuehren(dir.pfad(), {"--check"}, {"LC_ALL=", "LC_MESSAGES=", "LANG=en_US.UTF-8"});
        EXPECT_EQ(e.status, 0) << e.fehler;
        EXPECT_NE(e.aus.find(std::string("\"ZylMarek.htm\" (made anew)") + f.bericht), std::string::npos) << e.aus;
        EXPECT_NE(e.aus.find(std::string("\"Start.txt\" ") + f.start), std::string::npos) << e.aus;
    }
}

}  // namespace
