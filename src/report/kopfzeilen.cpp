#include "report/kopfzeilen.h"

#include <cmath>
#include <string>

#include "astro/kalender.h"
#include "settings/einstellungen.h"
#include "text/texte.h"

namespace report {

namespace {

using settings::Einstellungen;

constexpr std::size_t kZeilenGrenze = 255;  // length limit of a report line string

// Header of the time column: the zone in 7 characters.
std::string ZonenKopf(float zone) {
    if (zone == 0.0f) return "   UT  ";
    if (zone == 1.0f) return "   MEZ ";
    if (zone == 2.0f) return "  MESZ ";
    auto kurz = [](std::string s) { return s.size() > 8 ? s.substr(0, 8) : s; };
    std::string t = kurz(text::ZahlText(std::fabs(zone), 4, 1));
    const char* vorsatz = zone > 0.0f ? "UT+" : "UT-";
    if (t.size() >= 4 && t[3] == '0') {
        // whole hours: " 3" or "10" behind a blank
        t = kurz(std::string(" ") + vorsatz + t.substr(0, 2));
    } else {
        if (!t.empty() && t[0] == ' ') t.erase(0, 1);
        t = kurz(vorsatz + t);
    }
    if (t.size() < 7) t += "h";
    return t;
}

}  // namespace

std::string KopfZeile() {
    const settings::JahrbuchOptionen& o = Einstellungen.Optionen;
    const int objekt = Einstellungen.Objekt;
    std::string s;
    if (o.Wochentag) s += "   ";
    if (o.Datum) s += "   Datum  ";
    if (o.Uhrzeit) s += ZonenKopf(Einstellungen.Zeitzone);
    if (o.RaDe) s += "    Rektasz.";
    if (o.StdwDe) s += "   Stundenw.";
    if (o.RaDe || o.StdwDe) s += "   Deklin.";
    if (o.EklipKoor) s += "    Ekl. Lg.   Ekl. Br";
    if (o.AzimKoor) s += "     Azimut     Elev. ";
    if (o.AufKulmUnt) s += "   Aufg.  Kulm. Unterg";
    if (o.AEDaemm && objekt == -1) s += "  AD\xE4mm  ED\xE4mm";
    if (objekt == 0 && o.Mondphase) s += "  Phase";
    if (objekt == 0 && o.Mondalter) s += "  Alter";
    if (o.Elongation && objekt >= 1) s += "  Elong";
    if (objekt >= -1 && objekt <= 8) {
        if (o.Entfernung) s += "   Entf. ";
        if (objekt >= 1 && o.Helligkeit) s += "  Hell.";
        if (o.Durchmesser) s += "   \xD8 [\"]";
        if (objekt == 5 && o.Durchmesser) s += " \xD8 Ring";
        if (objekt >= 0 && o.PhysEph) s += " Phas.W.";
        if (objekt != 0 && o.PhysEph) {
            s += " Pos.W. BrErde";
            s += objekt == 4 ? "  ZM I  ZM II" : "   ZM  ";
        }
    }
    if (s.size() >= kZeilenGrenze) return kZeileZuLang;
    return s;
}

std::string OrtsZeile() {
    const settings::JahrbuchOptionen& o = Einstellungen.Optionen;
    const float zone = Einstellungen.Zeitzone;
    std::string s;
    if (!o.Datum) s += text::DatumText(Einstellungen.AktDatum, zone) + "  ";
    if (!o.Uhrzeit) {
        s += text::StundenMinutenText(astro::OrtsZeitStunden(Einstellungen.AktDatum, zone));
        if (zone == 0.0f)
            s += " UT  ";
        else if (zone == 1.0f)
            s += " MEZ ";
        else if (zone == 2.0f)
            s += " MESZ ";
        else
            s += std::string(" UT") + (zone > 0.0f ? "+" : "") + text::ZahlText(zone, 1, -3) + "h";
        s += "  ";
    }
    if (o.AufKulmUnt || o.AzimKoor || o.StdwDe || (o.AEDaemm && Einstellungen.Objekt == -1)) {
        const settings::OrtTyp& ort = Einstellungen.Ort;
        s += "Ort: " + ort.Name + ",  " + text::ZahlText(std::fabs(ort.Laenge), 1, -3) +
             (ort.Laenge >= 0 ? "\xB0O" : "\xB0W") + "  " +
             text::ZahlText(std::fabs(ort.Breite), 1, -3) + (ort.Breite >= 0 ? "\xB0N   " : "\xB0S   ");
    }
    if (o.RaDe || o.EklipKoor) {
        s += "\xC4quin.:";
        s += Einstellungen.AequinTag ? " Datum  " : text::ZahlText(Einstellungen.Aequinokt, 9, 1);
    }
    return s;
}

}  // namespace report
