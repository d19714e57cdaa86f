#pragma once

#include <cstddef>
#include <string>

#include "astro/koerper.h"
#include "text/form.h"
#include "werte/spalten.h"
#include "werte/zeilenwerte.h"

// The text pass of a table line: the column header and the cells, both from
// one table of cells (each with the switches that show it, its header text
// and its writer, in the line's order), so that each header text stands above
// its cell in the fixed-width block. The values come from the line's record.

namespace text {

inline constexpr const char* kZeileZuLang = "Zeile zu Lang";
// The header's text for a line too long, in the report's language.
constexpr const char* ZeileZuLang(Sprache s) { return Wort(s, kZeileZuLang, "Line too long"); }
inline constexpr std::size_t kZeilenGrenze = 255;  // length limit of a report line string

// The header texts of the cells that the switches show for the object, for
// the zone of the time column [h east] (mez_namen: ZoneEinordnen; NaN: the
// times are of more than one zone, and the header names none); "Zeile zu
// Lang" (ZeileZuLang of the form's language) when they reach 255 characters. form: the language of the labels
// (each language's in widths of its own) and the width of the times.
std::string KopfZeile(const werte::Spaltenwahl& wahl, const astro::Objekt& objekt, float zone,
                      bool mez_namen = true, const Textform& form = {});
// The cells of the line with the values w, in the same order.
std::string Zellen(const werte::Spaltenwahl& wahl, const astro::Objekt& objekt, const werte::Zeilenwerte& w,
                   const Textform& form = {});

}  // namespace text
