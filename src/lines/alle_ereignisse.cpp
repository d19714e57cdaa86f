#include "lines/alle_ereignisse.h"

#include "astro/genau.h"
#include "astro/genau_ereignisse.h"
#include "lines/aufkulmunt.h"
#include "lines/genau_suche.h"

namespace lines {

namespace {

using astro::Koerper;
using astro::Tagesereignis;

std::vector<Tagesereignis> AusTageslauf(const astro::Tageslauf& lauf) {
    std::vector<Tagesereignis> alle;
    const Tagesereignis e[] = {{astro::Ereignisart::Auf, lauf.auf},
                               {astro::Ereignisart::Kulm, lauf.kulm},
                               {astro::Ereignisart::Unt, lauf.unt}};
    for (const Tagesereignis& t : e)
        if (t.ereignis.Da()) alle.push_back(t);
    return alle;
}

}  // namespace

std::vector<Tagesereignis> AlleEreignisse(const GenauRechnung* genau, Koerper koerper, astro::JulDatum jd, float zone,
                                          const settings::OrtTyp& ort, const astro::Tageslauf& gefunden) {
    if (genau != nullptr && genau->Berechenbar(koerper, jd, zone)) {
        const astro::Beobachter b = astro::BeobachterAnlegen(ort.Laenge, ort.Breite, ort.Hoehe);
        return astro::GenauAlleEreignisse(genau->TagesbahnVon(koerper, jd, zone), b, astro::LokaleMitternacht(jd, zone),
                                          zone);
    }
    if (koerper == Koerper::Sonne || koerper == Koerper::Mond)
        return AlleEreignisseSuche(koerper, jd, zone, -static_cast<float>(ort.Laenge), static_cast<float>(ort.Breite));
    return AusTageslauf(gefunden);
}

std::vector<Tagesereignis> AlleDaemmerungen(const GenauRechnung* genau, astro::JulDatum jd, float zone,
                                            const settings::OrtTyp& ort, float tiefe_grad) {
    if (genau != nullptr && genau->Berechenbar(Koerper::Sonne, jd, zone)) {
        const astro::Beobachter b = astro::BeobachterAnlegen(ort.Laenge, ort.Breite, ort.Hoehe);
        return astro::GenauAlleDaemmerungen(genau->TagesbahnVon(Koerper::Sonne, jd, zone), b,
                                            astro::LokaleMitternacht(jd, zone), zone, double(tiefe_grad));
    }
    return AlleDaemmerungenSuche(tiefe_grad, jd, zone, -static_cast<float>(ort.Laenge), static_cast<float>(ort.Breite));
}

}  // namespace lines
