#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "report/werteformen.h"
#include "settings/einstellungen.h"

// The start and end files as templates (key Vorlage): every {{name}} in them
// is replaced by a value of the first table, named as the JSON document names
// its fields: site.name, date, time, instant, utc_offset_hours, <id>.<field>
// of each shown body (sun.rise, moon.phase, ...), twilight.<name>.<field>
// (twilight.astronomical.end); on a period page period.first and period.last
// (its dates as the JSON writes them), period.name ("M\xE4rz 2027", as its
// headings) and period.zones ("MEZ bzw. MESZ"). Times of day in the report's
// Zeitformat, a missing event "-----", numbers as the JSON writes them, names in the
// report's character set; the Sun's golden_hour and blue_hour as their spans
// "7:45\u201310:02, 14:31\u201316:48" in the same times.

namespace report {

class Laufkontext;

class Vorlagenwerte {
public:
    // The values of the run's first table (its bodies computed once more, with
    // every quantity they have).
    explicit Vorlagenwerte(const Laufkontext& lauf);
    // The same from collected values; the first table of s (none: only the site).
    Vorlagenwerte(const Wertesammlung& s, const settings::EinstellungsSatz& e);

    // The value of a name, or nullptr for a name not known.
    const std::string* Wert(const std::string& name) const;

private:
    void Sammeln(const Wertesammlung& s, const settings::EinstellungsSatz& e);
    std::map<std::string, std::string> werte_;
};

// Replaces the placeholders of one line of the file `datei` (line number
// zeile, 1-based). An unknown name, a {{ without its }} on the line, and a {{
// inside a placeholder give a warning each in `warnungen` (file, line, the
// placeholder) and stay as written. The start and end files are HTML in
// every form (the report is a page), so the values go in escaped for HTML
// text and quoted attributes (& < > " ' as character references).
std::string PlatzhalterErsetzen(std::string_view text, const Vorlagenwerte& werte, const std::string& datei,
                                std::uint32_t zeile, std::vector<std::string>& warnungen);

}  // namespace report
