/*
 * Turns a local day's rise and set events into hours above the threshold, and a local midnight in
 * UT into its date's day number.
 */
#include "astro/ereignis.h"

#include "astro/numerik.h"

namespace astro {

JulDatum OrtsdatumAb(JulDatum mitternacht_ut, float zone) {
    // the date's noon lies half a day after its midnight
    return RundeGerade(mitternacht_ut + static_cast<long double>(zone) / 24.0L + 0.5L);
}

std::optional<double> StundenOben(const Tageslauf& lauf) {
    constexpr double kTag = 24.0;
    const Ereignis& a = lauf.auf;
    const Ereignis& u = lauf.unt;
    // A set earlier than the rise means two spans: rise 20 h, set 6 h gives 24 - 14 = 10 h.
    if (a.Da() && u.Da()) return u.Stunden() >= a.Stunden() ? u.Stunden() - a.Stunden()
                                                             : kTag - (a.Stunden() - u.Stunden());
    if (a.Da()) return kTag - a.Stunden();
    if (u.Da()) return u.Stunden();
    if (a.Grund() == OhneEreignis::NieUnter) return kTag;
    if (a.Grund() == OhneEreignis::NieAuf) return 0.0;
    return std::nullopt;
}

std::optional<double> StundenOben(const Tageslauf& lauf, const std::vector<Tagesereignis>& alle) {
    constexpr double kTag = 24.0;
    double summe = 0, seit = 0;
    bool oben = false, gekreuzt = false;
    for (const Tagesereignis& e : alle) {
        // A culmination let through here would clear oben and cut the running span short.
        if ((e.art != Ereignisart::Auf && e.art != Ereignisart::Unt) || !e.ereignis.Da()) continue;
        const double h = e.ereignis.Stunden();
        // up from midnight when the first crossing is a set
        if (!gekreuzt) oben = e.art == Ereignisart::Unt;
        gekreuzt = true;
        // Set 3 h, rise 10 h, set 22 h: 3 from midnight plus 12 makes 15.
        if (oben) summe += h - seit;
        oben = e.art == Ereignisart::Auf;
        seit = h;
    }
    // Without a crossing, only lauf's reason can tell 24 h from 0.
    if (!gekreuzt) return StundenOben(lauf);
    if (oben) summe += kTag - seit;
    return summe;
}

}  // namespace astro
