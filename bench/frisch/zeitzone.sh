#!/bin/sh
# What a named time zone costs a fresh run: zylmarek started anew for each
# report, once with ZeitzonenName=Europe/Berlin and once with the same INI
# without it (BasisZeitzone=1, AutoSommerzeit=1: the same zone, summer time by
# the built-in rule), the two interleaved by frisch_laeufer. Printed are the
# medians over the rounds and the difference of the medians.
#
#   bench/frisch/zeitzone.sh [-n RUNS] BUILD_DIR
#
# BUILD_DIR is a build with -DZYL_BENCH=ON. The scratch directory is made in
# the current directory (not on tmpfs, as frisch.sh) and removed at the end.
set -eu

. "$(dirname "$0")/gemeinsam.sh"
aufruf_lesen zeitzone 30 "zylmarek frisch_laeufer" "$@"

basis='[Astronomieprogramm Einstellungen]\r\nDatSpeichern=0\r\nTabelle=1\r\nDeltaTab=7\r\nEchoOutput=0\r\n'
printf "${basis}BasisZeitzone=1\r\nAutoSommerzeit=1\r\n" >"$scratch/ohne.ini"
printf "${basis}ZeitzonenName=Europe/Berlin\r\n" >"$scratch/mit.ini"

# the two give the same report (Berlin in December: MEZ either way)
for f in ohne mit; do
    (cd "$scratch" && cp "$f.ini" zylmarek.ini && "$prog" 2>"$f.err" && mv ZylMarek.htm "$f.htm")
    [ ! -s "$scratch/$f.err" ] || { cat "$scratch/$f.err" >&2; exit 1; }
done
cmp -s "$scratch/ohne.htm" "$scratch/mit.htm" || { echo "zeitzone.sh: the reports differ" >&2; exit 1; }

{
    echo "ohne $scratch/ohne.ini - $prog"
    echo "mit $scratch/mit.ini - $prog"
} >"$scratch/plan"
echo "fresh runs on $(stat -f -c %T "$scratch"), $runs rounds: ZeitzonenName=Europe/Berlin against the built-in rule"
(cd "$scratch" && "$runner" "$runs" 5 "$scratch/plan") | tee "$scratch/aus"
awk '$1 == "ohne" { ow = $2; oc = $4 } $1 == "mit" { mw = $2; mc = $4 }
     END { if (ow != "" && mw != "") printf "  mit - ohne: wall %+.3f ms, CPU %+.3f ms per run\n", mw - ow, mc - oc }' "$scratch/aus"
