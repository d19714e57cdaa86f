#pragma once

#include <cstdint>

#include "astro/koerper.h"

// The columns of a table line and the quantities they show. Each column
// switch declares what it needs (the demand table of spalten.cpp); a line's
// demand is the union over its shown switches, less what its body has no
// column for. The engines (lines/) compute exactly the demanded quantities,
// the text pass (text/) writes the cells of the shown switches.

namespace werte {

// A column switch, in the order of the line's cells.
enum class Spalte : uint8_t {
    Wochentag,
    Datum,
    Uhrzeit,
    RaDe,
    StdwDe,
    EklipKoor,
    AzimKoor,
    AufKulmUnt,
    AEDaemm,
    Mondphase,
    Mondalter,
    Elongation,
    Entfernung,
    Helligkeit,
    Durchmesser,
    PhysEph,
    AufUntAzimut,
    Tageslaenge,
    GoldeneStunde,
    BlaueStunde,
    Beleuchtung,
    Phasenname,
    MondalterTage,
};
inline constexpr int kSpaltenAnzahl = static_cast<int>(Spalte::MondalterTage) + 1;

// The switches that are on.
class Spaltenwahl {
public:
    constexpr Spaltenwahl() = default;
    static constexpr Spaltenwahl Alle() { return Spaltenwahl((1u << kSpaltenAnzahl) - 1u); }
    constexpr bool Hat(Spalte s) const { return (bits_ & Bit(s)) != 0; }
    constexpr Spaltenwahl& Setzen(Spalte s, bool an = true) {
        bits_ = an ? (bits_ | Bit(s)) : (bits_ & ~Bit(s));
        return *this;
    }
    constexpr bool operator==(const Spaltenwahl&) const = default;

private:
    explicit constexpr Spaltenwahl(uint32_t bits) : bits_(bits) {}
    static constexpr uint32_t Bit(Spalte s) { return 1u << static_cast<unsigned>(s); }
    uint32_t bits_ = 0;
};

// A quantity of a line's record (zeilenwerte.h).
enum class Groesse : uint8_t {
    Aequator,       // right ascension and declination of the printed equinox
    Stundenwinkel,  // hour angle
    Ekliptik,       // ecliptic longitude and latitude of the printed equinox
    Horizont,       // azimuth and altitude
    Lauf,           // rise, culmination, set
    Daemmerung,     // begin and end of twilight at the line's depth (the Sun)
    Mondphase,      // the Moon's phase value and age
    Elongation,     // angle from the Sun
    Entfernung,     // distance from the Earth (the observer, for the topocentric Moon)
    Helligkeit,     // visual magnitude
    Durchmesser,    // apparent diameter (Saturn's ring with it)
    Phasenwinkel,   // phase angle Sun-body-Earth
    PhysEph,        // position angle of the axis, latitude of the Earth, central meridian(s)
    LaufAzimut,     // azimuths of rise and set
    Lichtgrenzen,   // the Sun's centre at +6, -4 and -6 deg: the golden and the blue hour
    Beleuchtung,    // illuminated fraction of the disc
    Phasenname,     // the Moon's phase in words (a principal phase within 12 h of the line's instant)
    Neumond,        // the last new Moon before the line's instant (the days since)
    Tageslaenge,    // the Sun's time above the horizon on the date, from every rise and set of it
};
inline constexpr int kGroessenAnzahl = static_cast<int>(Groesse::Tageslaenge) + 1;

// A set of quantities.
class Bedarf {
public:
    constexpr Bedarf() = default;
    static constexpr Bedarf Alle() { return Bedarf((1u << kGroessenAnzahl) - 1u); }
    constexpr bool Hat(Groesse g) const { return (bits_ & Bit(g)) != 0; }
    constexpr bool Leer() const { return bits_ == 0; }
    constexpr Bedarf& Dazu(Groesse g) {
        bits_ |= Bit(g);
        return *this;
    }
    constexpr Bedarf& Dazu(const Bedarf& b) {
        bits_ |= b.bits_;
        return *this;
    }
    // Those of b that are in both.
    constexpr Bedarf Und(const Bedarf& b) const { return Bedarf(bits_ & b.bits_); }
    constexpr bool operator==(const Bedarf&) const = default;

private:
    explicit constexpr Bedarf(uint32_t bits) : bits_(bits) {}
    static constexpr uint32_t Bit(Groesse g) { return 1u << static_cast<unsigned>(g); }
    uint32_t bits_ = 0;
};

// Of the quantities b, those the body has a value for: every body its
// coordinates and events, the Sun the twilight pair, the Moon phase and age,
// the planets and the comet the elongation, and so on (its row in
// astro/koerper.h).
Bedarf KoerperBedarf(const Bedarf& b, const astro::KoerperDaten& koerper);
// The quantities of a line of the body with these switches (every quantity
// of the body: Spaltenwahl::Alle()).
Bedarf ZeilenBedarf(const Spaltenwahl& wahl, const astro::KoerperDaten& koerper);

// Whether a body's line has the cell of a switch that only some bodies have:
// the azimuths of rise and set and the illuminated fraction every body (not
// the north point; the latter only where the body has a phase angle, and the
// Sun), the day's length and the golden and blue hour the Sun, the phase's
// name and the days since new Moon the Moon. Every other switch:
// TRUE (its own rules are those of the cell tables).
bool SpalteFuer(Spalte s, const astro::KoerperDaten& koerper);

}  // namespace werte
