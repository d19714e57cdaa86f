#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Named time zones from the system's time-zone database (the IANA files that
// Debian's tzdata installs under /usr/share/zoneinfo, or under $TZDIR when
// that is an absolute path), read through the C library. A relative TZDIR is
// removed from the environment before the C library can follow it.

namespace platform {

// A zone's state at one instant.
struct ZonenStand {
    long sekunden_ost = 0;  // UTC offset, seconds east of Greenwich (local = UTC + offset)
    std::string kuerzel;    // the zone's own abbreviation then ("CET", "CEST", "AEDT", "+0530")

    bool operator==(const ZonenStand&) const = default;
};

// The states a compiled zone file (TZif, RFC 8536 and 9636, versions 1 to 4)
// can give: the offset and abbreviation of each of its local time types (those
// of the 64-bit data block in a file of version 2 and later) and of the POSIX
// rule string that ends such a file. Nothing when the bytes are not a sound
// file of that form: a header or data block that the counts say is longer or
// shorter than what the file holds (each block and the rule string in its
// line, no byte beyond), no local time type or more than 256, a transition to
// a type that does not exist or out of time order, an abbreviation index
// outside the abbreviation bytes or not ended by NUL, an offset of -2^31 s, a
// rule string that is not POSIX.
std::optional<std::vector<ZonenStand>> TzifZustaende(std::string_view inhalt);

// TRUE when name is a zone of the database: an IANA name that its tzdata.zi
// lists as a zone or a link (without that file: that zone1970.tab or zone.tab
// lists, or whose file is that of a zone they list), other than Factory, and
// whose file is a regular file accepted by TzifZustaende: "Europe/Berlin",
// "UTC", "America/Argentina/Buenos_Aires". Refused without looking at the
// disk: an empty name, a leading '/' or ':', a ".." component, characters
// other than letters, digits and "/_+-", anything longer than 255 characters
// (POSIX rule strings such as "CET-1CEST" are not listed either), and the
// database's other files: localtime (the machine's zone), posixrules and the
// trees right/ and posix/. The C library would silently take any name it
// cannot load for UTC, hence this check first.
bool ZeitzonenNameBekannt(std::string_view name);

// The named zone at the Unix time t (seconds of UTC), as the C library breaks
// it down. The process's TZ is left set to the name: nothing else in the
// program reads local time. The last answer is kept, so asking again for the
// same zone and instant costs nothing.
struct ZonenAuskunft {
    enum class Art {
        Stand,          // the zone's state at t
        Unbekannt,      // not a known zone (above), or the C library answered with a state its file does not have
        KeinZeitpunkt,  // an instant beyond what the C library can break down
    };
    Art art = Art::Unbekannt;
    ZonenStand stand;  // with Stand
};
ZonenAuskunft ZonenStandBei(std::string_view name, long long t);

}  // namespace platform
