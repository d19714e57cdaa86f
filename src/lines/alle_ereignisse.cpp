/*
 * Chooses per call between the precise search and the hourly one, for a body's events and for
 * twilight alike; either way one call yields both the chosen events and the full list.
 */
#include "lines/alle_ereignisse.h"

#include "astro/genau.h"
#include "astro/genau_ereignisse.h"
#include "lines/aufkulmunt.h"
#include "lines/genau_suche.h"

namespace lines {

using astro::Koerper;

// The Sun and the Moon need no precise mode, since the hourly search covers them; for another body
// a false here means AlleEreignisse would return an empty list.
bool AlleEreignisseBekannt(const GenauRechnung* genau, Koerper koerper, astro::JulDatum jd, float zone) {
    return koerper == Koerper::Sonne || koerper == Koerper::Mond ||
           (genau != nullptr && genau->Berechenbar(koerper, jd, zone));
}

Tagesereignisse AlleEreignisse(const GenauRechnung* genau, Koerper koerper, astro::JulDatum jd, float zone,
                               const settings::OrtTyp& ort) {
    if (genau != nullptr && genau->Berechenbar(koerper, jd, zone)) {
        const astro::Beobachter b = astro::BeobachterAnlegen(ort.Laenge, ort.Breite, ort.Hoehe);
        Tagesereignisse t;
        t.lauf = astro::GenauAlleEreignisse(genau->TagesbahnVon(koerper, jd, zone), b,
                                            astro::LokaleMitternacht(jd, zone), zone, t.alle);
        return t;
    }
    // The search counts longitude west positive, hence the sign change: 15 east goes in as -15 and
    // puts local sidereal time one hour ahead of Greenwich. The place's Hoehe has no part on this
    // path.
    return AlleEreignisseSuche(koerper, jd, zone, -static_cast<float>(ort.Laenge), static_cast<float>(ort.Breite));
}

Tagesereignisse AlleDaemmerungen(const GenauRechnung* genau, astro::JulDatum jd, float zone,
                                 const settings::OrtTyp& ort, float tiefe_grad) {
    if (genau != nullptr && genau->Berechenbar(Koerper::Sonne, jd, zone)) {
        const astro::Beobachter b = astro::BeobachterAnlegen(ort.Laenge, ort.Breite, ort.Hoehe);
        Tagesereignisse t;
        t.lauf = astro::GenauAlleDaemmerungen(genau->TagesbahnVon(Koerper::Sonne, jd, zone), b,
                                              astro::LokaleMitternacht(jd, zone), zone, double(tiefe_grad), t.alle);
        return t;
    }
    // This path rounds the depth to whole degrees, while the precise one takes it as given: 0.833
    // becomes code 91, a threshold of -1 degree.
    return AlleDaemmerungenSuche(tiefe_grad, jd, zone, -static_cast<float>(ort.Laenge), static_cast<float>(ort.Breite));
}

}  // namespace lines
