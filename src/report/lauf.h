#pragma once

// One run: settings, report file, frame, tables, end file. Returns the exit
// status (file errors end the program from inside with status 1).

namespace report {

int ProgrammLauf();

}  // namespace report
