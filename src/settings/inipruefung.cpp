#include "settings/inipruefung.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "astro/kalender.h"
#include "astro/koerper.h"
#include "platform/nachricht.h"
#include "platform/profil.h"
#include "platform/sprache.h"
#include "settings/einstellungen.h"
#include "settings/ini.h"
#include "settings/spalten.h"
#include "settings/warnungen.h"
#include "text/texte.h"

namespace settings {

namespace {

using platform::ProfilAbbild;

constexpr std::size_t kMaxGezeigterWert = 200;  // bytes of a value a warning shows
constexpr double kMaxBreite = 90.0;             // [deg]
constexpr double kMaxLaenge = 180.0;            // [deg]
constexpr double kMaxZone = 14.0;               // [h]: the zones of the Earth reach UT-12 .. UT+14
constexpr std::string_view kIniSektion = "Ini";
constexpr std::string_view kKometSektion = "Komet";

// The keys of the main section besides the column switches.
constexpr std::string_view kHauptSchluessel[] = {
    "DatSpeichern", "Ort.Name",    "Ort.Laenge",  "Ort.Breite", "Tabelle",       "Startdat",
    "DeltaTab",     "BasisZeitzone", "AutoSommerzeit", "Aequinokt", "AequinTag", "Objekt",
    "PlanetNr",     "DaemmTiefe",  "EchoOutput",  "Ausgabefile", "Startfile",    "Endfile",
    "MondTopozentrisch", "ZeitzonenName", "Zeichensatz", "Genauigkeit",
};
// The elements of the comet or minor planet.
constexpr std::string_view kKometSchluessel[] = {
    "Name", "T", "q", "e", "i", "Knoten", "Perihel", "Aequinoktium", "H", "K", "Epoche", "M", "a", "G", "MPC",
};
constexpr std::string_view kIniSchluessel[] = {"IniFile", "UseWinDir"};

// Equal but for ASCII case (an edit distance of 0, without the distance's
// table: this runs for every key line against every known key).
bool Gleich(std::string_view a, std::string_view b) {
    const auto klein = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (klein(a[i]) != klein(b[i])) return false;
    return true;
}

enum class Art { Unbekannt, Ini, Haupt, Koerper, Komet };

Art SektionsArt(std::string_view name) {
    if (Gleich(name, kIniSektion)) return Art::Ini;
    if (Gleich(name, kHauptSektion)) return Art::Haupt;
    if (Gleich(name, kKometSektion)) return Art::Komet;
    const std::string_view vorsatz = kSektionsVorsatz;
    if (name.size() > vorsatz.size() && Gleich(name.substr(0, vorsatz.size()), vorsatz)) {
        const std::string_view koerper = name.substr(vorsatz.size());
        for (int k = static_cast<int>(astro::Koerper::Sonne); k <= static_cast<int>(astro::Koerper::Komet); ++k)
            if (Gleich(koerper, astro::Daten(static_cast<astro::Koerper>(k)).name)) return Art::Koerper;
    }
    return Art::Unbekannt;
}

std::vector<std::string> SektionsNamen() {
    std::vector<std::string> n{std::string(kIniSektion), kHauptSektion, std::string(kKometSektion)};
    for (int k = static_cast<int>(astro::Koerper::Sonne); k <= static_cast<int>(astro::Koerper::Komet); ++k)
        n.push_back(std::string(kSektionsVorsatz) + astro::Daten(static_cast<astro::Koerper>(k)).name);
    return n;
}

std::vector<std::string_view> SchluesselVon(Art art) {
    std::vector<std::string_view> s;
    const auto schalter = [&s] {
        for (const Schalter& k : Schalterliste()) s.push_back(k.schluessel);
    };
    switch (art) {
        case Art::Ini: s.assign(std::begin(kIniSchluessel), std::end(kIniSchluessel)); break;
        case Art::Komet: s.assign(std::begin(kKometSchluessel), std::end(kKometSchluessel)); break;
        case Art::Haupt:
            s.assign(std::begin(kHauptSchluessel), std::end(kHauptSchluessel));
            schalter();
            break;
        case Art::Koerper:
            schalter();
            s.push_back("MondTopozentrisch");
            break;
        case Art::Unbekannt: break;
    }
    return s;
}

bool Enthalten(std::span<const std::string_view> liste, std::string_view name) {
    return std::any_of(liste.begin(), liste.end(), [name](std::string_view k) { return Gleich(k, name); });
}

// A value as a warning shows it: at most kMaxGezeigterWert bytes, not cut
// inside a UTF-8 character.
std::string Gezeigt(std::string_view wert) {
    if (wert.size() <= kMaxGezeigterWert) return std::string(wert);
    std::size_t n = kMaxGezeigterWert;
    while (n > 0 && (static_cast<unsigned char>(wert[n]) & 0xC0) == 0x80) --n;
    return std::string(wert.substr(0, n)) + "...";
}

std::string_view SektionVon(const ProfilAbbild& a, const ProfilAbbild::Eintrag& e) {
    return e.sektion < 0 ? std::string_view() : a.Sektionen()[static_cast<std::size_t>(e.sektion)].name;
}

IniStelle StelleVon(const ProfilAbbild& a, const ProfilAbbild::Eintrag& e) {
    return IniStelle{a.pfad(), static_cast<long>(e.zeile), std::string(SektionVon(a, e)),
                     std::string(e.schluessel), Gezeigt(e.wert), true};
}

// Keeps the warning (once for each `wo`); writes it at once when the list was
// written before.
void Melden(const ProfilAbbild& a, long zeile, const void* wo, std::string text) {
    IniZustand& lauf = IniLauf();
    IniWarnungen& w = lauf.warnungen;
    if (wo != nullptr && !w.gewarnt.insert(wo).second) return;
    w.liste.push_back({&a == lauf.erste ? 0 : 1, zeile, wo, std::move(text)});
    if (w.geprueft) platform::Nachricht(w.liste.back().text);
}

// The number of a value text as the hints read it (a sign, digits, a point).
std::optional<double> Zahl(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    bool negativ = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negativ = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty() || t.front() == '-' || t.front() == '+') return std::nullopt;
    double x = 0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), x, std::chars_format::fixed);
    if (fehler != std::errc() || ende != t.data() + t.size()) return std::nullopt;
    return negativ ? -x : x;
}

