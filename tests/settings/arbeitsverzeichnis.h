#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "kratzverzeichnis.h"

// A scratch directory (kratzverzeichnis.h) that is the current directory while
// the object lives, with a configuration directory "konfig" in it as
// $XDG_CONFIG_HOME. The previous directory and environment come back on
// destruction.
class ArbeitsVerzeichnis {
public:
    ArbeitsVerzeichnis() {
        vorher_ = std::filesystem::current_path();
        std::filesystem::current_path(verz_.pfad());
        std::filesystem::create_directory(Konfig());
        Setzen("XDG_CONFIG_HOME", Konfig());
    }
    ~ArbeitsVerzeichnis() {
        std::error_code fehler;
        std::filesystem::current_path(vorher_, fehler);
        for (auto it = alt_.rbegin(); it != alt_.rend(); ++it) {
            if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else ::unsetenv(it->first.c_str());
        }
    }
    ArbeitsVerzeichnis(const ArbeitsVerzeichnis&) = delete;
    ArbeitsVerzeichnis& operator=(const ArbeitsVerzeichnis&) = delete;

    const std::string& Pfad() const { return verz_.pfad(); }
    std::string Konfig() const { return verz_.pfad() + "/konfig"; }

    // Writes the bytes as they are (relative names are below Pfad()).
    void Schreiben(const std::string& name, const std::string& inhalt) const { verz_.schreiben(name, inhalt); }

    // Sets an environment variable for the object's lifetime.
    void Setzen(const std::string& name, const std::string& wert) {
        const char* alt = ::getenv(name.c_str());
        alt_.emplace_back(name, alt ? std::optional<std::string>(alt) : std::nullopt);
        ::setenv(name.c_str(), wert.c_str(), 1);
    }

private:
    Kratzverzeichnis verz_;  // removed after the current directory has been restored
    std::filesystem::path vorher_;
    std::vector<std::pair<std::string, std::optional<std::string>>> alt_;
};
