#!/usr/bin/env bash
# The layer check on planted includes: a copy of src/ with one include (or
# folder) added per case, each of which the check must refuse with its own
# message; the copy unchanged passes.
#
#   tests/schichten/schichten_test.sh REPO
set -uo pipefail
repo=$1
kopie=$(mktemp -d)
trap 'rm -rf "$kopie"' EXIT

fehler=0
# fall NAME FILE LINE EXPECTED: FILE (under src/) gets LINE at its end, or,
# for an empty FILE, nothing is planted; EXPECTED is a piece of the message
# (empty: the check passes).
fall() {
  local name=$1 datei=$2 zeile=$3 erwartet=$4
  rm -rf "$kopie/src"
  cp -r "$repo/src" "$kopie/src"
  if [ -n "$datei" ]; then
    mkdir -p "$(dirname "$kopie/src/$datei")"
    printf '%s\n' "$zeile" >>"$kopie/src/$datei"
  fi
  local aus status
  aus=$("$repo/.ci/schichten" "$kopie" 2>&1)
  status=$?
  if [ -z "$erwartet" ]; then
    [ "$status" -eq 0 ] || { echo "FAIL $name: status $status"; echo "$aus"; fehler=1; return; }
  else
    if [ "$status" -eq 0 ] || ! grep -qF -- "$erwartet" <<<"$aus"; then
      echo "FAIL $name: status $status, no \"$erwartet\" in:"; echo "$aus"; fehler=1; return
    fi
  fi
  echo "ok   $name"
}

fall "the tree as it is" "" "" ""
fall "lines includes text directly" lines/ortsdaten.cpp '#include "text/texte.h"' \
  "!! lines reaches text: src/lines/ortsdaten.cpp -> src/text/texte.h"
fall "lines reaches text through a settings header" settings/ini.h '#include "text/zone.h"' \
  "-> src/settings/ini.h -> src/text/zone.h"
fall "an upward edge" astro/numerik.h '#include "lines/ortsdaten.h"' "!! upward edge astro -> lines: src/astro/numerik.h"
fall "an include of no folder" werte/spalten.h '#include "nirgends/x.h"' "which is no folder of src/"
fall "a folder without a place" neu/neu.h '// new' "!! src/neu has no place in the layer order"
exit $fehler
