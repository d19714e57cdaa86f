/*
 * Builds the text of one INI warning and finds the known name a misspelt one may have meant.
 * WarnZeile joins place, section, key, value and message, passing what came from the file through
 * platform::Sichtbar first. Vorschlag measures a name against each known one with Editierabstand
 * and takes the nearest, both bounded by the same limit.
 */
#include "settings/warnungen.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/sprache.h"

namespace settings {

namespace {

// ASCII letters only and independent of the locale; bytes of other characters pass unchanged and
// must match exactly.
char Klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// A section or key name as written. Outside a UTF-8 locale the messages go
// out in ASCII, where "Ort.L\u00e4nge" would read as the known "Ort.Laenge":
// there the bytes of non-ASCII characters show as \xNN.
std::string Name(std::string_view name) {
    std::string s = platform::Sichtbar(name);
    if (platform::Utf8Gebiet()) return s;
    std::string r;
    for (const char c : s) {
        // Where char is signed, such a byte is negative: it would pass the test below as ASCII.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            r += c;
            continue;
        }
        // A backslash, x, two hex digits and the closing NUL.
        char puffer[5];
        std::snprintf(puffer, sizeof puffer, "\\x%02X", b);
        r += puffer;
    }
    return r;
}

}  // namespace

std::string WarnZeile(const IniStelle& stelle, std::string_view was, std::string_view statt) {
    std::string s;
    if (!stelle.datei.empty()) {
        s += platform::Sichtbar(stelle.datei);
        if (stelle.zeile > 0) {
            s += ':';
            s += std::to_string(stelle.zeile);
        }
        s += ": ";
    }
    // appended piece by piece (g++ 12 warns falsely about "[" + string here)
    std::string ort;
    if (!stelle.sektion.empty()) {
        ort += '[';
        ort += Name(stelle.sektion);
        ort += ']';
    }
    if (!stelle.schluessel.empty()) {
        if (!ort.empty()) ort += ' ';
        ort += Name(stelle.schluessel);
    }
    // mit_wert decides, not the text, so an empty value can still be shown as = "".
    if (stelle.mit_wert) {
        ort += ort.empty() ? "= \"" : " = \"";
        ort += platform::Sichtbar(stelle.wert);
        ort += '"';
    }
    if (!ort.empty()) {
        s += ort;
        s += ": ";
    }
    s += was;
    if (!statt.empty()) {
        s += "; ";
        s += statt;
    }
    return s;
}

int Editierabstand(std::string_view a, std::string_view b, int grenze) {
    const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    // Each unit of length difference costs at least one insertion or deletion: 3 against 6
    // characters can't come within 2.
    if (std::abs(n - m) > grenze) return grenze + 1;
    std::vector<int> vorher(m + 1), jetzt(m + 1);
    // Row 0: from an empty prefix of a, the first j characters of b take j insertions. Only two
    // rows of the table are kept.
    for (int j = 0; j <= m; ++j) vorher[j] = j;
    for (int i = 1; i <= n; ++i) {
        jetzt[0] = i;
        int zeilen_min = jetzt[0];
        for (int j = 1; j <= m; ++j) {
            const int ersetzen = vorher[j - 1] + (Klein(a[i - 1]) == Klein(b[j - 1]) ? 0 : 1);
            jetzt[j] = std::min({vorher[j] + 1, jetzt[j - 1] + 1, ersetzen});
            zeilen_min = std::min(zeilen_min, jetzt[j]);
        }
        // A later row's minimum is never below this one's, so the distance can't come back under
        // the limit.
        if (zeilen_min > grenze) return grenze + 1;
        // The finished row becomes the previous one, which is why the result is read from vorher
        // after the loop, also when a is empty.
        std::swap(vorher, jetzt);
    }
    return std::min(vorher[m], grenze + 1);
}

std::string Vorschlag(std::string_view name, std::span<const std::string_view> bekannte, int grenze) {
    // Starts at the value Editierabstand gives for "too far", so such a name never wins; the
    // strict < below keeps the first of equally near ones.
    int bester = grenze + 1;
    std::string_view wahl;
    for (const std::string_view k : bekannte) {
        const int d = Editierabstand(name, k, grenze);
        if (d < bester) {
            bester = d;
            wahl = k;
        }
    }
    return std::string(wahl);
}

}  // namespace settings