std::string ZahlZeigen(double x, int dezimalen) { return text::ZahlText(x, 1, static_cast<int16_t>(-dezimalen)); }

// Degrees, minutes and seconds ("52°31'", "52° 31' 12\"", UTF-8 or Windows-1252
// degree sign) as decimal degrees.
std::optional<double> GradMinuten(std::string_view t) {
    const std::size_t utf8 = t.find("\xC2\xB0");
    const std::size_t cp = t.find('\xB0');
    const std::size_t grad = utf8 != std::string_view::npos ? utf8 : cp;
    if (grad == std::string_view::npos) return std::nullopt;
    const auto g = Zahl(t.substr(0, grad));
    if (!g) return std::nullopt;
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
    if (rest.find_first_not_of(' ') != std::string_view::npos) return std::nullopt;
    const double betrag = std::fabs(*g) + m / 60.0 + s / 3600.0;
    return std::signbit(*g) ? -betrag : betrag;
}

// A hint after "keine Zahl" for the forms people write instead of a decimal
// number; "" when none fits.
std::string ZahlHinweis(std::string_view schluessel, std::string_view w) {
    // a comment after the value
    if (const std::size_t p = w.find_first_of(";#"); p != std::string_view::npos && p > 0)
        if (const auto x = Zahl(w.substr(0, p)))
            return std::string(platform::Text(" (kein Kommentar hinter einem Wert: ", " (no comment after a value: ")) +
                   std::string(w.substr(0, w.find_last_not_of(' ', p - 1) + 1)) + ")";
    // a calendar date where a Julian date belongs
    if (Gleich(schluessel, "Startdat")) {
        int a = 0, b = 0, c = 0, n = 0;
        const std::string s(w);
        int jahr = 0, monat = 0, tag = 0;
        if (std::sscanf(s.c_str(), "%d.%d.%d%n", &a, &b, &c, &n) == 3 && std::size_t(n) == s.size())
            tag = a, monat = b, jahr = c;
        else if (std::sscanf(s.c_str(), "%d-%d-%d%n", &a, &b, &c, &n) == 3 && std::size_t(n) == s.size())
            jahr = a, monat = b, tag = c;
        if (jahr >= 1 && jahr <= 9999 && monat >= 1 && monat <= 12 && tag >= 1 && tag <= 31) {
            const astro::JulDatum jd = astro::KalenderNachJD(static_cast<int16_t>(jahr), static_cast<int16_t>(monat),
                                                             static_cast<float>(tag) + 0.5F);
            char datum[32];
            std::snprintf(datum, sizeof datum, "%02d.%02d.%04d", tag, monat, jahr);
            return std::string(platform::Text(" (ein julianisches Datum, z. B. ", " (a Julian date, e.g. ")) +
                   ZahlZeigen(static_cast<double>(jd), 1) + std::string(platform::Text(" f\xC3\xBCr den ", " for ")) + datum +
                   ", 12 h UT)";
        }
    }
    // hours and minutes
    if (w.find(':') != std::string_view::npos) {
        const std::size_t p = w.find(':');
        const auto h = Zahl(w.substr(0, p));
        const auto m = Zahl(w.substr(p + 1));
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
        const char r = static_cast<char>(w.back() & ~0x20);
        if (r == 'N' || r == 'S' || r == 'E' || r == 'W' || r == 'O') {
            std::string ziffern(w.substr(0, w.size() - 1));
            for (char& c : ziffern)
                if (c == ',') c = '.';
            if (const auto x = Zahl(ziffern)) {
                const double v = (r == 'S' || r == 'W') ? -std::fabs(*x) : std::fabs(*x);
                return std::string(platform::Text(" (S\xC3\xBC" "den und Westen negativ: ", " (south and west are negative: ")) +
                       ZahlZeigen(v, 6) + ")";
            }
        }
    }
    // a decimal comma
    if (w.find(',') != std::string_view::npos) {
        std::string punkt(w);
        std::replace(punkt.begin(), punkt.end(), ',', '.');
        if (Zahl(punkt)) return std::string(platform::Text(" (Dezimalpunkt statt Komma: ", " (decimal point, not comma: ")) + punkt + ")";
    }
    return "";
}

