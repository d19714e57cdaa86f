/*
 * Compares the INI snapshots of a run with the settings already made from them and lists, as
 * warnings, what was not taken as written. IniPruefen first has the values judged (WertePruefen,
 * WertBeurteilen) and then the structure: sections, key names, repetitions and lines that are
 * neither. The passes report to one Sammler, which orders the warnings by file, line and order of
 * finding, keeps a limited number and counts the rest. The EinstellungsSatz must come from the
 * same files, since several judgements ask it what the settings did with a value; nothing here
 * changes it.
 */
#include "settings/inipruefung.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "astro/kalender.h"
#include "astro/koerper.h"
#include "astro/numerik.h"
#include "platform/profil.h"
#include "platform/sprache.h"
#include "platform/zeichensatz.h"
#include "settings/berichtsform.h"
#include "settings/einstellungen.h"
#include "settings/genauigkeit.h"
#include "settings/ini.h"
#include "settings/spalten.h"
#include "settings/warnungen.h"
#include "settings/zeitraum.h"
#include "text/texte.h"

namespace settings {

namespace {

using platform::ProfilAbbild;

constexpr std::size_t kMaxGezeigterWert = 200;  // bytes of a value a warning shows
constexpr std::size_t kMaxWertLaenge = 253;     // value text of a key, as the typed reads see it
// The message in WertBeurteilen spells out the number 25, so the two change together.
constexpr std::size_t kMaxOrtName = 25;         // characters of Ort.Name (settings/einstellungen.cpp)
constexpr std::string_view kIniSektion = "Ini";
constexpr std::string_view kKometSektion = "Komet";

// The elements of the comet or minor planet.
constexpr std::string_view kKometSchluessel[] = {
    "Name", "T", "q", "e", "i", "Knoten", "Perihel", "Aequinoktium", "H", "K", "Epoche", "M", "a", "G", "MPC",
    "MPCORB",
};
constexpr std::string_view kIniSchluessel[] = {"IniFile", "UseWinDir"};


// The order matters: GelesenePruefen uses these values as indices into its array of key lists, so
// a new kind needs its place there as well.
enum class Art { Unbekannt, Ini, Haupt, Koerper, Komet };

// The body whose section of column switches the name is, if any.
const astro::KoerperDaten* SektionsKoerper(std::string_view name) {
    const std::string_view vorsatz = kSektionsVorsatz;
    // Strictly longer than the prefix, so a section that consists of the prefix alone belongs to
    // no body.
    if (name.size() > vorsatz.size() && GleichOhneFall(name.substr(0, vorsatz.size()), vorsatz)) {
        const std::string_view koerper = name.substr(vorsatz.size());
        for (const astro::Koerper k : astro::kKoerper)
            if (astro::Daten(k).im_objektdurchlauf && GleichOhneFall(koerper, astro::Daten(k).name)) return &astro::Daten(k);
    }
    return nullptr;
}

// Compares without regard to case and gives Unbekannt when nothing fits, which the checks treat as
// a section whose keys are not read. The body lookup is a search over the bodies, so the passes
// over key lines store the result for each section.
Art SektionsArt(std::string_view name) {
    if (GleichOhneFall(name, kIniSektion)) return Art::Ini;
    if (GleichOhneFall(name, kHauptSektion)) return Art::Haupt;
    if (GleichOhneFall(name, kKometSektion)) return Art::Komet;
    if (SektionsKoerper(name) != nullptr) return Art::Koerper;
    return Art::Unbekannt;
}

// The candidates from which a misspelt section gets its suggestion. They must be the names
// SektionsArt recognises, or a warning could propose a section that is then reported as unknown
// itself. Strings, not views, because the bodies' names are put together here.
std::vector<std::string> SektionsNamen() {
    std::vector<std::string> n{std::string(kIniSektion), kHauptSektion, std::string(kKometSektion)};
    for (const astro::Koerper k : astro::kKoerper)
        if (astro::Daten(k).im_objektdurchlauf) n.push_back(std::string(kSektionsVorsatz) + astro::Daten(k).name);
    return n;
}

// The key names a kind of section may hold, as views into the tables they come from. Unbekannt
// gives an empty list, so no key counts as known there. Not the snapshot's method of the same
// name, which gives the key text of one entry.
std::vector<std::string_view> SchluesselVon(Art art) {
    std::vector<std::string_view> s;
    const auto schalter = [&s] {
        for (const Schalter& k : Schalterliste()) s.push_back(k.schluessel);
    };
    switch (art) {
        case Art::Ini: s.assign(std::begin(kIniSchluessel), std::end(kIniSchluessel)); break;
        case Art::Komet: s.assign(std::begin(kKometSchluessel), std::end(kKometSchluessel)); break;
        case Art::Haupt:
            for (const Schluesselregel& r : HauptSchluessel()) s.push_back(r.name);
            schalter();
            break;
        case Art::Koerper:
            schalter();
            // The kind does not say which body the section belongs to, so this key is accepted in
            // the section of each body.
            s.push_back("MondTopozentrisch");
            break;
        case Art::Unbekannt: break;
    }
    return s;
}

bool Enthalten(std::span<const std::string_view> liste, std::string_view name) {
    return std::any_of(liste.begin(), liste.end(), [name](std::string_view k) { return GleichOhneFall(k, name); });
}

// A value as a warning shows it: at most kMaxGezeigterWert bytes, not cut
// inside a UTF-8 character.
std::string Gezeigt(std::string_view wert) {
    if (wert.size() <= kMaxGezeigterWert) return std::string(wert);
    // wert[n] is the first byte left out. While it is a continuation byte (binary 10xxxxxx) the
    // cut would split a character, so it moves back: with a two-byte character at bytes 199 and
    // 200, n goes from 200 to 199 and the character is dropped whole.
    std::size_t n = kMaxGezeigterWert;
    while (n > 0 && (static_cast<unsigned char>(wert[n]) & 0xC0) == 0x80) --n;
    return std::string(wert.substr(0, n)) + "...";
}

std::string_view SektionVon(const ProfilAbbild& a, const ProfilAbbild::Eintrag& e) {
    // A key line before the first section has a negative index; it must not reach the array and
    // gets an empty section name.
    return e.sektion < 0 ? std::string_view() : a.Sektionen()[static_cast<std::size_t>(e.sektion)].name;
}

// The last field is true because this place has a key and a value; the places made elsewhere for a
// section, a foreign line or a whole file pass false and leave both texts empty.
IniStelle StelleVon(const ProfilAbbild& a, const ProfilAbbild::Eintrag& e) {
    return IniStelle{a.pfad(), static_cast<long>(e.zeile), std::string(SektionVon(a, e)),
                     std::string(a.SchluesselVon(e)), Gezeigt(a.WertVon(e)), true};
}

// The warnings of one check: the first kMaxIniWarnungen in file and line
// order (and in the order found within a line), the rest only counted. A
// warning's text is made only while it may be among those kept, so a file of
// millions of bad lines costs no string for each.
class Sammler {
public:
    // Only the address counts: Melden compares it with the address of the snapshot it is given, so
    // callers must pass the objects IniDateien hands out and not copies.
    explicit Sammler(const ProfilAbbild* erste) : erste_(erste) {}

