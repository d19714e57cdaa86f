#include "lines/ephemeriden.h"

#include <cassert>
#include <cmath>
#include <optional>

#include "astro/mond.h"
#include "lines/alle_ereignisse.h"
#include "lines/aufkulmunt.h"
#include "astro/numerik.h"
#include "astro/planeten.h"
#include "astro/praezession.h"
#include "astro/sonne.h"
#include "lines/genau_suche.h"
#include "lines/genau_zeile.h"
#include "lines/ortsdaten.h"
#include "lines/physik.h"

namespace lines {

namespace {

using astro::JulDatum;
using astro::Koerper;
using astro::Ortsart;
using werte::Groesse;

constexpr double kPi = static_cast<double>(astro::kPi);
constexpr float kAequinokt1950 = 1950.0f;

// The golden and the blue hour: the Sun's centre from +6 to -4 deg, and from
// -4 to -6 deg, as depths of the twilight search [deg].
constexpr float kTiefePlus6 = -6.0f;
constexpr float kTiefeMinus4 = 4.0f;
constexpr float kTiefeMinus6 = 6.0f;

// The azimuth [deg, 0..360) of the standard line's body at its rise or set
// at the instant t: the Sun and the Moon from the short theories of their
// hourly search at t; every other body where its fixed place of date
// (delta') meets the geometric horizon, cos A = sin delta' / cos phi (east
// at the rise, west at the set), as its events take that place.
double StandardAzimut(const astro::KoerperDaten& d, JulDatum t, bool untergang, const settings::OrtTyp& ort,
                      const Arbeitswerte& w) {
    if (d.stundensuche)
        return astro::Modulo(astro::RadInGrad(AzimutKurz(d.koerper == Koerper::Mond, t, -ort.Laenge, ort.Breite)),
                             360.0);
    const double c = std::sin(w.delta_datum) / std::cos(astro::GradInRad(ort.Breite));
    const double A = astro::RadInGrad(std::acos(std::fmax(-1.0, std::fmin(1.0, c))));
    return untergang ? 360.0 - A : A;
}

}  // namespace

Rechenweg RechenwegFuer(const werte::Bedarf& bedarf, const astro::KoerperDaten& d, bool mond_topozentrisch) {
    Rechenweg r;
    // only what the body has a value for
    r.bedarf = werte::KoerperBedarf(bedarf, d);
    const werte::Bedarf& b = r.bedarf;
    r.stundenwinkel = b.Hat(Groesse::Stundenwinkel) || b.Hat(Groesse::Horizont);
    r.horizont = b.Hat(Groesse::Horizont);
    r.lauf = b.Hat(Groesse::Lauf);
    r.datum = r.stundenwinkel || r.lauf;
    r.ekliptik = b.Hat(Groesse::Ekliptik);
    r.phys_eph = b.Hat(Groesse::PhysEph) || b.Hat(Groesse::Phasenwinkel);
    r.helligkeit = b.Hat(Groesse::Helligkeit);
    r.daemmerung = b.Hat(Groesse::Daemmerung);
    r.durchmesser = b.Hat(Groesse::Durchmesser);
    r.lauf_azimut = r.lauf && b.Hat(Groesse::LaufAzimut);
    r.lichtgrenzen = b.Hat(Groesse::Lichtgrenzen);
    r.beleuchtung = b.Hat(Groesse::Beleuchtung);
    r.phasenname = b.Hat(Groesse::Phasenname);
    r.neumond = b.Hat(Groesse::Neumond);
    // The topocentric Moon's place is the equatorial one moved to the
    // observer: its distance, diameter and ecliptic coordinates come from it.
    const bool topo = d.koerper == Koerper::Mond && mond_topozentrisch;
    r.aequator = b.Hat(Groesse::Aequator) || r.datum || r.phys_eph || (r.helligkeit && HelligkeitMitPhase(d)) ||
                 (topo && (r.ekliptik || b.Hat(Groesse::Entfernung) || r.durchmesser));
    return r;
}

bool OrtBekannt(const Zeilenauftrag& a) {
    const astro::KoerperDaten* d = a.objekt.Daten();
    if (d == nullptr) return false;
    if (d->ort == Ortsart::Bahn) return a.bahn != nullptr;
    return true;
}

namespace {

std::optional<werte::Zeilenwerte> ZeileRechnen(const Zeilenauftrag& a) {
    assert(OrtBekannt(a) && a.ort != nullptr && a.suche != nullptr);
    const astro::KoerperDaten& d = *a.objekt.Daten();
    const Koerper k = d.koerper;
    if (a.genau != nullptr && a.genau->Berechenbar(k, a.jd, a.zone)) return GenauZeile(a);
    const Rechenweg weg = RechenwegFuer(a.bedarf, d, a.mond_topozentrisch);
    const settings::OrtTyp& ort = *a.ort;
    const JulDatum jd = a.jd;
    const bool aequinokt_anders = a.aequinokt != kAequinokt1950 || a.aequin_tag;
    const JulDatum ausgabe_epoche = a.aequin_tag ? jd : astro::EpocheJD(a.aequinokt);
    const float laenge_grad = static_cast<float>(ort.Laenge);
    const float breite_grad = static_cast<float>(ort.Breite);
    Arbeitswerte w;
    std::optional<double> bahn_helligkeit;  // the magnitude of a body of orbital elements, with its place

    // Coordinates of date (alpha', delta') from those of the output equinox,
    // for everything that depends on the Earth's rotation.
    auto AequatorVomDatum = [&] {
        w.alpha_datum = w.alpha;
        w.delta_datum = w.delta;
        if (!a.aequin_tag && weg.datum)
            astro::PraezAequator(w.alpha_datum, w.delta_datum, astro::EpocheJD(a.aequinokt), jd);
    };

    // Position: Sun, planets and orbits in B1950, the Moon moved there from the equinox of date.
    switch (d.ort) {
        case Ortsart::Sonne: astro::Sonne1950(jd, w.lambda, w.beta, w.Delta); break;
        case Ortsart::Mond:
            astro::MondPosition(jd, w.lambda, w.beta, w.Delta, w.phasenwert);
            // phase angle: pi at new moon, 0 at full moon, negative while waning
            w.phasenwinkel = MondPhasenwinkel(w.phasenwert);
            astro::PraezEkliptik(w.lambda, w.beta, jd, astro::kB1950);
            break;
        case Ortsart::Horizont: {
            // A point fixed in the horizon system: azimuth 0, altitude 0 (north point).
            astro::HorInAequ(w.tau, w.delta_datum, astro::GradInRad(ort.Breite), 0.0, 0.0);
            w.alpha_datum = Sternzeit(jd, laenge_grad) * kPi / 12.0 - w.tau;
            w.alpha = w.alpha_datum;
            w.delta = w.delta_datum;
            astro::PraezAequator(w.alpha, w.delta, jd, astro::kB1950);
            if (weg.ekliptik) {
                astro::AequInEkl(w.lambda, w.beta, w.alpha, w.delta);
                astro::PraezEkliptik(w.lambda, w.beta, astro::kB1950, ausgabe_epoche);
            }
            if (aequinokt_anders) AequinoktiumAnpassen(w.alpha, w.delta, a.aequin_tag, a.aequinokt, jd);
            AequatorVomDatum();
            break;
        }
        case Ortsart::Bahn: {
            // the line's date (UT) taken for TT, as for every series of the program
            const astro::KometOrt p = astro::KometPosition(*a.bahn, astro::JulDatumTT{jd});
            // KometPosition vouches for the distances; a date far outside any
            // sense must not bring a NaN into the angles either
            if (p.status != astro::BahnStatus::Konvergiert || !std::isfinite(p.lambda) || !std::isfinite(p.beta) ||
                !std::isfinite(p.psi) || !std::isfinite(p.i))
                return std::nullopt;
            w.lambda = p.lambda;
            w.beta = p.beta;
            w.Delta = p.Delta;
            w.psi = p.psi;
            w.r = p.r;
            w.R = p.R;
            w.phasenwinkel = p.i;
            bahn_helligkeit = p.m;
            break;
        }
        case Ortsart::Planet:
            assert(a.planet != nullptr);
            astro::PlanetPosition(*a.planet, jd, w.lambda, w.beta, w.Delta, w.psi, w.r, w.R);
            break;
    }

    // Equatorial coordinates, only when a demanded quantity needs them.
    if (d.ort != Ortsart::Horizont && weg.aequator) {
        astro::EklInAequ(w.lambda, w.beta, w.alpha, w.delta);
        if (k == Koerper::Mond && a.mond_topozentrisch) {
            Topozentrisch(w.alpha, w.delta, w.Delta, jd, laenge_grad, breite_grad);
            if (weg.ekliptik) astro::AequInEkl(w.lambda, w.beta, w.alpha, w.delta);
        }
        // (a body of orbital elements brings its phase angle with its place)
        if ((weg.phys_eph || weg.helligkeit) && d.ort != Ortsart::Bahn)
            PhysikDaten(d, weg.phys_eph, weg.helligkeit, jd, w);
        if (aequinokt_anders) AequinoktiumAnpassen(w.alpha, w.delta, a.aequin_tag, a.aequinokt, jd);
        AequatorVomDatum();
    }

    // Horizon quantities.
    if (weg.stundenwinkel) w.tau = Stundenwinkel(w.alpha_datum, jd, laenge_grad);
    if (weg.horizont) astro::AequInHor(w.tau, w.delta_datum, astro::GradInRad(ort.Breite), w.A, w.h);

    // The ecliptic of the printed equinox.
    if (weg.ekliptik && d.ort != Ortsart::Horizont && aequinokt_anders)
        astro::PraezEkliptik(w.lambda, w.beta, astro::EpocheJD(kAequinokt1950), ausgabe_epoche);
    std::optional<werte::Zeilenwerte> zeile(std::in_place);
    WerteAusArbeit(a, weg, w, jd, bahn_helligkeit, *zeile);
    MondphasenWerte(weg, nullptr, *zeile);
    if (weg.lauf_azimut) {
        if (zeile->lauf.auf.Da())
            zeile->azimut_auf_grad = StandardAzimut(d, zeile->lauf.auf.Zeitpunkt(), false, ort, w);
        if (zeile->lauf.unt.Da())
            zeile->azimut_unt_grad = StandardAzimut(d, zeile->lauf.unt.Zeitpunkt(), true, ort, w);
    }
    return zeile;
}

}  // namespace

std::optional<werte::Zeilenwerte> EphemeridenZeile(const Zeilenauftrag& a) {
    std::optional<werte::Zeilenwerte> z = ZeileRechnen(a);
    // the day length from every rise and set of the date: at high latitude
    // the Sun can set twice on one date, and the line's search keeps one set
    if (z && z->berechnet.Hat(Groesse::Tageslaenge)) {
        const Koerper k = a.objekt.Daten()->koerper;
        if (AlleEreignisseBekannt(a.genau, k, a.jd, a.zone)) {
            // (its own rise and set with their reasons: the period page's line may not search them)
            const Tagesereignisse t = AlleEreignisse(a.genau, k, a.jd, a.zone, *a.ort);
            z->tageslaenge_stunden = astro::StundenOben(t.lauf, t.alle);
        } else {
            z->tageslaenge_stunden = astro::StundenOben(z->lauf);
        }
    }
    return z;
}

void WerteAusArbeit(const Zeilenauftrag& a, const Rechenweg& weg, const Arbeitswerte& w, astro::JulDatum jd,
                    std::optional<double> bahn_helligkeit, werte::Zeilenwerte& z) {
    using astro::RadInGrad;
    const astro::KoerperDaten& d = *a.objekt.Daten();
    const settings::OrtTyp& ort = *a.ort;
    z.koerper = &d;
    z.jd = jd;
    z.zone = a.zone;
    z.berechnet = weg.bedarf;
    z.aequinokt = a.aequinokt;
    z.aequin_tag = a.aequin_tag;
    if (weg.lauf) z.lauf = a.suche->AufKulmUnt(d.koerper, jd, a.zone, ort, w.alpha_datum, w.delta_datum);
    if (weg.daemmerung) z.daemmerung = a.suche->Daemmerung(jd, a.zone, ort, a.daemm_tiefe);
    if (weg.lichtgrenzen) {
        z.licht_plus6 = a.suche->Daemmerung(jd, a.zone, ort, kTiefePlus6);
        z.licht_minus4 = a.suche->Daemmerung(jd, a.zone, ort, kTiefeMinus4);
        z.licht_minus6 = a.suche->Daemmerung(jd, a.zone, ort, kTiefeMinus6);
    }
    if (weg.helligkeit && d.formel == astro::Helligkeitsformel::Bahn) {
        if (bahn_helligkeit) z.helligkeit = static_cast<float>(*bahn_helligkeit);
    } else if (weg.helligkeit) {
        z.helligkeit = VisuelleHelligkeit(d, w);
    }
    if (weg.durchmesser) {
        z.durchmesser_bogensek = ScheinbarerDurchmesser(d, w);
        z.ring_bogensek = d.ring_faktor * z.durchmesser_bogensek;
    }

    // in degrees, what was demanded
    const werte::Bedarf& b = z.berechnet;
    if (b.Hat(Groesse::Aequator)) {
        z.rektaszension_grad = RadInGrad(w.alpha);
        z.deklination_grad = RadInGrad(w.delta);
    }
    if (b.Hat(Groesse::Stundenwinkel)) z.stundenwinkel_grad = RadInGrad(w.tau);
    if (weg.ekliptik) {
        z.ekl_laenge_grad = RadInGrad(w.lambda);
        z.ekl_breite_grad = RadInGrad(w.beta);
    }
    if (weg.horizont) {
        z.azimut_grad = RadInGrad(w.A);
        z.hoehe_grad = RadInGrad(w.h);
    }
    z.phasenwert = w.phasenwert;
    z.mondalter_tage = kMondalterTageJePhase * w.phasenwert;
    if (b.Hat(Groesse::Elongation)) z.elongation_grad = RadInGrad(w.psi);
    z.entfernung_ae = w.Delta;
    if (b.Hat(Groesse::Phasenwinkel)) z.phasenwinkel_grad = RadInGrad(w.phasenwinkel);
    if (b.Hat(Groesse::PhysEph)) {
        z.positionswinkel_grad = RadInGrad(w.P);
        z.breite_erde_grad = RadInGrad(w.B);
        z.zentralmeridian_grad = RadInGrad(w.ZM);
        z.zentralmeridian2_grad = RadInGrad(w.ZM2);
    }
    // k = (1 + cos i) / 2 of the phase angle i; the Sun is seen whole
    if (weg.beleuchtung)
        z.beleuchtet_prozent = d.ort == Ortsart::Sonne ? 100.0 : 50.0 * (1.0 + std::cos(w.phasenwinkel));
}

void MondphasenWerte(const Rechenweg& weg, const astro::Himmelsmodell* fein, werte::Zeilenwerte& z) {
    if (weg.phasenname) z.phasenname = astro::MondphasennameBei(fein, z.jd);
    if (weg.neumond) z.tage_seit_neumond = z.jd - astro::LetzterNeumond(fein, z.jd);
}

}  // namespace lines
