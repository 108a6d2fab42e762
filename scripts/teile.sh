#!/usr/bin/env bash
# Checks the seams between the program's parts in CMake's own graph of its
# targets (cmake --graphviz), where each target's file lists all it links,
# directly or through others: the game's parts and the PC link neither
# SDL2 nor AdPlug, X11, inih, a host, the FM driver stand-in, the
# automation nor the part that knows the game; the FM stand-in links no
# host and no game; the host's common part no window, automation, game or
# knowledge of it, and no SDL2, X11 or inih; the window no automation,
# game or knowledge of it; the automation no window, game or knowledge of
# it; the knowledge no window and no automation; the network part no
# SDL2, AdPlug, X11, inih, host, FM stand-in, automation, game or knowledge
# of it, and the game's parts and the PC not the network part; the web
# host (in a build for wasm) no SDL2, window, automation, game or
# knowledge of it.
# Then what the game's parts, the PC, the host's common part and the
# knowledge of the game and the network part really include, from the compiler's own lists of
# each file's headers: only their own folders and those of the parts they
# link, and no header of SDL2, AdPlug, X11 or inih, however it is written
# ("../host/...", <SDL2/SDL.h>).
# Usage: scripts/teile.sh   (exit 1 on a seam crossed)
set -euo pipefail
hier=$(cd "$(dirname "$0")/.." && pwd)
ARBEIT=$(mktemp -d)
trap 'rm -rf "$ARBEIT"' EXIT
cmake -S "$hier" -B "$ARBEIT" --graphviz="$ARBEIT/teile.dot" -DZELMOR_TESTS=OFF -DZELMOR_BENCH=OFF >/dev/null

declare -A muster=(
  [SDL2]='sdl2' [AdPlug]='adplug' [X11]='x11' [inih]='inih'
  [host]='^zelmor_(host|fenster)$' [fenster]='^zelmor_fenster$' [fm]='^zelmor_fm$'
  [automation]='^zelmor_automation$' [game]='^zelmor_(game|graphics|media|music)$'
  [wissen]='^zelmor_wissen$' [netz]='^zelmor_(netz|partie)$'
)
status=0
baum=$ARBEIT  # the build tree checked: the native one, later the one for wasm
pruefen() {  # target, then what it must not reach
  local ziel=$1 datei="$baum/teile.dot.$1" erreicht verboten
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
  pruefen $teil SDL2 AdPlug X11 inih host fm automation wissen netz
done
pruefen zelmor_fm SDL2 X11 inih host automation game wissen
pruefen zelmor_host SDL2 X11 inih fenster automation game wissen
pruefen zelmor_fenster automation game wissen
pruefen zelmor_automation SDL2 X11 inih fenster game wissen
pruefen zelmor_wissen SDL2 X11 inih fenster automation netz
pruefen zelmor_netz SDL2 AdPlug X11 inih host fm automation game wissen
pruefen zelmor_partie SDL2 X11 inih fenster automation game wissen
# A header that a file of the target includes and may not: target, then
# the source folders it may see ("host/" with its subfolders, "host/*"
# without).
kopf_pruefen() {
  local ziel=$1 pfad fremd
  shift
  local teil erlaubt=""
  for teil in "$@"; do
    case $teil in
      */\*) teil="${teil%\*}[^/]+\$" ;;
      *.h) teil="${teil//./\\.}\$" ;;
      *) teil="$teil/" ;;
    esac
    erlaubt+="${erlaubt:+|}$teil"
  done
  erlaubt="($erlaubt)"
  # Make's lists: the object first, then the headers apart by blanks; a
  # blank inside a path is escaped.
  fremd=$(find "$baum/CMakeFiles/$ziel.dir" -name '*.o.d' \
    -exec sed -s -e '1s/^[^:]*://' -e 's/\\$//' -e 's/\\ /\x01/g' {} + |
    tr -s ' ' '\n' | sed '/^$/d' | tr '\001' ' ' | sort -u | while read -r pfad; do
      pfad=$(realpath -m "$pfad")
      if [[ $pfad == "$hier"/* ]]; then
        [[ ${pfad#"$hier"/} =~ ^$erlaubt ]] || echo "$pfad"
      elif [[ $pfad =~ /include/(SDL|SDL2|adplug|libbinio|X11)/|/(ini|INIReader)\.h$ ]]; then
        echo "$pfad"
      fi
    done)
  if [ -n "$fremd" ]; then
    echo "$ziel includes across a seam: $(tr '\n' ' ' <<<"$fremd")"; status=1
  fi
}
if ! cmake --build "$ARBEIT" --target zelmor_game zelmor_host zelmor_wissen zelmor_netz zelmor_partie -j"$(nproc)" >/dev/null; then
  echo "the game's parts, the PC, the host, the knowledge of the game and the network part do not build with only what they may see"
  exit 1
fi
kopf_pruefen zelmor_pc pc common
kopf_pruefen zelmor_graphics graphics pc
kopf_pruefen zelmor_media media graphics pc
kopf_pruefen zelmor_music music pc
kopf_pruefen zelmor_game game opponent media music graphics pc
kopf_pruefen zelmor_host 'host/*' 'host/audio/*' pc fm common
kopf_pruefen zelmor_wissen wissen 'host/*' netz/partie/partiekunde.h game opponent media music graphics pc
kopf_pruefen zelmor_partie 'netz/*' 'netz/partie/*' 'host/*' pc
kopf_pruefen zelmor_netz 'netz/*' common
[ $status = 0 ] && echo "the game's parts, the PC, the host, the knowledge of the game and the network part include only what they may see"

# The web host and the page's network part (netz/seite/) exist only in
# the build for wasm, whose compiler offers an <SDL.h> of its own: the
# same checks there, on the libraries and the data
# set that scripts/web.sh made.
web=${ZELMOR_WEB_BUILD:-$hier/build-web}
prefix=$(sed -n 's/^ZELMOR_WASM_PREFIX:PATH=//p' "$web/CMakeCache.txt" 2>/dev/null || true)
if ! command -v emcmake >/dev/null || [ ! -f "$prefix/stempel" ] || [ ! -d "$web/native/symbole" ]; then
  echo "no web build (scripts/web.sh has not run): the web host's seams are not checked"
  exit $status
fi
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
baum=$ARBEIT/web
emcmake cmake -S "$hier" -B "$baum" --graphviz="$baum/teile.dot" -DZELMOR_WASM_PREFIX="$prefix" \
  -DZELMOR_WEB_NATIV="$web/native" >/dev/null
pruefen zelmor_web SDL2 X11 inih fenster automation game wissen
pruefen zelmor_netz SDL2 AdPlug X11 inih host fm automation game wissen
if ! cmake --build "$baum" --target zelmor_web zelmor_netz -j"$(nproc)" >/dev/null; then
  echo "the web host and the page's network part do not build with only what they may see"
  exit 1
fi
kopf_pruefen zelmor_web 'host/web/*' 'host/*' 'host/audio/*' pc fm common
kopf_pruefen zelmor_netz 'netz/*' 'netz/seite/*' common
[ $status = 0 ] && echo "the web host and the page's network part include only what they may see"
exit $status
