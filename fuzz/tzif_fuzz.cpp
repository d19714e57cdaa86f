// Fuzz target: the check of compiled zone files (platform::TzifZustaende) on
// arbitrary bytes, the file a hostile TZDIR or a damaged database can hold.
//
// Besides the sanitizers, the contract of an accepted file: at least one
// state, none with the offset -2^31 s or a NUL in its abbreviation, at most
// 256 types and the two of the rule string; and the same bytes with one more
// byte, or one byte fewer, are refused (the counts fix the file's length).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/zeitzone.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
    const std::string_view d(reinterpret_cast<const char*>(daten), groesse);
    const auto staende = platform::TzifZustaende(d);
    if (!staende) return 0;
    if (staende->empty() || staende->size() > 258) std::abort();
    for (const platform::ZonenStand& s : *staende)
        if (s.sekunden_ost == -2147483648L || s.kuerzel.find('\0') != std::string::npos) std::abort();
    if (platform::TzifZustaende(std::string(d) + '\n') || platform::TzifZustaende(d.substr(0, d.size() - 1)))
        std::abort();
    return 0;
}
