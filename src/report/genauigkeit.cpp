#include "report/genauigkeit.h"

#include "astro/deltat.h"

namespace report {

std::string GenauigkeitsKommentar(const settings::EinstellungsSatz& e) {
    const bool erste = astro::DeltaTTabelliert(e.AktDatum);
    const bool zweite = !e.Tabelle || astro::DeltaTTabelliert(e.Startdat + e.DeltaTab);
    return erste && zweite ? "<!Genauigkeit hoch>" : "<!Genauigkeit hoch ohne Genauigkeitsangabe>";
}

}  // namespace report
