#!/usr/bin/env bash
# Recordings of a real window, on a private Xvfb server, played with
# xdotool: a game for two recorded as it is played (the intro skipped with
# Esc, the picks clicked, - and F12 pressed, the window closed), then
# replayed headless, where every check must hold and F12 must save the
# window's picture again; replayed in the window at its pace, where clicks
# into it must not reach the game; a window replay ended with Esc; a
# recording whose run was killed, which replays up to there; and the
# sound card across machines: recorded without an audio device, replayed
# headless; recorded with the card, replayed where there is no audio device.
# A script attached to the window only asks for the state, so that the
# clicks land where the game takes them; its lines are no input.
# Usage: aufnahme.sh ZELMOR DATA_DIR
set -euo pipefail
zelmor=$1
daten=$(cd "$2" && pwd)
ARBEIT=$(mktemp -d)
# shellcheck source=scripts/steuerung.sh
source "$(dirname "$0")/../scripts/steuerung.sh"
trap 'fenster_aufraeumen; rm -rf "$ARBEIT"' EXIT
markfarbe_lesen "$daten"

# The game in a window, recorded into $ARBEIT/$1.rec, asked through a
# named pipe: frage LINES... sends them and a state, waits for its answer.
# SDL's audio driver $2 (dummy unless given; one that does not exist
# leaves the machine without an audio device).
aufnehmen() {
  rm -f "$ARBEIT/fragen"
  mkfifo "$ARBEIT/fragen"
  mkdir -p "$ARBEIT/$1"
  zelmor_starten env SDL_AUDIODRIVER="${2:-dummy}" "$zelmor" --data "$daten" --scale 2 --seed 11 \
    --shots "$ARBEIT/$1" --record "$ARBEIT/$1.rec" --script "$ARBEIT/fragen"
  exec 7<>"$ARBEIT/fragen"
  antworten=0
  fenster_finden
}
frage() {
  printf '%s\n' "$@" state >&7
  antworten=$((antworten + 1))
  local bis=$((SECONDS + 60))
  until [ "$(grep -c '^{' "$ARBEIT/zelmor.out")" -ge "$antworten" ]; do
    kill -0 "$zelmor_pid" 2>/dev/null || fehler "the program ended: $(cat "$ARBEIT/zelmor.err")"
    [ $SECONDS -lt $bis ] || fehler "no answer to: $*"
    sleep 0.05
  done
  zustand_lesen "$(grep '^{' "$ARBEIT/zelmor.out" | tail -n1)"
}
# Through the intro (Esc) and the menu ("ZWEI SPIELER", "SPIEL STARTEN"), then $1 picks.
spielen() {
  frage "until intro"
  xdotool key Escape
  frage "until menu"
  klicken 187 136 0
  bis_zu 20 "mark at ZWEI SPIELER" menu_zeigt 1001
  klicken 36 162
  local n
  for n in $(seq "$1"); do
    frage "until game"
    zug_machen
    klicken $((13 + 20 * zug_c)) $((12 + 16 * zug_r))
  done
  frage "until game"
}
foto_da() { [ -s "$ARBEIT/$1/zelmor-0001.png" ]; }
zaehlen() { grep -c "^$1" "$ARBEIT/$2.rec" || true; }

xvfb_starten

# Recorded in the window.
aufnehmen partie
spielen 5
xdotool key minus
xdotool key F12
bis_zu 10 "PNG from F12" foto_da partie
schliessen
zelmor_ende 10
exec 7>&-
[ "$zelmor_code" = 0 ] || fehler "recording: exit code $zelmor_code: $(cat "$ARBEIT/zelmor.err")"
[ "$(zaehlen check partie)" -ge 6 ] && [ "$(zaehlen 'key minus' partie)" = 1 ] &&
  [ "$(zaehlen 'key f12' partie)" = 1 ] && [ "$(tail -n1 "$ARBEIT/partie.rec")" = quit ] ||
  fehler "the recording lacks checks, keys or its end: $(grep -v '^check' "$ARBEIT/partie.rec" | head -50)"

# Replayed headless: every check holds, and F12 saves the same picture.
mkdir "$ARBEIT/kopflos"
code=0
"$zelmor" --headless --data "$daten" --replay "$ARBEIT/partie.rec" --shots "$ARBEIT/kopflos" \
  >/dev/null 2>"$ARBEIT/kopflos.err" || code=$?
[ "$code" = 0 ] || fehler "headless replay: exit code $code: $(cat "$ARBEIT/kopflos.err")"
cmp -s "$ARBEIT/partie/zelmor-0001.png" "$ARBEIT/kopflos/zelmor-0001.png" ||
  fehler "the headless replay's F12 picture is not the window's"

# Replayed in the window at its pace; clicks into it (a board with gaps,
# the computer as the opponent) do not reach the game, or its checks fail.
mkdir "$ARBEIT/fenster"
zelmor_starten env SDL_AUDIODRIVER=dummy "$zelmor" --data "$daten" --scale 2 \
  --replay "$ARBEIT/partie.rec" --shots "$ARBEIT/fenster"
