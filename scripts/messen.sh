#!/usr/bin/env bash
# Measures the program against its speed and memory goals and prints a
# table. Needs a build with the benchmarks (./test.sh makes one) and Xvfb,
# xdotool and xwd (scripts/setup.sh test installs them).
# Usage: scripts/messen.sh [BUILD_DIR]   (default: $ZELMOR_BUILD or build)
set -euo pipefail
hier=$(cd "$(dirname "$0")/.." && pwd)
bau=$(cd "${1:-${ZELMOR_BUILD:-$hier/build}}" && pwd)
zelmor=$bau/zelmor
daten=$bau/data
bench=$bau/bench/zelmor_bench
ARBEIT=$(mktemp -d)
# shellcheck source=scripts/steuerung.sh
source "$hier/scripts/steuerung.sh"
trap 'fenster_aufraeumen; rm -rf "$ARBEIT"' EXIT
if [ ! -x "$zelmor" ] || [ ! -d "$daten" ]; then fehler "no program or data set in $bau"; fi

saat=7
zeilen=()
zeile() { zeilen+=("$(printf '| %-70s | %-12s | %-40s |' "$1" "$2" "$3")"); }
# CPU seconds (user + system) a process (or with $2 one of its threads)
# has used so far.
cpu_s() {
  awk -v hz="$(getconf CLK_TCK)" '{ sub(/.*\) /, ""); printf "%.3f", ($12 + $13) / hz }' \
    "/proc/$1${2:+/task/$2}/stat"
}
anteil() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f%%", (b - a) / 20 * 100 }'; }
speicher() { awk -v f="$2" '$1 == f ":" { printf "%.1f MB", $2 / 1024 }' "/proc/$1/status"; }

# 1. Benchmarks: the frame path, the computer's choice, the music.
if [ -x "$bench" ]; then
  "$bench" --benchmark_filter='^BM_(Bild|SkalierenGanz|SkalierenMenu|WahlStark|WahlSchwach|MinuteRendern)(/|$)' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null | grep '_median"' >"$ARBEIT/bench.csv"
  cpu_ns() {
    awk -F, -v n="\"$1[/_]" '$1 ~ "^" n && $1 ~ /_median"$/ {
      f = $5 == "us" ? 1e3 : $5 == "ms" ? 1e6 : $5 == "s" ? 1e9 : 1; print $4 * f }' "$ARBEIT/bench.csv"
  }
  zeile "frame: two page copies, page 0 through the DAC (BM_Bild)" "<= 50 us" \
    "$(awk -v t="$(cpu_ns BM_Bild)" 'BEGIN { printf "%.1f us", t / 1000 }')"
  zeile "scaler: a whole 960 x 720 picture (BM_SkalierenGanz)" "<= 1 ms" \
    "$(awk -v t="$(cpu_ns BM_SkalierenGanz)" 'BEGIN { printf "%.3f ms", t / 1e6 }')"
  zeile "scaler: the menu's changed bands (BM_SkalierenMenu)" "<= 0.3 ms" \
    "$(awk -v t="$(cpu_ns BM_SkalierenMenu)" 'BEGIN { printf "%.3f ms", t / 1e6 }')"
  zeile "  the menu's bands: $(awk -F'"' '/BM_SkalierenMenu_median/ { print $4 }' "$ARBEIT/bench.csv")" "-" "-"
  zeile "the computer's choice, strong / weak (BM_Wahl*)" "<= 5 us" \
    "$(awk -v s="$(cpu_ns BM_WahlStark)" -v w="$(cpu_ns BM_WahlSchwach)" \
      'BEGIN { printf "%.2f / %.2f us", s / 1000, w / 1000 }')"
  # CPU time to render a minute of music, as a share of that minute.
  zeile "music: CMF playback with OPL emulation (BM_MinuteRendern)" "<= 3% core" \
    "$(awk -v t="$(cpu_ns BM_MinuteRendern)" 'BEGIN { printf "%.2f%%", t / 1e9 / 60 * 100 }')"
else
  zeile "benchmarks (not built: $bench)" "" "-"
