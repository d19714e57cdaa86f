/*
 * Turns the main section's accuracy key into a level, matching its text against two words and
 * falling back to Entwurf.
 */
#include "settings/genauigkeit.h"

#include <string>
#include <string_view>

#include "platform/profil.h"
#include "settings/einstellungen.h"
#include "settings/warnungen.h"

namespace settings {

namespace {

constexpr const char* kSchluessel = "Genauigkeit";

}  // namespace

// An unknown word gives nullopt, so a caller can tell it from a written "Entwurf".
std::optional<GenauigkeitsStufe> GenauigkeitAusText(std::string_view wert) {
    if (GleichOhneFall(wert, "Entwurf")) return GenauigkeitsStufe::Entwurf;
    if (GleichOhneFall(wert, "hoch")) return GenauigkeitsStufe::Hoch;
    return std::nullopt;
}

GenauigkeitsStufe GenauigkeitLesen(const platform::ProfilAbbild& a) {
    const auto wert = a.Wert(kHauptSektion, kSchluessel);
    if (!wert) return GenauigkeitsStufe::Entwurf;
    // A misspelt value such as "hohc" ends as Entwurf, like a missing key.
    return GenauigkeitAusText(*wert).value_or(GenauigkeitsStufe::Entwurf);
}

}  // namespace settings
