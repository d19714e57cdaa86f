/* The floor of a fresh run: the least a program can do to put a finished
 * report into place. It reads the finished bytes from standard input (the
 * benchmark hands it the report that zylmarek wrote for the same settings)
 * and does the file work that zylmarek must do for that report, and nothing
 * else: no INI file, no clock, no astronomy, no formatting.
 *
 *   frisch_boden [--weg=temp|dauerhaft|gemeinsam] [--rahmen START END] [--echo]
 *                [--datei ZIEL QUELLE]... ZIEL < BERICHT
 *
 * --weg=temp       (default) how the report is written today: look at the
 *                  target (a symbolic link is followed), create a private
 *                  temporary file beside it (mkstemp), give it the mode
 *                  0666 & ~umask, write, close, rename over the target.
 * --weg=dauerhaft  a durable write: an unnamed file in the target's directory
 *                  (O_TMPFILE), write, fdatasync, give it a name (linkat),
 *                  rename over the target, fsync of the directory.
 * --weg=gemeinsam  the durable write of several files that share their
 *                  directory's sync: every file unnamed, written and
 *                  fdatasync'ed first, then all linked, then renamed (the
 *                  data files, the report last), then one fsync a directory.
 * --rahmen S E     try to open the start and end file as the report does
 *                  (read and discarded when present: their bytes are already
 *                  part of the finished report).
 * --echo           the report's lines on standard output with LF endings,
 *                  as EchoOutput=1 gives them.
 * --datei Z Q      a data file: the finished bytes of the file Q written to
 *                  Z after the report, the same way (JSONfile, ICSfile,
 *                  CSVfile; the benchmark hands over the files zylmarek wrote).
 *
 * Each step is one function below, so the floor follows the program when its
 * way of writing changes. Exit status 0, or 1 with a message naming the step. */

#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static void Fehler(const char* schritt, const char* datei) {
    fprintf(stderr, "frisch_boden: %s %s: %s\n", schritt, datei, strerror(errno));
    exit(1);
}

/* The whole of an open file (standard input: the report). */
static char* AllesLesen(int fd, const char* name, size_t* laenge) {
    size_t platz = 1 << 16, n = 0;
    char* p = malloc(platz);
    if (p == NULL) Fehler("malloc", "-");
    for (;;) {
        if (n == platz) {
            platz *= 2;
            p = realloc(p, platz);
            if (p == NULL) Fehler("realloc", "-");
        }
        const ssize_t r = read(fd, p + n, platz - n);
        if (r < 0) {
            if (errno == EINTR) continue;
            Fehler("read", name);
        }
        if (r == 0) break;
        n += (size_t)r;
    }
    *laenge = n;
    return p;
}

/* The whole of a file (a data file's finished bytes). */
static char* DateiLesen(const char* name, size_t* laenge) {
    const int fd = open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fehler("open", name);
    char* p = AllesLesen(fd, name, laenge);
    close(fd);
    return p;
}

static void AllesSchreiben(int fd, const char* p, size_t n, const char* name) {
    while (n > 0) {
        const ssize_t w = write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            Fehler("write", name);
        }
        p += w;
        n -= (size_t)w;
    }
}

/* A start or end file: opened as the report opens it, read when regular. */
static void RahmenLesen(const char* name) {
    const int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char puffer[4096];
        while (read(fd, puffer, sizeof puffer) > 0) {
        }
    }
    close(fd);
}

/* The directory part of a path ("." without one). */
static void Verzeichnis(const char* pfad, char* dir, size_t platz) {
    const char* s = strrchr(pfad, '/');
    if (s == NULL) {
        snprintf(dir, platz, ".");
    } else if (s == pfad) {
        snprintf(dir, platz, "/");
    } else {
        snprintf(dir, platz, "%.*s", (int)(s - pfad), pfad);
    }
}

/* The target as the report resolves it: a symbolic link is replaced where it points. */
static void ZielAufloesen(const char* name, char* ziel, size_t platz) {
    struct stat st;
    if (lstat(name, &st) == 0 && S_ISLNK(st.st_mode) && realpath(name, ziel) != NULL) return;
    snprintf(ziel, platz, "%s", name);
}

static void TempSchreiben(const char* ziel, const char* p, size_t n) {
    char dir[PATH_MAX], temp[PATH_MAX + 32];
    Verzeichnis(ziel, dir, sizeof dir);
    snprintf(temp, sizeof temp, "%s/.zylmarek.XXXXXX", dir);
    const int fd = mkstemp(temp);
    if (fd < 0) Fehler("mkstemp", temp);
    const mode_t maske = umask(0);
    umask(maske);
    if (fchmod(fd, 0666 & ~maske) != 0) Fehler("fchmod", temp);
    AllesSchreiben(fd, p, n, temp);
    if (close(fd) != 0) Fehler("close", temp);
    if (rename(temp, ziel) != 0) Fehler("rename", ziel);
}

static void DauerhaftSchreiben(const char* ziel, const char* p, size_t n) {
    char dir[PATH_MAX], temp[PATH_MAX + 32], proc[64];
    Verzeichnis(ziel, dir, sizeof dir);
    const int fd = open(dir, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) Fehler("open O_TMPFILE", dir);
    AllesSchreiben(fd, p, n, dir);
    if (fdatasync(fd) != 0) Fehler("fdatasync", dir);
    snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd);
    for (unsigned versuch = 0;; ++versuch) {
        snprintf(temp, sizeof temp, "%s/.zylmarek.%ld.%u", dir, (long)getpid(), versuch);
        if (linkat(AT_FDCWD, proc, AT_FDCWD, temp, AT_SYMLINK_FOLLOW) == 0) break;
        if (errno != EEXIST || versuch > 100) Fehler("linkat", temp);
    }
    if (close(fd) != 0) Fehler("close", temp);
    if (rename(temp, ziel) != 0) Fehler("rename", ziel);
    const int dfd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) Fehler("open", dir);
    if (fsync(dfd) != 0) Fehler("fsync", dir);
    close(dfd);
}