    // Takes a callable instead of a finished text and calls it only if the warning is kept. The
    // call happens before Melden returns, so the callers' lambdas may capture locals by reference.
    template <class Text>
    void Melden(const ProfilAbbild& a, long zeile, const Text& text) {
        // folge_ goes up with each call, kept or not, so no two keys are equal and warnings on the
        // same line stay in the order they were found.
        const Schluessel k{&a == erste_ ? 0 : 1, zeile, folge_++};
        if (kept_.size() < kMaxIniWarnungen) {
            kept_.push_back({k, text()});
            std::push_heap(kept_.begin(), kept_.end(), Frueher);
            return;
        }
        ++weitere_;
        if (!(k < kept_.front().schluessel)) return;
        // the latest kept one gives way
        std::pop_heap(kept_.begin(), kept_.end(), Frueher);
        // pop_heap has moved the latest warning to the back, where it is overwritten; push_heap
        // then restores the heap that the next call relies on.
        kept_.back() = {k, text()};
        std::push_heap(kept_.begin(), kept_.end(), Frueher);
    }

    // Call it once, after the last Melden: sort_heap leaves an ascending list that is no longer a
    // heap, and the texts are moved out.
    IniPruefung Ergebnis() {
        std::sort_heap(kept_.begin(), kept_.end(), Frueher);
        IniPruefung p;
        p.zeilen.reserve(kept_.size());
        for (Gemeldet& g : kept_) p.zeilen.push_back(std::move(g.text));
        p.weitere = weitere_;
        return p;
    }

private:
    struct Schluessel {
        int datei;  // 0: the INI named first, 1: the file it leads to
        long zeile;
        std::size_t folge;
        bool operator<(const Schluessel& b) const {
            return datei != b.datei ? datei < b.datei : (zeile != b.zeile ? zeile < b.zeile : folge < b.folge);
        }
    };
    struct Gemeldet {
        Schluessel schluessel;
        // cppcheck-suppress unusedStructMember ; moved out in Ergebnis
        std::string text;
    };
    static bool Frueher(const Gemeldet& a, const Gemeldet& b) { return a.schluessel < b.schluessel; }

    const ProfilAbbild* erste_;
    std::vector<Gemeldet> kept_;  // a heap: the latest kept one on top
    std::size_t folge_ = 0, weitere_ = 0;
};

// The number of a value text as the hints read it (a sign, digits, a point).
std::optional<double> Zahl(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    // The sign is taken off by hand because from_chars accepts a minus but no plus.
    bool negativ = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negativ = t.front() == '-';
        t.remove_prefix(1);
    }
    // A second sign must stop here, otherwise from_chars would accept the minus in "+-5".
    if (t.empty() || t.front() == '-' || t.front() == '+') return std::nullopt;
    double x = 0;
    // The fixed format takes no exponent: in "1e5" the parse ends before the "e", and the test of
    // the end refuses the text.
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), x, std::chars_format::fixed);
    if (fehler != std::errc() || ende != t.data() + t.size()) return std::nullopt;
    // Negating keeps the sign of zero, so "-0" gives -0.0; the callers that add minutes need it.
    return negativ ? -x : x;
}

std::string ZahlZeigen(double x, int dezimalen) { return text::ZahlText(x, 1, static_cast<int16_t>(-dezimalen)); }

// Degrees, minutes and seconds ("52°31'", "52° 31' 12\"", UTF-8 or Windows-1252
// degree sign) as decimal degrees.
std::optional<double> GradMinuten(std::string_view t) {
    const std::size_t utf8 = t.find("\xC2\xB0");
    const std::size_t cp = t.find('\xB0');
    // The UTF-8 sign has to win: its second byte is B0, the same as the whole Windows-1252 sign,
    // so the second search also hits inside it, one byte too late.
    const std::size_t grad = utf8 != std::string_view::npos ? utf8 : cp;
    if (grad == std::string_view::npos) return std::nullopt;
    const auto g = Zahl(t.substr(0, grad));
    if (!g) return std::nullopt;
    // Skips the two bytes of the UTF-8 sign or the single one of Windows-1252. Minutes and seconds
    // are both optional after it.
    std::string_view rest = t.substr(grad + (utf8 != std::string_view::npos ? 2 : 1));
    double m = 0, s = 0;
    if (const std::size_t p = rest.find('\''); p != std::string_view::npos) {
        const auto mm = Zahl(rest.substr(0, p));
        if (!mm) return std::nullopt;
        m = *mm;
        rest.remove_prefix(p + 1);
    }
    if (const std::size_t p = rest.find('"'); p != std::string_view::npos) {
        const auto ss = Zahl(rest.substr(0, p));
        if (!ss) return std::nullopt;
        s = *ss;
        rest.remove_prefix(p + 1);
    }
    // Text left over refuses the whole value: "52°31" without the minute mark gives no hint, while
    // "52°" alone is 52.
    if (rest.find_first_not_of(' ') != std::string_view::npos) return std::nullopt;
    // Computed on the magnitude and signed afterwards: 52°31'12" is 52 + 31/60 + 12/3600 = 52.52,
    // and "-0°30'" becomes -0.5 because signbit also sees a negative zero.
    const double betrag = std::fabs(*g) + m / 60.0 + s / 3600.0;
    return std::signbit(*g) ? -betrag : betrag;
}

// A calendar date written where a Julian date belongs ("24.12.2026",
// "2026-12-24", "20261224" for the years 1900..2100): the Julian date of
// that day at 12 h UT; "" for any other text.
std::string DatumsHinweis(std::string_view w) {
    int a = 0, b = 0, c = 0, n = 0;
    const std::string s(w);
    int jahr = 0, monat = 0, tag = 0;
    // %n stores how many characters were consumed and does not count as a conversion, so the
    // result stays 3. Comparing it with the size refuses trailing text, as in "24.12.2026 x".
    if (std::sscanf(s.c_str(), "%d.%d.%d%n", &a, &b, &c, &n) == 3 && std::size_t(n) == s.size()) {
        tag = a, monat = b, jahr = c;
    } else if (std::sscanf(s.c_str(), "%d-%d-%d%n", &a, &b, &c, &n) == 3 && std::size_t(n) == s.size()) {
        jahr = a, monat = b, tag = c;
    } else if (s.size() == 8 && std::all_of(s.begin(), s.end(), [](char z) { return z >= '0' && z <= '9'; })) {
        // Eight digits at most, so stol can neither fail nor overflow. 20261224 splits into 2026,
        // 12 and 24; outside the span of years the three numbers stay 0 and the check below
        // refuses them.
        const long x = std::stol(s);
        if (x >= 19000101 && x <= 21001231) jahr = int(x / 10000), monat = int(x / 100 % 100), tag = int(x % 100);
    }
    // Also the exit when no form matched, since the year is then still 0.
    if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1 || tag > 31) return "";
    // Julian days begin at noon, so half a day added to the date gives a whole number: 24.12.2026
    // at 12 h is 2461399.
    const astro::JulDatum jd = astro::KalenderNachJD(static_cast<int16_t>(jahr), static_cast<int16_t>(monat),
                                                     static_cast<float>(tag) + 0.5F);
    char datum[32];
    std::snprintf(datum, sizeof datum, "%02d.%02d.%04d", tag, monat, jahr);
    return std::string(platform::Text(" (ein julianisches Datum, z. B. ", " (a Julian date, e.g. ")) +
           ZahlZeigen(static_cast<double>(jd), 1) + std::string(platform::Text(" f\xC3\xBCr den ", " for ")) + datum +
           ", 12 h UT)";
}

