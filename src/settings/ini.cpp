#include "settings/ini.h"

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>
#include <system_error>

#include "astro/numerik.h"
#include "platform/dateien.h"
#include "platform/profil.h"
#include "platform/sprache.h"
#include "settings/inipruefung.h"
#include "settings/warnungen.h"

namespace settings {

std::string IniDatei;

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


IniZustand* gebunden = nullptr;

// The INI state the lookups use: the bound run's, else one of the process's own
// (tests and tools that read settings without a run).
IniZustand& Lauf() {
    // cppcheck-suppress unassignedVariable ; assigned through the reference returned
    static IniZustand eigener;
    return gebunden != nullptr ? *gebunden : eigener;
}

// The snapshot of the named file; a file that exists but cannot be read ends the run.
const platform::ProfilAbbild& Laden(const std::string& pfad) {
    using Z = platform::ProfilAbbild::Zustand;
    const platform::ProfilAbbild& a = Lauf().sammlung.Abbild(pfad);
    switch (a.zustand()) {
        case Z::Gelesen:
        case Z::Fehlt:
            break;
        case Z::Unlesbar:
            platform::LaufAbbrechen(platform::DateiFehlerText(pfad, platform::Vorgang::Lesen, a.fehlernummer()));
        case Z::ZuGross:
            platform::LaufAbbrechen(platform::DateiFehlerText(
                pfad, platform::Vorgang::Lesen,
                platform::Text("gr\xC3\xB6\xC3\x9F" "er als 64 MiB, eine INI-Datei wird so gro\xC3\x9F nicht gelesen",
                               "larger than 64 MiB, an INI file that large is not read")));
        case Z::Verweigert: {
            platform::EingabeOeffnung o;
            o.ergebnis = platform::EingabeOeffnung::Ergebnis::Verweigert;
            platform::LaufAbbrechen(platform::EingabeFehlerText(pfad, o));
        }
    }
    return a;
}

// Ends the run when the value of a key that names a file is longer than a
// value can be: cut, it would name another file.
void DateinameLaengePruefen(const platform::ProfilAbbild& abbild, std::string_view sektion,
                            std::string_view schluessel) {
    const platform::ProfilAbbild::Eintrag* e = abbild.Finden(sektion, schluessel);
    if (e == nullptr || e->wert.size() <= kMaxWertLaenge) return;
    const std::string_view s = abbild.Sektionen()[std::size_t(e->sektion)].name;
    platform::LaufAbbrechen(abbild.pfad() + ":" + std::to_string(e->zeile) + ": " +
                            platform::Sichtbar(s) + " " + platform::Sichtbar(e->schluessel) + " = \"" + platform::Sichtbar(e->wert) +
                            "\": Fehler: ein Dateiname hat hier h\xC3\xB6" "chstens " +
                            std::to_string(kMaxWertLaenge) + " Zeichen, dieser " +
                            std::to_string(e->wert.size()) + "; nichts geschrieben");
}

}  // namespace

void IniDateiSetzen(const std::string& name) {
    IniZustand& lauf = Lauf();
    // the same name again in this run: the files are not looked at again
    if (lauf.gesetzt && lauf.name == name) {
        IniDatei = lauf.datei;
        return;
    }
    lauf.gesetzt = false;
    // the INI file relative to the working directory, or the full path given
    IniDatei = name;
    const platform::ProfilAbbild& erste = IniAbbild();
    lauf.erste = &erste;

    // redirection through its section "Ini", followed once: the target's own
    // "Ini" section is not read
    DateinameLaengePruefen(erste, "Ini", "IniFile");
    const std::string umleitung = Trimmen(LeseIniString("Ini", "IniFile", ""));
    const bool konfig_verz = LeseIniBool("Ini", "UseWinDir", false);
    if (!umleitung.empty()) {
        const std::string ziel = LeseIniString("Ini", "IniFile", "");
        if (!konfig_verz) {
            IniDatei = ziel;
        } else if (const auto konfig = platform::KonfigVerzeichnis()) {
            IniDatei = PfadBilden(*konfig, ziel);
        } else {
            // no configuration directory: only a full path leads anywhere
            IniDatei = ziel.front() == '/' ? ziel : "";
        }
    } else if (konfig_verz) {
        const auto konfig = platform::KonfigVerzeichnis();
        IniDatei = konfig ? Verbinden(*konfig, name) : "";
    }
    IniAbbild();  // the target is read now, and ends the run now if it cannot be

    lauf.gesetzt = true;
    lauf.name = name;
    lauf.datei = IniDatei;
}