/* Several files, each as DauerhaftSchreiben writes it, but in phases: all
 * written and flushed, all given a temporary name, all renamed in the order
 * given, then each directory synced once. */
enum { kMaxDateien = 8 };
struct Ausgabe {
    char ziel[PATH_MAX], dir[PATH_MAX], temp[PATH_MAX + 32];
    const char* p;
    size_t n;
    int fd;
};

static void GemeinsamSchreiben(struct Ausgabe* a, int anzahl) {
    char proc[64];
    for (int i = 0; i < anzahl; ++i) {
        Verzeichnis(a[i].ziel, a[i].dir, sizeof a[i].dir);
        a[i].fd = open(a[i].dir, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (a[i].fd < 0) Fehler("open O_TMPFILE", a[i].dir);
        AllesSchreiben(a[i].fd, a[i].p, a[i].n, a[i].dir);
        if (fdatasync(a[i].fd) != 0) Fehler("fdatasync", a[i].dir);
    }
    for (int i = 0; i < anzahl; ++i) {
        snprintf(proc, sizeof proc, "/proc/self/fd/%d", a[i].fd);
        for (unsigned versuch = 0;; ++versuch) {
            snprintf(a[i].temp, sizeof a[i].temp, "%s/.zylmarek.%ld.%d.%u", a[i].dir, (long)getpid(), i, versuch);
            if (linkat(AT_FDCWD, proc, AT_FDCWD, a[i].temp, AT_SYMLINK_FOLLOW) == 0) break;
            if (errno != EEXIST || versuch > 100) Fehler("linkat", a[i].temp);
        }
        if (close(a[i].fd) != 0) Fehler("close", a[i].temp);
    }
    for (int i = 0; i < anzahl; ++i)
        if (rename(a[i].temp, a[i].ziel) != 0) Fehler("rename", a[i].ziel);
    for (int i = 0; i < anzahl; ++i) {
        int schon = 0;
        for (int j = 0; j < i; ++j) schon = schon || strcmp(a[j].dir, a[i].dir) == 0;
        if (schon) continue;
        const int dfd = open(a[i].dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd < 0) Fehler("open", a[i].dir);
        if (fsync(dfd) != 0) Fehler("fsync", a[i].dir);
        close(dfd);
    }
}

/* The report's lines with LF instead of CR LF, in one write. */
static void Echo(const char* p, size_t n) {
    char* e = malloc(n + 1);
    if (e == NULL) Fehler("malloc", "-");
    size_t m = 0;
    for (size_t i = 0; i < n; ++i) {
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') continue;
        e[m++] = p[i];
    }
    AllesSchreiben(1, e, m, "-");
    free(e);
}

int main(int argc, char** argv) {
    int dauerhaft = 0, gemeinsam = 0, echo = 0, i = 1, daten = 0;
    const char *start = NULL, *ende = NULL;
    const char *daten_ziel[kMaxDateien], *daten_quelle[kMaxDateien];
    for (; i < argc && strncmp(argv[i], "--", 2) == 0; ++i) {
        if (strcmp(argv[i], "--weg=temp") == 0) {
            dauerhaft = 0;
        } else if (strcmp(argv[i], "--weg=dauerhaft") == 0) {
            dauerhaft = 1;
        } else if (strcmp(argv[i], "--weg=gemeinsam") == 0) {
            gemeinsam = 1;
        } else if (strcmp(argv[i], "--datei") == 0 && i + 2 < argc && daten + 1 < kMaxDateien) {
            daten_ziel[daten] = argv[++i];
            daten_quelle[daten++] = argv[++i];
        } else if (strcmp(argv[i], "--echo") == 0) {
            echo = 1;
        } else if (strcmp(argv[i], "--rahmen") == 0 && i + 2 < argc) {
            start = argv[++i];
            ende = argv[++i];
        } else {
            break;
        }
    }
    if (i + 1 != argc) {
        fputs("Aufruf: frisch_boden [--weg=temp|dauerhaft|gemeinsam] [--rahmen START END] [--echo]\n"
              "                    [--datei ZIEL QUELLE]... ZIEL < BERICHT\n",
              stderr);
        return 2;
    }
    size_t n = 0;
    char* bericht = AllesLesen(0, "-", &n);
    struct Ausgabe a[kMaxDateien];
    for (int d = 0; d < daten; ++d) {
        ZielAufloesen(daten_ziel[d], a[d].ziel, sizeof a[d].ziel);
        a[d].p = DateiLesen(daten_quelle[d], &a[d].n);
    }
    ZielAufloesen(argv[i], a[daten].ziel, sizeof a[daten].ziel);
    a[daten].p = bericht;
    a[daten].n = n;
    if (start != NULL) RahmenLesen(start);
    if (ende != NULL) RahmenLesen(ende);
    if (gemeinsam) {
        /* the data files renamed first, the report last */
        GemeinsamSchreiben(a, daten + 1);
    } else {
        /* the report first, then each data file on its own */
        for (int d = 0; d <= daten; ++d) {
            const struct Ausgabe* f = &a[d == 0 ? daten : d - 1];
            if (dauerhaft) {
                DauerhaftSchreiben(f->ziel, f->p, f->n);
            } else {
                TempSchreiben(f->ziel, f->p, f->n);
            }
        }
    }
    if (echo) Echo(bericht, n);
    for (int d = 0; d < daten; ++d) free((char*)a[d].p);
    free(bericht);
    return 0;
}
