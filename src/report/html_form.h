#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "astro/koerper.h"
#include "astro/konstanten.h"
#include "settings/einstellungen.h"
#include "werte/darstellung.h"
#include "werte/spalten.h"
#include "werte/zeilenwerte.h"

// The tables as HTML (Format=HTML): each table a <table class="zylmarek ...">
// with its block heading as <caption>, a <thead> of column headers and one
// row per body line, its name as the row's header; every cell has the class
// of its column, every row the class of its body, and every time of day is a
// <time> of the printed minute with its offset. The columns of a table are
// those its lines show (the switches of each body's section); a line without
// a column has an empty cell there. The run hands over every body line it
// writes; the tables are written at the end, in UTF-8.

namespace report {

struct Tafelzustand;

// Objekte: a row per body; Daemmerung: a row per depth; Tage: a body's
// block of a period page, a row per date (its date as the row's header);
// Roh: a table given as its lines.
enum class HtmlTafelart : uint8_t { Objekte, Daemmerung, Tage, Roh };

class HtmlTafeln {
public:
    explicit HtmlTafeln(const settings::EinstellungsSatz& e);

    // A new table begins; titel: the lines of its block heading, the report's
    // own text (Windows-1252, names in UTF-8), without markup.
    void TafelBeginnen(HtmlTafelart art, std::vector<std::string> titel);
    // A body line of the current table: its label as the fixed-width line
    // begins with it (blanks around it dropped; the comet gets its full
    // name), the object and switches of the line, its values.
    // folge: a continuation row of a period page (the further events of the
    // date above it; a missing one is an empty cell).
    void Zeile(const Tafelzustand& tafel, const std::string& etikett, const astro::Objekt& objekt,
               const werte::Spaltenwahl& wahl, const werte::Zeilenwerte& w, bool folge = false);
    // A table made elsewhere, as its lines (the report's own text,
    // Windows-1252, names in UTF-8): in its place among the others.
    void RoheTafel(std::vector<std::string> zeilen);
    // The lines of every table begun, UTF-8. A table without a line is left
    // out; its heading goes before the next table's.
    std::vector<std::string> Zeilen() const;

private:
    struct Reihe {
        std::string name;    // UTF-8, not escaped
        std::string klasse;  // the body's class, and the twilight's
        astro::Objekt objekt;
        werte::Spaltenwahl wahl;
        werte::Zeilenwerte werte;
        bool folge = false;
    };
    struct Tafel {
        HtmlTafelart art;
        std::vector<std::string> titel;  // UTF-8, not escaped
        std::vector<Reihe> reihen;
        std::vector<std::string> roh;  // HtmlTafelart::Roh: its lines, UTF-8
    };
    std::string komet_name_;  // UTF-8
    werte::Textform form_;    // the cells' times and the headers' language
    std::vector<Tafel> tafeln_;
};

// The text of a time of day in a cell, from the hours of local time the
// search gives [h]: "7h45m", "13h 5m"; "7:45"; "7:45 am" (to the nearest
// minute, as the fixed-width cells round it: text::UhrzeitText).
std::string UhrzeitText(double stunden, werte::Zeitformat z = werte::Zeitformat::Klassisch);
// The minute a cell prints as an HTML date and time with the zone's offset:
// "2027-01-03T07:45+01:00". stunden: the local time of day the cell prints
// [h]; jd: the instant [JD, UT], which picks the local date (the one whose
// printed minute lies nearest to it); zone [h east].
std::string HtmlZeitpunkt(astro::JulDatum jd, double stunden, float zone);
// Text for HTML: & < > " as references, every other byte as it is.
std::string HtmlText(std::string_view text);
// The same appended to aus.
void HtmlAnhaengen(std::string& aus, std::string_view text);

}  // namespace report