fi

# 2. A whole headless run: the intro, a full game against the computer,
# the quit question and the farewell. First played through a pipe, picking
# the first tile of the marker's line each turn, then run again from the
# recorded script and timed.
partie_aufnehmen
speicher_headless=$(speicher "$SPIEL_PID" VmHWM)
partie_beenden

lauf() {
  local t0 code=0
  t0=$(jetzt_us)
  "$zelmor" --headless --seed "$saat" --data "$daten" --script "$ARBEIT/partie" "$@" >/dev/null 2>&1 || code=$?
  [ "$code" = 0 ] || fehler "the recorded game ended with code $code"
  echo $(($(jetzt_us) - t0))
}
laeufe() { for _ in 1 2 3 4 5; do lauf "$@"; done | median | awk '{ printf "%.3f s", $1 / 1e6 }'; }
zeile "whole headless run, $zuege picks, --nosound (median of 5)" "<= 1 s" "$(laeufe --nosound)"
zeile "whole headless run, music playing (median of 5)" "<= 1 s" "$(laeufe)"
zeile "memory, headless run (VmHWM)" "<= 32 MB" "$speicher_headless"

# 3. In a real window on Xvfb, drawn the way --renderer auto chooses here.
xvfb_starten
markfarbe_lesen "$daten"

# Launch to the first picture: the program tells which way it draws, when
# the first text and graphics pictures were on screen and how long it had
# waited by then.
for _ in 1 2 3 4 5; do
  t0=$(jetzt_us)
  zelmor_starten env -u BLASTER ZELMOR_MESSEN=1 "$zelmor" --data "$daten"
  bis_zu 30 "first graphics picture" grep -q 'messen grafik' "$ARBEIT/zelmor.err"
  kill -TERM "$zelmor_pid"
  zelmor_ende 10
  awk -v t0="$t0" '$2 == "messen" && ($3 == "text" || $3 == "grafik") {
    printf "%d %d ", ($4 - t0) / 1000, ($4 - t0 - $5) / 1000 } END { print "" }' "$ARBEIT/zelmor.err"
done >"$ARBEIT/start"
weg=$(sed -n 's/^zelmor: messen renderer //p' "$ARBEIT/zelmor.err")
zeile "launch to the first picture (text screen; median of 5)" "<= 100 ms" \
  "$(awk '{ print $1 }' "$ARBEIT/start" | median) ms"
zeile "launch to the intro's first picture, own pauses aside" "<= 100 ms" \
  "$(awk '{ print $4 }' "$ARBEIT/start" | median) ms"

# The same for a bare SDL program: window, renderer, one picture.
cc -x c -o "$ARBEIT/sdl_nackt" - $(pkg-config --cflags --libs sdl2) <<'EOF_C'
#include <SDL.h>
int main(int argc, char** argv) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* w = SDL_CreateWindow("nackt", 0, 0, 960, 720, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    SDL_Quit();
    return 0;
}
EOF_C
for _ in 1 2 3 4 5; do
  t0=$(jetzt_us)
  "$ARBEIT/sdl_nackt" 2>/dev/null
  echo $((($(jetzt_us) - t0) / 1000))
done >"$ARBEIT/nackt"
zeile "  for comparison: a bare SDL window and renderer, one picture" "-" "$(median <"$ARBEIT/nackt") ms"

# CPU seconds of the program's audio threads (SDL names them SDLAudio...).
musik_s() {
  local t summe=0
  for t in /proc/"$1"/task/*; do
    grep -q '^SDLAudio' "$t/comm" 2>/dev/null && summe=$(awk -v a="$summe" -v b="$(cpu_s "$1" "${t##*/}")" 'BEGIN { print a + b }')
  done
  echo "$summe"
}

