/*
 * Computes one table line in two stages: a working record is filled with the body's position and
 * derived angles, then events, magnitude, diameter and cell texts are made from that record.
 * Ecliptic places start in B1950, become equatorial there and only then move to the printed
 * equinox, while a second equatorial pair of date is kept for hour angle and rise and set.
 * OrtBekannt must hold before EphemeridenZeile is called. An attached precise calculation that
 * covers the body and date takes over before any of this starts.
 */
#include "lines/ephemeriden.h"

#include <cassert>
#include <optional>
#include <string>

#include "astro/mond.h"
#include "astro/numerik.h"
#include "astro/planeten.h"
#include "astro/praezession.h"
#include "astro/sonne.h"
#include "lines/genau_suche.h"
#include "lines/genau_zeile.h"
#include "lines/ortsdaten.h"
#include "lines/physik.h"
#include "lines/spalten.h"

namespace lines {

namespace {

using astro::JulDatum;
using astro::Koerper;

constexpr double kPi = static_cast<double>(astro::kPi);
constexpr float kAequinokt1950 = 1950.0f;

}  // namespace

bool OrtBekannt(const Zeilenauftrag& a) {
    const astro::KoerperDaten* d = a.objekt.Daten();
    if (d == nullptr) return false;
    // Both the pointer and the function behind it are tested, because calling an empty
    // std::function throws.
    if (d->koerper == Koerper::Komet) return a.komet != nullptr && static_cast<bool>(*a.komet);
    return true;
}

Zeile EphemeridenZeile(const Zeilenauftrag& a) {
    assert(OrtBekannt(a) && a.ort != nullptr && a.suche != nullptr);
    const astro::KoerperDaten& d = *a.objekt.Daten();
    const Koerper k = d.koerper;
    if (a.genau != nullptr && a.genau->Berechenbar(k, a.jd, a.zone)) return GenauZeile(a);
    const settings::JahrbuchOptionen& o = a.optionen;
    const settings::OrtTyp& ort = *a.ort;
    const JulDatum jd = a.jd;
    // The equinox of date wins over the year: with aequin_tag set, even a year of 1950 counts as
    // different and the coordinates are moved.
    const bool aequinokt_anders = a.aequinokt != kAequinokt1950 || a.aequin_tag;
    const JulDatum ausgabe_epoche = a.aequin_tag ? jd : astro::EpocheJD(a.aequinokt);
    const float laenge_grad = static_cast<float>(ort.Laenge);
    const float breite_grad = static_cast<float>(ort.Breite);
    Arbeitswerte w;
    std::optional<double> komet_helligkeit;  // the comet's magnitude, with its place

    // Coordinates of date (alpha', delta') from those of the output equinox,
    // for everything that depends on the Earth's rotation.
    auto AequatorVomDatum = [&] {
        // Call this only once alpha and delta are in the printed equinox, because the precession
        // starts from there: with 2000 printed, the pair goes from 2000 to jd. With aequin_tag set
        // they are already of date and the copy is enough.
        w.alpha_datum = w.alpha;
        w.delta_datum = w.delta;
        if (!a.aequin_tag && (o.StdwDe || o.AzimKoor || o.AufKulmUnt))
            astro::PraezAequator(w.alpha_datum, w.delta_datum, astro::EpocheJD(a.aequinokt), jd);
    };

    // Position: Sun, planets and comet in B1950, the Moon moved there from the equinox of date.
    switch (k) {
        case Koerper::Sonne: astro::Sonne1950(jd, w.lambda, w.beta, w.Delta); break;
        case Koerper::Mond:
            astro::MondPosition(jd, w.lambda, w.beta, w.Delta, w.phasenwert);
            // phase angle: pi at new moon, 0 at full moon, negative while waning
            w.phasenwinkel = MondPhasenwinkel(w.phasenwert);
            astro::PraezEkliptik(w.lambda, w.beta, jd, astro::kB1950);
            break;
        case Koerper::Nordpunkt: {
            // A point fixed in the horizon system: azimuth 0, altitude 0 (north point).
            astro::HorInAequ(w.tau, w.delta_datum, astro::GradInRad(ort.Breite), 0.0, 0.0);
            // Right ascension is sidereal time minus hour angle. Sidereal time comes in hours, so
            // pi/12 turns it into radians: 6 h gives pi/2.
            w.alpha_datum = Sternzeit(jd, laenge_grad) * kPi / 12.0 - w.tau;
            w.alpha = w.alpha_datum;
            w.delta = w.delta_datum;
            astro::PraezAequator(w.alpha, w.delta, jd, astro::kB1950);
            // The shared equatorial and ecliptic steps further down skip this body, so its
            // ecliptic pair is brought to the printed equinox here.
            if (o.EklipKoor) {
                astro::AequInEkl(w.lambda, w.beta, w.alpha, w.delta);
                astro::PraezEkliptik(w.lambda, w.beta, astro::kB1950, ausgabe_epoche);
            }
            if (aequinokt_anders) AequinoktiumAnpassen(w.alpha, w.delta, a.aequin_tag, a.aequinokt, jd);
            AequatorVomDatum();
            break;
        }
        case Koerper::Komet: {
            const std::optional<GeozentrischerOrt> p = (*a.komet)(jd);
            // Without a place the returned line has only ohne_ort set, its cells and values
            // staying at their defaults, so the caller must test that flag first.
            if (!p) {
                Zeile ohne;
                ohne.ohne_ort = true;
                return ohne;
            }
            w.lambda = p->lambda;
            w.beta = p->beta;
            w.Delta = p->Delta;
            w.psi = p->psi;
            w.r = p->r;
            w.R = p->R;
            w.phasenwinkel = p->i;
            komet_helligkeit = p->m;
            break;
        }
        default:
            assert(astro::IstPlanet(k) && a.planet != nullptr);
            astro::PlanetPosition(*a.planet, jd, w.lambda, w.beta, w.Delta, w.psi, w.r, w.R);
            break;
    }

    // Equatorial coordinates, only when a switched-on cell needs them.
    const bool aequator_noetig = o.RaDe || o.StdwDe || o.AzimKoor || o.AufKulmUnt || o.PhysEph ||
                                 (o.AEDaemm && d.daemmerung) || (o.Helligkeit && HelligkeitMitPhase(d)) ||
                                 (k == Koerper::Mond && o.EklipKoor && a.mond_topozentrisch);
    if (k != Koerper::Nordpunkt && aequator_noetig) {
        astro::EklInAequ(w.lambda, w.beta, w.alpha, w.delta);
        if (k == Koerper::Mond && a.mond_topozentrisch) {
            // The shift to the observer is made in equatorial coordinates, so ecliptic columns
            // need the conversion back afterwards. That is why a topocentric Moon requires this
            // block even when just its ecliptic columns are shown.
            Topozentrisch(w.alpha, w.delta, w.Delta, jd, laenge_grad, breite_grad);
            if (o.EklipKoor) astro::AequInEkl(w.lambda, w.beta, w.alpha, w.delta);
        }
        // (a body of orbital elements brings its phase angle with its place)
        if ((o.PhysEph || o.Helligkeit) && !d.aus_bahn) PhysikDaten(d, o.PhysEph, o.Helligkeit, jd, w);
        // The order matters: PhysikDaten above still gets the B1950 pair, and AequatorVomDatum
        // below expects the printed equinox.
        if (aequinokt_anders) AequinoktiumAnpassen(w.alpha, w.delta, a.aequin_tag, a.aequinokt, jd);
        AequatorVomDatum();
    }

    // Horizon quantities.
    if (o.StdwDe || o.AzimKoor) w.tau = Stundenwinkel(w.alpha_datum, jd, laenge_grad);
    if (o.AzimKoor) astro::AequInHor(w.tau, w.delta_datum, astro::GradInRad(ort.Breite), w.A, w.h);

    // What the cells show, in their order.
    if (o.EklipKoor && k != Koerper::Nordpunkt && aequinokt_anders)
        astro::PraezEkliptik(w.lambda, w.beta, astro::EpocheJD(kAequinokt1950), ausgabe_epoche);
    return ZeileAusWerten(a, w, jd, komet_helligkeit);
}

// Expects w to be finished: nothing is precessed here, so alpha and delta must be in the printed
// equinox, and the pair of date must be filled when AufKulmUnt is on.
Zeile ZeileAusWerten(const Zeilenauftrag& a, const Arbeitswerte& w, astro::JulDatum jd,
                     std::optional<double> bahn_helligkeit) {
    const astro::KoerperDaten& d = *a.objekt.Daten();
    const settings::JahrbuchOptionen& o = a.optionen;
    const settings::OrtTyp& ort = *a.ort;
    const Koerper k = d.koerper;
    text::Zeilenwerte z;
    if (o.AufKulmUnt) z.lauf = a.suche->AufKulmUnt(k, jd, a.zone, ort, w.alpha_datum, w.delta_datum);
    if (o.AEDaemm && d.daemmerung) z.daemmerung = a.suche->Daemmerung(jd, a.zone, ort, a.daemm_tiefe);
    // For a body with this formula an unknown magnitude leaves the field at its default instead of
    // falling through to VisuelleHelligkeit.
    if (o.Helligkeit && d.formel == astro::Helligkeitsformel::Bahn) {
        if (bahn_helligkeit) z.helligkeit = static_cast<float>(*bahn_helligkeit);
    } else if (o.Helligkeit && d.formel != astro::Helligkeitsformel::Keine) {
        z.helligkeit = VisuelleHelligkeit(d, w);
    }
    if (o.Durchmesser && d.durchmesser) {
        z.durchmesser = ScheinbarerDurchmesser(d, w);
        z.ring_durchmesser = d.ring_faktor * z.durchmesser;
    }

    // The line keeps this pointer, not a copy, so the body's data must outlive it.
    z.koerper = &d;
    z.jd = jd;
    z.zone = a.zone;
    z.alpha = w.alpha;
    z.delta = w.delta;
    z.tau = w.tau;
    z.lambda = w.lambda;
    z.beta = w.beta;
    z.A = w.A;
    z.h = w.h;
    z.phasenwert = w.phasenwert;
    z.mondalter_tage = kMondalterTageJePhase * w.phasenwert;
    z.psi = w.psi;
    z.Delta = w.Delta;
    z.phasenwinkel = w.phasenwinkel;
    z.P = w.P;
    z.B = w.B;
    z.ZM = w.ZM;
    z.ZM2 = w.ZM2;

    Zeile zeile;
    // The cells are formed last, from the completed z, and the same z is stored with them, so text
    // and values agree.
    zeile.zellen = Zellen(o, a.objekt, z);
    zeile.werte = z;
    return zeile;
}

}  // namespace lines
