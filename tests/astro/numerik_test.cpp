/*
 * Checks the numeric routines in namespace astro: arc functions, powers, modulo, coordinate
 * changes, rounding, integer conversion, the reduced-precision Real48 and the searches for roots
 * and extrema. Most tests walk a table of named cases, with SCOPED_TRACE putting the case into a
 * failure report. Where messages matter, the call runs inside Ausgabe, which installs a sink,
 * collects the text in one shared string and removes the sink again. Results usually start from a
 * value the routine must replace, so an output left unwritten fails the comparison. Expected
 * values are literals, exact fractions or the standard library's own functions.
 */
#include "astro/numerik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "absurde_werte.h"

namespace {

using namespace astro;

// pi and its fractions as double literals (17 digits), independent of the
// library's own constants
constexpr double PI = 3.14159265358979324;
constexpr double PI_2 = 1.57079632679489662;

// Besides being an input, NaN is the starting value of outputs: EXPECT_NEAR fails on NaN whatever
// the tolerance, so a routine that leaves an output unwritten is noticed.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Runs f with a message sink installed; returns the messages it received.
std::string g_meldungen;
// The sink lambda captures nothing and therefore writes to the namespace-level string. Calls must
// not be nested: an inner call would clear the text gathered so far and take the outer call's sink
// away. The text is returned as a copy, so a later call does not change an earlier result.
std::string Ausgabe(const std::function<void()>& f) {
    g_meldungen.clear();
    MeldungssenkeSetzen([](std::string_view text) { g_meldungen += text; });
    f();
    MeldungssenkeSetzen(nullptr);
    return g_meldungen;
}

// Domain violations: the exact message bytes and the result 0.
struct MeldungFall {
    const char* name;
    std::function<double()> aufruf;
    // Compared byte for byte, including padding blanks and the presence or absence of a final line
    // end.
    const char* meldung;
};

TEST(Numerik, Bereichsmeldungen) {
    // The blanks in the texts are field padding. The arc functions print the argument 13 wide with
    // ten decimals, so 1.000000002 gets one leading blank and -1.5 gets none. Hoch and Modulo
    // print 20 wide: -1234.5000000000 has 16 characters and gets four blanks after the separating
    // one.
    const MeldungFall faelle[] = {
        {"ArcSin just past the tolerance", [] { return ArcSin(1.000000002); },
         "Fehler: ArcSin ( 1.0000000020)  ist nicht definiert\n"},
        {"ArcSin far below -1", [] { return ArcSin(-1.5); }, "Fehler: ArcSin (-1.5000000000)  ist nicht definiert\n"},
        {"ArcCos past the tolerance", [] { return ArcCos(-1.5); },
         "Fehler: ArcCos (-1.5000000000)  ist nicht definiert\n"},
        {"Hoch with a negative base and a fractional exponent", [] { return Hoch(-8.0, 1.0 / 3.0); },
         "Fehler:        -8.0000000000 HOCH         0.3333333333 ist nicht definiert\n"},
        {"Modulo by zero: no line end", [] { return Modulo(5.0, 0.0); },
         "Fehler:         5.0000000000 hpNumTypmodulo 0 ist nicht definiert"},
        {"Modulo of a negative number by zero", [] { return Modulo(-1234.5, 0.0); },
         "Fehler:     -1234.5000000000 hpNumTypmodulo 0 ist nicht definiert"},
    };
    for (const MeldungFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Starts at -1 so that the 0 checked below must come from the call itself.
        double ergebnis = -1.0;
        EXPECT_EQ(Ausgabe([&] { ergebnis = f.aufruf(); }), f.meldung);
        EXPECT_EQ(ergebnis, 0.0);
    }
}

// Valid arguments: the value and no output at all.
struct WertFall {
    const char* name;
    std::function<double()> aufruf;
    // The tolerance is absolute; 0.0 asks for exact equality.
    double erwartet, tol;
};

TEST(Numerik, WerteOhneMeldung) {
    // In the tolerance band the result grows with the argument: ArcSin(1.0000000005) is pi/2 *
    // 1.0000000005, about 7.85e-10 above pi/2, where clamping would give pi/2 itself. RadInGrad
    // removes whole turns towards zero: 5 pi is 900 deg and leaves 180, -7 pi / 2 is -630 deg and
    // leaves -270, not 90. Modulo likewise follows the sign of its first argument alone, so 370 by
    // -360 gives +10.
    const WertFall faelle[] = {
        // arc functions: the tolerance band scales, it does not clamp
        {"ArcSin in the tolerance band", [] { return ArcSin(1.0000000005); }, 1.5707963275802947, 1e-15},
        {"ArcSin(-1)", [] { return ArcSin(-1.0); }, -PI_2, 1e-15},
        {"ArcSin(0.5) = pi/6", [] { return ArcSin(0.5); }, PI / 6.0, 1e-15},
        {"ArcCos(-1) = 0, not pi", [] { return ArcCos(-1.0); }, 0.0, 0.0},
        {"ArcCos(1)", [] { return ArcCos(1.0); }, 0.0, 0.0},
        {"ArcCos in the band below -1", [] { return ArcCos(-1.0000000005); }, 0.0, 0.0},
        {"ArcCos(-0.5) = 2pi/3", [] { return ArcCos(-0.5); }, 2.0943951023931953, 1e-15},
        {"ArcCos(0) = pi/2", [] { return ArcCos(0.0); }, PI_2, 1e-15},
        // powers: the callers form cubes, also of negative and zero values
        {"(-2)^3", [] { return Hoch(-2.0, 3.0); }, -8.0, 1e-14},
        {"(-2)^2", [] { return Hoch(-2.0, 2.0); }, 4.0, 1e-14},
        {"(-3)^-1", [] { return Hoch(-3.0, -1.0); }, -1.0 / 3.0, 1e-15},
        {"2^0.5", [] { return Hoch(2.0, 0.5); }, 1.4142135623730951, 1e-15},
        {"10^-2", [] { return Hoch(10.0, -2.0); }, 0.01, 1e-17},
        {"0^3", [] { return Hoch(0.0, 3.0); }, 0.0, 0.0},
        {"0^0", [] { return Hoch(0.0, 0.0); }, 1.0, 0.0},
        {"0^-1 gives 0 quietly", [] { return Hoch(0.0, -1.0); }, 0.0, 0.0},
        // modulo keeps the sign of X
        {"Modulo(-370, 360)", [] { return Modulo(-370.0, 360.0); }, -10.0, 1e-12},
        {"Modulo(370, -360)", [] { return Modulo(370.0, -360.0); }, 10.0, 1e-12},
        {"Modulo(-370, -360)", [] { return Modulo(-370.0, -360.0); }, -10.0, 1e-12},
        {"Modulo(720, 360)", [] { return Modulo(720.0, 360.0); }, 0.0, 0.0},
        {"Modulo(5.5, 2)", [] { return Modulo(5.5, 2.0); }, 1.5, 0.0},
        // degrees: sign kept, whole turns removed
        {"RadInGrad(-pi/2)", [] { return RadInGrad(-PI_2); }, -90.0, 1e-12},
        {"RadInGrad(5 pi)", [] { return RadInGrad(5.0 * PI); }, 180.0, 1e-12},
        {"RadInGrad(-7 pi / 2)", [] { return RadInGrad(-3.5 * PI); }, -270.0, 1e-12},
        {"GradInRad(-180)", [] { return GradInRad(-180.0); }, -PI, 1e-15},
        {"GradInRad(23.5)", [] { return GradInRad(23.5); }, 0.41015237421866746, 1e-16},
        // tangent
        {"Tan(pi/4)", [] { return Tan(PI / 4.0); }, 1.0, 1e-15},
        {"Tan(-pi/3)", [] { return Tan(-PI / 3.0); }, -1.7320508075688772, 1e-14},
    };
    for (const WertFall& f : faelle) {
        SCOPED_TRACE(f.name);
        double ergebnis = kNaN;
        // The empty string is part of the check: a correct value accompanied by a message still
        // fails.
        EXPECT_EQ(Ausgabe([&] { ergebnis = f.aufruf(); }), "");
        EXPECT_NEAR(ergebnis, f.erwartet, f.tol);
    }
}

struct PolarFall {
    const char* name;
    // Cartesian input; the expected radius, longitude and latitude follow, angles in radians.
    double X, Y, Z;
    double r, laenge, breite;
};

// Angles in (-pi, pi]: the negative X axis is +pi, also when Y is a tiny
// negative number whose ratio X/r rounds to -1.
TEST(Numerik, KartesischNachPolar) {
    // The origin and the poles have no longitude of their own, and 0 is expected there. In the
    // last row r = sqrt(3 + 1) = 2 and the latitude is asin(-1/2) = -pi/6, while the longitude
    // stays +pi because Y is 0.
    const PolarFall faelle[] = {
        {"negative X axis", -2.0, 0.0, 0.0, 2.0, PI, 0.0},
        {"origin", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
        {"negative Y axis", 0.0, -1.0, 0.0, 1.0, -PI_2, 0.0},
        {"first quadrant", 1.0, 1.0, 0.0, std::sqrt(2.0), PI / 4.0, 0.0},
        {"third quadrant", -1.0, -1.0, 0.0, std::sqrt(2.0), -2.356194490192345, 0.0},
        {"just below the negative X axis", -1.0, -1e-300, 0.0, 1.0, PI, 0.0},
        {"south pole", 0.0, 0.0, -3.0, 3.0, 0.0, -PI_2},
        {"north pole", 0.0, 0.0, 0.5, 0.5, 0.0, PI_2},
        {"45 deg up over 45 deg", 1.0, 1.0, std::sqrt(2.0), 2.0, PI / 4.0, PI / 4.0},
        {"30 deg below the negative X axis", -std::sqrt(3.0), 0.0, -1.0, 2.0, PI, -PI / 6.0},
    };
    for (const PolarFall& f : faelle) {
        SCOPED_TRACE(f.name);
        double r = kNaN, l = kNaN, b = kNaN;
        EXPECT_EQ(Ausgabe([&] { KartInPolar(f.X, f.Y, f.Z, r, l, b); }), "");
        EXPECT_NEAR(r, f.r, 1e-15);
        EXPECT_NEAR(l, f.laenge, 1e-15);
        EXPECT_NEAR(b, f.breite, 1e-15);
        // With Z = 0 the radius and longitude in space equal those in the plane, so the same row
        // also serves the two-dimensional routine. For other rows r would differ.
        if (f.Z == 0.0) {
            double r2 = kNaN, phi = kNaN;
            KartInPolar2(f.X, f.Y, r2, phi);
            EXPECT_NEAR(r2, f.r, 1e-15);
            EXPECT_NEAR(phi, f.laenge, 1e-15);
        }
    }
}

TEST(Numerik, PolarNachKartesischUndDrehung) {
    double X = kNaN, Y = kNaN, Z = kNaN;
    // 2 at longitude 120 deg, latitude -30 deg
    PolarInKart(X, Y, Z, 2.0, 2.0 * PI / 3.0, -PI / 6.0);
    // By hand: the projection on the plane is 2 cos(-30 deg) = sqrt(3); times cos(120 deg) = -1/2
    // this gives X, times sin(120 deg) = sqrt(3)/2 it gives Y = 1.5, and Z = 2 sin(-30 deg) = -1.
    // The outputs come first in the argument list here, but last in KartInPolar.
    EXPECT_NEAR(X, -std::sqrt(3.0) / 2.0, 1e-15);
    EXPECT_NEAR(Y, 1.5, 1e-15);
    EXPECT_NEAR(Z, -1.0, 1e-15);
    PolarInKart2(X, Y, 3.0, -PI_2);
    EXPECT_NEAR(X, 0.0, 1e-15);
    EXPECT_NEAR(Y, -3.0, 1e-15);

    struct DrehFall {
        const char* name;
        double X, Y, alpha, X1, Y1;
    };
    // Positive angles turn from +X towards +Y. The row across the negative X axis starts at 135
    // deg and ends at 225 deg, which a detour over polar angles would have to wrap correctly.
    const DrehFall faelle[] = {
        {"+X by +90 deg goes to +Y", 1.0, 0.0, PI_2, 0.0, 1.0},
        {"+Y by -90 deg goes to +X", 0.0, 2.0, -PI_2, 2.0, 0.0},
        {"half turn", 1.0, 1.0, PI, -1.0, -1.0},
        {"across the negative X axis", -1.0, 1.0, PI_2, -1.0, -1.0},
        {"zero vector stays", 0.0, 0.0, 1.0, 0.0, 0.0},
    };
    for (const DrehFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Drehung overwrites its coordinates, so it works on copies and the table row stays
        // intact.
        double x = f.X, y = f.Y;
        Drehung(x, y, f.alpha);
        EXPECT_NEAR(x, f.X1, 1e-15);
        EXPECT_NEAR(y, f.Y1, 1e-15);
    }
}

TEST(Numerik, RundenUndBruchteile) {
    // halves to the even neighbour, in both precisions
    const double halbe[][2] = {{0.5, 0.0}, {1.5, 2.0}, {2.5, 2.0}, {-0.5, 0.0}, {-1.5, -2.0}, {-2.5, -2.0}, {2.4999, 2.0}};
    for (const auto& h : halbe) {
        SCOPED_TRACE(h[0]);
        // EXPECT_EQ takes -0.0 and 0.0 as equal, so the -0.5 row says nothing about the sign of
        // the zero; the next test compares that with signbit.
        EXPECT_EQ(RundeGerade(h[0]), h[1]);
        EXPECT_EQ(RundeGerade(static_cast<long double>(h[0])), static_cast<long double>(h[1]));
    }
    // frac keeps the sign, FracPositiv lies in [0, 1)
    EXPECT_EQ(Frac(-2.75), -0.75);
    EXPECT_EQ(Frac(2.75L), 0.75L);
    // Counted up from the next lower whole number: -2.75 - (-3) = 0.25.
    EXPECT_EQ(FracPositiv(-2.75), 0.25);
    EXPECT_EQ(FracPositiv(3.0L), 0.0L);
    // For such tiny negative values x + 1 rounds to exactly 1, so the upper bound, which is
    // excluded from the range, is where a plain x - floor(x) would fail. The long double check
    // scales x down further because that type resolves finer steps near 1.
    for (const double x : {-1e-20, -1e-300}) {
        SCOPED_TRACE(x);
        EXPECT_GE(FracPositiv(x), 0.0);
        EXPECT_LT(FracPositiv(x), 1.0);
        EXPECT_LT(FracPositiv(static_cast<long double>(x) * 1e-10L), 1.0L);
    }
}

TEST(Numerik, GanzzahlenFuerJedeEingabe) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct Fall {
        long double x;
        int64_t trunc, rund;
    };
    // NaN gives 0 and values beyond the range stick to the nearest int64_t limit, where a plain
    // cast would be undefined. The finite rows separate the two functions: -2.9 truncates to -2
    // but rounds to -3, and -3.5 rounds to the even -4.
    const Fall faelle[] = {
        {2.9L, 2, 3},
        {-2.9L, -2, -3},
        {2.5L, 2, 2},
        {-3.5L, -3, -4},
        {kNaN, 0, 0},
        {kInf, kMax, kMax},
        {-kInf, kMin, kMin},
        {1e30L, kMax, kMax},
        {-1e30L, kMin, kMin},
        {-9223372036854775808.0L, kMin, kMin},
        {9223372036854775807.0L, kMax, kMax},  // 2^63 - 1, exact in long double
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.x));
        EXPECT_EQ(GanzzahlTrunc(f.x), f.trunc);
        EXPECT_EQ(GanzzahlRund(f.x), f.rund);
    }
    // within the range, the same as the library's rounding, truncation and the cast, bit
    // for bit: halves, the last fractions before a whole number, the edges of
    // a double's and a long double's whole numbers, the sign of a zero
    std::vector<long double> xs = {0.0L, -0.0L, 0.3L, -0.3L, -0.7L, 0.49999999999999999995L,
                                   1e-4000L, -1e-4000L, 1e30L, -kInf};
    // The larger bases sit at 2^52, 2^53, 2^54, 2^62 and just below 2^63, where halves and then
    // odd numbers stop being representable in a double. The offsets add ties and quarters, and
    // nextafter adds the closest neighbours on both sides.
    for (const long double basis : {1.0L, 1e6L, 2451545.0L, 4503599627370496.0L, 9007199254740992.0L,
                                    18014398509481984.0L, 4611686018427387904.0L, 9223372036854775806.0L}) {
        for (const long double d : {0.0L, 0.5L, 1.5L, -0.5L, 0.25L, 0.75L, 1.0L, -1.0L}) {
            const long double x = basis + d;
            xs.push_back(x);
            xs.push_back(-x);
            xs.push_back(std::nextafter(x, 0.0L));
            xs.push_back(-std::nextafter(x, 0.0L));
            xs.push_back(std::nextafter(x, kInf));
        }
    }
    // An even sweep from -739.63 to 739.63 that passes close to zero at i = 2000.
    for (int i = 1; i < 4000; ++i) xs.push_back(static_cast<long double>(i) * 0.37L - 740.0L);
    for (const long double x : xs) {
        SCOPED_TRACE(static_cast<double>(x));
        const long double r = RundeGerade(x);
        // nearbyint follows the current rounding mode, so this relies on the default, to nearest
        // with ties to even.
        EXPECT_EQ(r, std::nearbyint(x));
        // Needed next to the equality above, which cannot tell -0 from +0.
        EXPECT_EQ(std::signbit(r), std::signbit(std::nearbyint(x)));
        const long double g = Ganzteil(x);
        EXPECT_EQ(g, std::trunc(x));
        EXPECT_EQ(std::signbit(g), std::signbit(std::trunc(x)));
        // The cast is only defined while the truncated value fits, so 1e30 and the infinity in the
        // list are left out of this comparison.
        if (std::fabs(x) < 9223372036854775808.0L) {
            EXPECT_EQ(GanzzahlTrunc(x), static_cast<int64_t>(x));
        }
    }
    // a 16-bit field keeps the low 16 bits
    const int64_t n16[][2] = {{1582, 1582}, {-1, -1}, {32767, 32767}, {32768, -32768},
                              {65535, -1}, {-32769, 32767}, {70000, 4464}, {kMin, 0}};
    // Examples: 70000 - 65536 = 4464, 65535 has all 16 bits set and reads as -1, and the lowest
    // 64-bit number has only zeros in its low 16 bits.
    for (const auto& n : n16) {
        SCOPED_TRACE(n[0]);
        EXPECT_EQ(Auf16Bit(n[0]), n[1]);
    }
}

