#!/usr/bin/env bash
# Takes the README's pictures with the program itself, headless: the main
# menu, a game against the computer with a picture at every turn, and the
# result screen; the chosen ones are copied into docs/.
# Usage: scripts/bilder.sh [BUILD_DIR]   (default: $ZELMOR_BUILD or build)
set -euo pipefail
hier=$(cd "$(dirname "$0")/.." && pwd)
bau=$(cd "${1:-${ZELMOR_BUILD:-$hier/build}}" && pwd)
zelmor=$bau/zelmor
daten=$bau/data
ARBEIT=$(mktemp -d)
# shellcheck source=scripts/steuerung.sh
source "$hier/scripts/steuerung.sh"
trap 'rm -rf "$ARBEIT"' EXIT
saat=${SAAT:-3}
ordner=$bau/bilder
mkdir -p "$ordner" "$hier/docs"

bild_hook() {
  case $1 in
    menu) sagen "shot menu.png" ;;
    zug) sagen "wait 300" "shot $(printf 'zug-%03d.png' "$2")" ;;
    ende) sagen "shot ergebnis.png" ;;
  esac
}
cd "$ordner"
partie_aufnehmen
partie_beenden
echo "$zuege turns, pictures in $ordner"
cp "$ordner/menu.png" "$hier/docs/menu.png"
cp "$ordner/$(printf 'zug-%03d.png' $((zuege / 2)))" "$hier/docs/spiel.png"
cp "$ordner/ergebnis.png" "$hier/docs/ergebnis.png"
