#pragma once

#include <optional>
#include <string>
#include <string_view>

// Our own reader of Windows-style INI files, standing in for the profile service.
// Lines end in LF or CR LF; a UTF-8 byte-order mark at the start is skipped; a
// line whose first non-blank character is ';' is a comment; "[" name "]" opens a
// section (blanks around the name ignored); "key = value" lines, key = text before
// the first '=', trimmed; value trimmed of blanks and tabs, one matching pair of
// enclosing double or single quotes removed. Section and key names match without
// regard to ASCII case; the first matching section and the first matching key in
// it win. No inline comments.
// Besides: text after a section's "]" is ignored; a "[" line without "]", a
// line without "=" and a line with an empty key are skipped; keys before the
// first section belong to no section. Only regular files are read (a directory,
// a FIFO or a device counts as missing). Large files are indexed once and the
// index is kept until the file's size, time stamps or inode change.

namespace platform {

// The value of the key, or nullopt when the file, the section or the key is
// missing (a file that cannot be read counts as missing).
std::optional<std::string> ProfilLesen(const std::string& pfad, std::string_view sektion,
                                       std::string_view schluessel);

// The next lookup compares the file on disk with what was read before (and
// reads it again when it changed). Until then the last file read is answered
// from memory: a run asks for some 250 keys of one file.
void ProfilNeuPruefen();

}  // namespace platform
