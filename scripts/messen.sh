#!/usr/bin/env bash
# Measures the program against its speed and memory goals and prints the
# README's two tables of them, row by row, each figure with the machine's
# load while it was taken. Needs a build with the benchmarks (./test.sh
# makes one); installs the rest as root (scripts/pakete.sh messen), or
# names the line to run.
# Usage: scripts/messen.sh [BUILD_DIR]   (default: $ZELMOR_BUILD or build)
set -euo pipefail
hier=$(cd "$(dirname "$0")/.." && pwd)
bau=$(cd "${1:-${ZELMOR_BUILD:-$hier/build}}" && pwd)
zelmor=$bau/zelmor
daten=$bau/data
bench=$bau/bench/zelmor_bench
"$hier/scripts/pakete.sh" messen
ARBEIT=$(mktemp -d)
# shellcheck source=scripts/steuerung.sh
source "$hier/scripts/steuerung.sh"
trap 'fenster_aufraeumen; rm -rf "$ARBEIT"' EXIT
if [ ! -x "$zelmor" ] || [ ! -d "$daten" ]; then fehler "no program or data set in $bau"; fi
beginn=$SECONDS

saat=7
dauer=20  # seconds of each CPU and wake-up figure
zeilen=()
zeile() { zeilen+=("| $1 | $2 | $3 | $4 |"); }

# The machine's load: busy cores from /proc/stat since last_marke,
# everything that ran counted (the program, the X server and the probe too).
last_stand() { awk '$1 == "cpu" { for (i = 2; i <= 9; i++) s += $i; print s, $5 + $6; exit }' /proc/stat; }
last_marke() { lastmarke=$(last_stand); }
last_seit() {
  awk -v a="$lastmarke" -v b="$(last_stand)" -v n="$(nproc)" 'BEGIN {
    split(a, x, " "); split(b, y, " "); g = y[1] - x[1]
    printf "%.1f", (g > 0 ? (g - (y[2] - x[2])) / g * n : 0) }'
}

# CPU seconds (user + system) a process (or with $2 one of its threads)
# has used so far.
cpu_s() {
  awk -v hz="$(getconf CLK_TCK)" '{ sub(/.*\) /, ""); printf "%.3f", ($12 + $13) / hz }' \
    "/proc/$1${2:+/task/$2}/stat"
}
anteil() { awk -v a="$1" -v b="$2" -v s="$dauer" 'BEGIN { printf "%.1f%%", (b - a) / s * 100 }'; }
speicher() { awk -v f="$2" '$1 == f ":" { printf "%.1f MB", $2 / 1024 }' "/proc/$1/status"; }

# 1. Benchmarks: the frame path, the computer's choice, the music.
[ -x "$bench" ] || fehler "no benchmarks in $bau (./test.sh builds them)"
last_marke
"$bench" --benchmark_filter='^BM_(Bild|SkalierenGanz|SkalierenMenu|WahlStark|WahlSchwach|MinuteRendern)(/|$)' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null | grep '_median"' >"$ARBEIT/bench.csv"
# Counters of their own: a CSV of its own.
"$bench" --benchmark_filter='^BM_ErsterTon(/|$)' --benchmark_format=csv 2>/dev/null >"$ARBEIT/erster.csv"
last=$(last_seit)
cpu_ns() {
  awk -F, -v n="\"$1[/_]" '$1 ~ "^" n && $1 ~ /_median"$/ {
    f = $5 == "us" ? 1e3 : $5 == "ms" ? 1e6 : $5 == "s" ? 1e9 : 1; print $4 * f }' "$ARBEIT/bench.csv"
}
zeile "one frame: two whole-page copies and page 0 through the DAC to 32-bit pixels (\`BM_Bild\`)" "<= 50 us" \
  "$(awk -v t="$(cpu_ns BM_Bild)" 'BEGIN { printf "%.0f us", t / 1000 }')" "$last"
zeile "the scaler: a whole 960 x 720 picture (\`BM_SkalierenGanz\`)" "<= 1 ms" \
  "$(awk -v t="$(cpu_ns BM_SkalierenGanz)" 'BEGIN { printf "%.3f ms", t / 1e6 }')" "$last"
