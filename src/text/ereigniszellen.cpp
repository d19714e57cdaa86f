/*
 * Joins the times of a day's events into one cell text, with a placeholder of the same width for
 * an event that did not occur, so the columns stay aligned.
 */
#include "text/ereigniszellen.h"

#include <string>

#include "text/texte.h"

namespace text {

namespace {

constexpr const char* kOhneSuche = " -----";
constexpr const char* kOhneFesterOrt = "  --- ";

void Zelle(std::string& s, const astro::Ereignis& e, const char* ohne) {
    if (e.Da())
        s += StundenMinutenText(static_cast<float>(e.Stunden()));
    else
        s += ohne;
}

}  // namespace

std::string LaufZellen(const astro::Tageslauf& lauf, LaufForm form) {
    const char* ohne = form == LaufForm::Suche ? kOhneSuche : kOhneFesterOrt;
    std::string s;
    // Three cells of 6 characters and two blanks.
    s.reserve(20);
    Zelle(s, lauf.auf, ohne);
    if (lauf.mit_kulmination) {
        s += ' ';
        Zelle(s, lauf.kulm, ohne);
    }
    s += ' ';
    Zelle(s, lauf.unt, ohne);
    return s;
}

}  // namespace text
