#pragma once

#include <string>

#include "astro/bahn.h"
#include "lines/ephemeriden.h"
#include "text/spalten.h"
#include "werte/spalten.h"

// A line as the report makes it: the engine computes what the columns wahl
// demand of the line's body, the text pass writes their cells ("" for a line
// without a place).

namespace testhilfe {

// The Halley-like test orbit S1 of smallbodies.csv (perihelion 2009 Jun 17).
inline astro::BahnElemente Halley() {
    astro::BahnElemente el;
    el.T = 2455000.5L;
    el.q = 0.5871;
    el.e = 0.9671;
    el.i_grad = 162.3;
    el.Knoten_grad = 58.1;
    el.Perihel_grad = 111.5;
    el.H = 5.5;
    el.K = 8.0;
    return el;
}

inline std::string Zellen(lines::Zeilenauftrag a, const werte::Spaltenwahl& wahl) {
    a.bedarf = werte::ZeilenBedarf(wahl, *a.objekt.Daten());
    const std::optional<werte::Zeilenwerte> w = lines::EphemeridenZeile(a);
    return w ? text::Zellen(wahl, a.objekt, *w) : std::string();
}

}  // namespace testhilfe