TEST(Numerik, Real48) {
    // A long double one, so that terms such as 2^-60 survive in the sums below; a double would
    // drop them next to 1.
    const long double e = 1.0L;
    struct Fall {
        const char* name;
        long double x;
        double erwartet;
    };
    // The result keeps 39 bits after the leading one. 1 + 2^-40 is halfway between 1 and 1 + 2^-39
    // and goes to the even 1, while 1 + 3 * 2^-40 goes up to 1 + 2^-38. The row just under 2^-128
    // fixes the order of steps: rounding comes before the range test, since testing the unrounded
    // value would give 0.
    const Fall faelle[] = {
        {"one", e, 1.0},
        {"last stored bit kept", e + std::ldexp(e, -39), 1.0 + std::ldexp(1.0, -39)},
        {"tie below goes to even (down)", e + std::ldexp(e, -40), 1.0},
        {"tie above goes to even (up)", e + 3 * std::ldexp(e, -40), 1.0 + std::ldexp(1.0, -38)},
        {"just past a tie goes up", e + std::ldexp(e, -40) + std::ldexp(e, -60), 1.0 + std::ldexp(1.0, -39)},
        {"negative tie to even", -(e + std::ldexp(e, -40)), -1.0},
        // 0.1 = 1.6 * 2^-4; 1.6 * 2^39 = 879609302220.8 -> 879609302221
        {"0.1", 0.1L, std::ldexp(879609302221.0, -43)},
        {"smallest magnitude kept", std::ldexp(e, -128), std::ldexp(1.0, -128)},
        {"rounds up onto the smallest magnitude", std::ldexp(e - std::ldexp(e, -45), -128), std::ldexp(1.0, -128)},
        {"below the range becomes 0", std::ldexp(e, -129), 0.0},
        {"negative below the range becomes 0", -std::ldexp(e, -130), 0.0},
        {"zero", 0.0L, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Real48(f.x), f.erwartet);
    }
    // Kept out of the table because NaN compares unequal even to itself.
    EXPECT_TRUE(std::isnan(Real48(kNaN)));

    struct PasstFall {
        long double x;
        bool passt;
    };
    // The limit is 2^127, about 1.7014e38, and is itself excluded: 1.7e38 fits, 1.8e38 does not.
    const PasstFall passt[] = {{0.0L, true},  {-13.4L, true},  {1.7e38L, true},
                               {1.8e38L, false}, {-1.8e38L, false}, {kNaN, false},
                               {kInf, false}, {-kInf, false}, {std::ldexp(e, 127), false}};
    for (const PasstFall& f : passt) {
        SCOPED_TRACE(static_cast<double>(f.x));
        EXPECT_EQ(Real48Passt(f.x), f.passt);
    }
}

