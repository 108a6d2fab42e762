#!/usr/bin/env bash
# Measures network play: how soon a pick shows on the other side's screen,
# over a whole game between two programs in windows on one machine (a
# private Xvfb), through the local broker of scripts/server.sh. Each pick
# is a click in the mover's window, the first tile of the marker's line;
# the probe (scripts/messfuehler.c) takes the time from the press, as the X
# server has it, to the first picture that changes the picked cell in the
# mover's own window (the game's own frame) and in the other's, by the
# server's damage events. The programs log when the pick went out and when
# the other side clicked it (ZELMOR_MESSEN), on the same monotonic clock:
# where the time goes. Prints the README's figures.
# Usage: scripts/messen_netz.sh [BUILD_DIR]   (default: $ZELMOR_BUILD or build)
set -euo pipefail
hier=$(cd "$(dirname "$0")/.." && pwd)
bau=$(cd "${1:-${ZELMOR_BUILD:-$hier/build}}" && pwd)
zelmor=$bau/zelmor
daten=$bau/data
"$hier/scripts/pakete.sh" messen
ARBEIT=$(mktemp -d)
# Started as root, the broker runs as the user mosquitto, who must reach its folder in here.
chmod 755 "$ARBEIT"
# shellcheck source=scripts/steuerung.sh
source "$hier/scripts/steuerung.sh"
broker_pid= pid_a= pid_b=
aufraeumen() {
  local p
  for p in $pid_a $pid_b $broker_pid; do kill "$p" 2>/dev/null || true; done
  fenster_aufraeumen
  rm -rf "$ARBEIT"
}
trap aufraeumen EXIT
if [ ! -x "$zelmor" ] || [ ! -d "$daten" ]; then fehler "no program or data set in $bau"; fi
beginn=$SECONDS

frei() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
port=$(frei) ws_port=$(frei)
XDG_STATE_HOME=$ARBEIT/broker "$hier/scripts/server.sh" --port "$port" --ws-port "$ws_port" >"$ARBEIT/broker.log" 2>&1 &
broker_pid=$!
broker_da() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }
zelmor_pid=$broker_pid bis_zu 30 "the broker (scripts/server.sh: $ARBEIT/broker.log)" broker_da

xvfb_starten 1920x1080x24
cc -O2 -o "$ARBEIT/messfuehler" "$hier/scripts/messfuehler.c" -lX11 -lXtst -lXdamage || fehler "cannot build the probe"

# starten NAME ROOM: a program in a window, in the room, its script on a
# named pipe (file descriptor in skript_NAME), its state lines in NAME.out.
starten() {
  mkfifo "$ARBEIT/$1.skript"
  ZELMOR_MESSEN=1 XDG_CONFIG_HOME="$ARBEIT/einstellungen" XDG_STATE_HOME="$ARBEIT/zustand" SDL_AUDIODRIVER=dummy \
    "$zelmor" --data "$daten" --nosound --net "mqtt://127.0.0.1:$port" --room "$2" --script "$ARBEIT/$1.skript" \
    >"$ARBEIT/$1.out" 2>"$ARBEIT/$1.err" &
  eval "pid_$1=$!"
  # Read and write: opening it does not wait for the program, which reads it once in the room.
  exec {fd}<>"$ARBEIT/$1.skript"
  eval "skript_$1=$fd"
}
sagen() {
  local fd
  eval "fd=\$skript_$1"
  shift
  printf '%s\n' "$@" >&"$fd"
}
# fragen NAME LINES...: the state line that answers the lines and a `state`.
fragen() {
  local n
  n=$(grep -c '^{' "$ARBEIT/$1.out" || true)
  sagen "$@" state
  zelmor_pid=$(eval "echo \$pid_$1") bis_zu 120 "a state line from $1" \
    eval "[ \$(grep -c '^{' \"$ARBEIT/$1.out\" || true) -gt $n ]"
  grep '^{' "$ARBEIT/$1.out" | tail -n1
}
fenster_von() {
  local pid=$1 w=
  until w=$(xdotool search --all --onlyvisible --pid "$pid" --name '^ZELMOR' 2>/dev/null | head -n1) && [ -n "$w" ]; do
    kill -0 "$pid" 2>/dev/null || fehler "a program ended: $(cat "$ARBEIT"/*.err)"
    sleep 0.05
  done
  echo "$w"
}

starten a new
zelmor_pid=$pid_a bis_zu 30 "the room's code" grep -q '^zelmor: room ' "$ARBEIT/a.out"
code=$(sed -n 's/^zelmor: room //p' "$ARBEIT/a.out")
starten b "$code"
fenster_a=$(fenster_von "$pid_a") fenster_b=$(fenster_von "$pid_b")
# Side by side, neither over the other: the probe clicks and reads each.
liegt() { xdotool getwindowgeometry "$1" | grep -q "Position: $2,$3 "; }
for i in 1 2 3 4 5 6 7 8 9 10; do
  xdotool windowmove "$fenster_a" 0 0 windowmove "$fenster_b" 960 0
  sleep 0.2
  ! { liegt "$fenster_a" 0 0 && liegt "$fenster_b" 960 0; } || break
