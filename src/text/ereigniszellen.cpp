/*
 * Writes the rise, culmination and set cells of a day, or the two of a twilight pair, and the
 * header above them. Ohne picks the text for a missing event from the search form, the chosen sign
 * style and the event's reason; Zelle then writes either the time or that text in the same width.
 * This keeps the columns aligned whichever events are missing. OhneText gives the same texts
 * without their blanks.
 */
#include "text/ereigniszellen.h"

#include <string>

#include "text/form.h"

namespace text {

namespace {

// The non-empty texts have six characters, the width of a 24-hour cell; Rechts adds two blanks in
// front for 12-hour times. The fixed-position forms keep a blank at the end as well.
constexpr const char* kOhneSuche = " -----";
constexpr const char* kOhneFesterOrt = "  --- ";
constexpr const char* kObenSuche = " *****";
constexpr const char* kObenFesterOrt = "  *** ";
constexpr const char* kNieSoTief = " /////";
constexpr const char* kLeer = "";

// The text of a missing event.
const char* Ohne(const astro::Ereignis& e, LaufForm form, Ereigniszeichen zeichen) {
    const bool fest = form == LaufForm::FesterOrt;
    // The plain style does not look at the reason: up all day and down all day read alike.
    if (zeichen == Ereigniszeichen::Einfach) return fest ? kOhneFesterOrt : kOhneSuche;
    switch (e.Grund()) {
        case astro::OhneEreignis::NieAuf: return fest ? kOhneFesterOrt : kOhneSuche;
        case astro::OhneEreignis::NieUnter:
            // For twilight this means the Sun stays above the depth sought, hence a sign of its
            // own.
            return form == LaufForm::Daemmerung ? kNieSoTief : (fest ? kObenFesterOrt : kObenSuche);
        case astro::OhneEreignis::NichtAmTag: break;
    }
    return kLeer;
}

void Zelle(std::string& s, const astro::Ereignis& e, const char* ohne, Zeitformat zeit) {
    if (e.Da())
        s += UhrzeitZelle(static_cast<float>(e.Stunden()), zeit);
    else
        s += Rechts(ohne, UhrzeitBreite(zeit));
}

}  // namespace

std::string LaufZellen(const astro::Tageslauf& lauf, LaufForm form, Zeitformat zeit, Ereigniszeichen zeichen) {
    std::string s;
    // Three cells of six and two blanks; 12-hour times need 26 and let the string grow.
    s.reserve(20);
    // The text is chosen in any case; Zelle uses it only when the event is missing.
    Zelle(s, lauf.auf, Ohne(lauf.auf, form, zeichen), zeit);
    if (lauf.mit_kulmination) {
        s += ' ';
        Zelle(s, lauf.kulm, Ohne(lauf.kulm, form, zeichen), zeit);
    }
    s += ' ';
    Zelle(s, lauf.unt, Ohne(lauf.unt, form, zeichen), zeit);
    return s;
}

std::string OhneText(const astro::Ereignis& e, LaufForm form, Ereigniszeichen zeichen) {
    const std::string s = Ohne(e, form, zeichen);
    const std::size_t a = s.find_first_not_of(' ');
    // For "  --- " the first mark is at 2 and the last at 4, which leaves 3 characters. An empty
    // text has no mark and stays empty.
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') + 1 - a);
}

std::string LaufFolgeZellen(const astro::Tageslauf& lauf, Zeitformat zeit) {
    std::string s;
    s.reserve(20);
    // The empty text is padded to a full cell of blanks, so the events that are given stay under
    // their columns.
    Zelle(s, lauf.auf, kLeer, zeit);
    if (lauf.mit_kulmination) {
        s += ' ';
        Zelle(s, lauf.kulm, kLeer, zeit);
    }
    s += ' ';
    Zelle(s, lauf.unt, kLeer, zeit);
    return s;
}

std::string LaufKopf(const char* vorsatz, const char* const* etiketten, int anzahl, Zeitformat zeit) {
    std::string s = vorsatz;
    for (int i = 0; i < anzahl; ++i) {
        if (i > 0) s += ' ';
        // A label longer than the cell is not cut and moves the ones after it to the right.
        s += Rechts(etiketten[i], UhrzeitBreite(zeit));
    }
    return s;
}

}  // namespace text
