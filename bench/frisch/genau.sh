#!/bin/sh
# Fresh-process benchmark of the precise mode: zylmarek started anew for every
# report with Genauigkeit=hoch, next to the same INI without it (entwurf) and
# the floor program frisch_boden putting the precise report into place. Two
# cases:
#   vorgabe  the default report, only Genauigkeit=hoch added
#   alle     every column of every body on, the ten bodies, the second table
#            (Tabelle=1, AequinTag=1)
# Each step copies its INI into place just before the run with a new date (a
# year of dates, cycled), so libnova's caches of the last date never help.
# Runs alternate between the groups (frisch_laeufer); printed are medians.
#
#   bench/frisch/genau.sh [-n RUNS] BUILD_DIR
#
# BUILD_DIR is a build with -DZYL_BENCH=ON (zylmarek, frisch_boden,
# frisch_laeufer). The scratch directory is made in the current directory
# (not tmpfs) and removed at the end.
set -eu

. "$(dirname "$0")/gemeinsam.sh"
aufruf_lesen genau 21 "zylmarek frisch_boden frisch_laeufer" "$@"
case "$prog$floor$runner" in
    *" "*) echo "genau.sh: paths with blanks are not supported" >&2; exit 1 ;;
esac

# ini CASE DATE PRECISE: the INI of a case for one date (JD, UT)
ini() {
    printf '[Astronomieprogramm Einstellungen]\r\nStartdat=%s\r\n' "$2"
    [ "$3" = 0 ] || printf 'Genauigkeit=hoch\r\n'
    [ "$1" = vorgabe ] && return
    printf 'AequinTag=1\r\nTabelle=1\r\nDeltaTab=7\r\n'
    alle_schalter
}

steps=20
for name in vorgabe alle; do
    dir=$scratch/$name
    mkdir -p "$dir/ini"
    : >"$scratch/$name.plan"
    i=0
    while [ $i -lt $steps ]; do
        # 2025 Jan 1 12h UT plus 18.3 days a step: every part of the year
        datum=$(awk -v i=$i 'BEGIN { printf "%.1f", 2460677 + 18.3 * i }')
        ini $name "$datum" 0 >"$dir/ini/entwurf_$i.ini"
        ini $name "$datum" 1 >"$dir/ini/hoch_$i.ini"
        beide_modi_planen "$dir" "$i" "$scratch/$name.plan" " in $name"
        i=$((i + 1))
    done
done

echo "fresh runs on $(stat -f -c %T "$scratch") ($(pwd -P)); $steps dates per round"
echo "zylmarek: $prog"
for name in vorgabe alle; do
    echo "$name:"
    (cd "$scratch/$name" && "$runner" "$runs" 2 "$scratch/$name.plan")
done
