#pragma once

#include <string>

#include "astro/konstanten.h"
#include "platform/profil.h"

// The zone of a table's times. Without the key ZeitzonenName: BasisZeitzone,
// with AutoSommerzeit the European summer-time rule (astro::SommerzeitPruefen).
// With ZeitzonenName, an IANA zone of the system's time-zone database
// (platform/zeitzone.h): the offset that zone has at the table's instant, and
// MEZ/MESZ as its names only where the zone itself then says CET/CEST.

namespace settings {

struct EinstellungsSatz;

struct Tafelzone {
    float zone = 0.0F;      // [h east]: local time = UT + zone
    bool mez_namen = true;  // 1 and 2 h are named MEZ and MESZ (text::ZoneEinordnen)
};

// Main-section key ZeitzonenName of the snapshot, trimmed: the name when the
// database has such a zone (platform/zeitzone.h) and the C library gives it at
// the instant of each table a state from the zone's file with an offset within
// +-16 h; else "" (BasisZeitzone and AutoSommerzeit then apply; the INI
// warnings tell of the name, inipruefung.h). e: the settings read so far
// (DatSpeichern, Startdat, Tabelle, DeltaTab); uhr: the clock's instant [JD,
// UT], that of the first table with DatSpeichern=0.
std::string ZeitzonenNameLesen(const platform::ProfilAbbild& a, const EinstellungsSatz& e, astro::JulDatum uhr);

// The zone for a table at the instant jd [JD, UT]. bisher: the zone so far,
// kept when no rule applies. A named zone without a usable state at jd (an
// instant the C library cannot break down) gives way to the settings' zone.
Tafelzone ZoneBei(const EinstellungsSatz& e, astro::JulDatum jd, float bisher);

struct Tafelbeginn {
    astro::JulDatum datum = 0;  // [JD, UT]
    Tafelzone zone;
};
// The first table: AktDatum, its zone decided for that instant.
Tafelbeginn ErsteTafel(const EinstellungsSatz& e);
// The second table: Startdat + DeltaTab with its zone decided for that
// instant; when that zone differs from the first table's, the instant moves by
// the difference, so the local time of day stays that of the first table. The
// table keeps this one zone (a local time that does not exist, or exists
// twice, on a day of change is printed as computed).
Tafelbeginn ZweiteTafel(const EinstellungsSatz& e, const Tafelzone& erste);

}  // namespace settings
