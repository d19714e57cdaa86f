#pragma once

// The system clock as local wall-clock time. When SOURCE_DATE_EPOCH is set to a
// Unix time, that instant read as UTC wall-clock time is the clock instead.

namespace platform {

struct Uhrzeit {
    int jahr, monat, tag;
    int stunde, minute, sekunde, hundertstel;
};

Uhrzeit UhrLesen();

}  // namespace platform
