#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The lines that tell the user what in the INI file could not be used:
//   zylmarek: <file>:<line>: [<section>] <key> = "<value>": <what is wrong>; <what is used instead>
// Parts a problem does not have (no key, no value, no line) are left out.

namespace settings {

// Where in which file a problem stands; empty strings and line 0 mean "not given".
struct IniStelle {
    std::string datei;        // the file as the program opened it
    long zeile = 0;           // 1-based
    std::string sektion;      // as written in the file
    std::string schluessel;   // as written in the file
    std::string wert;         // raw value (control bytes are shown as \xNN)
    bool mit_wert = false;    // show ' = "<value>"'
};

// One warning line (without the "zylmarek: " prefix the message writer adds,
// and without a line end).
std::string WarnZeile(const IniStelle& stelle, std::string_view was, std::string_view statt);

// Equal but for ASCII case (an edit distance of 0, without the distance's
// table: the warning pass runs it for every key line against every known key).
// (inline: the pass calls it millions of times for a large file)
inline bool GleichOhneFall(std::string_view a, std::string_view b) {
    const auto klein = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (klein(a[i]) != klein(b[i])) return false;
    return true;
}

// Case-insensitive (ASCII) edit distance of two names, counting insertions,
// deletions and substitutions; stops counting above grenze (returns grenze + 1).
int Editierabstand(std::string_view a, std::string_view b, int grenze);

// The known name nearest to name within an edit distance of grenze (the first
// of equally near ones), or "" when none is that close. Exact matches
// regardless of case count as distance 0.
std::string Vorschlag(std::string_view name, std::span<const std::string_view> bekannte, int grenze = 2);

}  // namespace settings