zeile "the scaler: the menu's changed bands, change detection included (\`BM_SkalierenMenu\`: $(awk -F'"' \
  '/BM_SkalierenMenu_median/ { sub(/ in 1 band$/, "", $4); print $4 }' "$ARBEIT/bench.csv"))" "<= 0.3 ms" \
  "$(awk -v t="$(cpu_ns BM_SkalierenMenu)" 'BEGIN { printf "%.3f ms", t / 1e6 }')" "$last"
zeile "the computer's choice of a move, strong / weak (\`BM_WahlStark\`, \`BM_WahlSchwach\`)" "<= 5 us" \
  "$(awk -v s="$(cpu_ns BM_WahlStark)" -v w="$(cpu_ns BM_WahlSchwach)" \
    'BEGIN { printf "%.2f / %.2f us", s / 1000, w / 1000 }')" "$last"
# CPU time to render a minute of music, as a share of that minute.
zeile "music: CMF playback with OPL emulation, CPU per minute of music (\`BM_MinuteRendern\`)" "<= 3% of a core" \
  "$(awk -v t="$(cpu_ns BM_MinuteRendern)" 'BEGIN { printf "%.1f%%", t / 1e9 / 60 * 100 }')" "$last"
zeile "delay from starting a song to its first audible sample (\`BM_ErsterTon\`)" "<= 50 ms" \
  "$(awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == "\"erster_ton_ms\"") k = i; next }
    k && /BM_ErsterTon/ { printf "%.0f ms (computed from the 512-frame buffers; no sound card here)", $k }' \
    "$ARBEIT/erster.csv")" "$last"

# 2. A whole headless run: the intro, a full game against the computer,
# the quit question and the farewell. First played through a pipe, picking
# the first tile of the marker's line each turn, then run again from the
# recorded script and timed.
last_marke
partie_aufnehmen
speicher_headless=$(speicher "$SPIEL_PID" VmHWM)
partie_beenden
last_partie=$(last_seit)

lauf() {
  local t0 code=0
  t0=$(jetzt_us)
  "$zelmor" --headless --seed "$saat" --data "$daten" --script "$ARBEIT/partie" "$@" >/dev/null 2>&1 || code=$?
  [ "$code" = 0 ] || fehler "the recorded game ended with code $code"
  echo $(($(jetzt_us) - t0))
}
laeufe() { for _ in 1 2 3 4 5; do lauf "$@"; done | median | awk '{ printf "%.3f s", $1 / 1e6 }'; }
last_marke
wert=$(laeufe --nosound)
zeile "a whole headless run: intro, a full game against the computer ($zuege picks), quit, farewell, \`--nosound\` (median of 5)" \
  "<= 1 s" "$wert" "$(last_seit)"
last_marke
wert=$(laeufe)
zeile "the same, music playing (median of 5)" "<= 1 s" "$wert" "$(last_seit)"
zeile "memory, headless" "<= 32 MB" "$speicher_headless" "$last_partie"

# 3. In a real window on Xvfb, drawn the way --renderer auto chooses here.
xvfb_starten
markfarbe_lesen "$daten"

# Launch to the first picture: the program tells which way it draws, when
# the first text and graphics pictures were on screen and how long it had
# waited by then.
last_marke
for _ in 1 2 3 4 5; do
  t0=$(jetzt_us)
  zelmor_starten env -u BLASTER ZELMOR_MESSEN=1 "$zelmor" --data "$daten"
  bis_zu 30 "first graphics picture" grep -q 'messen grafik' "$ARBEIT/zelmor.err"
  kill -TERM "$zelmor_pid"
  zelmor_ende 10
  awk -v t0="$t0" '$2 == "messen" && ($3 == "text" || $3 == "grafik") {
    printf "%d %d ", ($4 - t0) / 1000, ($4 - t0 - $5) / 1000 } END { print "" }' "$ARBEIT/zelmor.err"
done >"$ARBEIT/start"
last=$(last_seit)
weg=$(sed -n 's/^zelmor: messen renderer //p' "$ARBEIT/zelmor.err")
zeile "launch to the first picture (the text screen; median of 5)" "<= 100 ms" \
  "$(awk '{ print $1 }' "$ARBEIT/start" | median) ms" "$last"
