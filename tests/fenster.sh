#!/usr/bin/env bash
# The program in a real window, started as a player starts it, on a private
# Xvfb server and driven by xdotool: through the intro and the menu into a
# game for two, F12's screenshot, tiles picked in windows of other shapes
# than the default (letterboxed above and below, then left and right), in
# fullscreen (F11; no window manager here) and back, each pick checked on
# the window's picture, the title after F12 and -, then the window closed.
# Once for each way to the window: the CPU path, what auto chooses, SDL's
# renderer. Before all of it: no display at all, and a video driver that
# shows nothing. Then what the player changed in the window remembered for the
# next start and the command line's choices not, the window's icon, a
# screen whose framebuffer the CPU path cannot use, and the X server going
# away.
# Usage: fenster.sh ZELMOR DATA_DIR
set -euo pipefail
zelmor=$1
daten=$(cd "$2" && pwd)
ARBEIT=$(mktemp -d)
# shellcheck source=scripts/steuerung.sh
source "$(dirname "$0")/../scripts/steuerung.sh"
trap 'fenster_aufraeumen; rm -rf "$ARBEIT"' EXIT

saat=7
markfarbe_lesen "$daten"

# Without any display the program says so in one line and ends, instead
# of running on without a window: SDL starts with a driver that shows
# nothing, or it cannot start the driver it was told to use.
for treiber in "" x11 wayland; do
  code=0
  env -u DISPLAY -u WAYLAND_DISPLAY ${treiber:+SDL_VIDEODRIVER=$treiber} timeout 60 "$zelmor" --data "$daten" \
    >/dev/null 2>"$ARBEIT/ohne.err" || code=$?
  [ "$code" = 2 ] || fehler "without a display (${treiber:-any driver}): exit code $code, not 2"
  grep -q '^zelmor: no display' "$ARBEIT/ohne.err" && [ "$(wc -l <"$ARBEIT/ohne.err")" = 1 ] ||
    fehler "without a display (${treiber:-any driver}), not one line: $(cat "$ARBEIT/ohne.err")"
done

# A driver that shows nothing, asked for by the player, runs the game
# where nobody sees it: one line says so.
for treiber in offscreen dummy; do
  code=0
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=$treiber SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$ARBEIT/unsichtbar" \
    timeout 60 "$zelmor" --data "$daten" --script <(printf 'until text\nquit\n') >/dev/null 2>"$ARBEIT/unsichtbar.err" ||
    code=$?
  [ "$code" = 0 ] || fehler "SDL_VIDEODRIVER=$treiber: exit code $code: $(cat "$ARBEIT/unsichtbar.err")"
  [ "$(cat "$ARBEIT/unsichtbar.err")" = "zelmor: SDL_VIDEODRIVER=$treiber: the window is shown nowhere" ] ||
    fehler "SDL_VIDEODRIVER=$treiber, not the one line: $(cat "$ARBEIT/unsichtbar.err")"
done

# The board the seed deals, from the headless program given the same clicks:
# through the intro, then "ZWEI SPIELER" and "SPIEL STARTEN".
{
  intro_klicks
  printf 'until menu\nclick 187 136\nclick 36 162\nuntil game\nstate\nquit\n'
} >"$ARBEIT/zwilling"
zwilling=$("$zelmor" --headless --nosound --seed "$saat" --data "$daten" --script "$ARBEIT/zwilling" | grep '^{')

# Does the window show the board as expected (feld, ri, spalte, zeile)?
# Every cell is read inside, clear of the marker's lines: tiles of one code
# and look (in the marker's line or not) must look alike, tiles of another
# code or look different, and an empty cell like no tile.
brett_zeigt() {
  bild_holen brett
  awk 'BEGIN {
    for (z = 0; z < 144; z++)
      for (dy = 3; dy <= 12; dy++)
        for (dx = 2; dx <= 17; dx++) print 3 + 20 * int(z / 12) + dx, 4 + 16 * (z % 12) + dy
  }' | farben | awk -v feld="${feld[*]}" -v ri="$ri" -v spalte="$spalte" -v zeile="$zeile" '
    BEGIN { split(feld, f, " ") }
    { z = int((NR - 1) / 160); bild[z] = bild[z] " " $1 }
    function nein(text) { print text; exit 1 }
    END {
      for (z = 0; z < 144; z++) {
        c = int(z / 12); r = z % 12
        if (!f[z + 1]) continue
        art = ((ri == 0 && c == spalte) || (ri == 1 && r == zeile) ? "lit " : "plain ") f[z + 1]
        if (art in muster) {
          if (muster[art] != bild[z]) nein("cell " c "," r " does not look like the other " art " tiles")
        } else {
          if (bild[z] in art_von) nein("cell " c "," r " (" art ") looks like a " art_von[bild[z]] " tile")
          muster[art] = bild[z]; art_von[bild[z]] = art
        }
      }
      for (z = 0; z < 144; z++)
        if (!f[z + 1] && bild[z] in art_von)
          nein("empty cell " int(z / 12) "," z % 12 " looks like a " art_von[bild[z]] " tile")
    }' >"$ARBEIT/grund"
}