// The calendar date (Julian calendar before 15 October 1582, Gregorian from
// then on) of a Julian date of any year, as "TT.MM.JJJJ"; nullopt where the
// number is too large for one.
std::optional<std::string> KalenderText(long double jd) {
    // Written as a negated comparison so that NaN is refused as well. The limit also keeps the
    // integer conversions below in range and the year to ten digits, which fits the buffer.
    if (!(std::fabs(jd) < 1e12L)) return std::nullopt;
    // The civil day begins at midnight, half a day before the Julian day of the same number, hence
    // the added half before rounding down.
    const long double z = std::floor(jd + 0.5L);
    long double a = z;
    // From the first Gregorian day on, the dropped century leap days are added back so that the
    // Julian calendar arithmetic below fits. For 2451545, alpha is 15 and a = 2451545 + 1 + 15 - 3
    // = 2451558.
    if (z >= 2299161.0L) {
        const long double alpha = std::floor((z - 1867216.25L) / 36524.25L);
        a = z + 1 + alpha - std::floor(alpha / 4);
    }
    const long double b = a + 1524;
    // Continues the example: b = 2453082, c = 6715, d = 2452653, e = 14. The day is 429 - 428 = 1,
    // the month 14 - 13 = 1 and the year 6715 - 4715 = 2000, so the text is "01.01.2000".
    const long double c = std::floor((b - 122.1L) / 365.25L);
    const long double d = std::floor(365.25L * c);
    const long double e = std::floor((b - d) / 30.6001L);
    const long long tag = static_cast<long long>(b - d - std::floor(30.6001L * e));
    // The count of months starts in March, so January and February come out as 14 and 15 and
    // belong to the following calendar year; that is why the year has two offsets.
    const long long monat = static_cast<long long>(e < 14 ? e - 1 : e - 13);
    const long long jahr = static_cast<long long>(monat > 2 ? c - 4716 : c - 4715);
    char text[48];
    std::snprintf(text, sizeof text, "%02lld.%02lld.%lld", tag, monat, jahr);
    return std::string(text);
}

std::string AusserhalbText(long double jd) {
    // KalenderText gives nothing for numbers of 1e12 days and more, and the message then says so
    // in place of a date.
    const std::optional<std::string> datum = KalenderText(jd);
    return std::string(platform::Text("au\xC3\x9F" "erhalb der Jahre -4712 bis 9999 (",
                                      "outside the years -4712 to 9999 (")) +
           (datum ? *datum : std::string(platform::Text("kein Kalenderdatum", "no calendar date"))) + ")";
}

// A hint after "keine Zahl" for the forms people write instead of a decimal
// number; "" when none fits.
std::string ZahlHinweis(std::string_view schluessel, std::string_view w) {
    // a typographic minus (U+2212) or a no-break space (U+00A0) in a number
    if (w.find("\xE2\x88\x92") != std::string_view::npos || w.find("\xC2\xA0") != std::string_view::npos) {
        // Each hint below is given only if the repaired text really reads as a number or date, and
        // the first that fits is returned. A failed repair here is dropped, and the later tests
        // see the original text.
        std::string ascii;
        for (std::size_t i = 0; i < w.size(); ++i) {
            // substr shortens itself at the end of the text, so the comparison is valid for the
            // last bytes too. The index moves over the rest of the sequence, and the loop adds the
            // last step.
            if (w.substr(i, 3) == "\xE2\x88\x92") {
                ascii += '-';
                i += 2;
            } else if (w.substr(i, 2) == "\xC2\xA0") {
                ++i;
            } else {
                ascii += w[i];
            }
        }
        if (Zahl(ascii))
            return std::string(platform::Text(" (nur ASCII-Zeichen in Zahlen: ",
                                              " (ASCII characters only in numbers: ")) +
                   ascii + ")";
    }
    // a comment after the value
    if (const std::size_t p = w.find_first_of(";#"); p != std::string_view::npos && p > 0)
        if (const auto x = Zahl(w.substr(0, p)))
            return std::string(platform::Text(" (kein Kommentar hinter einem Wert: ", " (no comment after a value: ")) +
                   std::string(w.substr(0, w.find_last_not_of(' ', p - 1) + 1)) + ")";
    // a calendar date where a Julian date belongs
    if (GleichOhneFall(schluessel, "Startdat"))
        if (std::string h = DatumsHinweis(w); !h.empty()) return h;
    // hours and minutes
    if (w.find(':') != std::string_view::npos) {
        const std::size_t p = w.find(':');
        const auto h = Zahl(w.substr(0, p));
        const auto m = Zahl(w.substr(p + 1));
        // Negative minutes are refused, and the sign of the hours applies to both parts: "10:30"
        // gives 10.5, "-1:30" gives -1.5 and "-0:30" gives -0.5. "10:30:15" gets no hint, because
        // "30:15" is no number.
        if (h && m && *m >= 0) {
            const double stunden = std::signbit(*h) ? *h - *m / 60.0 : *h + *m / 60.0;
            return std::string(platform::Text(" (Stunden als Dezimalzahl: ", " (hours as a decimal number: ")) +
                   ZahlZeigen(stunden, 4) + ")";
        }
    }
    // degrees and minutes
    if (const auto g = GradMinuten(w))
        return std::string(platform::Text(" (Grad als Dezimalzahl: ", " (degrees as a decimal number: ")) +
               ZahlZeigen(*g, 4) + ")";
    // a point of the compass after the number
    if (w.size() > 1) {
        // Clearing bit 0x20 turns an ASCII small letter into its capital, so "n" and "N" are one
        // case. O counts as positive like E and N.
        const char r = static_cast<char>(w.back() & ~0x20);
        if (r == 'N' || r == 'S' || r == 'E' || r == 'W' || r == 'O') {
            // Must run before the test for a decimal comma, because "52,5N" has both; the comma is
            // replaced here too and the hint shows 52.5.
            std::string ziffern(w.substr(0, w.size() - 1));
            for (char& c : ziffern)
                if (c == ',') c = '.';
            if (const auto x = Zahl(ziffern)) {
                // The letter alone decides the sign: "13.4W" and "-13.4W" both give -13.4.
                const double v = (r == 'S' || r == 'W') ? -std::fabs(*x) : std::fabs(*x);
                return std::string(platform::Text(" (S\xC3\xBC" "den und Westen negativ: ", " (south and west are negative: ")) +
                       ZahlZeigen(v, 6) + ")";
            }
        }
    }
    // a decimal comma
    if (w.find(',') != std::string_view::npos) {
        std::string punkt(w);
        // Replaces each comma, so a text with two of them has two points afterwards, is no number
        // and gets no hint.
        std::replace(punkt.begin(), punkt.end(), ',', '.');
        if (Zahl(punkt)) return std::string(platform::Text(" (Dezimalpunkt statt Komma: ", " (decimal point, not comma: ")) + punkt + ")";
    }
    return "";
}

std::string Vorgabe(std::string_view text) {
    return std::string(platform::Text("es gilt die Vorgabe ", "using the default ")) + std::string(text);
}

