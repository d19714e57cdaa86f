#include "settings/genauigkeit.h"

#include <string>
#include <string_view>

#include "platform/profil.h"
#include "settings/einstellungen.h"

namespace settings {

namespace {

constexpr const char* kSchluessel = "Genauigkeit";

bool GleichOhneFall(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (klein(a[i]) != klein(b[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<GenauigkeitsStufe> GenauigkeitAusText(std::string_view wert) {
    if (GleichOhneFall(wert, "Entwurf")) return GenauigkeitsStufe::Entwurf;
    if (GleichOhneFall(wert, "hoch")) return GenauigkeitsStufe::Hoch;
    return std::nullopt;
}

GenauigkeitsStufe GenauigkeitLesen(const platform::ProfilAbbild& a) {
    const auto wert = a.Wert(kHauptSektion, kSchluessel);
    if (!wert) return GenauigkeitsStufe::Entwurf;
    return GenauigkeitAusText(*wert).value_or(GenauigkeitsStufe::Entwurf);
}

}  // namespace settings
