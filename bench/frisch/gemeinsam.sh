# Pieces the fresh-run scripts share (frisch.sh, genau.sh, zeitzone.sh); read
# with ". bench/frisch/gemeinsam.sh", not run.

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
