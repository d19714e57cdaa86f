#include "report/genauigkeit.h"

#include <cmath>
#include <vector>

#include "astro/deltat.h"
#include "astro/genau.h"
#include "lines/genau_suche.h"
#include "settings/zeitraum.h"
#include "settings/zonenwahl.h"

namespace report {

namespace {

// The instants [JD, UT] whose dates bound what the run computes: the first
// table's and, with Tabelle, the second's; of a period page (which has no
// second table) its first and last date at the table instant's time of day.
// Each theory's reach is one span of time, so these bounds decide.
std::vector<astro::JulDatum> Grenzdaten(const settings::EinstellungsSatz& e) {
    const settings::Tafelbeginn t1 = settings::ErsteTafel(e);
    if (e.Zeitraum.art != settings::Zeitraumart::Keiner) {
        const settings::Zeitraumtage tage = settings::ZeitraumtageVon(e);
        // the table date's day number (the JD of its noon)
        const long double heute = std::floor(t1.datum + t1.zone.zone / 24.0L + 0.5L);
        return {t1.datum + (static_cast<long double>(tage.erster) - heute),
                t1.datum + (static_cast<long double>(tage.erster + tage.anzahl - 1) - heute)};
    }
    std::vector<astro::JulDatum> d{t1.datum};
    if (e.Tabelle) d.push_back(settings::ZweiteTafel(e, t1.zone).datum);
    return d;
}

template <typename F>
bool Alle(const settings::EinstellungsSatz& e, F gilt) {
    for (const astro::JulDatum jd : Grenzdaten(e))
        if (!gilt(jd)) return false;
    return true;
}

}  // namespace

bool JenseitsDerTheorien(const settings::EinstellungsSatz& e) {
    return !Alle(e, [](astro::JulDatum jd) { return lines::TheorieReicht(jd); });
}

bool PlutoAusBahnelementen(const settings::EinstellungsSatz& e) {
    if (JenseitsDerTheorien(e)) return false;
    const bool gezeigt = e.Objekte[settings::ObjektPlatz(astro::Koerper::Pluto)].optionen.ObjDarstell ||
                         e.Objekt == static_cast<int>(astro::Koerper::Pluto);
    return gezeigt && !Alle(e, [](astro::JulDatum jd) { return astro::PlutoTheorieGilt(astro::TTAusUT(jd)); });
}

std::string GenauigkeitsKommentar(const settings::EinstellungsSatz& e) {
    if (Alle(e, [](astro::JulDatum jd) { return astro::DeltaTTabelliert(jd); })) return kGenauigkeitHoch;
    if (JenseitsDerTheorien(e)) return "<!Genauigkeit hoch ohne Genauigkeitsangabe, jenseits der Theorien wie Entwurf>";
    return PlutoAusBahnelementen(e) ? "<!Genauigkeit hoch ohne Genauigkeitsangabe, Pluto aus Bahnelementen>"
                                    : "<!Genauigkeit hoch ohne Genauigkeitsangabe>";
}

}  // namespace report