std::string Vorgabe(std::string_view text) {
    return std::string(platform::Text("es gilt die Vorgabe ", "using the default ")) + std::string(text);
}

const ProfilAbbild::Eintrag* PruefbarerEintrag(const std::string& sektion, const std::string& schluessel) {
    if (Gleich(sektion, kKometSektion)) return nullptr;  // its own checks
    return IniAbbild().Finden(sektion, schluessel);
}

// (e): UTF-16 (a byte-order mark, or every other byte NUL) or NUL bytes.
// TRUE when the file is UTF-16 and nothing else in it is worth looking at.
bool KeinText(const ProfilAbbild& a) {
    const std::string_view t = a.Text();
    const std::size_t nul = t.find('\0');
    const bool bom = t.substr(0, 2) == "\xFF\xFE" || t.substr(0, 2) == "\xFE\xFF";
    if (nul == std::string_view::npos && !bom) return false;
    const std::string_view anfang = t.substr(0, 256);
    const auto nuls = std::count(anfang.begin(), anfang.end(), '\0');
    const bool utf16 = bom || 3 * static_cast<std::size_t>(nuls) >= anfang.size();
    IniStelle st{a.pfad(), 0, "", "", "", false};
    if (utf16) {
        Melden(a, 0, &a,
               WarnZeile(st, platform::Text("UTF-16-kodiert, keine Textdatei in UTF-8 oder Windows-1252",
                                  "UTF-16 encoded, not a text file in UTF-8 or Windows-1252"),
                         platform::Text("es gelten die Vorgaben (als UTF-8 speichern)", "using the defaults (save it as UTF-8)")));
        return true;
    }
    st.zeile = static_cast<long>(std::count(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(nul), '\n')) + 1;
    Melden(a, st.zeile, &a,
           WarnZeile(st, platform::Text("NUL-Bytes: keine Textdatei", "NUL bytes: not a text file"),
                     platform::Text("die Zeilen werden gelesen, wie sie stehen", "its lines are read as they stand")));
    return false;
}

std::string InZeile(std::string_view de, std::string_view en, std::uint32_t zeile) {
    return std::string(platform::Text(de, en)) + std::to_string(zeile) + ")";
}

