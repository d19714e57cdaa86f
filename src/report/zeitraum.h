#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "astro/ereignis.h"
#include "astro/koerper.h"
#include "astro/konstanten.h"
#include "lines/naechte.h"
#include "settings/einstellungen.h"
#include "settings/zeitraum.h"
#include "werte/zeilenwerte.h"

// A page for a period (key Zeitraum): one block per shown body with a line
// per local date, and the twilight block, with the times of a clock at the
// site: where summer time begins or ends within the period the offset changes
// from that instant on. The values are computed once (ZeitraumBerechnen) and
// written in each form from them.

namespace report {

class Berichtschreiber;
class HtmlTafeln;
class Laufkontext;

// A change of the zone within the period.
struct Zonenwechsel {
    astro::JulDatum zeitpunkt = 0;  // the first instant of the new offset [JD, UT]
    int64_t tag = 0;                // the local date it falls on (Julian day number)
    float vorher = 0, nachher = 0;  // the offsets before and after [h east]
    bool mez_vorher = true, mez_nachher = true;  // their names MEZ/MESZ (text::ZoneEinordnen)
};

// One local date of the period, by the clock at the site.
struct Zeitraumdatum {
    int64_t tag = 0;                // Julian day number of the date
    astro::JulDatum anfang = 0;     // its local midnight and the next [JD, UT]
    astro::JulDatum ende = 0;
    astro::JulDatum jd = 0;         // the lines' instant: the table's time of day [JD, UT]
    float zone = 0;                 // the zone at jd [h east]
    bool mez_namen = true;
    int wechsel = -1;               // the zone change within the date (index), or -1
};

struct Zeitraumkalender {
    std::vector<Zeitraumdatum> tage;
    std::vector<Zonenwechsel> wechsel;
    bool gekuerzt = false;  // cut at the calendar's edge
    // The zone of the clock at the instant t [JD, UT] within the date d.
    float ZoneBei(const Zeitraumdatum& d, astro::JulDatum t) const;
};
Zeitraumkalender KalenderVon(const Laufkontext& lauf);

// One date of a body: its line (events of that local date by the clock, one
// of each kind as the page of one date shows them) and the further events of
// the date, for the continuation lines.
struct Koerpertag {
    int64_t tag = 0;
    werte::Zeilenwerte werte;
    std::vector<astro::Tagesereignis> weitere;
};
struct Koerperblock {
    astro::Koerper koerper = astro::Koerper::Sonne;
    const settings::ObjektEinstellungen* oe = nullptr;
    std::string name;  // as the report prints it
    std::vector<Koerpertag> tage;
};
// The twilight of one date at the three depths (civil, nautical, astronomical).
inline constexpr int kDaemmerungsTiefen = 3;
struct Daemmerungstag {
    int64_t tag = 0;
    astro::Tageslauf lauf[kDaemmerungsTiefen];
    std::vector<astro::Tagesereignis> weitere[kDaemmerungsTiefen];
};

struct Zeitraumwerte {
    Zeitraumkalender kalender;
    std::vector<Koerperblock> bloecke;
    std::vector<Daemmerungstag> daemmerung;  // empty when the Sun is not shown
    std::vector<lines::Nacht> naechte;        // the night table's (Naechte), the night after each date
    lines::ZoneBeiFunktion uhr;               // the clock's zone at an instant
};

// Every shown body's dates, the twilight and the nights. alle_groessen: each line with
// every quantity of its body (for the data forms), else what its columns show.
Zeitraumwerte ZeitraumBerechnen(const Laufkontext& lauf, bool alle_groessen);

// The period's name: "Januar 2027", "2027", "11.07.2004 bis 20.07.2004".
std::string ZeitraumName(const settings::EinstellungsSatz& e, const Zeitraumkalender& k);
// "MEZ bzw. MESZ": each zone of the period once, in their order.
std::string ZonenNamen(const settings::EinstellungsSatz& e, const Zeitraumkalender& k);
// The line under a block for each zone change: "am 28.03. um 2h beginnt die MESZ".
std::string WechselZeile(const settings::EinstellungsSatz& e, const Zonenwechsel& w);

// The fixed-width page between the markers: title, the bodies' blocks, the
// twilight block; with html (Format=HTML) each block as a table of it as well.
void ZeitraumSeite(const Laufkontext& lauf, Berichtschreiber& bericht, const Zeitraumwerte& w,
                   HtmlTafeln* html = nullptr);

// The legend under a table with Ereigniszeichen=deutlich: of the bodies' events (mit_daemmerung:
// and of the Sun's twilight pair), of twilight.
std::string LegendeKoerper(werte::Sprache s, bool mit_daemmerung);
std::string LegendeDaemmerung(werte::Sprache s);
// Whether the body's lines show the Sun's twilight pair (its cells can read "/////").
bool ZeigtDaemmerungsPaar(astro::Koerper koerper, const settings::JahrbuchOptionen& o);

}  // namespace report
