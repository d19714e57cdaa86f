/* Runs fresh processes in turn and reports the medians: the measuring part of
 * frisch.sh.
 *
 *   frisch_laeufer RUNDEN AUFWAERMEN PLAN
 *
 * PLAN has one step per line, fields separated by single blanks (so no path
 * may contain one):
 *
 *   GRUPPE INI EINGABE PROGRAMM [ARGUMENT...]
 *
 * GRUPPE names what is measured (the first group named "boden" is the
 * reference of the ratios); INI is a file copied to zylmarek.ini in the
 * current directory just before the step starts, as a script that writes one
 * INI per date does ("-": none); EINGABE is the file on the step's standard
 * input ("-": /dev/null). Standard output goes to /dev/null, standard error
 * stays. Every group must have the same number of steps: step i of every group
 * is run next to step i of the others, the group that starts turning with each
 * step and each round, so that a drift of the machine falls on all alike.
 *
 * One round runs every step once; a group's time in a round is the sum over
 * its steps of the wall time from spawning to reaping (CLOCK_MONOTONIC) and of
 * the child's user + system CPU time (wait4). After AUFWAERMEN rounds that are
 * not counted, RUNDEN rounds are; printed are the medians over the rounds, per
 * round and per step, and the ratio to "boden". (No resident set: a child
 * spawned with vfork semantics is charged the parent's pages until its exec;
 * frisch.sh asks /usr/bin/time for it.) A step that exits with a status other
 * than 0 ends the measurement. */

#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

enum { kMaxGruppen = 16, kMaxArgumente = 32 };

typedef struct {
    char* ini;
    char* eingabe;
    char* argv[kMaxArgumente + 1];
} Schritt;

typedef struct {
    char* name;
    Schritt* schritte;
    size_t anzahl, platz;
    double *wand, *cpu; /* per counted round [s] */
} Gruppe;

static Gruppe g_gruppen[kMaxGruppen];
static int g_anzahl_gruppen;

static void Abbruch(const char* was, const char* wer) {
    fprintf(stderr, "frisch_laeufer: %s %s: %s\n", was, wer, errno != 0 ? strerror(errno) : "");
    exit(1);
}

static Gruppe* GruppeZu(const char* name) {
    for (int i = 0; i < g_anzahl_gruppen; ++i)
        if (strcmp(g_gruppen[i].name, name) == 0) return &g_gruppen[i];
    if (g_anzahl_gruppen == kMaxGruppen) Abbruch("zu viele Gruppen bei", name);
    Gruppe* g = &g_gruppen[g_anzahl_gruppen++];
    g->name = strdup(name);
    return g;
}

static void PlanLesen(const char* pfad) {
    FILE* f = fopen(pfad, "r");
    if (f == NULL) Abbruch("fopen", pfad);
    char* zeile = NULL;
    size_t platz = 0;
    while (getline(&zeile, &platz, f) > 0) {
        zeile[strcspn(zeile, "\r\n")] = '\0';
        if (zeile[0] == '\0' || zeile[0] == '#') continue;
        char* felder[kMaxArgumente + 3];
        int n = 0;
        for (char* t = strtok(zeile, " "); t != NULL && n < kMaxArgumente + 3; t = strtok(NULL, " "))
            felder[n++] = strdup(t);
        if (n < 4) Abbruch("zu kurze Planzeile in", pfad);
        Gruppe* g = GruppeZu(felder[0]);
        if (g->anzahl == g->platz) {
            g->platz = g->platz ? 2 * g->platz : 16;
            g->schritte = realloc(g->schritte, g->platz * sizeof(Schritt));
            if (g->schritte == NULL) Abbruch("realloc", pfad);
        }
        Schritt* s = &g->schritte[g->anzahl++];
        s->ini = strcmp(felder[1], "-") == 0 ? NULL : felder[1];
        s->eingabe = strcmp(felder[2], "-") == 0 ? "/dev/null" : felder[2];
        int a = 0;
        for (int k = 3; k < n; ++k) s->argv[a++] = felder[k];
        s->argv[a] = NULL;
    }
    free(zeile);
    fclose(f);
    if (g_anzahl_gruppen == 0) Abbruch("keine Schritte in", pfad);
    for (int i = 1; i < g_anzahl_gruppen; ++i)
        if (g_gruppen[i].anzahl != g_gruppen[0].anzahl) Abbruch("ungleich viele Schritte in", pfad);
}