void IniVergessen() { Lauf() = IniZustand{}; }

std::string IniName() {
    const IniZustand& lauf = Lauf();
    return lauf.gesetzt ? lauf.name : "zylmarek.ini";
}

IniZustand& IniLauf() { return Lauf(); }

void IniZustandBinden(IniZustand* zustand) { gebunden = zustand; }

const platform::ProfilAbbild& IniAbbild() {
    IniZustand& lauf = Lauf();
    // every lookup comes here: the snapshot taken is the answer
    if (lauf.abbild != nullptr && lauf.abbild_pfad == IniDatei) return *lauf.abbild;
    static const platform::ProfilAbbild kKeine;
    if (IniDatei.empty()) return kKeine;
    lauf.abbild = &Laden(IniDatei);
    lauf.abbild_pfad = IniDatei;
    return *lauf.abbild;
}

std::optional<double> IniZahl(std::string_view t) {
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

std::string LeseIniString(std::string_view sektion, std::string_view schluessel, std::string_view vorgabe) {
    const auto wert = IniAbbild().Wert(sektion, schluessel);
    if (!wert) return std::string(vorgabe);
    return std::string(wert->substr(0, kMaxWertLaenge));
}

std::string LeseIniDateiname(std::string_view sektion, std::string_view schluessel, std::string_view vorgabe) {
    DateinameLaengePruefen(IniAbbild(), sektion, schluessel);
    return LeseIniString(sektion, schluessel, vorgabe);
}

double LeseIniReal(std::string_view sektion, std::string_view schluessel, double vorgabe) {
    const auto text = IniAbbild().Wert(sektion, schluessel);
    if (!text) return vorgabe;
    const std::optional<double> x = IniZahl(text->substr(0, kMaxWertLaenge));
    if (!x) {
        KeineZahl(std::string(sektion), std::string(schluessel), vorgabe);
        return vorgabe;
    }
    return *x;
}

bool LeseIniBool(std::string_view sektion, std::string_view schluessel, bool vorgabe) {
    const auto text = IniAbbild().Wert(sektion, schluessel);
    if (!text) return vorgabe;
    const std::string_view w = text->substr(0, kBoolZeichen);
    const auto gleich = [w](std::string_view wort) {
        if (w.size() != wort.size()) return false;
        for (std::size_t i = 0; i < w.size(); ++i)
            if ((w[i] >= 'a' && w[i] <= 'z' ? char(w[i] - 'a' + 'A') : w[i]) != wort[i]) return false;
        return true;
    };
    if (gleich("TRUE") || gleich("1")) return true;
    if (gleich("FALSE") || gleich("0")) return false;
    KeinWahrheitswert(std::string(sektion), std::string(schluessel), vorgabe);
    return vorgabe;
}

int32_t LeseIniInt(std::string_view sektion, std::string_view schluessel, int32_t vorgabe) {
    const double n = astro::RundeGerade(LeseIniReal(sektion, schluessel, double(vorgabe)));
    if (n < kInt16Min || n > kInt16Max) {
        ZuGrossFuerDasFeld(std::string(sektion), std::string(schluessel), double(vorgabe));
        return vorgabe;
    }
    return int32_t(n);
}

std::string Trimmen(const std::string& text) {
    const std::size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const std::size_t e = text.find_last_not_of(' ');
    return text.substr(a, e - a + 1);
}

}  // namespace settings
