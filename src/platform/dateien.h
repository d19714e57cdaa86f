#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Files of the run. Every failure of a file operation that the run cannot do
// without ends the program at once: a German message naming the file and the
// system's error text and number on standard error, exit status 1, an earlier
// report left as it was.
//
// Links. A symbolic link at a file name (the report, the INI, a start or end
// file) is followed only where following it is safe in a shared directory:
// when the directory holding the link is not both sticky and writable by
// everyone, or the link belongs to the user of the run or to the directory's
// owner. Otherwise the run ends with a message (another user may have planted
// the link to make the run read or overwrite a file of its choice). The rule
// holds whatever the kernel's own setting for it is; it applies to every link
// met at the last component of the name, link after link, and to links among
// the directories named on the way to it.

namespace platform {

// Writes the message (through Nachricht), removes a named temporary report and
// ends the program with status 1.
[[noreturn]] void LaufAbbrechen(std::string_view meldung_utf8);
// The message for a failed file operation: `was` is the German noun of the
// operation ("Erzeugen", "Lesen", ...), the number the system's errno.
[[noreturn]] void DateiFehler(const std::string& datei, std::string_view was, int fehlernummer);

// The report file.
//  - A regular file (or a new name) is written to a temporary file in the same
//    directory, which only Schliessen gives the report's name: a failed or
//    killed run leaves an existing report untouched. The temporary file has no
//    name at all while it is written (O_TMPFILE), where the file system allows;
//    elsewhere it is ".zylmarek.XXXXXX", removed on every way out but SIGKILL.
//    Before the rename its data are flushed to the disk (fdatasync), after it
//    the directory (fsync). The new report keeps the mode, and where the run
//    may set them the owner and group, of the report it replaces; a new one
//    gets 0666 less the umask.
//  - /dev/stdout, /dev/stderr, /dev/stdin, /dev/fd/N and /proc/self/fd/N (also
//    reached through links) name the open descriptor: the report is written
//    into it as it is (appending where it appends), nothing is renamed; when
//    it is standard output or error the echo on standard output is dropped.
//  - A character device, FIFO or socket is written directly; a FIFO without a
//    reader is an error (no waiting). A block device or a directory is an error.
class AusgabeDatei {
public:
    AusgabeDatei() = default;
    AusgabeDatei(const AusgabeDatei&) = delete;
    AusgabeDatei& operator=(const AusgabeDatei&) = delete;
    ~AusgabeDatei();  // drops the temporary file when Schliessen did not run

    void Erzeugen(const std::string& name);  // ends the run on failure
    void Schreiben(std::string_view teil);
    void ZeilenEnde();                          // CR LF
    void ZeileSchreiben(std::string_view zeile);  // the line and CR LF
    void Schliessen();  // write out, and give the temporary file the report's name

private:
    enum class Art { Keine, TempOhneName, TempMitName, Direkt, Strom };
    void PufferLeeren();
    void TempAnlegen(const struct stat* alt);

    Art art_ = Art::Keine;
    std::string name_;  // as the settings gave it, for messages
    std::string ziel_;  // file name of the report within its directory
    std::string temp_;  // name of the temporary file within the directory, once it has one
    int verz_ = -1;     // the report's directory
    int fd_ = -1;
    std::string puffer_;
};

// A start or end file, copied line by line.
class EingabeDatei {
public:
    EingabeDatei() = default;
    EingabeDatei(const EingabeDatei&) = delete;
    EingabeDatei& operator=(const EingabeDatei&) = delete;
    ~EingabeDatei();

    // Opens for reading. FALSE (and nothing reported) when the file does not
    // exist (ENOENT, ENOTDIR) or is not a regular file (a directory, a device,
    // a FIFO): such a file counts as missing. Any other failure (no permission,
    // too many open files, a refused link) ends the run.
    bool Oeffnen(const std::string& name);
    // The file's lines (split at LF; a CR before the LF or at the end is
    // dropped; an empty file is one empty line, a last LF opens no new line),
    // each as pieces of at most kKopierStueck bytes to `teil` (none for an
    // empty line) and then `zeilenende`. Memory stays bounded whatever the
    // lines' length. At most as many bytes as the file had when it was opened
    // are read, so a file that grows meanwhile (the run's own log) ends. A
    // read error ends the run.
    void ZeilenKopieren(const std::function<void(std::string_view)>& teil,
                        const std::function<void()>& zeilenende);
    void Schliessen();

private:
    std::string name_;
    int fd_ = -1;
    std::uint64_t groesse_ = 0;  // bytes at the time of opening
};

inline constexpr std::size_t kKopierStueck = std::size_t{64} * 1024;

// How opening an input file (the INI, a start or end file) ended.
struct EingabeOeffnung {
    enum class Ergebnis {
        Offen,       // fd: a regular file open for reading; the caller closes it
        Fehlt,       // does not exist (ENOENT, ENOTDIR)
        KeineDatei,  // a directory, device, FIFO or socket: counts as missing
        Verweigert,  // a link that the rule above does not follow
        Fehler,      // any other failure; fehlernummer holds the errno
    } ergebnis = Ergebnis::Fehlt;
    int fd = -1;
    int fehlernummer = 0;
    dev_t geraet = 0;  // Offen: identity and size of the file
    ino_t inode = 0;
    std::uint64_t groesse = 0;
};
// Opens the name (relative to the working directory) for reading, following
// links by the rule above, without waiting on a FIFO.
EingabeOeffnung EingabeOeffnen(const std::string& name);
// Ends the run with the message for an opening that ended in Verweigert or Fehler.
[[noreturn]] void EingabeFehler(const std::string& name, const EingabeOeffnung& o);

// $XDG_CONFIG_HOME when it is set to an absolute path, else $HOME/.config when
// HOME is set and not empty, else nullopt (no configuration directory): the
// directory that the INI redirection's "UseWinDir" points to.
std::optional<std::string> KonfigVerzeichnis();

}  // namespace platform
