#include "settings/berichtsform.h"

#include <string>

#include "platform/sprache.h"
#include "settings/einstellungen.h"
#include "settings/ini.h"
#include "settings/inipruefung.h"
#include "settings/warnungen.h"

namespace settings {

Zeichensatz ZeichensatzLesen() {
    const std::string wert = Trimmen(LeseIniString(kHauptSektion, "Zeichensatz", ""));
    if (wert.empty() || Editierabstand(wert, "Windows-1252", 0) == 0) return Zeichensatz::Windows1252;
    if (Editierabstand(wert, "UTF-8", 0) == 0) return Zeichensatz::Utf8;
    WertUnbrauchbar(kHauptSektion, "Zeichensatz",
                    platform::Text("unbekannter Zeichensatz (Windows-1252 oder UTF-8)",
                         "unknown character set (Windows-1252 or UTF-8)"),
                    platform::Text("es gilt Windows-1252", "using Windows-1252"));
    return Zeichensatz::Windows1252;
}

}  // namespace settings
