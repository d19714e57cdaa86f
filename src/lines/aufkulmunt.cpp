#include "lines/aufkulmunt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "astro/numerik.h"
#include "astro/praezession.h"
#include "astro/sonne.h"

namespace lines {

namespace {

// 2 pi to ten digits, as the low-precision Sun and Moon of Montenbruck and
// Pfleger carry it; also inside their factors 360/P2 and 48/P2.
constexpr double kP2 = astro::kP2Sonne;
// Obliquity of the ecliptic (23.43929 deg, J2000) as cosine and sine to five digits.
constexpr double kCosEps = 0.91748;
constexpr double kSinEps = 0.39778;
constexpr double kBogensekProRad = 206264.8062;  // ARC: arc-seconds per radian
constexpr double kBogensekProUmlauf = 1296000.0;  // arc-seconds per revolution
// Degrees to radians in the full 80-bit precision of pi.
constexpr long double kGradRad = astro::kPi / 180.0L;

constexpr double kMjdJ2000 = 51544.5;      // Modified Julian Date of J2000.0
constexpr long double kMjdNull = 2400000.5L;  // JD of MJD 0
// A JD up to 0.864 s before local midnight counts for the following date.
constexpr long double kTagesanfangSchub = 0.00001L;
constexpr long double kTageJeStunde = 1.0L / 24.0L;
// An extremum slightly outside its window still belongs to it; its time is then
// checked against the day instead.
constexpr double kKulmFenster = 1.05;

// Threshold altitudes [deg] of the search kinds 1..3: the Moon's geocentric
// centre at +8' (mean parallax 57' less 34' refraction and 15.5' radius), the
// Sun's centre at -50' (34' refraction, 16' radius), and -12 deg.
constexpr double kH0Mond = 8.0 / 60.0;
constexpr double kH0Sonne = -50.0 / 60.0;
constexpr double kH0Daemmerung = -12.0;

constexpr int16_t kArtMond = 1;
constexpr int16_t kArtSonne = 2;
constexpr int16_t kArtDaemmerung = 3;

constexpr int kFensterAnzahl = 12;  // two-hour windows centred on 1 h, 3 h, ..., 23 h
constexpr double kGanzInDouble = 9007199254740992.0;  // 2^53: every whole number below is a double

// The argument in radians is formed with the 80-bit factor and kept as a
// 64-bit value, like every other intermediate of the search.
double SinGrad(double grad) { return std::sin(double(grad * kGradRad)); }
double CosGrad(double grad) { return std::cos(double(grad * kGradRad)); }

// Declination [deg] and right ascension [h, 0..24) from the equatorial unit
// vector (X, Y, Z), with the half-angle formula of the right ascension. At
// X + RHO = 0 (RA exactly 12 h, where the quotient is undefined) the limit 12 h
// is returned. The window [0, 24) also holds when RA + 24 rounds up to 24.
void RaDecAusVektor(double X, double Y, double Z, double& ra, double& dec) {
    const double RHO = std::sqrt(1.0 - Z * Z);
    dec = (360.0 / kP2) * std::atan(Z / RHO);
    const double nenner = X + RHO;
    if (nenner == 0.0) {
        ra = 12.0;
        return;
    }
    ra = (48.0 / kP2) * std::atan(Y / nenner);
    if (ra < 0.0) ra = ra + 24.0;
    if (ra >= 24.0) ra = ra - 24.0;
}

// One periodic term of the lunar series: coefficient [arc-seconds] of the sine
// of the argument k1*a1 + k2*a2 + k3*a3 + k4*a4.
struct SinusTerm {
    double koeff;
    int8_t k1, k2, k3, k4;
};

// Sums the terms in table order; a[] holds the four fundamental arguments [rad].
template <size_t N>
double SummeSinus(const SinusTerm (&tafel)[N], const double (&a)[4]) {
    double summe = 0.0;
    for (const SinusTerm& t : tafel) {
        const double arg = t.k1 * a[0] + t.k2 * a[1] + t.k3 * a[2] + t.k4 * a[3];
        summe = summe + t.koeff * std::sin(arg);
    }
    return summe;
}

// Montenbruck & Pfleger, MINI_MOON: perturbations in longitude DL [arc-seconds];
// multiples of l (Moon's mean anomaly), ls (Sun's mean anomaly), D, F.
// clang-format off
constexpr SinusTerm kMondLaenge[] = {
    { 22640,  1,  0,  0,  0 },
    { -4586,  1,  0, -2,  0 },
    {  2370,  0,  0,  2,  0 },
    {   769,  2,  0,  0,  0 },
    {  -668,  0,  1,  0,  0 },
    {  -412,  0,  0,  0,  2 },
    {  -212,  2,  0, -2,  0 },
    {  -206,  1,  1, -2,  0 },
    {   192,  1,  0,  2,  0 },
    {  -165,  0,  1, -2,  0 },
    {  -125,  0,  0,  1,  0 },
    {  -110,  1,  1,  0,  0 },
    {   148,  1, -1,  0,  0 },
    {   -55,  0,  0, -2,  2 },
};
// Perturbations in latitude N [arc-seconds]; multiples of l, ls, H = F - 2D, F.
constexpr SinusTerm kMondBreite[] = {
    {  -526,  0,  0,  1,  0 },
    {    44,  1,  0,  1,  0 },
    {   -31, -1,  0,  1,  0 },
    {   -23,  0,  1,  1,  0 },
    {    11,  0, -1,  1,  0 },
    {   -25, -2,  0,  0,  1 },
    {    21, -1,  0,  0,  1 },
};
// clang-format on

// The parabola through (-1, ym), (0, y0), (1, yp) with its leading coefficient A,
// which the search needs to tell a maximum (A < 0) from a minimum.
struct Parabel {
    double A, xE, yE, root1, root2;
    int16_t anzahl;
    bool wurzeln;  // the roots are set (real, or the crossing of a line)
};

Parabel ParabelDurch(double ym, double y0, double yp) {
    Parabel p{};
    p.anzahl = 0;
    p.wurzeln = false;
    const double A = 0.5 * (ym + yp) - y0;
    const double B = 0.5 * (yp - ym);
    const double C = y0;
    p.A = A;
    if (A == 0.0) {
        // Three collinear samples: a straight line has no extremum (its marks are
        // put where no culmination test can accept them) and at most one
        // crossing, which counts when it lies in the window.
        p.xE = std::numeric_limits<double>::infinity();
        p.yE = -std::numeric_limits<double>::infinity();
        if (B != 0.0) {
            const double x = -C / B;
            if (std::fabs(x) <= 1.0) {
                p.root1 = x;
                p.root2 = x;
                p.anzahl = 1;
                p.wurzeln = true;
            }
        }
        return p;
    }
    p.xE = -B / (2.0 * A);
    p.yE = (A * p.xE + B) * p.xE + C;
    const double DIS = B * B - 4.0 * A * C;
    // Also a NaN discriminant ends here, with no roots.
    if (!(DIS >= 0.0)) return p;
    const double DX = 0.5 * std::sqrt(DIS) / std::fabs(A);
    p.wurzeln = true;
    p.root1 = p.xE - DX;
    p.root2 = p.xE + DX;
    if (std::fabs(p.root1) <= 1.0) ++p.anzahl;
    if (std::fabs(p.root2) <= 1.0) ++p.anzahl;
    if (p.root1 < -1.0) p.root1 = p.root2;
    return p;
}

}  // namespace

void MiniSonne(double T, double& ra, double& dec) {
    // ecliptic longitude of date [rad]: mean anomaly and equation of centre
    const double L = astro::KurzeSonnenLaenge(T);
    // to the equator
    const double SL = std::sin(L);
    const double X = std::cos(L);
    const double Y = kCosEps * SL;
    const double Z = kSinEps * SL;
    RaDecAusVektor(X, Y, Z, ra, dec);
}

void MiniMond(double T, double& ra, double& dec) {
    // mean arguments: longitude L0 [revolutions], anomalies l, ls, elongation D,
    // argument of latitude F [rad]
    const double L0 = astro::FracPositiv(0.606433 + 1336.855225 * T);
    const double l = kP2 * astro::FracPositiv(0.374897 + 1325.55241 * T);
    const double ls = astro::KurzeMittlereAnomalie(T);
    const double D = kP2 * astro::FracPositiv(0.827361 + 1236.853086 * T);
    const double F = kP2 * astro::FracPositiv(0.259086 + 1342.227825 * T);
    // perturbations in longitude
    const double DL = SummeSinus(kMondLaenge, {l, ls, D, F});
    // argument S of the main latitude term, and perturbations in latitude
    const double S = F + (DL + 412.0 * std::sin(2.0 * F) + 541.0 * std::sin(ls)) / kBogensekProRad;
    const double H = F - 2.0 * D;
    const double N = SummeSinus(kMondBreite, {l, ls, H, F});
    // ecliptic longitude and latitude of date [rad]
    const double lambda = kP2 * astro::FracPositiv(L0 + DL / kBogensekProUmlauf);
    const double beta = (18520.0 * std::sin(S) + N) / kBogensekProRad;
    // to the equator
    const double CB = std::cos(beta);
    const double X = CB * std::cos(lambda);
    const double V = CB * std::sin(lambda);
    const double W = std::sin(beta);
    const double Y = kCosEps * V - kSinEps * W;
    const double Z = kSinEps * V + kCosEps * W;
    RaDecAusVektor(X, Y, Z, ra, dec);
}

void QuadInterpol(double ym, double y0, double yp, double& xe, double& ye, double& root1,
                  double& root2, int16_t& anzahl) {
    const Parabel p = ParabelDurch(ym, y0, yp);
    xe = p.xE;
    ye = p.yE;
    anzahl = p.anzahl;
    // Without a real root the caller's root variables stay as they were.
    if (p.wurzeln) {
        root1 = p.root1;
        root2 = p.root2;
    }
}

double OrtsSternzeit(double mjd, double laenge_west_grad) {
    // Greenwich mean sidereal time (IAU 1982) from the day D0 and the UT within it
    // (the day in double where it is one: the same whole number, without the conversion of a long double)
    const double D0 = std::fabs(mjd) < kGanzInDouble ? std::trunc(mjd) : double(astro::GanzzahlTrunc(mjd));
    const double UT = (mjd - D0) * 24.0;
    const double T = (D0 - kMjdJ2000) / astro::kTageJhdt;
    const double GMST =
        6.697374558 + 1.0027379093 * UT + (8640184.812866 + (0.093104 - 0.0000062 * T) * T) * T / 3600.0;
    return 24.0 * astro::FracPositiv((GMST - laenge_west_grad / 15.0) / 24.0);
}

namespace {

// The Moon (mond) or the Sun of the short theory at mjd (UT): its hour angle
// [deg, not reduced] and declination [deg].
struct KurzOrt {
    double tau, dec;
};
KurzOrt KurzOrtVon(bool mond, double mjd, double laenge_west_grad) {
    const double T = (mjd - kMjdJ2000) / astro::kTageJhdt;
    double ra = 0.0;
    double dec = 0.0;
    if (mond) {
        MiniMond(T, ra, dec);
    } else {
        MiniSonne(T, ra, dec);
    }
    return {15.0 * (OrtsSternzeit(mjd, laenge_west_grad) - ra), dec};
}

}  // namespace

double SinHoehe(bool mond, double mjd0, double stunde, double laenge_west_grad, double cos_phi, double sin_phi) {
    // (the hour angle is not reduced: only its cosine is used)
    const KurzOrt o = KurzOrtVon(mond, mjd0 + stunde / 24.0, laenge_west_grad);
    return sin_phi * SinGrad(o.dec) + cos_phi * CosGrad(o.dec) * CosGrad(o.tau);
}

double AzimutKurz(bool mond, astro::JulDatum jd, double laenge_west_grad, double breite_grad) {
    const KurzOrt o = KurzOrtVon(mond, double(jd - kMjdNull), laenge_west_grad);
    double A = 0.0;
    double h = 0.0;
    astro::AequInHor(double(o.tau * kGradRad), double(o.dec * kGradRad), double(breite_grad * kGradRad), A, h);
    return A;
}

namespace {

// [h]: two finds of one crossing from neighbouring windows, the same root
// (rounding apart); two finds of one culmination from windows widened into
// each other (a parabola's maximum moves with its window).
constexpr double kWurzelGleich = 1e-6;
constexpr double kKulmGleich = 0.5;

void SortiereNachZeit(std::vector<astro::Tagesereignis>& alle) {
    std::stable_sort(alle.begin(), alle.end(), [](const astro::Tagesereignis& a, const astro::Tagesereignis& b) {
        return a.ereignis.Stunden() < b.ereignis.Stunden();
    });
}

constexpr int16_t kCodeSonne = -1;  // the codes of the Sun's and the Moon's rise and set
constexpr int16_t kCodeMond = 0;
constexpr long double kDaemmerungsVersatz = 90.0L;  // twilight code = depth + 90

// Twilight search code: the depth in whole degrees plus 90. Depths far outside
// any sense are held to the 16-bit range of the code (formed in long double,
// so that no integer overflows on the way).
int16_t DaemmerungsCode(float tiefe_grad) {
    const long double code = astro::RundeGerade(static_cast<long double>(tiefe_grad)) + kDaemmerungsVersatz;
    if (!(code >= INT16_MIN)) return INT16_MIN;  // also NaN: no kind, no events
    return static_cast<int16_t>(std::min<long double>(code, INT16_MAX));
}

// The hourly samples sin(altitude) of the Sun's or the Moon's centre on one
// day (0 h .. 24 h after the local midnight), each computed when first asked
// for: the Sun's day is searched for its rise and set and for each twilight
// depth, over the same samples. The searches are asked one day after another,
// so the samples of the day last asked for are kept, one day for the Sun and
// one for the Moon (a cache: the same inputs give the same samples, bit for bit).
class Tagesproben {
public:
    static constexpr int kStunden = 2 * kFensterAnzahl + 1;

