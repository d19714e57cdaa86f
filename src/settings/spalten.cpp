/*
 * Builds the fixed table that ties each switch of JahrbuchOptionen to its INI key, its default and
 * up to two cells. A caller walks the table in order, asks a cell's predicate whether this
 * object's line shows it, then takes the header from the fixed text or, where that is nullptr,
 * from the header function, and fills the cell with its writer. Predicates that depend on the body
 * test D(b) before reading through it, so an object number without a body simply drops those
 * columns; only the elongation has a rule of its own there. The array order is the column order,
 * so moving an entry moves its column.
 */
#include "settings/spalten.h"

#include <cstddef>
#include <iterator>

#include "text/zone.h"

namespace settings {

namespace {

using astro::KoerperDaten;
using astro::Objekt;
using O = JahrbuchOptionen;

// The body's row, or nullptr for an object number that names none.
const KoerperDaten* D(const Objekt& objekt) { return objekt.Daten(); }

// The header depends on the zone, so it can't be a fixed text: the entry for Uhrzeit leaves kopf
// at nullptr and names this function. The object plays no part, but the parameter must stay to
// match the type of Zelle::kopf_text.
std::string KopfUhrzeit(float zone, bool mez_namen, const Objekt&) { return text::ZonenKopf(zone, mez_namen); }

// The header widens with the body: 14 characters for the first part, then 13 more for two central
// meridians (27 in all) or 7 for one (21). The cell writer has to fill the same width for the same
// body, or header and values drift apart.
std::string KopfPhysEph(float, bool, const Objekt& objekt) {
    const KoerperDaten* d = D(objekt);
    // The order of the tests matters: d is nullptr for a number without a body, and rotation may
    // be absent, so each is checked before the next is read through it. Any missing part gives the
    // header with one meridian.
    const bool zwei_systeme = d != nullptr && d->rotation && d->rotation->system2;
    // The first literal is made a std::string because two character pointers can't be joined with
    // +.
    return std::string(" Pos.W. BrErde") + (zwei_systeme ? "  ZM I  ZM II" : "   ZM  ");
}

// clang-format off
constexpr Schalter kSchalter[] = {
    {&O::ObjDarstell, "ObjDarstell", true, {}},
    {&O::Wochentag, "Wochentag", true, {{
        [](const O& o, const Objekt&) { return o.Wochentag; }, "   ", nullptr, text::ZelleWochentag}}},
    {&O::Datum, "Datum", true, {{
        [](const O& o, const Objekt&) { return o.Datum; }, "   Datum  ", nullptr, text::ZelleDatum}}},
    {&O::Uhrzeit, "Uhrzeit", true, {{
        [](const O& o, const Objekt&) { return o.Uhrzeit; }, nullptr, KopfUhrzeit, text::ZelleUhrzeit}}},
    {&O::RaDe, "RaDe", true, {{
        [](const O& o, const Objekt&) { return o.RaDe; }, "    Rektasz.", nullptr, text::ZelleRektaszension}}},
    // the declination stands beside the right ascension and beside the hour angle
    {&O::StdwDe, "StdwDe", false, {{
        [](const O& o, const Objekt&) { return o.StdwDe; }, "   Stundenw.", nullptr, text::ZelleStundenwinkel}, {
        [](const O& o, const Objekt&) { return o.RaDe || o.StdwDe; }, "   Deklin.", nullptr, text::ZelleDeklination}}},
    {&O::EklipKoor, "EklipKoor", false, {{
        [](const O& o, const Objekt&) { return o.EklipKoor; }, "    Ekl. Lg.   Ekl. Br", nullptr, text::ZelleEkliptik}}},
    {&O::AzimKoor, "AzimKoor", false, {{
        [](const O& o, const Objekt&) { return o.AzimKoor; }, "     Azimut     Elev. ", nullptr, text::ZelleHorizont}}},
    {&O::AufKulmUnt, "AufKulmUnt", true, {{
        [](const O& o, const Objekt&) { return o.AufKulmUnt; }, "   Aufg.  Kulm. Unterg", nullptr, text::ZelleAufKulmUnt}}},
    {&O::AEDaemm, "AEDaemm", true, {{
        [](const O& o, const Objekt& b) { return o.AEDaemm && D(b) && D(b)->daemmerung; },
        "  AD\xE4mm  ED\xE4mm", nullptr, text::ZelleDaemmerung}}},
    {&O::Mondphase, "Mondphase", true, {{
        [](const O& o, const Objekt& b) { return o.Mondphase && D(b) && D(b)->mondphase; },
        "  Phase", nullptr, text::ZellePhase}}},
    {&O::Mondalter, "Mondalter", true, {{
        [](const O& o, const Objekt& b) { return o.Mondalter && D(b) && D(b)->mondphase; },
        "  Alter", nullptr, text::ZelleAlter}}},
    // a number that names no body has the column from 1 on
    {&O::Elongation, "Elongation", true, {{
        [](const O& o, const Objekt& b) { return o.Elongation && (D(b) ? D(b)->elongation : b.Nummer() >= 1); },
        "  Elong", nullptr, text::ZelleElongation}}},
    {&O::Entfernung, "Entfernung", false, {{
        [](const O& o, const Objekt& b) { return o.Entfernung && D(b) && D(b)->entfernung; },
        "   Entf. ", nullptr, text::ZelleEntfernung}}},
    {&O::Helligkeit, "Helligkeit", false, {{
        [](const O& o, const Objekt& b) { return o.Helligkeit && D(b) && D(b)->formel != astro::Helligkeitsformel::Keine; },
        "  Hell.", nullptr, text::ZelleHelligkeit}}},
    {&O::Durchmesser, "Durchmesser", false, {{
        [](const O& o, const Objekt& b) { return o.Durchmesser && D(b) && D(b)->durchmesser; },
        "   \xD8 [\"]", nullptr, text::ZelleDurchmesser}, {
        [](const O& o, const Objekt& b) { return o.Durchmesser && D(b) && D(b)->ring_faktor > 0.0L; },
        " \xD8 Ring", nullptr, text::ZelleRing}}},
    {&O::PhysEph, "PhysEph", false, {{
        [](const O& o, const Objekt& b) { return o.PhysEph && D(b) && D(b)->phasenwinkel; },
        " Phas.W.", nullptr, text::ZellePhasenwinkel}, {
        [](const O& o, const Objekt& b) { return o.PhysEph && D(b) && D(b)->physeph; },
        nullptr, KopfPhysEph, text::ZellePhysEph}}},
};
// clang-format on

// Every field of the record is a switch of the list (a field without an entry
// would never be read).
static_assert(sizeof(JahrbuchOptionen) == std::size(kSchalter) * sizeof(bool));

}  // namespace

// The span refers to the constant array of this file, so it stays valid for the whole run and
// callers need no copy.
std::span<const Schalter> Schalterliste() { return kSchalter; }

}  // namespace settings
