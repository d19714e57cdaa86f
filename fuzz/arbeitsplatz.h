#pragma once

// The private directory of a fuzz target. The program reads and writes its
// files in the current directory, so each input runs inside a fresh temporary
// directory; libFuzzer's own files (inputs, corpus, artifacts) keep the
// directory the target was started in, as relative paths on its command line
// expect.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/kratzverzeichnis.h"

namespace fuzz {

struct Arbeitsplatz {
    std::unique_ptr<Kratzverzeichnis> kratz;  // removed when the process ends
    std::string verz;  // the private directory
    int heimat = -1;   // descriptor of the directory the target was started in
};

inline Arbeitsplatz& Platz() {
    static Arbeitsplatz p;
    return p;
}

// Called from LLVMFuzzerInitialize: makes the directory (removed at exit) and,
// unless the command line names one, sets libFuzzer's artifact prefix to the
// start directory, since a crash is written while the input runs in the
// private one.
inline void ArbeitsplatzAnlegen(int* argc, char*** argv, const char* name) {
    Arbeitsplatz& p = Platz();
    p.heimat = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (p.heimat < 0) std::abort();
    p.kratz = std::make_unique<Kratzverzeichnis>(name);
    p.verz = p.kratz->pfad();

    for (int k = 1; k < *argc; ++k)
        if (std::strncmp((*argv)[k], "-artifact_prefix=", 17) == 0) return;
    static std::string praefix = "-artifact_prefix=" + std::filesystem::current_path().string() + "/";
    static char** neu = new char*[std::size_t(*argc) + 2];
    for (int k = 0; k < *argc; ++k) neu[k] = (*argv)[k];
    neu[*argc] = praefix.data();
    neu[*argc + 1] = nullptr;
    ++*argc;
    *argv = neu;
}

// Runs the current input inside the private directory.
class ImArbeitsplatz {
public:
    ImArbeitsplatz() {
        if (::chdir(Platz().verz.c_str()) != 0) std::abort();
    }
    ~ImArbeitsplatz() {
        if (::fchdir(Platz().heimat) != 0) std::abort();
    }
    ImArbeitsplatz(const ImArbeitsplatz&) = delete;
    ImArbeitsplatz& operator=(const ImArbeitsplatz&) = delete;
};

}  // namespace fuzz
