/*
 * Finds the INI file a run takes its settings from and turns its value texts into strings, numbers
 * and booleans. Laden takes a snapshot of the named file, lets Beurteilen decide whether its state
 * ends the load, then follows one redirection and stores pointers to both snapshots next to the
 * collection that owns them. The typed reads share no state: each looks a text up in one snapshot,
 * cuts it, parses it and falls back to the caller's default. Nothing is printed here; a load error
 * goes back as an IniFehler, an unusable value shows only as the default.
 */
#include "settings/ini.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <cstddef>
#include <optional>
#include <string_view>
#include <system_error>

#include "astro/numerik.h"
#include "platform/dateien.h"
#include "platform/profil.h"
#include "platform/sprache.h"

namespace settings {

namespace {

// Applied with substr, so it counts bytes. inipruefung.cpp has a constant of the same name that
// must stay equal, or its warnings would judge another text than the one read.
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

// Compares the codes directly, so the locale has no influence and a negative char is simply no
// digit.
bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The message of a file error: "Fehler beim Lesen der Datei ..." with the
// system's error text and number.
std::string LeseFehlerText(const std::string& pfad, std::string_view grund) {
    return platform::DateiFehlerText(pfad, platform::Vorgang::Lesen, grund);
}

// strerror's buffer may be overwritten by a later call, so its text is copied into a string at
// once.
std::string SystemFehlerText(int nummer) {
    return std::string(std::strerror(nummer)) + std::string(platform::Text(" (E/A-Fehler ", " (I/O error ")) +
           std::to_string(nummer) + ")";
}

// Why a snapshot cannot be used, or nothing (read, or missing where a missing
// file means the defaults).
std::optional<IniFehler> Beurteilen(const platform::ProfilAbbild& a, bool ausdruecklich) {
    using Z = platform::ProfilAbbild::Zustand;
    switch (a.zustand()) {
        case Z::Gelesen:
            return std::nullopt;
        case Z::Fehlt:
            // A missing file that nobody named is no error: the load goes on and the lookups miss.
            if (!ausdruecklich) return std::nullopt;
            if (a.keine_datei())
                return IniFehler{LeseFehlerText(a.pfad(), platform::Text("keine gew\xC3\xB6hnliche Datei (eine "
                                                                        "INI-Datei wird nur als gew\xC3\xB6hnliche "
                                                                        "Datei gelesen)",
                                                                        "not a regular file (an INI file is read "
                                                                        "only as a regular file)")),
                                 ""};
            return IniFehler{LeseFehlerText(a.pfad(), SystemFehlerText(ENOENT)), ""};
        case Z::Unlesbar:
            // Number 0 would print as success, so EIO takes its place.
            return IniFehler{LeseFehlerText(a.pfad(), SystemFehlerText(a.fehlernummer() != 0 ? a.fehlernummer() : EIO)),
                             ""};
        case Z::ZuGross:
            return IniFehler{LeseFehlerText(a.pfad(), platform::Text("gr\xC3\xB6\xC3\x9F" "er als 64 MiB, eine "
                                                                    "INI-Datei wird so gro\xC3\x9F nicht gelesen",
                                                                    "larger than 64 MiB, an INI file that large "
                                                                    "is not read")),
                             ""};
        case Z::Verweigert:
            return IniFehler{"", a.pfad()};
    }
    return std::nullopt;
}

// One empty snapshot shared by the IniDateien objects, so their pointers are not null and Abbild()
// needs no test before it dereferences.
const platform::ProfilAbbild& KeinAbbild() {
    static const platform::ProfilAbbild kKeines;
    return kKeines;
}

}  // namespace

// Both pointers start at the same snapshot, so Umgeleitet() is false. The collection sits behind a
// unique_ptr: moving the object does not move the collection, and the raw pointers stay valid.
IniDateien::IniDateien()
    : sammlung_(std::make_unique<platform::ProfilSammlung>()), erste_(&KeinAbbild()), abbild_(&KeinAbbild()) {}

IniDateien IniDateien::AusText(std::string text, const std::string& name) {
    IniDateien d;
    d.name_ = name;
    d.datei_ = name;
    // Both pointers get this one snapshot, so a redirection in the text's own [Ini] section is not
    // followed.
    d.erste_ = d.abbild_ = &d.sammlung_->AusText(name, std::move(text));
    return d;
}

std::optional<IniFehler> DateinameZuLang(const platform::ProfilAbbild& abbild, std::string_view sektion,
                                         std::string_view schluessel) {
    const platform::ProfilAbbild::Eintrag* e = abbild.Finden(sektion, schluessel);
    // A missing key passes, and so does a value of exactly 253; 254 is the first length refused.
    if (e == nullptr || e->wert_laenge <= kMaxWertLaenge) return std::nullopt;
    const std::string_view s = abbild.Sektionen()[std::size_t(e->sektion)].name;
    std::string meldung = platform::Sichtbar(abbild.pfad()) + ":" + std::to_string(e->zeile) + ": " +
                          platform::Sichtbar(s) + " " + platform::Sichtbar(abbild.SchluesselVon(*e)) + " = \"" +
                          platform::Sichtbar(abbild.WertVon(*e)) + "\": ";
    meldung += platform::Text("Fehler: ein Dateiname hat hier h\xC3\xB6" "chstens ", "error: a file name here has at most ");
    meldung += std::to_string(kMaxWertLaenge);
    meldung += platform::Text(" Zeichen, dieser ", " characters, this one ");
    meldung += std::to_string(e->wert_laenge);
    meldung += platform::Text("; nichts geschrieben", "; nothing written");
    return IniFehler{meldung, ""};
}

// Works on a local IniDateien and moves it into the result at the very end, so after an error
// dateien is empty and only fehler is filled.
IniLadung IniLadung::Laden(const std::string& name, bool ausdruecklich) {
    IniLadung l;
    IniDateien d;
    d.name_ = name;
    // the INI file relative to the working directory, or the full path given
    const platform::ProfilAbbild& erste = d.sammlung_->Abbild(name);
    if (auto f = Beurteilen(erste, ausdruecklich)) {
        l.fehler = std::move(*f);
        return l;
    }
    d.erste_ = d.abbild_ = &erste;

    // redirection through its section "Ini", followed once: the target's own
    // "Ini" section is not read
    if (auto f = DateinameZuLang(erste, "Ini", "IniFile")) {
        l.fehler = std::move(*f);
        return l;
    }
    // LeseIniString cuts without a word, so the length check above must come first; the name is
    // complete here.
    const std::string ziel = LeseIniString(erste, "Ini", "IniFile", "");
    const bool konfig_verz = LeseIniBool(erste, "Ini", "UseWinDir", false);
    std::string datei = name;
    // A value of blanks only counts as no redirection.
    if (!Trimmen(ziel).empty()) {
        if (!konfig_verz) {
            datei = ziel;
        } else if (const auto konfig = platform::KonfigVerzeichnis()) {
            datei = PfadBilden(*konfig, ziel);
        } else {
            // no configuration directory: only a full path leads anywhere
            datei = ziel.front() == '/' ? ziel : "";
        }
    } else if (konfig_verz) {
        const auto konfig = platform::KonfigVerzeichnis();
        datei = konfig ? Verbinden(*konfig, name) : "";
    }
    // If the path equals the given name as text, neither branch below runs: abbild_ keeps the
    // first snapshot and the load counts as not redirected.
    d.datei_ = datei;
    if (datei.empty()) {
        // No path at all: the settings read the empty snapshot while erste_ still points at the
        // named file, so Umgeleitet() is true.
        d.abbild_ = &KeinAbbild();
    } else if (datei != name) {
        // the target is read now: a missing one means the defaults (and a warning)
        const platform::ProfilAbbild* z = &d.sammlung_->Abbild(datei);
        if (auto f = Beurteilen(*z, false)) {
            l.fehler = std::move(*f);
            return l;
        }
        d.abbild_ = z;
    }
    l.dateien = std::move(d);
    return l;
}

// Checks the grammar by hand in one pass and leaves only the conversion to from_chars, which by
// itself would also take "inf" and "nan" or stop quietly before trailing text.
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
    // "120.5" has vor_punkt 3 and erste 0, so k = 2; "0.005" has vor_punkt 1 and erste 3, so k =
    // -3. Without a non-zero digit k means nothing, and zero is returned before it is used.
    const long k = vor_punkt - 1 - erste;

