/*
 * Scans text that arrives in pieces for the first meta tag naming a character set, and words a
 * warning when that set is not the report's. Teil runs a small state machine over the bytes,
 * outside a tag, inside one or inside a comment, and keeps its state in members between calls.
 * Each completed tag goes to TagPruefen, which stores the first declaration it finds.
 * ZeichensatzWarnung then compares the stored name through GleicherZeichensatz, which knows the
 * labels of two sets.
 */
#include "report/zeichensatzangabe.h"

#include <cstddef>
#include <string>

#include "platform/sprache.h"
#include "settings/warnungen.h"

namespace report {

namespace {

// A tag longer than this is not looked into (no <meta> is that long).
constexpr std::size_t kMaxTag = 2048;
constexpr std::size_t kMaxName = 64;

// Changes ASCII letters only and keeps one byte per byte, so offsets found in a lowered copy also
// hold in the original.
char Klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string KleinText(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = Klein(c);
    return r;
}

bool Leer(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The labels of the WHATWG Encoding Standard for the two character sets.
constexpr const char* kUtf8[] = {"unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8", "utf-8", "utf8",
                                 "x-unicode20utf8"};
constexpr const char* kWindows1252[] = {"ansi_x3.4-1968", "ascii",     "cp1252",         "cp819",      "csisolatin1",
                                        "ibm819",         "iso-8859-1", "iso-ir-100",    "iso8859-1",  "iso88591",
                                        "iso_8859-1",     "iso_8859-1:1987", "l1",       "latin1",     "us-ascii",
                                        "windows-1252",   "x-cp1252"};

}  // namespace

void ZeichensatzSpuerer::Teil(std::string_view teil) {
    for (const char c : teil) {
        if (c == '\n') ++zeile_;
        if (im_kommentar_) {
            // "-->" ends a comment
            if (c == '>' && striche_ >= 2) im_kommentar_ = false;
            // Counts the current run of hyphens, so a longer run such as "--->" ends the comment
            // too, while "- ->" does not.
            striche_ = c == '-' ? striche_ + 1 : 0;
            continue;
        }
        if (c == '<') {
            // A "<" inside an unfinished tag drops what was collected and starts anew, with the
            // line number of this one.
            im_tag_ = true;
            tag_.clear();
            tag_ += c;
            tag_zeile_ = zeile_;
            continue;
        }
        if (!im_tag_) continue;
        tag_ += c;
        if (tag_ == "<!--") {
            im_tag_ = false;
            im_kommentar_ = true;
            striche_ = 0;
            tag_.clear();
        } else if (c == '>') {
            im_tag_ = false;
            TagPruefen();
            tag_.clear();
        } else if (tag_.size() > kMaxTag) {
            // Bounds the memory for a "<" that is never closed; the text after it is skipped up to
            // the next "<".
            im_tag_ = false;
            tag_.clear();
        }
    }
}

void ZeichensatzSpuerer::ZeilenEnde() { Teil("\n"); }

void ZeichensatzSpuerer::TagPruefen() {
    if (angabe_) return;
    const std::string t = KleinText(tag_);
    // The length test comes first because t[5] is read; the character there must end the name, so
    // "<metadata>" is rejected.
    if (t.size() < 6 || t.compare(0, 5, "<meta") != 0 || !(Leer(t[5]) || t[5] == '/')) return;
    // "charset" as an attribute or inside the content attribute's value
    for (std::size_t p = t.find("charset"); p != std::string::npos; p = t.find("charset", p + 1)) {
        std::size_t i = p + 7;
        while (i < t.size() && Leer(t[i])) ++i;
        // The word without "=" is no declaration, so the search goes on to its next occurrence.
        if (i >= t.size() || t[i] != '=') continue;
        ++i;
        while (i < t.size() && Leer(t[i])) ++i;
        if (i < t.size() && (t[i] == '"' || t[i] == '\'')) ++i;
        std::size_t ende = i;
        // With content="text/html; charset=utf-8" the value starts after "=" and stops at the
        // closing quote, giving utf-8.
        while (ende < t.size() && !Leer(t[ende]) && t[ende] != '"' && t[ende] != '\'' && t[ende] != ';' &&
               t[ende] != '>' && t[ende] != '/')
            ++ende;
        if (ende == i) continue;
        // Cut from tag_, not from the lowered copy, so the warning shows the name as written.
        angabe_ = Zeichensatzangabe{tag_.substr(i, ende - i < kMaxName ? ende - i : kMaxName), tag_zeile_};
        return;
    }
}

std::optional<std::string> ZeichensatzWarnung(const std::string& datei, const Zeichensatzangabe& angabe, bool utf8) {
    if (GleicherZeichensatz(angabe.name, utf8)) return std::nullopt;
    settings::IniStelle stelle;
    stelle.datei = datei;
    stelle.zeile = angabe.zeile;
    const std::string was =
        std::string(platform::Text("erkl\xC3\xA4rt den Zeichensatz \"", "declares the character set \"")) +
        platform::Sichtbar(angabe.name) +
        std::string(platform::Text("\", der Bericht ist in ", "\", the report is in ")) +
        (utf8 ? "UTF-8" : "Windows-1252");
    return settings::WarnZeile(stelle, was,
                               platform::Text("ein Browser liest den Bericht falsch; unver\xC3\xA4ndert kopiert",
                                              "a browser misreads the report; copied as it is"));
}

// The match is exact apart from ASCII case; an unknown or empty name equals neither set and so
// leads to a warning.
bool GleicherZeichensatz(std::string_view angabe, bool utf8) {
    const std::string n = KleinText(angabe);
    if (utf8) {
        for (const char* l : kUtf8)
            if (n == l) return true;
        return false;
    }
    for (const char* l : kWindows1252)
        if (n == l) return true;
    return false;
}

}  // namespace report
