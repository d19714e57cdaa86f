#include "settings/ini.h"

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>
#include <system_error>

#include "astro/numerik.h"
#include "platform/dateien.h"
#include "platform/profil.h"

namespace settings {

std::string IniDatei;
bool UseLFN = true;
int16_t LfnFehler = 0;

namespace {

constexpr std::size_t kMaxWertLaenge = 253;  // value text of a key (profile buffer of 254)
constexpr std::size_t kBoolZeichen = 5;      // a boolean is judged by its first 5 characters
constexpr double kInt16Min = -32768.0;
constexpr double kInt16Max = 32767.0;

// Directory + "/" + name; one trailing "/" of the directory is dropped first,
// so the root gives "/name".
std::string Verbinden(std::string verz, const std::string& name) {
    if (!verz.empty() && verz.back() == '/') verz.pop_back();
    return verz + "/" + name;
}

// As Verbinden, but a name beginning with "/" is already a full path.
std::string PfadBilden(const std::string& verz, const std::string& name) {
    if (!name.empty() && name.front() == '/') return name;
    return Verbinden(verz, name);
}

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The number of a value text of the form
//   [blanks] [+|-] digits with at most one '.' (at least one digit or the point)
//   [(E|e) [+|-] digits]
// with nothing after it; nullopt for any other text and for a value beyond the
// range of a double. A value too small for a double becomes 0 (or a subnormal).
std::optional<double> ZahlLesen(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;

    // sign
    bool negativ = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativ = t[i++] == '-';

    // mantissa; k = decimal exponent of its first non-zero digit
    const std::size_t mantisse = i;
    int ziffern = 0, vor_punkt = 0, erste = -1;
    bool punkt = false;
    for (; i < t.size() && (IstZiffer(t[i]) || t[i] == '.'); ++i) {
        if (t[i] == '.') {
            if (punkt) return std::nullopt;
            punkt = true;
            continue;
        }
        if (erste < 0 && t[i] != '0') erste = ziffern;
        ++ziffern;
        if (!punkt) ++vor_punkt;
    }
    if (ziffern == 0 && !punkt) return std::nullopt;
    const long k = vor_punkt - 1 - erste;

    // exponent (saturated: only its sign matters beyond a few hundred)
    long exponent = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool exp_negativ = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) exp_negativ = t[i++] == '-';
        const std::size_t exp_anfang = i;
        for (; i < t.size() && IstZiffer(t[i]); ++i)
            if (exponent < 100000) exponent = exponent * 10 + (t[i] - '0');
        if (i == exp_anfang) return std::nullopt;
        if (exp_negativ) exponent = -exponent;
    }
    if (i != t.size()) return std::nullopt;

    // value: a mantissa of zeros only, or "." alone, is zero
    if (erste < 0) return negativ ? -0.0 : 0.0;
    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(t.data() + mantisse, t.data() + t.size(), wert);
    if (fehler == std::errc::result_out_of_range) {
        // the magnitude is about 10^(k + exponent), far above or far below 1
        if (k + exponent > 0) return std::nullopt;
        wert = 0.0;
    } else if (fehler != std::errc() || ende != t.data() + t.size()) {
        return std::nullopt;
    }
    return negativ ? -wert : wert;
}

}  // namespace

void IniDateiSetzen(const std::string& name) {
    // The file is located anew, and what was read of it before is checked again.
    platform::ProfilNeuPruefen();
    // the INI file in the current directory, or the full path given
    const std::string verz = platform::AktuellesVerzeichnis();
    IniDatei = KurzerDateiname(PfadBilden(verz, name));

    // redirection through its section "Ini", followed once: the target's own
    // "Ini" section is not read
    const std::string umleitung = Trimmen(LeseIniString("Ini", "IniFile", ""));
    const bool konfig_verz = LeseIniBool("Ini", "UseWinDir", false);
    if (!umleitung.empty()) {
        const std::string basis = konfig_verz ? platform::KonfigVerzeichnis() : verz;
        IniDatei = KurzerDateiname(PfadBilden(basis, LeseIniString("Ini", "IniFile", "")));
    } else if (konfig_verz) {
        IniDatei = KurzerDateiname(Verbinden(platform::KonfigVerzeichnis(), name));
    }
}

std::string LeseIniString(const std::string& sektion, const std::string& schluessel,
                          const std::string& vorgabe) {
    std::string wert = platform::ProfilLesen(IniDatei, sektion, schluessel).value_or(vorgabe);
    if (wert.size() > kMaxWertLaenge) wert.resize(kMaxWertLaenge);
    return wert;
}

double LeseIniReal(const std::string& sektion, const std::string& schluessel, double vorgabe) {
    const auto text = platform::ProfilLesen(IniDatei, sektion, schluessel);
    if (!text) return vorgabe;
    return ZahlLesen(std::string_view(*text).substr(0, kMaxWertLaenge)).value_or(vorgabe);
}

bool LeseIniBool(const std::string& sektion, const std::string& schluessel, bool vorgabe) {
    const auto text = platform::ProfilLesen(IniDatei, sektion, schluessel);
    if (!text) return vorgabe;
    std::string w = text->substr(0, kBoolZeichen);
    for (char& c : w)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (w == "TRUE" || w == "1") return true;
    if (w == "FALSE" || w == "0") return false;
    return vorgabe;
}

int32_t LeseIniInt(const std::string& sektion, const std::string& schluessel, int32_t vorgabe) {
    const double n = astro::RundeGerade(LeseIniReal(sektion, schluessel, double(vorgabe)));
    if (n < kInt16Min || n > kInt16Max) return vorgabe;
    return int32_t(n);
}

bool LangeNamenMoeglich() { return false; }

// Short (8.3) names exist only on DOS-based systems; here every name stays as it is.
std::string KurzerDateiname(const std::string& name) { return name; }

namespace {

// The seven German letters: Windows-1252 code, DOS code page code.
struct Umlaut { unsigned char ansi, oem; };
// clang-format off
constexpr Umlaut kUmlaute[] = {
    {0xE4, 0x84},  // a umlaut
    {0xF6, 0x94},  // o umlaut
    {0xFC, 0x81},  // u umlaut
    {0xDF, 0xE1},  // sharp s
    {0xC4, 0x8E},  // A umlaut
    {0xD6, 0x99},  // O umlaut
    {0xDC, 0x9A},  // U umlaut
};
// clang-format on

template <class Von, class Nach>
std::string Umsetzen(const std::string& text, Von von, Nach nach) {
    std::string r = text;
    for (char& c : r)
        for (const Umlaut& u : kUmlaute)
            if (static_cast<unsigned char>(c) == von(u)) {
                c = char(nach(u));
                break;
            }
    return r;
}

}  // namespace

std::string AnsiNachOem(const std::string& text) {
    return Umsetzen(
        text, [](const Umlaut& u) { return u.ansi; }, [](const Umlaut& u) { return u.oem; });
}

std::string OemNachAnsi(const std::string& text) {
    return Umsetzen(
        text, [](const Umlaut& u) { return u.oem; }, [](const Umlaut& u) { return u.ansi; });
}

std::string Trimmen(const std::string& text) {
    const std::size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const std::size_t e = text.find_last_not_of(' ');
    return text.substr(a, e - a + 1);
}

}  // namespace settings
