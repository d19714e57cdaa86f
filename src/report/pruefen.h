#pragma once

#include <string>

// The option --check: the INI read as a run would read it, its warnings on
// standard error, then the settings in effect on standard output (the INI
// file used, the site, date, time and zone of each table, the report, the
// start and end file and whether they exist and can be read). Nothing is
// written. A missing start or end file is listed, not warned about.

namespace report {

// The exit status: 0 when nothing was warned, 1 otherwise (also for what a run
// would end on: an INI, start or end file that exists but cannot be read, a
// report that cannot be made, a cut file name, an INI beyond the size limit,
// an INI named on the command line (ausdruecklich) that is missing).
int EinstellungenPruefen(const std::string& ini_name, bool ausdruecklich = false);

}  // namespace report
