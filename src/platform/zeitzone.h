#pragma once

#include <optional>
#include <string>
#include <string_view>

// Named time zones from the system's time-zone database (the IANA files that
// Debian's tzdata installs under /usr/share/zoneinfo, or under $TZDIR), read
// through the C library.

namespace platform {

// A zone's state at one instant.
struct ZonenStand {
    long sekunden_ost = 0;  // UTC offset, seconds east of Greenwich (local = UTC + offset)
    std::string kuerzel;    // the zone's own abbreviation then ("CET", "CEST", "AEDT", "+0530")
};

// TRUE when name is an IANA zone name that resolves to a time-zone file of the
// database: "Europe/Berlin", "UTC", "America/Argentina/Buenos_Aires". Refused
// without looking at the disk: an empty name, a leading '/' or ':', a ".."
// component, characters other than letters, digits and "/_+-", and anything
// longer than 255 characters (POSIX rule strings such as "CET-1CEST" contain
// none of the database's files and are refused by the file check). The C
// library would silently take any unknown name for UTC, hence this check first.
bool ZeitzonenNameBekannt(std::string_view name);

// The offset and abbreviation of the named zone at the Unix time t (seconds of
// UTC); nothing when the name is not known (see above) or the instant lies
// beyond what the C library can break down. The process's TZ is left set to
// the name: nothing else in the program reads local time. The last answer is
// kept, so asking again for the same zone and instant costs nothing.
std::optional<ZonenStand> ZonenStandBei(std::string_view name, long long t);

}  // namespace platform
