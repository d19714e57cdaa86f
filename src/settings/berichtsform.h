#pragma once

// The character set of the report (main-section key Zeichensatz):
// "Windows-1252" (the default: the report's bytes as they always were) or
// "UTF-8". Any other value is warned about and gives the default.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profil.h"
#include "werte/darstellung.h"

namespace settings {

// How the tables are written (main-section key Format): "PRE" (the default:
// the fixed-width block) or "HTML" (semantic tables, the report in UTF-8).
// Any other value is warned about and gives the default.
enum class Tabellenform : unsigned char { Pre, Html };

// The form a value names (blanks around it ignored, any ASCII case); an empty
// value is the default; nullopt for any other.
std::optional<Tabellenform> TabellenformAusText(std::string_view wert);
// The key's value in the snapshot, the default where it names none.
Tabellenform TabellenformLesen(const platform::ProfilAbbild& a);

enum class Zeichensatz : unsigned char { Windows1252, Utf8 };

// The character set a value names (blanks around it ignored, any ASCII case);
// an empty value is the default; nullopt for any other.
std::optional<Zeichensatz> ZeichensatzAusText(std::string_view wert);
// The key's value in the snapshot, the default where it names none.
Zeichensatz ZeichensatzLesen(const platform::ProfilAbbild& a);

// How times of day are written (key Zeitformat): "klassisch" (the default,
// "13h 5m"), "24h" ("13:05"), "12h" ("1:05 pm"); the language of the report
// (key Sprache): "de" (the default) or "en". Blanks around the value are
// ignored, any ASCII case; an empty value is the default; nullopt for any other.
std::optional<werte::Zeitformat> ZeitformatAusText(std::string_view wert);
std::optional<werte::Sprache> SpracheAusText(std::string_view wert);

// What the calendar file (key ICSfile) holds, key ICSInhalt: a comma list of
// "Sonne", "Mond" (their rise and set), "Daemmerung" (begin and end of the
// three twilights) and "Ereignisse" (the sky events), default
// "Sonne,Mond,Ereignisse".
struct IcsInhalt {
    bool sonne = true, mond = true, daemmerung = false, ereignisse = true;
    bool operator==(const IcsInhalt&) const = default;
};
// The words of the value (blanks around each ignored, any ASCII case); words
// it does not know are left out and listed in `unbekannt`. An empty value, or
// one without a known word, is the default.
IcsInhalt IcsInhaltAusText(std::string_view wert, std::vector<std::string>* unbekannt = nullptr);
// The list as the key writes it ("Sonne,Mond").
std::string IcsInhaltText(const IcsInhalt& inhalt);

}  // namespace settings
