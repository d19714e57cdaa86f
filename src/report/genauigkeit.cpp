#include "report/genauigkeit.h"

#include "astro/deltat.h"
#include "astro/genau.h"
#include "lines/genau_suche.h"
#include "settings/zonenwahl.h"

namespace report {

bool JenseitsDerTheorien(const settings::EinstellungsSatz& e) {
    const settings::Tafelbeginn t1 = settings::ErsteTafel(e);
    return !lines::TheorieReicht(t1.datum) ||
           (e.Tabelle && !lines::TheorieReicht(settings::ZweiteTafel(e, t1.zone).datum));
}

bool PlutoAusBahnelementen(const settings::EinstellungsSatz& e) {
    if (JenseitsDerTheorien(e)) return false;
    const bool gezeigt = e.Objekte[settings::ObjektPlatz(astro::Koerper::Pluto)].optionen.ObjDarstell ||
                         e.Objekt == static_cast<int>(astro::Koerper::Pluto);
    if (!gezeigt) return false;
    const settings::Tafelbeginn t1 = settings::ErsteTafel(e);
    const auto ohne = [](astro::JulDatum jd_ut) { return !astro::PlutoTheorieGilt(astro::TTAusUT(jd_ut)); };
    return ohne(t1.datum) || (e.Tabelle && ohne(settings::ZweiteTafel(e, t1.zone).datum));
}

std::string GenauigkeitsKommentar(const settings::EinstellungsSatz& e) {
    const settings::Tafelbeginn t1 = settings::ErsteTafel(e);
    const bool erste = astro::DeltaTTabelliert(t1.datum);
    const bool zweite = !e.Tabelle || astro::DeltaTTabelliert(settings::ZweiteTafel(e, t1.zone).datum);
    if (erste && zweite) return kGenauigkeitHoch;
    if (JenseitsDerTheorien(e)) return "<!Genauigkeit hoch ohne Genauigkeitsangabe, jenseits der Theorien wie Entwurf>";
    return PlutoAusBahnelementen(e) ? "<!Genauigkeit hoch ohne Genauigkeitsangabe, Pluto aus Bahnelementen>"
                                    : "<!Genauigkeit hoch ohne Genauigkeitsangabe>";
}

}  // namespace report