// (e): UTF-16 (a byte-order mark, or every other byte NUL) or NUL bytes.
// TRUE when the file is UTF-16 and nothing else in it is worth looking at.
bool KeinText(Sammler& w, const ProfilAbbild& a) {
    const std::string_view t = a.Text();
    const std::size_t nul = t.find('\0');
    const bool bom = t.substr(0, 2) == "\xFF\xFE" || t.substr(0, 2) == "\xFE\xFF";
    if (nul == std::string_view::npos && !bom) return false;
    const std::string_view anfang = t.substr(0, 256);
    // Only the first 256 bytes are counted, at least one of them exists here. In UTF-16, ASCII
    // text has a NUL in every other byte, about half; a third is enough for the verdict. With 256
    // bytes that means 86 NULs (3 * 86 = 258), while 85 are too few (255).
    const auto nuls = std::count(anfang.begin(), anfang.end(), '\0');
    const bool utf16 = bom || 3 * static_cast<std::size_t>(nuls) >= anfang.size();
    IniStelle st{a.pfad(), 0, "", "", "", false};
    if (utf16) {
        w.Melden(a, 0, [&] {
            return WarnZeile(st, platform::Text("UTF-16-kodiert, keine Textdatei in UTF-8 oder Windows-1252",
                                                "UTF-16 encoded, not a text file in UTF-8 or Windows-1252"),
                             platform::Text("es gelten die Vorgaben (als UTF-8 speichern)",
                                            "using the defaults (save it as UTF-8)"));
        });
        return true;
    }
    // Lines count from 1: the line breaks before the first NUL, plus one. Later NUL bytes get no
    // warning of their own.
    st.zeile = static_cast<long>(std::count(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(nul), '\n')) + 1;
    w.Melden(a, st.zeile, [&] {
        return WarnZeile(st, platform::Text("NUL-Bytes: keine Textdatei", "NUL bytes: not a text file"),
                         platform::Text("die Zeilen werden gelesen, wie sie stehen", "its lines are read as they stand"));
    });
    // A few NUL bytes do not end the check; the caller goes on with the sections and keys.
    return false;
}

std::string InZeile(std::string_view de, std::string_view en, std::uint32_t zeile) {
    // The two texts passed in open a parenthesis, which is closed here.
    return std::string(platform::Text(de, en)) + std::to_string(zeile) + ")";
}

