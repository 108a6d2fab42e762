#!/usr/bin/env bash
# cmake --install into two prefixes, one with a space in its path. The
# installed program, started from another folder without --data, finds its
# data set by itself (the menu it shows is the one the build's data gives);
# ZELMOR_DATA comes first and, pointing nowhere, is named and passed over;
# a program with no data anywhere says in one line where it looked. With
# --language en it takes the English set from the folder en inside the
# German one's, also the one --data names; that folder incomplete or
# missing is said in one line. The
# installed menu entry, metadata, man page and icons pass their checkers.
# Usage: installieren.sh ZELMOR DATA_DIR
set -euo pipefail
bau=$(cd "$(dirname "$1")" && pwd)  # the program is made at the top of the build tree
zelmor=$bau/$(basename "$1")
daten=$(cd "$2" && pwd)
ARBEIT=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$ARBEIT"' EXIT
# shellcheck source=scripts/steuerung.sh
source "$(dirname "$0")/../scripts/steuerung.sh"
for werkzeug in desktop-file-validate appstreamcli groff od; do
  command -v "$werkzeug" >/dev/null || fehler "missing: $werkzeug (scripts/setup.sh test installs it)"
done

# Through the intro into the menu, a picture of it, quit.
{
  intro_klicks
  printf 'until menu\nshot menu.png\nquit\n'
} >"$ARBEIT/skript"
mkdir "$ARBEIT/soll" "$ARBEIT/soll_en" "$ARBEIT/anderswo"
(cd "$ARBEIT/soll" && "$zelmor" --headless --nosound --data "$daten" --script ../skript >/dev/null)
(cd "$ARBEIT/soll_en" && "$zelmor" --headless --nosound --data "$daten/en" --language en --script ../skript >/dev/null)

# Runs a program from the other folder, no --data, the script given there
# by a relative path; leaves its messages in $ARBEIT/err.
starten() {
  rm -f "$ARBEIT/anderswo/menu.png"
  local code=0
  (cd "$ARBEIT/anderswo" && "$@" --headless --nosound --script ../skript) \
    >/dev/null 2>"$ARBEIT/err" || code=$?
  [ "$code" = 0 ] || fehler "$*: exit code $code: $(cat "$ARBEIT/err")"
}
# The menu of the German set, or of the set named (soll_en).
zeigt_menu() { cmp -s "$ARBEIT/anderswo/menu.png" "$ARBEIT/${1:-soll}/menu.png"; }
meldung() { [ "$(wc -l <"$ARBEIT/err")" = 1 ] && grep -qF -- "$1" "$ARBEIT/err"; }

# The build's program finds the build's data beside it, as play.sh runs
# it, and the English edition there; so does --data at a data set that
# has the English folder.
starten env -u ZELMOR_DATA "$zelmor"
zeigt_menu || fehler "the build's program did not find build/data"
starten env -u ZELMOR_DATA "$zelmor" --language en
zeigt_menu soll_en || fehler "the build's program did not find build/data/en: $(cat "$ARBEIT/err")"
starten "$zelmor" --data "$daten" --language en
zeigt_menu soll_en || fehler "--data $daten --language en did not take its English folder: $(cat "$ARBEIT/err")"
[ ! -s "$ARBEIT/err" ] || fehler "--data $daten --language en: $(cat "$ARBEIT/err")"

# A PNG's width and height from its header.
png_groesse() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }

