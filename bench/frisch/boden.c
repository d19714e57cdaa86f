/* The floor of a fresh run: the least a program can do to put a finished
 * report into place. It reads the finished bytes from standard input (the
 * benchmark hands it the report that zylmarek wrote for the same settings)
 * and does the file work that zylmarek must do for that report, and nothing
 * else: no INI file, no clock, no astronomy, no formatting.
 *
 *   frisch_boden [--weg=temp|dauerhaft] [--rahmen START END] [--echo] ZIEL < BERICHT
 *
 * --weg=temp       (default) how the report is written today: look at the
 *                  target (a symbolic link is followed), create a private
 *                  temporary file beside it (mkstemp), give it the mode
 *                  0666 & ~umask, write, close, rename over the target.
 * --weg=dauerhaft  a durable write: an unnamed file in the target's directory
 *                  (O_TMPFILE), write, fdatasync, give it a name (linkat),
 *                  rename over the target, fsync of the directory.
 * --rahmen S E     try to open the start and end file as the report does
 *                  (read and discarded when present: their bytes are already
 *                  part of the finished report).
 * --echo           the report's lines on standard output with LF endings,
 *                  as EchoOutput=1 gives them.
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

/* The whole of standard input. */
static char* AllesLesen(size_t* laenge) {
    size_t platz = 1 << 16, n = 0;
    char* p = malloc(platz);
    if (p == NULL) Fehler("malloc", "-");
    for (;;) {
        if (n == platz) {
            platz *= 2;
            p = realloc(p, platz);
            if (p == NULL) Fehler("realloc", "-");
        }
        const ssize_t r = read(0, p + n, platz - n);
        if (r < 0) {
            if (errno == EINTR) continue;
            Fehler("read", "-");
        }
        if (r == 0) break;
        n += (size_t)r;
    }
    *laenge = n;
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
    int dauerhaft = 0, echo = 0, i = 1;
    const char *start = NULL, *ende = NULL;
    for (; i < argc && strncmp(argv[i], "--", 2) == 0; ++i) {
        if (strcmp(argv[i], "--weg=temp") == 0) {
            dauerhaft = 0;
        } else if (strcmp(argv[i], "--weg=dauerhaft") == 0) {
            dauerhaft = 1;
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
        fputs("Aufruf: frisch_boden [--weg=temp|dauerhaft] [--rahmen START END] [--echo] ZIEL < BERICHT\n",
              stderr);
        return 2;
    }
    size_t n = 0;
    char* bericht = AllesLesen(&n);
    char ziel[PATH_MAX];
    ZielAufloesen(argv[i], ziel, sizeof ziel);
    if (start != NULL) RahmenLesen(start);
    if (dauerhaft) {
        DauerhaftSchreiben(ziel, bericht, n);
    } else {
        TempSchreiben(ziel, bericht, n);
    }
    if (ende != NULL) RahmenLesen(ende);
    if (echo) Echo(bericht, n);
    free(bericht);
    return 0;
}