# A tile in the marker's line, clicked at its middle; then the window must
# show the board and the marker's line as the rules leave them.
waehlen() {
  zug_machen
  klicken $((13 + 20 * zug_c)) $((12 + 16 * zug_r))
  bis_zu 60 "board after the pick at $zug_c,$zug_r" brett_zeigt
}

# One game in a window drawn the way $1 names (auto, cpu or gpu).
durchgang() {
  local wahl=$1
  zustand_lesen "$zwilling"
  rm -rf "$ARBEIT/fotos" "$ARBEIT/einstellungen"
  mkdir "$ARBEIT/fotos"
  # Music plays on a silent device, so that a machine with speakers stays quiet.
  zelmor_starten env SDL_AUDIODRIVER=dummy ZELMOR_MESSEN=1 "$zelmor" --data "$daten" --scale 2 \
    --seed "$saat" --shots "$ARBEIT/fotos" --renderer "$wahl"
  fenster_finden
  fenster_groesse 640 820

  # Esc skips the rest of the intro: the menu comes at once. A key on the
  # text screen before the intro is dropped, so Esc waits for the intro.
  bis_zu 60 "the intro" grep -q '^zelmor: messen schirm intro ' "$ARBEIT/zelmor.err"
  xdotool key Escape
  bis_zu 60 "the menu after Esc in the intro" menu_zeigt 1100
  # Fast clicks, press and release 5 ms apart, each reach the game: the
  # direction's box turns with each, 20 times and back, 21 times and over.
  # The input comes in order: once a click on another box after them
  # shows, the game has taken them all.
  schnell_klicken 20
  klicken 187 136
  bis_zu 60 "the mark at ZWEI SPIELER after 20 fast clicks" menu_zeigt 1001
  richtung_zeigt 01 || fehler "$wahl: 20 fast clicks did not turn the direction 20 times"
  schnell_klicken 21
  klicken 187 123
  bis_zu 60 "the mark at GEGEN COMPUTER after 21 fast clicks" menu_zeigt 1100
  richtung_zeigt 10 || fehler "$wahl: 21 fast clicks did not turn the direction 21 times"
  klicken 187 149
  bis_zu 60 "the direction back" richtung_zeigt 01
  # A tap: the window holds it until the game has seen it.
  klicken 187 136 0
  bis_zu 60 "mark at ZWEI SPIELER" menu_zeigt 1001
  klicken 36 162
  bis_zu 60 "board as dealt" brett_zeigt

  # F12 saves the picture, 320 x 200, as a PNG into the shots folder; the
  # title names it, then the volume after -, then shows the name alone.
  # Each title is shown for two seconds: every change of it is logged, so
  # that a busy machine cannot miss one.
  titel_mitschreiben
  xdotool key F12
  bis_zu 60 "PNG from F12" foto_da
  bis_zu 60 "the PNG's name in the title" titel_war "ZELMOR - zelmor-0001.png"
  grep -qx "$ARBEIT/fotos/zelmor-0001.png" "$ARBEIT/zelmor.out" || fehler "F12 did not say the PNG's name"
  xdotool key minus
  bis_zu 60 "the volume in the title" titel_war "ZELMOR - volume 70%"
  bis_zu 60 "the title back" titel_ist_nun "ZELMOR"
  titel_nicht_mehr_mitschreiben

  waehlen
  fenster_groesse 1200 600
  bis_zu 60 "window of 1200 x 600" fenster_ist 1200 600
  waehlen
  # Without a window manager the program lays the window over the screen
  # itself, and draws for the size it has.
  xdotool key F11
  bis_zu 60 "fullscreen" fenster_ist 1280 1024
  waehlen
  xdotool key F11
  bis_zu 60 "the window back from fullscreen" fenster_ist 1200 600
  waehlen

  # The move reaches the program before the close that follows it.
  xdotool windowmove "$fenster" 40 30
  bis_zu 60 "the window at 40,30" lage_ist 1200x600+40+30
  schliessen
  zelmor_ende 60
  [ "$zelmor_code" = 0 ] || fehler "$wahl: exit code $zelmor_code after the window was closed"
  grep -q "^zelmor: messen renderer ${wahl/auto/[cg]pu}" "$ARBEIT/zelmor.err" ||
    fehler "$wahl: drawn another way: $(cat "$ARBEIT/zelmor.err")"
  # Only the measuring lines; no warnings from the libraries below.
  ! grep -v '^zelmor: messen ' "$ARBEIT/zelmor.err" || fehler "$wahl: more on standard error"
  # What the player changed in the window, not the command line's choices.
  gemerkt="$(einstellung width)x$(einstellung height)+$(einstellung x)+$(einstellung y) $(einstellung volume)"
  gemerkt+=" fullscreen=$(einstellung fullscreen) renderer=$(einstellung renderer)"
  [ "$gemerkt" = "1200x600+40+30 70 fullscreen= renderer=" ] || fehler "$wahl: remembered $gemerkt"
}

