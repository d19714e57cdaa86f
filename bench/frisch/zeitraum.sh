#!/bin/sh
# Fresh-process benchmark of the year page (Zeitraum=Jahr): zylmarek started
# anew for every report, every body shown (Uranus, Neptun and Pluto too), the
# twilight block and the night table, in the default mode (entwurf) and the
# precise one (hoch), next to the floor program frisch_boden putting the
# year's report into place. Each step copies its INI into place just before
# the run, with a year of its own (2025 .. 2028, cycled), so no cache of the
# last date helps. Runs alternate between the groups (frisch_laeufer);
# printed are medians, then the maximum resident set of each mode's run.
#
#   bench/frisch/zeitraum.sh [-n RUNS] BUILD_DIR
#
# BUILD_DIR is a build with -DZYL_BENCH=ON (zylmarek, frisch_boden,
# frisch_laeufer). The scratch directory is made in the current directory
# (not tmpfs) and removed at the end.
set -eu

. "$(dirname "$0")/gemeinsam.sh"
aufruf_lesen zeitraum 11 "zylmarek frisch_boden frisch_laeufer" "$@"
case "$prog$floor$runner" in
    *" "*) echo "zeitraum.sh: paths with blanks are not supported" >&2; exit 1 ;;
esac

# ini DATE PRECISE: the year page of the year of that date (JD, UT)
ini() {
    printf '[Astronomieprogramm Einstellungen]\r\nStartdat=%s\r\nZeitraum=Jahr\r\nEchoOutput=0\r\n' "$1"
    [ "$2" = 0 ] || printf 'Genauigkeit=hoch\r\n'
    for body in Uranus Neptun Pluto; do printf '[Jahrbucheinstellungen %s]\r\nObjDarstell=1\r\n' "$body"; done
}

steps=4
dir=$scratch/jahr
mkdir -p "$dir/ini"
: >"$scratch/jahr.plan"
i=0
while [ $i -lt $steps ]; do
    # 2025 .. 2028, 1 July 12h UT
    datum=$(awk -v i=$i 'BEGIN { printf "%.1f", 2460858 + 365.25 * i }')
    ini "$datum" 0 >"$dir/ini/entwurf_$i.ini"
    ini "$datum" 1 >"$dir/ini/hoch_$i.ini"
    beide_modi_planen "$dir" "$i" "$scratch/jahr.plan"
    i=$((i + 1))
done

echo "fresh runs on $(stat -f -c %T "$scratch") ($(pwd -P)); $steps years per round"
echo "zylmarek: $prog"
(cd "$dir" && "$runner" "$runs" 2 "$scratch/jahr.plan")

# The maximum resident set as /usr/bin/time reports it, one year in each mode.
if [ -x /usr/bin/time ]; then
    for modus in entwurf hoch; do
        cp "$dir/ini/${modus}_0.ini" "$dir/zylmarek.ini"
        kb=$(cd "$dir" && /usr/bin/time -v "$prog" 2>&1 >/dev/null |
            sed -n 's/.*Maximum resident set size (kbytes): //p')
        echo "maximum resident set, $modus: $kb kB"
    done
fi