// (b)..(d) of the file the settings are read from.
void GelesenePruefen(const ProfilAbbild& a, bool umleitungsziel) {
    const std::vector<std::string> namen = SektionsNamen();
    const std::vector<std::string_view> sektionen(namen.begin(), namen.end());
    // the section that counts, by its name in lower case
    std::unordered_map<std::string, const ProfilAbbild::Sektion*> geltende;
    const auto klein = [](std::string_view n) {
        std::string k(n);
        for (char& c : k)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return k;
    };
    for (const ProfilAbbild::Sektion& s : a.Sektionen())
        if (s.gilt) geltende.emplace(klein(s.name), &s);
    const std::vector<std::string_view> kSchluessel[] = {SchluesselVon(Art::Unbekannt), SchluesselVon(Art::Ini),
                                                         SchluesselVon(Art::Haupt), SchluesselVon(Art::Koerper),
                                                         SchluesselVon(Art::Komet)};
    for (const ProfilAbbild::Sektion& s : a.Sektionen()) {
        IniStelle st{a.pfad(), static_cast<long>(s.zeile), std::string(s.name), "", "", false};
        if (!s.gilt) {
            const auto it = geltende.find(klein(s.name));
            const ProfilAbbild::Sektion* erste = it != geltende.end() ? it->second : nullptr;
            Melden(a, st.zeile, &s,
                   WarnZeile(st, InZeile("wiederholter Abschnitt (zuerst in Zeile ", "repeated section (first in line ",
                                         erste != nullptr ? erste->zeile : 0),
                             platform::Text("diese Wiederholung wird nicht gelesen", "this copy is ignored")));
        } else if (SektionsArt(s.name) == Art::Unbekannt) {
            const int grenze = std::max(2, static_cast<int>(s.name.size()) / 3);
            const std::string v = Vorschlag(s.name, sektionen, grenze);
            std::string was(platform::Text("unbekannter Abschnitt", "unknown section"));
            if (!v.empty()) was += std::string(platform::Text(" (gemeint: [", " (did you mean [")) + v + "]?)";
            Melden(a, st.zeile, &s, WarnZeile(st, was, platform::Text("seine Schl\xC3\xBCssel werden nicht gelesen", "its keys are ignored")));
        }
    }
    // each section's kind once, not once for each of its keys
    std::vector<Art> arten;
    arten.reserve(a.Sektionen().size());
    for (const ProfilAbbild::Sektion& s : a.Sektionen()) arten.push_back(SektionsArt(s.name));
    for (const ProfilAbbild::Eintrag& e : a.Eintraege()) {
        if (e.sektion >= 0) {
            const std::size_t k = static_cast<std::size_t>(e.sektion);
            const Art art = arten[k];
            // a key that is read, the first of its name: nothing to say (most lines)
            if (a.Sektionen()[k].gilt && e.gilt && art != Art::Unbekannt && !(art == Art::Ini && umleitungsziel) &&
                Enthalten(kSchluessel[static_cast<int>(art)], e.schluessel))
                continue;
        }
        const IniStelle st = StelleVon(a, e);
        if (e.sektion < 0) {
            Melden(a, st.zeile, &e,
                   WarnZeile(st, platform::Text("steht vor dem ersten Abschnitt", "stands before the first section"),
                             platform::Text("wird nicht gelesen", "ignored")));
            continue;
        }
        const ProfilAbbild::Sektion& s = a.Sektionen()[static_cast<std::size_t>(e.sektion)];
        const Art art = arten[static_cast<std::size_t>(e.sektion)];
        if (!s.gilt || art == Art::Unbekannt) continue;  // the section's own warning covers it
        if (art == Art::Ini && umleitungsziel) {
            Melden(a, st.zeile, &e,
                   WarnZeile(st, platform::Text("die Umleitung wird nur einmal verfolgt", "a redirection is followed once"),
                             platform::Text("wird nicht gelesen", "ignored")));
            continue;
        }
        const std::vector<std::string_view>& bekannte = kSchluessel[static_cast<int>(art)];
        if (!Enthalten(bekannte, e.schluessel)) {
            std::string was(platform::Text("unbekannter Schl\xC3\xBCssel", "unknown key"));
            const std::string v = Vorschlag(e.schluessel, bekannte);
            if (!v.empty()) {
                was += std::string(platform::Text(" (gemeint: ", " (did you mean ")) + v + "?)";
            } else {
                // a key of another section
                if (art != Art::Haupt && Enthalten(kSchluessel[static_cast<int>(Art::Haupt)], e.schluessel))
                    was += std::string(platform::Text(" (gilt nur in [", " (read only in [")) + kHauptSektion + "])";
            }
            Melden(a, st.zeile, &e, WarnZeile(st, was, platform::Text("wird nicht gelesen", "ignored")));
        } else if (!e.gilt) {
            const ProfilAbbild::Eintrag* erster = a.Finden(s.name, e.schluessel);
            Melden(a, st.zeile, &e,
                   WarnZeile(st, InZeile("wiederholter Schl\xC3\xBCssel (zuerst in Zeile ", "repeated key (first in line ",
                                         erster != nullptr ? erster->zeile : 0),
                             platform::Text("dieser Wert wird nicht gelesen", "this value is ignored")));
        }
    }
}

