#pragma once

#include "astro/konstanten.h"

// Delta T = TT - UT, the difference between Terrestrial Time (the time argument
// of the precise theories) and Universal Time (the report's dates and times).
// 1800..2200: linear interpolation in a yearly table (1 January 0h UT of each
// year) of PyEphem 4.1.4's delta_t model: observed values up to the recent
// past, that library's extrapolation beyond. Before 1800 and after 2200: the
// long-term parabola of Morrison & Stephenson (2004),
// Delta T = -20 s + 32 s * u^2 with u = (year - 1820) / 100, shifted by a
// constant at each end so that it joins the table's end value continuously
// (+32.42 s before 1800; +0.01 s after 2200, where the table already follows
// the parabola).
// Within the table the interpolation stays within 0.03 s of the model it
// samples; outside it no accuracy is stated (Delta T is unknown to minutes a
// few centuries away).

namespace astro {

// Delta T [s] at the instant jd_ut (Julian date, UT). NaN gives NaN.
double DeltaTSekunden(JulDatum jd_ut);
// The same instant in TT: jd_ut + Delta T / 86400 [d].
JulDatum TTAusUT(JulDatum jd_ut);
// True from 1800 Jan 1 0h UT to 2200 Jan 1 0h UT (ends included): the range
// of the table, where the interpolated value carries the accuracy above.
bool DeltaTTabelliert(JulDatum jd_ut);

}  // namespace astro
