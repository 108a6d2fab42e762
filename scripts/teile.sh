#!/usr/bin/env bash
# Checks the seams between the program's parts in CMake's own graph of its
# targets (cmake --graphviz), where each target's file lists all it links,
# directly or through others: the game's parts and the PC link neither
# SDL2 nor AdPlug, X11, inih, the host, the FM driver stand-in nor the
# automation; the FM stand-in links no host and no game; the host no
# automation and no game; the automation no game.
# Then what the game's parts and the PC really include, from the
# compiler's own lists of each file's headers: only their own folders and
# those of the parts they link, and no header of SDL2, AdPlug, X11 or inih,
# however it is written ("../host/...", <SDL2/SDL.h>).
# Usage: scripts/teile.sh   (exit 1 on a seam crossed)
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
# A header that a file of the target includes and may not: target, then
# the source folders it may see.
kopf_pruefen() {
  local ziel=$1 pfad fremd
  shift
  local erlaubt
  erlaubt="($(IFS='|'; echo "$*"))/"
  # Make's lists: the object first, then the headers apart by blanks; a
  # blank inside a path is escaped.
  fremd=$(find "$ARBEIT/CMakeFiles/$ziel.dir" -name '*.o.d' \
    -exec sed -s -e '1s/^[^:]*://' -e 's/\\$//' -e 's/\\ /\x01/g' {} + |
    tr -s ' ' '\n' | sed '/^$/d' | tr '\001' ' ' | sort -u | while read -r pfad; do
      pfad=$(realpath -m "$pfad")
      if [[ $pfad == "$hier"/* ]]; then
        [[ ${pfad#"$hier"/} =~ ^$erlaubt ]] || echo "$pfad"
      elif [[ $pfad =~ /include/(SDL2|adplug|libbinio|X11)/|/(ini|INIReader)\.h$ ]]; then
        echo "$pfad"
      fi
    done)
  if [ -n "$fremd" ]; then
    echo "$ziel includes across a seam: $(tr '\n' ' ' <<<"$fremd")"; status=1
  fi
}
if ! cmake --build "$ARBEIT" --target zelmor_game -j"$(nproc)" >/dev/null; then
  echo "the game's parts and the PC do not build with only what they may see"
  exit 1
fi
kopf_pruefen zelmor_pc pc common
kopf_pruefen zelmor_graphics graphics pc
kopf_pruefen zelmor_media media graphics pc
kopf_pruefen zelmor_music music pc
kopf_pruefen zelmor_game game opponent media music graphics pc
[ $status = 0 ] && echo "the game's parts and the PC include only what they may see"
exit $status