// A file that redirects: its keys are not read, but those of its [Ini].
void UmleitendePruefen(const ProfilAbbild& a, const ProfilAbbild& ziel) {
    for (const ProfilAbbild::Sektion& s : a.Sektionen()) {
        if (s.gilt || SektionsArt(s.name) != Art::Ini) continue;
        IniStelle st{a.pfad(), static_cast<long>(s.zeile), std::string(s.name), "", "", false};
        Melden(a, st.zeile, &s,
               WarnZeile(st, platform::Text("wiederholter Abschnitt", "repeated section"),
                         platform::Text("diese Wiederholung wird nicht gelesen", "this copy is ignored")));
    }
    const std::vector<std::string_view> ini = SchluesselVon(Art::Ini);
    for (const ProfilAbbild::Eintrag& e : a.Eintraege()) {
        const IniStelle st = StelleVon(a, e);
        const ProfilAbbild::Sektion* s = e.sektion < 0 ? nullptr : &a.Sektionen()[static_cast<std::size_t>(e.sektion)];
        if (s != nullptr && s->gilt && SektionsArt(s->name) == Art::Ini) {
            if (!Enthalten(ini, e.schluessel)) {
                std::string was(platform::Text("unbekannter Schl\xC3\xBCssel", "unknown key"));
                const std::string v = Vorschlag(e.schluessel, ini);
                if (!v.empty()) was += std::string(platform::Text(" (gemeint: ", " (did you mean ")) + v + "?)";
                Melden(a, st.zeile, &e, WarnZeile(st, was, platform::Text("wird nicht gelesen", "ignored")));
            } else if (!e.gilt) {
                const ProfilAbbild::Eintrag* erster = a.Finden(s->name, e.schluessel);
                Melden(a, st.zeile, &e,
                       WarnZeile(st, InZeile("wiederholter Schl\xC3\xBCssel (zuerst in Zeile ", "repeated key (first in line ",
                                             erster != nullptr ? erster->zeile : 0),
                                 platform::Text("dieser Wert wird nicht gelesen", "this value is ignored")));
            }
            continue;
        }
        if (s != nullptr && !s->gilt && SektionsArt(s->name) == Art::Ini) continue;
        if (ziel.zustand() != ProfilAbbild::Zustand::Gelesen) continue;  // (f) says it
        Melden(a, st.zeile, &e,
               WarnZeile(st, std::string(platform::Text("die Datei leitet um ([Ini] IniFile)", "the file redirects ([Ini] IniFile)")),
                         std::string(platform::Text("wird nicht gelesen, die Einstellungen kommen aus \xE2\x80\x9E",
                                          "ignored, the settings come from \"")) +
                             platform::Sichtbar(ziel.pfad()) + std::string(platform::Text("\xE2\x80\x9C", "\""))));
    }
}

}  // namespace

bool SektionBekannt(std::string_view sektion) { return SektionsArt(sektion) != Art::Unbekannt; }

std::vector<std::string_view> BekannteSchluessel(std::string_view sektion) { return SchluesselVon(SektionsArt(sektion)); }

bool SchluesselBekannt(std::string_view sektion, std::string_view schluessel) {
    return Enthalten(SchluesselVon(SektionsArt(sektion)), schluessel);
}

void WertUnbrauchbar(const std::string& sektion, const std::string& schluessel, std::string_view was,
                     std::string_view statt) {
    const ProfilAbbild::Eintrag* e = PruefbarerEintrag(sektion, schluessel);
    if (e == nullptr) return;
    const ProfilAbbild& a = IniAbbild();
    Melden(a, static_cast<long>(e->zeile), e, WarnZeile(StelleVon(a, *e), was, statt));
}

void KeineZahl(const std::string& sektion, const std::string& schluessel, double vorgabe) {
    const ProfilAbbild::Eintrag* e = PruefbarerEintrag(sektion, schluessel);
    if (e == nullptr) return;
    WertUnbrauchbar(sektion, schluessel,
                    std::string(platform::Text("keine Zahl", "not a number")) + ZahlHinweis(schluessel, e->wert),
                    Vorgabe(ZahlZeigen(vorgabe, 6)));
}

void KeinWahrheitswert(const std::string& sektion, const std::string& schluessel, bool vorgabe) {
    WertUnbrauchbar(sektion, schluessel,
                    platform::Text("kein Wahrheitswert (1, 0, TRUE oder FALSE)", "not a boolean (1, 0, TRUE or FALSE)"),
                    Vorgabe(vorgabe ? "1" : "0"));
}