zeile "  the intro's first picture, the game's own pauses aside (median of 5)" "-" \
  "$(awk '{ print $4 }' "$ARBEIT/start" | median) ms" "$last"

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
last_marke
for _ in 1 2 3 4 5; do
  t0=$(jetzt_us)
  "$ARBEIT/sdl_nackt" 2>/dev/null
  echo $((($(jetzt_us) - t0) / 1000))
done >"$ARBEIT/nackt"
zeile "  for comparison: a bare SDL window and its renderer, one picture (median of 5)" "-" \
  "$(median <"$ARBEIT/nackt") ms" "$(last_seit)"

# CPU seconds of the program's audio threads (SDL names them SDLAudio...).
musik_s() {
  local t summe=0
  for t in /proc/"$1"/task/*; do
    grep -q '^SDLAudio' "$t/comm" 2>/dev/null && summe=$(awk -v a="$summe" -v b="$(cpu_s "$1" "${t##*/}")" 'BEGIN { print a + b }')
  done
  echo "$summe"
}
# Context switches of all the program's threads so far: voluntary (it
# slept and was woken) and involuntary (another process took the core).
wechsel() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '$1 == "voluntary_ctxt_switches:" { v += $2 } $1 == "nonvoluntary_ctxt_switches:" { n += $2 } END { print v + 0, n + 0 }'
}

# $dauer seconds on the screen shown now: the program's CPU, its music
# threads', the X server's, its wake-ups a second, its memory, the load.
messung() {
  local cpu musik x w
  cpu=$(cpu_s "$zelmor_pid") musik=$(musik_s "$zelmor_pid") x=$(cpu_s "$xvfb_pid") w=$(wechsel "$zelmor_pid")
  last_marke
  sleep "$dauer"
  cpuwert=$(anteil "$cpu" "$(cpu_s "$zelmor_pid")")
  xwert=$(anteil "$x" "$(cpu_s "$xvfb_pid")")
  musikwert=$(anteil "$musik" "$(musik_s "$zelmor_pid")")
  weckwert=$(awk -v a="$w" -v b="$(wechsel "$zelmor_pid")" -v s="$dauer" \
    'BEGIN { split(a, x, " "); split(b, y, " "); printf "%.0f + %.0f", (y[1] - x[1]) / s, (y[2] - x[2]) / s }')
  speicherwert="$(speicher "$zelmor_pid" VmHWM) ($(speicher "$zelmor_pid" RssAnon) of it the program's own)"
  lastwert=$(last_seit)
  schirmwert="$weckwert / s, $cpuwert"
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
schirmzeilen=()
# schirm_zeile SCREEN GOAL NO_SCRIPT LOAD SCRIPT LOAD
schirm_zeile() { schirmzeilen+=("| $1 | $2 | $3 | $4 | $5 | $6 |"); }

# The window measured from outside, on the X server (scripts/messfuehler.c).
cc -O2 -o "$ARBEIT/messfuehler" "$hier/scripts/messfuehler.c" -lX11 -lXtst -lXdamage ||
  fehler "cannot build the probe"
# Median and largest of the numbers on standard input, us, in ms.
median_max() {
  sort -n | awk '$1 >= 0 { w[++n] = $1 } $1 < 0 { weg++ }
    END { printf "median %.1f ms, at most %.1f ms%s", w[int((n + 1) / 2)] / 1000, w[n] / 1000,
      weg ? " (" weg " not seen)" : "" }'
}
# p1 / median / p99 of the intervals on standard input, us, in ms.
takt_werte() {
  sort -n | awk '{ w[NR] = $1 } $1 < 2000 { kurz++ } END { printf "%.2f / %.2f / %.2f ms (%d intervals, %d under 2 ms)",
    w[int(NR * 0.01) + 1] / 1000, w[int((NR + 1) / 2)] / 1000, w[int(NR * 0.99)] / 1000, NR, kurz }'
}
proben=300

