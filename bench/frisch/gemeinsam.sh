# Pieces the fresh-run scripts share (frisch.sh, daten.sh, genau.sh,
# zeitraum.sh, zeitzone.sh); read with ". bench/frisch/gemeinsam.sh", not run.

# kratz_anlegen NAME: a new scratch directory below the current directory in
# $scratch, removed at the end unless FRISCH_BEHALTEN is set. Refused on tmpfs
# or ramfs (there a flush is free and a report's write costs nothing like on a
# disk) and with blanks in its path (the runner's plans are split at blanks).
kratz_anlegen() {
    scratch=$(mktemp -d "$(pwd -P)/.$1.XXXXXX")
    [ -n "${FRISCH_BEHALTEN:-}" ] || trap 'rm -rf "$scratch"' EXIT
    trap 'exit 130' INT TERM
    case $(stat -f -c %T "$scratch") in
        tmpfs | ramfs) echo "$1.sh: $scratch is on $(stat -f -c %T "$scratch"); run from a disk" >&2; exit 1 ;;
    esac
    case "$scratch" in
        *" "*) echo "$1.sh: paths with blanks are not supported" >&2; exit 1 ;;
    esac
}

# alle_schalter: the INI lines (CR LF) that switch every column of the main
# section on, then every body's section shown with every column on.
alle_schalter() {
    keys="Wochentag Datum Uhrzeit RaDe StdwDe EklipKoor AzimKoor AufKulmUnt AEDaemm Entfernung
          Elongation Helligkeit Durchmesser Mondphase Mondalter PhysEph"
    for k in $keys; do printf '%s=1\r\n' "$k"; done
    for body in Sonne Mond Merkur Venus Mars Jupiter Saturn Uranus Neptun Pluto; do
        printf '[Jahrbucheinstellungen %s]\r\nObjDarstell=1\r\n' "$body"
        for k in $keys; do printf '%s=1\r\n' "$k"; done
    done
}

# aufruf_lesen SKRIPT RUNS PROGRAMS ARGS...: the command line "[-n RUNS]
# BUILD_DIR" of SKRIPT.sh in ARGS: the rounds in $runs (RUNS when not given),
# the build in $build, its zylmarek, frisch_boden and frisch_laeufer in $prog,
# $floor and $runner, of which those named in PROGRAMS must be there. Then the
# scratch directory (kratz_anlegen SKRIPT) and the fixed clock of the runs.
aufruf_lesen() {
    skript=$1 runs=$2 programme=$3
    shift 3
    while getopts n: opt; do
        case $opt in
            n) runs=$OPTARG ;;
            *) exit 2 ;;
        esac
    done
    shift $((OPTIND - 1))
    [ $# -eq 1 ] || { echo "usage: $0 [-n RUNS] BUILD_DIR" >&2; exit 2; }
    build=$(cd "$1" && pwd -P)
    prog=$build/zylmarek
    floor=$build/frisch_boden
    runner=$build/frisch_laeufer
    for f in $programme; do
        [ -x "$build/$f" ] || { echo "$skript.sh: $build/$f missing (build with -DZYL_BENCH=ON)" >&2; exit 1; }
    done
    kratz_anlegen "$skript"
    SOURCE_DATE_EPOCH=1735000000
    export SOURCE_DATE_EPOCH
}

# beide_modi_planen DIR I PLAN [WO]: step I of a plan of both modes and the
# floor: the INIs DIR/ini/entwurf_I.ini and hoch_I.ini (written before) dated
# two days back, the precise one run once for the report the floor puts into
# place (DIR/ini/vorlage_I.htm), the step's three runs added to PLAN. WO ends
# the message when zylmarek fails.
beide_modi_planen() {
    touch -d '2 days ago' "$1/ini/entwurf_$2.ini" "$1/ini/hoch_$2.ini"
    cp "$1/ini/hoch_$2.ini" "$1/zylmarek.ini"
    (cd "$1" && "$prog" >/dev/null) || { echo "$skript.sh: zylmarek failed${4:-}" >&2; exit 1; }
    grep -q '^<!Genauigkeit hoch>' "$1/ZylMarek.htm" || { echo "$skript.sh: no precise report" >&2; exit 1; }
    mv "$1/ZylMarek.htm" "$1/ini/vorlage_$2.htm"
    {
        echo "entwurf $1/ini/entwurf_$2.ini - $prog"
        echo "hoch $1/ini/hoch_$2.ini - $prog"
        echo "boden - $1/ini/vorlage_$2.htm $floor --weg=temp --rahmen Start.txt End.txt --echo ZylMarek.htm"
    } >>"$3"
}
