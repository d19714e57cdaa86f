#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The character set a start or end file declares for the page: the first
// <meta charset=...> or <meta http-equiv="Content-Type" content="...;
// charset=...">, outside comments. The file comes in pieces, split anywhere.

namespace report {

struct Zeichensatzangabe {
    std::string name;    // as written (at most 64 bytes)
    std::uint32_t zeile;  // 1-based line of the tag's "<"
};

class ZeichensatzSpuerer {
public:
    void Teil(std::string_view teil);
    void ZeilenEnde();
    // The first declaration found, if any.
    const std::optional<Zeichensatzangabe>& Angabe() const { return angabe_; }

private:
    void TagPruefen();
    std::optional<Zeichensatzangabe> angabe_;
    std::string tag_;          // the tag being read, from its "<" on
    bool im_tag_ = false;
    bool im_kommentar_ = false;
    int striche_ = 0;  // '-' in a row inside a comment
    std::uint32_t zeile_ = 1;
    std::uint32_t tag_zeile_ = 1;
};

// The warning line about a start or end file (datei) whose declaration a
// browser reads as another character set than the report's (utf8), naming
// both; nullopt when it is the same.
std::optional<std::string> ZeichensatzWarnung(const std::string& datei, const Zeichensatzangabe& angabe, bool utf8);

// Whether a declared character set is the same for a browser as the
// report's: a label of UTF-8, or of Windows-1252 (which browsers also read
// for ISO-8859-1 and US-ASCII), as the WHATWG Encoding Standard lists them.
bool GleicherZeichensatz(std::string_view angabe, bool utf8);

}  // namespace report
