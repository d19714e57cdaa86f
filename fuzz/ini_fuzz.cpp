// Fuzz target: the INI reader and the typed reads on arbitrary file contents.
//
// Input: the contents of zylmarek.ini, optionally followed by a line "%%" and
// the contents of a second file "ziel.ini" that a redirection can name. Every
// '/' of the input becomes '_', so every file name the INI text can give lies
// in the target's private directory (which is also the configuration
// directory of "UseWinDir"): nothing outside it is ever read.
//
// Besides the sanitizers, three checks:
// - every lookup gives what a plain model of the reader's rules (profil.h)
//   finds in the text, both in the snapshot of the file and in one made from
//   the text itself;
// - a typed read gives the default or a value within its contract: a string
//   of at most 253 characters, a finite real that the C library reads from the
//   same text too, an integer within -32768..32767;
// - none of it ends the process (an IniFile value longer than 253 characters
//   would, by design: such inputs skip the program's way of reading).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/arbeitsplatz.h"
#include "platform/profil.h"
#include "settings/einstellungen.h"
#include "settings/ini.h"
#include "settings/inipruefung.h"

namespace {

constexpr std::string_view kTrenner = "\n%%\n";
constexpr std::size_t kMaxNamen = 8;                  // section and key names taken from the input
constexpr int32_t kIntAusserhalb = 1000000;          // an integer default no valid value can give

void Pruefen(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "ini_fuzz: check failed: %s\n", was);
        std::abort();
    }
}

void Schreiben(const std::string& name, std::string_view inhalt) {
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    f.write(inhalt.data(), std::streamsize(inhalt.size()));
    Pruefen(bool(f), "writing the input file");
}

// The reader's rules, written out plainly: lines end at LF (one CR before it
// dropped), a UTF-8 byte-order mark at the start is skipped, lines are trimmed
// of blanks and tabs; ';' starts a comment, '[' a section line (name up to the
// first ']', trimmed; without ']' the line is skipped); otherwise the key is
// the trimmed text before the first '=' (not empty) and the value the trimmed
// text after it, one pair of enclosing quotes removed. Names match ignoring
// ASCII case; the first section of a name and the first key in it count.
std::string Rand(std::string s) {
    const auto leer = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && leer(s.back())) s.pop_back();
    std::size_t a = 0;
    while (a < s.size() && leer(s[a])) ++a;
    return s.substr(a);
}

bool GleichOhneFall(const std::string& a, const std::string& b) {
    const auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (klein(a[i]) != klein(b[i])) return false;
    return true;
}

std::optional<std::string> Modell(std::string text, const std::string& sektion, const std::string& schluessel) {
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    int abschnitte = 0;  // sections of the name seen so far
    bool darin = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lf = std::min(text.find('\n', pos), text.size());
        std::string z = text.substr(pos, lf - pos);
        pos = lf + 1;
        if (!z.empty() && z.back() == '\r') z.pop_back();
        z = Rand(z);
        if (z.empty() || z[0] == ';') continue;
        if (z[0] == '[') {
            const std::size_t zu = z.find(']');
            if (zu == std::string::npos) continue;
            darin = GleichOhneFall(Rand(z.substr(1, zu - 1)), sektion) && ++abschnitte == 1;
            continue;
        }
        const std::size_t gleich = z.find('=');
        if (!darin || gleich == std::string::npos) continue;
        const std::string name = Rand(z.substr(0, gleich));
        if (name.empty() || !GleichOhneFall(name, schluessel)) continue;
        std::string wert = Rand(z.substr(gleich + 1));
        if (wert.size() >= 2 && (wert[0] == '"' || wert[0] == '\'') && wert.back() == wert[0])
            wert = wert.substr(1, wert.size() - 2);
        return wert;
    }
    return std::nullopt;
}

// Section names (text between '[' and ']') and keys (text before '=') of the
// input's lines, raw and untrimmed, so that odd blanks and case reach the lookup.
void NamenSammeln(std::string_view text, std::vector<std::string>& sektionen,
                  std::vector<std::string>& schluessel) {
    while (!text.empty() && (sektionen.size() < kMaxNamen || schluessel.size() < kMaxNamen)) {
        const std::size_t lf = text.find('\n');
        const std::string_view z = text.substr(0, lf);
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
        const std::size_t auf = z.find('['), zu = z.find(']');
        if (auf != std::string_view::npos && zu != std::string_view::npos && auf < zu &&
            sektionen.size() < kMaxNamen)
            sektionen.emplace_back(z.substr(auf + 1, zu - auf - 1));
        const std::size_t gleich = z.find('=');
        if (gleich != std::string_view::npos && schluessel.size() < kMaxNamen)
            schluessel.emplace_back(z.substr(0, gleich));
    }
}