for praefix in "$ARBEIT/p" "$ARBEIT/mit leerzeichen/p"; do
  cmake --install "$bau" --prefix "$praefix" >/dev/null
  programm="$praefix/games/zelmor"
  id=$(basename "$praefix"/share/applications/*.desktop .desktop)

  starten env -u ZELMOR_DATA "$programm"
  zeigt_menu || fehler "$programm did not find its data: $(cat "$ARBEIT/err")"
  [ ! -s "$ARBEIT/err" ] || fehler "$programm: $(cat "$ARBEIT/err")"

  starten env -u ZELMOR_DATA "$programm" --language en
  zeigt_menu soll_en || fehler "$programm --language en did not find the English data: $(cat "$ARBEIT/err")"
  [ ! -s "$ARBEIT/err" ] || fehler "$programm --language en: $(cat "$ARBEIT/err")"

  starten env ZELMOR_DATA="$ARBEIT/nirgends" "$programm"
  zeigt_menu || fehler "ZELMOR_DATA pointing nowhere: the installed data was not found"
  meldung "ZELMOR_DATA=$ARBEIT/nirgends holds no game data" ||
    fehler "ZELMOR_DATA pointing nowhere: $(cat "$ARBEIT/err")"

  # The menu picture left out: the menu shows black, so these files were read.
  rm -rf "$ARBEIT/eigene"
  cp -r "$daten" "$ARBEIT/eigene"
  rm "$ARBEIT/eigene/ZEL001A.MCP"
  starten env ZELMOR_DATA="$ARBEIT/eigene" "$programm"
  ! zeigt_menu || fehler "ZELMOR_DATA did not come before the installed data"
  [ ! -s "$ARBEIT/err" ] || fehler "ZELMOR_DATA with data: $(cat "$ARBEIT/err")"

  # The English folder missing a file, then missing: each said in one line.
  rm "$ARBEIT/eigene/en/ZEL001A.MCP"
  starten env ZELMOR_DATA="$ARBEIT/eigene" "$programm" --language en
  ! zeigt_menu soll_en || fehler "the English menu shown without its picture file"
  meldung "$ARBEIT/eigene/en lacks ZEL001A.MCP; running without them" ||
    fehler "English folder incomplete: $(cat "$ARBEIT/err")"
  rm -r "$ARBEIT/eigene/en"
  starten env ZELMOR_DATA="$ARBEIT/eigene" "$programm" --language en
  meldung "no folder $ARBEIT/eigene/en for the chosen language's data set" ||
    fehler "English folder missing: $(cat "$ARBEIT/err")"

  # The menu entry starts this program, however its path is spelt.
  exec_zeile=$(sed -n 's/^Exec=//p' "$praefix/share/applications/$id.desktop")
  eval "set -- $exec_zeile"
  [ "$1" = "$programm" ] || fehler "Exec=$exec_zeile is not $programm"

  desktop-file-validate "$praefix/share/applications/$id.desktop" ||
    fehler "desktop-file-validate"
  appstreamcli validate --no-net "$praefix/share/metainfo/$id.metainfo.xml" >"$ARBEIT/as" 2>&1 ||
    fehler "appstreamcli validate: $(cat "$ARBEIT/as")"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$praefix/share/metainfo/$id.metainfo.xml" || fehler "the metadata does not launch $id.desktop"
  warnungen=$(zcat "$praefix/share/man/man6/zelmor.6.gz" | groff -man -ww -z 2>&1)
  [ -z "$warnungen" ] || fehler "groff on the man page: $warnungen"
  for n in 16 32 48 64 128 256; do
    symbol="$praefix/share/icons/hicolor/${n}x$n/apps/$id.png"
    [ -f "$symbol" ] || fehler "no $symbol"
    [ "$(png_groesse "$symbol")" = "${n}x$n" ] || fehler "$symbol is $(png_groesse "$symbol")"
  done
done

# The program with no data set anywhere runs on in its start folder.
mkdir "$ARBEIT/allein"
cp "$ARBEIT/p/games/zelmor" "$ARBEIT/allein/"
starten env -u ZELMOR_DATA "$ARBEIT/allein/zelmor"
meldung "no game data (ZEL.000) in $ARBEIT/share/games/zelmor, $ARBEIT/allein/data, or the start folder" ||
  fehler "without data: $(cat "$ARBEIT/err")"
echo "installed into two prefixes, data found, entry, metadata, man page and icons checked"
