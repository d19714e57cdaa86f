/*
 * Builds the two texts that head a body's block: a line with the date, time, site and equinox as
 * far as the chosen options call for them, and a title naming the body. Both work only from their
 * arguments and choose the wording by e.Sprache. Their literals are Latin-1 bytes (\xB0 is the
 * degree sign), so the result must not be taken for UTF-8.
 */
#include "report/kopfzeilen.h"

#include <cmath>
#include <string>

#include "astro/kalender.h"
#include "text/form.h"
#include "text/texte.h"
#include "text/zone.h"

namespace report {

namespace {

// The English name of the planet of these elements (by their German name),
// in the stored name's width; the stored name when none matches.
std::string PlanetNameEn(const astro::MittlereElemente& planet) {
    // The stored name is padded with blanks, which must go before it can equal the plain name in
    // the body table.
    const std::size_t ende = planet.Name.find_last_not_of(' ');
    const std::string deutsch = ende == std::string::npos ? std::string() : planet.Name.substr(0, ende + 1);
    for (const astro::Koerper k : astro::kKoerper) {
        const astro::KoerperDaten& d = astro::Daten(k);
        if (!astro::IstPlanet(k) || deutsch != d.name) continue;
        std::string name = text::KoerperName(d, text::Sprache::En);
        // Padded back to the stored width; a longer English name is not cut.
        if (name.size() < planet.Name.size()) name.append(planet.Name.size() - name.size(), ' ');
        return name;
    }
    return planet.Name;
}

}  // namespace

std::string OrtsZeile(const settings::JahrbuchOptionen& o, const astro::Objekt& objekt, astro::JulDatum jd,
                      float zone, const settings::EinstellungsSatz& e, bool mez_namen) {
    const text::Sprache sprache = e.Sprache;
    std::string s;
    // The tests are inverted: a date or time that has its own column is not repeated here.
    if (!o.Datum) s += text::DatumText(jd, zone, sprache) + "  ";
    if (!o.Uhrzeit) {
        s += text::UhrzeitZelle(astro::OrtsZeitStunden(jd, zone), e.Zeitformat);
        s += text::ZonenZusatz(zone, mez_namen, sprache);
        s += "  ";
    }
    // the cells that depend on the site
    const bool daemmerung = o.AEDaemm && objekt.Daten() != nullptr && objekt.Daten()->daemmerung;
    if (o.AufKulmUnt || o.AzimKoor || o.StdwDe || daemmerung) {
        const settings::OrtTyp& ort = e.Ort;
        // The sign becomes a letter: longitude -70.5 is shown as its absolute value with W, and 0
        // counts as east and north. "\xB0" and "E" are separate literals because E would otherwise
        // be read as another hex digit.
        s += text::Wort(sprache, "Ort: ", "Site: ") + ort.Name + ",  " + text::ZahlText(std::fabs(ort.Laenge), 1, -3) +
             (ort.Laenge >= 0 ? text::Wort(sprache, "\xB0O", "\xB0" "E") : "\xB0W") + "  " +
             text::ZahlText(std::fabs(ort.Breite), 1, -3) + (ort.Breite >= 0 ? "\xB0N   " : "\xB0S   ");
    }
    if (o.RaDe || o.EklipKoor) {
        s += text::Wort(sprache, "\xC4quin.:", "Equin.:");
        s += e.AequinTag ? text::Wort(sprache, " Datum  ", " of date") : text::ZahlText(e.Aequinokt, 9, 1);
    }
    return s;
}

std::string BlockTitel(const astro::Objekt& objekt, const settings::JahrbuchOptionen& o, bool mond_topozentrisch,
                       const astro::MittlereElemente& planet, const settings::EinstellungsSatz& e) {
    const astro::KoerperDaten* d = objekt.Daten();
    if (d == nullptr) return "";
    const text::Sprache sprache = e.Sprache;
    if (d->ort == astro::Ortsart::Bahn) return e.KometName;  // the comet entry's name
    if (astro::IstPlanet(d->koerper)) {
        return sprache == text::Sprache::De ? planet.Name : PlanetNameEn(planet);
    }
    // Only the default title is translated; a title of the user's own stays as it is in both
    // languages.
    if (d->koerper == astro::Koerper::Nordpunkt)
        return sprache == text::Sprache::En && e.Titel == "Unbenannt" ? "Untitled" : e.Titel;
    if (d->koerper == astro::Koerper::Mond && mond_topozentrisch && (o.RaDe || o.StdwDe || o.AzimKoor || o.EklipKoor))
        return std::string(text::KoerperName(*d, sprache)) +
               text::Wort(sprache, "  (topozentrische Koordinaten)", "  (topocentric coordinates)");
    return text::KoerperName(*d, sprache);
}

}  // namespace report
