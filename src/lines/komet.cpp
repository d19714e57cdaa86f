#include "lines/komet.h"

#include <cmath>

namespace lines {

std::optional<GeozentrischerOrt> KometOrt(const astro::Bahn& bahn, astro::JulDatumTT t) {
    const astro::KometOrt o = astro::KometPosition(bahn, t);
    if (o.status != astro::BahnStatus::Konvergiert) return std::nullopt;
    // KometPosition vouches for the distances; a date far outside any sense
    // must not bring a NaN into the angles either
    if (!std::isfinite(o.lambda) || !std::isfinite(o.beta) || !std::isfinite(o.psi) || !std::isfinite(o.i))
        return std::nullopt;
    GeozentrischerOrt p;
    p.lambda = o.lambda;
    p.beta = o.beta;
    p.Delta = o.Delta;
    p.psi = o.psi;
    p.r = o.r;
    p.R = o.R;
    p.i = o.i;
    p.m = o.m;
    return p;
}

Ortsquelle KometOrtsquelle(const astro::Bahn& bahn) {
    return [bahn](astro::JulDatum jd) { return KometOrt(bahn, astro::JulDatumTT{jd}); };
}

}  // namespace lines
