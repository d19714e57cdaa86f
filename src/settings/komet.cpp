#include "settings/komet.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>

#include "astro/kalender.h"
#include "platform/sprache.h"
#include "platform/zeichensatz.h"
#include "settings/ini.h"
#include "settings/warnungen.h"

namespace settings {

namespace {

using astro::BahnElemente;
using astro::BahnSatz;

constexpr std::size_t kMaxWertLaenge = 253;  // a value text as LeseIniReal sees it
constexpr std::size_t kMaxKometName  = 44;   // characters of the comet's name
constexpr const char* kNameVorgabe   = "Komet";
constexpr double kAequinoktiumJ2000  = 2000.0;  // equinox of MPC elements, and the default

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The texts of the warnings (UTF-8), German or English by the locale.
std::string T(std::string_view deutsch, std::string_view englisch) { return std::string(platform::Text(deutsch, englisch)); }
std::string KeineKometenzeile() { return T("keine Kometenzeile", "no comet line"); }
std::string MpcPasstNicht() { return T("MPC-Zeile passt nicht: ", "MPC line does not fit: "); }

// The number rule of LeseIniReal, on the value text as LeseIniReal sees it.
std::optional<double> ZahlLesen(std::string_view t) { return IniZahl(t.substr(0, kMaxWertLaenge)); }


std::string_view OhneRand(std::string_view t) {
    const std::size_t a = t.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// The keys' texts, and the warnings they give.
class Abschnitt {
public:
    explicit Abschnitt(const KometWertLesen& lesen) : lesen_(lesen) {}

    // The text of a key without surrounding blanks; nullopt when absent or empty.
    std::optional<std::string> Text(const std::string& schluessel) const {
        const std::optional<std::string> w = lesen_(schluessel);
        if (!w) return std::nullopt;
        const std::string_view t = OhneRand(*w);
        if (t.empty()) return std::nullopt;
        return std::string(t);
    }
    bool Da(const std::string& schluessel) const { return Text(schluessel).has_value(); }

    void Warnen(const std::string& schluessel, const std::string& wert, const std::string& grund,
                const std::string& statt = KeineKometenzeile()) {
        warnungen.push_back({schluessel, wert, grund, statt, kKometSektion});
    }
    // The number of a key that is present; a warning naming it when it is no
    // number, saying what happens instead (by default: no comet line).
    std::optional<double> Zahl(const std::string& schluessel, const std::string& statt = KeineKometenzeile()) {
        const std::string t = Text(schluessel).value_or("");
        const std::optional<double> z = ZahlLesen(t);
        if (!z) Warnen(schluessel, t, T("keine Zahl", "not a number"), statt);
        return z;
    }

    std::vector<KometWarnung> warnungen;

private:
    const KometWertLesen& lesen_;
};

// Elements of the MPC one-line comet format, and its name.
struct MpcElemente {
    astro::JulDatum T;
    double q, e, Perihel, Knoten, i;
    std::optional<double> H, K;
    std::string name;
};

// Columns of the published layout (1-based, inclusive) relative to the
// perihelion year in columns 15-18; the value may have lost its leading
// blanks, so everything is measured from the first "YYYY MM DD.d" group.
struct MpcFeld {
    int von, bis;
};
constexpr int kMpcJahrSpalte = 15;
constexpr MpcFeld kMpcMonat{20, 21}, kMpcTag{23, 29}, kMpcQ{31, 39}, kMpcE{42, 49},
    kMpcPerihel{52, 59}, kMpcKnoten{62, 69}, kMpcI{72, 79}, kMpcEpoche{82, 89}, kMpcH{92, 95},
    kMpcK{97, 100}, kMpcName{103, 158};
// Columns between the fields, blank in every line of the format.
constexpr int kMpcLuecken[] = {19, 22, 30, 40, 41, 50, 51, 60, 61, 70, 71, 80, 81, 90, 91, 96, 101, 102};
constexpr int kMpcEpochenZiffern = 8;  // YYYYMMDD
constexpr int kMonate = 12;
constexpr double kTagBis = 32.0;  // the day of the month with its fraction lies below 32

// Start of the first "YYYY MM DD.d" group (month and day may have a blank
// for a leading zero), not inside a longer run of digits.
std::optional<std::size_t> MpcDatumFinden(std::string_view z) {
    constexpr std::size_t kLaenge = 12;  // "YYYY MM DD.d"
    for (std::size_t p = 0; p + kLaenge <= z.size(); ++p) {
        if (p > 0 && z[p - 1] != ' ') continue;
        const auto ziffer_oder_leer = [&](std::size_t k) { return IstZiffer(z[k]) || z[k] == ' '; };
        if (IstZiffer(z[p]) && IstZiffer(z[p + 1]) && IstZiffer(z[p + 2]) && IstZiffer(z[p + 3]) &&
            z[p + 4] == ' ' && ziffer_oder_leer(p + 5) && IstZiffer(z[p + 6]) && z[p + 7] == ' ' &&
            ziffer_oder_leer(p + 8) && IstZiffer(z[p + 9]) && z[p + 10] == '.' && IstZiffer(z[p + 11]))
            return p;
    }
    return std::nullopt;
}

// The line's elements, or nullopt with the reason in `grund`.
std::optional<MpcElemente> MpcLesen(std::string_view z, std::string& grund) {
    const std::optional<std::size_t> p = MpcDatumFinden(z);
    if (!p) {
        grund = MpcPasstNicht() + T("kein Periheldatum JJJJ MM TT.tttt", "no perihelion date YYYY MM DD.dddd");
        return std::nullopt;
    }
    const auto index = [&](int spalte) { return std::ptrdiff_t(*p) + (spalte - kMpcJahrSpalte); };
    const auto feld = [&](MpcFeld f) -> std::string_view {
        const std::ptrdiff_t a = index(f.von), n = std::ptrdiff_t(z.size());
        if (a >= n) return {};
        return OhneRand(z.substr(std::size_t(a), std::size_t(std::min<std::ptrdiff_t>(f.bis - f.von + 1, n - a))));
    };
    // a line cut inside the inclination could still read as a (wrong) number
    if (index(kMpcI.bis) >= std::ptrdiff_t(z.size())) {
        grund = MpcPasstNicht() + T("sie endet vor Spalte ", "it ends before column ") + std::to_string(kMpcI.bis);
        return std::nullopt;
    }
    for (int spalte : kMpcLuecken) {
        const std::ptrdiff_t k = index(spalte);
        if (k < std::ptrdiff_t(z.size()) && z[std::size_t(k)] != ' ') {
            grund = MpcPasstNicht() + T("Spalte ", "column ") + std::to_string(spalte) +
                    T(" ist nicht leer", " is not blank");
            return std::nullopt;
        }
    }
    const auto zahl = [&](MpcFeld f, const std::string& was) -> std::optional<double> {
        const std::optional<double> w = ZahlLesen(feld(f));
        if (!w) grund = MpcPasstNicht() + was + T(" (Spalten ", " (columns ") + std::to_string(f.von) + "-" +
                        std::to_string(f.bis) + ")";
        return w;
    };

    const std::string_view jahr_text = z.substr(*p, 4);
    const int jahr = (jahr_text[0] - '0') * 1000 + (jahr_text[1] - '0') * 100 + (jahr_text[2] - '0') * 10 +
                     (jahr_text[3] - '0');
    const std::optional<double> monat = zahl(kMpcMonat, T("Monat", "month"));
    if (!monat) return std::nullopt;
    const std::optional<double> tag = zahl(kMpcTag, T("Tag", "day"));
    if (!tag) return std::nullopt;
    if (*monat < 1 || *monat > kMonate || *monat != int(*monat) || !(*tag >= 1.0 && *tag < kTagBis)) {
        grund = MpcPasstNicht() + T("kein Datum", "no date");
        return std::nullopt;
    }
    MpcElemente m;
    const std::optional<double> q = zahl(kMpcQ, "q"), e = q ? zahl(kMpcE, "e") : std::nullopt;
    const std::optional<double> w = e ? zahl(kMpcPerihel, "Perihel") : std::nullopt;
    const std::optional<double> O = w ? zahl(kMpcKnoten, "Knoten") : std::nullopt;
    const std::optional<double> i = O ? zahl(kMpcI, "i") : std::nullopt;
    if (!i) return std::nullopt;
    if (!(*q > 0.0) || !(*e >= 0.0)) {
        grund = *q > 0.0 ? T("MPC-Zeile: e ist negativ", "MPC line: e is negative")
                         : T("MPC-Zeile: q ist nicht positiv", "MPC line: q is not positive");
        return std::nullopt;
    }
    // the epoch of osculation is not used, but must be a date where it is given
    const std::string_view epoche = feld(kMpcEpoche);
    bool epoche_ok = epoche.empty() || epoche.size() == std::size_t(kMpcEpochenZiffern);
    for (char c : epoche) epoche_ok = epoche_ok && IstZiffer(c);
    if (!epoche_ok) {
        grund = MpcPasstNicht() + T("Epoche (Spalten 82-89)", "epoch (columns 82-89)");
        return std::nullopt;
    }
    // H and K may be blank
    for (auto [f, ziel, was] : {std::tuple{kMpcH, &m.H, "H"}, std::tuple{kMpcK, &m.K, "K"}}) {
        if (feld(f).empty()) continue;
        const std::optional<double> v = zahl(f, was);
        if (!v) return std::nullopt;
        *ziel = v;
    }
    // the day's fraction added in 80-bit: the calendar takes the day as a 32-bit real
    m.T = astro::KalenderNachJD(int16_t(jahr), int16_t(*monat), 1.0f) + static_cast<long double>(*tag - 1.0);
    m.q = *q;
    m.e = *e;
    m.Perihel = *w;
    m.Knoten = *O;
    m.i = *i;
    // the name ends at a run of blanks: lines copied from a page often carry
    // the reference (such as "MPEC 2024-UG7") closer than column 160
    const std::string_view name = feld(kMpcName);
    m.name = std::string(name.substr(0, name.find("  ")));
    return m;
}

// Elements of a minor-planet line of the MPC orbit database (MPCORB.DAT),
// mapped onto the keys of the minor-planet set.
struct MpcorbElemente {
    astro::JulDatum Epoche;
    double M, Perihel, Knoten, i, e, a;
    std::optional<double> H, G;
    std::string name;
};

// Columns of the export format (1-based, inclusive), counted from the packed
// designation in column 1.
constexpr MpcFeld kOrbH{9, 13}, kOrbG{15, 19}, kOrbEpoche{21, 25}, kOrbM{27, 35}, kOrbPerihel{38, 46},
    kOrbKnoten{49, 57}, kOrbI{60, 68}, kOrbE{71, 79}, kOrbN{81, 91}, kOrbA{93, 103}, kOrbName{167, 194};
constexpr int kOrbLuecken[] = {8, 14, 20, 26, 36, 37, 47, 48, 58, 59, 69, 70, 80, 92};

// A digit or letter of a packed date: 1-9, then A = 10 ... V = 31.
int PackZiffer(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'V') return c - 'A' + 10;
    return -1;
}

int TageImMonat(int jahr, int monat) {
    constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return monat == 2 && schalt ? 29 : kTage[monat - 1];
}

// The packed epoch (such as K24AH, 2024 Oct 17) as the JD of 0h TT that day.
std::optional<astro::JulDatum> PackEpoche(std::string_view t) {
    constexpr int kJahrhundertI = 18;  // I = 1800 ... L = 2100
    if (t.size() != 5 || t[0] < 'I' || t[0] > 'L' || !IstZiffer(t[1]) || !IstZiffer(t[2])) return std::nullopt;
    const int jahr = (t[0] - 'I' + kJahrhundertI) * 100 + (t[1] - '0') * 10 + (t[2] - '0');
    const int monat = PackZiffer(t[3]), tag = PackZiffer(t[4]);
    if (monat < 1 || monat > kMonate || tag < 1 || tag > TageImMonat(jahr, monat)) return std::nullopt;
    return astro::KalenderNachJD(int16_t(jahr), int16_t(monat), float(tag));
}

std::string MpcorbPasstNicht() { return T("MPCORB-Zeile passt nicht: ", "MPCORB line does not fit: "); }

// The line's elements, or nullopt with the reason in `grund`.
std::optional<MpcorbElemente> MpcorbLesen(std::string_view z, std::string& grund) {
    const auto feld = [&](MpcFeld f) -> std::string_view {
        const std::size_t a = std::size_t(f.von - 1);
        if (a >= z.size()) return {};
        return OhneRand(z.substr(a, std::min(std::size_t(f.bis - f.von + 1), z.size() - a)));
    };
    if (z.size() < std::size_t(kOrbA.bis)) {
        grund = MpcorbPasstNicht() + T("sie endet vor Spalte ", "it ends before column ") + std::to_string(kOrbA.bis);
        return std::nullopt;
    }
    for (int spalte : kOrbLuecken)
        if (z[std::size_t(spalte - 1)] != ' ') {
            grund = MpcorbPasstNicht() + T("Spalte ", "column ") + std::to_string(spalte) +
                    T(" ist nicht leer", " is not blank");
            return std::nullopt;
        }
    const auto spalten = [](MpcFeld f) {
        return T(" (Spalten ", " (columns ") + std::to_string(f.von) + "-" + std::to_string(f.bis) + ")";
    };
    MpcorbElemente m;
    const std::optional<astro::JulDatum> epoche = PackEpoche(feld(kOrbEpoche));
    if (!epoche) {
        grund = MpcorbPasstNicht() + T("keine gepackte Epoche wie K24AH", "no packed epoch such as K24AH") +
                spalten(kOrbEpoche);
        return std::nullopt;
    }
    m.Epoche = *epoche;
    const std::tuple<MpcFeld, double*, const char*> zahlen[] = {
        {kOrbM, &m.M, "M"},       {kOrbPerihel, &m.Perihel, "Perihel"}, {kOrbKnoten, &m.Knoten, "Knoten"},
        {kOrbI, &m.i, "i"},       {kOrbE, &m.e, "e"},                   {kOrbN, nullptr, "n"},
        {kOrbA, &m.a, "a"},
    };
    for (const auto& [f, ziel, was] : zahlen) {
        const std::optional<double> w = ZahlLesen(feld(f));
        if (!w) {
            grund = MpcorbPasstNicht() + was + T(" ist keine Zahl", " is not a number") + spalten(f);
            return std::nullopt;
        }
        if (ziel != nullptr) *ziel = *w;
    }
    if (!(m.e >= 0.0 && m.e < 1.0)) {
        grund = T("MPCORB-Zeile: e liegt nicht in [0, 1)", "MPCORB line: e is outside [0, 1)");
        return std::nullopt;
    }
    if (!(m.a > 0.0)) {
        grund = T("MPCORB-Zeile: a ist nicht positiv", "MPCORB line: a is not positive");
        return std::nullopt;
    }
    // H and G may be blank
    for (auto [f, ziel, was] : {std::tuple{kOrbH, &m.H, "H"}, std::tuple{kOrbG, &m.G, "G"}}) {
        if (feld(f).empty()) continue;
        const std::optional<double> v = ZahlLesen(feld(f));
        if (!v) {
            grund = MpcorbPasstNicht() + was + T(" ist keine Zahl", " is not a number") + spalten(f);
            return std::nullopt;
        }
        *ziel = v;
    }
    m.name = std::string(feld(kOrbName));
    return m;
}

std::string NameAus(const std::string& text) {
    std::string s = platform::Utf8NachCp1252(text);
    if (s.size() > kMaxKometName) s.resize(kMaxKometName);
    return s;
}

const std::vector<std::string> kKometSchluessel = {"T", "q", "e", "i", "Knoten", "Perihel"};
const std::vector<std::string> kKleinSchluessel = {"Epoche", "M", "a", "e", "i", "Knoten", "Perihel"};
const std::vector<std::string> kAlleSchluessel = {"T", "q", "Epoche", "M", "a", "e", "i", "Knoten", "Perihel", "MPC",
                                               "MPCORB"};

}  // namespace

KometEingabe KometLesen(const KometWertLesen& wert) {
    KometEingabe ein;
    Abschnitt ab(wert);
    const std::string name_text = wert("Name").value_or("");

    const auto alle_da = [&](const std::vector<std::string>& s) {
        for (const std::string& k : s)
            if (!ab.Da(k)) return false;
        return true;
    };
    const auto erster_da = [&](std::initializer_list<const char*> s) -> std::string {
        for (const char* k : s)
            if (ab.Da(k)) return k;
        return {};
    };
    bool irgendeiner = false;
    for (const std::string& k : kAlleSchluessel) irgendeiner = irgendeiner || ab.Da(k);
    if (!irgendeiner) {
        ein.name = NameAus(name_text);
        return ein;
    }

    const bool komet = alle_da(kKometSchluessel);
    const bool klein = alle_da(kKleinSchluessel);
    const std::optional<std::string> mpc_zeile = ab.Text("MPC");
    const std::optional<std::string> mpcorb_zeile = ab.Text("MPCORB");
    BahnElemente& el = ein.elemente;
    bool brauchbar = true;
    std::optional<MpcElemente> mpc;
    std::optional<MpcorbElemente> mpcorb;
    // the angles of an element line are for J2000: a key Aequinoktium beside
    // it is not used
    const auto zeile_fuer_j2000 = [&](const std::string& zeile) {
        el.aequinoktium = kAequinoktiumJ2000;
        if (ab.Da("Aequinoktium"))
            ab.Warnen("Aequinoktium", ab.Text("Aequinoktium").value_or(""), T("nicht verwendet", "not used"),
                      T("die " + zeile + "-Zeile gilt f\xC3\xBC" "r J2000", "the " + zeile + " line is for J2000"));
    };

    if (komet || klein) {
        el.satz = komet ? BahnSatz::Komet : BahnSatz::Kleinplanet;
        // keys of the set not used
        const std::string anderer = komet ? erster_da({"Epoche", "M", "a"}) : erster_da({"T", "q"});
        if (!anderer.empty())
            ab.Warnen(anderer, ab.Text(anderer).value_or(""),
                      komet && klein ? T("Kometen- und Kleinplanetenbahn angegeben",
                                         "both a comet orbit and a minor-planet orbit given")
                                     : T("nicht verwendet", "not used"),
                      komet ? T("die Kometenbahn (T, q) gilt", "the comet orbit (T, q) is used")
                            : T("die Kleinplanetenbahn (Epoche, M, a) gilt",
                                "the minor-planet orbit (Epoche, M, a) is used"));
        if (mpc_zeile)
            ab.Warnen("MPC", *mpc_zeile, T("nicht verwendet", "not used"),
                      T("die Bahnelemente der einzelnen Schl\xC3\xBC" "ssel gelten",
                        "the elements of the separate keys are used"));
        if (mpcorb_zeile)
            ab.Warnen("MPCORB", *mpcorb_zeile, T("nicht verwendet", "not used"),
                      T("die Bahnelemente der einzelnen Schl\xC3\xBC" "ssel gelten",
                        "the elements of the separate keys are used"));

        // every value of the set a number, each failure named
        std::optional<double> z[7];
        const std::vector<std::string>& schluessel = komet ? kKometSchluessel : kKleinSchluessel;
        for (std::size_t k = 0; k < schluessel.size(); ++k) {
            z[k] = ab.Zahl(schluessel[k]);
            brauchbar = brauchbar && z[k].has_value();
        }
        std::size_t k = 0;
        const auto nimm = [&](auto& ziel) {
            const std::optional<double>& w = z[k++];
            if (w) ziel = *w;
            return w.has_value();
        };
        // the shape's values, each checked when it is a number
        const auto pruefen = [&](bool ok, const char* s, const std::string& grund) {
            if (!ok) {
                ab.Warnen(s, ab.Text(s).value_or(""), grund);
                brauchbar = false;
            }
        };
        if (komet) {
            nimm(el.T);
            if (nimm(el.q))
                pruefen(el.q > 0.0, "q", T("q muss gr\xC3\xB6\xC3\x9F" "er als 0 sein", "q must be greater than 0"));
        } else {
            nimm(el.Epoche);
            nimm(el.M_grad);
            if (nimm(el.a))
                pruefen(el.a > 0.0, "a", T("a muss gr\xC3\xB6\xC3\x9F" "er als 0 sein", "a must be greater than 0"));
        }
        if (nimm(el.e)) {
            pruefen(el.e >= 0.0, "e", T("e darf nicht negativ sein", "e must not be negative"));
            if (!komet && el.e >= 0.0)
                pruefen(el.e < 1.0, "e",
                        T("e muss bei einer Bahn mit a kleiner als 1 sein",
                          "e must be below 1 for an orbit given by a"));
        }
        nimm(el.i_grad);
        nimm(el.Knoten_grad);
        nimm(el.Perihel_grad);
        // the equinox of the angles
        if (ab.Da("Aequinoktium")) {
            const std::optional<double> j = ab.Zahl("Aequinoktium");
            if (j && !astro::AequinoktiumBrauchbar(*j))
                ab.Warnen("Aequinoktium", ab.Text("Aequinoktium").value_or(""),
                          T("Jahr au\xC3\x9F" "erhalb 1000..3000", "year outside 1000..3000"));
            brauchbar = brauchbar && j && astro::AequinoktiumBrauchbar(*j);
            if (j) el.aequinoktium = *j;
        } else {
            el.aequinoktium = kAequinoktiumJ2000;
        }
    } else if (mpc_zeile) {
        std::string grund;
        mpc = MpcLesen(*mpc_zeile, grund);
        if (mpcorb_zeile)
            ab.Warnen("MPCORB", *mpcorb_zeile,
                      T("MPC- und MPCORB-Zeile angegeben", "both an MPC and an MPCORB line given"),
                      T("die MPC-Zeile gilt", "the MPC line is used"));
        std::string orb_grund;
        if (!mpc && MpcorbLesen(*mpc_zeile, orb_grund))
            grund = T("eine Kleinplanetenzeile aus MPCORB.DAT geh\xC3\xB6" "rt hinter MPCORB=",
                      "a minor-planet line of MPCORB.DAT belongs behind MPCORB=");
        if (!mpc) {
            ab.Warnen("MPC", *mpc_zeile, grund);
            brauchbar = false;
        } else {
            ein.zeile = "MPC";
            el.satz = BahnSatz::Komet;
            el.T = mpc->T;
            el.q = mpc->q;
            el.e = mpc->e;
            el.i_grad = mpc->i;
            el.Knoten_grad = mpc->Knoten;
            el.Perihel_grad = mpc->Perihel;
            zeile_fuer_j2000("MPC");
        }
    } else if (mpcorb_zeile) {
        std::string grund;
        mpcorb = MpcorbLesen(*mpcorb_zeile, grund);
        if (!mpcorb) {
            ab.Warnen("MPCORB", *mpcorb_zeile, grund);
            brauchbar = false;
        } else {
            ein.zeile = "MPCORB";
            el.satz = BahnSatz::Kleinplanet;
            el.Epoche = mpcorb->Epoche;
            el.M_grad = mpcorb->M;
            el.a = mpcorb->a;
            el.e = mpcorb->e;
            el.i_grad = mpcorb->i;
            el.Knoten_grad = mpcorb->Knoten;
            el.Perihel_grad = mpcorb->Perihel;
            zeile_fuer_j2000("MPCORB");
        }
    } else {
        // an incomplete set: the first key missing, of the set that was begun
        const bool kleinplanet = !ab.Da("T") && !ab.Da("q") && !erster_da({"Epoche", "M", "a"}).empty();
        for (const std::string& k : kleinplanet ? kKleinSchluessel : kKometSchluessel)
            if (!ab.Da(k)) {
                ab.Warnen(k, "",
                          kleinplanet ? T("fehlt: die Kleinplanetenbahn ist unvollst\xC3\xA4" "ndig",
                                          "missing: the minor-planet orbit is incomplete")
                                      : T("fehlt: die Kometenbahn ist unvollst\xC3\xA4" "ndig",
                                          "missing: the comet orbit is incomplete"));
                break;
            }
        brauchbar = false;
    }

    // magnitude parameters: a key given takes precedence over the line's fields
    if (brauchbar) {
        const bool komet_satz = el.satz == BahnSatz::Komet;
        bool hell = true;
        if (ab.Da("H")) {
            el.H = ab.Zahl("H", T("ohne Helligkeit", "no magnitude"));
            hell = el.H.has_value();
        } else if (mpc) {
            el.H = mpc->H;
        } else if (mpcorb) {
            el.H = mpcorb->H;
        }
        const char* steigung = komet_satz ? "K" : "G";
        if (ab.Da(steigung)) {
            const std::optional<double> s = ab.Zahl(steigung, T("ohne Helligkeit", "no magnitude"));
            if (s) (komet_satz ? el.K : el.G) = *s;
            hell = hell && s.has_value();
        } else if (mpc && mpc->K) {
            el.K = *mpc->K;
        } else if (mpcorb && mpcorb->G) {
            el.G = *mpcorb->G;
        }
        if (!hell) el.H.reset();

        ein.bahn = astro::BahnAusElementen(el);
        brauchbar = ein.bahn.status == astro::BahnStatus::Konvergiert;
        if (!brauchbar) ab.Warnen("e", ab.Text("e").value_or(""), T("keine berechenbare Bahn", "no computable orbit"));
    }
    ein.status = brauchbar ? KometStatus::Brauchbar : KometStatus::Unbrauchbar;
    ein.name = NameAus(name_text);
    if (ein.name.empty() && brauchbar) {
        const std::string zeilenname = mpc ? mpc->name : mpcorb ? mpcorb->name : std::string();
        ein.name = NameAus(zeilenname.empty() ? std::string(kNameVorgabe) : zeilenname);
    }
    ein.warnungen = std::move(ab.warnungen);
    return ein;
}

std::vector<std::string> KometWarnZeilen(const std::vector<KometWarnung>& warnungen,
                                         const platform::ProfilAbbild& abbild) {
    std::vector<std::string> zeilen;
    for (const KometWarnung& w : warnungen) {
        IniStelle stelle;
        stelle.datei = abbild.pfad();
        stelle.sektion = w.sektion;
        stelle.schluessel = w.schluessel;
        // the section's name as written in the file
        for (const platform::ProfilAbbild::Sektion& sek : abbild.Sektionen())
            if (sek.gilt && GleichOhneFall(sek.name, w.sektion)) {
                stelle.sektion = std::string(sek.name);
                stelle.zeile = static_cast<long>(sek.zeile);
                break;
            }
        // a key that is there: its line, its name and value as written
        if (const platform::ProfilAbbild::Eintrag* e = abbild.Finden(w.sektion, w.schluessel)) {
            stelle.zeile = static_cast<long>(e->zeile);
            stelle.schluessel = std::string(abbild.SchluesselVon(*e));
            stelle.wert = std::string(abbild.WertVon(*e));
            stelle.mit_wert = true;
        }
        zeilen.push_back(WarnZeile(stelle, w.grund, w.statt));
    }
    return zeilen;
}

KometEingabe KometAusIni(const platform::ProfilAbbild& a) {
    // a value never holds a line end: that default marks an absent key
    static const std::string kFehlt = "\n";
    return KometLesen([&a](const std::string& schluessel) -> std::optional<std::string> {
        std::string w = LeseIniString(a, kKometSektion, schluessel, kFehlt);
        if (w == kFehlt) return std::nullopt;
        return w;
    });
}

}  // namespace settings
