/*
 * Starts a program or a shell command for the end-to-end tests and hands back its exit status and
 * output. Ausfuehren builds the environment and arguments, forks, and leaves both pipes to
 * RohreLesen, which drains them until they close or the deadline passes; only then is the child
 * waited for. Zeilen and SanitizerBericht examine the collected text, while Befehl takes the
 * shorter way through popen and has no time limit.
 */
#include "e2e/lauf_hilfe.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace e2e {

bool RohreLesen(pid_t pid, int aus_fd, int fehler_fd, Frist ende,
                std::string& aus, std::string& fehler) {
    // Both pipes are polled together: a child that fills one pipe while only the other is read
    // would block.
    pollfd fds[2] = {{aus_fd, POLLIN, 0}, {fehler_fd, POLLIN, 0}};
    int offen = 2;
    char puffer[65536];
    bool zeit = false;
    while (offen > 0) {
        // Taken anew each round, so the deadline bounds the whole run and not each wait. The cast
        // truncates: 0.6 ms left counts as 0 and ends the run.
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(ende - std::chrono::steady_clock::now());
        if (rest.count() <= 0) {
            zeit = true;
            ::kill(pid, SIGKILL);
            break;
        }
        if (::poll(fds, 2, static_cast<int>(rest.count())) < 0 && errno != EINTR) break;
        for (int k = 0; k < 2; ++k) {
            // A pipe whose writer has gone may report POLLHUP without POLLIN; the read then
            // returns 0 and the end is closed.
            if (fds[k].fd >= 0 && (fds[k].revents & (POLLIN | POLLHUP))) {
                const ssize_t n = ::read(fds[k].fd, puffer, sizeof puffer);
                if (n > 0) {
                    (k == 0 ? aus : fehler).append(puffer, static_cast<std::size_t>(n));
                } else {
                    ::close(fds[k].fd);
                    // poll skips negative descriptors, and the loop after this one does not close
                    // them again.
                    fds[k].fd = -1;
                    --offen;
                }
            }
        }
    }
    for (auto& f : fds)
        if (f.fd >= 0) ::close(f.fd);
    return zeit;
}

Ergebnis Ausfuehren(const std::string& dir, const std::vector<std::string>& args,
                    const std::vector<std::string>& extra_env, double zeitlimit_s,
                    long dateigrenze_bytes) {
    Ergebnis erg;
    int aus[2], fehl[2];
    if (::pipe(aus) != 0 || ::pipe(fehl) != 0) std::abort();
    std::vector<std::string> env;
    env.push_back("SOURCE_DATE_EPOCH=1734775200");
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "SOURCE_DATE_EPOCH=", 18) != 0) env.push_back(*e);
    }
    for (const std::string& e : extra_env) {
        // The name keeps its '=', so "LANG=C" replaces LANG but leaves LANGUAGE alone. Of two
        // entries with one name the later wins.
        const std::string name = e.substr(0, e.find('=') + 1);
        std::erase_if(env, [&](const std::string& v) { return v.rfind(name, 0) == 0; });
        env.push_back(e);
    }
    // These point into env, programm and args_kopie, which must stay unchanged until the execve.
    std::vector<char*> envp, argv;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string programm = ZYL_BINARY;
    argv.push_back(programm.data());
    std::vector<std::string> args_kopie = args;
    for (std::string& a : args_kopie) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(aus[1], 1);
        ::dup2(fehl[1], 2);
        const int null = ::open("/dev/null", O_RDONLY);
        ::dup2(null, 0);
        ::close(aus[0]);
        ::close(fehl[0]);
        // 126 and 127 reach the caller as ordinary exit statuses: directory not entered, program
        // not started.
        if (::chdir(dir.c_str()) != 0) ::_exit(126);
        // The ignored signal and the limit both survive execve.
        if (dateigrenze_bytes > 0) {
            // A full disk, simulated: writes past the limit fail with EFBIG.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit grenze{static_cast<rlim_t>(dateigrenze_bytes), static_cast<rlim_t>(dateigrenze_bytes)};
            ::setrlimit(RLIMIT_FSIZE, &grenze);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(aus[1]);
    ::close(fehl[1]);
    const auto ende = std::chrono::steady_clock::now() + std::chrono::duration<double>(zeitlimit_s);
    erg.zeit_ueberschritten = RohreLesen(pid, aus[0], fehl[0], ende, erg.aus, erg.fehler);
    int st = 0;
    ::waitpid(pid, &st, 0);
    // After a timeout the status is -1 even if the child managed to exit by itself.
    erg.status = (!erg.zeit_ueberschritten && WIFEXITED(st)) ? WEXITSTATUS(st) : -1;
    return erg;
}

std::vector<std::string> Zeilen(const std::string& inhalt) {
    std::vector<std::string> z;
    std::size_t pos = 0;
    while (pos < inhalt.size()) {
        // "a\r\n\r\nb\r\n" gives "a", "", "b"; empty input gives no lines.
        const std::size_t nl = inhalt.find("\r\n", pos);
        if (nl == std::string::npos) {
            ADD_FAILURE() << "last line without CR LF: " << inhalt.substr(pos, 80);
            z.push_back(inhalt.substr(pos));
            break;
        }
        const std::string zeile = inhalt.substr(pos, nl - pos);
        EXPECT_EQ(zeile.find('\n'), std::string::npos) << "bare LF in: " << zeile.substr(0, 80);
        z.push_back(zeile);
        pos = nl + 2;
    }
    return z;
}

bool SanitizerBericht(const Ergebnis& e) {
    for (const std::string* s : {&e.aus, &e.fehler}) {
        if (s->find("runtime error:") != std::string::npos || s->find("Sanitizer") != std::string::npos)
            return true;
    }
    return false;
}

Ausgabe Befehl(const std::string& befehl, bool mit_fehlern) {
    Ausgabe a{-1, ""};
    // The redirection is appended to the text, so in "a; b" it applies to b alone.
    FILE* p = ::popen((befehl + (mit_fehlern ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
    if (p == nullptr) return a;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) a.text.append(puffer, n);
    const int s = ::pclose(p);
    a.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return a;
}

}  // namespace e2e