done
liegt "$fenster_b" 960 0 || fehler "the windows do not move side by side: $(xdotool getwindowgeometry "$fenster_b")"
# Player 1 skips the intro and starts a game of two (the second player is
# chosen by the network part); player 2 follows.
fragen a "until intro 60000" "key esc" "until menu 60000" "wait 100" "click 36 162" "until game 20000" >/dev/null
fragen b "until game 60000" >/dev/null

: >"$ARBEIT/zeiten"
zuege=0
while :; do
  za=$(fragen a "until game|end 20000")
  zb=$(fragen b "until game|end 20000")
  zustand_lesen "$za"
  [ "$schirm" = game ] || break
  # Both at rest where the pick is made (the other side may still show the last one).
  [ "$(sed 's/.*"feld1":\(\[\[[^"]*\]\]\).*/\1/' <<<"$zb")" = "$(sed 's/.*"feld1":\(\[\[[^"]*\]\]\).*/\1/' <<<"$za")" ] ||
    { sleep 0.05; continue; }
  if [ "$(zustand_zahl dran "$za")" = 0 ]; then zieher=$fenster_a anderer=$fenster_b; else zieher=$fenster_b anderer=$fenster_a; fi
  zug_machen
  fenster=$zieher
  read -r kx ky < <(fensterpunkt $((13 + 20 * zug_c)) $((12 + 16 * zug_r)))
  # The cell's upper left, where neither game's pointer lies.
  read -r rx ry < <(fensterpunkt $((4 + 20 * zug_c)) $((5 + 16 * zug_r)))
  read -r rx2 ry2 < <(fensterpunkt $((11 + 20 * zug_c)) $((10 + 16 * zug_r)))
  "$ARBEIT/messfuehler" "$zieher" fern "$anderer" "$kx" "$ky" "$rx" "$ry" $((rx2 - rx)) $((ry2 - ry)) >>"$ARBEIT/zeiten"
  zuege=$((zuege + 1))
  [ $zuege -lt 200 ] || fehler "the game did not end"
done
[ "$schirm" = end ] || fehler "the game ended at $schirm"
sagen a quit
sagen b quit

# Per pick: the press (t0), the mover's and the other's first picture, and
# from the programs' logs when the pick went out and when the other side
# clicked it, in the order of the picks.
cat "$ARBEIT/a.err" "$ARBEIT/b.err" | awk '$2 == "messen" && $3 == "netz" { print $4, $6 }' |
  sort -k2 -n | awk '$1 == "gesendet" { g[++ng] = $2 } $1 == "geklickt" { k[++nk] = $2 }
    END { for (i = 1; i <= ng; i++) print g[i], (i in k ? k[i] : -1) }' >"$ARBEIT/netz"
paste -d' ' "$ARBEIT/zeiten" "$ARBEIT/netz" >"$ARBEIT/alles"
[ "$(wc -l <"$ARBEIT/zeiten")" = "$(wc -l <"$ARBEIT/netz")" ] ||
  fehler "$(wc -l <"$ARBEIT/zeiten") picks measured, but $(wc -l <"$ARBEIT/netz") logged"
# median / worst of column $1 (us) over the picks seen, in ms.
werte() {
  awk -v k="$1" '$2 >= 0 && $3 >= 0 { print $k }' "$ARBEIT/alles" | sort -n |
    awk '{ w[NR] = $1 } END { printf "median %.1f ms, worst %.1f ms", w[int((NR + 1) / 2)] / 1000, w[NR] / 1000 }'
}
awk '$2 >= 0 && $3 >= 0 { print $3 - $2, $4 - $1, $5 - $4, $1 + $3 - $5 }' "$ARBEIT/alles" >"$ARBEIT/teile"
teil() {
  awk -v k="$1" '{ print $k }' "$ARBEIT/teile" | sort -n |
    awk '{ w[NR] = $1 } END { printf "median %.1f ms, worst %.1f ms", w[int((NR + 1) / 2)] / 1000, w[NR] / 1000 }'
}
nicht=$(awk '$2 < 0 || $3 < 0' "$ARBEIT/alles" | wc -l)

echo "ZELMOR $(git -C "$hier" describe --always --dirty 2>/dev/null || echo "(no git)") measured $(date -u +%Y-%m-%d)" \
  "on $(nproc) x $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo) in $(((SECONDS - beginn + 30) / 60)) min:" \
  "a whole game of $zuege picks between two windows on one Xvfb through a local mosquitto${nicht:+ ($nicht picks not seen within 1 s left out)}"
echo
echo "| What | Goal | Measured |"
echo "|---|---|---|"
echo "| a pick on the mover's own screen: the press to its first picture (the game's own frame) | - | $(werte 2) |"
echo "| the same pick on the other side's screen | - | $(werte 3) |"
echo "| the other side's screen beyond the game's own frame | median <= 15 ms | $(teil 1) |"
echo "|   the press to the pick sent by the mover's program | - | $(teil 2) |"
echo "|   sent to clicked by the other's program (the broker, and the other's wait for its next refresh) | - | $(teil 3) |"
echo "|   clicked to the other's first picture | - | $(teil 4) |"