// (a) for one key line that is read: what is wrong with its value, and what
// is used instead; "" when nothing is. `regel`: how the key is read.
std::pair<std::string, std::string> WertBeurteilen(std::string_view wert_text, const Schluesselregel& regel,
                                                   const EinstellungsSatz& satz) {
    // Names the default held in regel, so the caller must have put in the one that applies to this
    // very line; WertePruefen does so for the body-dependent "ObjDarstell".
    const auto vorgabe_zahl = [&] { return Vorgabe(ZahlZeigen(regel.vorgabe, 6)); };
    const auto zu_gross = [&] {
        return std::pair<std::string, std::string>(
            platform::Text("zu gro\xC3\x9F f\xC3\xBCr diesen Schl\xC3\xBCssel", "too large for this key"), vorgabe_zahl());
    };
    const bool zeitraum = satz.Zeitraum.art != Zeitraumart::Keiner;
    switch (regel.art) {
        case Wertart::Wahrheitswert:
            // a period page has no second table; the night table is a period page's (a key set
            // away from its default where it has no effect)
            if (GleichOhneFall(regel.name, "Tabelle") && zeitraum && IniWahrheitswert(wert_text).value_or(false))
                return {std::string(platform::Text("keine zweite Tabelle auf einer Seite mit Zeitraum",
                                                   "no second table on a page with Zeitraum")),
                        std::string(platform::Text("wird nicht verwendet", "ignored"))};
            // (at its default the key is silent: the example INI holds every key at its default)
            if (GleichOhneFall(regel.name, "Naechte") && !zeitraum && !IniWahrheitswert(wert_text).value_or(true))
                return {std::string(platform::Text("die N\xC3\xA4" "chte stehen nur auf einer Seite mit Zeitraum",
                                                   "the night table is only on a page with Zeitraum")),
                        std::string(platform::Text("wird nicht verwendet", "ignored"))};
            if (IniWahrheitswert(wert_text)) return {};
            return {std::string(platform::Text("kein Wahrheitswert (1, 0, TRUE oder FALSE)",
                                               "not a boolean (1, 0, TRUE or FALSE)")),
                    Vorgabe(regel.vorgabe != 0 ? "1" : "0")};
        case Wertart::Zahl:
        case Wertart::Real48:
        case Wertart::Float:
        case Wertart::Int16: {
            // The same parser and the same cut as LeseIniReal, so a text is called no number
            // exactly when that read falls back to its default.
            const std::optional<double> x = IniZahl(wert_text.substr(0, kMaxWertLaenge));
            if (!x)
                return {std::string(platform::Text("keine Zahl", "not a number")) + ZahlHinweis(regel.name, wert_text),
                        vorgabe_zahl()};
            // Each kind below narrows wert as its type demands, and the range checks after it see
            // the narrowed value. Judging the raw number could report a limit that the stored
            // value keeps, or miss one that it breaks.
            double wert = *x;
            if (regel.art == Wertart::Real48) {
                // The fit is tested before the conversion, so Real48 is called only with a value
                // that has passed.
                if (!astro::Real48Passt(wert)) return zu_gross();
                wert = astro::Real48(wert);
            } else if (regel.art == Wertart::Float) {
                // Must precede the cast: converting a double beyond the range of float is
                // undefined behaviour.
                if (!(std::fabs(wert) <= static_cast<double>(std::numeric_limits<float>::max()))) return zu_gross();
                wert = static_cast<double>(static_cast<float>(wert));
            } else if (regel.art == Wertart::Int16) {
                // Rounds first and compares afterwards, as LeseIniInt does, so 32767.4 passes and
                // 32767.5 is too large.
                const double n = astro::RundeGerade(wert);
                if (n < -32768.0 || n > 32767.0) return zu_gross();
                // the comet entry without a comet to show
                if (GleichOhneFall(regel.name, "PlanetNr") && n == static_cast<double>(astro::Koerper::Komet) &&
                    satz.PlanetNr != static_cast<int16_t>(astro::Koerper::Komet))
                    return {std::string(platform::Text("kein Komet in [Komet] (Name oder brauchbare Bahnelemente)",
                                                       "no comet in [Komet] (a name or usable orbital elements)")),
                            std::string(platform::Text("es gilt 1 (Merkur)", "using 1 (Mercury)"))};
                wert = n;  // as the key is read
            }
            // a table date no calendar of the report can print
            if (GleichOhneFall(regel.name, "Startdat") && satz.DatSpeichern && !DatumDarstellbar(wert))
                return {AusserhalbText(wert) + DatumsHinweis(wert_text),
                        vorgabe_zahl() + " (" + KalenderText(regel.vorgabe).value_or("") + ")"};
            if (GleichOhneFall(regel.name, "DeltaTab") && satz.Tabelle && !DatumDarstellbar(satz.Startdat + wert))
                return {std::string(platform::Text("die zweite Tabelle l\xC3\xA4ge ", "the second table would lie ")) +
                            AusserhalbText(satz.Startdat + wert),
                        vorgabe_zahl()};
            // Comes after the two date checks, so a date that cannot be printed gets the message
            // with its calendar form rather than bare limits.
            if (!ImBereich(regel, wert)) {
                const std::string unten = ZahlZeigen(regel.unten, 6), oben = ZahlZeigen(regel.oben, 6);
                // With an open lower end the limit itself is not allowed, so the wording changes
                // from "not within" to "not more than ... and at most".
                return {regel.unten_offen
                            ? std::string(platform::Text("nicht gr\xC3\xB6\xC3\x9F" "er als ", "not more than ")) +
                                  unten + std::string(platform::Text(" und h\xC3\xB6" "chstens ", " and at most ")) + oben
                            : std::string(platform::Text("nicht zwischen ", "not within ")) + unten +
                                  std::string(platform::Text(" und ", " and ")) + oben,
                        vorgabe_zahl()};
            }
            if (GleichOhneFall(regel.name, "Ort.Hoehe") && !OrtsHoeheGilt(wert))
                return {std::string(platform::Text("H\xC3\xB6he au\xC3\x9F" "erhalb von 0 bis 9000 m",
                                                   "height outside 0 to 9000 m")),
                        std::string(platform::Text("es gilt 0", "using 0"))};
            // Unlike the findings above, this one leaves the value in use. A limit of 0 or less
            // means the key has none.
            if (regel.grenze > 0 && std::fabs(wert) > regel.grenze)
                return {std::string(platform::Text(regel.grenze_de, regel.grenze_en)),
                        std::string(platform::Text("wird so verwendet", "used as it is"))};
            return {};
        }
        case Wertart::Zeichensatz: {
            // With HTML an unknown name also gets the message about UTF-8, since an empty optional
            // differs from Utf8. A blank value is left to the test after it.
            const std::optional<Zeichensatz> z = ZeichensatzAusText(wert_text);
            // the HTML tables are UTF-8: another character set named is not used
            if (satz.Format == Tabellenform::Html && z != Zeichensatz::Utf8 &&
                !Trimmen(std::string(wert_text.substr(0, kMaxWertLaenge))).empty())
                return {std::string(platform::Text("Format = HTML schreibt UTF-8", "Format = HTML writes UTF-8")),
                        std::string(platform::Text("es gilt UTF-8", "using UTF-8"))};
            if (z) return {};
            return {std::string(platform::Text("unbekannter Zeichensatz (Windows-1252 oder UTF-8)",
                                               "unknown character set (Windows-1252 or UTF-8)")),
                    std::string(platform::Text("es gilt Windows-1252", "using Windows-1252"))};
        }
        case Wertart::Format:
            if (TabellenformAusText(wert_text)) return {};
            return {std::string(platform::Text("unbekanntes Format (PRE oder HTML)", "unknown format (PRE or HTML)")),
                    std::string(platform::Text("es gilt PRE", "using PRE"))};
        case Wertart::Genauigkeit:
            if (GenauigkeitAusText(wert_text)) return {};
            return {std::string(platform::Text("keine Genauigkeit (Entwurf oder hoch)", "no precision (Entwurf or hoch)")),
                    std::string(platform::Text("es gilt die Vorgabe Entwurf", "using the default Entwurf"))};
        case Wertart::Zeitzone:
            // The time-zone database is not asked again: an empty ZeitzonenName although the key
            // has a value shows that the settings found no such zone. A blank value is a choice,
            // not a mistake.
            if (Trimmen(std::string(wert_text.substr(0, kMaxWertLaenge))).empty() || !satz.ZeitzonenName.empty())
                return {};
            return {std::string(platform::Text(
                        "keine Zeitzone der Zeitzonen-Datenbank des Systems (Paket tzdata, /usr/share/zoneinfo)",
                        "not a zone of the system's time-zone database (package tzdata, /usr/share/zoneinfo)")),
                    std::string(platform::Text("es gelten BasisZeitzone und AutoSommerzeit",
                                               "using BasisZeitzone and AutoSommerzeit"))};
        case Wertart::Text:
            // the site's name is cut to its field
            if (GleichOhneFall(regel.name, "Ort.Name")) {
                const std::string wert(wert_text.substr(0, kMaxWertLaenge));
                // Counts in the encoding of the report: characters for UTF-8, and for Windows-1252
                // bytes, which are characters there. The byte length of the INI text would count
                // an umlaut in UTF-8 twice.
                const std::size_t zeichen = satz.Utf8Bericht ? platform::Utf8Laenge(platform::NachUtf8(wert))
                                                             : platform::Utf8NachCp1252(wert).size();
                if (zeichen > kMaxOrtName) {
                    // Shows what the settings kept instead of cutting again here; a name held in
                    // Windows-1252 is converted first, because warnings are UTF-8.
                    const std::string gekuerzt =
                        satz.Utf8Bericht ? satz.Ort.Name : platform::Cp1252NachUtf8(satz.Ort.Name);
                    return {std::string(platform::Text("l\xC3\xA4nger als 25 Zeichen", "longer than 25 characters")),
                            std::string(platform::Text("gek\xC3\xBCrzt auf \"", "cut to \"")) +
                                platform::Sichtbar(gekuerzt) + "\""};
                }
            }
            return {};
        case Wertart::Dateiname:
            // Nothing is judged here. The length of a file name has its own check,
            // DateinameZuLang, which gives an error and no warning.
            return {};
        case Wertart::Zeitformat:
            if (ZeitformatAusText(wert_text)) return {};
            return {std::string(platform::Text("kein Zeitformat (klassisch, 24h oder 12h)",
                                               "no time format (klassisch, 24h or 12h)")),
                    std::string(platform::Text("es gilt die Vorgabe klassisch", "using the default klassisch"))};
        case Wertart::Sprache:
            if (SpracheAusText(wert_text)) return {};
            return {std::string(platform::Text("keine Sprache des Berichts (de oder en)",
                                               "no language of the report (de or en)")),
                    std::string(platform::Text("es gilt die Vorgabe de", "using the default de"))};
        case Wertart::Zeitraum:
            if (ZeitraumAusText(wert_text)) return {};
            return {std::string(platform::Text("kein Zeitraum (Monat, Jahr oder 1 bis 3660 Tage)",
                                               "no period (Monat, Jahr or 1 to 3660 days)")),
                    std::string(platform::Text("es gilt die Seite eines Tages", "using the page of one date"))};
        case Wertart::Ereigniszeichen:
            if (EreigniszeichenAusText(wert_text)) return {};
            return {std::string(platform::Text("keine Ereigniszeichen (einfach oder deutlich)",
                                               "no event marks (einfach or deutlich)")),
                    std::string(platform::Text("es gilt die Vorgabe einfach", "using the default einfach"))};
        case Wertart::IcsInhalt: {
            std::vector<std::string> unbekannt;
            // Returns the contents it recognised and puts the other words into the list, so one
            // bad word does not discard the rest; the warning names both.
            const IcsInhalt inhalt = IcsInhaltAusText(wert_text, &unbekannt);
            if (unbekannt.empty()) return {};
            std::string woerter;
            for (const std::string& u : unbekannt)
                woerter += (woerter.empty() ? "\"" : ", \"") + platform::Sichtbar(u) + "\"";
            return {std::string(platform::Text("unbekannt (Sonne, Mond, Daemmerung, Ereignisse): ",
                                               "unknown (Sonne, Mond, Daemmerung, Ereignisse): ")) + woerter,
                    std::string(platform::Text("es gilt ", "using ")) + IcsInhaltText(inhalt)};
        }
    }
    // An empty first text is the sign for "nothing wrong" that WertePruefen tests.
    return {};
}

// Which bodies have the cell of a switch that only some have (werte::SpalteFuer).
std::string SpaltenKoerperText(werte::Spalte spalte) {
    // Supplies only the wording; whether a warning is due is decided by werte::SpalteFuer. The two
    // must agree: a column newly limited to some bodies would get the default text about the north
    // point until it has a case here.
    switch (spalte) {
        case werte::Spalte::Tageslaenge:
        case werte::Spalte::GoldeneStunde:
        case werte::Spalte::BlaueStunde:
            return std::string(platform::Text("nur die Sonne hat diese Spalte", "only the Sun has this column"));
        case werte::Spalte::Phasenname:
        case werte::Spalte::MondalterTage:
            return std::string(platform::Text("nur der Mond hat diese Spalte", "only the Moon has this column"));
        case werte::Spalte::Beleuchtung:
            return std::string(platform::Text("nur Sonne, Mond, Planeten und die Kometenzeile haben diese Spalte",
                                              "only the Sun, the Moon, the planets and the comet's line have this column"));
        default:
            return std::string(platform::Text("der Nordpunkt hat diese Spalte nicht",
                                              "the north point has no such column"));
    }
}

