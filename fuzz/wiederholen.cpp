// Replays inputs through a fuzz target without libFuzzer: the ordinary test
// build compiles every fuzz target with this driver and runs the seed corpus
// and the kept regression inputs, so a target that no longer builds, or an
// input that fails again, shows in every test run and not only where clang
// and libFuzzer are at hand.
//
//   <target>_wiederholen FILE|DIRECTORY...
//
// Each file, and each regular file of a directory (in name order), is one
// input. Exit status 0 when all inputs ran, 1 when an argument cannot be read;
// a failing input aborts inside the target.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse);

namespace {

namespace fs = std::filesystem;

// Absolute, because the targets run each input in a directory of their own.
bool EingabenSammeln(const char* argument, std::vector<fs::path>& eingaben) {
    std::error_code ec;
    const fs::path pfad = fs::absolute(argument, ec);
    if (ec) return false;
    if (fs::is_directory(pfad, ec)) {
        std::vector<fs::path> dateien;
        for (const fs::directory_entry& e : fs::directory_iterator(pfad, ec))
            if (e.is_regular_file(ec)) dateien.push_back(e.path());
        if (ec) return false;
        std::sort(dateien.begin(), dateien.end());
        eingaben.insert(eingaben.end(), dateien.begin(), dateien.end());
        return true;
    }
    if (!fs::is_regular_file(pfad, ec)) return false;
    eingaben.push_back(pfad);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> eingaben;
    for (int k = 1; k < argc; ++k) {
        if (!EingabenSammeln(argv[k], eingaben)) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[k]);
            return 1;
        }
    }
    const std::string programm = argv[0];
    LLVMFuzzerInitialize(&argc, &argv);
    for (const fs::path& p : eingaben) {
        std::ifstream f(p, std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "%s: cannot read %s\n", programm.c_str(), p.c_str());
            return 1;
        }
        const std::string daten{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(daten.data()), daten.size());
    }
    std::fprintf(stderr, "%s: %zu input(s) ran\n", programm.c_str(), eingaben.size());
    return 0;
}