# N clicks on the direction's box, 5 ms down and 5 ms up each.
schnell_klicken() {
  local befehle=() k
  for k in $(seq "$1"); do befehle+=(mousedown 1 sleep 0.005 mouseup 1 sleep 0.005); done
  zeigen_auf 187 149
  xdotool "${befehle[@]}"
  zeigen_auf 280 120
}
# The direction's mark: "01" a column, "10" a row.
richtung_zeigt() { [ "$(marken "185 150" "187 149")" = "$1" ]; }

einstellung() { sed -n "s/^$1 = //p" "$ARBEIT/einstellungen/zelmor/zelmor.ini"; }

# Every title the window takes from now on, as the X server announces it.
titel_mitschreiben() {
  xprop -spy -id "$fenster" WM_NAME >"$ARBEIT/titel.log" 2>&1 &
  spion_pid=$!
  bis_zu 60 "the title's log" test -s "$ARBEIT/titel.log"
}
titel_nicht_mehr_mitschreiben() {
  kill "$spion_pid"
  wait "$spion_pid" 2>/dev/null || true
}
titel_war() { grep -qF "= \"$1\"" "$ARBEIT/titel.log"; }
titel_ist_nun() { [ "$(tail -n1 "$ARBEIT/titel.log")" = "WM_NAME(STRING) = \"$1\"" ]; }

lage_ist() {
  local WIDTH HEIGHT X Y
  eval "$(xdotool getwindowgeometry --shell "$fenster")"
  [ "${WIDTH}x${HEIGHT}+$X+$Y" = "$1" ]
}

# F12's PNG is 320 x 200.
foto_da() {
  [ "$(od -An -tx1 -j 12 -N 12 "$ARBEIT/fotos/zelmor-0001.png" 2>/dev/null | tr -d ' \n')" = \
    49484452""00000140""000000c8 ]
}

xvfb_starten
for wahl in cpu auto gpu; do durchgang "$wahl"; done

# The command line's choices hold for their run only: a run with them in
# which the player changes nothing leaves the file as it was.
cp "$ARBEIT/einstellungen/zelmor/zelmor.ini" "$ARBEIT/gemerkt.ini"
zelmor_starten env SDL_AUDIODRIVER=dummy "$zelmor" --data "$daten" --scale 2 --volume 30 --fullscreen \
  --renderer gpu
fenster_finden
bis_zu 60 "fullscreen from the command line" fenster_ist 1280 1024
schliessen
zelmor_ende 60
cmp -s "$ARBEIT/einstellungen/zelmor/zelmor.ini" "$ARBEIT/gemerkt.ini" ||
  fehler "the command line's choices were remembered: $(cat "$ARBEIT/einstellungen/zelmor/zelmor.ini")"

# The window remembers what the player did: started again it opens at the
# size and place it was closed at. How it draws is chosen anew.
zelmor_starten env SDL_AUDIODRIVER=dummy ZELMOR_MESSEN=1 "$zelmor" --data "$daten"
fenster_finden
bis_zu 60 "the window where it was" lage_ist 1200x600+40+30
# The window has the game's icon (its pixels are checked by the unit tests).
[ "$(xprop -id "$fenster" -notype -f _NET_WM_ICON 32c '=$0,$1\n' _NET_WM_ICON)" = "_NET_WM_ICON=64,64" ] ||
  fehler "no 64 x 64 icon on the window: $(xprop -id "$fenster" -notype -f _NET_WM_ICON 32c '=$0,$1\n' _NET_WM_ICON)"
schliessen
zelmor_ende 60
grep -q '^zelmor: messen renderer [cg]pu (auto' "$ARBEIT/zelmor.err" ||
  fehler "the renderer was remembered: $(cat "$ARBEIT/zelmor.err")"

