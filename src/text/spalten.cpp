/*
 * Builds the header and the value line of a fixed-width table from one list of columns, kZellen.
 * KopfZeile and Zellen walk that list in the same order and ask each entry's sichtbar with the
 * switches and the object, so a column appears in both or in neither. An entry's header is either
 * a fixed text in two languages or the result of a function; its cell is appended by one of the
 * writers in zellen.cpp. Nothing is kept between calls, so for matching output a caller passes
 * both functions the same switches, object and form.
 */
#include "text/spalten.h"

#include <cmath>

#include "text/ereigniszellen.h"
#include "text/zellen.h"
#include "text/zone.h"

namespace text {

namespace {

using astro::KoerperDaten;
using astro::Objekt;
using werte::Spalte;
using werte::Spaltenwahl;

// One column of the table. An entry fills either kopf and kopf_en, leaving kopf_text null, or
// kopf_text alone; KopfZeile relies on this. A new entry needs a header as wide as the text its
// writer appends, or the columns to its right shift against their headers.
struct Zelle {
    // whether the line of this object shows the cell
    bool (*sichtbar)(const Spaltenwahl& s, const Objekt& objekt);
    const char* kopf;     // header text, or nullptr: kopf_text gives it
    const char* kopf_en;  // the same in English, in the same width
    // zone [h east]; mez_namen: see ZoneEinordnen
    std::string (*kopf_text)(float zone, bool mez_namen, const Objekt& objekt, const Textform& form);
    // Appends to the line it is given and returns nothing; Zellen calls it only after sichtbar has
    // agreed.
    ZellenSchreiber schreiben;
};

// The body's row, or nullptr for an object number that names none.
const KoerperDaten* D(const Objekt& objekt) { return objekt.Daten(); }

// the zone's header stands right-aligned above the time; times of more than
// one zone (NaN) get a header that names none
std::string KopfUhrzeit(float zone, bool mez_namen, const Objekt&, const Textform& form) {
    // The 1 is the blank that ZelleUhrzeit puts before the time.
    const int breite = 1 + UhrzeitBreite(form.zeit);
    // NaN has to be caught here, before ZonenKopf is asked to name a zone.
    if (std::isnan(zone)) return Rechts(Wort(form.sprache, "Uhrzeit", "Time "), breite);
    return Rechts(ZonenKopf(zone, mez_namen, form.sprache), breite);
}

// The two leading blanks are those ZelleAufKulmUnt writes before its events. Both arrays need
// three entries, because the count 3 is passed whichever language is picked.
std::string KopfAufKulmUnt(float, bool, const Objekt&, const Textform& form) {
    static constexpr const char* kDe[] = {"Aufg.", "Kulm.", "Unterg"};
    static constexpr const char* kEn[] = {"Rise", "Trans.", "Set"};
    return LaufKopf("  ", form.sprache == Sprache::En ? kEn : kDe, 3, form.zeit);
}

// Works like KopfAufKulmUnt, but with one leading blank and two labels, to stand over what
// ZelleDaemmerung writes.
std::string KopfDaemmerung(float, bool, const Objekt&, const Textform& form) {
    static constexpr const char* kDe[] = {"AD\xE4mm", "ED\xE4mm"};
    static constexpr const char* kEn[] = {"Begin", "End"};
    return LaufKopf(" ", form.sprache == Sprache::En ? kEn : kDe, 2, form.zeit);
}

// The Moon's phase value and age stand under the Sun's twilight pair: as
// wide as one of its times.
std::string KopfPhase(float, bool, const Objekt&, const Textform& form) {
    // The same width expression as in ZellePhase; change the two together.
    return Rechts("Phase", 1 + UhrzeitBreite(form.zeit));
}

// Shares its width with ZelleAlter, so the label follows the time format just as the number does.
std::string KopfAlter(float, bool, const Objekt&, const Textform& form) {
    return Rechts(Wort(form.sprache, "Alter", "Age"), 1 + UhrzeitBreite(form.zeit));
}

std::string KopfPhysEph(float, bool, const Objekt& objekt, const Textform& form) {
    const KoerperDaten* d = D(objekt);
    // ZellePhysEph writes a second central meridian under the same condition. If the two tests
    // differed, the header would announce one meridian more or fewer than the line holds.
    const bool zwei_systeme = d != nullptr && d->rotation && d->rotation->system2;
    if (form.sprache == Sprache::En)
        return std::string(" Pos.A. Lat.E.") + (zwei_systeme ? "  CM I  CM II" : "   CM  ");
    return std::string(" Pos.W. BrErde") + (zwei_systeme ? "  ZM I  ZM II" : "   ZM  ");
}

// A switch of the cells only some bodies have (werte::SpalteFuer).
bool Fuer(const Spaltenwahl& s, Spalte spalte, const Objekt& objekt) {
    // The row is tested before it is dereferenced, so an object without a body row has none of
    // these columns.
    return s.Hat(spalte) && D(objekt) && werte::SpalteFuer(spalte, *D(objekt));
}

// A header of the form's widths alone.
template <std::string (*kopf)(const Textform&)>
std::string Kopf(float, bool, const Objekt&, const Textform& form) {
    // Fits a header function that needs only the form to the signature of kopf_text. The function
    // is a template argument because the table holds plain function pointers, which cannot carry
    // it as data.
    return kopf(form);
}

// clang-format off
constexpr Zelle kZellen[] = {
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::Wochentag); },
     "   ", "   ", nullptr, ZelleWochentag},
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::Datum); },
     "   Datum  ", "   Date   ", nullptr, ZelleDatum},
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::Uhrzeit); },
     nullptr, nullptr, KopfUhrzeit, ZelleUhrzeit},
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::RaDe); },
     "    Rektasz.", "    R.A.    ", nullptr, ZelleRektaszension},
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::StdwDe); },
     "   Stundenw.", "   Hour ang.", nullptr, ZelleStundenwinkel},
    // the declination stands beside the right ascension and beside the hour angle
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::RaDe) || s.Hat(Spalte::StdwDe); },
     "   Deklin.", "   Decl.  ", nullptr, ZelleDeklination},
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::EklipKoor); },
     "    Ekl. Lg.   Ekl. Br", "    Ecl.Lon.  Ecl.Lat.", nullptr, ZelleEkliptik},
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::AzimKoor); },
     "     Azimut     Elev. ", "     Azimuth    Alt.  ", nullptr, ZelleHorizont},
    {[](const Spaltenwahl& s, const Objekt&) { return s.Hat(Spalte::AufKulmUnt); },
     nullptr, nullptr, KopfAufKulmUnt, ZelleAufKulmUnt},
    {[](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::AEDaemm) && D(b) && D(b)->daemmerung; },
     nullptr, nullptr, KopfDaemmerung, ZelleDaemmerung},
    {[](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::Mondphase) && D(b) && D(b)->mondphase; },
     nullptr, nullptr, KopfPhase, ZellePhase},
    {[](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::Mondalter) && D(b) && D(b)->mondphase; },
     nullptr, nullptr, KopfAlter, ZelleAlter},
    // a number that names no body has the column from 1 on
    {[](const Spaltenwahl& s, const Objekt& b) {
         return s.Hat(Spalte::Elongation) && (D(b) ? D(b)->elongation : b.Nummer() >= 1); },
     "  Elong", "  Elong", nullptr, ZelleElongation},
    {[](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::Entfernung) && D(b) && D(b)->entfernung; },
     "   Entf. ", "   Dist. ", nullptr, ZelleEntfernung},
    {[](const Spaltenwahl& s, const Objekt& b) {
         // This decides by the body alone. A body that has a formula but no value for this line
         // keeps its column, and ZelleHelligkeit fills it with blanks, so the line's width does
         // not change from row to row.
         return s.Hat(Spalte::Helligkeit) && D(b) && D(b)->formel != astro::Helligkeitsformel::Keine; },
     "  Hell.", "   Mag.", nullptr, ZelleHelligkeit},
    {[](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::Durchmesser) && D(b) && D(b)->durchmesser; },
     "   \xD8 [\"]", "   \xD8 [\"]", nullptr, ZelleDurchmesser},
    {[](const Spaltenwahl& s, const Objekt& b) {
         // The ring has no switch of its own: it follows the diameter's switch and shows for
         // bodies with a ring factor above zero.
         return s.Hat(Spalte::Durchmesser) && D(b) && D(b)->ring_faktor > 0.0L; },
     " \xD8 Ring", " \xD8 Ring", nullptr, ZelleRing},
    {[](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::PhysEph) && D(b) && D(b)->phasenwinkel; },
     " Phas.W.", " Ph.Ang.", nullptr, ZellePhasenwinkel},
    {[](const Spaltenwahl& s, const Objekt& b) { return s.Hat(Spalte::PhysEph) && D(b) && D(b)->physeph; },
     nullptr, nullptr, KopfPhysEph, ZellePhysEph},
    {[](const Spaltenwahl& s, const Objekt& b) { return Fuer(s, Spalte::AufUntAzimut, b); },
     nullptr, nullptr, Kopf<KopfLaufAzimut>, ZelleLaufAzimut},
    {[](const Spaltenwahl& s, const Objekt& b) { return Fuer(s, Spalte::Tageslaenge, b); },
     nullptr, nullptr, Kopf<KopfTageslaenge>, ZelleTageslaenge},
    {[](const Spaltenwahl& s, const Objekt& b) { return Fuer(s, Spalte::GoldeneStunde, b); },
     nullptr, nullptr, Kopf<KopfGoldeneStunde>, ZelleGoldeneStunde},
    {[](const Spaltenwahl& s, const Objekt& b) { return Fuer(s, Spalte::BlaueStunde, b); },
     nullptr, nullptr, Kopf<KopfBlaueStunde>, ZelleBlaueStunde},
    {[](const Spaltenwahl& s, const Objekt& b) { return Fuer(s, Spalte::Beleuchtung, b); },
     " Bel.%", " Ill.%", nullptr, ZelleBeleuchtung},
    {[](const Spaltenwahl& s, const Objekt& b) { return Fuer(s, Spalte::Phasenname, b); },
     " Phasenname       ", " Phase name       ", nullptr, ZellePhasenname},
    {[](const Spaltenwahl& s, const Objekt& b) { return Fuer(s, Spalte::MondalterTage, b); },
     "  Tg.NM", "   d.NM", nullptr, ZelleMondalterTage},
};
// clang-format on

}  // namespace

