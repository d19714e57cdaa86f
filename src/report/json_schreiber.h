#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// JSON text written as it is produced, without a document in memory: the
// layout is that of a document printed with an indent of two blanks (a member
// "name": value on a line of its own, an empty object {} and list [] on one
// line), numbers as their shortest text that reads back as the same double.

namespace report {

// The text of a number in the data forms: at most 31 characters, no NUL.
struct Zahltext {
    std::array<char, 32> zeichen{};
    std::uint8_t laenge = 0;  // 0: no number

    bool Da() const { return laenge > 0; }
    std::string_view Text() const { return {zeichen.data(), laenge}; }
};

// x rounded to `stellen` decimals (0 .. 9) as the decimal text "%.*f" gives
// it and read back: what the computation supports, and the value the text
// of a data form holds. NaN and the infinities stay as they are.
double AufStellen(double x, int stellen);
// The shortest text of x that reads back as x ("2000.0", "22.028207",
// "1e-06", "-0.0"), as JSON writes a double; "null" for NaN and infinity.
Zahltext JsonZahl(double x);
// A string as JSON text with its quotes: " \ and control characters
// escaped, bytes that are not UTF-8 replaced by U+FFFD, all else as it is.
std::string JsonString(std::string_view s);

class JsonSchreiber {
public:
    // Appends to aus.
    explicit JsonSchreiber(std::string& aus) : aus_(aus) {}

    // An object or a list begins: a member of the object open now (name), an
    // entry of the list open now or the document itself (no name).
    void ObjektAuf(std::string_view name = {});
    void ListeAuf(std::string_view name = {});
    // The innermost object or list ends.
    void Zu();
    // A member or entry whose value is JSON text already (a number, null).
    void Roh(std::string_view name, std::string_view json);
    // A number; nothing when z holds none.
    void Zahl(std::string_view name, const Zahltext& z) {
        if (z.Da()) Roh(name, z.Text());
    }
    // A member or entry that is a string.
    void Text(std::string_view name, std::string_view text);

private:
    // The separator, the line break and the indent before a value, and its member name.
    void Vor(std::string_view name);

    struct Ebene {
        char zu;        // } or ]
        bool eintraege;  // whether anything was written in it
    };
    std::string& aus_;
    std::vector<Ebene> ebenen_;
};

}  // namespace report
