#!/bin/sh
# Fresh-process benchmark: zylmarek started anew for every report, as people
# and cron run it, against the floor program frisch_boden, which only puts the
# same finished report into place. Three cases:
#   standard  no INI file at all (the default report, echoed on standard output)
#   alle      every column of every body on, second table (Tabelle=1)
#   jahr      a year of 365 pages, each from an INI written just before its run
#             (EchoOutput=0, one page file per date)
# Runs alternate between the programs (frisch_laeufer); printed are medians
# and the ratio to the floor, and the maximum resident set of a default run
# from /usr/bin/time -v.
#
#   bench/frisch/frisch.sh [-n RUNS] [-j YEARS] [-w dauerhaft|temp] [-v OTHER_ZYLMAREK] BUILD_DIR
#
# BUILD_DIR is a build with -DZYL_BENCH=ON (zylmarek, frisch_boden,
# frisch_laeufer). -w picks the floor's way of writing (it must be the
# program's: dauerhaft, the default, since the report is written durably).
# -v adds a second zylmarek (another build) to every case.
# The programs measured are copies in the scratch directory, made alike with
# cp, as an installation makes them: a program just written by the linker
# starts measurably slower (here some 0.1 ms, more page faults) than a copy of
# the same file, so programs that came to be in different ways would not
# compare.
# The scratch directory is made in the current directory, so the report's
# flush and rename cost what they cost on that file system; tmpfs is refused.
# It is removed at the end unless FRISCH_BEHALTEN is set (to look at the
# reports and plans).
set -eu

runs=201
years=5
weg=dauerhaft
other=
while getopts n:j:w:v: opt; do
    case $opt in
        n) runs=$OPTARG ;;
        j) years=$OPTARG ;;
        w) weg=$OPTARG ;;
        v) other=$OPTARG ;;
        *) exit 2 ;;
    esac
done
case $weg in temp | dauerhaft) ;; *) echo "frisch.sh: -w temp or -w dauerhaft" >&2; exit 2 ;; esac
shift $((OPTIND - 1))
[ $# -eq 1 ] || {
    echo "usage: $0 [-n RUNS] [-j YEARS] [-w dauerhaft|temp] [-v OTHER_ZYLMAREK] BUILD_DIR" >&2
    exit 2
}

absolute() { (cd "$(dirname "$1")" && printf '%s/%s\n' "$(pwd -P)" "$(basename "$1")"); }
build=$(cd "$1" && pwd -P)
for f in zylmarek frisch_boden frisch_laeufer; do
    [ -x "$build/$f" ] || { echo "frisch.sh: $build/$f missing (build with -DZYL_BENCH=ON)" >&2; exit 1; }
done
[ -z "$other" ] || other=$(absolute "$other")
[ -z "$other" ] || [ -x "$other" ] || { echo "frisch.sh: $other is no program" >&2; exit 1; }

. "$(dirname "$0")/gemeinsam.sh"
kratz_anlegen frisch
mkdir "$scratch/bin"
cp "$build/zylmarek" "$build/frisch_boden" "$build/frisch_laeufer" "$scratch/bin/"
prog=$scratch/bin/zylmarek
floor=$scratch/bin/frisch_boden
runner=$scratch/bin/frisch_laeufer
other_name=$other
if [ -n "$other" ]; then
    cp "$other" "$scratch/bin/vergleich"
    other=$scratch/bin/vergleich
fi

# A fixed clock: the same report every run, and the floor's copy stays valid.
SOURCE_DATE_EPOCH=1735000000
export SOURCE_DATE_EPOCH
mkdir "$scratch/vorlagen" "$scratch/jahr_ini"

# The INI of the case "alle": every switch of the main section and of every
# body section on, a second table; written long before the run.
alle_ini() {
    printf '[Astronomieprogramm Einstellungen]\r\nAequinTag=1\r\nTabelle=1\r\n'
    alle_schalter
}

floor_flags="--weg=$weg --rahmen Start.txt End.txt"