    bool Fuer(double mjd0, double laenge_west_grad, double cos_phi, double sin_phi) const {
        return belegt_ && mjd0_ == mjd0 && laenge_ == laenge_west_grad && cos_phi_ == cos_phi && sin_phi_ == sin_phi;
    }
    void Neu(bool mond, double mjd0, double laenge_west_grad, double cos_phi, double sin_phi) {
        mond_ = mond;
        mjd0_ = mjd0;
        laenge_ = laenge_west_grad;
        cos_phi_ = cos_phi;
        sin_phi_ = sin_phi;
        belegt_ = true;
        da_.fill(false);
    }
    // The sample at `stunde` whole hours after midnight (0 .. 24).
    double SinHoehe(int stunde) {
        const auto i = static_cast<std::size_t>(stunde);
        if (!da_[i]) {
            wert_[i] = lines::SinHoehe(mond_, mjd0_, double(stunde), laenge_, cos_phi_, sin_phi_);
            da_[i] = true;
        }
        return wert_[i];
    }

private:
    bool belegt_ = false, mond_ = false;
    double mjd0_ = 0, laenge_ = 0, cos_phi_ = 0, sin_phi_ = 0;
    std::array<double, kStunden> wert_{};
    std::array<bool, kStunden> da_{};
};

// The samples of the day for the Sun (mond FALSE) or the Moon.
Tagesproben& Proben(bool mond, double mjd0, double laenge_west_grad, double cos_phi, double sin_phi) {
    static std::array<Tagesproben, 2> proben;
    Tagesproben& p = proben[mond ? 1 : 0];
    // (a NaN never equals itself: such a day is sampled anew)
    if (!p.Fuer(mjd0, laenge_west_grad, cos_phi, sin_phi)) p.Neu(mond, mjd0, laenge_west_grad, cos_phi, sin_phi);
    return p;
}

// The search of one code: -1 the Sun (centre at -50'), 0 the Moon (geocentric
// centre at +8'), 1..3 the internal kinds (Moon, Sun, Sun at -12 deg), above 3
// twilight with the Sun's centre at (90 - code) degrees; below -1 no kind: a
// twilight pair without events.
// alle: when given, the search runs through the whole day and adds every
// event of the date to it, in time order (a crossing on a window border, and a
// culmination seen from two windows, once).
astro::Tageslauf Suche(int16_t code, astro::JulDatum jd, float zeitzone, float laenge_west_grad, float breite_grad,
                       std::vector<astro::Tagesereignis>* alle = nullptr) {
    using astro::Ereignis;
    using astro::OhneEreignis;
    // The search kinds and their thresholds sin(h0); a code above 3 asks for the
    // Sun's centre at (90 - code) degrees, i.e. a twilight depth of code - 90.
    double SinH0[4] = {0.0, std::sin(astro::GradInRad(kH0Mond)),
                       std::sin(astro::GradInRad(kH0Sonne)),
                       std::sin(astro::GradInRad(kH0Daemmerung))};
    int16_t art = 0;
    if (code < -1) {
        // No kind belongs to such a code: a twilight pair without events.
        astro::Tageslauf leer;
        leer.mit_kulmination = false;
        return leer;
    } else if (code == -1) {
        art = kArtSonne;
    } else if (code == 0) {
        art = kArtMond;
    } else if (code <= 3) {
        art = code;
    } else {
        SinH0[kArtDaemmerung] = std::sin(astro::GradInRad(90.0 - code));
        art = kArtDaemmerung;
    }
    const double h0 = SinH0[art];

    // Day start: local midnight as MJD (UT). Rounded down, so that dates before
    // MJD 0 (1858 Nov 17) also start at their own midnight.
    const long double zone_tage = zeitzone / 24.0L;
    const long double tag_mjd = std::floor(jd - kMjdNull + zone_tage + kTagesanfangSchub);
    const double MJD0 = double(tag_mjd - zone_tage);
    // the events' date (the Julian day number of its noon) and instants
    const long double tag = tag_mjd + kMjdNull + 0.5L;
    const auto um = [&](double t) { return Ereignis::Um(t, kMjdNull + MJD0 + t * kTageJeStunde, tag); };

    const double sin_phi = SinGrad(breite_grad);
    const double cos_phi = CosGrad(breite_grad);

    // Hourly samples of sin(h) - sin(h0); each window [Stunde - 1, Stunde + 1]
    // gets the parabola through its three samples. Within two hours the altitude
    // of the Sun or the Moon has at most one extremum, so a window holds at most
    // two crossings and the parabola finds them; a crossing on a window border is
    // found in both windows with the same time. Later finds replace earlier ones
    // until all three are found, where the search stops.
    double stunde = 1.0;
    const bool mond = art == kArtMond;
    Tagesproben& proben = Proben(mond, MJD0, laenge_west_grad, cos_phi, sin_phi);
    double yMinus = proben.SinHoehe(0) - h0;
    // whether any sample lay above or below the threshold: the reason when an
    // event is missing (the loop runs to the end of the day then)
    bool je_oben = yMinus > 0.0;
    bool je_unten = yMinus < 0.0;
    bool auf = false;
    bool kulm = (art == kArtDaemmerung);  // no culmination is searched for twilight
    bool unt = false;
    double t_auf = 0.0;
    double t_kulm = 0.0;
    double t_unt = 0.0;
    // ersetzen: a culmination found again within a step replaces the one kept,
    // as long as the search itself still takes later finds
    const auto merken = [&](astro::Ereignisart art, double t, bool ersetzen = false) {
        if (alle == nullptr || !(0.0 <= t && t < 24.0)) return;
        // the same crossing from the next window; a culmination within a step of the one before
        // (of a culmination the later find while the search takes it, as it keeps it)
        const double gleich = art == astro::Ereignisart::Kulm ? kKulmGleich : kWurzelGleich;
        for (astro::Tagesereignis& e : *alle)
            if (e.art == art && std::fabs(e.ereignis.Stunden() - t) < gleich) {
                if (art == astro::Ereignisart::Kulm && ersetzen) e.ereignis = um(t);
                return;
            }
        alle->push_back({art, um(t)});
    };
    for (int fenster = 0; fenster < kFensterAnzahl; ++fenster) {
        // with every event asked for, the windows after the three are found only add to `alle`
        const bool fertig = auf && kulm && unt;
        const double y0 = proben.SinHoehe(2 * fenster + 1) - h0;
        const double yPlus = proben.SinHoehe(2 * fenster + 2) - h0;
        je_oben = je_oben || y0 > 0.0 || yPlus > 0.0;
        je_unten = je_unten || y0 < 0.0 || yPlus < 0.0;
        const Parabel p = ParabelDurch(yMinus, y0, yPlus);

        // Upper culmination: a maximum (A < 0) above the threshold, within the
        // window widened to +-1.05 h, and on this date. A minimum above the
        // threshold (lower culmination of a body that stays up) is not taken.
        if (art != kArtDaemmerung && p.A < 0.0 && p.yE > 0.0 && -kKulmFenster <= p.xE &&
            p.xE <= kKulmFenster) {
            const double t = stunde + p.xE;
            if (0.0 <= t && t < 24.0) {
                if (!fertig) {
                    t_kulm = t;
                    kulm = true;
                }
                merken(astro::Ereignisart::Kulm, t, !fertig);
            }
        }
        if (p.anzahl == 1) {
            const double t = stunde + p.root1;
            const bool aufgang = yMinus < 0.0;
            if (!fertig) {
                (aufgang ? t_auf : t_unt) = t;
                (aufgang ? auf : unt) = true;
            }
            merken(aufgang ? astro::Ereignisart::Auf : astro::Ereignisart::Unt, t);
        } else if (p.anzahl == 2) {
            const double t1 = stunde + (p.yE < 0.0 ? p.root2 : p.root1);  // the rise
            const double t2 = stunde + (p.yE < 0.0 ? p.root1 : p.root2);  // the set
            if (!fertig) {
                t_auf = t1;
                t_unt = t2;
                auf = true;
                unt = true;
            }
            if (t1 < t2) {
                merken(astro::Ereignisart::Auf, t1);
                merken(astro::Ereignisart::Unt, t2);
            } else {
                merken(astro::Ereignisart::Unt, t2);
                merken(astro::Ereignisart::Auf, t1);
            }
        }
        yMinus = yPlus;
        stunde = stunde + 2.0;
        if (auf && kulm && unt && alle == nullptr) break;
    }

    // a missing crossing: the body stayed on one side all day, or it crossed
    // the other way only
    const OhneEreignis ohne_kreuzung = !je_oben    ? OhneEreignis::NieAuf
                                       : !je_unten ? OhneEreignis::NieUnter
                                                   : OhneEreignis::NichtAmTag;
    astro::Tageslauf lauf;
    lauf.mit_kulmination = (art != kArtDaemmerung);
    lauf.auf = auf ? um(t_auf) : Ereignis::Keins(auf || unt ? OhneEreignis::NichtAmTag : ohne_kreuzung);
    lauf.unt = unt ? um(t_unt) : Ereignis::Keins(auf || unt ? OhneEreignis::NichtAmTag : ohne_kreuzung);
    if (lauf.mit_kulmination)
        lauf.kulm = kulm ? um(t_kulm)
                         : Ereignis::Keins(je_oben ? OhneEreignis::NichtAmTag : OhneEreignis::NieAuf);
    return lauf;
}

}  // namespace

astro::Tageslauf AufKulmUntSuche(astro::Koerper koerper, astro::JulDatum jd, float zeitzone, float laenge_west_grad,
                                 float breite_grad) {
    if (koerper == astro::Koerper::Sonne) return Suche(kCodeSonne, jd, zeitzone, laenge_west_grad, breite_grad);
    if (koerper == astro::Koerper::Mond) return Suche(kCodeMond, jd, zeitzone, laenge_west_grad, breite_grad);
    return astro::Tageslauf{};
}

astro::Tageslauf DaemmerungsSuche(float tiefe_grad, astro::JulDatum jd, float zeitzone, float laenge_west_grad,
                                  float breite_grad) {
    return Suche(DaemmerungsCode(tiefe_grad), jd, zeitzone, laenge_west_grad, breite_grad);
}

Tagesereignisse AlleEreignisseSuche(astro::Koerper koerper, astro::JulDatum jd, float zeitzone, float laenge_west_grad,
                                    float breite_grad) {
    Tagesereignisse t;
    if (koerper == astro::Koerper::Sonne || koerper == astro::Koerper::Mond)
        t.lauf = Suche(koerper == astro::Koerper::Sonne ? kCodeSonne : kCodeMond, jd, zeitzone, laenge_west_grad,
                       breite_grad, &t.alle);
    SortiereNachZeit(t.alle);
    return t;
}

Tagesereignisse AlleDaemmerungenSuche(float tiefe_grad, astro::JulDatum jd, float zeitzone, float laenge_west_grad,
                                      float breite_grad) {
    Tagesereignisse t;
    t.lauf = Suche(DaemmerungsCode(tiefe_grad), jd, zeitzone, laenge_west_grad, breite_grad, &t.alle);
    SortiereNachZeit(t.alle);
    return t;
}

}  // namespace lines
