#include "lines/ephemeriden.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "astro/kalender.h"
#include "astro/mond.h"
#include "astro/numerik.h"
#include "astro/planeten.h"
#include "astro/praezession.h"
#include "astro/sonne.h"
#include "lines/aufkulmunt.h"
#include "lines/ortsdaten.h"
#include "lines/physik.h"
#include "platform/konsole.h"
#include "report/ausgabe.h"
#include "report/kopfzeilen.h"
#include "settings/einstellungen.h"
#include "text/texte.h"

namespace lines {

std::string LetzteOrtsZeile;

namespace {

using astro::JulDatum;
using settings::Einstellungen;
using text::ZahlText;

constexpr double kPi = static_cast<double>(astro::kPi);
constexpr float kAequinokt1950 = 1950.0f;

// Title of a block heading.
std::string BlockTitel() {
    const settings::JahrbuchOptionen& o = Einstellungen.Optionen;
    switch (Einstellungen.Objekt) {
        case -1: return "Sonne";
        case 0:
            if (Einstellungen.MondTopozentrisch && (o.RaDe || o.StdwDe || o.AzimKoor || o.EklipKoor))
                return "Mond  (topozentrische Koordinaten)";
            return "Mond";
        case -2: return Einstellungen.Titel;
        default: return Einstellungen.AktPlanet.Name;
    }
}

void SommerzeitNachfuehren() {
    astro::SommerzeitPruefen(Einstellungen.AktDatum, Einstellungen.BasisZeitzone, Einstellungen.Zeitzone);
}

// Twilight search code: the depth in whole degrees plus 90. Depths far outside
// any sense are held to the 16-bit range of the code (formed in long double,
// so that no integer overflows on the way).
int16_t DaemmerungsCode(float tiefe) {
    const long double code = astro::RundeGerade(static_cast<long double>(tiefe)) + 90.0L;
    if (!(code >= INT16_MIN)) return INT16_MIN;  // also NaN: no kind, empty cells
    return static_cast<int16_t>(std::min<long double>(code, INT16_MAX));
}

}  // namespace

void EphemeridenZeile() {
    const settings::JahrbuchOptionen& o = Einstellungen.Optionen;
    const int16_t objekt = Einstellungen.Objekt;
    const settings::OrtTyp& ort = Einstellungen.Ort;
    // No position exists for other object numbers (they can come only from a
    // stray "Objekt" key into the twilight table): no line rather than junk.
    if (objekt < -2 || objekt > 8) return;

    // The hour angle is exact only for the equinox of date.
    if (o.StdwDe && !Einstellungen.AequinTag &&
        !platform::JaNeinFrage("Der Stundenwinkel ist nur bei Rechnung\n"
                               "mit dem \xC4quinoktium des Tages genau!\n"
                               "Trotzdem weiterrechnen?",
                               "Falsches \xC4quinoktium"))
        return;

    if (report::KopfZeile() == report::kZeileZuLang) {
        platform::Meldung("So viele Ausgaben passen nicht in eine Zeile!\n"
                          "Bitte entfernen Sie im folgenden Eingabefeld\n"
                          "einige Ausgabeoptionen.",
                          "FEHLER");
        return;
    }

    // Block heading while the object pass has shown nothing yet.
    if (!report::JahrbuchModus) {
        const std::string s = report::OrtsZeile();
        if (s != LetzteOrtsZeile) {
            report::AusgabeZeile("");
            report::AusgabeZeile(s);
            LetzteOrtsZeile = s;
        }
        report::AusgabeZeile("");
        report::AusgabeZeile(BlockTitel());
        Einstellungen.AktDatum = Einstellungen.Startdat;
        if (Einstellungen.AutoSommerzeit && o.Uhrzeit) SommerzeitNachfuehren();
        report::AusgabeZeile(report::KopfZeile());
    }

    const JulDatum jd = Einstellungen.AktDatum;
    const bool aequinokt_anders = Einstellungen.Aequinokt != kAequinokt1950 || Einstellungen.AequinTag;
    const JulDatum ausgabe_epoche =
        Einstellungen.AequinTag ? jd : astro::EpocheJD(Einstellungen.Aequinokt);
    const float laenge = static_cast<float>(ort.Laenge);
    const float breite = static_cast<float>(ort.Breite);
    Arbeitswerte w;

    // Coordinates of date (alpha', delta') from those of the output equinox,
    // for everything that depends on the Earth's rotation.
    auto AequatorVomDatum = [&] {
        w.alpha_s = w.alpha;
        w.delta_s = w.delta;
        if (!Einstellungen.AequinTag && (o.StdwDe || o.AzimKoor || o.AufKulmUnt))
            astro::PraezAequator(w.alpha_s, w.delta_s, astro::EpocheJD(Einstellungen.Aequinokt), jd);
    };

    // Position: Sun and planets in B1950, the Moon moved there from the equinox of date.
    switch (objekt) {
        case -1: astro::Sonne1950(jd, w.lambda, w.beta, w.Delta); break;
        case 0:
            astro::MondPosition(jd, w.lambda, w.beta, w.Delta, w.x);
            // phase angle: pi at new moon, 0 at full moon, negative while waning
            w.i = w.x >= 0 ? (1.0 - w.x) * kPi : (-1.0 - w.x) * kPi;
            astro::PraezEkliptik(w.lambda, w.beta, jd, astro::kB1950);
            break;
        case -2: {
            // A point fixed in the horizon system: azimuth 0, altitude 0 (north point).
            astro::HorInAequ(w.tau, w.delta_s, astro::GradInRad(ort.Breite), 0.0, 0.0);
            w.alpha_s = Sternzeit(jd, laenge) * kPi / 12.0 - w.tau;
            w.alpha = w.alpha_s;
            w.delta = w.delta_s;
            astro::PraezAequator(w.alpha, w.delta, jd, astro::kB1950);
            if (o.EklipKoor) {
                astro::AequInEkl(w.lambda, w.beta, w.alpha, w.delta);
                astro::PraezEkliptik(w.lambda, w.beta, astro::kB1950, ausgabe_epoche);
            }
            if (aequinokt_anders) AequinoktiumAnpassen(w.alpha, w.delta);
            AequatorVomDatum();
            break;
        }
        default:
            astro::PlanetPosition(Einstellungen.AktPlanet, jd, w.lambda, w.beta, w.Delta, w.psi, w.r, w.R);
            break;
    }

    // Equatorial coordinates, only when a switched-on cell needs them.
    const bool phasen_helligkeit = objekt == 1 || objekt == 2 || objekt == 3 || objekt == 5;
    const bool aequator_noetig = o.RaDe || o.StdwDe || o.AzimKoor || o.AufKulmUnt || o.PhysEph ||
                                 (o.AEDaemm && objekt == -1) || (o.Helligkeit && phasen_helligkeit) ||
                                 (objekt == 0 && o.EklipKoor && Einstellungen.MondTopozentrisch);
    if (objekt != -2 && aequator_noetig) {
        astro::EklInAequ(w.lambda, w.beta, w.alpha, w.delta);
        if (objekt == 0 && Einstellungen.MondTopozentrisch) {
            Topozentrisch(w.alpha, w.delta, w.Delta, jd, laenge, breite);
            if (o.EklipKoor) astro::AequInEkl(w.lambda, w.beta, w.alpha, w.delta);
        }
        if (o.PhysEph || (o.Helligkeit && objekt >= 1)) PhysikDaten(w);
        if (aequinokt_anders) AequinoktiumAnpassen(w.alpha, w.delta);
        AequatorVomDatum();
    }

    // Horizon quantities.
    if (o.StdwDe || o.AzimKoor) w.tau = Stundenwinkel(w.alpha_s, jd, laenge);
    if (o.AzimKoor) astro::AequInHor(w.tau, w.delta_s, astro::GradInRad(ort.Breite), w.A, w.h);

    // Cells, in the order of the header texts.
    std::string& z = report::ZeilenText;
    const float zone = Einstellungen.Zeitzone;
    if (o.Wochentag) z += text::WochentagText(jd, zone) + " ";
    if (o.Datum) z += text::DatumText(jd, zone);
    if (o.Uhrzeit) {
        // two appends: g++ 12 warns falsely (-Wrestrict) about " " + string here
        z += ' ';
        z += text::StundenMinutenText(astro::OrtsZeitStunden(jd, zone));
    }
    if (o.RaDe) z += "   " + text::RektaszensionText(w.alpha);
    if (o.StdwDe) z += "   " + text::RektaszensionText(w.tau);
    if (o.RaDe || o.StdwDe) z += text::DeklinationText(w.delta);
    if (o.EklipKoor) {
        if (objekt != -2 && aequinokt_anders)
            astro::PraezEkliptik(w.lambda, w.beta, astro::EpocheJD(kAequinokt1950), ausgabe_epoche);
        z += "   " + text::WinkelPaarText(w.lambda, w.beta);
    }
    if (o.AzimKoor) z += "   " + text::WinkelPaarText(w.A, w.h);
    if (o.AufKulmUnt) {
        if (objekt == -1 || objekt == 0)
            z += "  " + AufKulmUntSuche(objekt, jd, zone, -laenge, breite);
        else
            z += "  " + PlanetAufKulmUnt(jd, w.alpha_s, w.delta_s, zone, ort);
    }
    if (o.AEDaemm && objekt == -1)
        z += " " + AufKulmUntSuche(DaemmerungsCode(Einstellungen.DaemmTiefe), jd, zone, -laenge, breite);
    if (objekt == 0 && o.Mondphase) z += ZahlText(w.x, 7, 2);
    if (objekt == 0 && o.Mondalter) z += ZahlText(14.8L * w.x, 7, 1);
    if (o.Elongation && objekt >= 1) z += ZahlText(astro::RadInGrad(w.psi), 7, 1);
    if (objekt >= -1) {
        if (o.Entfernung) z += objekt == 0 ? ZahlText(w.Delta * astro::kKmProAE, 9, 0) : ZahlText(w.Delta, 9, 5);
        if (o.Helligkeit && objekt >= 1) z += ZahlText(VisuelleHelligkeit(objekt, w), 7, 2);
        if (o.Durchmesser) {
            const float d = ScheinbarerDurchmesser(objekt, w);
            z += ZahlText(d, 8, 1);
            // Saturn's ring spans 2.31 diameters of the ball.
            if (objekt == 5) z += ZahlText(2.31L * d, 7, 1);
        }
        if (o.PhysEph && objekt >= 0) z += ZahlText(astro::RadInGrad(w.i), 7, 1) + " ";
        if (o.PhysEph && objekt != 0) {
            z += ZahlText(astro::RadInGrad(w.P), 6, 1) + " " + ZahlText(astro::RadInGrad(w.B), 6, 1) +
                 ZahlText(astro::RadInGrad(w.ZM), 7, 1);
            if (objekt == 4) z += ZahlText(astro::RadInGrad(w.ZM2), 7, 1);
        }
    }
    report::AusgabeZeile(z);

    Einstellungen.AktDatum = Einstellungen.Startdat;
    if (Einstellungen.AutoSommerzeit) SommerzeitNachfuehren();
}

}  // namespace lines
