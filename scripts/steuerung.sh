# shellcheck shell=bash
# Drives the program from outside. In a real window on a private Xvfb
# server: the server, the window, screenshots read at game pixels, clicks
# at game pixels, closing the window as a window manager would. Through
# scripts: the game's state read from `state` lines, a legal pick found.
# Sourced by the scripts that test and measure; they set ARBEIT (a
# scratch folder) first.

for werkzeug in Xvfb xdotool xwd xprop od awk cc; do
  command -v "$werkzeug" >/dev/null || {
    echo "missing: $werkzeug (scripts/setup.sh test installs it)" >&2
    exit 1
  }
done

xvfb_pid=
zelmor_pid=

fenster_aufraeumen() {
  [ -n "$zelmor_pid" ] && kill "$zelmor_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  return 0
}

fehler() {
  echo "FEHLER: $*" >&2
  exit 1
}

# Microseconds of the wall clock; the middle of the numbers read, one a line.
jetzt_us() { date +%s%6N; }
median() { sort -n | awk '{ w[NR] = $1 } END { print w[int((NR + 1) / 2)] }'; }

# A server on a free display number; it names the number once it is ready.
# Like a desktop's server it is not reset when its last client leaves (a
# reset would hold up the next program's start by tens of milliseconds).
# xvfb_starten [WxHxDEPTH]   (default 1280x1024x24)
xvfb_starten() {
  : > "$ARBEIT/anzeige"
  Xvfb -displayfd 9 -screen 0 "${1:-1280x1024x24}" -nolisten tcp -noreset 9>"$ARBEIT/anzeige" \
    >"$ARBEIT/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local bis=$((SECONDS + 20))
  until [ -s "$ARBEIT/anzeige" ]; do
    [ $SECONDS -lt $bis ] || fehler "Xvfb did not start: $(cat "$ARBEIT/xvfb.log")"
    sleep 0.05
  done
  DISPLAY=":$(head -n1 "$ARBEIT/anzeige")"
  export DISPLAY
}

# Starts the program in the background: zelmor_starten PROGRAM ARGS...
# The settings it remembers go to the scratch folder, not the user's.
zelmor_starten() {
  XDG_CONFIG_HOME="$ARBEIT/einstellungen" "$@" >"$ARBEIT/zelmor.out" 2>"$ARBEIT/zelmor.err" &
  zelmor_pid=$!
}

# Waits at most $1 seconds for the program to end; its exit code goes
# into zelmor_code.
zelmor_ende() {
  local bis=$((SECONDS + $1))
  while kill -0 "$zelmor_pid" 2>/dev/null; do
    [ $SECONDS -lt $bis ] || fehler "the program did not end within $1 s"
    sleep 0.05
  done
  zelmor_code=0
  wait "$zelmor_pid" || zelmor_code=$?
  zelmor_pid=
}

fenster_finden() {
  local bis=$((SECONDS + 30))
  fenster=
  until fenster=$(xdotool search --onlyvisible --name '^ZELMOR$' 2>/dev/null | head -n1) && [ -n "$fenster" ]; do
    kill -0 "$zelmor_pid" 2>/dev/null || fehler "the program ended: $(cat "$ARBEIT/zelmor.err")"
    [ $SECONDS -lt $bis ] || fehler "no window within 30 s"
    sleep 0.05
  done
}

# Places the window at the screen's corner with the given client size, so
# that all of it lies on the screen and can be read back.
fenster_groesse() {
  xdotool windowmove "$fenster" 0 0 windowsize "$fenster" "$1" "$2"
}

# Succeeds when the window has the client size $1 x $2.
fenster_ist() {
  local b h
  eval "$(xdotool getwindowgeometry --shell "$fenster" | sed -n 's/^WIDTH=/b=/p; s/^HEIGHT=/h=/p')"
  [ "$b" = "$1" ] && [ "$h" = "$2" ] || { echo "(window $b x $h, not $1 x $2)" >"$ARBEIT/grund"; return 1; }
}