fenster_finden
for _ in 1 2 3; do
  klicken 36 149
  klicken 187 123
  xdotool key space
done
kill -0 "$zelmor_pid" 2>/dev/null || fehler "the window replay ended before the clicks into it"
zelmor_ende 120
[ "$zelmor_code" = 0 ] || fehler "window replay: exit code $zelmor_code: $(cat "$ARBEIT/zelmor.err")"
cmp -s "$ARBEIT/partie/zelmor-0001.png" "$ARBEIT/fenster/zelmor-0001.png" ||
  fehler "the window replay's F12 picture is not the window's"

# Esc ends a window replay.
zelmor_starten env SDL_AUDIODRIVER=dummy "$zelmor" --data "$daten" --scale 2 --replay "$ARBEIT/partie.rec"
fenster_finden
sleep 1
xdotool key Escape
zelmor_ende 10
[ "$zelmor_code" = 0 ] || fehler "window replay ended with Esc: exit code $zelmor_code"

# A recording whose run is killed is left under its temporary name beside
# the file it was to become, and replays up to there.
aufnehmen getoetet
spielen 2
kill -KILL "$zelmor_pid"
zelmor_ende 10 2>/dev/null
exec 7>&-
[ ! -e "$ARBEIT/getoetet.rec" ] || fehler "the killed run's recording took the place of the file"
temp=("$ARBEIT"/.getoetet.rec.??????)
[ ${#temp[@]} = 1 ] && [ -f "${temp[0]}" ] || fehler "no temporary recording of the killed run: $(ls -a "$ARBEIT")"
mv "${temp[0]}" "$ARBEIT/getoetet.rec"
[ "$(zaehlen check getoetet)" -ge 2 ] || fehler "the killed run's recording lacks its picks"
code=0
"$zelmor" --headless --data "$daten" --replay "$ARBEIT/getoetet.rec" >/dev/null 2>"$ARBEIT/getoetet.err" || code=$?
[ "$code" = 0 ] || fehler "replay after a kill: exit code $code: $(cat "$ARBEIT/getoetet.err")"

# Made where there is no audio device, a recording says that the machine
# had no sound card, and replays headless (where the card is there unless
# the recording says otherwise).
aufnehmen stumm nichts
spielen 1
schliessen
zelmor_ende 10
exec 7>&-
[ "$zelmor_code" = 0 ] || fehler "recording without audio: exit code $zelmor_code: $(cat "$ARBEIT/zelmor.err")"
grep -qx '# nosound' "$ARBEIT/stumm.rec" || fehler "recorded without audio, the header does not say so: $(head -n5 "$ARBEIT/stumm.rec")"
code=0
"$zelmor" --headless --data "$daten" --replay "$ARBEIT/stumm.rec" >/dev/null 2>"$ARBEIT/stumm.err" || code=$?
[ "$code" = 0 ] || fehler "headless replay of the recording without audio: exit code $code: $(cat "$ARBEIT/stumm.err")"

# Made with the sound card (headless), a recording replays in a window
# where there is no audio device: the machine the recording names, its
# music heard nowhere (said in one line), every check holding and the
# music driver there. The first pick is the first tile of the marker's
# line on the board the seed deals.
bis_zum_spiel='until intro
key esc
until menu
wait 100
click 36 162
until game'
zustand_lesen "$("$zelmor" --headless --data "$daten" --seed 12 --script <(printf '%s\nstate\n' "$bis_zum_spiel") | grep '^{')"
zug_machen
"$zelmor" --headless --data "$daten" --seed 12 --record "$ARBEIT/karte.rec" --script <(
  printf '%s\nclick %d %d\nuntil computer\nuntil game\nwait 500\nquit\n' "$bis_zum_spiel" \
    $((13 + 20 * zug_c)) $((12 + 16 * zug_r))) >/dev/null 2>"$ARBEIT/karte.err" ||
  fehler "the recording with the sound card: $(cat "$ARBEIT/karte.err")"
[ "$(zaehlen check karte)" -ge 3 ] && ! grep -qx '# nosound' "$ARBEIT/karte.rec" ||
  fehler "the recording with the sound card lacks its checks or says nosound: $(grep -v '^check' "$ARBEIT/karte.rec")"
sed -i '$i check {"cmfdriver_ok":1}' "$ARBEIT/karte.rec"
zelmor_starten env SDL_AUDIODRIVER=nichts "$zelmor" --data "$daten" --scale 2 --replay "$ARBEIT/karte.rec"
zelmor_ende 120
[ "$zelmor_code" = 0 ] || fehler "window replay without audio: exit code $zelmor_code: $(cat "$ARBEIT/zelmor.err")"
[ "$(cat "$ARBEIT/zelmor.err")" = "zelmor: no audio device: replaying with the sound card, its music heard nowhere" ] ||
  fehler "window replay without audio, not the one line: $(cat "$ARBEIT/zelmor.err")"
echo "aufnahme: ok"