// The searches along the time axis on functions whose answer is known: the
// instant each finds, within its tolerance, and where a cap of no steps or the
// side of a 0 decides.
TEST(Numerik, Suchen) {
    const auto cos_l = [](long double t) { return std::cos(double(t)); };
    const auto cos_d = [](double t) { return std::cos(t); };
    // The function values at both ends are passed in with the bracket; cos(1) is about 0.54 and
    // cos(2) about -0.42, so the sign changes at pi/2 between them.
    const double c1 = std::cos(1.0), c2 = std::cos(2.0);
    const auto mulde_l = [](long double t) { return double((t - 0.3L) * (t - 0.3L)); };
    const auto mulde_d = [](double t) { return (t - 0.3) * (t - 0.3); };
    // Upside down against mulde_l because GoldenerSchnitt looks for a maximum and BrentMinimum for
    // a minimum, both at 0.3.
    const auto huegel = [](long double t) { return double(-(t - 0.3L) * (t - 0.3L)); };
    const auto rampe = [](double t) { return t - 0.5; };
    constexpr NullSeite kOben = NullSeite::Oben, kUnten = NullSeite::Unten;
    struct Fall {
        const char* name;
        // The lambdas in the table hold references to this test's local functions and values, so
        // they must be run before the test returns.
        std::function<long double()> suche;
        long double soll, toleranz;
    };
    // Rows with a cap of 0 fix what comes back without any iteration: Illinois gives its second
    // end, IllinoisZweimal and GoldenerSchnitt the middle, BrentMinimum the point (3 - sqrt(5)) /
    // 2 of the way in. In the two rampe rows the value at 1 is passed as 0 although rampe(1) is
    // 0.5, so only the template argument decides between 0.5 and 1.
    const Fall faelle[] = {
        {"Illinois, rising", [&] { return Illinois(cos_l, 2.0L, c2, 1.0L, c1, 1e-6L, 100); }, PI_2, 1e-6L},
        {"Illinois, falling", [&] { return Illinois(cos_l, 1.0L, c1, 2.0L, c2, 1e-6L, 100); }, PI_2, 1e-6L},
        {"Illinois, no step: the last end", [&] { return Illinois(cos_l, 1.0L, c1, 2.0L, c2, 1e-6L, 0); }, 2.0L, 0.0L},
        {"IllinoisZweimal, long double", [&] { return IllinoisZweimal<kUnten>(cos_l, 1.0L, c1, 2.0L, c2, 1e-5, 100); },
         PI_2, 1e-5L},
        {"IllinoisZweimal, double, falling",
         [&] { return IllinoisZweimal<kOben>(cos_d, 2.0, c2, 1.0, c1, 1e-7, 100); }, PI_2, 1e-7L},
        {"IllinoisZweimal, no step: the middle",
         [&] { return IllinoisZweimal<kOben>(cos_d, 1.0, c1, 2.0, c2, 1e-7, 0); }, 1.5L, 0.0L},
        // an end given as 0 where the function is not: counted above 0, the
        // next secant finds the root; counted below, the bracket closes on it
        {"IllinoisZweimal, 0 above", [&] { return IllinoisZweimal<kOben>(rampe, 0.0, -0.5, 1.0, 0.0, 1e-7, 100); },
         0.5L, 0.0L},
        {"IllinoisZweimal, 0 below", [&] { return IllinoisZweimal<kUnten>(rampe, 0.0, -0.5, 1.0, 0.0, 1e-7, 100); },
         1.0L, 0.0L},
        {"BrentMinimum, long double", [&] { return BrentMinimum(mulde_l, 0.0L, 1.0L, 2.5e-6L, 100).first; }, 0.3L,
         1e-5L},
        {"BrentMinimum, double", [&] { return BrentMinimum(mulde_d, -0.75, 0.75, 1e-7, 100).first; }, 0.3L, 1e-6L},
        {"BrentMinimum, no step: the first golden point",
         [&] { return BrentMinimum(mulde_d, 0.0, 1.0, 1e-7, 0).first; }, 0.3819660112501051L, 0.0L},
        {"GoldenerSchnitt", [&] { return GoldenerSchnitt(huegel, 0.0L, 1.0L, 1e-5L, 60); }, 0.3L, 1e-5L},
        {"GoldenerSchnitt, no step: the middle", [&] { return GoldenerSchnitt(huegel, 0.0L, 1.0L, 1e-5L, 0); }, 0.5L,
         0.0L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(double(f.suche()), double(f.soll), double(f.toleranz));
    }
}

// Absurd arguments: defined results, no hang, no sanitizer report.
TEST(Numerik, UnsinnigeArgumente) {
    for (const long double wert : absurd::kDaten) {
        const double x = double(wert);
        SCOPED_TRACE(x);
        // Ausgabe serves here to catch the error messages such arguments may cause; the text is
        // dropped and no result is compared. The loop passes if each call returns.
        Ausgabe([&] {
            // X and Y are separate copies because Drehung writes to them.
            double r = 0, l = 0, b = 0, X = x, Y = x;
            (void)Hoch(x, 3.0);
            (void)Hoch(-2.0, x);
            (void)Modulo(x, 360.0);
            (void)Tan(x);
            (void)ArcSin(x);
            (void)ArcCos(x);
            (void)GradInRad(x);
            (void)RadInGrad(x);
            KartInPolar(x, x, x, r, l, b);
            Drehung(X, Y, x);
            (void)Real48(x);
        });
    }
    // NaN must come out as NaN, not as a plausible angle.
    EXPECT_TRUE(std::isnan(RadInGrad(kNaN)));
}

}  // namespace