// (a) over the key lines of a file that are read: the main section and the
// bodies' sections of the file the settings come from (haupt), the [Ini]
// section of the file named (ini). Each key with the default the settings
// took for it: a body's "ObjDarstell" with the body's own.
void WertePruefen(Sammler& w, const ProfilAbbild& a, const EinstellungsSatz& satz, bool haupt, bool ini) {
    // Both vectors run parallel to a.Sektionen(), so an entry's section index leads straight to
    // its kind and body without comparing names for each line.
    std::vector<const astro::KoerperDaten*> koerper;  // of each section, or nullptr
    std::vector<Art> arten;
    koerper.reserve(a.Sektionen().size());
    arten.reserve(a.Sektionen().size());
    for (const ProfilAbbild::Sektion& s : a.Sektionen()) {
        // A repeated section is entered as unknown, and the switch below then skips its lines;
        // GelesenePruefen reports the repetition.
        arten.push_back(s.gilt ? SektionsArt(s.name) : Art::Unbekannt);
        koerper.push_back(arten.back() == Art::Koerper ? SektionsKoerper(s.name) : nullptr);
    }
    // the switches' names measured once, not for every key line
    struct Name {
        std::string_view name;
        const Schalter* schalter;
    };
    std::vector<Name> schalter_namen;
    for (const Schalter& sch : Schalterliste()) schalter_namen.push_back({sch.schluessel, &sch});
    for (const ProfilAbbild::Eintrag& e : a.Eintraege()) {
        // Lines before the first section and repeated keys have no influence on the settings, so
        // their values are not judged.
        if (e.sektion < 0 || !e.gilt) continue;
        const std::size_t k = static_cast<std::size_t>(e.sektion);
        // A placeholder: it is replaced wherever gelesen becomes true, and a line that stays
        // unread is skipped before regel is used.
        Schluesselregel regel{a.SchluesselVon(e), Wertart::Text, 0};
        bool gelesen = false;
        const Schalter* gefunden = nullptr;  // the switch of the key line
        // Besides its answer this sets regel and gefunden for the line. The rule is built on the
        // spot, because a switch may have a different default from one section to the next.
        const auto schalter = [&](bool sichtbar_vorgabe) {
            for (const Name& n : schalter_namen)
                if (GleichOhneFall(n.name, a.SchluesselVon(e))) {
                    const Schalter& sch = *n.schalter;
                    // Recognised by its member pointer, not by the spelling of its key. The other
                    // switches have the same default in each section.
                    const bool vorgabe = sch.feld == &JahrbuchOptionen::ObjDarstell ? sichtbar_vorgabe : sch.vorgabe;
                    regel = {n.name, Wertart::Wahrheitswert, vorgabe ? 1.0 : 0.0};
                    gefunden = &sch;
                    return true;
                }
            return false;
        };
        switch (arten[k]) {
            case Art::Ini:
                if (ini && GleichOhneFall(a.SchluesselVon(e), "UseWinDir")) {
                    regel = {"UseWinDir", Wertart::Wahrheitswert, 0};
                    gelesen = true;
                }
                break;
            case Art::Haupt:
                // False for a file that redirects: its main section is not read, so a bad value
                // there has no effect to warn about.
                if (!haupt) break;
                for (const Schluesselregel& r : HauptSchluessel())
                    if (GleichOhneFall(r.name, a.SchluesselVon(e))) {
                        regel = r;
                        gelesen = true;
                        break;
                    }
                // The switches come second: a name in HauptSchluessel keeps the rule given there.
                if (!gelesen) gelesen = schalter(true);
                break;
            case Art::Koerper:
                if (!haupt) break;
                gelesen = schalter(koerper[k]->sichtbar_vorgabe);
                if (!gelesen && GleichOhneFall(a.SchluesselVon(e), "MondTopozentrisch")) {
                    regel = {"MondTopozentrisch", Wertart::Wahrheitswert, 0};
                    gelesen = true;
                }
                break;
            case Art::Komet:  // its own checks (komet.h)
            case Art::Unbekannt:
                break;
        }
        if (!gelesen) continue;
        // One warning at most for each line: the column test below runs only if the value itself
        // is in order.
        std::pair<std::string, std::string> urteil = WertBeurteilen(a.WertVon(e), regel, satz);
        // a column switched on where the line's body has no such cell: the
        // body of a section, or the twilight table's object for the main one
        if (urteil.first.empty() && gefunden != nullptr && gefunden->spalte &&
            IniWahrheitswert(a.WertVon(e)).value_or(false)) {
            // For a body's section its own body decides, for the main section the object chosen in
            // the settings. If that object has no body data the pointer is null and the line
            // passes.
            const astro::KoerperDaten* fuer =
                arten[k] == Art::Koerper ? koerper[k]
                                         : astro::Objekt::AusNummer(satz.Objekt, satz.PlanetNr).Daten();
            if (fuer != nullptr && !werte::SpalteFuer(*gefunden->spalte, *fuer))
                urteil = {SpaltenKoerperText(*gefunden->spalte),
                          std::string(platform::Text("keine Spalte", "no column"))};
        }
        if (urteil.first.empty()) continue;
        // Reported under the snapshot it was found in, so that the Sammler can tell the named file
        // from the one it leads to.
        w.Melden(a, static_cast<long>(e.zeile),
                 [&] { return WarnZeile(StelleVon(a, e), urteil.first, urteil.second); });
    }
}

// The element key of [Komet] another name means (the English names, the
// usual symbols), else the nearest by spelling.
std::string KometVorschlag(std::string_view name) {
    struct Bedeutung {
        std::string_view name, schluessel;
    };
    constexpr Bedeutung kBedeutungen[] = {
        {"Node", "Knoten"},      {"AscNode", "Knoten"},   {"Peri", "Perihel"}, {"w", "Perihel"},
        {"ArgPeri", "Perihel"},  {"Incl", "i"},           {"Ecc", "e"},        {"Epoch", "Epoche"},
        {"Equinox", "Aequinoktium"}, {"Tp", "T"},         {"Slope", "G"},      {"Mag", "H"},
    };
    // The table is asked before the spelling: "w" and "Perihel" have no letter in common, so a
    // comparison of letters could not connect them.
    for (const Bedeutung& b : kBedeutungen)
        if (GleichOhneFall(name, b.name)) return std::string(b.schluessel);
    return Vorschlag(name, kKometSchluessel);
}

// (g) lines that are neither a section nor a key line: they are not read.
void FremdePruefen(Sammler& w, const ProfilAbbild& a) {
    using F = ProfilAbbild::Fremdzeile::Art;
    // Foreign lines are visited one at a time and not collected. The view f.text is used within
    // the same call, while Melden still has the callback's argument at hand.
    a.FremdzeilenDurchgehen([&](const ProfilAbbild::Fremdzeile& f) {
        w.Melden(a, static_cast<long>(f.zeile), [&] {
            std::string_view was;
            switch (f.art) {
                case F::OhneGleich:
                    was = platform::Text("weder Abschnitt noch Schl\xC3\xBCssel = Wert", "neither a section nor key = value");
                    break;
                case F::Raute:
                    was = platform::Text("ein Kommentar beginnt mit ; (nicht #)", "a comment begins with ; (not #)");
                    break;
                case F::OffenerAbschnitt:
                    was = platform::Text("Abschnitt ohne ]", "a section without ]");
                    break;
                case F::OhneSchluessel:
                    was = platform::Text("kein Schl\xC3\xBCssel vor =", "no key before =");
                    break;
            }
            const IniStelle st{a.pfad(), static_cast<long>(f.zeile), "", "", "", false};
            // appended piece by piece (g++ 12 warns falsely about "\"" + string here)
            std::string zeile(1, '"');
            // Cut first, made visible second, so the limit of 200 counts bytes of the file and not
            // those that Sichtbar returns.
            zeile += platform::Sichtbar(Gezeigt(f.text));
            zeile += "\": ";
            zeile += was;
            return WarnZeile(st, zeile, platform::Text("wird nicht gelesen", "ignored"));
        });
    });
}

