/*
 * Turns the run's collected values into one calendar text. Rises, sets and twilights from the
 * tables and then the sky events are gathered into one list of entries, which is sorted by
 * instant, cleared of doubles and only then written out. That order matters: the rank in each UID
 * is counted while writing, so it depends on the sorted and cleared list. Free text goes through
 * the escaping first and the folding last, since the escapes add octets that count towards the
 * line length.
 */
#include "report/ics_form.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "astro/koerper.h"
#include "text/form.h"
#include "text/himmelstexte.h"

#ifndef ZYL_VERSION
#define ZYL_VERSION "0"
#endif

namespace report {

namespace {

// Counts the octets of a line without its CR LF.
constexpr std::size_t kZeilenOktette = 75;

struct Termin {
    std::string art;      // the kind and body, part of the UID: "sonne-aufgang"
    std::string titel;    // the summary without the time
    astro::Ereignis ereignis;
    float zone;
    std::int64_t sekunde;  // the instant to the second, for order and doubles
    std::string beschreibung = {};  // a sky event's figures
};

// The local time of day as the table's cells write it ("7h45m", "13h 5m", "7:45", "7:45 am").
std::string Zeittext(const astro::Ereignis& e, text::Zeitformat z) {
    return text::UhrzeitText(static_cast<float>(e.Stunden()), z);
}

// 2440587.5 is the Julian date of 1970-01-01 00:00 UT, so JD 2440588.5 gives 86400. Rounding to
// the nearest second lets tiny differences in the fraction of a day mostly vanish before instants
// are compared.
std::int64_t Sekunde(astro::JulDatum jd) {
    return static_cast<std::int64_t>(std::llround((jd - 2440587.5L) * 86400.0L));
}

// FNV-1a, 64 bit: the site's part of the UID.
std::uint64_t Streuwert(std::string_view s) {
    // The multiplication is meant to wrap modulo 2^64. The bytes go in as unsigned char, because a
    // sign-extended UTF-8 byte would flip the upper bits too and change the hash, and with it
    // every UID.
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

// The twilights of the calendar: the JSON's name, the UID's word, the summary's adjective (German, English).
struct Daemmerungsart {
    const char* name;
    const char* art;
    const char* adjektiv;
    const char* adjektiv_en;
};
// The second column is plain ASCII and the same in both languages, so the UIDs don't change with
// the language of the report.
constexpr Daemmerungsart kDaemmerungen[] = {
    {"civil", "buergerlich", "b\xC3\xBCrgerlichen", "civil"},
    {"nautical", "nautisch", "nautischen", "nautical"},
    {"astronomical", "astronomisch", "astronomischen", "astronomical"},
};

// Six decimals serve both GEO and the hashed site key; another precision here would change the
// UIDs.
std::string Grad(double x) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.6f", x);
    return puffer;
}

}  // namespace

std::string IcsTextWert(std::string_view text) {
    std::string s;
    for (const char c : text) {
        if (c == '\\' || c == ';' || c == ',') {
            s += '\\';
            s += c;
        } else if (c == '\n') {
            // A line end becomes the two characters backslash and n. A CR is dropped, so CR LF
            // yields one such pair and no raw line break can split the property.
            s += "\\n";
        } else if (c != '\r') {
            s += c;
        }
    }
    return s;
}

// 200 ASCII octets come out as pieces of 75, 74 and 51, the last two each behind a blank.
std::string IcsZeile(std::string_view zeile) {
    std::string s;
    std::size_t platz = kZeilenOktette;
    while (zeile.size() > platz) {
        std::size_t n = platz;
        // not inside a UTF-8 sequence: back to the byte that begins a character
        while (n > 0 && (static_cast<unsigned char>(zeile[n]) & 0xC0) == 0x80) --n;
        // Only continuation bytes up to the front: cut at full width, as a piece of length 0 would
        // never shorten the line and the loop would not end.
        if (n == 0) n = platz;
        s.append(zeile.substr(0, n));
        s += "\r\n ";
        zeile.remove_prefix(n);
        platz = kZeilenOktette - 1;  // the blank counts
    }
    s.append(zeile);
    s += "\r\n";
    return s;
}

std::string IcsText(const Wertesammlung& s) {
    const settings::IcsInhalt& inhalt = s.ics_inhalt;
    const text::Sprache sprache = s.form.sprache;
    const auto wort = [&](const char* de, const char* en) { return std::string(text::Wort(sprache, de, en)); };
    std::vector<Termin> termine;
    // an event, and on a period page the further ones of its kind on the date, each with the clock's offset
    const std::vector<astro::Tagesereignis> keine;
    // The loops below set these two before each group of calls; dazu reads them through its
    // reference capture, so a stale pointer would add another body's further events.
    const FormTafel* tafel = nullptr;
    const std::vector<astro::Tagesereignis>* weitere = &keine;
    const auto dazu = [&](const std::string& art, const std::string& titel, const astro::Ereignis& e, float) {
        if (e.Da()) termine.push_back({art, titel, e, tafel->ZoneBei(e.Zeitpunkt()), Sekunde(e.Zeitpunkt())});
        const std::string_view a = art;
        // The direction is read from the end of the name: "sonne-aufgang" and "-beginn" select the
        // rises, anything else the sets. A new name must keep to these endings.
        const astro::Ereignisart kind =
            a.ends_with("beginn") || a.ends_with("aufgang") ? astro::Ereignisart::Auf : astro::Ereignisart::Unt;
        // The further events are added even when the main one is absent.
        for (const astro::Tagesereignis& w : *weitere)
            if (w.art == kind && w.ereignis.Da())
                termine.push_back({art, titel, w.ereignis, tafel->ZoneBei(w.ereignis.Zeitpunkt()),
                                   Sekunde(w.ereignis.Zeitpunkt())});
    };
    for (const FormTafel& t : s.tafeln) {
        tafel = &t;
        for (const FormKoerper& k : t.koerper) {
            weitere = &k.weitere;
            const astro::Koerper kk = k.werte.koerper->koerper;
            if (kk == astro::Koerper::Sonne && inhalt.sonne) {
                dazu("sonne-aufgang", wort("Sonnenaufgang", "Sunrise"), k.werte.lauf.auf, t.zone);
                dazu("sonne-untergang", wort("Sonnenuntergang", "Sunset"), k.werte.lauf.unt, t.zone);
            } else if (kk == astro::Koerper::Mond && inhalt.mond) {
                dazu("mond-aufgang", wort("Mondaufgang", "Moonrise"), k.werte.lauf.auf, t.zone);
                dazu("mond-untergang", wort("Monduntergang", "Moonset"), k.werte.lauf.unt, t.zone);
            }
        }
        if (!inhalt.daemmerung) continue;
        for (const FormDaemmerung& d : t.daemmerung)
            for (const Daemmerungsart& a : kDaemmerungen) {
                if (std::string_view(d.name) != a.name) continue;
                weitere = &d.weitere;
                const std::string art = std::string("daemmerung-") + a.art;
                if (sprache == text::Sprache::En) {
                    const std::string titel = std::string(a.adjektiv_en) + " twilight";
                    dazu(art + "-beginn", "Beginning of " + titel, d.lauf.auf, t.zone);
                    dazu(art + "-ende", "End of " + titel, d.lauf.unt, t.zone);
                    continue;
                }
                const std::string titel = std::string(a.adjektiv) + " D\xC3\xA4mmerung";
                dazu(art + "-beginn", "Beginn der " + titel, d.lauf.auf, t.zone);
                dazu(art + "-ende", "Ende der " + titel, d.lauf.unt, t.zone);
            }
    }
    // the sky events of the events block, each with its figures
    if (inhalt.ereignisse && s.ereignisse_an)
        for (const FormEreignis& f : s.ereignisse) {
            const astro::Himmelsereignis& h = f.ereignis;
            std::string art = std::string("ereignis-") + astro::HimmelsereignisId(h.art);
            for (const astro::Koerper k : h.koerper) art += std::string("-") + KoerperId(k);
            for (char& c : art)
                if (c == '_') c = '-';
            // the local time of day of the minute the block prints
            const astro::JulDatum t = text::AufMinute(h.zeitpunkt, f.zone);
            // A Julian day begins at noon, so the half day moves its start to midnight. With a
            // fraction of 0.25 (18:00 UT) and zone 1 the sum has the fraction 0.7917, which is 19
            // h local.
            const long double ort = t + static_cast<long double>(f.zone) / 24.0L + 0.5L;
            const auto stunden = static_cast<double>((ort - std::floor(ort)) * 24.0L);
            // The rounded minute serves the time of day only; the instant and the sorting second
            // come from the unrounded one.
            termine.push_back({art, f.text, astro::Ereignis::Um(stunden, h.zeitpunkt, 0.0L), f.zone,
                               Sekunde(h.zeitpunkt), f.zahlen});
        }
    // in time order; an event two tables both hold once
    std::stable_sort(termine.begin(), termine.end(),
                     [](const Termin& a, const Termin& b) { return a.sekunde < b.sekunde; });
    // Both parts must agree, as different kinds may share a second. std::unique compares
    // neighbours, hence the sort before it; a double left in would take a rank of its own.
    const auto selbes = [](const Termin& a, const Termin& b) { return a.sekunde == b.sekunde && a.art == b.art; };
    termine.erase(std::unique(termine.begin(), termine.end(), selbes), termine.end());

    const std::string ort = IcsTextWert(s.ort_name);
    char ort_streu[24];
    // The raw name is hashed, not the escaped one. Renaming the site or moving it by a printed
    // digit gives all its events new UIDs.
    std::snprintf(ort_streu, sizeof ort_streu, "%016llx",
                  static_cast<unsigned long long>(
                      Streuwert(s.ort_name + "|" + Grad(s.breite_grad) + "|" + Grad(s.laenge_grad))));
    const std::string stempel = IcsUtc(s.erstellt);

    std::string aus;
    aus += IcsZeile("BEGIN:VCALENDAR");
    aus += IcsZeile("VERSION:2.0");
    aus += IcsZeile("PRODID:-//zylmarek//zylmarek " ZYL_VERSION "//DE");
    aus += IcsZeile("CALSCALE:GREGORIAN");
    aus += IcsZeile("METHOD:PUBLISH");
    aus += IcsZeile("X-WR-CALNAME:" + ort);
    if (!s.zonen_name.empty()) aus += IcsZeile("X-WR-TIMEZONE:" + IcsTextWert(s.zonen_name));
    // the rank among the events of the same kind on the same local date
    std::map<std::string, int> raenge;
    for (const Termin& t : termine) {
        const std::string datum = IsoDatum(t.ereignis.Zeitpunkt(), t.zone);
        // A new key starts at 0, so the first event of a kind on a date gets rank 1 and a second
        // one rank 2.
        const int rang = ++raenge[datum + "|" + t.art];
        std::string tag;
        for (const char c : datum)
            if (c != '-') tag += c;
        aus += IcsZeile("BEGIN:VEVENT");
        aus += IcsZeile("UID:" + tag + "-" + t.art + "-" + std::to_string(rang) + "-" + ort_streu + "@zylmarek");
        aus += IcsZeile("DTSTAMP:" + stempel);
        // The start is given in UTC, so the file needs no time zone definition.
        aus += IcsZeile("DTSTART:" + IcsUtc(t.ereignis.Zeitpunkt()));
        aus += IcsZeile("DURATION:PT1M");
        aus += IcsZeile("SUMMARY:" + IcsTextWert(t.titel + " " + Zeittext(t.ereignis, s.form.zeit)));
        if (!t.beschreibung.empty()) aus += IcsZeile("DESCRIPTION:" + IcsTextWert(t.beschreibung));
        aus += IcsZeile("LOCATION:" + ort);
        // This semicolon separates the two coordinates and must stay unescaped.
        aus += IcsZeile("GEO:" + Grad(s.breite_grad) + ";" + Grad(s.laenge_grad));
        aus += IcsZeile("TRANSP:TRANSPARENT");
        aus += IcsZeile("END:VEVENT");
    }
    aus += IcsZeile("END:VCALENDAR");
    return aus;
}

}  // namespace report