# Run A, no script: the intro waiting at its first "KLICK", the menu, a
# game waiting for the first pick, the farewell.
zelmor_starten env "$zelmor" --data "$daten" --nosound
fenster_finden
sleep 25
messung; intro_ohne=$schirmwert intro_ohne_last=$lastwert
menu_erreichen
zeigen_auf 280 120
sleep 1
messung; menu_ohne=$schirmwert menu_ohne_last=$lastwert
zeile "CPU while the menu cycles its colours, \`--nosound\`" "<= 2.5%" "$cpuwert, Xvfb $xwert" "$lastwert"
zeile "memory, window" "<= 32 MB" "$speicherwert" "$lastwert"
# Frame pacing: the times between the pictures that reach the colour
# ring (game row 38), as the X server reports them.
read -r rx ry < <(fensterpunkt 60 38)
last_marke
"$ARBEIT/messfuehler" "$fenster" takt 10 "$rx" "$ry" >"$ARBEIT/takt"
zeile "frame pacing while the menu cycles: intervals between pictures reaching the X server (its damage events), p1 / median / p99" \
  "within 1 ms of 14.29 ms" "$(takt_werte <"$ARBEIT/takt")" "$(last_seit)"
# A click on the direction's box to its mark changing.
read -r kx ky < <(fensterpunkt 187 149)
read -r mx my < <(fensterpunkt 184 149)
last_marke
"$ARBEIT/messfuehler" "$fenster" klick "$proben" "$kx" "$ky" $((mx - 2)) $((my - 2)) 24 12 >"$ARBEIT/klick"
zeile "a click on a menu box to its mark: the press sent to the X server, then the first picture changing the mark ($proben clicks)" \
  "median <= 23 ms" "$(median_max <"$ARBEIT/klick")" "$(last_seit)"
klicken 36 162
sleep 3
messung; spiel_ohne=$schirmwert spiel_ohne_last=$lastwert
zeile "CPU while a game waits for a click, \`--nosound\`" "<= 0.5%" "$cpuwert, Xvfb $xwert" "$lastwert"
# The game's own pointer following a move between two places.
read -r ax ay < <(fensterpunkt 60 60)
read -r bx by < <(fensterpunkt 160 120)
last_marke
"$ARBEIT/messfuehler" "$fenster" folgen "$proben" "$ax" "$ay" "$bx" "$by" 20 20 >"$ARBEIT/folgen"
zeile "the game's own pointer following a move: the move sent to the X server, then the first picture changing the place ($proben moves)" \
  "median <= 10 ms, at most 16.3 ms" "$(median_max <"$ARBEIT/folgen")" "$(last_seit)"
klicken 280 190
sleep 1
klicken 170 133
sleep 3
klicken 187 175
sleep 1
klicken 170 133
sleep 4
messung; abschied_ohne=$schirmwert abschied_ohne_last=$lastwert
kill -TERM "$zelmor_pid"
zelmor_ende 10

# Run B, a script attached on a named pipe, waiting for its next line on
# every screen measured: the same screens and the end of a game, which it
# plays through (the game recorded above, the same seed). The program says
# each new screen with its machine and real time (ZELMOR_MESSEN).
last_marke
lastmarke_b=$lastmarke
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
sagen_b "until intro" "wait $((23 + dauer + 3))000"
sleep 23
messung; intro_mit=$schirmwert intro_mit_last=$lastwert
# The recorded game without its end: its lines up to the last pick.
awk '/^until computer\|end$/ { n = NR } { z[NR] = $0 } END { for (i = 1; i <= n; i++) print z[i] }' \
  "$ARBEIT/partie" >&7
sagen_b "until end 60000"
bis_schirm end
messung; ende_mit=$schirmwert ende_mit_last=$lastwert
sagen_b "click 160 100" "wait 3000" "click 160 100" "until menu" "wait 100"
bis_schirm menu
messung; menu_mit=$schirmwert menu_mit_last=$lastwert
sagen_b "click 36 162" "until game"
bis_schirm game
messung; spiel_mit=$schirmwert spiel_mit_last=$lastwert
sagen_b "click 280 190" "until dialog" "click 170 133" "until menu" "wait 100" "click 187 175" \
  "until dialog" "click 170 133" "until farewell"
bis_schirm farewell
messung; abschied_mit=$schirmwert abschied_mit_last=$lastwert
sagen_b quit
exec 7>&-
zelmor_ende 10
lastmarke=$lastmarke_b
last_b=$(last_seit)

