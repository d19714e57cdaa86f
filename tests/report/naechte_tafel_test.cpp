// The night table's forms: the fixed-width lines under their headers, the
// continuation line of a second dark window, the polar words, the signs of
// a missing event, the clock's offset in JSON and CSV.

#include "report/naechte_tafel.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "report/json_schreiber.h"

namespace {

using astro::JulDatum;

const settings::OrtTyp kHaltern{"Haltern", 7.19, 51.74};
const settings::OrtTyp kNord{"Longyearbyen", 15.63, 78.22};
const settings::OrtTyp kSydney{"Sydney", 151.21, -33.87};
constexpr JulDatum kJan1 = 2461407.0L;  // 2027 Jan 1
// Berlin's clock in 2027: 2 h east from Mar 28 1h UT to Oct 31 1h UT
constexpr JulDatum kSommer = 2461492.5L + 1.0L / 24.0L, kWinter = 2461709.5L + 1.0L / 24.0L;

float Berlin(JulDatum t) { return t >= kSommer && t < kWinter ? 2.0F : 1.0F; }

// The member "nights" as a JSON list.
nlohmann::json Json(const std::vector<lines::Nacht>& n, const lines::ZoneBeiFunktion& zone) {
    std::string text;
    report::JsonSchreiber j(text);
    j.ObjektAuf();
    report::NaechteJson(j, n, zone);
    j.Zu();
    return nlohmann::json::parse(text)["nights"];
}

werte::Textform Form(bool deutlich) {
    werte::Textform f;
    f.zeichen = deutlich ? werte::Ereigniszeichen::Deutlich : werte::Ereigniszeichen::Einfach;
    return f;
}

std::vector<lines::Nacht> Naechte(const settings::OrtTyp& ort, JulDatum erster, int anzahl,
                                  lines::ZoneBeiFunktion zone = Berlin, float tiefe = 18.0F) {
    lines::Nachtauftrag a;
    a.ort = ort;
    a.tiefe_grad = tiefe;
    a.zone_bei = std::move(zone);
    std::vector<lines::Nacht> n;
    for (int i = 0; i < anzahl; ++i) n.push_back(lines::NachtBerechnen(a, erster + i));
    return n;
}

// Every line's cells stand under their headers: each time where the header's
// label ends, in every time format and both languages. A night with a second
// moonset and a second dark window (78 N on 2026 Dec 2, twilight at 6 deg: dark
// from noon to noon but for the Moon, which sets at 12h36m, rises at 2h40m and
// sets again at 11h21m) gets a continuation line with the second of each
// below the first.
TEST(NaechteTafel, SpaltenUnterDenKoepfen) {
    const auto zone = [](JulDatum) { return 1.0F; };
    const std::vector<lines::Nacht> n = Naechte(kNord, kJan1 - 30.0L, 1, zone, 6.0F);
    ASSERT_EQ(n[0].dunkel.size(), 2U);
    ASSERT_EQ(n[0].monduntergaenge.size(), 2U);
    struct Fall {
        werte::Zeitformat zeit;
        werte::Sprache sprache;
        const char* kopf;  // the Moon's set in the header
    };
    for (const Fall& f : {Fall{werte::Zeitformat::Klassisch, werte::Sprache::De, "MUnt."},
                          Fall{werte::Zeitformat::H24, werte::Sprache::En, "MSet"},
                          Fall{werte::Zeitformat::H12, werte::Sprache::De, "MUnt."}}) {
        SCOPED_TRACE(f.kopf);
        werte::Textform form;
        form.zeit = f.zeit;
        form.sprache = f.sprache;
        const std::vector<std::string> z = report::NaechteZeilen(n, zone, 6.0F, form);
        ASSERT_EQ(z.size(), 4U);  // two headers, the night, its continuation
        const std::size_t ende = z[1].find(f.kopf) + std::string(f.kopf).size();
        for (const std::size_t i : {2U, 3U}) {
            SCOPED_TRACE(z[i]);
            EXPECT_NE(z[i][ende - 1], ' ');
            EXPECT_EQ(z[i][ende], ' ');
        }
        // the second window below the first
        EXPECT_EQ(z[2].size() - z[2].rfind('-'), z[3].size() - z[3].rfind('-'));
        EXPECT_EQ(z[2].size(), z[3].size());
    }
    // JSON: the two moonsets as a list, the two windows
    const nlohmann::json j = Json(n, zone);
    EXPECT_EQ(j[0]["moonset"].size(), 2U);
    EXPECT_TRUE(j[0]["moonrise"].is_string());
    EXPECT_EQ(j[0]["dark"].size(), 2U);
    EXPECT_EQ(j[0]["sunset"], (nlohmann::json{{"none", "always_below"}}));
}

// The polar words and the signs of a missing event at 78 N: the midnight Sun
// "keine Nacht" with "*****" for sunset and sunrise and "/////" for twilight,
// the polar night with "-----" for the Sun; without Ereigniszeichen=deutlich
// "-----" everywhere, as the day page's cells.
TEST(NaechteTafel, PolarfaelleUndZeichen) {
    struct Fall {
        JulDatum tag;
        bool deutlich;
        const char* zeile;  // the line's begin, and its end
        const char* ende;
    };
    const Fall faelle[] = {
        {kJan1 + 171, true, "Mo 21.06.2027  *****  /////  /////  *****", "keine Nacht"},
        {kJan1 + 171, false, "Mo 21.06.2027  -----  -----  -----  -----", "keine Nacht"},
        {kJan1 + 80, true, "Mo 22.03.2027 18h35m  /////  /////  5h30m", "keine Dunkelheit"},
        {kJan1, true, "Fr 01.01.2027  ----- 16h29m  7h32m  -----  -----  -----", "16h29m- 7h32m"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const std::vector<std::string> z =
            report::NaechteZeilen(Naechte(kNord, f.tag, 1), [](JulDatum) { return 1.0F; }, 18.0F, Form(f.deutlich));
        ASSERT_EQ(z.size(), f.deutlich ? 4U : 3U);
        EXPECT_EQ(z[2].rfind(f.zeile, 0), 0U) << z[2];
        EXPECT_EQ(z[2].substr(z[2].size() - std::string(f.ende).size()), f.ende);
    }
}

// JSON and CSV: the clock's offset at each instant (the night of the change
// to summer time: sunset in +01:00, sunrise in +02:00), the reasons of a
// missing event, a list of the dark windows.
TEST(NaechteTafel, JsonUndCsv) {
    const std::vector<lines::Nacht> n = Naechte(kHaltern, kJan1 + 86, 1);  // Mar 28/29: the change is Mar 28
    const std::vector<lines::Nacht> w = Naechte(kHaltern, kJan1 + 85, 1);  // Mar 27/28
    const nlohmann::json j = Json(w, Berlin);
    ASSERT_EQ(j.size(), 1U);
    EXPECT_EQ(j[0]["date"], "2027-03-27");
    EXPECT_NE(j[0]["sunset"].get<std::string>().find("+01:00"), std::string::npos);
    EXPECT_NE(j[0]["sunrise"].get<std::string>().find("2027-03-28T07:"), std::string::npos);
    EXPECT_NE(j[0]["sunrise"].get<std::string>().find("+02:00"), std::string::npos);
    ASSERT_TRUE(j[0]["dark"].is_array());
    for (const auto& d : j[0]["dark"]) EXPECT_LT(d["begin"].get<std::string>(), d["end"].get<std::string>());
    EXPECT_GT(j[0]["dark_hours"].get<double>(), 0.0);
    EXPECT_EQ(Json(n, Berlin)[0]["date"], "2027-03-28");

    const nlohmann::json p = Json(Naechte(kNord, kJan1 + 171, 1), Berlin);
    EXPECT_EQ(p[0]["sunset"], (nlohmann::json{{"none", "always_above"}}));
    EXPECT_EQ(p[0]["dusk"], (nlohmann::json{{"none", "always_above"}}));
    EXPECT_TRUE(p[0]["dark"].empty());

    const std::string csv = report::NaechteCsv(w, Berlin);
    EXPECT_EQ(csv.rfind("date,sunset,dusk,dawn,sunrise,moonrise,moonset,moon_illuminated_percent,dark,dark_hours\r\n", 0),
              0U);
    EXPECT_NE(csv.find("\r\n2027-03-27,18:"), std::string::npos);
    EXPECT_NE(csv.find(",07:"), std::string::npos);  // sunrise by the summer clock
}

}  // namespace
