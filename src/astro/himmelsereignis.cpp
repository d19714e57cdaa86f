/*
 * Maps event kinds to fixed id strings and sorts event lists in place, with no state shared
 * between the two.
 */
#include "astro/himmelsereignis.h"

#include <algorithm>
#include <tuple>

namespace astro {

const char* HimmelsereignisId(Himmelsereignisart art) {
    // Indexed by the enum's value, so the order must match Himmelsereignisart; a kind added there
    // without an id here would yield a null pointer.
    static constexpr const char* kIds[kHimmelsereignisarten] = {
        "new_moon",          "first_quarter",          "full_moon",         "last_quarter",
        "march_equinox",     "june_solstice",          "september_equinox", "december_solstice",
        "perihelion",        "aphelion",               "perigee",           "apogee",
        "inferior_conjunction", "superior_conjunction", "conjunction",      "opposition",
        "greatest_elongation_east", "greatest_elongation_west", "stationary", "moon_conjunction",
        "planet_conjunction", "lunar_eclipse",         "solar_eclipse",     "comet_perihelion",
    };
    return kIds[static_cast<int>(art)];
}

void EreignisseOrdnen(std::vector<Himmelsereignis>& ereignisse) {
    // Bodies compare lexicographically, an empty list first; events equal in all three keep their
    // incoming order.
    std::stable_sort(ereignisse.begin(), ereignisse.end(), [](const Himmelsereignis& a, const Himmelsereignis& b) {
        return std::tie(a.zeitpunkt, a.art, a.koerper) < std::tie(b.zeitpunkt, b.art, b.koerper);
    });
}

}  // namespace astro
