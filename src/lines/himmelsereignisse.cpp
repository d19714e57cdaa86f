/*
 * Gathers the sky events of a span [von, bis) in UT from three sources into one list: the model
 * search, the lunar and solar eclipse searches, and the perihelia of an optional comet orbit. The
 * eclipse results are first converted to the common event record, and an opposition gets its
 * magnitude by running the line engine for that planet. The sources are appended one after
 * another, so the list is in time order only after the final ordering call.
 */
#include "lines/himmelsereignisse.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "astro/deltat.h"
#include "astro/finsternis.h"
#include "astro/genau.h"
#include "astro/himmelssuche.h"
#include "astro/koerper.h"
#include "astro/numerik.h"
#include "astro/planeten.h"
#include "lines/genau_suche.h"

namespace lines {

namespace {

using astro::Himmelsereignisart;
using astro::Himmelsereignis;
using astro::Koerper;

astro::Finsternistyp Typ(astro::FinsternisArt art) {
    switch (art) {
        case astro::FinsternisArt::Halbschatten: return astro::Finsternistyp::Halbschatten;
        case astro::FinsternisArt::Partiell: return astro::Finsternistyp::Partiell;
        case astro::FinsternisArt::Ringfoermig: return astro::Finsternistyp::Ringfoermig;
        case astro::FinsternisArt::Total: return astro::Finsternistyp::Total;
    }
    // Reached only by a value outside the four enumerators; it then counts as partial.
    return astro::Finsternistyp::Partiell;
}

Himmelsereignis AusMondfinsternis(const astro::Mondfinsternis& f) {
    Himmelsereignis e;
    e.art = Himmelsereignisart::Mondfinsternis;
    e.zeitpunkt = f.maximum;
    e.koerper = {Koerper::Mond};
    astro::Finsternisdaten d;
    d.typ = Typ(f.art);
    d.groesse = f.groesse;
    d.halbschatten_groesse = f.halbschatten_groesse;
    d.bedeckung = f.bedeckung;
    d.kontakte = {f.p1, f.u1, f.u2, f.u3, f.u4, f.p4};
    // A lunar eclipse enters the list even when this is false, so readers must test the flag.
    d.sichtbar = f.mond_ueber_horizont;
    e.finsternis = d;
    return e;
}

Himmelsereignis AusSonnenfinsternis(const astro::Sonnenfinsternis& f) {
    Himmelsereignis e;
    e.art = Himmelsereignisart::Sonnenfinsternis;
    e.zeitpunkt = f.maximum;
    e.koerper = {Koerper::Sonne, Koerper::Mond};
    astro::Finsternisdaten d;
    d.typ = Typ(f.art);
    d.groesse = f.groesse;
    d.bedeckung = f.bedeckung;
    d.sichtbar = true;
    d.beginn = f.beginn;
    d.ende = f.ende;
    d.sonnenhoehe_grad = astro::RadInGrad(f.sonnenhoehe);
    e.finsternis = d;
    return e;
}

// The magnitude of the planet at the instant, as its table line gives it.
std::optional<double> Helligkeit(const Ereignisauftrag& a, Koerper planet, astro::JulDatum jd) {
    if (a.zeile == nullptr) return std::nullopt;
    // Works on a copy, so the caller's order stays unchanged for the next opposition; whatever is
    // not set below, such as the precise mode, carries over from it.
    Zeilenauftrag z = *a.zeile;
    z.objekt = astro::Objekt::Von(planet);
    z.bedarf = werte::Bedarf().Dazu(werte::Groesse::Helligkeit);
    z.jd = jd;
    z.ort = a.ort;
    z.planet = &astro::PlanetTabelle(astro::PlanetNummer(planet));
    z.bahn = nullptr;
    if (!OrtBekannt(z)) return std::nullopt;
    const std::optional<werte::Zeilenwerte> w = EphemeridenZeile(z);
    if (!w || !w->helligkeit) return std::nullopt;
    return static_cast<double>(*w->helligkeit);
}

}  // namespace

std::vector<astro::JulDatum> Periheldurchgaenge(const astro::Bahn& bahn, astro::JulDatum von, astro::JulDatum bis) {
    std::vector<astro::JulDatum> t;
    // Written as !(bis > von) so that a NaN bound also gives an empty result, as an empty or
    // reversed span does.
    if (bahn.status != astro::BahnStatus::Konvergiert || !(bis > von)) return t;
    // TT of the elements to UT
    const auto ut = [](astro::JulDatum tt) { return tt - astro::DeltaTSekunden(tt) / 86400.0L; };
    // Without a positive mean motion or with e >= 1 there is no period to step by, so t0 is taken
    // as the single perihelion.
    if (bahn.satz == astro::BahnSatz::Komet || bahn.e >= 1 || !(bahn.n > 0)) {
        const astro::JulDatum T = ut(bahn.t0);
        if (T >= von && T < bis) t.push_back(T);
        return t;
    }
    // a minor planet: the perihelion before its epoch, then every period
    const double M = std::fmod(bahn.M0, 2 * static_cast<double>(astro::kPi));
    const long double periode = 2 * astro::kPi / bahn.n;
    // A negative M is first raised by one turn, so T0 never lies after the epoch. With M0 = -90
    // deg, M becomes 270 deg and T0 is three quarters of a period before t0.
    const astro::JulDatum T0 = bahn.t0 - static_cast<long double>(M < 0 ? M + 2 * static_cast<double>(astro::kPi) : M) / bahn.n;
    // T0 is in TT but von in UT, so the start is taken a day early to lose no passage to the
    // difference; the T >= von test drops a surplus one. With T0 = 1000, a period of 400 and von =
    // 2200, ceil(1199 / 400) gives k0 = 3.
    const long double k0 = std::ceil((von - 1 - T0) / periode);
    // The cap of 1e5 revolutions bounds the loop when the period is tiny against the span.
    for (long double k = k0; k < k0 + 1e5L; ++k) {
        const astro::JulDatum T = ut(T0 + k * periode);
        if (T >= bis) break;
        if (T >= von) t.push_back(T);
    }
    return t;
}

std::vector<Himmelsereignis> Himmelsereignisse(const Ereignisauftrag& a) {
    std::vector<Himmelsereignis> liste;
    if (a.ort == nullptr || !(a.bis > a.von)) return liste;
    const std::unique_ptr<astro::Himmelsmodell> modell =
        a.genau ? astro::GenauerHimmel() : astro::AngepassterStandardHimmel();
    astro::Himmelssuche s;
    s.von = a.von;
    s.bis = a.bis;
    s.konjunktionsabstand_grad = a.konjunktionsabstand_grad;
    s.laenge_grad = a.ort->Laenge;
    s.breite_grad = a.ort->Breite;
    liste = astro::HimmelsereignisseSuchen(*modell, s);
    // Runs before the eclipses and perihelia are appended, so it visits only the search's own
    // events. An opposition whose magnitude cannot be had stays in the list without one.
    for (Himmelsereignis& e : liste)
        if (e.art == Himmelsereignisart::Opposition) e.helligkeit = Helligkeit(a, e.koerper.front(), e.zeitpunkt);

    // the precise theories where they reach (else the default's series, as for the tables), with the
    // site's height, as for their rise and set
    const bool genau_finsternis = a.genau && TheorieReicht(a.von) && TheorieReicht(a.bis);
    const astro::FinsternisTheorie theorie =
        genau_finsternis ? astro::FinsternisTheorie::Genau : astro::FinsternisTheorie::Standard;
    // The default series takes the site at height 0, whatever height is set.
    const astro::Beobachter ort =
        astro::BeobachterAnlegen(a.ort->Laenge, a.ort->Breite, genau_finsternis ? a.ort->Hoehe : 0.0);
    for (const astro::Mondfinsternis& f : astro::Mondfinsternisse(theorie, a.von, a.bis, ort))
        liste.push_back(AusMondfinsternis(f));
    for (const astro::Sonnenfinsternis& f : astro::Sonnenfinsternisse(theorie, a.von, a.bis, ort))
        liste.push_back(AusSonnenfinsternis(f));
    if (a.komet != nullptr)
        for (const astro::JulDatum T : Periheldurchgaenge(*a.komet, a.von, a.bis)) {
            Himmelsereignis e;
            e.art = Himmelsereignisart::KometPerihel;
            e.zeitpunkt = T;
            e.koerper = {Koerper::Komet};
            liste.push_back(std::move(e));
        }
    astro::EreignisseOrdnen(liste);
    return liste;
}

}  // namespace lines
