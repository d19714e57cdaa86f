#include "lines/genau_zeile.h"

#include <cassert>
#include <cmath>
#include <optional>

#include "astro/bahn.h"
#include "astro/genau.h"
#include "astro/mond.h"
#include "astro/mondphasen.h"
#include "astro/numerik.h"
#include "astro/praezession.h"
#include "lines/genau_suche.h"
#include "lines/physik.h"

namespace lines {

namespace {

using astro::Bezug;
using astro::JulDatum;
using astro::Koerper;

constexpr double kZweiPi = double(astro::kZweiPi);

// Ecliptic longitude [0, 2pi) and latitude of an equatorial place, turned by
// the obliquity eps [rad] of the same equinox.
void EkliptikVon(double alpha, double delta, double eps, double& lambda, double& beta) {
    const double x = std::cos(delta) * std::cos(alpha);
    const double y = std::cos(delta) * std::sin(alpha);
    const double z = std::sin(delta);
    const double ce = std::cos(eps), se = std::sin(eps);
    lambda = std::atan2(ce * y + se * z, x);
    if (lambda < 0.0) lambda += kZweiPi;
    beta = std::asin(std::fmax(-1.0, std::fmin(1.0, -se * y + ce * z)));
}

// The geocentric ecliptic longitude J2000 of a body's astrometric place at jd (UT).
double LaengeJ2000(const astro::Tagesbahn& b, JulDatum jd) {
    const astro::GenauOrt o = astro::TagesbahnOrt(b, jd, Bezug::AstrometrischJ2000);
    double lambda = 0, beta = 0;
    EkliptikVon(o.alpha, o.delta, astro::MittlereSchiefe(astro::kJ2000), lambda, beta);
    return lambda;
}

}  // namespace

std::optional<werte::Zeilenwerte> GenauZeile(const Zeilenauftrag& a) {
    assert(a.genau != nullptr && a.ort != nullptr && a.suche != nullptr);
    const astro::KoerperDaten& d = *a.objekt.Daten();
    const Koerper k = d.koerper;
    assert(a.genau->Berechenbar(k, a.jd, a.zone));
    const Rechenweg weg = RechenwegFuer(a.bedarf, d, a.mond_topozentrisch);
    const settings::OrtTyp& ort = *a.ort;
    const JulDatum jd = a.jd;
    const astro::Tagesbahn& bahn = a.genau->TagesbahnVon(k, jd, a.zone);
    const astro::Beobachter beobachter = astro::BeobachterAnlegen(ort.Laenge, ort.Breite, ort.Hoehe);
    const astro::Beobachter* topo = k == Koerper::Mond && a.mond_topozentrisch ? &beobachter : nullptr;
    const JulDatum jd_tt = jd + bahn.erde.dt_tage;
    const bool aus_bahn = d.ort == astro::Ortsart::Bahn;
    // the printed equinox: the mean equinox of date, or the Besselian year
    const JulDatum ausgabe_epoche = a.aequin_tag ? jd_tt : astro::EpocheJD(a.aequinokt);
    Arbeitswerte w;

    // astrometric place, J2000
    const astro::GenauOrt p = astro::TagesbahnOrt(bahn, jd, Bezug::AstrometrischJ2000, topo);
    // an orbit without a converged position at this date: no line
    if (!std::isfinite(p.alpha) || !std::isfinite(p.delta) || !std::isfinite(p.Delta) || !std::isfinite(p.r))
        return std::nullopt;
    w.alpha = p.alpha;
    w.delta = p.delta;
    // the distance: geometric at the instant; a body of orbital elements
    // keeps the convention of its standard line, from where the light left it
    w.Delta = aus_bahn ? p.Delta_licht : p.Delta;
    w.psi = p.psi;
    w.r = p.r;
    w.R = p.R;

    // the Moon's phase value, geocentric
    if (k == Koerper::Mond) {
        const astro::Tagesbahn& sonne = a.genau->TagesbahnVon(Koerper::Sonne, jd, a.zone);
        w.phasenwert = astro::Phasenwert(LaengeJ2000(bahn, jd), LaengeJ2000(sonne, jd));
        w.phasenwinkel = MondPhasenwinkel(w.phasenwert);
    }

    // a planet's magnitude law may look at it from the Sun: the Sun's
    // astrometric place stands for its geometric one (its 8 minutes of light
    // time move the heliocentric direction by some 10", nothing to a magnitude)
    if (weg.helligkeit && astro::IstPlanet(k)) {
        const astro::Tagesbahn& sonne = a.genau->TagesbahnVon(Koerper::Sonne, jd, a.zone);
        const astro::GenauOrt s = astro::TagesbahnOrt(sonne, jd, Bezug::AstrometrischJ2000);
        VonDerSonneGesehen(w, p.Delta_licht, s.alpha, s.delta);
    }

    // physical data from the J2000 place, at TT; a body of orbital elements
    // has no rotation data, but always its phase angle (its magnitude law
    // may need it)
    if (aus_bahn)
        PhysikDatenJ2000(d, true, false, jd_tt, w);
    else if (weg.phys_eph || weg.helligkeit)
        PhysikDatenJ2000(d, weg.phys_eph, weg.helligkeit, jd_tt, w);

    // the printed equinox, and the ecliptic of that equinox
    astro::PraezAequator(w.alpha, w.delta, astro::kJ2000, ausgabe_epoche);
    if (weg.ekliptik) EkliptikVon(w.alpha, w.delta, astro::MittlereSchiefe(ausgabe_epoche), w.lambda, w.beta);

    // the apparent place of date, the hour angle from the true sidereal time,
    // and the horizon
    if (weg.datum) {
        const astro::GenauOrt s = astro::TagesbahnOrt(bahn, jd, Bezug::ScheinbarDatum, topo);
        w.alpha_datum = s.alpha;
        w.delta_datum = s.delta;
        const double theta = astro::TagesbahnSternzeit(bahn, jd) + beobachter.laenge;
        w.tau = astro::FracPositiv((theta - s.alpha) / kZweiPi) * kZweiPi;
        if (weg.horizont) astro::AequInHor(w.tau, w.delta_datum, beobachter.phi, w.A, w.h);
    }

    std::optional<double> bahn_helligkeit;
    if (weg.helligkeit && d.formel == astro::Helligkeitsformel::Bahn)
        if (const astro::Bahn* umlauf = a.genau->Umlaufbahn(k))
            bahn_helligkeit = astro::BahnHelligkeit(*umlauf, w.r, w.Delta, w.phasenwinkel);
    std::optional<werte::Zeilenwerte> zeile(std::in_place);
    WerteAusArbeit(a, weg, w, jd, bahn_helligkeit, *zeile);
    MondphasenWerte(weg, &astro::GenauerPunkthimmel(), *zeile);
    // a planet's magnitude by the precise mode's own laws
    if (weg.helligkeit && astro::IstPlanet(k)) zeile->helligkeit = VisuelleHelligkeitGenau(d, w, jd_tt);
    // the Moon's illuminated fraction from its geocentric elongation (Meeus 48.2, 48.3), as the night table has it
    if (weg.beleuchtung && k == Koerper::Mond) {
        const astro::GenauOrt o = astro::TagesbahnOrt(bahn, jd, Bezug::AstrometrischJ2000);
        const double psi = std::fabs(o.psi);
        const double i = std::atan2(o.R * std::sin(psi), o.Delta - o.R * std::cos(psi));
        zeile->beleuchtet_prozent = 50.0 * (1.0 + std::cos(i));
    }
    // the azimuths of rise and set: the apparent topocentric place the events were found on
    if (weg.lauf_azimut) {
        const auto azimut = [&](const astro::Ereignis& e) {
            return astro::RadInGrad(astro::TagesbahnHorizont(bahn, beobachter, e.Zeitpunkt()).azimut);
        };
        if (zeile->lauf.auf.Da()) zeile->azimut_auf_grad = azimut(zeile->lauf.auf);
        if (zeile->lauf.unt.Da()) zeile->azimut_unt_grad = azimut(zeile->lauf.unt);
    }
    return zeile;
}

}  // namespace lines
