/*
 * Checks the texts of a day's events: the row of rise, transit and set cells that LaufZellen
 * builds from a Tageslauf, and the magnitude that opens the figures of an eclipse from
 * EreignisZahlen. The events are set by hand through Um and Ereignis::Keins, so no expected string
 * depends on an ephemeris. Both tests walk a table of cases; the first compares whole strings,
 * blanks included, the second only their beginning.
 */
#include "text/ereigniszellen.h"
#include "text/himmelstexte.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using astro::Ereignis;
using astro::OhneEreignis;
using astro::Tageslauf;
using text::LaufForm;
using text::LaufZellen;

// An event at h hours of 2004 Jul 11 in zone +1: the cell prints the hours.
Ereignis Um(double h) { return Ereignis::Um(h, 2453197.5L - 1.0L / 24.0L + h / 24.0L, 2453198.0L); }

TEST(EreignisZellen, FormenUndBreiten) {
    const Ereignis auf = Um(4.0 + 26.0 / 60);
    const Ereignis kulm = Um(12.0 + 37.2 / 60);
    const Ereignis unt = Um(20.0 + 47.0 / 60);
    // nie and oben hold a reason instead of a time, and both print as dashes. Up all day and below
    // all day therefore differ only in the transit cell, 12h37m against dashes.
    const Ereignis nie = Ereignis::Keins(OhneEreignis::NieAuf);
    const Ereignis oben = Ereignis::Keins(OhneEreignis::NieUnter);
    struct Fall { const char* was; Tageslauf lauf; LaufForm form; const char* text; };
    // The form shows only where an event is missing: Suche writes five dashes, FesterOrt three.
    const Fall kFaelle[] = {
        {"an ordinary day", {auf, kulm, unt, true}, LaufForm::Suche, " 4h26m 12h37m 20h47m"},
        {"up all day: the transit only", {oben, kulm, oben, true}, LaufForm::Suche, " ----- 12h37m  -----"},
        {"below all day", {nie, nie, nie, true}, LaufForm::Suche, " -----  -----  -----"},
        {"no set on this date", {auf, kulm, Ereignis::Keins(OhneEreignis::NichtAmTag), true}, LaufForm::Suche,
         " 4h26m 12h37m  -----"},
        {"twilight: begin and end", {auf, nie, unt, false}, LaufForm::Suche, " 4h26m 20h47m"},
        {"twilight all night", {oben, nie, oben, false}, LaufForm::Suche, " -----  -----"},
        {"a planet that never sets", {oben, kulm, oben, true}, LaufForm::FesterOrt, "  ---  12h37m   --- "},
        {"a planet's day", {auf, kulm, unt, true}, LaufForm::FesterOrt, " 4h26m 12h37m 20h47m"},
        // to the minute, halves to even: 23.9999 h is 24h 0m, not 0 h of the next day
        {"a time just before midnight", {Um(23.9999), kulm, unt, true}, LaufForm::Suche,
         "24h 0m 12h37m 20h47m"},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        const std::string s = LaufZellen(f.lauf, f.form);
        EXPECT_EQ(s, f.text);
        // Cells are 6 characters wide with a blank between: 3 * 6 + 2 = 20 with the transit, 2 * 6
        // + 1 = 13 without.
        EXPECT_EQ(s.size(), f.lauf.mit_kulmination ? 20u : 13u);
    }
}

}  // namespace

namespace {

// An eclipse's magnitude: two decimals, a grazing one with the decimals that keep it from reading 0.00.
TEST(EreignisZahlen, FinsternisGroesse) {
    struct Fall {
        astro::Himmelsereignisart art;
        astro::Finsternistyp typ;
        double groesse;
        // The comma of the solar rows ends the number: 0.0029 printed in full would not match
        // "0.003,".
        const char* anfang;
    };
    using astro::Finsternistyp;
    using astro::Himmelsereignisart;
    // The literals break after \xDF because the following e is a hex digit and would be read as
    // part of the escape.
    const Fall faelle[] = {
        {Himmelsereignisart::Sonnenfinsternis, Finsternistyp::Partiell, 0.5, "Gr\xF6\xDF" "e 0.50,"},
        {Himmelsereignisart::Sonnenfinsternis, Finsternistyp::Partiell, 0.0268, "Gr\xF6\xDF" "e 0.03,"},
        {Himmelsereignisart::Sonnenfinsternis, Finsternistyp::Partiell, 0.0029, "Gr\xF6\xDF" "e 0.003,"},
        {Himmelsereignisart::Sonnenfinsternis, Finsternistyp::Partiell, 0.0002, "Gr\xF6\xDF" "e 0.0002,"},
        {Himmelsereignisart::Mondfinsternis, Finsternistyp::Halbschatten, 0.004, "Halbschattengr\xF6\xDF" "e 0.004"},
        {Himmelsereignisart::Mondfinsternis, Finsternistyp::Partiell, 0.0041, "Gr\xF6\xDF" "e 0.004"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.groesse);
        astro::Himmelsereignis e;
        e.art = f.art;
        astro::Finsternisdaten d;
        d.typ = f.typ;
        d.sichtbar = true;
        (f.typ == astro::Finsternistyp::Halbschatten ? d.halbschatten_groesse : d.groesse) = f.groesse;
        e.finsternis = d;
        // Searching backwards from position 0 can match only at index 0, so this is a prefix test.
        EXPECT_EQ(text::EreignisZahlen(e, werte::Textform{}, 1.0F).rfind(f.anfang, 0), 0U)
            << text::EreignisZahlen(e, werte::Textform{}, 1.0F);
    }
}

}  // namespace
