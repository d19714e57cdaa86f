#include "settings/genauigkeit.h"

#include <string>
#include <string_view>

#include "platform/profil.h"
#include "platform/sprache.h"
#include "settings/einstellungen.h"
#include "settings/ini.h"
#include "settings/inipruefung.h"
#include "settings/warnungen.h"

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

GenauigkeitsStufe GenauigkeitLesen() {
    const platform::ProfilAbbild& abbild = IniAbbild();
    const platform::ProfilAbbild::Eintrag* e = abbild.Finden(kHauptSektion, kSchluessel);
    if (e == nullptr) return GenauigkeitsStufe::Entwurf;
    if (GleichOhneFall(e->wert, "Entwurf")) return GenauigkeitsStufe::Entwurf;
    if (GleichOhneFall(e->wert, "hoch")) return GenauigkeitsStufe::Hoch;

    WertUnbrauchbar(kHauptSektion, kSchluessel,
                    platform::Text("keine Genauigkeit (Entwurf oder hoch)", "no precision (Entwurf or hoch)"),
                    platform::Text("es gilt die Vorgabe Entwurf", "using the default Entwurf"));
    return GenauigkeitsStufe::Entwurf;
}

}  // namespace settings