    // exponent (saturated: only its sign matters beyond a few hundred)
    long exponent = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool exp_negativ = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) exp_negativ = t[i++] == '-';
        const std::size_t exp_anfang = i;
        // Digits beyond the cap are still consumed, so a long exponent remains valid text; the
        // value stays below 1000000 and cannot overflow.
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
    // This code covers overflow and underflow alike and leaves wert untouched, so the estimate has
    // to tell them apart: "1E400" gives 400 and is refused, "1E-400" gives -400 and becomes 0.
    if (fehler == std::errc::result_out_of_range) {
        // the magnitude is about 10^(k + exponent), far above or far below 1
        if (k + exponent > 0) return std::nullopt;
        wert = 0.0;
    } else if (fehler != std::errc() || ende != t.data() + t.size()) {
        return std::nullopt;
    }
    return negativ ? -wert : wert;
}

std::string LeseIniString(const platform::ProfilAbbild& a, std::string_view sektion, std::string_view schluessel,
                          std::string_view vorgabe) {
    const auto wert = a.Wert(sektion, schluessel);
    // Only an absent key gives the default; a key with an empty value returns the empty string.
    if (!wert) return std::string(vorgabe);
    return std::string(wert->substr(0, kMaxWertLaenge));
}

double LeseIniReal(const platform::ProfilAbbild& a, std::string_view sektion, std::string_view schluessel,
                   double vorgabe) {
    const auto text = a.Wert(sektion, schluessel);
    if (!text) return vorgabe;
    const std::optional<double> x = IniZahl(text->substr(0, kMaxWertLaenge));
    return x ? *x : vorgabe;
}

