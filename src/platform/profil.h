#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Our own reader of Windows-style INI files, standing in for the profile service.
// Lines end in LF or CR LF (in a file without any LF: CR); a UTF-8 byte-order mark at the start is skipped; a
// line whose first non-blank character is ';' is a comment; "[" name "]" opens a
// section (blanks around the name ignored); "key = value" lines, key = text before
// the first '=', trimmed; value trimmed of blanks and tabs, one matching pair of
// enclosing double or single quotes removed. Section and key names match without
// regard to ASCII case; the first matching section and the first matching key in
// it win. No inline comments.
// Besides: text after a section's "]" is ignored; a "[" line without "]", a
// line without "=" and a line with an empty key are skipped; keys before the
// first section belong to no section. Only regular files are read (a directory,
// a FIFO or a device counts as missing).

namespace platform {

// Larger INI files are refused (an INI of a few kilobytes is usual).
inline constexpr std::uint64_t kProfilMaxBytes = std::uint64_t(64) << 20;

// One INI file as it was when it was read: the text, every section and every
// key line in file order with its line number (repeated ones too), and an
// index of the keys that count. Lookups allocate nothing: names are folded to
// lower case once, when the index is built, and a lookup folds and hashes its
// two names in one pass, then finds them in a hash table, names compared
// only where the hashes agree (so equal hashes cost time, never a wrong
// answer). Memory: the text twice, plus some 80 bytes per key line.
class ProfilAbbild {
public:
    enum class Zustand {
        Gelesen,     // the file was read
        Fehlt,       // no such file (ENOENT, ENOTDIR), or no regular file: every lookup misses
        Unlesbar,    // it exists but could not be opened or read: fehlernummer()
        ZuGross,     // larger than kProfilMaxBytes
        Verweigert,  // a link the rule of shared sticky directories does not follow
    };
    // A section line; `gilt`: the first section of its name, the one lookups read.
    struct Sektion {
        std::string_view name;
        std::uint32_t zeile;  // 1 = the first line of the file
        bool gilt;
    };
    // A key line: its key and its value as places in Text() (SchluesselVon and
    // WertVon give them: 28 bytes for a line, not 48), sektion: index into
    // Sektionen(), -1 before the first section. `gilt`: the one a lookup of
    // its section and name finds.
    struct Eintrag {
        std::uint32_t schluessel_anfang, schluessel_laenge, wert_anfang, wert_laenge;
        std::uint32_t zeile;
        std::int32_t sektion;
        bool gilt;
    };
    std::string_view SchluesselVon(const Eintrag& e) const {
        return std::string_view(text_->data() + e.schluessel_anfang, e.schluessel_laenge);
    }
    std::string_view WertVon(const Eintrag& e) const {
        return std::string_view(text_->data() + e.wert_anfang, e.wert_laenge);
    }

    ProfilAbbild() = default;  // no file: Fehlt
    // The text as a file's content, read from pfad (for tests and the fuzz targets).
    static ProfilAbbild AusText(std::string text, std::string pfad = "");

    Zustand zustand() const { return zustand_; }
    int fehlernummer() const { return fehlernummer_; }
    const std::string& pfad() const { return pfad_; }  // as it was opened
    bool keine_datei() const { return keine_datei_; }  // Fehlt because it is no regular file
    dev_t geraet() const { return geraet_; }
    ino_t inode() const { return inode_; }

    // A line that is neither empty, a comment, a section nor a key line.
    struct Fremdzeile {
        enum class Art : std::uint8_t {
            OhneGleich,        // no '=' ("Garbage line")
            Raute,             // begins with '#' (comments begin with ';')
            OffenerAbschnitt,  // '[' without ']'
            OhneSchluessel,    // nothing before the '='
        } art;
        std::string_view text;  // the line, trimmed
        std::uint32_t zeile;
    };
    // Each such line in file order (read from the text again: the snapshot
    // keeps no list of them).
    void FremdzeilenDurchgehen(const std::function<void(const Fremdzeile&)>& f) const;

    // The key of the first section of that name, or nullptr.
    const Eintrag* Finden(std::string_view sektion, std::string_view schluessel) const;
    // Its value, or nullopt.
    std::optional<std::string_view> Wert(std::string_view sektion, std::string_view schluessel) const;

    // The bytes as they were read (empty unless Gelesen).
    std::string_view Text() const { return text_ ? std::string_view(*text_) : std::string_view(); }
    const std::vector<Sektion>& Sektionen() const { return sektionen_; }
    const std::vector<Eintrag>& Eintraege() const { return eintraege_; }

private:
    friend class ProfilSammlung;
    void Indexieren();

    Zustand zustand_ = Zustand::Fehlt;
    int fehlernummer_ = 0;
    bool keine_datei_ = false;
    bool fremdzeilen_ = false;  // the text has a line FremdzeilenDurchgehen tells of
    std::string pfad_;
    dev_t geraet_ = 0;
    ino_t inode_ = 0;
    // Held through pointers, so the views stay valid when the object moves.
    std::unique_ptr<std::string> text_, gefaltet_;  // gefaltet_: the text with ASCII lower case
    std::vector<Sektion> sektionen_;
    std::vector<Eintrag> eintraege_;
    // The key lines that count (`gilt`): the hash of the folded section and
    // key name and the index into eintraege_, sorted by hash, then by folded
    // section and key name.
    struct Verweis {
        std::uint64_t hash;
        std::uint32_t eintrag;
    };
    std::vector<Verweis> index_;
    // The same key lines in an open-addressed table (positions in index_ + 1,
    // 0 free), each within a few slots of its hash's own; one that found no
    // free slot so near is left to a binary search of index_ (ueberlauf_), so
    // that no choice of names makes building or finding slow.
    std::vector<std::uint32_t> tafel_;
    bool ueberlauf_ = false;
    // Which lengths the section and key names in the index have (bit
    // min(length, 63)): most lookups that miss are told by the length alone.
    std::uint64_t sektions_laengen_ = 0, schluessel_laengen_ = 0;
};

// The INI files of one run, each read once: a name that leads to a file
// already read (the same device and inode, whatever the spelling, a
// redirection's target included) gets that snapshot without reading again.
class ProfilSammlung {
public:
    // The snapshot of the file the name leads to (relative to the working
    // directory). It stays valid while the collection lives.
    const ProfilAbbild& Abbild(const std::string& pfad);
    // A snapshot of the text as if read from pfad (for tests and tools).
    const ProfilAbbild& AusText(const std::string& pfad, std::string text);

private:
    std::vector<std::unique_ptr<ProfilAbbild>> abbilder_;
};

}  // namespace platform
