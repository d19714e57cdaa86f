#pragma once

// Compiled zone files (TZif, RFC 8536) made byte by byte for the tests: the
// local time types, the transitions and the closing rule string as given, in
// both data blocks of a file of version 2 or later.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tzif {

struct Typ {
    std::int32_t versatz = 0;  // [s east]
    bool sommer = false;
    std::string kuerzel;
};

struct Bauplan {
    char version = '2';  // '\0': version 1, without the second block and the rule string
    std::vector<Typ> typen;
    std::vector<std::pair<std::int64_t, unsigned char>> uebergaenge;  // Unix time, index of the type
    std::string regel;  // the rule string, without the two line ends around it
};

inline void Wort(std::string& s, std::uint64_t w, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) s += static_cast<char>((w >> (8 * i)) & 0xFF);
}

// One header and its data block, times of `breite` bytes.
inline std::string Block(const Bauplan& b, int breite) {
    std::string zeichen;
    std::vector<std::size_t> index;
    for (const Typ& t : b.typen) {
        index.push_back(zeichen.size());
        zeichen += t.kuerzel;
        zeichen += '\0';
    }
    std::string s = "TZif";
    s += b.version;
    s += std::string(15, '\0');
    for (const std::size_t n : {std::size_t{0}, std::size_t{0}, std::size_t{0}, b.uebergaenge.size(), b.typen.size(),
                                zeichen.size()})
        Wort(s, n, 4);
    for (const auto& u : b.uebergaenge) Wort(s, static_cast<std::uint64_t>(u.first), breite);
    for (const auto& u : b.uebergaenge) s += static_cast<char>(u.second);
    for (std::size_t i = 0; i < b.typen.size(); ++i) {
        Wort(s, static_cast<std::uint32_t>(b.typen[i].versatz), 4);
        s += static_cast<char>(b.typen[i].sommer ? 1 : 0);
        s += static_cast<char>(index[i]);
    }
    return s + zeichen;
}

inline std::string Bauen(const Bauplan& b) {
    std::string s = Block(b, 4);
    if (b.version != '\0') s += Block(b, 8) + "\n" + b.regel + "\n";
    return s;
}

}  // namespace tzif
