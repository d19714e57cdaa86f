#pragma once

// The one scratch-directory helper of the tests and benchmarks: a fresh
// directory below the system's temporary directory, removed with the object.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

class Kratzverzeichnis {
public:
    explicit Kratzverzeichnis(const char* vorsatz = "zyl") {
        std::string muster = (std::filesystem::temp_directory_path() / (std::string(vorsatz) + "_XXXXXX")).string();
        if (::mkdtemp(muster.data()) == nullptr) std::abort();
        pfad_ = std::filesystem::canonical(muster).string();
    }
    ~Kratzverzeichnis() {
        std::error_code ec;
        // a test may have made the directory read-only
        std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ec);
        std::filesystem::remove_all(pfad_, ec);
    }
    Kratzverzeichnis(const Kratzverzeichnis&) = delete;
    Kratzverzeichnis& operator=(const Kratzverzeichnis&) = delete;

    const std::string& pfad() const { return pfad_; }
    // A relative name below the directory; a name beginning with "/" as it is.
    std::string datei(const std::string& name) const { return name.front() == '/' ? name : pfad_ + "/" + name; }
    // Writes the bytes as they are.
    void schreiben(const std::string& name, const std::string& inhalt) const {
        std::ofstream(datei(name), std::ios::binary | std::ios::trunc) << inhalt;
    }
    std::string lesen(const std::string& name) const {  // "" when missing
        std::ifstream f(datei(name), std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    bool vorhanden(const std::string& name) const { return std::filesystem::exists(datei(name)); }
    std::vector<std::string> eintraege() const {  // names in the directory
        std::vector<std::string> namen;
        for (const auto& e : std::filesystem::directory_iterator(pfad_)) namen.push_back(e.path().filename());
        return namen;
    }

private:
    std::string pfad_;
};