std::optional<bool> IniWahrheitswert(std::string_view text) {
    // "FALSE" fills the five characters, so "falsehood" still reads as false, while "true x" is
    // cut to "true " and matches nothing.
    const std::string_view w = text.substr(0, kBoolZeichen);
    const auto gleich = [w](std::string_view wort) {
        if (w.size() != wort.size()) return false;
        for (std::size_t i = 0; i < w.size(); ++i)
            if ((w[i] >= 'a' && w[i] <= 'z' ? char(w[i] - 'a' + 'A') : w[i]) != wort[i]) return false;
        return true;
    };
    if (gleich("TRUE") || gleich("1")) return true;
    if (gleich("FALSE") || gleich("0")) return false;
    return std::nullopt;
}

bool LeseIniBool(const platform::ProfilAbbild& a, std::string_view sektion, std::string_view schluessel,
                 bool vorgabe) {
    const auto text = a.Wert(sektion, schluessel);
    if (!text) return vorgabe;
    return IniWahrheitswert(*text).value_or(vorgabe);
}

int32_t LeseIniInt(const platform::ProfilAbbild& a, std::string_view sektion, std::string_view schluessel,
                   int32_t vorgabe) {
    const double n = astro::RundeGerade(LeseIniReal(a, sektion, schluessel, double(vorgabe)));
    // Tested after rounding and before the conversion: 32767.4 becomes 32767 and is kept, 32767.5
    // becomes 32768 and gives the default.
    if (n < kInt16Min || n > kInt16Max) return vorgabe;
    return int32_t(n);
}

std::string Trimmen(const std::string& text) {
    const std::size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const std::size_t e = text.find_last_not_of(' ');
    return text.substr(a, e - a + 1);
}

}  // namespace settings