void ZuGrossFuerDasFeld(const std::string& sektion, const std::string& schluessel, double vorgabe) {
    WertUnbrauchbar(sektion, schluessel, platform::Text("zu gro\xC3\x9F f\xC3\xBCr diesen Schl\xC3\xBCssel", "too large for this key"),
                    Vorgabe(ZahlZeigen(vorgabe, 6)));
}

void UnplausibleWertePruefen(const EinstellungsSatz& e) {
    struct Grenze {
        const char* schluessel;
        double wert, max;
        const char* de;
        const char* en;
    };
    const Grenze kGrenzen[] = {
        {"Ort.Breite", e.Ort.Breite, kMaxBreite, "Breite jenseits von \xC2\xB1" "90\xC2\xB0",
         "latitude beyond \xC2\xB1" "90\xC2\xB0"},
        {"Ort.Laenge", e.Ort.Laenge, kMaxLaenge, "L\xC3\xA4nge jenseits von \xC2\xB1" "180\xC2\xB0",
         "longitude beyond \xC2\xB1" "180\xC2\xB0"},
        {"BasisZeitzone", e.BasisZeitzone, kMaxZone, "Zone jenseits von \xC2\xB1" "14 h", "zone beyond \xC2\xB1" "14 h"},
    };
    for (const Grenze& g : kGrenzen)
        if (std::fabs(g.wert) > g.max && IniAbbild().Finden(kHauptSektion, g.schluessel) != nullptr)
            WertUnbrauchbar(kHauptSektion, g.schluessel, platform::Text(g.de, g.en),
                            platform::Text("wird so verwendet", "used as it is"));
}

std::size_t IniPruefen() {
    IniZustand& lauf = IniLauf();
    // every section of column switches read once: their unusable values now
    for (int k = static_cast<int>(astro::Koerper::Sonne); k <= static_cast<int>(astro::Koerper::Komet); ++k)
        (void)JahrbuchOptionenLesen(std::string(kSektionsVorsatz) + astro::Daten(static_cast<astro::Koerper>(k)).name);

    const ProfilAbbild& ziel = IniAbbild();
    const ProfilAbbild* erste = lauf.erste;
    if (erste != nullptr && erste != &ziel) {
        // (f) a redirection to nothing
        if (ziel.zustand() == ProfilAbbild::Zustand::Fehlt) {
            if (const ProfilAbbild::Eintrag* e = erste->Finden(kIniSektion, "IniFile")) {
                const std::string wohin = ziel.pfad().empty() ? std::string(e->wert) : ziel.pfad();
                const std::string was =
                    ziel.pfad().empty()
                        ? std::string(platform::Text("kein Konfigurationsverzeichnis f\xC3\xBCr UseWinDir (XDG_CONFIG_HOME, HOME)",
                                           "no configuration directory for UseWinDir (XDG_CONFIG_HOME, HOME)"))
                        : std::string(platform::Text("die Datei \xE2\x80\x9E", "there is no file \"")) + platform::Sichtbar(wohin) +
                              std::string(platform::Text("\xE2\x80\x9C gibt es nicht", "\""));
                Melden(*erste, static_cast<long>(e->zeile), e,
                       WarnZeile(StelleVon(*erste, *e), was, platform::Text("es gelten die Vorgaben", "using the defaults")));
            }
        }
        if (!KeinText(*erste)) UmleitendePruefen(*erste, ziel);
        if (ziel.zustand() == ProfilAbbild::Zustand::Gelesen && !KeinText(ziel)) GelesenePruefen(ziel, true);
    } else if (ziel.zustand() == ProfilAbbild::Zustand::Gelesen && !KeinText(ziel)) {
        GelesenePruefen(ziel, false);
    }

    // in file and line order, each once
    IniWarnungen& w = lauf.warnungen;
    std::vector<std::size_t> folge;
    for (std::size_t i = 0; i < w.liste.size(); ++i) folge.push_back(i);
    std::stable_sort(folge.begin(), folge.end(), [&w](std::size_t a, std::size_t b) {
        const IniWarnungen::Eintrag &x = w.liste[a], &y = w.liste[b];
        return x.datei != y.datei ? x.datei < y.datei : x.zeile < y.zeile;
    });
    if (!w.geprueft)
        for (const std::size_t i : folge) platform::Nachricht(w.liste[i].text);
    w.geprueft = true;
    return w.liste.size();
}

}  // namespace settings
