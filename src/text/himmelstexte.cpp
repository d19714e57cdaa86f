/*
 * Puts sky events into words: a line with weekday, date, time, name and figures, and the heading
 * above a list of them. EreignisZeile leads the work: it rounds the instant to the local minute
 * for the date, takes the name from EreignisText and adds what EreignisZahlen finds in brackets.
 * The figures are optional fields of the event, and only those present are written. Non-ASCII
 * letters are written as single bytes of the report's character set, not as UTF-8.
 */
#include "text/himmelstexte.h"

#include <cmath>
#include <string>

#include "astro/koerper.h"
#include "text/texte.h"

namespace text {

namespace {

using astro::Himmelsereignisart;

std::string Name(astro::Koerper k, Sprache s, const std::string& komet) {
    // The comet's name comes from the caller and is the same in both languages.
    if (k == astro::Koerper::Komet) return komet;
    return KoerperName(astro::Daten(k), s);
}

// x with the decimals given, no padding.
std::string Zahl(double x, int dezimalen) { return ZahlText(x, 1, static_cast<int16_t>(dezimalen)); }

// An eclipse's magnitude to two decimals; a grazing one (a site near the
// penumbra's edge sees a few thousandths) with the decimals that keep it from
// reading 0.00, up to the four the JSON has.
std::string Groesse(double g) {
    // For 0.003, two decimals would round to 0, three give 3, so it reads 0.003. A magnitude of 0
    // or less stays at two decimals, and the search ends at four even if the figure still rounds
    // to zero.
    int dezimalen = 2;
    while (dezimalen < 4 && g > 0 && std::nearbyint(g * std::pow(10.0, dezimalen)) == 0) ++dezimalen;
    return Zahl(g, dezimalen);
}

std::string Finsternis(const astro::Himmelsereignis& e, Sprache s) {
    // Read without a test: an event of either eclipse kind must carry its eclipse data.
    const astro::Finsternisdaten& f = *e.finsternis;
    // Partial and total eclipses occur for the Moon and the Sun and need this to choose the word;
    // a penumbral one is always lunar, an annular one always solar.
    const bool mond = e.art == Himmelsereignisart::Mondfinsternis;
    switch (f.typ) {
        case astro::Finsternistyp::Halbschatten:
            return Wort(s, "Halbschatten-Mondfinsternis", "Penumbral lunar eclipse");
        case astro::Finsternistyp::Partiell:
            return mond ? Wort(s, "Partielle Mondfinsternis", "Partial lunar eclipse")
                        : Wort(s, "Partielle Sonnenfinsternis", "Partial solar eclipse");
        case astro::Finsternistyp::Ringfoermig:
            return Wort(s, "Ringf\xF6rmige Sonnenfinsternis", "Annular solar eclipse");
        case astro::Finsternistyp::Total:
            return mond ? Wort(s, "Totale Mondfinsternis", "Total lunar eclipse")
                        : Wort(s, "Totale Sonnenfinsternis", "Total solar eclipse");
    }
    return {};
}

}  // namespace

std::string EreignisText(const astro::Himmelsereignis& e, Sprache s, const std::string& komet) {
    // Events such as the Moon's phases may come without bodies, so the list is tested before it is
    // read; a missing name is an empty string.
    const std::string erster = e.koerper.empty() ? std::string() : Name(e.koerper.front(), s, komet);
    const std::string zweiter = e.koerper.size() < 2 ? std::string() : Name(e.koerper[1], s, komet);
    switch (e.art) {
        case Himmelsereignisart::Neumond: return Wort(s, "Neumond", "New Moon");
        case Himmelsereignisart::ErstesViertel: return Wort(s, "Erstes Viertel", "First quarter");
        case Himmelsereignisart::Vollmond: return Wort(s, "Vollmond", "Full Moon");
        case Himmelsereignisart::LetztesViertel: return Wort(s, "Letztes Viertel", "Last quarter");
        case Himmelsereignisart::Maerzaequinoktium: return Wort(s, "Tagundnachtgleiche im M\xE4rz", "March equinox");
        case Himmelsereignisart::Junisonnenwende: return Wort(s, "Sonnenwende im Juni", "June solstice");
        case Himmelsereignisart::Septemberaequinoktium:
            return Wort(s, "Tagundnachtgleiche im September", "September equinox");
        case Himmelsereignisart::Dezembersonnenwende: return Wort(s, "Sonnenwende im Dezember", "December solstice");
        case Himmelsereignisart::Perihel: return Wort(s, "Erde im Perihel", "Earth at perihelion");
        case Himmelsereignisart::Aphel: return Wort(s, "Erde im Aphel", "Earth at aphelion");
        case Himmelsereignisart::Perigaeum: return Wort(s, "Mond in Erdn\xE4he", "Moon at perigee");
        case Himmelsereignisart::Apogaeum: return Wort(s, "Mond in Erdferne", "Moon at apogee");
        case Himmelsereignisart::UntereKonjunktion:
            return erster + Wort(s, " in unterer Konjunktion", " at inferior conjunction");
        case Himmelsereignisart::ObereKonjunktion:
            return erster + Wort(s, " in oberer Konjunktion", " at superior conjunction");
        case Himmelsereignisart::Konjunktion:
            return erster + Wort(s, " in Konjunktion mit der Sonne", " in conjunction with the Sun");
        case Himmelsereignisart::Opposition: return erster + Wort(s, " in Opposition", " at opposition");
        case Himmelsereignisart::OestlicheElongation:
            return erster + Wort(s, " in gr\xF6\xDFter \xF6stlicher Elongation", " at greatest eastern elongation");
        case Himmelsereignisart::WestlicheElongation:
            return erster + Wort(s, " in gr\xF6\xDFter westlicher Elongation", " at greatest western elongation");
        case Himmelsereignisart::Stillstand: return erster + Wort(s, " station\xE4r", " stationary");
        case Himmelsereignisart::MondKonjunktion:
        // The order of the bodies in the event decides the sentence: the first is near the second.
        case Himmelsereignisart::PlanetenKonjunktion: return erster + Wort(s, " bei ", " near ") + zweiter;
        case Himmelsereignisart::Mondfinsternis:
        case Himmelsereignisart::Sonnenfinsternis: return Finsternis(e, s);
        case Himmelsereignisart::KometPerihel: return erster + Wort(s, " im Perihel", " at perihelion");
    }
    return {};
}

std::string EreignisZahlen(const astro::Himmelsereignis& e, Textform f, float zone) {
    const Sprache s = f.sprache;
    std::string z;
    // Puts the comma before each piece but the first, so absent fields leave no stray separators.
    const auto dazu = [&z](const std::string& teil) { z += (z.empty() ? "" : ", ") + teil; };
    if (e.helligkeit) dazu(Zahl(*e.helligkeit, 1) + " mag");
    // Two decimals are enough at opposition; other events with a distance in AU get five.
    if (e.abstand_ae) dazu(Zahl(*e.abstand_ae, e.art == Himmelsereignisart::Opposition ? 2 : 5) + Wort(s, " AE", " AU"));
    if (e.abstand_km) dazu(Zahl(*e.abstand_km, 0) + " km");
    if (e.elongation_grad) dazu(Zahl(*e.elongation_grad, 1) + "\xB0");
    // The German literal is split after \xFC because a hex escape takes in every hex digit that
    // follows, and the c of the next letters is one. The same holds for the other split literals
    // below.
    if (e.ruecklaeufig)
        dazu(*e.ruecklaeufig ? Wort(s, "danach r\xFC" "ckl\xE4ufig", "retrograde from then on")
                             : Wort(s, "danach rechtl\xE4ufig", "prograde from then on"));
    if (e.trennung_grad) dazu(Wort(s, "Abstand ", "separation ") + Zahl(*e.trennung_grad, 1) + "\xB0");
    // Only a yes is written; a no and an unknown answer both leave the line without a remark.
    if (e.beide_oben && *e.beide_oben) dazu(Wort(s, "beide \xFC" "ber dem Horizont", "both above the horizon"));
    if (e.finsternis) {
        const astro::Finsternisdaten& d = *e.finsternis;
        // a penumbral eclipse by its penumbral magnitude (the umbral one is negative)
        if (d.typ == astro::Finsternistyp::Halbschatten)
            dazu(Wort(s, "Halbschattengr\xF6\xDF" "e ", "penumbral magnitude ") + Groesse(d.halbschatten_groesse));
        else
            dazu(Wort(s, "Gr\xF6\xDF" "e ", "magnitude ") + Groesse(d.groesse));
        // A lunar eclipse gets a remark only when it can't be seen. A solar one gets its times and
        // the Sun's altitude instead.
        if (e.art == Himmelsereignisart::Mondfinsternis) {
            if (!d.sichtbar) dazu(Wort(s, "nicht sichtbar", "not visible"));
        } else {
            // The span needs both ends; with one of them missing the altitude still follows.
            if (d.beginn && d.ende)
                dazu(EreignisUhrzeit(*d.beginn, zone, f.zeit) + Wort(s, " bis ", " to ") +
                     EreignisUhrzeit(*d.ende, zone, f.zeit));
            dazu(Wort(s, "Sonnenh\xF6he ", "Sun's altitude ") + Zahl(d.sonnenhoehe_grad, 0) + "\xB0");
        }
    }
    return z;
}

astro::JulDatum AufMinute(astro::JulDatum jd, float zone) {
    const long double z = static_cast<long double>(zone) / 24;
    // Rounds on the local clock and shifts back to UT. In zone +1, 22:59:40 UT is 23:59:40 local,
    // goes to 24:00 and comes back as 23:00 UT, which belongs to the next local date. For offsets
    // of whole minutes rounding in UT would give the same; for one with odd seconds it would not.
    return std::nearbyint((jd + z) * 1440.0L) / 1440.0L - z;
}

std::string EreignisUhrzeit(astro::JulDatum jd, float zone, Zeitformat z) {
    // Rounded here as well, so callers may pass the raw instant; the zone is then added to get
    // local time.
    const astro::JulDatum t = AufMinute(jd, zone) + static_cast<long double>(zone) / 24;
    // minutes since the local midnight (the JD's .5)
    const long double tag = t + 0.5L - std::floor(t + 0.5L);
    // The instant is already on a minute but carries a tiny error from the fraction of a day; this
    // brings back the whole number, 0.322917 d giving 465 min and so 7.75 h.
    const long double minuten = std::nearbyint(tag * 1440.0L);
    // An instant a hair before midnight yields 1440. It belongs to the new day, so it is written
    // as 0 h and not 24 h.
    const long double m = minuten >= 1440 ? 0 : minuten;
    return UhrzeitText(static_cast<float>(m / 60.0L), z);
}

std::string EreignisZeile(const astro::Himmelsereignis& e, Textform f, float zone, const std::string& komet) {
    // Weekday and date are taken from the rounded instant, to match the time shown: an event at
    // 23:59:40 stands under the next date with midnight, not under the old date.
    const astro::JulDatum t = AufMinute(e.zeitpunkt, zone);
    std::string z = WochentagText(t, zone, f.sprache) + " " + DatumText(t, zone, f.sprache) + " " +
                    Rechts(EreignisUhrzeit(e.zeitpunkt, zone, f.zeit), UhrzeitBreite(f.zeit)) + "  " +
                    EreignisText(e, f.sprache, komet);
    const std::string zahlen = EreignisZahlen(e, f, zone);
    // No empty brackets for an event without figures.
    if (!zahlen.empty()) z += " (" + zahlen + ")";
    return z;
}

std::string EreignisKopf(astro::JulDatum erster, float zone_erster, astro::JulDatum letzter, float zone_letzter,
                         Sprache s) {
    // Each end of the period has its own zone, as the offset can change between them.
    const std::string a = DatumText(erster, zone_erster, s), b = DatumText(letzter, zone_letzter, s);
    if (s == Sprache::En) return "Sky events from " + a + " to " + b;
    // "03.01." when both dates are of one year
    const std::string von = a.substr(6) == b.substr(6) ? a.substr(0, 6) : a;
    // The German short form counts characters: the first six of "03.01.2030" are day and month,
    // the rest is the year. A change to the German DatumText has to keep that layout.
    return "Himmelsereignisse vom " + von + " bis " + b;
}

const char* KeineEreignisse(Sprache s) { return Wort(s, "keine", "none"); }

}  // namespace text