# The English edition from the settings file (a bad language after it
# takes nothing back), the program started as play.sh starts it, without
# --data: its menu is the English data set's, as headless shows it.
# The pointer rests off the window, where it cannot show in the menu.
xdotool mousemove 1279 1023
printf 'wait 2000\nkey esc\nwait 16000\ncheck {"screen":"menu"}\nshot menu.png\nquit\n' >"$ARBEIT/menu_skript"
mkdir -p "$ARBEIT/en_soll" "$ARBEIT/en_fenster" "$ARBEIT/sprache/zelmor"
"$zelmor" --headless --seed 3 --data "$daten/en" --language en --shots "$ARBEIT/en_soll" \
  --script "$ARBEIT/menu_skript" >/dev/null || fehler "the English menu headless: exit code $?"
printf '[game]\nlanguage = en\nlanguage = xx\n' >"$ARBEIT/sprache/zelmor/zelmor.ini"
zelmor_starten env -u ZELMOR_DATA XDG_CONFIG_HOME="$ARBEIT/sprache" SDL_AUDIODRIVER=dummy "$zelmor" --seed 3 \
  --shots "$ARBEIT/en_fenster" --script "$ARBEIT/menu_skript"
zelmor_ende 60
[ "$zelmor_code" = 0 ] || fehler "English from the settings file: exit code $zelmor_code: $(cat "$ARBEIT/zelmor.err")"
cmp -s "$ARBEIT/en_fenster/menu.png" "$ARBEIT/en_soll/menu.png" ||
  fehler "language = en in the settings file did not show the English menu: $(cat "$ARBEIT/zelmor.err")"

# The settings file a named pipe nobody writes, or an endless device: one
# line, and the game runs.
for sonder in roehre /dev/zero; do
  rm -rf "$ARBEIT/sonder"
  mkdir -p "$ARBEIT/sonder/zelmor"
  if [ "$sonder" = roehre ]; then mkfifo "$ARBEIT/sonder/zelmor/zelmor.ini"; else ln -s "$sonder" "$ARBEIT/sonder/zelmor/zelmor.ini"; fi
  zelmor_starten env XDG_CONFIG_HOME="$ARBEIT/sonder" SDL_AUDIODRIVER=dummy "$zelmor" --data "$daten" \
    --shots "$ARBEIT/sonder" --script "$ARBEIT/menu_skript"
  zelmor_ende 60
  [ "$zelmor_code" = 0 ] && [ -s "$ARBEIT/sonder/menu.png" ] ||
    fehler "settings file $sonder: exit code $zelmor_code: $(cat "$ARBEIT/zelmor.err")"
  [ "$(wc -l <"$ARBEIT/zelmor.err")" = 1 ] &&
    grep -q "^zelmor: the settings $ARBEIT/sonder/zelmor/zelmor.ini are not a regular file; ignored$" "$ARBEIT/zelmor.err" ||
    fehler "settings file $sonder: $(cat "$ARBEIT/zelmor.err")"
done
fenster_aufraeumen

# A 16-bit screen: no framebuffer of four 8-bit channels for the CPU path,
# so the picture goes through SDL's renderer, said in one line.
schirm_zeigt_etwas() {
  xwd -id "$fenster" -silent >"$ARBEIT/bunt.xwd" || return 1
  local k
  read -r -a k <<<"$(od -An -v -tu4 --endian=big -N 100 "$ARBEIT/bunt.xwd" | tr '\n' ' ')"
  od -An -v -tx1 -j $((k[0] + 12 * k[19])) "$ARBEIT/bunt.xwd" | awk '/[1-9a-f]/ { n = 1 } END { exit !n }'
}
xvfb_starten 1280x1024x16
zelmor_starten env SDL_AUDIODRIVER=dummy ZELMOR_MESSEN=1 "$zelmor" --data "$daten" --renderer cpu
fenster_finden
bis_zu 60 "a picture on the 16-bit screen" schirm_zeigt_etwas
[ "$(grep -c -v '^zelmor: messen ' "$ARBEIT/zelmor.err")" = 1 ] &&
  grep -q "^zelmor: cannot draw into the window's framebuffer" "$ARBEIT/zelmor.err" &&
  grep -q '^zelmor: messen renderer gpu' "$ARBEIT/zelmor.err" ||
  fehler "16-bit screen: $(cat "$ARBEIT/zelmor.err")"

# The X server goes away: one line and code 2, at once.
kill "$xvfb_pid"
xvfb_pid=
zelmor_ende 60
[ "$zelmor_code" = 2 ] && [ "$(grep -v '^zelmor: messen ' "$ARBEIT/zelmor.err" | tail -n1)" = \
  "zelmor: the display went away" ] || fehler "display gone: code $zelmor_code, $(cat "$ARBEIT/zelmor.err")"
echo "fenster: ok"