// (b)..(d) and (g) of the file the settings are read from.
void GelesenePruefen(Sammler& w, const ProfilAbbild& a, bool umleitungsziel) {
    FremdePruefen(w, a);
    const std::vector<std::string> namen = SektionsNamen();
    // Views into namen, which therefore has to stay alive and unchanged until the end of the
    // function.
    const std::vector<std::string_view> sektionen(namen.begin(), namen.end());
    // the section that counts, by its name in lower case, for the names that
    // are repeated (a file of millions of sections needs no map of them all)
    std::unordered_map<std::string, const ProfilAbbild::Sektion*> geltende;
    // The map compares its keys exactly, so names must be brought to one case first. Only A to Z
    // are changed; other bytes stay as they are.
    const auto klein = [](std::string_view n) {
        std::string k(n);
        for (char& c : k)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return k;
    };
    for (const ProfilAbbild::Sektion& s : a.Sektionen())
        if (!s.gilt) geltende.emplace(klein(s.name), nullptr);
    if (!geltende.empty())
        for (const ProfilAbbild::Sektion& s : a.Sektionen())
            if (s.gilt)
                if (const auto it = geltende.find(klein(s.name)); it != geltende.end()) it->second = &s;
    // Indexed with the numeric value of Art, so the order must be that of the enumeration. Built
    // once here, since building a list for each key line would cost an allocation every time.
    const std::vector<std::string_view> kSchluessel[] = {SchluesselVon(Art::Unbekannt), SchluesselVon(Art::Ini),
                                                         SchluesselVon(Art::Haupt), SchluesselVon(Art::Koerper),
                                                         SchluesselVon(Art::Komet)};
    const auto stelle = [&a](const ProfilAbbild::Sektion& s) {
        return IniStelle{a.pfad(), static_cast<long>(s.zeile), std::string(s.name), "", "", false};
    };
    for (const ProfilAbbild::Sektion& s : a.Sektionen()) {
        if (!s.gilt) {
            w.Melden(a, static_cast<long>(s.zeile), [&] {
                const auto it = geltende.find(klein(s.name));
                // The null test guards the line number below: 0 is printed if no section that
                // counts was found.
                const ProfilAbbild::Sektion* erste = it != geltende.end() ? it->second : nullptr;
                return WarnZeile(stelle(s),
                                 InZeile("wiederholter Abschnitt (zuerst in Zeile ", "repeated section (first in line ",
                                         erste != nullptr ? erste->zeile : 0),
                                 platform::Text("diese Wiederholung wird nicht gelesen", "this copy is ignored"));
            });
        } else if (SektionsArt(s.name) == Art::Unbekannt) {
            w.Melden(a, static_cast<long>(s.zeile), [&] {
                // The limit passed on for a suggestion grows with the name: up to 8 characters it
                // is 2, for 12 characters it is 4.
                const int grenze = std::max(2, static_cast<int>(s.name.size()) / 3);
                const std::string v = Vorschlag(s.name, sektionen, grenze);
                std::string was(platform::Text("unbekannter Abschnitt", "unknown section"));
                if (!v.empty()) was += std::string(platform::Text(" (gemeint: [", " (did you mean [")) + v + "]?)";
                return WarnZeile(stelle(s), was,
                                 platform::Text("seine Schl\xC3\xBCssel werden nicht gelesen", "its keys are ignored"));
            });
        }
    }
    // each section's kind once, not once for each of its keys
    std::vector<Art> arten;
    arten.reserve(a.Sektionen().size());
    for (const ProfilAbbild::Sektion& s : a.Sektionen()) arten.push_back(SektionsArt(s.name));
    for (const ProfilAbbild::Eintrag& e : a.Eintraege()) {
        // The quick way out for a line without any finding. The tests after it take the same
        // conditions apart again to find the reason for the warning, so the two have to be changed
        // together.
        if (e.sektion >= 0) {
            const std::size_t k = static_cast<std::size_t>(e.sektion);
            const Art art = arten[k];
            // a key that is read, the first of its name: nothing to say (most lines)
            if (a.Sektionen()[k].gilt && e.gilt && art != Art::Unbekannt && !(art == Art::Ini && umleitungsziel) &&
                Enthalten(kSchluessel[static_cast<int>(art)], a.SchluesselVon(e)))
                continue;
        }
        const long zeile = static_cast<long>(e.zeile);
        // Has to come before the section index is used as a subscript, because it is negative
        // here.
        if (e.sektion < 0) {
            w.Melden(a, zeile, [&] {
                return WarnZeile(StelleVon(a, e),
                                 platform::Text("steht vor dem ersten Abschnitt", "stands before the first section"),
                                 platform::Text("wird nicht gelesen", "ignored"));
            });
            continue;
        }
        const ProfilAbbild::Sektion& s = a.Sektionen()[static_cast<std::size_t>(e.sektion)];
        const Art art = arten[static_cast<std::size_t>(e.sektion)];
        if (!s.gilt || art == Art::Unbekannt) continue;  // the section's own warning covers it
        // In the target of a redirection even a correct [Ini] key has no effect, so this reason is
        // given before the name of the key is looked at.
        if (art == Art::Ini && umleitungsziel) {
            w.Melden(a, zeile, [&] {
                return WarnZeile(StelleVon(a, e),
                                 platform::Text("die Umleitung wird nur einmal verfolgt", "a redirection is followed once"),
                                 platform::Text("wird nicht gelesen", "ignored"));
            });
            continue;
        }
        const std::vector<std::string_view>& bekannte = kSchluessel[static_cast<int>(art)];
        // Unknown names are sorted out before repetitions, so an unknown key that occurs twice is
        // reported as unknown both times.
        if (!Enthalten(bekannte, a.SchluesselVon(e))) {
            w.Melden(a, zeile, [&] {
                std::string was(platform::Text("unbekannter Schl\xC3\xBCssel", "unknown key"));
                const std::string v = art == Art::Komet ? KometVorschlag(a.SchluesselVon(e))
                                                        : Vorschlag(a.SchluesselVon(e), bekannte);
                // A suggestion takes precedence; the note that the key belongs to the main section
                // is added only when no similar name was found.
                if (!v.empty()) {
                    was += std::string(platform::Text(" (gemeint: ", " (did you mean ")) + v + "?)";
                } else {
                    // a key of another section
                    if (art != Art::Haupt && Enthalten(kSchluessel[static_cast<int>(Art::Haupt)], a.SchluesselVon(e)))
                        was += std::string(platform::Text(" (gilt nur in [", " (read only in [")) + kHauptSektion + "])";
                }
                return WarnZeile(StelleVon(a, e), was, platform::Text("wird nicht gelesen", "ignored"));
            });
        } else if (!e.gilt) {
            w.Melden(a, zeile, [&] {
                // Finden answers with the entry that is read, whose line the warning names. The
                // search sits inside the callable, so it is made only for a warning that is kept.
                const ProfilAbbild::Eintrag* erster = a.Finden(s.name, a.SchluesselVon(e));
                return WarnZeile(StelleVon(a, e),
                                 InZeile("wiederholter Schl\xC3\xBCssel (zuerst in Zeile ", "repeated key (first in line ",
                                         erster != nullptr ? erster->zeile : 0),
                                 platform::Text("dieser Wert wird nicht gelesen", "this value is ignored"));
            });
        }
    }
}

