/*
 * Each function appends one cell to the line it is given and never touches what is already there,
 * so the order of calls is the order of the columns. Values arrive in Zeilenwerte in radians, AU
 * or days; angles printed as decimal degrees are converted here, the other formats by the helpers
 * of texte.h. Cells without a value still append blanks, since the columns after them would
 * otherwise shift left.
 */
#include "text/zellen.h"

#include <cstdint>
#include <string>

#include "astro/kalender.h"
#include "astro/numerik.h"
#include "text/ereigniszellen.h"
#include "text/texte.h"

namespace text {

using astro::RadInGrad;

namespace {

// Widths of the cells that may stand blank.
constexpr int16_t kBreiteHelligkeit = 7;
constexpr int16_t kBreiteDurchmesser = 8;
constexpr int16_t kBreitePhysEph = 6 + 1 + 6 + 7;  // position angle, blank, latitude, central meridian

// A body of orbital elements has no known size or rotation.
bool OhneGroesse(const Zeilenwerte& w) { return w.koerper != nullptr && w.koerper->aus_bahn; }

}  // namespace

// The blank belongs to this cell because the date that can follow starts at once with its day
// digits.
void ZelleWochentag(std::string& zeile, const Zeilenwerte& w) { zeile += WochentagText(w.jd, w.zone) + " "; }

void ZelleDatum(std::string& zeile, const Zeilenwerte& w) { zeile += DatumText(w.jd, w.zone); }

void ZelleUhrzeit(std::string& zeile, const Zeilenwerte& w) {
    // two appends: g++ 12 warns falsely (-Wrestrict) about " " + string here
    zeile += ' ';
    zeile += StundenMinutenText(astro::OrtsZeitStunden(w.jd, w.zone));
}

void ZelleRektaszension(std::string& zeile, const Zeilenwerte& w) { zeile += "   " + RektaszensionText(w.alpha); }

void ZelleStundenwinkel(std::string& zeile, const Zeilenwerte& w) { zeile += "   " + RektaszensionText(w.tau); }

// No blanks are added here: the declination text brings its own two.
void ZelleDeklination(std::string& zeile, const Zeilenwerte& w) { zeile += DeklinationText(w.delta); }

void ZelleEkliptik(std::string& zeile, const Zeilenwerte& w) { zeile += "   " + WinkelPaarText(w.lambda, w.beta); }

void ZelleHorizont(std::string& zeile, const Zeilenwerte& w) { zeile += "   " + WinkelPaarText(w.A, w.h); }

void ZelleAufKulmUnt(std::string& zeile, const Zeilenwerte& w) {
    // Without a body row the fixed-place form is taken.
    const bool suche = w.koerper != nullptr && w.koerper->stundensuche;
    zeile += "  " + LaufZellen(w.lauf, suche ? LaufForm::Suche : LaufForm::FesterOrt);
}

void ZelleDaemmerung(std::string& zeile, const Zeilenwerte& w) {
    // two appends: g++ 12 warns falsely (-Wrestrict) about " " + string here
    zeile += ' ';
    zeile += LaufZellen(w.daemmerung, LaufForm::Suche);
}

void ZellePhase(std::string& zeile, const Zeilenwerte& w) { zeile += ZahlText(w.phasenwert, 7, 2); }

void ZelleAlter(std::string& zeile, const Zeilenwerte& w) { zeile += ZahlText(w.mondalter_tage, 7, 1); }

void ZelleElongation(std::string& zeile, const Zeilenwerte& w) { zeile += ZahlText(RadInGrad(w.psi), 7, 1); }

void ZelleEntfernung(std::string& zeile, const Zeilenwerte& w) {
    // Both branches fill 9 characters, so the column keeps its width: 0.0026 AU becomes about
    // 389000 km without decimals, 1.01662 AU keeps five.
    if (w.koerper != nullptr && w.koerper->entfernung_in_km)
        zeile += ZahlText(w.Delta * astro::kKmProAE, 9, 0);
    else
        zeile += ZahlText(w.Delta, 9, 5);
}

void ZelleHelligkeit(std::string& zeile, const Zeilenwerte& w) {
    // Tests whether a magnitude is present, not its value: 0.0 is a real magnitude and is printed.
    if (!w.helligkeit) {
        zeile.append(kBreiteHelligkeit, ' ');
        return;
    }
    zeile += ZahlText(*w.helligkeit, kBreiteHelligkeit, 2);
}

void ZelleDurchmesser(std::string& zeile, const Zeilenwerte& w) {
    if (OhneGroesse(w)) {
        zeile.append(kBreiteDurchmesser, ' ');
        return;
    }
    zeile += ZahlText(w.durchmesser, kBreiteDurchmesser, 1);
}

void ZelleRing(std::string& zeile, const Zeilenwerte& w) { zeile += ZahlText(w.ring_durchmesser, 7, 1); }

void ZellePhasenwinkel(std::string& zeile, const Zeilenwerte& w) {
    // The closing blank keeps a following six-character number such as -123.4 from touching this
    // one.
    zeile += ZahlText(RadInGrad(w.phasenwinkel), 7, 1) + " ";
}

void ZellePhysEph(std::string& zeile, const Zeilenwerte& w) {
    if (OhneGroesse(w)) {
        zeile.append(kBreitePhysEph, ' ');
        return;
    }
    zeile += ZahlText(RadInGrad(w.P), 6, 1) + " " + ZahlText(RadInGrad(w.B), 6, 1) + ZahlText(RadInGrad(w.ZM), 7, 1);
    // The second system widens the cell from 20 to 27 characters; rotation is optional and must be
    // tested before system2 is read.
    if (w.koerper != nullptr && w.koerper->rotation && w.koerper->rotation->system2)
        zeile += ZahlText(RadInGrad(w.ZM2), 7, 1);
}

}  // namespace text
