#!/usr/bin/env bash
# The web build, with Debian's emscripten, into build-web/.
# Usage: scripts/web.sh [deps|serve [PORT]]
#   deps   what the build needs: the Debian packages, playwright-core for
#          the page's tests (tests/web/, driving Debian's Chromium), and
#          AdPlug, libbinio, libpng and zlib built for wasm from their
#          Debian source packages, kept in a cache and reused while their
#          versions, emscripten's and the recipe below stay the same
#   (none) deps, then the data set and the icons (a native build of the
#          generator, in build-web/native) and the page: build-web/index.html
#          with zelmor.js, .wasm and .data (both editions' data sets) and
#          the audio worklet ton.js
#   serve  serves build-web/ on http://127.0.0.1:PORT/ (8000)
# ZELMOR_WEB_BUILD names another build folder, ZELMOR_WEB_CACHE another
# cache (default: the build folder's cache/); deleting the cache fetches
# the newest sources of this Debian release again.
set -euo pipefail

hier=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bau=${ZELMOR_WEB_BUILD:-$hier/build-web}
cache=${ZELMOR_WEB_CACHE:-$bau/cache}
prefix=$cache/wasm
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
# In build order: libpng needs zlib, AdPlug libbinio.
quellpakete=(zlib libpng1.6 libbinio adplug)

