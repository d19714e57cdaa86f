#!/bin/sh
# Fresh-process benchmark of a run that writes four files: the report as HTML
# tables (Format=HTML, Tabelle=1) and its three data files (JSONfile, ICSfile,
# CSVfile), against the floor program frisch_boden writing the same four
# finished files (the bytes zylmarek wrote for the same settings) the same
# way. Beside them, for the cost of a file, the same run without data files
# and the floor writing the report alone (z_bericht, b_bericht). Runs alternate (frisch_laeufer);
# printed are medians and the ratios to the floor of four files.
#
#   bench/frisch/daten.sh [-n RUNS] [-w dauerhaft|gemeinsam] [-v OTHER_ZYLMAREK] BUILD_DIR
#
# BUILD_DIR as for frisch.sh. -w picks the floor's way of writing several
# files; it must be the program's: gemeinsam (the default), every file
# written and flushed before the first rename and each directory synced once;
# dauerhaft, each file on its own from its flush to its directory's sync.
# -v adds a second zylmarek (another build) with the four files.
set -eu

runs=201
weg=gemeinsam
other=
while getopts n:w:v: opt; do
    case $opt in
        n) runs=$OPTARG ;;
        w) weg=$OPTARG ;;
        v) other=$OPTARG ;;
        *) exit 2 ;;
    esac
done
case $weg in gemeinsam | dauerhaft) ;; *) echo "daten.sh: -w gemeinsam or -w dauerhaft" >&2; exit 2 ;; esac
shift $((OPTIND - 1))
[ $# -eq 1 ] || { echo "usage: $0 [-n RUNS] [-w dauerhaft|gemeinsam] [-v OTHER_ZYLMAREK] BUILD_DIR" >&2; exit 2; }

build=$(cd "$1" && pwd -P)
for f in zylmarek frisch_boden frisch_laeufer; do
    [ -x "$build/$f" ] || { echo "daten.sh: $build/$f missing (build with -DZYL_BENCH=ON)" >&2; exit 1; }
done

. "$(dirname "$0")/gemeinsam.sh"
kratz_anlegen daten
mkdir "$scratch/bin" "$scratch/vorlagen" "$scratch/lauf"
cp "$build/zylmarek" "$build/frisch_boden" "$build/frisch_laeufer" "$scratch/bin/"
prog=$scratch/bin/zylmarek
floor=$scratch/bin/frisch_boden
runner=$scratch/bin/frisch_laeufer
other_name=$other
if [ -n "$other" ]; then
    [ -x "$other" ] || { echo "daten.sh: $other is no program" >&2; exit 1; }
    cp "$other" "$scratch/bin/vergleich"
    other=$scratch/bin/vergleich
fi

SOURCE_DATE_EPOCH=1735000000
export SOURCE_DATE_EPOCH

# The report alone, and the report with its three data files.
html_ini() { printf '[Astronomieprogramm Einstellungen]\r\nFormat=HTML\r\nTabelle=1\r\nEchoOutput=0\r\n'; }
html_ini >"$scratch/vorlagen/eins.ini"
{
    html_ini
    printf 'JSONfile=werte.json\r\nICSfile=werte.ics\r\nCSVfile=werte.csv\r\n'
} >"$scratch/vorlagen/vier.ini"
touch -d '2 days ago' "$scratch/vorlagen/eins.ini" "$scratch/vorlagen/vier.ini"

dir=$scratch/lauf
cp "$scratch/vorlagen/eins.ini" "$dir/zylmarek.ini"
(cd "$dir" && "$prog") || { echo "daten.sh: zylmarek failed (report alone)" >&2; exit 1; }
cp "$dir/ZylMarek.htm" "$scratch/vorlagen/eins.htm"
cp "$scratch/vorlagen/vier.ini" "$dir/zylmarek.ini"
(cd "$dir" && "$prog") || { echo "daten.sh: zylmarek failed (four files)" >&2; exit 1; }
for f in ZylMarek.htm werte.json werte.ics werte.csv; do cp "$dir/$f" "$scratch/vorlagen/vier_$f"; done
cmp -s "$scratch/vorlagen/eins.htm" "$scratch/vorlagen/vier_ZylMarek.htm" ||
    { echo "daten.sh: the report differs with data files" >&2; exit 1; }

daten="--datei werte.json $scratch/vorlagen/vier_werte.json --datei werte.ics $scratch/vorlagen/vier_werte.ics"
daten="$daten --datei werte.csv $scratch/vorlagen/vier_werte.csv"
floor_flags="--weg=$weg --rahmen Start.txt End.txt"

# the floor's four files must be the program's, byte for byte
rm -f "$dir"/ZylMarek.htm "$dir"/werte.*
(cd "$dir" && "$floor" $floor_flags $daten ZylMarek.htm <"$scratch/vorlagen/vier_ZylMarek.htm")
for f in ZylMarek.htm werte.json werte.ics werte.csv; do
    cmp -s "$dir/$f" "$scratch/vorlagen/vier_$f" || { echo "daten.sh: floor output differs ($f)" >&2; exit 1; }
done

{
    echo "zylmarek $scratch/vorlagen/vier.ini - $prog"
    [ -z "$other" ] || echo "vergleich $scratch/vorlagen/vier.ini - $other"
    echo "boden - $scratch/vorlagen/vier_ZylMarek.htm $floor $floor_flags $daten ZylMarek.htm"
    echo "z_bericht $scratch/vorlagen/eins.ini - $prog"
    echo "b_bericht - $scratch/vorlagen/eins.htm $floor $floor_flags ZylMarek.htm"
} >"$scratch/daten.plan"

echo "fresh runs on $(stat -f -c %T "$scratch") ($(pwd -P)), floor --weg=$weg"
echo "zylmarek: $build/zylmarek"
[ -z "$other" ] || echo "vergleich: $other_name"
echo "report $(wc -c <"$scratch/vorlagen/vier_ZylMarek.htm") B, JSON $(wc -c <"$scratch/vorlagen/vier_werte.json") B," \
    "ICS $(wc -c <"$scratch/vorlagen/vier_werte.ics") B, CSV $(wc -c <"$scratch/vorlagen/vier_werte.csv") B"
echo "four files (Format=HTML, JSONfile, ICSfile, CSVfile, Tabelle=1); z_bericht, b_bericht: zylmarek and the floor, the report alone:"
(cd "$dir" && "$runner" "$runs" 10 "$scratch/daten.plan")
