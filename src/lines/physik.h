#pragma once

#include "astro/koerper.h"
#include "astro/konstanten.h"

// The engine's physical data: phase angle, magnitude, apparent diameter, and the
// physical ephemeris (position angle of the axis, planetocentric latitude of the
// Earth, central meridian). The constants of each body are those of its row in
// astro/koerper.h.

namespace lines {

// Working values of one engine line (radians, AU).
struct Arbeitswerte {
    double lambda = 0, beta = 0, Delta = 0;     // ecliptic position, geocentric distance
    double alpha = 0, delta = 0;                // RA, Dec in the output equinox (B1950 when PhysikDaten runs)
    double alpha_datum = 0, delta_datum = 0;    // RA, Dec of date
    double tau = 0, A = 0, h = 0;               // hour angle, azimuth, altitude
    double psi = 0, r = 0, R = 0;               // elongation, heliocentric distances of body and Earth
    double phasenwert = 0;                      // the Moon's phase value (-1..1)
    double phasenwinkel = 0;                    // phase angle, signed like the elongation
    double P = 0, B = 0, ZM = 0, ZM2 = 0;       // physical ephemeris
    // The precise mode's planets: the direction from the Sun to the body when
    // the light left it (mean equator J2000 [rad]) and its ecliptic longitude
    // J2000 [rad], given when mit_helio; from it PhysikDatenJ2000 adds the
    // Sun's planetocentric latitude and the sub-solar central meridian (the
    // magnitude laws of Mars, Saturn and Uranus take them).
    bool mit_helio = false;
    double alpha_helio = 0, delta_helio = 0, lambda_helio = 0;
    double B_sonne = 0, ZM_sonne = 0;
};

// The precise mode: the direction from the Sun to the body (w.mit_helio,
// alpha_helio, delta_helio, lambda_helio) from its geocentric J2000 place
// w.alpha, w.delta at the distance entfernung [AU] and the Sun's place
// alpha_sonne, delta_sonne [rad] at the distance w.R.
void VonDerSonneGesehen(Arbeitswerte& w, double entfernung, double alpha_sonne, double delta_sonne);
// Fills what the line's switches need, for the body at jd (UT): with phys_eph
// (or helligkeit for Saturn, whose rings enter the magnitude) the physical
// ephemeris of the Sun or a planet; for a planet (or the comet) with phys_eph,
// or with helligkeit where the magnitude has a phase term, the phase angle from
// Delta, r, R, signed like the elongation psi. Nothing for the Moon (its phase
// angle comes from its phase value) and the north point.
void PhysikDaten(const astro::KoerperDaten& koerper, bool phys_eph, bool helligkeit, astro::JulDatum jd,
                 Arbeitswerte& w);
// The same for the precise mode: w.alpha, w.delta of the mean equator and
// equinox J2000 and jd_tt in TT, so that neither the precession from B1950
// nor the fixed Delta T of the rotation data applies; the Sun's P, B0, L0 are
// those of SonnePhysisch at jd_tt, and w.Delta stays as given.
void PhysikDatenJ2000(const astro::KoerperDaten& koerper, bool phys_eph, bool helligkeit, astro::JulDatum jd_tt,
                      Arbeitswerte& w);
// The Sun: P, B = B0, ZM = L0 from SonnePhysisch, and Delta becomes the Sun's
// distance. A planet, from w.alpha, w.delta (B1950) and w.Delta, rotation data
// of the IAU working group with the light time taken off: P position angle of
// the axis (-pi..pi], B planetocentric latitude of the Earth, ZM central
// meridian (>= 0, below 3 pi: the cell reduces it), and for Jupiter ZM =
// system I and ZM2 = system II. Other bodies: nothing.
void PhysEphemeride(const astro::KoerperDaten& koerper, astro::JulDatum jd, Arbeitswerte& w);
// The Moon's age [days] per unit of its phase value: half a synodic month
// (29.53 d / 2 = 14.77 d) as the age cell rounds it, so that a full Moon
// (x = 1) is 14.8 days old.
inline constexpr long double kMondalterTageJePhase = 14.8L;
// The Moon's phase angle [rad] from its phase value x (-1..1): pi at new
// Moon, 0 at full Moon, negative while waning.
double MondPhasenwinkel(double phasenwert);
// Whether the body's magnitude formula has a phase-angle term (Mercury,
// Venus, Mars, Saturn).
bool HelligkeitMitPhase(const astro::KoerperDaten& koerper);
// Visual magnitude by the body's formula from w.phasenwinkel, w.B, w.r, w.Delta:
// G. Mueller's formulae (Meeus, Astronomical Algorithms, ch. 41). No formula
// (and the orbit's law, which the place source applies): 0.
float VisuelleHelligkeit(const astro::KoerperDaten& koerper, const Arbeitswerte& w);
// The precise mode's visual magnitude of a planet at jd_tt (TT), by Mallama and
// Hilton (2018, Astronomy and Computing 25, 10-24, their eqs. 2-17 for
// V(1, alpha)) from w.phasenwinkel, w.r, w.Delta, alpha in degrees, each law
// also beyond the phase angles it was fitted to, as the paper's code computes
// it. Mars with its corrections for the rotation and the season (Mallama 2007,
// Icarus 192, 404, tables 6 and 8, as the paper's code gives them every 10
// deg, interpolated by Stirling's formula to fourth differences) from w.ZM,
// w.ZM_sonne and w.lambda_helio; Saturn's rings from the Sun's and the Earth's
// planetocentric latitudes w.B_sonne, w.B; Uranus from their planetographic
// ones; Neptune with its brightening 1980-2000. Without mit_helio: Mars
// without its corrections, the Earth's latitude for the Sun's. Not a planet:
// VisuelleHelligkeit.
float VisuelleHelligkeitGenau(const astro::KoerperDaten& koerper, const Arbeitswerte& w, astro::JulDatum jd_tt);
// Apparent equatorial diameter [arcsec] at distance w.Delta [AU]; 0 for a body
// without a diameter column.
float ScheinbarerDurchmesser(const astro::KoerperDaten& koerper, const Arbeitswerte& w);

}  // namespace lines
