#!/usr/bin/env bash
# The Debian package: made with cpack from a build, checked with lintian
# (no errors). As root also installed with apt-get, the game started by its
# name from / through a short script, then removed, and nothing of it may be
# left. Not as root, the install part is skipped, saying so.
# Usage: scripts/paket.sh [BUILD_DIR]   (after ./test.sh)
set -euo pipefail
hier=$(cd "$(dirname "$0")/.." && pwd)
bau=$(cd "${1:-${ZELMOR_BUILD:-$hier/build}}" && pwd)
ARBEIT=$(mktemp -d)
trap 'rm -rf "$ARBEIT"' EXIT
# shellcheck source=scripts/steuerung.sh
source "$hier/scripts/steuerung.sh"

(cd "$bau" && cpack -G DEB >"$ARBEIT/cpack.log" 2>&1) || fehler "cpack: $(cat "$ARBEIT/cpack.log")"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bau/CMakeCache.txt")
deb=$bau/zelmor_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fehler "cpack made no $deb"
echo "$(basename "$deb"), Depends: $(dpkg-deb -f "$deb" Depends)"
code=0
lintian --fail-on error "$deb" >"$ARBEIT/lintian" 2>&1 || code=$?
grep -v 'running with root privileges' "$ARBEIT/lintian" || true
[ "$code" = 0 ] || fehler "lintian found errors"
echo "lintian: no errors"

if [ "$(id -u)" != 0 ]; then
  echo "SKIPPED: installing the package needs root"
  exit 0
fi
if dpkg-query -W -f='${Status}' zelmor 2>/dev/null | grep -q "ok installed"; then
  echo "SKIPPED: zelmor is installed on this machine already and is left alone"
  exit 0
fi
apt=(apt-get -y -qq -o DPkg::Lock::Timeout=300)
export DEBIAN_FRONTEND=noninteractive
"${apt[@]}" install "$deb" >"$ARBEIT/apt.log" 2>&1 || fehler "apt-get install: $(cat "$ARBEIT/apt.log")"
dpkg-query -L zelmor >"$ARBEIT/dateien"

# Through the intro into the menu, as the build's program shows it.
{
  intro_klicks
  printf 'until menu\nshot menu.png\nstate\nquit\n'
} >"$ARBEIT/skript"
# Both editions: the English one's data set is the folder en beside the German.
for sprache in de en; do
  unter=${sprache#de}
  mkdir "$ARBEIT/soll-$sprache" "$ARBEIT/ist-$sprache"
  "$bau/zelmor" --headless --nosound --language "$sprache" --data "$bau/data/$unter" \
    --shots "$ARBEIT/soll-$sprache" --script "$ARBEIT/skript" >/dev/null
  code=0
  (cd / && env -u ZELMOR_DATA PATH="/usr/games:$PATH" zelmor --headless --nosound --language "$sprache" \
    --shots "$ARBEIT/ist-$sprache" --script - <"$ARBEIT/skript" >"$ARBEIT/aus" 2>&1) || code=$?
  [ "$code" = 0 ] || fehler "the installed game ($sprache): exit code $code: $(cat "$ARBEIT/aus")"
  grep -q '"screen":"menu"' "$ARBEIT/aus" || fehler "the installed game ($sprache) did not reach the menu"
  cmp -s "$ARBEIT/ist-$sprache/menu.png" "$ARBEIT/soll-$sprache/menu.png" ||
    fehler "the installed game's menu ($sprache) is not the build's: its data set was not found"
done
echo "installed with apt-get, run from / by its name: the menu as built, in both editions"

"${apt[@]}" purge zelmor >"$ARBEIT/apt.log" 2>&1 || fehler "apt-get purge: $(cat "$ARBEIT/apt.log")"
! dpkg-query -W -f='${Status}' zelmor 2>/dev/null | grep -q installed || fehler "still installed"
# Left behind: a file of the package, or an empty folder no package owns.
rest=()
while IFS= read -r pfad; do
  if [ -d "$pfad" ]; then
    [ -z "$(ls -A "$pfad")" ] && ! dpkg-query -S "$pfad" >/dev/null 2>&1 && rest+=("$pfad")
  elif [ -e "$pfad" ] || [ -L "$pfad" ]; then
    rest+=("$pfad")
  fi
done <"$ARBEIT/dateien"
[ ${#rest[@]} = 0 ] || fehler "left after removal: ${rest[*]}"
echo "removed: nothing of it left"