# Takes a screenshot of the window into $ARBEIT/$1.xwd and sets what is
# needed to read it: its size, where its pixels start, their byte order.
bild_holen() {
  bild="$ARBEIT/$1.xwd"
  xwd -id "$fenster" -silent >"$bild" || fehler "xwd failed"
  local k
  read -r -a k <<<"$(od -An -v -tu4 --endian=big -N 100 "$bild" | tr '\n' ' ')"
  [ "${k[11]}" = 32 ] || fehler "screenshot with ${k[11]} bits a pixel, not 32"
  bild_b=${k[4]}
  bild_h=${k[5]}
  bild_zeile=$((k[12] / 4))
  bild_start=$((k[0] + 12 * k[19]))
  if [ "${k[7]}" = 0 ]; then bild_folge=little; else bild_folge=big; fi
}

# Game pixel (gx, gy) to the window pixel (wx, wy) under its centre, for a
# client area of b x h pixels: the picture lies letterboxed at 4:3 in it.
ABBILDUNG='
  function abbilden(gx, gy,   pb, ph) {
    if (b * 3 > h * 4) { ph = h; pb = int(h * 4 / 3) } else { pb = b; ph = int(b * 3 / 4) }
    wx = int((b - pb) / 2) + int((2 * gx + 1) * pb / 640)
    wy = int((h - ph) / 2) + int((2 * gy + 1) * ph / 400)
  }'

# Window pixels of game pixel (gx, gy), as the window $fenster is now.
fensterpunkt() {
  local b h
  eval "$(xdotool getwindowgeometry --shell "$fenster" | sed -n 's/^WIDTH=/b=/p; s/^HEIGHT=/h=/p')"
  awk -v b="$b" -v h="$h" "$ABBILDUNG"' BEGIN { abbilden('"$1"', '"$2"'); print wx, wy }'
}

# Reads "GX GY" lines (game pixels) on standard input and prints the colour
# the last screenshot shows there, RRGGBB, one a line in the same order.
farben() {
  cat >"$ARBEIT/punkte"
  # Only the stretch of pixels from the first point to the last is read.
  local von bis
  read -r von bis < <(im_bild "$ABBILDUNG"'
    { abbilden($1, $2); i = wy * zeile + wx; if (!n++ || i < von) von = i; if (i > bis) bis = i }
    END { print von + 0, bis + 0 }' "$ARBEIT/punkte")
  od -An -v -tx4 -w4 --endian="$bild_folge" -j $((bild_start + 4 * von)) -N $((4 * (bis - von + 1))) "$bild" |
    im_bild -v von="$von" "$ABBILDUNG"'
      FNR == NR { abbilden($1, $2); n++; platz[n] = wy * zeile + wx - von; gesucht[platz[n]]; next }
      (FNR - 1) in gesucht { farbe[FNR - 1] = substr($1, length($1) - 5) }
      END { for (k = 1; k <= n; k++) print (platz[k] in farbe ? farbe[platz[k]] : "------") }
    ' "$ARBEIT/punkte" -
}

# awk with the last screenshot's size and row length.
im_bild() { awk -v b="$bild_b" -v h="$bild_h" -v zeile="$bild_zeile" "$@"; }

# Moves the pointer over game pixel (gx, gy) of the window as it is now.
zeigen_auf() {
  read -r wx wy < <(fensterpunkt "$1" "$2")
  xdotool mousemove --window "$fenster" "$wx" "$wy"
}

# klicken GX GY [SECONDS]: a press held as a hand holds it (0.1 s unless
# given; 0 is a tap whose press and release come together, as touchpads
# send them), then the pointer rests where it covers nothing that is read.
klicken() {
  zeigen_auf "$1" "$2"
  if [ "${3:-0.1}" = 0 ]; then
    xdotool click 1
  else
    xdotool mousedown 1
    sleep "${3:-0.1}"
    xdotool mouseup 1
  fi
  zeigen_auf 280 120
}

# The window closed as a window manager closes it: WM_DELETE_WINDOW.
schliessen() {
  if [ ! -x "$ARBEIT/schliessen" ]; then
    cc -x c -o "$ARBEIT/schliessen" - -lX11 <<'EOF_C' || fehler "cannot build the close helper (libx11-dev)"
#include <X11/Xlib.h>
#include <stdlib.h>
int main(int argc, char** argv) {
    Display* d = XOpenDisplay(NULL);
    if (!d || argc != 2) return 1;
    XEvent e = {0};
    e.xclient.type = ClientMessage;
    e.xclient.window = strtoul(argv[1], NULL, 0);
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = XInternAtom(d, "WM_DELETE_WINDOW", False);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, e.xclient.window, False, NoEventMask, &e);
    XCloseDisplay(d);
    return 0;
}
EOF_C
  fi
  "$ARBEIT/schliessen" "$fenster" || fehler "cannot send the close request"
}

