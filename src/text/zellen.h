#pragma once

#include <string>

#include "text/form.h"
#include "werte/zeilenwerte.h"

// The writers of a line's cells, each from the line's record of values
// (werte/zeilenwerte.h). Each writer appends one cell with its leading
// blanks, which are the separation from the cell before; the column table
// (spalten.h) says which cells a line has. A number that does not fit its
// cell with that separation, and a value that is no finite number, give the
// cell's blanks instead: a cell never leaves its width.

namespace text {

using ZellenSchreiber = void (*)(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);

// "So " / "11.07.2004" / " 13h 0m" in the line's zone
void ZelleWochentag(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
void ZelleDatum(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
void ZelleUhrzeit(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
// "    7h 24.2m" right ascension, hour angle; "  +22°  2'" declination
void ZelleRektaszension(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
void ZelleStundenwinkel(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
void ZelleDeklination(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
// "    109° 31'  - 0°  0'" ecliptic; azimuth and altitude
void ZelleEkliptik(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
void ZelleHorizont(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
// "   4h26m 12h37m 20h47m"; " 3h40m 21h33m" (the twilight search)
void ZelleAufKulmUnt(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
void ZelleDaemmerung(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
// "  -0.36" phase value; "   -5.4" age [d]; "   22.1" elongation [deg]
void ZellePhase(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
void ZelleAlter(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
void ZelleElongation(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
// "  1.01662" [AU], the Moon "   400782" [km]
void ZelleEntfernung(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
// "  -0.02" magnitude; "  1887.9" diameter ["]; "   38.1" Saturn's ring ["].
// A magnitude not known, and the diameter of a body of orbital elements,
// are blanks of the cell's width.
void ZelleHelligkeit(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
void ZelleDurchmesser(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
void ZelleRing(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
// "   67.3 " phase angle [deg]; "  15.3    5.7   95.1" position angle,
// latitude of the Earth, central meridian (Jupiter: both systems) [deg];
// for a body of orbital elements the latter are blanks of their width
void ZellePhasenwinkel(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
void ZellePhysEph(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
// "   52.3  307.6" azimuths of rise and set [deg]; "  -----" without the event
void ZelleLaufAzimut(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
// " 16h31m" the Sun's day length (rise to set, StundenOben), "  16:31" in the
// 24-hour and 12-hour formats (a duration, not a time of day); "  immer",
// "    nie" ("always", "never") for the polar day and night; "  -----"
// when the date has neither a rise nor a set
void ZelleTageslaenge(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
// "  3h58m  4h58m 20h19m 21h19m" the golden hour, morning begin and end,
// evening begin and end; the same for the blue hour; "-----" where the Sun
// does not cross that bound on the date
void ZelleGoldeneStunde(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
void ZelleBlaueStunde(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
// "    63" illuminated fraction of the disc [%]
void ZelleBeleuchtung(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
// " zunehmende Sichel" the Moon's phase in words, left-aligned in 17
// characters after the blank ("waxing crescent" in English)
void ZellePhasenname(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
// "   12.3" days since the last new Moon
void ZelleMondalterTage(std::string& zeile, const werte::Zeilenwerte& w, const Textform& form);
// The phase's name in the language: "zunehmende Sichel", "waxing crescent".
const char* PhasennameText(astro::Mondphasenname name, Sprache sprache);

// The header texts of those cells, in the cells' widths.
std::string KopfLaufAzimut(const Textform& form);
std::string KopfTageslaenge(const Textform& form);
std::string KopfGoldeneStunde(const Textform& form);
std::string KopfBlaueStunde(const Textform& form);

}  // namespace text