// Joins the headers of the visible columns without adding separators; each text brings its own
// blanks.
std::string KopfZeile(const Spaltenwahl& wahl, const Objekt& objekt, float zone, bool mez_namen,
                      const Textform& form) {
    std::string s;
    for (const Zelle& z : kZellen) {
        if (!z.sichtbar(wahl, objekt)) continue;
        // Only kopf is tested, so an entry that sets it must set kopf_en too, or the English
        // header would append a null pointer.
        if (z.kopf != nullptr)
            s += form.sprache == Sprache::En ? z.kopf_en : z.kopf;
        else
            s += z.kopf_text(zone, mez_namen, objekt, form);
    }
    // The message replaces the whole header instead of cutting it. A header of 254 characters
    // still passes, one of 255 does not.
    if (s.size() >= kZeilenGrenze) return ZeileZuLang(form.sprache);
    return s;
}

// A hidden column adds nothing at all, not even blanks, just as it adds nothing to the header.
std::string Zellen(const Spaltenwahl& wahl, const Objekt& objekt, const werte::Zeilenwerte& w,
                   const Textform& form) {
    std::string s;
    // The list's order is the order on the line, so moving an entry in kZellen moves header and
    // cell together.
    for (const Zelle& z : kZellen)
        if (z.sichtbar(wahl, objekt)) z.schreiben(s, w, form);
    return s;
}

}  // namespace text
