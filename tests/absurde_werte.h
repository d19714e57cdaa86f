#pragma once

// Dates no calendar reaches, for the tests that every function of a date
// returns (no hang, no undefined behaviour under the sanitizers) and keeps its
// results in their ranges.

#include <limits>

namespace absurd {

inline constexpr long double kDaten[] = {
    std::numeric_limits<long double>::quiet_NaN(),
    std::numeric_limits<long double>::infinity(),
    -std::numeric_limits<long double>::infinity(),
    1e300L, -1e300L,  // beyond every integer conversion
    1e30L, -1e30L,
    1e12L, -1e6L,     // years far outside 16 bits, before -4712
};

}  // namespace absurd
