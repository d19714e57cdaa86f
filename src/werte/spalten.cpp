/*
 * Turns the switched-on columns of a table line into the set of quantities to compute for one
 * body. A constant table pairs each switch with its demand; ZeilenBedarf unites the rows that are
 * on, and KoerperBedarf then cuts the union down to what the body's own row offers. SpalteFuer
 * answers the separate question whether the body's line has a given cell, and repeats some of the
 * same body conditions. Nothing here keeps state between calls.
 */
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

// Being constexpr, it lets the table below be a compile-time constant that the static_assert can
// read. Duplicates in the list do no harm, since each quantity is one bit.
constexpr Bedarf Aus(std::initializer_list<Groesse> g) {
    Bedarf b;
    for (const Groesse x : g) b.Dazu(x);
    return b;
}

// What each switch's cells show, one row per switch in the order of the
// switches (the weekday, date and time cells show the line's instant and
// need nothing computed).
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
    {Spalte::AufUntAzimut, Aus({G::Lauf, G::LaufAzimut})},
    {Spalte::Tageslaenge, Aus({G::Lauf, G::Tageslaenge})},
    {Spalte::GoldeneStunde, Aus({G::Lichtgrenzen})},
    {Spalte::BlaueStunde, Aus({G::Lichtgrenzen})},
    // the Moon's from its phase value, the others' from their phase angle
    {Spalte::Beleuchtung, Aus({G::Mondphase, G::Phasenwinkel, G::Beleuchtung})},
    {Spalte::Phasenname, Aus({G::Phasenname})},
    {Spalte::MondalterTage, Aus({G::Neumond})},
};

// Matching positions together with the equal length prove that each switch has exactly one row.
// With the RaDe and StdwDe rows swapped, i = 3 would find switch 4 and the build would stop.
constexpr bool BedarfGeordnet() {
    for (std::size_t i = 0; i < std::size(kBedarf); ++i)
        if (static_cast<std::size_t>(kBedarf[i].spalte) != i) return false;
    // Catches rows missing at the end, which the loop cannot notice.
    return std::size(kBedarf) == static_cast<std::size_t>(kSpaltenAnzahl);
}
static_assert(BedarfGeordnet(), "one row per switch, row i names switch i");

}  // namespace

Bedarf KoerperBedarf(const Bedarf& b, const astro::KoerperDaten& koerper) {
    // the quantities of every body, then those of its row
    Bedarf hat = Aus({G::Aequator, G::Stundenwinkel, G::Ekliptik, G::Horizont, G::Lauf});
    if (koerper.daemmerung) hat.Dazu(G::Daemmerung);
    if (koerper.mondphase) hat.Dazu(G::Mondphase);
    if (koerper.elongation) hat.Dazu(G::Elongation);
    if (koerper.entfernung) hat.Dazu(G::Entfernung);
    if (koerper.formel != astro::Helligkeitsformel::Keine) hat.Dazu(G::Helligkeit);
    if (koerper.durchmesser) hat.Dazu(G::Durchmesser);
    if (koerper.phasenwinkel) hat.Dazu(G::Phasenwinkel);
    if (koerper.physeph) hat.Dazu(G::PhysEph);
    if (koerper.ort != astro::Ortsart::Horizont) hat.Dazu(G::LaufAzimut);
    // Same condition as in SpalteFuer; change both together, or a line could have a cell whose
    // quantity was never computed.
    if (koerper.phasenwinkel || koerper.ort == astro::Ortsart::Sonne) hat.Dazu(G::Beleuchtung);
    if (koerper.daemmerung) hat.Dazu(G::Lichtgrenzen).Dazu(G::Tageslaenge);
    if (koerper.mondphase) hat.Dazu(G::Phasenname).Dazu(G::Neumond);
    // The intersection lets a table row name the needs of several bodies at once: Beleuchtung asks
    // for Mondphase, which drops out here for a body without it.
    return b.Und(hat);
}

Bedarf ZeilenBedarf(const Spaltenwahl& wahl, const astro::KoerperDaten& koerper) {
    Bedarf b;
    for (const Spaltenbedarf& s : kBedarf)
        if (wahl.Hat(s.spalte)) b.Dazu(s.bedarf);
    // With only weekday, date and time switched on, the union is empty and so is the result.
    return KoerperBedarf(b, koerper);
}

bool SpalteFuer(Spalte s, const astro::KoerperDaten& koerper) {
    switch (s) {
        case Spalte::AufUntAzimut: return koerper.ort != astro::Ortsart::Horizont;
        case Spalte::Beleuchtung: return koerper.phasenwinkel || koerper.ort == astro::Ortsart::Sonne;
        case Spalte::Tageslaenge:
        case Spalte::GoldeneStunde:
        case Spalte::BlaueStunde: return koerper.daemmerung;
        case Spalte::Phasenname:
        case Spalte::MondalterTage: return koerper.mondphase;
        default: return true;
    }
}

}  // namespace werte