# 20 s of CPU in a window, once the program shows what is to be measured:
# the program, its music threads, the X server; and its memory.
messung() {
  local vorher musik xvorher
  vorher=$(cpu_s "$zelmor_pid") musik=$(musik_s "$zelmor_pid") xvorher=$(cpu_s "$xvfb_pid")
  sleep 20
  messwert="$(anteil "$vorher" "$(cpu_s "$zelmor_pid")") (Xvfb $(anteil "$xvorher" "$(cpu_s "$xvfb_pid")"))"
  musikwert=$(anteil "$musik" "$(musik_s "$zelmor_pid")")
  speicherwert="$(speicher "$zelmor_pid" VmHWM) ($(speicher "$zelmor_pid" RssAnon) own)"
}
# fenster_starten [VAR=VALUE...] PROGRAM ARGS...: started and in the menu.
fenster_starten() {
  zelmor_starten env "$@"
  fenster_finden
  menu_erreichen
  zeigen_auf 280 120
}
fenster_schliessen() {
  schliessen
  zelmor_ende 10
  [ "$zelmor_code" = 0 ] || fehler "the window program ended with code $zelmor_code"
}

# Wake-ups a second (voluntary context switches of all the program's
# threads: it asked to sleep) and CPU over 10 s, on the screen shown now.
wecker() {
  local t summe=0
  for t in /proc/"$1"/task/*; do
    summe=$((summe + $(awk '$1 == "voluntary_ctxt_switches:" { print $2 }' "$t/status")))
  done
  echo "$summe"
}
schirm_messen() {
  local w c
  w=$(wecker "$zelmor_pid") c=$(cpu_s "$zelmor_pid")
  sleep 10
  schirmwert="$(( ($(wecker "$zelmor_pid") - w) / 10 )) / s, $(awk -v a="$c" -v b="$(cpu_s "$zelmor_pid")" \
    'BEGIN { printf "%.1f%%", (b - a) * 10 }')"
}
schirmzeilen=()
schirm_zeile() { schirmzeilen+=("$(printf '| %-44s | %-26s | %-26s |' "$1" "$2" "$3")"); }

# The window measured from outside, on the X server (scripts/messfuehler.c).
cc -O2 -o "$ARBEIT/messfuehler" "$hier/scripts/messfuehler.c" -lX11 -lXtst ||
  fehler "cannot build the probe (libx11-dev, libxtst-dev)"
# Window pixels of game pixel (gx, gy), as the window is now.
fensterpunkt() {
  local b h
  eval "$(xdotool getwindowgeometry --shell "$fenster" | sed -n 's/^WIDTH=/b=/p; s/^HEIGHT=/h=/p')"
  awk -v b="$b" -v h="$h" "$ABBILDUNG"' BEGIN { abbilden('"$1"', '"$2"'); print wx, wy }'
}
# Median and largest of the numbers on standard input, us, in ms.
median_max() {
  sort -n | awk '$1 >= 0 { w[++n] = $1 } $1 < 0 { weg++ }
    END { printf "median %.1f ms, at most %.1f ms%s", w[int((n + 1) / 2)] / 1000, w[n] / 1000,
      weg ? " (" weg " not seen)" : "" }'
}

# Run A, no script: the intro waiting at its first "KLICK", the menu, a
# game waiting for the first pick, the farewell.
fenster_ohne_menu() {
  zelmor_starten env "$@"
  fenster_finden
}
fenster_ohne_menu "$zelmor" --data "$daten" --nosound
sleep 25
schirm_messen; intro_ohne=$schirmwert
menu_erreichen
zeigen_auf 280 120
sleep 1
messung
zeile "CPU while the menu cycles, $weg, --nosound" "<= 2.5% core" "$messwert"
zeile "memory, window (VmHWM; RssAnon = the program's own)" "<= 32 MB" "$speicherwert"
schirm_messen; menu_ohne=$schirmwert
# Frame pacing: the times between changes of the colour ring (game row
# 38), read back as fast as the server answers.
read -r rx ry < <(fensterpunkt 60 36)
"$ARBEIT/messfuehler" "$fenster" takt 10 "$rx" "$ry" 600 12 >"$ARBEIT/takt"
zeile "frame pacing, pictures seen by another X client: p1 / median / p99" "14.29 +- 1 ms" \
  "$(sort -n "$ARBEIT/takt" | awk '{ w[NR] = $1 } END { printf "%.2f / %.2f / %.2f ms (%d)",
    w[int(NR * 0.01) + 1] / 1000, w[int((NR + 1) / 2)] / 1000, w[int(NR * 0.99)] / 1000, NR }')"
# A click on the direction's box to its mark changing (100 clicks).
read -r kx ky < <(fensterpunkt 187 149)
read -r mx my < <(fensterpunkt 184 149)
"$ARBEIT/messfuehler" "$fenster" klick 100 "$kx" "$ky" $((mx - 2)) $((my - 2)) 24 12 >"$ARBEIT/klick"
zeile "a click on a menu box to its mark (100 clicks)" "median <= 23 ms" "$(median_max <"$ARBEIT/klick")"
klicken 36 162
sleep 3
messung
zeile "CPU while a game waits for a click, --nosound" "<= 0.3% core" "$messwert"
schirm_messen; spiel_ohne=$schirmwert
# The game's own pointer following a move (100 moves between two places).
read -r ax ay < <(fensterpunkt 60 60)
read -r bx by < <(fensterpunkt 160 120)
"$ARBEIT/messfuehler" "$fenster" folgen 100 "$ax" "$ay" "$bx" "$by" 20 20 >"$ARBEIT/folgen"
zeile "the game's pointer following a move (100 moves)" "median <= 10 ms, max 16.3" \
  "$(median_max <"$ARBEIT/folgen")"
klicken 280 190
sleep 1
klicken 170 133
sleep 3
klicken 187 175
sleep 1
klicken 170 133
sleep 4
schirm_messen; abschied_ohne=$schirmwert
kill -TERM "$zelmor_pid"
zelmor_ende 10

# Run B, a script attached on a named pipe, waiting for its next line on
# every screen measured: the same screens and the end of a game, which it
# plays through (the game recorded above, the same seed). The program says
# each new screen with its machine and real time (ZELMOR_MESSEN).
mkfifo "$ARBEIT/leitung"
zelmor_starten env ZELMOR_MESSEN=1 "$zelmor" --data "$daten" --nosound --seed "$saat" --script "$ARBEIT/leitung"
exec 7>"$ARBEIT/leitung"
fenster_finden
sagen_b() { printf '%s\n' "$@" >&7; }
# Until the program's standard output has a state line with the screen.
letzter_schirm() { tail -n1 "$ARBEIT/zelmor.out" | grep -q "\"screen\":\"$1\""; }
bis_schirm() {
  sagen_b state
  bis_zu 120 "screen $1 in the window" letzter_schirm "$1"
}
sagen_b "until intro" "wait 20000"
sleep 23
schirm_messen; intro_mit=$schirmwert
# The recorded game without its end: its lines up to the last pick.
awk '/^until computer\|end$/ { n = NR } { z[NR] = $0 } END { for (i = 1; i <= n; i++) print z[i] }' \
  "$ARBEIT/partie" >&7
sagen_b "until end 60000"
bis_schirm end
schirm_messen; ende_mit=$schirmwert
sagen_b "click 160 100" "wait 3000" "click 160 100" "until menu" "wait 100"
bis_schirm menu
schirm_messen; menu_mit=$schirmwert
sagen_b "click 36 162" "until game"
bis_schirm game
schirm_messen; spiel_mit=$schirmwert
sagen_b "click 280 190" "until dialog" "click 170 133" "until menu" "wait 100" "click 187 175" \
  "until dialog" "click 170 133" "until farewell"
bis_schirm farewell
schirm_messen; abschied_mit=$schirmwert
sagen_b quit
exec 7>&-
zelmor_ende 10

schirm_zeile "intro, waiting at \"KLICK\"" "$intro_ohne" "$intro_mit"
schirm_zeile "menu, cycling its colours" "$menu_ohne" "$menu_mit"
schirm_zeile "a game waiting for a pick" "$spiel_ohne" "$spiel_mit"
schirm_zeile "end of a game, waiting for a click" "-" "$ende_mit"
schirm_zeile "farewell" "$abschied_ohne" "$abschied_mit"

# Durations in the window: real time against machine time between the
# screens the program said (machine time is what the game waits; before
# the waiting was rebuilt, a window's machine time was its real time). Each
# screen is said at the first wait after it, which may lie up to a refresh
# ahead of real time: each duration is measured to within a refresh.
awk '$2 == "messen" && $3 == "schirm" { n++; s[n] = $4; m[n] = $5; e[n] = $6 }
  END {
    for (i = 2; i <= n; i++) {
      dm = m[i] - m[i - 1]; de = e[i] - e[i - 1]
      if (dm < 300000) continue
      art = s[i - 1] "->" s[i]; d = de - dm; if (d < 0) d = -d
      if (d > max[art]) { max[art] = d; bei[art] = dm }
      zahl[art]++
    }
    for (art in max) printf "%s %d %.1f %.0f\n", art, zahl[art], max[art] / 1000, bei[art] / 1000
  }' "$ARBEIT/zelmor.err" | sort -k3 -n -r >"$ARBEIT/dauern"
zeile "durations of 300 ms and more: real - machine time, worst" "<= a refresh" \
  "$(head -n1 "$ARBEIT/dauern" | awk '{ printf "%.1f ms of %d ms (%s, %d of them)", $3, $4, $1, $2 }')"
zeile "  the computer's moves (computer to game), worst" "within 2%" \
  "$(awk '$1 == "computer->game" { printf "%.1f ms of %d ms = %.2f%% (%d moves)", $3, $4, $3 / $4 * 100, $2 }' \
    "$ARBEIT/dauern")"

# Frame pacing from the program's own clock: the real time of every
# picture sent while the menu cycles (ZELMOR_MESSEN=takt), 10 s.
fenster_starten ZELMOR_MESSEN=takt "$zelmor" --data "$daten" --nosound
sleep 10
fenster_schliessen
awk '$2 == "messen" && $3 == "bild" { if (t) print $4 - t; t = $4 }' "$ARBEIT/zelmor.err" | tail -n 690 |
  sort -n >"$ARBEIT/gesendet"
zeile "frame pacing, pictures sent: intervals, p1 / median / p99" "14.29 +- 1 ms" \
  "$(awk '{ w[NR] = $1 } END { printf "%.2f / %.2f / %.2f ms (%d)",
    w[int(NR * 0.01) + 1] / 1000, w[int((NR + 1) / 2)] / 1000, w[int(NR * 0.99)] / 1000, NR }' "$ARBEIT/gesendet")"

# With music playing on SDL's silent dummy device.
fenster_starten SDL_AUDIODRIVER=dummy "$zelmor" --data "$daten"
messung
zeile "CPU while the menu cycles, music playing" "<= 5% core" "$messwert, music $musikwert"
fenster_schliessen

# Fullscreen on a 1920 x 1080 screen (no window manager: the program lays
# its window over the screen itself).
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_starten 1920x1080x24
fenster_starten "$zelmor" --data "$daten" --nosound --fullscreen
fenster_ist 1920 1080 || fehler "fullscreen: $(cat "$ARBEIT/grund")"
messung
zeile "CPU while the menu cycles, fullscreen 1920 x 1080, --nosound" "<= 6% core" "$messwert"
fenster_schliessen

echo "ZELMOR measured on $(nproc) x $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo), load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '| %-70s | %-12s | %-40s |\n' "What" "Goal" "Measured"
printf '|%s|%s|%s|\n' "$(printf -- '-%.0s' $(seq 72))" "$(printf -- '-%.0s' $(seq 14))" "$(printf -- '-%.0s' $(seq 42))"
printf '%s\n' "${zeilen[@]}"
echo
echo "Wake-ups a second and CPU on each screen, --nosound, over 10 s:"
printf '| %-44s | %-26s | %-26s |\n' "Screen" "no script" "a script attached, waiting"
printf '|%s|%s|%s|\n' "$(printf -- '-%.0s' $(seq 46))" "$(printf -- '-%.0s' $(seq 28))" "$(printf -- '-%.0s' $(seq 28))"
printf '%s\n' "${schirmzeilen[@]}"
