#include "text/zone.h"

#include <cmath>
#include <string>

#include "text/texte.h"

namespace text {

namespace {

constexpr std::size_t kMaxText = 255;  // longest text a report string holds

// " UT+3.5h": "UT", the sign of an eastern zone (a western one brings its
// own "-"), the offset with up to three decimals, "h".
std::string VersatzText(float zone) {
    return std::string("UT") + (zone > 0.0F ? "+" : "") + ZahlText(zone, 1, -3) + "h";
}

bool Gleich(float zone, float offset, float toleranz) {
    return std::fabs(zone - offset) < toleranz || zone == offset;
}

// MEZ and MESZ in the language's names.
const char* Mez(Sprache s) { return Wort(s, "MEZ", "CET"); }
const char* Mesz(Sprache s) { return Wort(s, "MESZ", "CEST"); }

}  // namespace

Zonenname ZoneEinordnen(float zone, float toleranz, bool mez_namen) {
    if (Gleich(zone, 0.0F, toleranz)) return Zonenname::UT;
    if (mez_namen && Gleich(zone, 1.0F, toleranz)) return Zonenname::MEZ;
    if (mez_namen && Gleich(zone, 2.0F, toleranz)) return Zonenname::MESZ;
    return Zonenname::Versatz;
}

std::string ZeitzonenText(float zone, uint8_t breite, bool mez_namen, Sprache sprache) {
    std::string s;
    switch (ZoneEinordnen(zone, kZonenToleranzUeberschrift, mez_namen)) {
        case Zonenname::UT: s = "UT"; break;
        case Zonenname::MEZ: s = Mez(sprache); break;
        case Zonenname::MESZ: s = Mesz(sprache); break;
        case Zonenname::Versatz: s = VersatzText(zone); break;
    }
    if (s.size() < breite) s.append(breite - s.size(), ' ');
    return s.size() > kMaxText ? s.substr(0, kMaxText) : s;
}

std::string ZonenKopf(float zone, bool mez_namen, Sprache sprache) {
    switch (ZoneEinordnen(zone, 0.0F, mez_namen)) {
        case Zonenname::UT: return "   UT  ";
        case Zonenname::MEZ: return std::string("   ") + Mez(sprache) + " ";
        case Zonenname::MESZ: return std::string("  ") + Mesz(sprache) + " ";
        case Zonenname::Versatz: break;
    }
    // |zone| with one decimal in 4 (" 3.0", "10.5"), in a field of 8 characters
    auto kurz = [](const std::string& s) { return s.size() > 8 ? s.substr(0, 8) : s; };
    std::string t = kurz(ZahlText(std::fabs(zone), 4, 1));
    const char* vorsatz = zone > 0.0F ? "UT+" : "UT-";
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

std::string ZonenZusatz(float zone, bool mez_namen, Sprache sprache) {
    switch (ZoneEinordnen(zone, 0.0F, mez_namen)) {
        case Zonenname::UT: return " UT  ";
        case Zonenname::MEZ: return std::string(" ") + Mez(sprache) + " ";
        case Zonenname::MESZ: return std::string(" ") + Mesz(sprache) + " ";
        case Zonenname::Versatz: break;
    }
    // two appends: g++ 12 warns falsely (-Wrestrict) about " " + string here
    std::string s(" ");
    s += VersatzText(zone);
    return s;
}

}  // namespace text