# Debian's emscripten runs its optimizer with Debian's acorn, which a node
# not from Debian (NodeSource's) does not look for in Debian's folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The machine's Debian entries of this release (one-line lists and deb822
# .sources alike) as deb-src lines: the same mirrors, suites and keys.
quellzeilen() {
  local dateien=() d
  for d in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$d" ] && dateien+=("$d")
  done
  [ ${#dateien[@]} -gt 0 ] || return 0
  awk -v rel="$release" '
    function zeilen(typen, uris, suites, komp, schluessel,   u, s, nu, ns, i, j) {
      if (typen !~ /(^|[ \t])deb([ \t]|$)/) return
      nu = split(uris, u); ns = split(suites, s)
      for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++)
        if (s[j] == rel || index(s[j], rel "-") == 1)
          print "deb-src " (schluessel != "" ? "[signed-by=" schluessel "] " : "") u[i] " " s[j] " " komp
    }
    function stanza() {
      if (f["enabled"] != "no") zeilen(f["types"], f["uris"], f["suites"], f["components"], f["signed-by"])
      split("", f)
    }
    FNR == 1 { stanza() }
    FILENAME ~ /\.sources$/ {
      if ($0 ~ /^[ \t]*$/) { stanza(); next }
      # Comments, and the lines of a key given inline (apt then uses its
      # own keyrings).
      if ($0 ~ /^[ \t#]/) next
      n = index($0, ":"); if (!n) next
      wert = substr($0, n + 1); gsub(/^[ \t]+|[ \t]+$/, "", wert)
      f[tolower(substr($0, 1, n - 1))] = wert
      next
    }
    /^[ \t]*deb[ \t]/ {
      zeile = $0; sub(/#.*/, "", zeile); opt = ""
      if (match(zeile, /\[[^]]*\]/)) {
        opt = substr(zeile, RSTART + 1, RLENGTH - 2)
        zeile = substr(zeile, 1, RSTART - 1) substr(zeile, RSTART + RLENGTH)
      }
      n = split(zeile, w); komp = ""
      for (i = 4; i <= n; i++) komp = komp " " w[i]
      sb = ""
      if (match(opt, /signed-by=[^ \t]+/)) sb = substr(opt, RSTART + 10, RLENGTH - 10)
      zeilen("deb", w[2], w[3], substr(komp, 2), sb)
    }
    END { stanza() }
  ' "${dateien[@]}"
}

# Fetches source packages with an apt configuration of the cache's own,
# so that the machine's sources, lists and archives stay as they are.
quellen_holen() {
  local apt=$cache/apt
  mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$apt/teile" "$cache/quellen"
  quellzeilen >"$apt/sources.list"
  if [ ! -s "$apt/sources.list" ]; then
    echo "No Debian entry for this release in /etc/apt/sources.list{,.d}: no mirror to fetch sources from" >&2
    exit 1
  fi
  # apt's own user may not reach the project's folder: download as the
  # caller (only matters for root).
  cat >"$apt/apt.conf" <<EOF
Dir::Etc::sourcelist "$apt/sources.list";
Dir::Etc::sourceparts "$apt/teile";
Dir::State::lists "$apt/lists";
Dir::Cache "$apt";
Dir::Cache::archives "$apt/archives";
APT::Sandbox::User "$(id -un)";
EOF
  echo "Fetching the Debian sources of: $*"
  apt-get -c "$apt/apt.conf" -qq update
  local q neu=$cache/quellen.neu
  for q in "$@"; do
    rm -rf "$neu" && mkdir -p "$neu"
    # The newest version, or, where a mirror lacks it (a security update
    # not mirrored), the release's own.
    if ! (cd "$neu" && apt-get -c "$apt/apt.conf" -qq source --download-only "$q" >/dev/null 2>&1); then
      echo "$q: the newest version is not on the mirror; taking $release's own"
      rm -rf "$neu" && mkdir -p "$neu"
      (cd "$neu" && apt-get -c "$apt/apt.conf" -qq source --download-only "$q/$release" >/dev/null)
    fi
    mv "$neu"/* "$cache/quellen/"
  done
  rmdir "$neu"
}

# One source package unpacked (with Debian's patches) and built as a
# static wasm library into the prefix.
bibliothek_bauen() {
  local q=$1 quelle=$cache/bau/$1 protokoll=$cache/bau/$1.log
  echo "Building $q for wasm (log: $protokoll)"
  # One chain: errexit does not act inside a tested subshell.
  if ! (
    dpkg-source -x "$cache/quellen/${q}_"*.dsc "$quelle" &&
      cd "$quelle" &&
      # emconfigure leaves the compiler's flags empty, which is -O0: the FM
      # chip's emulator would cost several times what it does natively.
      export EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig CPPFLAGS=-I$prefix/include LDFLAGS=-L$prefix/lib \
        CFLAGS=-O2 CXXFLAGS=-O2 &&
      if [ "$q" = zlib ]; then
        emconfigure ./configure --static --prefix="$prefix"
      else
        # A fresh config.sub that knows emscripten.
        autoreconf -fi &&
          emconfigure ./configure --host=wasm32-unknown-emscripten --disable-shared --prefix="$prefix"
      fi &&
      # The libraries only: no tools, no test programs.
      emmake make -j"$(nproc)" install bin_PROGRAMS= check_PROGRAMS=
  ) >"$protokoll" 2>&1; then
    tail -30 "$protokoll" >&2
    echo "Building $q for wasm failed; the whole log: $protokoll" >&2
    exit 1
  fi
}

bibliotheken() {
  local q fehlend=() stempel
  for q in "${quellpakete[@]}"; do
    compgen -G "$cache/quellen/${q}_*.dsc" >/dev/null || fehlend+=("$q")
  done
  if [ ${#fehlend[@]} -gt 0 ]; then quellen_holen "${fehlend[@]}"; fi
  stempel=$(
    for q in "${quellpakete[@]}"; do echo "$q $(sed -n 's/^Version: //p' "$cache/quellen/${q}_"*.dsc)"; done
    echo "emscripten $(emcc -dumpversion)"
    echo "recipe $(declare -f bibliothek_bauen | sha256sum | cut -c1-16)"
  )
  if [ -f "$prefix/stempel" ] && [ "$(cat "$prefix/stempel")" = "$stempel" ]; then
    echo "Libraries for wasm: reused from $cache ($(sed -n '1,4s/ /=/p' "$prefix/stempel" | paste -sd' '))"
    return
  fi
  rm -rf "$prefix" "$cache/bau"
  mkdir -p "$cache/bau"
  for q in "${quellpakete[@]}"; do bibliothek_bauen "$q"; done
  echo "$stempel" >"$prefix/stempel"
}

abhaengigkeiten() {
  "$hier/scripts/pakete.sh" web
  # playwright-core as the lock file pins it; it drives /usr/bin/chromium
  # and has no browser of its own to download.
  if ! (cd "$hier/tests/web" && npm ls --silent >/dev/null 2>&1); then
    echo "Installing playwright-core from npm (tests/web)"
    (cd "$hier/tests/web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
  fi
  bibliotheken
}

bauen() {
  abhaengigkeiten
  echo "The data set, by a native build of the generator ($bau/native/data)"
  cmake -S "$hier" -B "$bau/native" -DCMAKE_BUILD_TYPE=Release -DZELMOR_TESTS=OFF -DZELMOR_BENCH=OFF >/dev/null
  cmake --build "$bau/native" -j"$(nproc)" --target daten >/dev/null
  echo "The page ($bau)"
  emcmake cmake -S "$hier" -B "$bau" -DCMAKE_BUILD_TYPE=Release -DZELMOR_WASM_PREFIX="$prefix" \
    -DZELMOR_WEB_NATIV="$bau/native" >/dev/null
  cmake --build "$bau" -j"$(nproc)"
}

servieren() {
  if [ ! -d "$bau" ]; then
    echo "Nothing built yet in $bau: run scripts/web.sh first" >&2
    exit 1
  fi
  # Browsers compile a .wasm while it loads only when it comes as
  # application/wasm.
  exec python3 -c '
import functools, http.server, sys
class Seiten(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}
http.server.test(HandlerClass=functools.partial(Seiten, directory=sys.argv[1]), port=int(sys.argv[2]), bind="127.0.0.1")
' "$bau" "$1"
}

case ${1:-} in
  deps) abhaengigkeiten ;;
  "") bauen ;;
  serve)
    [[ ${2:-8000} =~ ^[0-9]{1,5}$ ]] || { echo "usage: $0 serve [PORT]" >&2; exit 2; }
    servieren "${2:-8000}" ;;
  *) echo "usage: $0 [deps|serve [PORT]]" >&2; exit 2 ;;
esac
