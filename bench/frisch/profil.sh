#!/bin/sh
# Where the time of a fresh default run goes: perf samples (software clock,
# so it works in a virtual machine without counters) with DWARF call chains
# over many runs, each sample put into one phase by its call chain.
#
#   bench/frisch/profil.sh [-n RUNS] [-f HZ] ZYLMAREK [INI]
#
# Runs ZYLMAREK RUNS times in a scratch directory in the current directory
# (with INI copied to zylmarek.ini when given; without, the default report).
# Every sample of a run's process counts, from the fork on: the exec in the
# kernel, the loader or the static start-up, the run itself, the exit. Within
# the run, the innermost frame of one of our namespaces decides (an snprintf
# called by text:: is formatting, a page fault in a memset called by the INI
# reader is the INI's). Sampling adds its own cost to every sample alike, so
# read the shares, not the absolute times. FRISCH_BEHALTEN=1 keeps the
# scratch directory (perf.data, script.txt).
set -eu

runs=300
hz=40000
while getopts n:f: opt; do
    case $opt in
        n) runs=$OPTARG ;;
        f) hz=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 [-n RUNS] [-f HZ] ZYLMAREK [INI]" >&2; exit 2; }
prog=$(cd "$(dirname "$1")" && pwd -P)/$(basename "$1")
command -v perf >/dev/null || { echo "profil.sh: perf is not installed" >&2; exit 1; }

scratch=$(mktemp -d "$(pwd -P)/.profil.XXXXXX")
[ -n "${FRISCH_BEHALTEN:-}" ] || trap 'rm -rf "$scratch"' EXIT
trap 'exit 130' INT TERM
[ $# -lt 2 ] || cp "$2" "$scratch/zylmarek.ini"
SOURCE_DATE_EPOCH=1735000000
export SOURCE_DATE_EPOCH
name=$(basename "$prog" | cut -c1-15)

cd "$scratch"
perf record -q -o perf.data -e cpu-clock -F "$hz" --call-graph dwarf,8192 -- \
    sh -c 'i=0; while [ $i -lt '"$runs"' ]; do "$0" >/dev/null; i=$((i + 1)); done' "$prog" \
    >/dev/null 2>&1
perf script -i perf.data -F comm,tid,ip,sym,dso >script.txt 2>/dev/null
# Two passes: the first finds the processes that became zylmarek (a process
# is "sh" from the fork to its exec), the second sorts their samples. One
# sample is a header line "comm tid", then one frame per line.
awk -v name="$name" -v runs="$runs" '
FNR == NR { if ($0 ~ /^[^ \t]/ && $1 == name) ours[$2] = 1; next }
function phase(   i, f) {
    for (i = 1; i <= n; ++i) {
        f = frame[i]
        if (f ~ /platform::Profil|settings::|platform::AktuellesVerzeichnis|platform::KonfigVerzeichnis/)
            return "INI lookups (profile reader, settings)"
        if (f ~ /platform::AusgabeDatei|platform::EingabeDatei|report::Ausgabe(Oeffnen|Schliessen)/)
            return "report file (temporary file, write, rename; start/end file)"
        if (f ~ /platform::Echo|platform::FuerStrom|platform::Cp1252/)
            return "echo on standard output"
        if (f ~ /Entitaet/)
            return "entity conversion of report lines"
        if (f ~ /^text::/)
            return "formatting (text::)"
        if (f ~ /^(astro|lines)::/)
            return "astronomy and line assembly (astro::, lines::)"
        if (f ~ /^(report|platform)::|^main$/)
            return "run, other (report::, heap, stdio)"
        if (f ~ /^_dl_|^do_lookup|^dl_main|^_dl_start/ && dso_ld)
            return "dynamic loader (ld.so: map, relocate)"
        if (f ~ /^(exit|__run_exit_handlers|_IO_cleanup|__libc_atexit|do_exit|do_group_exit|__x64_sys_exit_group)$/)
            return "exit (handlers, unmapping)"
    }
    for (i = 1; i <= n; ++i) {
        f = frame[i]
        if (f ~ /execve|load_elf_binary|begin_new_exec|bprm_/) return "exec in the kernel"
        if (f ~ /__libc_start_main|_dl_relocate_static_pie|__libc_setup_tls|_dl_aux_init|__tunables_init|init_cacheinfo|handle_amd|handle_intel|init_cpu_features|_GLOBAL__sub_I|ios_base..Init|__libc_init_first|_init$/)
            return "C and C++ run-time start-up"
        if (f ~ /^_start$|^_dl_start|^_dl_sysdep_start/) return "C and C++ run-time start-up"
    }
    if (comm != name) return "exec in the kernel"
    return "other (kernel without user frames)"
}
function flush() {
    if (n > 0 && (tid in ours)) {
        p = phase(); count[p]++; total++
    }
    n = 0; dso_ld = 0
}
/^[^ \t]/ {
    flush()
    comm = $1; tid = $2
    next
}
/^[ \t]*$/ { next }
{
    sub(/^[ \t]+[0-9a-f]+ /, "")
    if ($0 ~ /ld-linux/) dso_ld = 1
    sub(/ \(.*\)$/, ""); sub(/\+0x[0-9a-f]+$/, "")
    frame[++n] = $0
}
END {
    flush()
    if (total == 0) { print "profil.sh: no samples" > "/dev/stderr"; exit 1 }
    printf "%d runs, %d samples (%.1f per run)\n", runs, total, total / runs
    for (p in count) printf "%6.1f %%  %s\n", 100 * count[p] / total, p | "sort -rn"
}' script.txt script.txt
