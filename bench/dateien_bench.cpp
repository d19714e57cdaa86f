// What durability costs: the report written, flushed to the disk and renamed
// (the program's way), against the same system calls without the two syncs.
// Run it in a directory on the disk the reports go to: the figures are those
// of that file system (a tmpfs syncs for free).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/dateien.h"

namespace {

// The size of a default report (18 KB): lines of 100 bytes.
constexpr int kZeilen = 180;
const std::string kZeile(98, 'x');

std::string ArbeitsVerzeichnis() {
    static std::string verz;
    if (verz.empty()) {
        // ZYL_BENCH_DIR chooses the file system; the current directory otherwise
        const char* wahl = std::getenv("ZYL_BENCH_DIR");
        std::string muster = std::string(wahl ? wahl : ".") + "/zyl_dauer_XXXXXX";
        if (::mkdtemp(muster.data()) == nullptr) std::abort();
        verz = muster;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(verz, ec);
        });
    }
    return verz;
}

void BM_BerichtMitSync(benchmark::State& state) {
    const std::string ziel = ArbeitsVerzeichnis() + "/ZylMarek.htm";
    for (auto _ : state) {
        platform::AusgabeDatei datei;
        bool gut = datei.Erzeugen(ziel).ok();
        for (int k = 0; k < kZeilen; ++k) gut = datei.ZeileSchreiben(kZeile).ok() && gut;
        if (!datei.Schliessen().ok() || !gut) std::abort();
    }
}
BENCHMARK(BM_BerichtMitSync)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same steps (unnamed file, one write, link, rename) without fdatasync and fsync.
void BM_BerichtOhneSync(benchmark::State& state) {
    const std::string verz = ArbeitsVerzeichnis();
    std::string inhalt;
    for (int k = 0; k < kZeilen; ++k) inhalt += kZeile + "\r\n";
    for (auto _ : state) {
        const int d = ::open(verz.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int fd = ::openat(d, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
        if (d < 0 || fd < 0 || ::write(fd, inhalt.data(), inhalt.size()) != ssize_t(inhalt.size())) std::abort();
        const std::string quelle = "/proc/self/fd/" + std::to_string(fd);
        if (::linkat(AT_FDCWD, quelle.c_str(), d, ".zylmarek.bench", AT_SYMLINK_FOLLOW) != 0) std::abort();
        ::close(fd);
        if (::renameat(d, ".zylmarek.bench", d, "ZylMarek.htm") != 0) std::abort();
        ::close(d);
    }
}
BENCHMARK(BM_BerichtOhneSync)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
