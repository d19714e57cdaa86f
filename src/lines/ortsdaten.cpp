#include "lines/ortsdaten.h"

#include <cmath>

#include "astro/numerik.h"
#include "astro/praezession.h"

namespace lines {

namespace {

// Sidereal time by the linear formula from 1979 January 0.0 UT.
constexpr long double kJD1979 = 2443873.5L;         // 1979 Jan 0.0 UT
constexpr long double kGMST1979 = 6.604441111L;      // GMST at that instant [h]
constexpr long double kSternGewinn = 0.06570982237L;  // daily gain of sidereal over solar time [h]
// Julian date to hours since midnight: the half day a hair larger, so that a JD
// just below a midnight does not fall back into the previous day.
constexpr long double kHalbTagSchub = 0.50001L;

// The observer on a sphere of 6368 km: geocentric distance [AU].
constexpr double kErdRadiusAE = 6368.0 / astro::kKmProAE;

// Hours of mean solar time per turn of the hour angle, and degrees of hour
// angle per hour, as the planets' fixed-position method uses them.
constexpr long double kSterntagStunden = 23.93447L;
constexpr double kGradProStunde = 15.04107;

constexpr float kAequinokt1950 = 1950.0f;
constexpr long double kTageJeStunde = 1.0L / 24.0L;
constexpr int kTageszeitSchritte = 4;  // bound of the reduction into 0..24 h

// The unreduced sidereal-time sum [h]; laenge_grad east positive.
long double SternzeitSumme(astro::JulDatum jd, float laenge_grad) {
    return (jd - kJD1979) * kSternGewinn + kGMST1979 + laenge_grad / 15.0L +
           24.0L * astro::Frac(jd + kHalbTagSchub);
}

// A time of day into 0 <= t < 24 h. Modulo keeps the sign of its dividend, so
// one pass after adding 24 h suffices for t > -24 h; the pass is repeated for
// more negative t, a bounded number of times (NaN and infinities leave at once).
float Tageszeit(double t) {
    float r = float(t);
    int n = 0;
    do {
        r = float(astro::Modulo(double(r) + 24.0, 24.0));
    } while (r < 0.0f && ++n < kTageszeitSchritte);
    return r;
}

}  // namespace

float Sternzeit(astro::JulDatum jd, float laenge_grad) {
    return float(astro::Modulo(double(SternzeitSumme(jd, laenge_grad)), 24.0));
}

double Stundenwinkel(double alpha, astro::JulDatum jd, float laenge_grad) {
    return astro::Modulo(double(SternzeitSumme(jd, laenge_grad) * astro::kPi / 12.0L - alpha),
                         double(astro::kZweiPi));
}

void Topozentrisch(double& alpha, double& delta, double& entf, astro::JulDatum jd, float laenge_grad,
                   float breite_grad) {
    // body and observer as equatorial vectors [AU]; the observer's longitude in
    // the sky is the local sidereal time, its latitude taken as geocentric
    double X = 0, Y = 0, Z = 0;
    astro::PolarInKart(X, Y, Z, entf, alpha, delta);
    double Xb = 0, Yb = 0, Zb = 0;
    astro::PolarInKart(Xb, Yb, Zb, kErdRadiusAE, astro::GradInRad(15.0 * double(Sternzeit(jd, laenge_grad))),
                       astro::GradInRad(breite_grad));
    astro::KartInPolar(X - Xb, Y - Yb, Z - Zb, entf, alpha, delta);
}

void AequinoktiumAnpassen(double& alpha, double& delta, bool aequin_tag, float aequinokt, astro::JulDatum jd) {
    if (!aequin_tag && aequinokt == kAequinokt1950) return;
    const astro::JulDatum ziel = aequin_tag ? jd : astro::EpocheJD(aequinokt);
    astro::PraezAequator(alpha, delta, astro::kB1950, ziel);
}

astro::Tageslauf PlanetAufKulmUnt(astro::JulDatum jd, double alpha, double delta, float zone,
                                  const settings::OrtTyp& ort) {
    using astro::Ereignis;
    using astro::OhneEreignis;
    // hour angle [h] at jd, and the time of the transit nearest to it
    const float theta = Sternzeit(jd, float(ort.Laenge));
    const double H = double(theta) - astro::RadInGrad(alpha) / 15.0;
    const astro::JulDatum transit = jd - H / kSterntagStunden;  // [JD, UT]
    const long double ortstag = transit + zone / 24.0L + kHalbTagSchub;
    const long double tagesbruch = astro::Frac(ortstag);
    float tK = float(24.0L * tagesbruch);
    // the transit's local date (the Julian day number of its noon)
    const long double tag_kulm = ortstag - tagesbruch;

    // Semi-diurnal arc [h] on the geometric horizon: cos H0 = -tan(delta) tan(phi).
    // The quotient below is tan(delta) tan(phi); |q| > 1 means the body never
    // rises or never sets. The test is made on the quotient itself, so that the
    // arc sine never leaves its domain. At a pole (tan(90 - phi) = 0, or phi =
    // -90 where the tangent of 180 deg is not exactly 0) every body circles
    // parallel to the horizon: no rise or set.
    // Without rise and set the body stays on one side: above when tan(delta)
    // and tan(phi) have one sign (q > 1, or a pole on its side of the equator).
    float S = 0.0f;
    const double phi = ort.Breite;
    OhneEreignis ohne = OhneEreignis::NichtAmTag;
    if (std::fabs(phi) != 90.0) {
        const double nenner = astro::Tan(astro::GradInRad(90.0 - phi));
        if (nenner != 0.0) {
            const double q = astro::Tan(delta) / nenner;
            if (std::fabs(q) <= 1.0) {
                S = float((90.0 + astro::RadInGrad(astro::ArcSin(q))) / kGradProStunde);
            }
            if (q > 0.0) ohne = OhneEreignis::NieUnter;
            if (q < 0.0) ohne = OhneEreignis::NieAuf;
        } else {
            ohne = delta * phi >= 0.0 ? OhneEreignis::NieUnter : OhneEreignis::NieAuf;
        }
    } else {
        ohne = delta * phi >= 0.0 ? OhneEreignis::NieUnter : OhneEreignis::NieAuf;
    }

    const float tA = Tageszeit(double(tK) - double(S));
    const float tU = Tageszeit(double(tK) + double(S));
    // An event at h hours of the transit's local date (h outside 0..24 on a
    // neighbouring date): its instant, and the date its time of day t belongs to.
    const double hK = double(tK);
    const auto um = [&](float t, double h) {
        const double tage = h >= 0.0 && h < 24.0 ? 0.0 : std::floor(h / 24.0);
        return Ereignis::Um(t, transit + (h - hK) * kTageJeStunde, tag_kulm + tage);
    };
    tK = Tageszeit(hK);

    astro::Tageslauf lauf;
    lauf.kulm = um(tK, hK);
    if (S == 0.0f) {
        lauf.auf = lauf.unt = Ereignis::Keins(ohne);
    } else {
        lauf.auf = um(tA, hK - double(S));
        lauf.unt = um(tU, hK + double(S));
    }
    return lauf;
}

}  // namespace lines