# standard and alle: one step per group, the finished report kept as the
# floor's input, and the floor's copy compared with the program's.
one_case() {
    name=$1
    dir=$scratch/$name
    (cd "$dir" && "$prog" >/dev/null) || { echo "frisch.sh: zylmarek failed in $name" >&2; exit 1; }
    cp "$dir/ZylMarek.htm" "$scratch/vorlagen/$name.htm"
    (cd "$dir" && "$floor" $floor_flags --echo probe.htm <"$scratch/vorlagen/$name.htm" >/dev/null)
    cmp -s "$dir/probe.htm" "$dir/ZylMarek.htm" || { echo "frisch.sh: floor output differs ($name)" >&2; exit 1; }
    rm "$dir/probe.htm"
    {
        echo "zylmarek - - $prog"
        [ -z "$other" ] || echo "vergleich - - $other"
        echo "boden - $scratch/vorlagen/$name.htm $floor $floor_flags --echo ZylMarek.htm"
    } >"$scratch/$name.plan"
}

mkdir "$scratch/standard" "$scratch/alle" "$scratch/jahr"
one_case standard
alle_ini >"$scratch/alle/zylmarek.ini"
touch -d '2 days ago' "$scratch/alle/zylmarek.ini"
one_case alle

# jahr: 2025, one INI per date (JD 2460677 is 1 January 2025, 12 h UT).
i=0
: >"$scratch/jahr.plan"
while [ $i -lt 365 ]; do
    n=$(printf '%03d' $i)
    printf '[Astronomieprogramm Einstellungen]\r\nStartdat=%d\r\nEchoOutput=0\r\nAusgabefile=seite_%s.htm\r\n' \
        $((2460677 + i)) "$n" >"$scratch/jahr_ini/$n.ini"
    i=$((i + 1))
done
(
    cd "$scratch/jahr"
    for ini in "$scratch"/jahr_ini/*.ini; do
        n=$(basename "$ini" .ini)
        cp "$ini" zylmarek.ini
        "$prog" || { echo "frisch.sh: zylmarek failed for page $n" >&2; exit 1; }
        mv "seite_$n.htm" "$scratch/vorlagen/jahr_$n.htm"
        "$floor" $floor_flags "seite_$n.htm" <"$scratch/vorlagen/jahr_$n.htm"
        cmp -s "seite_$n.htm" "$scratch/vorlagen/jahr_$n.htm" ||
            { echo "frisch.sh: floor output differs (page $n)" >&2; exit 1; }
        echo "zylmarek $ini - $prog" >>"$scratch/jahr.plan"
        [ -z "$other" ] || echo "vergleich $ini - $other" >>"$scratch/jahr.plan"
        echo "boden - $scratch/vorlagen/jahr_$n.htm $floor $floor_flags seite_$n.htm" >>"$scratch/jahr.plan"
    done
)

echo "fresh runs on $(stat -f -c %T "$scratch") ($(pwd -P)), floor --weg=$weg"
echo "zylmarek: $build/zylmarek"
[ -z "$other" ] || echo "vergleich: $other_name"
for name in standard alle; do
    echo "$name:"
    (cd "$scratch/$name" && "$runner" "$runs" 10 "$scratch/$name.plan")
done
echo "jahr (365 pages, one INI per date):"
(cd "$scratch/jahr" && "$runner" "$years" 1 "$scratch/jahr.plan")

# The maximum resident set as /usr/bin/time reports it, default run.
if [ -x /usr/bin/time ]; then
    rss() { /usr/bin/time -v "$@" 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): //p'; }
    cd "$scratch/standard"
    echo "maximum resident set of a default run (/usr/bin/time -v):"
    echo "  zylmarek  $(rss "$prog") kB"
    [ -z "$other" ] || echo "  vergleich $(rss "$other") kB"
    echo "  boden     $(rss "$floor" $floor_flags --echo ZylMarek.htm <"$scratch/vorlagen/standard.htm") kB"
fi
