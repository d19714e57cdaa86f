/*
 * Turns the text of report settings (table form, character set, time format, language, calendar
 * contents) into enum values or flags. The single-choice parsers share one scheme: an empty value
 * gives the default, a known word its value, anything else nullopt, so a caller can tell a wrong
 * entry from a missing one. The two readers that take a profile drop that difference and fall back
 * to the default.
 */
#include "settings/berichtsform.h"

#include <cstddef>
#include <string>

#include "settings/einstellungen.h"
#include "settings/ini.h"
#include "settings/warnungen.h"

namespace settings {

std::optional<Tabellenform> TabellenformAusText(std::string_view text) {
    // The cut to 253 characters comes before the trimming, so leading blanks count towards the
    // limit.
    const std::string wert = Trimmen(std::string(text.substr(0, 253)));
    if (wert.empty() || GleichOhneFall(wert, "PRE")) return Tabellenform::Pre;
    if (GleichOhneFall(wert, "HTML")) return Tabellenform::Html;
    return std::nullopt;
}

Tabellenform TabellenformLesen(const platform::ProfilAbbild& a) {
    // A missing key reads as "" and so already yields Pre; value_or only catches unknown words.
    return TabellenformAusText(LeseIniString(a, kHauptSektion, "Format", "")).value_or(Tabellenform::Pre);
}

std::optional<Zeichensatz> ZeichensatzAusText(std::string_view text) {
    const std::string wert = Trimmen(std::string(text.substr(0, 253)));
    if (wert.empty() || GleichOhneFall(wert, "Windows-1252")) return Zeichensatz::Windows1252;
    if (GleichOhneFall(wert, "UTF-8")) return Zeichensatz::Utf8;
    return std::nullopt;
}

Zeichensatz ZeichensatzLesen(const platform::ProfilAbbild& a) {
    return ZeichensatzAusText(LeseIniString(a, kHauptSektion, "Zeichensatz", "")).value_or(Zeichensatz::Windows1252);
}

std::optional<werte::Zeitformat> ZeitformatAusText(std::string_view text) {
    const std::string wert = Trimmen(std::string(text.substr(0, 253)));
    if (wert.empty() || GleichOhneFall(wert, "klassisch")) return werte::Zeitformat::Klassisch;
    if (GleichOhneFall(wert, "24h")) return werte::Zeitformat::H24;
    if (GleichOhneFall(wert, "12h")) return werte::Zeitformat::H12;
    return std::nullopt;
}

std::optional<werte::Sprache> SpracheAusText(std::string_view text) {
    const std::string wert = Trimmen(std::string(text.substr(0, 253)));
    if (wert.empty() || GleichOhneFall(wert, "de")) return werte::Sprache::De;
    if (GleichOhneFall(wert, "en")) return werte::Sprache::En;
    return std::nullopt;
}

// Unknown words are skipped and, if unbekannt is given, appended to it; it is not cleared first.
IcsInhalt IcsInhaltAusText(std::string_view text, std::vector<std::string>* unbekannt) {
    const std::string wert(text.substr(0, 253));
    IcsInhalt r{false, false, false, false};
    bool bekannt = false;
    std::size_t anfang = 0;
    // With <= a trailing comma only adds an empty last word: "Sonne,,Mond," (length 12) takes
    // words at 0, 6, 7 and 12, then anfang is 13 and the loop ends.
    while (anfang <= wert.size()) {
        std::size_t ende = wert.find(',', anfang);
        if (ende == std::string::npos) ende = wert.size();
        const std::string wort = Trimmen(wert.substr(anfang, ende - anfang));
        anfang = ende + 1;
        if (wort.empty()) continue;
        bool* feld = nullptr;
        if (Editierabstand(wort, "Sonne", 0) == 0) feld = &r.sonne;
        else if (Editierabstand(wort, "Mond", 0) == 0) feld = &r.mond;
        else if (Editierabstand(wort, "Daemmerung", 0) == 0) feld = &r.daemmerung;
        else if (Editierabstand(wort, "Ereignisse", 0) == 0) feld = &r.ereignisse;
        if (feld == nullptr) {
            if (unbekannt != nullptr) unbekannt->push_back(wort);
            continue;
        }
        *feld = true;
        bekannt = true;
    }
    // Without a single known word the all-false r is dropped for the defaults of IcsInhalt.
    return bekannt ? r : IcsInhalt{};
}

// Writes the words in fixed order, whatever order was read; with no flag set the text is empty,
// which IcsInhaltAusText reads as the defaults.
std::string IcsInhaltText(const IcsInhalt& inhalt) {
    std::string s;
    const auto wort = [&](bool an, const char* w) {
        if (!an) return;
        if (!s.empty()) s += ',';
        s += w;
    };
    wort(inhalt.sonne, "Sonne");
    wort(inhalt.mond, "Mond");
    wort(inhalt.daemmerung, "Daemmerung");
    wort(inhalt.ereignisse, "Ereignisse");
    return s;
}

}  // namespace settings
