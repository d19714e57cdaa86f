#include "text/zellen.h"

#include <string>

#include "astro/kalender.h"
#include "astro/numerik.h"
#include "text/ereigniszellen.h"
#include "text/texte.h"

namespace text {

using astro::RadInGrad;

void ZelleWochentag(std::string& zeile, const Zeilenwerte& w) { zeile += WochentagText(w.jd, w.zone) + " "; }

void ZelleDatum(std::string& zeile, const Zeilenwerte& w) { zeile += DatumText(w.jd, w.zone); }

void ZelleUhrzeit(std::string& zeile, const Zeilenwerte& w) {
    // two appends: g++ 12 warns falsely (-Wrestrict) about " " + string here
    zeile += ' ';
    zeile += StundenMinutenText(astro::OrtsZeitStunden(w.jd, w.zone));
}

void ZelleRektaszension(std::string& zeile, const Zeilenwerte& w) { zeile += "   " + RektaszensionText(w.alpha); }

void ZelleStundenwinkel(std::string& zeile, const Zeilenwerte& w) { zeile += "   " + RektaszensionText(w.tau); }

void ZelleDeklination(std::string& zeile, const Zeilenwerte& w) { zeile += DeklinationText(w.delta); }

void ZelleEkliptik(std::string& zeile, const Zeilenwerte& w) { zeile += "   " + WinkelPaarText(w.lambda, w.beta); }

void ZelleHorizont(std::string& zeile, const Zeilenwerte& w) { zeile += "   " + WinkelPaarText(w.A, w.h); }

void ZelleAufKulmUnt(std::string& zeile, const Zeilenwerte& w) {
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
    if (w.koerper != nullptr && w.koerper->entfernung_in_km)
        zeile += ZahlText(w.Delta * astro::kKmProAE, 9, 0);
    else
        zeile += ZahlText(w.Delta, 9, 5);
}

void ZelleHelligkeit(std::string& zeile, const Zeilenwerte& w) { zeile += ZahlText(w.helligkeit, 7, 2); }

void ZelleDurchmesser(std::string& zeile, const Zeilenwerte& w) { zeile += ZahlText(w.durchmesser, 8, 1); }

void ZelleRing(std::string& zeile, const Zeilenwerte& w) { zeile += ZahlText(w.ring_durchmesser, 7, 1); }

void ZellePhasenwinkel(std::string& zeile, const Zeilenwerte& w) {
    zeile += ZahlText(RadInGrad(w.phasenwinkel), 7, 1) + " ";
}

void ZellePhysEph(std::string& zeile, const Zeilenwerte& w) {
    zeile += ZahlText(RadInGrad(w.P), 6, 1) + " " + ZahlText(RadInGrad(w.B), 6, 1) + ZahlText(RadInGrad(w.ZM), 7, 1);
    if (w.koerper != nullptr && w.koerper->rotation && w.koerper->rotation->system2)
        zeile += ZahlText(RadInGrad(w.ZM2), 7, 1);
}

}  // namespace text
