#!/usr/bin/env bash
# Measures recordings and long scripts against their goals and prints a
# table: the size of a whole game's recording (the intro, a full game
# against the computer, the quit question, the farewell) and the wall time
# of its headless replay; the same game with the pointer moved as a hand
# moves it; the memory and time a script of 2,000,000 lines costs to
# check, and how soon --max-wall ends that.
# Usage: scripts/messen_aufnahme.sh [BUILD_DIR]   (default: $ZELMOR_BUILD or build)
set -euo pipefail
hier=$(cd "$(dirname "$0")/.." && pwd)
bau=$(cd "${1:-${ZELMOR_BUILD:-$hier/build}}" && pwd)
zelmor=$bau/zelmor
daten=$bau/data
ARBEIT=$(mktemp -d)
# shellcheck source=scripts/steuerung.sh
source "$hier/scripts/steuerung.sh"
trap 'rm -rf "$ARBEIT"' EXIT
if [ ! -x "$zelmor" ] || [ ! -d "$daten" ]; then fehler "no program or data set in $bau"; fi

saat=7
zeilen=()
zeile() { zeilen+=("$(printf '| %-70s | %-10s | %-28s |' "$1" "$2" "$3")"); }
kb() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.1f KB", b / 1024 }'; }

# The game played through a pipe (the first tile of the marker's line each
# turn), its lines kept in $ARBEIT/partie, then recorded from that script.
partie_aufnehmen
partie_beenden
aufnehmen() {
  "$zelmor" --headless --seed "$saat" --data "$daten" --script "$1" --record "$2" >/dev/null 2>&1 ||
    fehler "recording $1 failed"
}
wiedergabe_s() {
  local t0 code=0
  for _ in $(seq 11); do
    t0=$(jetzt_us)
    "$zelmor" --headless --data "$daten" --replay "$1" >/dev/null 2>"$ARBEIT/wiedergabe.err" || code=$?
    [ "$code" = 0 ] || fehler "the replay of $1 ended with code $code: $(cat "$ARBEIT/wiedergabe.err")"
    echo $(($(jetzt_us) - t0))
  done | median | awk '{ printf "%.3f s", $1 / 1e6 }'
}
aufnehmen "$ARBEIT/partie" "$ARBEIT/partie.rec"
zeile "recording of a whole game, $zuege picks, clicks only" "<= 50 KB" "$(kb "$ARBEIT/partie.rec")"
zeile "  its lines: $(wc -l <"$ARBEIT/partie.rec"), of them checks: $(grep -c '^check' "$ARBEIT/partie.rec")" "-" "-"
zeile "its headless replay (median of 11)" "<= 0.2 s" "$(wiedergabe_s "$ARBEIT/partie.rec")"

# The same game with the pointer always moving before a click, as a hand
# moves it: a pointer event every 8 ms for 2 s, along a line from where it
# was (a mouse reports 125 times a second).
awk 'BEGIN { x = 160; y = 100 }
  $1 == "click" {
    for (k = 1; k <= 250; k++)
      printf "move %d %d\nwait 8\n", x + ($2 - x) * k / 250, y + ($3 - y) * k / 250
    x = $2; y = $3
  }
  { print }' "$ARBEIT/partie" >"$ARBEIT/hand"
aufnehmen "$ARBEIT/hand" "$ARBEIT/hand.rec"
zeile "the same game, the pointer moving for 2 s before each click" "-" "$(kb "$ARBEIT/hand.rec")"
zeile "  its moves: $(grep -c '^move' "$ARBEIT/hand.rec") of $(grep -c '^move' "$ARBEIT/hand") handed in" "-" "-"
zeile "its headless replay (median of 11)" "<= 0.2 s" "$(wiedergabe_s "$ARBEIT/hand.rec")"

# A script of 2,000,000 lines (clicks, the commands that cost the most),
# its first line quit: what checking it costs.
awk 'BEGIN { print "quit"; for (i = 1; i < 2000000; i++) print "click 10 10" }' >"$ARBEIT/lang"
/usr/bin/time -f '%e %M' -o "$ARBEIT/zeit" "$zelmor" --headless --nosound --data "$daten" \
  --script "$ARBEIT/lang" >/dev/null 2>&1 || fehler "the long script failed"
read -r sekunden kilobytes <"$ARBEIT/zeit"
printf 'quit\n' >"$ARBEIT/kurz"
/usr/bin/time -f '%M' -o "$ARBEIT/zeit" "$zelmor" --headless --nosound --data "$daten" \
  --script "$ARBEIT/kurz" >/dev/null 2>&1 || fehler "the short script failed"
ohne=$(cat "$ARBEIT/zeit")
zeile "a 2,000,000-line script checked: memory (peak RSS), time" "-" \
  "$(awk -v k="$kilobytes" -v o="$ohne" -v s="$sekunden" \
    'BEGIN { printf "%.1f MB (%.0f B a line), %s s", k / 1024, (k - o) * 1024 / 2e6, s }')"
t0=$(jetzt_us)
code=0
"$zelmor" --headless --nosound --data "$daten" --script "$ARBEIT/lang" --max-wall 100 >/dev/null 2>&1 || code=$?
[ "$code" = 3 ] || fehler "--max-wall 100 on the long script: code $code"
zeile "  with --max-wall 100: ended after" "-" \
  "$(awk -v t="$(($(jetzt_us) - t0))" 'BEGIN { printf "%.2f s", t / 1e6 }')"

printf '%s\n' "${zeilen[@]}"
