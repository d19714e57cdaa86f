#include "report/kopfzeilen.h"

#include <cmath>
#include <string>

#include "astro/kalender.h"
#include "text/texte.h"
#include "text/zone.h"

namespace report {

std::string OrtsZeile(const settings::JahrbuchOptionen& o, const astro::Objekt& objekt, astro::JulDatum jd,
                      float zone, const settings::EinstellungsSatz& e, bool mez_namen) {
    std::string s;
    if (!o.Datum) s += text::DatumText(jd, zone) + "  ";
    if (!o.Uhrzeit) {
        s += text::StundenMinutenText(astro::OrtsZeitStunden(jd, zone));
        s += text::ZonenZusatz(zone, mez_namen);
        s += "  ";
    }
    // the cells that depend on the site
    const bool daemmerung = o.AEDaemm && objekt.Daten() != nullptr && objekt.Daten()->daemmerung;
    if (o.AufKulmUnt || o.AzimKoor || o.StdwDe || daemmerung) {
        const settings::OrtTyp& ort = e.Ort;
        s += "Ort: " + ort.Name + ",  " + text::ZahlText(std::fabs(ort.Laenge), 1, -3) +
             (ort.Laenge >= 0 ? "\xB0O" : "\xB0W") + "  " +
             text::ZahlText(std::fabs(ort.Breite), 1, -3) + (ort.Breite >= 0 ? "\xB0N   " : "\xB0S   ");
    }
    if (o.RaDe || o.EklipKoor) {
        s += "\xC4quin.:";
        s += e.AequinTag ? " Datum  " : text::ZahlText(e.Aequinokt, 9, 1);
    }
    return s;
}

std::string BlockTitel(const astro::Objekt& objekt, const settings::JahrbuchOptionen& o, bool mond_topozentrisch,
                       const astro::MittlereElemente& planet, const settings::EinstellungsSatz& e) {
    const astro::KoerperDaten* d = objekt.Daten();
    if (d == nullptr) return "";
    if (d->ort == astro::Ortsart::Bahn) return e.KometName;  // the comet entry's name
    if (astro::IstPlanet(d->koerper)) return planet.Name;
    if (d->koerper == astro::Koerper::Nordpunkt) return e.Titel;
    if (d->koerper == astro::Koerper::Mond && mond_topozentrisch && (o.RaDe || o.StdwDe || o.AzimKoor || o.EklipKoor))
        return std::string(d->name) + "  (topozentrische Koordinaten)";
    return d->name;
}

}  // namespace report