// A file that redirects: its keys are not read, but those of its [Ini].
void UmleitendePruefen(Sammler& w, const ProfilAbbild& a, const ProfilAbbild& ziel) {
    FremdePruefen(w, a);
    for (const ProfilAbbild::Sektion& s : a.Sektionen()) {
        // Only a repeated [Ini] gets a warning for the section as a whole; the other sections are
        // covered by the warnings for their key lines below.
        if (s.gilt || SektionsArt(s.name) != Art::Ini) continue;
        w.Melden(a, static_cast<long>(s.zeile), [&] {
            const IniStelle st{a.pfad(), static_cast<long>(s.zeile), std::string(s.name), "", "", false};
            return WarnZeile(st, platform::Text("wiederholter Abschnitt", "repeated section"),
                             platform::Text("diese Wiederholung wird nicht gelesen", "this copy is ignored"));
        });
    }
    const std::vector<std::string_view> ini = SchluesselVon(Art::Ini);
    for (const ProfilAbbild::Eintrag& e : a.Eintraege()) {
        const long zeile = static_cast<long>(e.zeile);
        // Null for a line before the first section, so the conditions below test the pointer
        // first; such a line ends up at the last warning like the keys of other sections.
        const ProfilAbbild::Sektion* s = e.sektion < 0 ? nullptr : &a.Sektionen()[static_cast<std::size_t>(e.sektion)];
        if (s != nullptr && s->gilt && SektionsArt(s->name) == Art::Ini) {
            if (!Enthalten(ini, a.SchluesselVon(e))) {
                w.Melden(a, zeile, [&] {
                    std::string was(platform::Text("unbekannter Schl\xC3\xBCssel", "unknown key"));
                    const std::string v = Vorschlag(a.SchluesselVon(e), ini);
                    if (!v.empty()) was += std::string(platform::Text(" (gemeint: ", " (did you mean ")) + v + "?)";
                    return WarnZeile(StelleVon(a, e), was, platform::Text("wird nicht gelesen", "ignored"));
                });
            } else if (!e.gilt) {
                w.Melden(a, zeile, [&] {
                    const ProfilAbbild::Eintrag* erster = a.Finden(s->name, a.SchluesselVon(e));
                    return WarnZeile(StelleVon(a, e),
                                     InZeile("wiederholter Schl\xC3\xBCssel (zuerst in Zeile ", "repeated key (first in line ",
                                             erster != nullptr ? erster->zeile : 0),
                                     platform::Text("dieser Wert wird nicht gelesen", "this value is ignored"));
                });
            }
            continue;
        }
        // Lines of a repeated [Ini] are covered by the warning for that section above.
        if (s != nullptr && !s->gilt && SektionsArt(s->name) == Art::Ini) continue;
        // The last warning says that the settings come from the target, which would be untrue if
        // the target was not read.
        if (ziel.zustand() != ProfilAbbild::Zustand::Gelesen) continue;  // (f) says it
        w.Melden(a, zeile, [&] {
            return WarnZeile(StelleVon(a, e),
                             std::string(platform::Text("die Datei leitet um ([Ini] IniFile)", "the file redirects ([Ini] IniFile)")),
                             std::string(platform::Text("wird nicht gelesen, die Einstellungen kommen aus \xE2\x80\x9E",
                                                        "ignored, the settings come from \"")) +
                                 platform::Sichtbar(ziel.pfad()) + std::string(platform::Text("\xE2\x80\x9C", "\"")));
        });
    }
}

}  // namespace

// This query and the two after it answer from the same tables as the checks, so a name accepted
// here is one the checks do not call unknown.
bool SektionBekannt(std::string_view sektion) { return SektionsArt(sektion) != Art::Unbekannt; }

std::vector<std::string_view> BekannteSchluessel(std::string_view sektion) { return SchluesselVon(SektionsArt(sektion)); }

bool SchluesselBekannt(std::string_view sektion, std::string_view schluessel) {
    // False for a key of an unknown section, whose list is empty.
    return Enthalten(SchluesselVon(SektionsArt(sektion)), schluessel);
}

// The order of the passes shows only within a line, where the finding about a value precedes one
// about the structure; otherwise the Sammler sorts by file and line.
IniPruefung IniPruefen(const IniDateien& dateien, const EinstellungsSatz& satz) {
    const ProfilAbbild& erste = dateien.Erste();
    const ProfilAbbild& ziel = dateien.Abbild();
    // Without a redirection ziel is the same object as erste, so the findings carry file number 0;
    // with one, those of the target follow as file 1.
    Sammler w(&erste);
    // (a): the values as the settings took them
    if (dateien.Umgeleitet()) {
        // The two flags divide the work: from the file that redirects only [Ini] is judged, from
        // the target only the main section and the bodies' sections.
        WertePruefen(w, erste, satz, false, true);
        WertePruefen(w, ziel, satz, true, false);
    } else {
        WertePruefen(w, ziel, satz, true, true);
    }

    if (dateien.Umgeleitet()) {
        // (f) a redirection to nothing
        if (ziel.zustand() == ProfilAbbild::Zustand::Fehlt) {
            if (const ProfilAbbild::Eintrag* e = erste.Finden(kIniSektion, "IniFile")) {
                w.Melden(erste, static_cast<long>(e->zeile), [&] {
                    // An empty path means that the redirection led to no file name at all, and the
                    // message then names the missing directory instead of a missing file.
                    const std::string wohin = ziel.pfad().empty() ? std::string(erste.WertVon(*e)) : ziel.pfad();
                    const std::string was =
                        ziel.pfad().empty()
                            ? std::string(platform::Text(
                                  "kein Konfigurationsverzeichnis f\xC3\xBCr UseWinDir (XDG_CONFIG_HOME, HOME)",
                                  "no configuration directory for UseWinDir (XDG_CONFIG_HOME, HOME)"))
                            : std::string(platform::Text("die Datei \xE2\x80\x9E", "there is no file \"")) +
                                  platform::Sichtbar(wohin) + std::string(platform::Text("\xE2\x80\x9C gibt es nicht", "\""));
                    return WarnZeile(StelleVon(erste, *e), was,
                                     platform::Text("es gelten die Vorgaben", "using the defaults"));
                });
            }
        }
        // KeinText reports its finding itself and is true for UTF-16, where splitting into lines
        // and keys would only yield a flood of meaningless warnings.
        if (!KeinText(w, erste)) UmleitendePruefen(w, erste, ziel);
        // The state is tested first, so a target without content is not examined as text; its
        // absence has been reported above.
        if (ziel.zustand() == ProfilAbbild::Zustand::Gelesen && !KeinText(w, ziel)) GelesenePruefen(w, ziel, true);
    } else if (ziel.zustand() == ProfilAbbild::Zustand::Gelesen && !KeinText(w, ziel)) {
        GelesenePruefen(w, ziel, false);
    }
    return w.Ergebnis();
}

std::string WeitereWarnungenText(std::size_t anzahl) {
    // Singular and plural differ in both languages, and only the exact count 1 takes the singular.
    const bool eine = anzahl == 1;
    return std::to_string(anzahl) +
           std::string(platform::Text(eine ? " weitere Warnung zur INI-Datei wird nicht gezeigt"
                                           : " weitere Warnungen zur INI-Datei werden nicht gezeigt",
                                      eine ? " more warning about the INI file is not shown"
                                           : " more warnings about the INI file are not shown"));
}

}  // namespace settings
