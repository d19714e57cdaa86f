#include "platform/zeichensatz.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

namespace {

constexpr char32_t kErsatz = 0xFFFD;  // U+FFFD REPLACEMENT CHARACTER

// Windows-1252 bytes 0x80..0x9F as Unicode code points; 0 marks the five
// bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
// Bytes 0x00..0x7F and 0xA0..0xFF are the code points of the same number.
// clang-format off
constexpr char32_t kCp1252_80_9F[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88..8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98..9F
};
// clang-format on

// The Windows-1252 byte of a code point, or nullopt when the code page has none.
std::optional<unsigned char> Cp1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    for (int i = 0; i < 32; ++i)
        if (kCp1252_80_9F[i] != 0 && kCp1252_80_9F[i] == cp)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Decodes strict UTF-8; nullopt when the text is not valid UTF-8.
std::optional<std::vector<char32_t>> Utf8Zerlegen(std::string_view text) {
    std::vector<char32_t> cps;
    cps.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t n = Utf8Sequenz(text, i, cp);
        if (n == 0) return std::nullopt;
        cps.push_back(cp);
        i += n;
    }
    return cps;
}

// UTF-8 of a code point of the Basic Multilingual Plane (all that Windows-1252 reaches).
void Utf8Anhaengen(std::string& s, char32_t cp) {
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
    } else {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    }
}

// The entity of each byte, nullptr for a byte that stays as it is.
struct EntitaetenTafel {
    const char* ersatz[256] = {};
    constexpr EntitaetenTafel() {
        ersatz[0xC4] = "&Auml;";
        ersatz[0xDC] = "&Uuml;";
        ersatz[0xD6] = "&Ouml;";
        ersatz[0xE4] = "&auml;";
        ersatz[0xFC] = "&uuml;";
        ersatz[0xF6] = "&ouml;";
        ersatz[0xDF] = "&szlig;";
    }
};
constexpr EntitaetenTafel kEntitaeten;

// The length of the valid UTF-8 sequence of two or more bytes at text[i], or 0.
std::size_t Utf8Folge(std::string_view text, std::size_t i) {
    char32_t cp = 0;
    const std::size_t n = Utf8Sequenz(text, i, cp);
    return n >= 2 ? n : 0;
}

// The entity of the UTF-8 letter \xC3 followed by the byte b, or nullptr.
const char* Utf8Entitaet(unsigned char b) {
    switch (b) {
        case 0x84: return "&Auml;";
        case 0x9C: return "&Uuml;";
        case 0x96: return "&Ouml;";
        case 0xA4: return "&auml;";
        case 0xBC: return "&uuml;";
        case 0xB6: return "&ouml;";
        case 0x9F: return "&szlig;";
        default: return nullptr;
    }
}

}  // namespace

std::size_t Utf8Sequenz(std::string_view text, std::size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    std::size_t n;
    char32_t minimum;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    if (b0 >= 0xC2 && b0 <= 0xDF) { n = 2; cp = b0 & 0x1F; minimum = 0x80; }
    else if (b0 >= 0xE0 && b0 <= 0xEF) { n = 3; cp = b0 & 0x0F; minimum = 0x800; }
    else if (b0 >= 0xF0 && b0 <= 0xF4) { n = 4; cp = b0 & 0x07; minimum = 0x10000; }
    else return 0;
    if (text.size() - i < n) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

std::string NachUtf8(std::string_view text) {
    return Utf8Zerlegen(text) ? std::string(text) : Cp1252NachUtf8(text);
}

std::string Utf8Zeichen(std::string_view text, std::size_t max) {
    std::size_t i = 0;
    for (std::size_t zeichen = 0; i < text.size() && zeichen < max; ++zeichen) {
        const std::size_t n = Utf8Folge(text, i);
        i += n == 0 ? 1 : n;
    }
    return std::string(text.substr(0, i));
}

std::size_t Utf8Laenge(std::string_view text) {
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++zeichen) {
        const std::size_t n = Utf8Folge(text, i);
        i += n == 0 ? 1 : n;
    }
    return zeichen;
}

namespace {

// The length of the beginning of zeile that BerichtNachUtf8 keeps as it is:
// ASCII and valid UTF-8 sequences.
std::size_t Utf8Anfang(std::string_view zeile) {
    std::size_t i = 0;
    while (i < zeile.size()) {
        if (static_cast<unsigned char>(zeile[i]) < 0x80) {
            ++i;
        } else if (const std::size_t n = Utf8Folge(zeile, i); n > 0) {
            i += n;
        } else {
            break;
        }
    }
    return i;
}

}  // namespace

bool BerichtIstUtf8(std::string_view zeile) { return Utf8Anfang(zeile) == zeile.size(); }

std::string BerichtNachUtf8(std::string_view zeile) {
    std::string r;
    r.reserve(zeile.size() + 8);
    while (!zeile.empty()) {
        // what stays, at once; then one byte of Windows-1252
        const std::size_t n = Utf8Anfang(zeile);
        r.append(zeile.substr(0, n));
        if (n == zeile.size()) break;
        r += Cp1252NachUtf8(zeile.substr(n, 1));
        zeile.remove_prefix(n + 1);
    }
    return r;
}

void Utf8Entitaeten::Anhaengen(std::string& aus, std::string_view teil) {
    if (teil.empty()) return;
    std::size_t i = 0;
    if (c3_offen_) {
        c3_offen_ = false;
        if (const char* e = Utf8Entitaet(static_cast<unsigned char>(teil[0]))) {
            aus += e;
            i = 1;
        } else {
            aus += '\xC3';
        }
    }
    std::size_t lauf = i;
    for (; i < teil.size(); ++i) {
        if (teil[i] != '\xC3') continue;
        if (i + 1 == teil.size()) {
            // the letter may go on in the next piece
            aus.append(teil.data() + lauf, i - lauf);
            c3_offen_ = true;
            return;
        }
        const char* e = Utf8Entitaet(static_cast<unsigned char>(teil[i + 1]));
        if (e == nullptr) continue;
        aus.append(teil.data() + lauf, i - lauf);
        aus += e;
        ++i;
        lauf = i + 1;
    }
    aus.append(teil.data() + lauf, teil.size() - lauf);
}

void Utf8Entitaeten::Ende(std::string& aus) {
    if (c3_offen_) aus += '\xC3';
    c3_offen_ = false;
}

void EntitaetenAnhaengen(std::string& aus, std::string_view text) {
    // Runs of bytes without an entity are appended at once.
    std::size_t lauf = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* e = kEntitaeten.ersatz[static_cast<unsigned char>(text[i])];
        if (e == nullptr) continue;
        aus.append(text.data() + lauf, i - lauf);
        aus.append(e);
        lauf = i + 1;
    }
    aus.append(text.data() + lauf, text.size() - lauf);
}

std::string Utf8NachCp1252(std::string_view text) {
    bool ascii = true;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    if (ascii) return std::string(text);
    const auto cps = Utf8Zerlegen(text);
    if (!cps) return std::string(text);
    std::string r;
    r.reserve(cps->size());
    for (char32_t cp : *cps) {
        const auto b = Cp1252Byte(cp);
        r += b ? char(*b) : '?';
    }
    return r;
}

std::string Cp1252NachUtf8(std::string_view text) {
    std::string r;
    r.reserve(text.size() * 2);
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        char32_t cp = b;
        if (b >= 0x80 && b <= 0x9F) {
            cp = kCp1252_80_9F[b - 0x80];
            if (cp == 0) cp = kErsatz;
        }
        Utf8Anhaengen(r, cp);
    }
    return r;
}

}  // namespace platform
