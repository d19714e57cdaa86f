#include "werte/spalten.h"

#include <cstddef>
#include <iterator>

namespace werte {

namespace {

using G = Groesse;

struct Spaltenbedarf {
    Spalte spalte;
    Bedarf bedarf;
};

constexpr Bedarf Aus(std::initializer_list<Groesse> g) {
    Bedarf b;
    for (const Groesse x : g) b.Dazu(x);
    return b;
}

// One row per switch, in the order of the switches.
constexpr Spaltenbedarf kBedarf[] = {
    {Spalte::Wochentag, {}},
    {Spalte::Datum, {}},
    {Spalte::Uhrzeit, {}},
    {Spalte::RaDe, Aus({G::Aequator})},
    // the declination stands beside the hour angle too
    {Spalte::StdwDe, Aus({G::Stundenwinkel, G::Aequator})},
    {Spalte::EklipKoor, Aus({G::Ekliptik})},
    {Spalte::AzimKoor, Aus({G::Horizont})},
    {Spalte::AufKulmUnt, Aus({G::Lauf})},
    {Spalte::AEDaemm, Aus({G::Daemmerung})},
    {Spalte::Mondphase, Aus({G::Mondphase})},
    {Spalte::Mondalter, Aus({G::Mondphase})},
    {Spalte::Elongation, Aus({G::Elongation})},
    {Spalte::Entfernung, Aus({G::Entfernung})},
    {Spalte::Helligkeit, Aus({G::Helligkeit})},
    {Spalte::Durchmesser, Aus({G::Durchmesser})},
    {Spalte::PhysEph, Aus({G::Phasenwinkel, G::PhysEph})},
};

constexpr bool BedarfGeordnet() {
    for (std::size_t i = 0; i < std::size(kBedarf); ++i)
        if (static_cast<std::size_t>(kBedarf[i].spalte) != i) return false;
    return std::size(kBedarf) == static_cast<std::size_t>(kSpaltenAnzahl);
}
static_assert(BedarfGeordnet(), "one row per switch, row i names switch i");

}  // namespace

Bedarf SpaltenBedarf(Spalte s) { return kBedarf[static_cast<std::size_t>(s)].bedarf; }

bool KoerperZeigt(const astro::KoerperDaten& d, Groesse g) {
    switch (g) {
        case G::Daemmerung: return d.daemmerung;
        case G::Mondphase: return d.mondphase;
        case G::Elongation: return d.elongation;
        case G::Entfernung: return d.entfernung;
        case G::Helligkeit: return d.formel != astro::Helligkeitsformel::Keine;
        case G::Durchmesser: return d.durchmesser;
        case G::Phasenwinkel: return d.phasenwinkel;
        case G::PhysEph: return d.physeph;
        case G::Aequator:
        case G::Stundenwinkel:
        case G::Ekliptik:
        case G::Horizont:
        case G::Lauf: return true;
    }
    return false;
}

Bedarf KoerperBedarf(const Bedarf& b, const astro::KoerperDaten& koerper) {
    Bedarf r;
    for (int g = 0; g < kGroessenAnzahl; ++g) {
        const auto groesse = static_cast<Groesse>(g);
        if (b.Hat(groesse) && KoerperZeigt(koerper, groesse)) r.Dazu(groesse);
    }
    return r;
}

Bedarf ZeilenBedarf(const Spaltenwahl& wahl, const astro::KoerperDaten& koerper) {
    Bedarf b;
    for (const Spaltenbedarf& s : kBedarf)
        if (wahl.Hat(s.spalte)) b.Dazu(s.bedarf);
    return KoerperBedarf(b, koerper);
}

}  // namespace werte
