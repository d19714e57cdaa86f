#include "astro/ereignis.h"

#include "astro/numerik.h"

namespace astro {

JulDatum OrtsdatumAb(JulDatum mitternacht_ut, float zone) {
    // the date's noon lies half a day after its midnight
    return RundeGerade(mitternacht_ut + static_cast<long double>(zone) / 24.0L + 0.5L);
}

}  // namespace astro
