#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Files of the run. No function here ends the program: a failing file
// operation returns a status with its message (naming the file, shown as
// Sichtbar shows it, and the system's error text and number), in the language
// of the messages; the caller decides to end the run.
//
// Links. A symbolic link met on the way to a file (the report, the INI, a start
// or end file; at the last component, link after link, and among the
// directories named on the way) is followed only when it belongs to the user
// of the run or to root, or when the directory holding it belongs to the user
// of the run or to root and no one else may write it (no write permission for
// its group or for others). Otherwise it is refused: another user could have
// planted it, or could turn it elsewhere, to make the run read or overwrite a
// file of his choice. The rule is stricter than the kernel's for sticky
// directories, and holds whatever the kernel's own setting is.

namespace platform {

// Writes the message (through Nachricht), removes a named temporary report and
// ends the program with status 1. For the report's layer, which decides that a
// failure ends the run.
[[noreturn]] void LaufAbbrechen(std::string_view meldung_utf8);

// The operations that file messages name.
enum class Vorgang { Oeffnen, Erzeugen, Schreiben, Lesen, Sichern, Schliessen, Umbenennen };

// "Fehler beim Erzeugen der Datei "name": <the system's text> (E/A-Fehler N)",
// or its English text; the system's text is the C library's.
std::string DateiFehlerText(const std::string& datei, Vorgang was, int fehlernummer);
// The same with a reason of the program's own (UTF-8) after the colon.
std::string DateiFehlerText(const std::string& datei, Vorgang was, std::string_view grund);

// The outcome of a file operation: an empty message is success.
struct DateiStatus {
    std::string meldung;  // UTF-8, for Nachricht
    bool ok() const { return meldung.empty(); }
};

// Seconds a FIFO or character device as report may take no byte before the
// run gives up on it (a terminal on hold, a reader that does not read).
inline constexpr int kGeraetFristSek = 10;

// What a report name stands for, judged as the run judges it before it writes
// anything; --check shows the same judgement.
struct Berichtsziel {
    enum class Art {
        Neu,       // no file by that name: a new one is made
        Ersetzen,  // a regular file: replaced by the new report
        Strom,     // an open descriptor of the run: written into as it is, nothing replaced
        Geraet,    // a character device: written directly, with the deadline above
        Fehler,    // refused: the run ends with `meldung` before anything is written
    } art = Art::Fehler;
    std::string meldung;     // Fehler: the message the run ends with
    int strom = -1;          // Strom: the descriptor
    bool standard = false;   // Strom: it is standard output or standard error (the echo is dropped)
    bool geteilt = false;    // Neu, Ersetzen: another user may write the report's directory
};
// Where an output's name puts its file: its directory (device and inode)
// and its name there, links followed as the writing follows them.
struct AusgabeOrt {
    bool bekannt = false;  // the directory was found
    dev_t geraet = 0;
    ino_t knoten = 0;
    std::string name;
    bool zeichengeraet = false;  // the name is a character device (/dev/null), which may take several outputs
};
AusgabeOrt AusgabeOrtVon(const std::string& name);
// Whether the outputs named a and b (their places o_a, o_b) are one file:
// the same name, or the same name in the same directory, and no character device.
bool SelbeAusgabe(const std::string& a, const AusgabeOrt& o_a, const std::string& b, const AusgabeOrt& o_b);

// `eingaben`: the run's input files (INI as named, the INI it redirects to,
// start and end file). A report that is one of them (the same file, or the
// same name once links are followed) is refused: it would replace its own
// input. `schreibbar_pruefen`: also ask whether the directory may be written
// (the check; the run learns it from making the file).
Berichtsziel BerichtszielBeurteilen(const std::string& name, const std::vector<std::string>& eingaben,
                                    bool schreibbar_pruefen = true);

// The report file.
//  - A regular file (or a new name) is written to a temporary file in the same
//    directory, which only Schliessen gives the report's name: a failed or
//    killed run leaves an existing report untouched. The temporary file has no
//    name at all while it is written (O_TMPFILE), where the file system allows;
//    elsewhere it is ".zylmarek.XXXXXX", removed on every way out but SIGKILL.
//    Before the rename its data are flushed to the disk (fdatasync), after it
//    the directory (fsync). The new report keeps the mode, and where the run
//    may set them the owner and group, of the report it replaces; a new one
//    gets 0666 less the umask. In a directory that another user may write, a
//    report of another user is not passed on: the new one belongs to the run's
//    user and loses write permission for group and others (and set-id bits).
//  - A name that resolves to an open descriptor (/dev/stdout, /dev/stderr,
//    /dev/fd/N, /proc/self/fd/N, and any other name or link that leads to a
//    descriptor's entry in /proc) is written into as it is (appending where it
//    appends), nothing is renamed; when it is standard output or error the
//    echo on standard output is dropped.
//  - A character device is written directly, without blocking: when it takes
//    no byte for kGeraetFristSek seconds, the write fails. A FIFO, a socket,
//    a block device or a directory is refused.
class AusgabeDatei {
public:
    AusgabeDatei() = default;
    AusgabeDatei(const AusgabeDatei&) = delete;
    AusgabeDatei& operator=(const AusgabeDatei&) = delete;
    ~AusgabeDatei();  // drops the temporary file when Schliessen did not run

