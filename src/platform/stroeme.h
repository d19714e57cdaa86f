#pragma once

// The standard descriptors and the echo on standard output.

namespace platform {

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, so
// that no file the program opens later takes their number (a report opened as
// descriptor 1 would receive the echo). Called before anything else is
// opened; FALSE when /dev/null cannot be opened.
bool StandardDeskriptorenSichern();

// From here on, standard output (the echo of the report lines, the numeric
// library's messages, --help) is written through a watch: a closed pipe
// (EPIPE) ends the output silently, any other write error ends it and is
// remembered for StandardAusgabeAbschliessen. A terminal stays line-buffered.
void StandardAusgabeUeberwachen();

// Everything written to standard output from now on is dropped: the report
// itself goes to standard output or standard error.
void StandardAusgabeAbschalten();

// Flushes standard output. FALSE, after a message naming the system's error,
// when a write to it failed for another reason than a closed pipe.
bool StandardAusgabeAbschliessen();

}  // namespace platform