static void DateiKopieren(const char* von, const char* nach) {
    const int q = open(von, O_RDONLY | O_CLOEXEC);
    if (q < 0) Abbruch("open", von);
    const int z = open(nach, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (z < 0) Abbruch("open", nach);
    char puffer[65536];
    ssize_t r;
    while ((r = read(q, puffer, sizeof puffer)) > 0)
        if (write(z, puffer, (size_t)r) != r) Abbruch("write", nach);
    if (r < 0) Abbruch("read", von);
    close(q);
    if (close(z) != 0) Abbruch("close", nach);
}

static double Sekunden(const struct timespec* t) { return (double)t->tv_sec + 1e-9 * (double)t->tv_nsec; }

/* One step: wall and CPU time [s]. */
static void SchrittLaufen(const Schritt* s, double* wand, double* cpu) {
    if (s->ini != NULL) DateiKopieren(s->ini, "zylmarek.ini");
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, s->eingabe, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    struct timespec t0, t1;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    pid_t pid;
    errno = posix_spawn(&pid, s->argv[0], &aktionen, NULL, s->argv, environ);
    if (errno != 0) Abbruch("posix_spawn", s->argv[0]);
    int status = 0;
    struct rusage ru;
    while (wait4(pid, &status, 0, &ru) < 0)
        if (errno != EINTR) Abbruch("wait4", s->argv[0]);
    clock_gettime(CLOCK_MONOTONIC, &t1);
    posix_spawn_file_actions_destroy(&aktionen);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        errno = 0;
        Abbruch("Fehlschlag von", s->argv[0]);
    }
    *wand = Sekunden(&t1) - Sekunden(&t0);
    *cpu = (double)ru.ru_utime.tv_sec + 1e-6 * (double)ru.ru_utime.tv_usec + (double)ru.ru_stime.tv_sec +
           1e-6 * (double)ru.ru_stime.tv_usec;
}

static int Vergleich(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double Median(const double* werte, int n) {
    double* s = malloc((size_t)n * sizeof(double));
    if (s == NULL) Abbruch("malloc", "Median");
    memcpy(s, werte, (size_t)n * sizeof(double));
    qsort(s, (size_t)n, sizeof(double), Vergleich);
    const double m = n % 2 ? s[n / 2] : 0.5 * (s[n / 2 - 1] + s[n / 2]);
    free(s);
    return m;
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fputs("Aufruf: frisch_laeufer RUNDEN AUFWAERMEN PLAN\n", stderr);
        return 2;
    }
    const int runden = atoi(argv[1]), aufwaermen = atoi(argv[2]);
    if (runden < 1 || aufwaermen < 0) {
        fputs("frisch_laeufer: RUNDEN >= 1, AUFWAERMEN >= 0\n", stderr);
        return 2;
    }
    PlanLesen(argv[3]);
    for (int i = 0; i < g_anzahl_gruppen; ++i) {
        g_gruppen[i].wand = calloc((size_t)runden, sizeof(double));
        g_gruppen[i].cpu = calloc((size_t)runden, sizeof(double));
        if (g_gruppen[i].wand == NULL || g_gruppen[i].cpu == NULL) Abbruch("calloc", "Runden");
    }
    const size_t schritte = g_gruppen[0].anzahl;
    for (int r = -aufwaermen; r < runden; ++r) {
        for (size_t k = 0; k < schritte; ++k) {
            const size_t erste = ((size_t)(r + aufwaermen) + k) % (size_t)g_anzahl_gruppen;
            for (int j = 0; j < g_anzahl_gruppen; ++j) {
                Gruppe* g = &g_gruppen[(erste + (size_t)j) % (size_t)g_anzahl_gruppen];
                double wand = 0, cpu = 0;
                SchrittLaufen(&g->schritte[k], &wand, &cpu);
                if (r >= 0) {
                    g->wand[r] += wand;
                    g->cpu[r] += cpu;
                }
            }
        }
    }
    const Gruppe* bezug = NULL;
    for (int i = 0; i < g_anzahl_gruppen; ++i)
        if (strcmp(g_gruppen[i].name, "boden") == 0) bezug = &g_gruppen[i];
    const double bw = bezug ? Median(bezug->wand, runden) : 0, bc = bezug ? Median(bezug->cpu, runden) : 0;
    printf("  %d rounds of %zu step(s), medians over the rounds\n", runden, schritte);
    printf("  %-12s %14s %14s %13s %12s %10s %9s\n", "", "wall/round", "CPU/round", "wall/step",
           "CPU/step", "wall:floor", "CPU:floor");
    for (int i = 0; i < g_anzahl_gruppen; ++i) {
        const Gruppe* g = &g_gruppen[i];
        const double w = Median(g->wand, runden), c = Median(g->cpu, runden);
        printf("  %-12s %11.3f ms %11.3f ms %10.3f ms %9.3f ms", g->name, 1e3 * w, 1e3 * c,
               1e3 * w / (double)schritte, 1e3 * c / (double)schritte);
        if (bezug != NULL && bw > 0 && bc > 0)
            printf(" %10.2f %9.2f\n", w / bw, c / bc);
        else
            printf(" %10s %9s\n", "-", "-");
    }
    return 0;
}