schirm_zeile "intro, waiting at \"KLICK\"" "<= 75, <= 0.5%" "$intro_ohne" "$intro_ohne_last" "$intro_mit" "$intro_mit_last"
schirm_zeile "menu, cycling its colours" "<= 75, <= 2.5%" "$menu_ohne" "$menu_ohne_last" "$menu_mit" "$menu_mit_last"
schirm_zeile "a game waiting for a pick" "<= 75, <= 0.5%" "$spiel_ohne" "$spiel_ohne_last" "$spiel_mit" "$spiel_mit_last"
schirm_zeile "end of a game, waiting for a click" "<= 75, <= 0.5%" "-" "-" "$ende_mit" "$ende_mit_last"
schirm_zeile "farewell" "<= 75, -" "$abschied_ohne" "$abschied_ohne_last" "$abschied_mit" "$abschied_mit_last"

# Durations in the window: real time against machine time between the
# screens the program said (machine time is what the game waits). Each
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
zeile "durations of 300 ms and more between screens, in a window: real time less machine time, worst" "<= a refresh" \
  "$(head -n1 "$ARBEIT/dauern" | awk '{ printf "%.1f ms of %d ms (%s, %d of them)", $3, $4, $1, $2 }')" "$last_b"
zeile "  the computer's moves: real time against machine time, worst" "within 2%" \
  "$(awk '$1 == "computer->game" { printf "%.1f ms of %d ms = %.2f%% (%d moves)", $3, $4, $3 / $4 * 100, $2 }' \
    "$ARBEIT/dauern")" "$last_b"

# Frame pacing from the program's own clock: the real time of every
# picture sent while the menu cycles (ZELMOR_MESSEN=takt), 10 s.
fenster_starten ZELMOR_MESSEN=takt "$zelmor" --data "$daten" --nosound
last_marke
sleep 10
last=$(last_seit)
fenster_schliessen
awk '$2 == "messen" && $3 == "bild" { if (t) print $4 - t; t = $4 }' "$ARBEIT/zelmor.err" | tail -n 690 >"$ARBEIT/gesendet"
zeile "frame pacing while the menu cycles: intervals between pictures sent (the program's own log, the last 10 s), p1 / median / p99" \
  "within 1 ms of 14.29 ms" "$(takt_werte <"$ARBEIT/gesendet")" "$last"

# With music playing on SDL's silent dummy device.
fenster_starten SDL_AUDIODRIVER=dummy "$zelmor" --data "$daten"
messung
zeile "CPU while the menu cycles its colours, music playing (SDL's dummy audio device)" "<= 5%" \
  "$cpuwert, of it the music $musikwert, Xvfb $xwert" "$lastwert"
fenster_schliessen

# Fullscreen on a 1920 x 1080 screen (no window manager: the program lays
# its window over the screen itself).
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_starten 1920x1080x24
fenster_starten "$zelmor" --data "$daten" --nosound --fullscreen
fenster_ist 1920 1080 || fehler "fullscreen: $(cat "$ARBEIT/grund")"
messung
zeile "CPU while the menu cycles, fullscreen on a 1920 x 1080 screen, \`--nosound\`" "<= 6%" \
  "$cpuwert, Xvfb $xwert" "$lastwert"
fenster_schliessen

echo "ZELMOR $(git -C "$hier" describe --always --dirty 2>/dev/null || echo "(no git)") measured $(date -u +%Y-%m-%d)" \
  "on $(nproc) x $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo) in $(((SECONDS - beginn + 30) / 60)) min," \
  "the window drawn by $weg; load: the machine's busy cores while each figure was taken, of $(nproc) (/proc/stat)"
echo
echo "| What | Goal | Measured | Load |"
echo "|---|---|---|---:|"
printf '%s\n' "${zeilen[@]}"
echo
echo "Wake-ups a second (context switches of all the program's threads, voluntary + involuntary) and CPU on each screen, \`--nosound\`, over $dauer s:"
echo
echo "| Screen | Goal | No script | Load | A script attached, waiting | Load |"
echo "|---|---|---|---:|---|---:|"
printf '%s\n' "${schirmzeilen[@]}"
