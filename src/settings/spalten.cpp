/*
 * Ties each column option to its INI key, its default and the column it switches, and turns a
 * filled options record into the set of columns to print. The rows carry pointers to members, so
 * Schalterliste can hand the same list to code that fills the record while SpaltenwahlVon uses it
 * to read the record back. Two compile-time checks hold the list's length to the record's size and
 * to the number of columns.
 */
#include "settings/spalten.h"

#include <cstddef>
#include <iterator>

namespace settings {

namespace {

using O = JahrbuchOptionen;
using werte::Spalte;

constexpr Schalter kSchalter[] = {
    {&O::ObjDarstell, "ObjDarstell", true, std::nullopt},
    {&O::Wochentag, "Wochentag", true, Spalte::Wochentag},
    {&O::Datum, "Datum", true, Spalte::Datum},
    {&O::Uhrzeit, "Uhrzeit", true, Spalte::Uhrzeit},
    {&O::RaDe, "RaDe", true, Spalte::RaDe},
    {&O::StdwDe, "StdwDe", false, Spalte::StdwDe},
    {&O::EklipKoor, "EklipKoor", false, Spalte::EklipKoor},
    {&O::AzimKoor, "AzimKoor", false, Spalte::AzimKoor},
    {&O::AufKulmUnt, "AufKulmUnt", true, Spalte::AufKulmUnt},
    {&O::AEDaemm, "AEDaemm", true, Spalte::AEDaemm},
    {&O::Mondphase, "Mondphase", true, Spalte::Mondphase},
    {&O::Mondalter, "Mondalter", true, Spalte::Mondalter},
    {&O::Elongation, "Elongation", true, Spalte::Elongation},
    {&O::Entfernung, "Entfernung", false, Spalte::Entfernung},
    {&O::Helligkeit, "Helligkeit", false, Spalte::Helligkeit},
    {&O::Durchmesser, "Durchmesser", false, Spalte::Durchmesser},
    {&O::PhysEph, "PhysEph", false, Spalte::PhysEph},
    {&O::AufUntAzimut, "AufUntAzimut", false, Spalte::AufUntAzimut},
    {&O::Tageslaenge, "Tageslaenge", false, Spalte::Tageslaenge},
    {&O::GoldeneStunde, "GoldeneStunde", false, Spalte::GoldeneStunde},
    {&O::BlaueStunde, "BlaueStunde", false, Spalte::BlaueStunde},
    {&O::Beleuchtung, "Beleuchtung", false, Spalte::Beleuchtung},
    {&O::Phasenname, "Phasenname", false, Spalte::Phasenname},
    {&O::MondalterTage, "MondalterTage", false, Spalte::MondalterTage},
};

// Every field of the record is a switch of the list (a field without an entry
// would never be read), and every column has its switch.
static_assert(sizeof(JahrbuchOptionen) == std::size(kSchalter) * sizeof(bool));
// The + 1 stands for ObjDarstell, the one row without a column: 24 rows for 23 columns.
static_assert(std::size(kSchalter) == werte::kSpaltenAnzahl + 1);

}  // namespace

// The span views a constant of static storage duration, so it stays valid for the whole run.
std::span<const Schalter> Schalterliste() { return kSchalter; }

werte::Spaltenwahl SpaltenwahlVon(const JahrbuchOptionen& o) {
    werte::Spaltenwahl w;
    // ObjDarstell has no column and is passed over, so its value does not show in the result.
    for (const Schalter& s : kSchalter)
        if (s.spalte) w.Setzen(*s.spalte, o.*s.feld);
    return w;
}

}  // namespace settings
