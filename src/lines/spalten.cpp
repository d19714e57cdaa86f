/*
 * Builds a table's header line and its value lines by walking one switch list with the same cell
 * filter, which keeps texts and values in step.
 */
#include "lines/spalten.h"

#include "settings/spalten.h"

namespace lines {

std::string KopfZeile(const settings::JahrbuchOptionen& o, const astro::Objekt& objekt, float zone, bool mez_namen) {
    std::string s;
    for (const settings::Schalter& schalter : settings::Schalterliste()) {
        for (const settings::Zelle& z : schalter.zellen) {
            if (z.schreiben == nullptr || !z.sichtbar(o, objekt)) continue;
            // A cell without a fixed text must supply kopf_text, which is called unchecked.
            if (z.kopf != nullptr)
                s += z.kopf;
            else
                s += z.kopf_text(zone, mez_namen, objekt);
        }
    }
    // 254 characters still pass; 255 give the message instead. Zellen has no such limit.
    if (s.size() >= kZeilenGrenze) return kZeileZuLang;
    return s;
}

std::string Zellen(const settings::JahrbuchOptionen& o, const astro::Objekt& objekt, const text::Zeilenwerte& w) {
    std::string s;
    for (const settings::Schalter& schalter : settings::Schalterliste())
        for (const settings::Zelle& z : schalter.zellen)
            if (z.schreiben != nullptr && z.sichtbar(o, objekt)) z.schreiben(s, w);
    return s;
}

}  // namespace lines
