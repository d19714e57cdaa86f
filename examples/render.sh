#!/usr/bin/env bash
# Builds the example web page and takes a picture of it, in both forms of the
# tables: runs the program with examples/zylmarek.ini, kopf.html (top of the
# page) and fuss.html (bottom) in a temporary directory, then renders the page
# with headless Chromium to a PNG; then the same with Format=HTML, the top of
# the page declaring UTF-8 and linking zylmarek.css.
#
#   examples/render.sh [PROGRAM [PICTURE]]
#
#   PROGRAM  the built program (default: build/zylmarek of this source tree)
#   PICTURE  the PNG to write   (default: examples/zylmarek.png); the HTML
#            form's goes beside it with -html before .png
#
# The date is that of SOURCE_DATE_EPOCH, 2024-12-21 10:00 UTC unless it is set;
# SOURCE_DATE_EPOCH=$(date +%s) gives the page of today. Needs chromium on the
# PATH; on Debian: apt-get install chromium. Installs nothing itself.
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
programm=${1:-$hier/../build/zylmarek}
bild=${2:-$hier/zylmarek.png}
breite=1000
hoehe=1125

if ! command -v chromium >/dev/null 2>&1; then
  echo "render.sh: chromium is not on the PATH; on Debian: apt-get install chromium" >&2
  exit 1
fi
if [ ! -x "$programm" ]; then
  echo "render.sh: no program at $programm; build it first:" >&2
  echo "  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build --target zylmarek" >&2
  exit 1
fi
programm=$(cd "$(dirname "$programm")" && pwd)/$(basename "$programm")
case $bild in /*) ;; *) bild=$(pwd)/$bild ;; esac

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$hier/zylmarek.ini" "$hier/kopf.html" "$hier/fuss.html" "$hier/zylmarek.css" "$tmp/"
# the HTML form: its report is UTF-8, so is the top of its page, which links the style sheet
sed -e 's|^<meta charset="windows-1252">|<meta charset="utf-8">\n<link rel="stylesheet" href="zylmarek.css">|' \
  "$hier/kopf.html" >"$tmp/kopf-html.html"
sed -e 's|^Ausgabefile=himmel.htm|Ausgabefile=himmel-html.htm\nFormat=HTML|' \
  -e 's|^Startfile=kopf.html|Startfile=kopf-html.html|' "$hier/zylmarek.ini" >"$tmp/zylmarek-html.ini"
(cd "$tmp" && SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-1734775200} "$programm" &&
  SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-1734775200} "$programm" --ini zylmarek-html.ini)

# Chromium's sandbox refuses to run as root.
sandbox=()
if [ "$(id -u)" -eq 0 ]; then sandbox=(--no-sandbox); fi
# aufnehmen PAGE PICTURE: a picture of the page, with a fresh profile each
aufnehmen() {
  chromium --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$(mktemp -d "$tmp/chromium.XXXXXX")" \
    "${sandbox[@]}" --hide-scrollbars --window-size="$breite,$hoehe" --screenshot="$2" "file://$tmp/$1" \
    >"$tmp/chromium.log" 2>&1 || { cat "$tmp/chromium.log" >&2; exit 1; }
  [ -s "$2" ] || { cat "$tmp/chromium.log" >&2; echo "render.sh: no picture written" >&2; exit 1; }
  echo "$2"
}
aufnehmen himmel.htm "$bild"
aufnehmen himmel-html.htm "${bild%.png}-html.png"
