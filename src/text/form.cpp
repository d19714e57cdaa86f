/*
 * Writes times of day in the three formats and the names of the bodies in the report's language.
 * UhrzeitText has StundeMinute round and split the hours, then sets the parts in the chosen
 * format; UhrzeitZelle pads the result to the width UhrzeitBreite gives for that format. Rechts
 * does the padding and serves other cells too.
 */
#include "text/form.h"

#include <cstdint>
#include <string>

#include "astro/numerik.h"

namespace text {

namespace {

// The hours and minutes of the time of day, rounded to the minute as the
// classic cell rounds it (texte.h: StundenMinutenText).
void StundeMinute(float stunden, int64_t& h, int64_t& m) {
    // Rounding comes before the split, so minutes can't reach 60: 7.995 h is 479.7 min, becomes
    // 480 and gives 8 h 0 min, not 7 h 60 min.
    const long double minuten = astro::RundeGerade(60.0L * stunden);
    const float x = static_cast<float>(minuten / 60.0L);
    h = astro::GanzzahlTrunc(x);
    m = astro::GanzzahlRund(60.0L * astro::Frac(x));
}

// ":MM", the minutes with two digits. (Appends only: g++ 12 warns falsely
// (-Wrestrict) about "0" + string in an optimised build.)
void MinutenAnhaengen(std::string& s, int64_t m) {
    s += ':';
    // A negative number gets no zero, which would otherwise stand before its sign.
    if (m >= 0 && m < 10) s += '0';
    s += std::to_string(m);
}

}  // namespace

int UhrzeitBreite(Zeitformat z) { return z == Zeitformat::H12 ? 8 : 6; }

std::string Rechts(const std::string& s, int breite) {
    // Also guards the subtraction below, which is unsigned and would wrap to a huge length for a
    // text wider than the cell.
    if (breite <= 0 || s.size() >= static_cast<std::size_t>(breite)) return s;
    std::string r(static_cast<std::size_t>(breite) - s.size(), ' ');
    r += s;
    return r;
}

std::string UhrzeitText(float stunden, Zeitformat z) {
    int64_t h = 0, m = 0;
    StundeMinute(stunden, h, m);
    std::string s;
    switch (z) {
        case Zeitformat::Klassisch:
            s = std::to_string(h);
            s += 'h';
            // The classic form fills a one-digit minute with a blank, not a zero: "13h 5m".
            if (m >= 0 && m < 10) s += ' ';
            s += std::to_string(m);
            s += 'm';
            break;
        case Zeitformat::H24:
            s = std::to_string(h);
            MinutenAnhaengen(s, m);
            break;
        case Zeitformat::H12: {
            // 0 and 24 h are midnight, 12 h noon
            const bool pm = h >= 12 && h < 24;
            // 13 gives 1 and 0, 12 and 24 give 0, shown as 12. Since pm ends before 24, a time
            // rounded up to the day's end reads "12:00 am".
            int64_t h12 = h % 12;
            if (h12 == 0) h12 = 12;
            s = std::to_string(h12);
            MinutenAnhaengen(s, m);
            s += pm ? " pm" : " am";
            break;
        }
    }
    return s;
}

std::string UhrzeitZelle(float stunden, Zeitformat z) { return Rechts(UhrzeitText(stunden, z), UhrzeitBreite(z)); }

const char* KoerperName(const astro::KoerperDaten& d, Sprache s) {
    if (s == Sprache::De) return d.name;
    // There is no default: a body without a case here falls through to the German name of its row.
    switch (d.koerper) {
        case astro::Koerper::Sonne: return "Sun";
        case astro::Koerper::Mond: return "Moon";
        case astro::Koerper::Merkur: return "Mercury";
        case astro::Koerper::Venus: return "Venus";
        case astro::Koerper::Mars: return "Mars";
        case astro::Koerper::Jupiter: return "Jupiter";
        case astro::Koerper::Saturn: return "Saturn";
        case astro::Koerper::Uranus: return "Uranus";
        case astro::Koerper::Neptun: return "Neptune";
        case astro::Koerper::Pluto: return "Pluto";
        case astro::Koerper::Komet: return "Comet";
        case astro::Koerper::Nordpunkt: return "North point";
    }
    return d.name;
}

}  // namespace text
