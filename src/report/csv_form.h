#pragma once

#include <string>

#include "report/werteformen.h"

// The run's values as CSV (RFC 4180, UTF-8, CR LF): a header row, then one
// row per body and table with the fields and units of the JSON document
// (json_form.h); each event as its local time "HH:MM" (or the word of why
// there is none) and its ISO 8601 instant in the column beside it (on a
// period page a second event of the date after the first, joined by ";"). A
// quantity the body has not is an empty field.

namespace report {

std::string CsvText(const Wertesammlung& s);
// The sky events (CSVfile with "-ereignisse" before the extension): one row per event with its kind, its
// instant (ISO 8601 with the offset of the zone then), local time "HH:MM",
// bodies (ids, blank-separated), text and the figures of the JSON document;
// a figure the kind has not is an empty field. Empty without the block.
std::string CsvEreignisText(const Wertesammlung& s);
// A period page's twilight beside it (CSVfile with "-daemmerung" before the
// extension): one row per date, the begin and end of each twilight as the
// events above.
std::string DaemmerungsCsvText(const Wertesammlung& s);
// A period page's night table beside it (CSVfile with "-naechte" before the
// extension): one row per night (naechte_tafel.h, NaechteCsv).
std::string NaechteCsvText(const Wertesammlung& s);

}  // namespace report
