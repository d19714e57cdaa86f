/*
 * Chooses the accuracy comment by whether Delta T is tabulated at the first table's date and, with
 * Tabelle set, at the second's.
 */
#include "report/genauigkeit.h"

#include "astro/deltat.h"
#include "settings/zonenwahl.h"

namespace report {

std::string GenauigkeitsKommentar(const settings::EinstellungsSatz& e) {
    const settings::Tafelbeginn t1 = settings::ErsteTafel(e);
    const bool erste = astro::DeltaTTabelliert(t1.datum);
    // The second date depends on the first table's zone.
    const bool zweite = !e.Tabelle || astro::DeltaTTabelliert(settings::ZweiteTafel(e, t1.zone).datum);
    return erste && zweite ? kGenauigkeitHoch : "<!Genauigkeit hoch ohne Genauigkeitsangabe>";
}

}  // namespace report
