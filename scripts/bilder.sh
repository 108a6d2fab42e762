#!/usr/bin/env bash
# Takes the README's pictures with the program itself, headless: the title,
# the rules, the main menu, a game against the computer with a picture at
# every turn, the abort question, and the result screen, of the German
# edition and of the English one. The chosen ones go into docs/ (the
# English ones into docs/en/) at 640 x 480, as the window shows them
# (zelmor_fensterbild).
# Usage: scripts/bilder.sh [BUILD_DIR]   (default: $ZELMOR_BUILD or build)
set -euo pipefail
hier=$(cd "$(dirname "$0")/.." && pwd)
bau=$(cd "${1:-${ZELMOR_BUILD:-$hier/build}}" && pwd)
ARBEIT=$(mktemp -d)
# shellcheck source=scripts/steuerung.sh
source "$hier/scripts/steuerung.sh"
trap 'rm -rf "$ARBEIT"' EXIT
saat=${SAAT:-3}

# In the third turn the abort question, answered "NEIN".
bild_hook() {
  case $1 in
    menu) sagen "shot menu.png" ;;
    zug)
      sagen "wait 300" "shot $(printf 'zug-%03d.png' "$2")"
      [ "$2" != 2 ] || sagen "click 280 190" "until dialog" "wait 500" "shot frage.png" "click 110 133" "until game"
      ;;
    ende) sagen "shot ergebnis.png" ;;
  esac
}

# aufnehmen SPRACHE UNTERORDNER: one edition's pictures, from its data set
# (the data folder's and docs' subfolder; "" the German one's).
aufnehmen() {
  ordner=$bau/bilder/$2
  daten=$bau/data/$2
  # The program with the edition's --language, as the scripts start it.
  zelmor=$ARBEIT/zelmor-$1
  printf '#!/bin/sh\nexec "%s" --language %s "$@"\n' "$bau/zelmor" "$1" >"$zelmor"
  chmod +x "$zelmor"
  mkdir -p "$ordner" "$hier/docs/$2"
  cd "$ordner"

  # The intro waits for a click on the title and on the rules.
  printf '%s\n' "until intro" "wait 20000" "shot titel.png" "click 160 20" "wait 4000" "shot regeln.png" quit |
    "$zelmor" --headless --nosound --seed "$saat" --data "$daten" --script - >/dev/null
  partie_aufnehmen
  partie_beenden
  echo "$zuege turns, pictures in $ordner"

  local bild
  for bild in titel regeln menu frage ergebnis; do
    "$bau/zelmor_fensterbild" "$bild.png" "$hier/docs/$2/$bild.png" 640 480
  done
  "$bau/zelmor_fensterbild" "$(printf 'zug-%03d.png' $((zuege / 2)))" "$hier/docs/$2/spiel.png" 640 480
}

aufnehmen de ""
aufnehmen en en