# Polls: bis_zu SECONDS WHAT COMMAND... runs COMMAND until it succeeds.
# A command may leave the reason it failed in $ARBEIT/grund.
bis_zu() {
  local sekunden=$1 was=$2
  shift 2
  local bis=$((SECONDS + sekunden))
  rm -f "$ARBEIT/grund"
  until "$@"; do
    kill -0 "$zelmor_pid" 2>/dev/null || fehler "the program ended while waiting for $was"
    [ $SECONDS -lt $bis ] || fehler "no $was within $sekunden s $(cat "$ARBEIT/grund" 2>/dev/null)"
    # A breath between tries, so that polling does not crowd the program out.
    sleep 0.02
  done
}

# A palette entry of a picture file as the window shows it: the file's
# 8-bit levels through the 6-bit DAC and back, RRGGBB.
pcx_farbe() {
  local groesse rgb
  groesse=$(stat -c %s "$1")
  read -r -a rgb < <(od -An -tu1 -j $((groesse - 768 + 3 * $2)) -N 3 "$1")
  local k aus=
  for k in 0 1 2; do aus+=$(printf %02x $(((rgb[k] * 63 / 255 * 255 + 31) / 63))); done
  echo "$aus"
}

# The colour of the menu's marks, from the menu picture in data folder $1.
markfarbe_lesen() { markfarbe=$(pcx_farbe "$1/ZEL001A.MCP" 233); }

# For each game pixel "GX GY" given, 1 when the window shows the menu's
# mark colour there, else 0: marken "36 150" "187 124" -> 10
marken() {
  bild_holen marken
  printf '%s\n' "$@" | farben | awk -v m="$markfarbe" '{ printf "%d", $1 == m } END { print "" }'
}

# The menu's marks: "FELD MIT LUECKEN", "GEGEN COMPUTER", then the boxes of
# "GLEICHES FELD" and "ZWEI SPIELER".
menu_marken() { marken "36 150" "187 124" "36 124" "187 137"; }
menu_zeigt() { [ "$(menu_marken)" = "$1" ]; }

# Clicks through the intro (its "KLICK" prompts) until the menu shows as
# it first comes. The clicks land where the menu has nothing to click.
menu_erreichen() {
  local bis=$((SECONDS + 120))
  until menu_zeigt 1100; do
    kill -0 "$zelmor_pid" 2>/dev/null || fehler "the program ended in the intro"
    [ $SECONDS -lt $bis ] || fehler "no menu within 120 s"
    klicken 160 20
  done
}

# Script lines that click through the intro's "KLICK" prompts, headless,
# where the menu has nothing to click.
intro_klicks() {
  local k
  for k in $(seq 60); do printf 'wait 450\nclick 160 20\n'; done
}

