/*
 * Writes the cells of a table line, each function appending one column's text to the string it is
 * given, from the values in the line's record. Plain numbers go through ZahlZelle, which turns a
 * value that does not fit into blanks of the same width; events and twilight pairs go through
 * LaufZellen, angles and dates through the functions of texts.h's counterpart texte.cpp. The cells
 * carry their own separating blanks, so the caller just calls the writers in column order. The
 * Kopf functions at the end give the headers for some of these cells and have to agree with them
 * in width.
 */
#include "text/zellen.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "astro/ereignis.h"
#include "astro/kalender.h"
#include "text/ereigniszellen.h"
#include "text/texte.h"

namespace text {

namespace {

// Widths of the cells that may stand blank.
constexpr int16_t kBreiteHelligkeit = 7;
// One character of separation and up to seven for the number.
constexpr int16_t kBreiteDurchmesser = 8;
// These 20 characters hold one central meridian; a second rotation system adds 7 more in
// ZellePhysEph.
constexpr int16_t kBreitePhysEph = 6 + 1 + 6 + 7;  // position angle, blank, latitude, central meridian
// The width of one azimuth; ZelleLaufAzimut writes two, 14 characters, under the 14 of
// KopfLaufAzimut.
constexpr int16_t kBreiteAzimut = 7;
constexpr int16_t kBreiteTageslaenge = 7;
constexpr int16_t kBreiteBeleuchtung = 6;
// Both names quoted have exactly 17 characters. A longer name would be cut by the resize in
// ZellePhasenname, so a new one may require a larger width and a wider header.
constexpr std::size_t kBreitePhasenname = 17;  // "zunehmende Sichel", "abnehmende Sichel"
constexpr int16_t kBreiteMondalter = 7;
// the text of a cell without a value
constexpr const char* kOhneWert = "-----";

// A body of orbital elements has no known size or rotation.
bool OhneGroesse(const werte::Zeilenwerte& w) {
    // A record without a body counts as having a size, so its numbers are still written.
    return w.koerper != nullptr && w.koerper->ort == astro::Ortsart::Bahn;
}

// A number right-aligned in its cell of `breite` characters, at most `feld`
// of them its digits (the rest the separation from the cell before); a
// number that needs more, and a value that is no finite number, leave the
// cell blank.
void ZahlZelle(std::string& zeile, long double x, int16_t breite, int16_t dezimalen, int16_t feld) {
    // Remembers where the cell starts, so that a number that turns out too wide can be taken off
    // again.
    const std::size_t vorher = zeile.size();
    const auto b = static_cast<std::size_t>(breite);
    if (std::isfinite(x)) {
        // ZahlText never cuts to the width. With breite 7, one decimal and feld 6, 123.4 gives "
        // 123.4" and stays, while 12345.6 gives "12345.6", whose first character is no blank, and
        // is replaced by seven blanks.
        zeile += ZahlText(x, breite, dezimalen);
        // right-aligned: it fits when it is as wide as the cell and the place
        // before its field is a blank
        const std::size_t vor_feld = vorher + b - static_cast<std::size_t>(feld) - 1;
        // The order of the tests matters. When feld equals breite, vor_feld points before the
        // cell, and at the start of a line it wraps around; testing feld >= breite first keeps
        // that index from being used.
        if (zeile.size() - vorher == b && (feld >= breite || zeile[vor_feld] == ' ')) return;
        zeile.resize(vorher);
    }
    // Reached by numbers that did not fit and by NaN and infinities, so the cell has its full
    // width in these cases too.
    zeile.append(b, ' ');
}

// A missing azimuth shows as dashes, while one that is present but not finite is left blank by
// ZahlZelle. Rounding is not folded back: 359.97 is written as 360.0.
void AzimutZelle(std::string& zeile, const std::optional<double>& azimut) {
    if (azimut) ZahlZelle(zeile, *azimut, kBreiteAzimut, 1, kBreiteAzimut - 1);
    else zeile += Rechts(kOhneWert, kBreiteAzimut);
}

// The two twilight pairs of the golden or the blue hour.
void LichtstundeZelle(std::string& zeile, const werte::Lichtstunde& l, Zeitformat zeit) {
    // Each pair has one blank before it, which is the separation LichtstundeKopf hands to
    // LaufKopf.
    zeile += ' ';
    zeile += LaufZellen(l.morgen, LaufForm::Suche, zeit);
    zeile += ' ';
    zeile += LaufZellen(l.abend, LaufForm::Suche, zeit);
}

// Its header: the begin of each pair labelled, the end "bis" ("to").
std::string LichtstundeKopf(const char* morgen, const char* abend, const Textform& form) {
    const char* bis = Wort(form.sprache, "bis", "to");
    // Four labels for the four times, in the order LichtstundeZelle writes them: morning begin and
    // end, then evening begin and end.
    const char* etiketten[] = {morgen, bis, abend, bis};
    return LaufKopf(" ", etiketten, 4, form.zeit);
}

}  // namespace

void ZelleWochentag(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form) {
    zeile += WochentagText(w.jd, w.zone, form.sprache) + " ";
}

// Adds no separation of its own; after a weekday, the blank that ends that cell does this.
void ZelleDatum(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form) {
    zeile += DatumText(w.jd, w.zone, form.sprache);
}

void ZelleUhrzeit(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form) {
    // two appends: g++ 12 warns falsely (-Wrestrict) about " " + string here
    zeile += ' ';
    zeile += UhrzeitZelle(astro::OrtsZeitStunden(w.jd, w.zone), form.zeit);
}

// Three blanks and nine characters of text, 12 in all like the header. 82.5 degrees are 5.5 h and
// give " 5h 30.0m".
void ZelleRektaszension(std::string& zeile, const werte::Zeilenwerte& w, const Textform&) {
    zeile += "   " + RektaszensionText(w.rektaszension_grad);
}

// The hour angle is written as hours from 0 to 24 like a right ascension, so -15 degrees become
// "23h  0.0m".
void ZelleStundenwinkel(std::string& zeile, const werte::Zeilenwerte& w, const Textform&) {
    zeile += "   " + RektaszensionText(w.stundenwinkel_grad);
}

// DeklinationText already begins with two blanks, so none are added here.
void ZelleDeklination(std::string& zeile, const werte::Zeilenwerte& w, const Textform&) {
    zeile += DeklinationText(w.deklination_grad);
}

void ZelleEkliptik(std::string& zeile, const werte::Zeilenwerte& w, const Textform&) {
    zeile += "   " + WinkelPaarText(w.ekl_laenge_grad, w.ekl_breite_grad);
}

// The first angle is brought to 0 to 360 degrees, the second keeps its sign even below one degree:
// an altitude of -0.2 reads "- 0", then 12 arcminutes.
void ZelleHorizont(std::string& zeile, const werte::Zeilenwerte& w, const Textform&) {
    zeile += "   " + WinkelPaarText(w.azimut_grad, w.hoehe_grad);
}

void ZelleAufKulmUnt(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form) {
    // Without a body in the record the fixed-place form is used.
    const bool suche = w.koerper != nullptr && w.koerper->stundensuche;
    zeile += "  " + LaufZellen(w.lauf, suche ? LaufForm::Suche : LaufForm::FesterOrt, form.zeit, form.zeichen);
}

void ZelleDaemmerung(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form) {
    // two appends: g++ 12 warns falsely (-Wrestrict) about " " + string here
    zeile += ' ';
    zeile += LaufZellen(w.daemmerung, LaufForm::Daemmerung, form.zeit, form.zeichen);
}

void ZellePhase(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form) {
    // The width follows the time format but the number's field stays at 6. If the width is 6 or
    // less, ZahlZelle lets the number fill the whole cell.
    ZahlZelle(zeile, w.phasenwert, static_cast<int16_t>(1 + UhrzeitBreite(form.zeit)), 2, 6);
}

void ZelleAlter(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form) {
    ZahlZelle(zeile, w.mondalter_tage, static_cast<int16_t>(1 + UhrzeitBreite(form.zeit)), 1, 6);
}

void ZelleElongation(std::string& zeile, const werte::Zeilenwerte& w, const Textform&) {
    ZahlZelle(zeile, w.elongation_grad, 7, 1, 6);
}

// Kilometres without decimals or astronomical units with five, both in 9 characters: "   356728"
// or "  0.98329". From 100 units on the number needs all nine places and the cell turns blank.
void ZelleEntfernung(std::string& zeile, const werte::Zeilenwerte& w, const Textform&) {
    if (w.koerper != nullptr && w.koerper->entfernung_in_km)
        ZahlZelle(zeile, w.entfernung_ae * astro::kKmProAE, 9, 0, 8);
    else
        ZahlZelle(zeile, w.entfernung_ae, 9, 5, 8);
}

void ZelleHelligkeit(std::string& zeile, const werte::Zeilenwerte& w, const Textform&) {
    // No magnitude gives blanks here, not the dashes that a missing azimuth gets.
    if (!w.helligkeit) {
        zeile.append(kBreiteHelligkeit, ' ');
        return;
    }
    // Six places are enough for a sign, two digits and two decimals, such as "-12.74".
    ZahlZelle(zeile, *w.helligkeit, kBreiteHelligkeit, 2, kBreiteHelligkeit - 1);
}

void ZelleDurchmesser(std::string& zeile, const werte::Zeilenwerte& w, const Textform&) {
    if (OhneGroesse(w)) {
        zeile.append(kBreiteDurchmesser, ' ');
        return;
    }
    ZahlZelle(zeile, w.durchmesser_bogensek, kBreiteDurchmesser, 1, kBreiteDurchmesser - 1);
}

void ZelleRing(std::string& zeile, const werte::Zeilenwerte& w, const Textform&) {
    ZahlZelle(zeile, w.ring_bogensek, 7, 1, 6);
}

void ZellePhasenwinkel(std::string& zeile, const werte::Zeilenwerte& w, const Textform&) {
    ZahlZelle(zeile, w.phasenwinkel_grad, 7, 1, 6);
    // This blank separates the position angle that may follow, whose number can fill its cell to
    // the left edge.
    zeile += ' ';
}

void ZellePhysEph(std::string& zeile, const werte::Zeilenwerte& w, const Textform&) {
    if (OhneGroesse(w)) {
        zeile.append(kBreitePhysEph, ' ');
        return;
    }
    // the position angle stands after the phase angle's trailing blank
    ZahlZelle(zeile, w.positionswinkel_grad, 6, 1, 6);
    // Needed because the latitude's field is also as wide as its cell and brings no separation.
    zeile += ' ';
    ZahlZelle(zeile, w.breite_erde_grad, 6, 1, 6);
    ZahlZelle(zeile, w.zentralmeridian_grad, 7, 1, 6);
    // Must stay the same condition as zwei_systeme in KopfPhysEph, which chooses the header for
    // one or two meridians.
    if (w.koerper != nullptr && w.koerper->rotation && w.koerper->rotation->system2)
        ZahlZelle(zeile, w.zentralmeridian2_grad, 7, 1, 6);
}

void ZelleLaufAzimut(std::string& zeile, const werte::Zeilenwerte& w, const Textform&) {
    AzimutZelle(zeile, w.azimut_auf_grad);
    AzimutZelle(zeile, w.azimut_unt_grad);
}

void ZelleTageslaenge(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form) {
    // Missing and non-finite lengths are sorted out before the comparisons, since NaN would fail
    // both of them and be formatted as a time. From 24 h up and from 0 h down a word is written
    // instead of a duration.
    const std::optional<double> h = werte::Tageslaenge(w);
    std::string t;
    if (!h || !std::isfinite(*h)) t = kOhneWert;
    else if (*h >= 24.0) t = Wort(form.sprache, "immer", "always");
    else if (*h <= 0.0) t = Wort(form.sprache, "nie", "never");
    // hours and minutes of a duration: "16h31m", or "16:31"
    else t = UhrzeitText(static_cast<float>(*h), form.zeit == Zeitformat::Klassisch ? Zeitformat::Klassisch
                                                                                     : Zeitformat::H24);
    zeile += Rechts(t, kBreiteTageslaenge);
}

void ZelleGoldeneStunde(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form) {
    LichtstundeZelle(zeile, werte::GoldeneStunde(w), form.zeit);
}

void ZelleBlaueStunde(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form) {
    LichtstundeZelle(zeile, werte::BlaueStunde(w), form.zeit);
}

// Rounded to whole percent, so 99.6 reads 100 and 0.4 reads 0.
void ZelleBeleuchtung(std::string& zeile, const werte::Zeilenwerte& w, const Textform&) {
    ZahlZelle(zeile, w.beleuchtet_prozent, kBreiteBeleuchtung, 0, kBreiteBeleuchtung - 1);
}

const char* PhasennameText(astro::Mondphasenname name, Sprache sprache) {
    using astro::Mondphasenname;
    // Has no default, so a compiler can warn when a new phase name is not handled. A value outside
    // the list gets the empty text below, which ZellePhasenname pads to a blank cell.
    switch (name) {
        case Mondphasenname::Neumond: return Wort(sprache, "Neumond", "new Moon");
        case Mondphasenname::ZunehmendeSichel: return Wort(sprache, "zunehmende Sichel", "waxing crescent");
        case Mondphasenname::ErstesViertel: return Wort(sprache, "erstes Viertel", "first quarter");
        case Mondphasenname::ZunehmenderMond: return Wort(sprache, "zunehmender Mond", "waxing gibbous");
        case Mondphasenname::Vollmond: return Wort(sprache, "Vollmond", "full Moon");
        case Mondphasenname::AbnehmenderMond: return Wort(sprache, "abnehmender Mond", "waning gibbous");
        case Mondphasenname::LetztesViertel: return Wort(sprache, "letztes Viertel", "last quarter");
        case Mondphasenname::AbnehmendeSichel: return Wort(sprache, "abnehmende Sichel", "waning crescent");
    }
    return "";
}

void ZellePhasenname(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form) {
    std::string t = PhasennameText(w.phasenname, form.sprache);
    // Pads on the right, so names stand left-aligned: "new Moon" gets nine blanks.
    t.resize(kBreitePhasenname, ' ');
    zeile += ' ';
    zeile += t;
}

void ZelleMondalterTage(std::string& zeile, const werte::Zeilenwerte& w, const Textform&) {
    ZahlZelle(zeile, w.tage_seit_neumond, kBreiteMondalter, 1, kBreiteMondalter - 1);
}

// Seven characters per label in both languages, as kBreiteAzimut demands.
std::string KopfLaufAzimut(const Textform& form) { return Wort(form.sprache, " Az.Auf Az.Unt", " Az.Ris Az.Set"); }

std::string KopfTageslaenge(const Textform& form) { return Wort(form.sprache, " Tagesl", " DayLen"); }

// The labels have six characters in either language; LichtstundeKopf adds the word for the end of
// each pair.
std::string KopfGoldeneStunde(const Textform& form) {
    return LichtstundeKopf(Wort(form.sprache, "Gold.M", "GoldAM"), Wort(form.sprache, "Gold.A", "GoldPM"), form);
}

std::string KopfBlaueStunde(const Textform& form) {
    return LichtstundeKopf(Wort(form.sprache, "Blau.M", "BlueAM"), Wort(form.sprache, "Blau.A", "BluePM"), form);
}

}  // namespace text
