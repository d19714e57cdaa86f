#include "text/ereigniszellen.h"

#include <string>

#include "text/form.h"

namespace text {

namespace {

constexpr const char* kOhneSuche = " -----";
constexpr const char* kOhneFesterOrt = "  --- ";

void Zelle(std::string& s, const astro::Ereignis& e, const char* ohne, Zeitformat zeit) {
    if (e.Da())
        s += UhrzeitZelle(static_cast<float>(e.Stunden()), zeit);
    else
        s += Rechts(ohne, UhrzeitBreite(zeit));
}

}  // namespace

std::string LaufZellen(const astro::Tageslauf& lauf, LaufForm form, Zeitformat zeit) {
    const char* ohne = form == LaufForm::Suche ? kOhneSuche : kOhneFesterOrt;
    std::string s;
    s.reserve(20);
    Zelle(s, lauf.auf, ohne, zeit);
    if (lauf.mit_kulmination) {
        s += ' ';
        Zelle(s, lauf.kulm, ohne, zeit);
    }
    s += ' ';
    Zelle(s, lauf.unt, ohne, zeit);
    return s;
}

std::string LaufKopf(const char* vorsatz, const char* const* etiketten, int anzahl, Zeitformat zeit) {
    std::string s = vorsatz;
    for (int i = 0; i < anzahl; ++i) {
        if (i > 0) s += ' ';
        s += Rechts(etiketten[i], UhrzeitBreite(zeit));
    }
    return s;
}

}  // namespace text
