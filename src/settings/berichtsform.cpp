#include "settings/berichtsform.h"

#include <string>

#include "settings/einstellungen.h"
#include "settings/ini.h"
#include "settings/warnungen.h"

namespace settings {

std::optional<Zeichensatz> ZeichensatzAusText(std::string_view text) {
    const std::string wert = Trimmen(std::string(text.substr(0, 253)));
    if (wert.empty() || Editierabstand(wert, "Windows-1252", 0) == 0) return Zeichensatz::Windows1252;
    if (Editierabstand(wert, "UTF-8", 0) == 0) return Zeichensatz::Utf8;
    return std::nullopt;
}

Zeichensatz ZeichensatzLesen(const platform::ProfilAbbild& a) {
    return ZeichensatzAusText(LeseIniString(a, kHauptSektion, "Zeichensatz", "")).value_or(Zeichensatz::Windows1252);
}

}  // namespace settings
