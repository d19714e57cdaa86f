#include "text/spalten.h"

#include "text/zellen.h"
#include "text/zone.h"

namespace text {

namespace {

using astro::KoerperDaten;
using astro::Objekt;
using werte::Spalte;
using werte::Spaltenwahl;

struct Zelle {
    // whether the line of this object shows the cell
    bool (*sichtbar)(const Spaltenwahl& s, const Objekt& objekt);
    const char* kopf;  // header text, or nullptr: kopf_text gives it
    // zone [h east]; mez_namen: see ZoneEinordnen
    std::string (*kopf_text)(float zone, bool mez_namen, const Objekt& objekt);
    ZellenSchreiber schreiben;
};

// The body's row, or nullptr for an object number that names none.
const KoerperDaten* D(const Objekt& objekt) { return objekt.Daten(); }

std::string KopfUhrzeit(float zone, bool mez_namen, const Objekt&) { return ZonenKopf(zone, mez_namen); }

std::string KopfPhysEph(float, bool, const Objekt& objekt) {
    const KoerperDaten* d = D(objekt);
    const bool zwei_systeme = d != nullptr && d->rotation && d->rotation->system2;
    return std::string(" Pos.W. BrErde") + (zwei_systeme ? "  ZM I  ZM II" : "   ZM  ");
}

// clang-format off
constexpr Zelle kZellen[] = {
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::Wochentag); }, "   ", nullptr, ZelleWochentag},
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::Datum); }, "   Datum  ", nullptr, ZelleDatum},
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::Uhrzeit); }, nullptr, KopfUhrzeit, ZelleUhrzeit},
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::RaDe); },
     "    Rektasz.", nullptr, ZelleRektaszension},
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::StdwDe); },
     "   Stundenw.", nullptr, ZelleStundenwinkel},
    // the declination stands beside the right ascension and beside the hour angle
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::RaDe) || s.Hat(Spalte::StdwDe); },
     "   Deklin.", nullptr, ZelleDeklination},
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::EklipKoor); },
     "    Ekl. Lg.   Ekl. Br", nullptr, ZelleEkliptik},
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::AzimKoor); },
     "     Azimut     Elev. ", nullptr, ZelleHorizont},
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::AufKulmUnt); },
     "   Aufg.  Kulm. Unterg", nullptr, ZelleAufKulmUnt},
    {[](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::AEDaemm) && D(b) && D(b)->daemmerung; },
     "  AD\xE4mm  ED\xE4mm", nullptr, ZelleDaemmerung},
    {[](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::Mondphase) && D(b) && D(b)->mondphase; },
     "  Phase", nullptr, ZellePhase},
    {[](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::Mondalter) && D(b) && D(b)->mondphase; },
     "  Alter", nullptr, ZelleAlter},
    // a number that names no body has the column from 1 on
    {[](const Spaltenwahl& s, const Objekt& b) {
         return s.Hat(Spalte::Elongation) && (D(b) ? D(b)->elongation : b.Nummer() >= 1); },
     "  Elong", nullptr, ZelleElongation},
    {[](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::Entfernung) && D(b) && D(b)->entfernung; },
     "   Entf. ", nullptr, ZelleEntfernung},
    {[](const Spaltenwahl& s, const Objekt& b) {
         return s.Hat(Spalte::Helligkeit) && D(b) && D(b)->formel != astro::Helligkeitsformel::Keine; },
     "  Hell.", nullptr, ZelleHelligkeit},
    {[](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::Durchmesser) && D(b) && D(b)->durchmesser; },
     "   \xD8 [\"]", nullptr, ZelleDurchmesser},
    {[](const Spaltenwahl& s, const Objekt& b) {
         return s.Hat(Spalte::Durchmesser) && D(b) && D(b)->ring_faktor > 0.0L; },
     " \xD8 Ring", nullptr, ZelleRing},
    {[](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::PhysEph) && D(b) && D(b)->phasenwinkel; },
     " Phas.W.", nullptr, ZellePhasenwinkel},
    {[](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::PhysEph) && D(b) && D(b)->physeph; },
     nullptr, KopfPhysEph, ZellePhysEph},
};
// clang-format on

}  // namespace

std::string KopfZeile(const Spaltenwahl& wahl, const Objekt& objekt, float zone, bool mez_namen) {
    std::string s;
    for (const Zelle& z : kZellen) {
        if (!z.sichtbar(wahl, objekt)) continue;
        if (z.kopf != nullptr)
            s += z.kopf;
        else
            s += z.kopf_text(zone, mez_namen, objekt);
    }
    if (s.size() >= kZeilenGrenze) return kZeileZuLang;
    return s;
}

std::string Zellen(const Spaltenwahl& wahl, const Objekt& objekt, const werte::Zeilenwerte& w) {
    std::string s;
    for (const Zelle& z : kZellen)
        if (z.sichtbar(wahl, objekt)) z.schreiben(s, w);
    return s;
}

}  // namespace text
