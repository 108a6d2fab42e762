#!/usr/bin/env bash
# Checks the seams between the program's parts in CMake's own graph of its
# targets (cmake --graphviz), where each target's file lists all it links,
# directly or through others: the game's parts and the PC link neither
# SDL2 nor AdPlug, X11, inih, the host, the FM driver stand-in nor the
# automation; the FM stand-in links no host and no game; the host no
# automation and no game; the automation no game.
# Usage: scripts/teile.sh   (exit 1 on a link across a seam)
set -euo pipefail
hier=$(cd "$(dirname "$0")/.." && pwd)
ARBEIT=$(mktemp -d)
trap 'rm -rf "$ARBEIT"' EXIT
cmake -S "$hier" -B "$ARBEIT" --graphviz="$ARBEIT/teile.dot" -DZELMOR_TESTS=OFF -DZELMOR_BENCH=OFF >/dev/null

declare -A muster=(
  [SDL2]='sdl2' [AdPlug]='adplug' [X11]='x11' [inih]='inih'
  [host]='^zelmor_host$' [fm]='^zelmor_fm$' [automation]='^zelmor_automation$'
  [game]='^zelmor_(game|graphics|media|music)$'
)
status=0
pruefen() {  # target, then what it must not reach
  local ziel=$1 datei="$ARBEIT/teile.dot.$1" erreicht verboten
  shift
  if [ ! -f "$datei" ]; then
    echo "$ziel: no such target"; status=1; return
  fi
  erreicht=$(sed -n 's/.*label = "\([^"]*\)".*/\1/p' "$datei" | sort -u | grep -vx "$ziel" || true)
  for verboten in "$@"; do
    if grep -qiE "${muster[$verboten]}" <<<"$erreicht"; then
      echo "$ziel links $verboten: $(grep -iE "${muster[$verboten]}" <<<"$erreicht" | tr '\n' ' ')"; status=1
    fi
  done
  echo "$ziel: links $(tr '\n' ' ' <<<"$erreicht")"
}
for teil in zelmor_pc zelmor_graphics zelmor_media zelmor_music zelmor_game; do
  pruefen $teil SDL2 AdPlug X11 inih host fm automation
done
pruefen zelmor_fm SDL2 X11 inih host automation game
pruefen zelmor_host automation game
pruefen zelmor_automation game
exit $status