# Reads a `state` line into schirm, feld (144 cells, index column * 12 + row),
# ri, spalte and zeile.
zustand_lesen() {
  schirm=$(sed -n 's/.*"screen":"\([a-z]*\)".*/\1/p' <<<"$1")
  read -r -a feld <<<"$(sed 's/.*"feld1":\(\[\[[^"]*\]\]\).*/\1/' <<<"$1" | tr ',[]' '   ')"
  if [ ${#feld[@]} != 144 ] || [ -z "$schirm" ]; then fehler "not a state line: $1"; fi
  ri=$(zustand_zahl ri "$1") spalte=$(zustand_zahl spalte "$1") zeile=$(zustand_zahl zeile "$1")
}
zustand_zahl() { sed -n "s/.*\"$1\":\([0-9]*\).*/\1/p" <<<"$2"; }

# The first tile in the marker's line into zug_c, zug_r; then feld, ri,
# spalte and zeile as the rules leave them after that pick.
zug_machen() {
  local k
  for k in $(seq 0 11); do
    if [ "$ri" = 0 ]; then zug_c=$spalte zug_r=$k; else zug_c=$k zug_r=$zeile; fi
    [ "${feld[zug_c * 12 + zug_r]}" != 0 ] && break
  done
  [ "${feld[zug_c * 12 + zug_r]}" != 0 ] || fehler "no tile in the marker's line"
  feld[zug_c * 12 + zug_r]=0
  if [ "$ri" = 0 ]; then ri=1 zeile=$zug_r; else ri=0 spalte=$zug_c; fi
}

# A whole run through a headless program on a pipe (zelmor, daten, saat
# set): the intro, a game against the computer picking the first tile of
# the marker's line each turn, the quit question, up to the starfield.
# Every line sent is also kept in $ARBEIT/partie; zuege counts the picks.
# A function bild_hook, if defined, is called with "menu", "zug N" and
# "ende" and may send lines of its own (sagen).
partie_aufnehmen() {
  coproc SPIEL { exec "$zelmor" --headless --nosound --seed "$saat" --data "$daten" --script - 2>"$ARBEIT/spiel.err"; }
  : >"$ARBEIT/partie"
  sagen() {
    printf '%s\n' "$@" >&"${SPIEL[1]}"
    printf '%s\n' "$@" >>"$ARBEIT/partie"
  }
  fragen() {
    local z
    printf 'state\n' >&"${SPIEL[1]}"
    while read -r -t 60 z <&"${SPIEL[0]}"; do
      [[ $z == '{'* ]] && { zustand_lesen "$z"; return; }
    done
    fehler "no state from the program: $(cat "$ARBEIT/spiel.err")"
  }
  haken() { if declare -F bild_hook >/dev/null; then bild_hook "$@"; fi; }
  sagen "$(intro_klicks)" "until menu" "wait 100"
  haken menu
  sagen "click 36 162"
  zuege=0
  for _ in $(seq 200); do
    sagen "until game|end"
    fragen
    [ "$schirm" = end ] && break
    haken zug "$zuege"
    zug_machen
    sagen "click $((13 + 20 * zug_c)) $((12 + 16 * zug_r))" "until computer|end"
    zuege=$((zuege + 1))
  done
  [ "$schirm" = end ] || fehler "the game did not end"
  # The end of the game: a click, the result rolls in, a click; then the
  # menu's "ENDE", "JA" in the question, and the starfield. The menu takes
  # a press only after it has seen the button up once.
  sagen "wait 100" "click 160 100" "wait 3000"
  haken ende
  sagen "click 160 100" "until menu" "wait 100" \
    "click 187 175" "until dialog" "click 170 133" "until farewell" "wait 500"
  fragen
  [ "$schirm" = farewell ] || fehler "no farewell: $schirm"
}

# A click on the starfield ends the run begun by partie_aufnehmen; the
# program must end with code 0.
partie_beenden() {
  local pid=$SPIEL_PID code=0
  sagen "click 160 100"
  eval "exec ${SPIEL[1]}>&-"
  wait "$pid" || code=$?
  [ "$code" = 0 ] || fehler "the headless game ended with code $code: $(cat "$ARBEIT/spiel.err")"
}