    // `eingaben` as for BerichtszielBeurteilen.
    [[nodiscard]] DateiStatus Erzeugen(const std::string& name, const std::vector<std::string>& eingaben = {});
    [[nodiscard]] DateiStatus Schreiben(std::string_view teil);
    // The same for a whole text, which is kept as it is while nothing else waits to be written.
    [[nodiscard]] DateiStatus Schreiben(std::string&& text);
    [[nodiscard]] DateiStatus ZeilenEnde();                          // CR LF
    [[nodiscard]] DateiStatus ZeileSchreiben(std::string_view zeile);  // the line and CR LF
    // Writes out and gives the temporary file the report's name. A failure of
    // the directory's sync after the rename says that the new report is in
    // place but may not survive a crash.
    [[nodiscard]] DateiStatus Schliessen();
    // Several files closed as one step, sharing their directories' syncs:
    // first every file is written out and flushed to the disk (a failure here
    // leaves every old file as it was: the run's temporary files are removed
    // by the destructors or LaufAbbrechen), then all are renamed, in the order
    // given, then each directory is synced once. A failed rename leaves the
    // files before it new and the rest old. The first failure is the status.
    [[nodiscard]] static DateiStatus AlleSchliessen(std::span<AusgabeDatei* const> dateien);

private:
    enum class Art { Keine, TempOhneName, TempMitName, Direkt, Strom };
    DateiStatus Sichern();
    DateiStatus Einsetzen();
    DateiStatus PufferLeeren();
    DateiStatus AllesSchreiben(const char* daten, std::size_t n);
    DateiStatus TempAnlegen(const struct stat* alt, bool geteilt);

    Art art_ = Art::Keine;
    std::string name_;  // as the settings gave it, for messages
    std::string ziel_;  // file name of the report within its directory
    std::string temp_;  // name of the temporary file within the directory, once it has one
    int verz_ = -1;     // the report's directory
    int fd_ = -1;
    int platz_ = -1;             // the signals' slot of the named temporary file
    bool bereit_ = false;        // flushed and named, the rename to come
    bool verz_sichern_ = false;  // renamed, the directory's sync to come
    std::string puffer_;
};

// How opening an input file (the INI, a start or end file) ended.
struct EingabeOeffnung {
    enum class Ergebnis {
        Offen,       // fd: a regular file open for reading; the caller closes it
        Fehlt,       // does not exist (ENOENT, ENOTDIR)
        KeineDatei,  // a directory, device, FIFO or socket: counts as missing
        Verweigert,  // a link that the rule above does not follow
        Fremd,       // a file of another user in a directory another user may write
        Fehler,      // any other failure; fehlernummer holds the errno
    } ergebnis = Ergebnis::Fehlt;
    int fd = -1;
    int fehlernummer = 0;
    dev_t geraet = 0;  // Offen: identity and size of the file
    ino_t inode = 0;
    std::uint64_t groesse = 0;
};
// Opens the name (relative to the working directory) for reading, following
// links by the rule above, without waiting on a FIFO. `fremde_verweigern`
// (start and end files, copied into the page as they are): a regular file
// that belongs neither to the run's user nor to root, in a directory that
// fails the rule for links above, is refused (Fremd): another user may have
// planted it there.
EingabeOeffnung EingabeOeffnen(const std::string& name, bool fremde_verweigern = false);
// The message for an opening that ended in Verweigert, Fremd or Fehler.
std::string EingabeFehlerText(const std::string& name, const EingabeOeffnung& o);

// A start or end file, copied line by line.
class EingabeDatei {
public:
    EingabeDatei() = default;
    EingabeDatei(const EingabeDatei&) = delete;
    EingabeDatei& operator=(const EingabeDatei&) = delete;
    ~EingabeDatei();

    // Opens for reading (refusing a planted file, see EingabeOeffnen). FALSE
    // in `offen` (and no message) when the file does not exist (ENOENT,
    // ENOTDIR) or is not a regular file (a directory, a device, a FIFO): such
    // a file counts as missing. Any other failure (no permission, too many
    // open files, a refused link or file) is the status.
    [[nodiscard]] DateiStatus Oeffnen(const std::string& name, bool& offen);
    // The file's lines (split at LF; a CR before the LF or at the end is
    // dropped; an empty file is one empty line, a last LF opens no new line),
    // each as pieces of at most kKopierStueck bytes to `teil` (none for an
    // empty line) and then `zeilenende`. Memory stays bounded whatever the
    // lines' length. At most as many bytes as the file had when it was opened
    // are read, so a file that grows meanwhile (the run's own log) ends. A
    // read error is the status; a file that shrank meanwhile leaves its
    // warning in `warnung` (empty otherwise).
    [[nodiscard]] DateiStatus ZeilenKopieren(const std::function<void(std::string_view)>& teil,
                                             const std::function<void()>& zeilenende, std::string& warnung);
    [[nodiscard]] DateiStatus Schliessen();

private:
    std::string name_;
    int fd_ = -1;
    std::uint64_t groesse_ = 0;  // bytes at the time of opening
};

inline constexpr std::size_t kKopierStueck = std::size_t{64} * 1024;

// $XDG_CONFIG_HOME when it is set to an absolute path, else $HOME/.config when
// HOME is set and not empty, else nullopt (no configuration directory): the
// directory that the INI redirection's "UseWinDir" points to.
std::optional<std::string> KonfigVerzeichnis();

}  // namespace platform