// The C library's reading of a value text LeseIniReal accepted.
void RealPruefen(const std::optional<std::string>& roh, double wert) {
    if (std::isnan(wert)) return;  // the default: not a number, or missing
    Pruefen(std::isfinite(wert), "LeseIniReal gives a finite number");
    Pruefen(roh.has_value(), "LeseIniReal without a value gives the default");
    const std::string t = roh->substr(0, 253);
    // a mantissa without digits ("." with sign and exponent) is zero, which strtod does not read
    const std::size_t mantisse = t.find_first_not_of(" +-");
    const std::size_t exponent = t.find_first_of("eE");
    if (t.find_first_of("0123456789") >= std::min(exponent, t.size()) && mantisse != std::string::npos &&
        t[mantisse] == '.') {
        Pruefen(wert == 0.0, "a lone point gives 0");
        return;
    }
    errno = 0;
    char* ende = nullptr;
    const double ref = std::strtod(t.c_str(), &ende);
    Pruefen(ende == t.c_str() + t.size(), "an accepted number is read whole by strtod");
    // below the normal range the reader may give 0 instead of a subnormal
    if (std::fabs(ref) < DBL_MIN)
        Pruefen(wert == 0.0 || wert == ref, "an underflowing number gives 0 or strtod's value");
    else
        Pruefen(wert == ref, "LeseIniReal agrees with strtod");
}

void TypenLesen(const platform::ProfilAbbild& a, const std::string& sektion, const std::string& schluessel) {
    const auto wert = a.Wert(sektion, schluessel);
    const std::optional<std::string> roh = wert ? std::optional<std::string>(std::string(*wert)) : std::nullopt;

    const std::string s = settings::LeseIniString(a, sektion, schluessel, "vorgabe");
    Pruefen(s.size() <= 253, "LeseIniString gives at most 253 characters");
    if (roh) Pruefen(roh->compare(0, s.size(), s) == 0, "LeseIniString gives the start of the value");
    else Pruefen(s == "vorgabe", "LeseIniString without a value gives the default");

    RealPruefen(roh, settings::LeseIniReal(a, sektion, schluessel, std::nan("")));

    const int32_t n = settings::LeseIniInt(a, sektion, schluessel, kIntAusserhalb);
    Pruefen(n == kIntAusserhalb || (n >= -32768 && n <= 32767), "LeseIniInt within 16 bits");

    const bool b0 = settings::LeseIniBool(a, sektion, schluessel, false);
    const bool b1 = settings::LeseIniBool(a, sektion, schluessel, true);
    // a boolean word gives the same answer whatever the default
    if (b0 == b1) Pruefen(roh.has_value(), "LeseIniBool without a value gives the default");
}

constexpr std::int64_t kUhr = 109077120000;  // a fixed clock in July 2004 [1/100 s UTC]

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::ArbeitsplatzAnlegen(argc, argv, "zyl_ini_fuzz");
    ::setenv("XDG_CONFIG_HOME", fuzz::Platz().verz.c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
    const fuzz::ImArbeitsplatz hier;
    std::string text(reinterpret_cast<const char*>(daten), groesse);
    std::replace(text.begin(), text.end(), '/', '_');

    std::string haupt = text, ziel;
    if (const std::size_t p = text.find(kTrenner); p != std::string::npos) {
        haupt = text.substr(0, p);
        ziel = text.substr(p + kTrenner.size());
    }
    Schreiben("zylmarek.ini", haupt);
    Schreiben("ziel.ini", ziel);

    std::vector<std::string> sektionen = {"Astronomieprogramm Einstellungen", "Ini",
                                          "Jahrbucheinstellungen Sonne"};
    std::vector<std::string> schluessel = {"Ort.Breite", "IniFile", "UseWinDir", "ObjDarstell"};
    NamenSammeln(haupt, sektionen, schluessel);

    // The snapshot of the file, and one of the text itself.
    const std::string& verz = fuzz::Platz().verz;
    platform::ProfilSammlung sammlung;
    const platform::ProfilAbbild aus_text = platform::ProfilAbbild::AusText(haupt);
    for (const platform::ProfilAbbild* a : {&sammlung.Abbild(verz + "/zylmarek.ini"), &aus_text}) {
        for (const std::string& s : sektionen)
            for (const std::string& k : schluessel) {
                const auto w = a->Wert(s, k);
                Pruefen((w ? std::optional<std::string>(std::string(*w)) : std::nullopt) == Modell(haupt, s, k),
                        "lookup as the model");
            }
    }

    // the program's way: the file in the current directory and its redirection
    const auto zu_lang = [](const std::string& text) {
        const auto w = Modell(text, "Ini", "IniFile");
        return w && w->size() > 253;
    };
    if (zu_lang(haupt) || zu_lang(ziel)) return 0;
    const settings::IniLadung l = settings::IniLaden("zylmarek.ini");
    Pruefen(l.dateien.has_value(), "a readable file and its redirection load");
    for (const std::string& s : sektionen)
        for (const std::string& k : schluessel) TypenLesen(l.dateien->Abbild(), s, k);
    // and the second file by its full path, with its own redirection
    const settings::IniLadung z = settings::IniLaden(verz + "/ziel.ini");
    Pruefen(z.dateien.has_value(), "the second file loads");
    for (const std::string& k : schluessel) TypenLesen(z.dateien->Abbild(), sektionen.back(), k);

    // the settings value of the text itself, without a file, and its warnings
    const settings::Geladen g =
        settings::EinstellungenAus(settings::IniDateien::AusText(haupt), platform::Uhrzeit{kUhr});
    Pruefen(g.einstellungen.has_value() || !g.fehler.meldung.empty(), "settings, or an error naming why");
    Pruefen(g.warnungen.size() <= settings::kMaxIniWarnungen + 16, "the warnings are capped");

    return 0;
}
