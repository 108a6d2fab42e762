#!/usr/bin/env bash
# The web build, with Debian's emscripten, into build-web/.
# Usage: scripts/web.sh [deps|serve [PORT]|test]
#   deps   what the build needs: the Debian packages, and AdPlug, libbinio,
#          libpng, zlib and nettle built for wasm from their Debian source
#          packages, kept in a cache and reused while their versions,
#          emscripten's and the recipe below stay the same
#   (none) deps, then the data set and the icons (a native build of the
#          generator, in build-web/native), the page (build-web/index.html
#          with zelmor.js, .wasm and .data, both editions' data sets, and
#          the audio worklet ton.js), the MQTT client for a game over
#          the network (netz/mqtt.min.js), and what makes it an app: its
#          manifest, its service worker and gzip copies (scripts/webapp.js)
#   serve  serves build-web/ on http://127.0.0.1:PORT/ (8000), compressed
#          where the browser takes it (scripts/dienen.py)
#   test   the build, then the page's tests (tests/web/) in Debian's
#          Chromium, against a native program: only these need Chromium
#          and playwright-core, which it installs
# ZELMOR_WEB_BUILD names another build folder, ZELMOR_WEB_CACHE another
# cache of the libraries (default ${XDG_CACHE_HOME:-~/.cache}/zelmor/wasm,
# outside the clone, so that every clone on the machine shares it);
# deleting it fetches the newest sources of this Debian release again.
set -euo pipefail

hier=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bau=${ZELMOR_WEB_BUILD:-$hier/build-web}
cache=${ZELMOR_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmor/wasm}
prefix=  # the libraries' prefix in the cache, named by their stamp (bibliotheken)
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
# In build order: libpng needs zlib, AdPlug libbinio; nettle (the network
# part's hashes) needs none.
quellpakete=(zlib libpng1.6 libbinio adplug nettle)
beginn=$SECONDS

# Debian's emscripten runs its optimizer with Debian's acorn, which a node
# not from Debian (NodeSource's) does not look for in Debian's folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

dauer() {  # seconds as "8 s" or "6 min 40 s"
  if [ "$1" -lt 60 ]; then echo "$1 s"; else echo "$(($1 / 60)) min $(($1 % 60)) s"; fi
}

# One step: says what it does, runs it, and says how long it took; a step
# that runs longer says every 30 seconds that it still runs, and the last
# line of its log when it has one (the step's second word).
schritt() {
  local was=$1 protokoll=$2 start=$SECONDS pid status=0 naechste
  shift 2
  echo "== $was"
  "$@" &
  pid=$!
  naechste=$((start + 30))
  while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    if [ $SECONDS -ge $naechste ] && kill -0 "$pid" 2>/dev/null; then
      local zuletzt=""
      [ -n "$protokoll" ] && [ -s "$protokoll" ] && zuletzt=": $(tail -1 "$protokoll" | cut -c1-100)"
      echo "   ... still at it, $(dauer $((SECONDS - start)))$zuletzt"
      naechste=$((SECONDS + 30))
    fi
  done
  wait "$pid" || status=$?
  [ $status = 0 ] || exit $status
  echo "   done in $(dauer $((SECONDS - start)))"
}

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
  # apt's own user may not reach the cache's folder: download as the
  # caller (only matters for root).
  cat >"$apt/apt.conf" <<EOF
Dir::Etc::sourcelist "$apt/sources.list";
Dir::Etc::sourceparts "$apt/teile";
Dir::State::lists "$apt/lists";
Dir::Cache "$apt";
Dir::Cache::archives "$apt/archives";
APT::Sandbox::User "$(id -un)";
EOF
  apt-get -c "$apt/apt.conf" -qq update
  local q neu=$cache/quellen.neu
  for q in "$@"; do
    rm -rf "$neu" && mkdir -p "$neu"
    # The newest version, or, where a mirror lacks it (a security update
    # not mirrored), the release's own.
    if ! (cd "$neu" && apt-get -c "$apt/apt.conf" -qq source --download-only "$q" >/dev/null 2>&1); then
      echo "   $q: the newest version is not on the mirror; taking $release's own"
      rm -rf "$neu" && mkdir -p "$neu"
      (cd "$neu" && apt-get -c "$apt/apt.conf" -qq source --download-only "$q/$release" >/dev/null)
    fi
    mv "$neu"/* "$cache/quellen/"
  done
  rmdir "$neu"
}

# One source package unpacked (with Debian's patches) and built as a
# static wasm library into the prefix ziel.
bibliothek_bauen() {
  local q=$1 ziel=$2 quelle=$cache/bau/$1 protokoll=$cache/bau/$1.log
  # One chain: errexit does not act inside a tested subshell.
  if ! (
    dpkg-source -x "$cache/quellen/${q}_"*.dsc "$quelle" &&
      cd "$quelle" &&
      # emconfigure leaves the compiler's flags empty, which is -O0: the FM
      # chip's emulator would cost several times what it does natively.
      export EM_PKG_CONFIG_PATH=$ziel/lib/pkgconfig CPPFLAGS=-I$ziel/include LDFLAGS=-L$ziel/lib \
        CFLAGS=-O2 CXXFLAGS=-O2 &&
      if [ "$q" = zlib ]; then
        emconfigure ./configure --static --prefix="$ziel"
      else
        # A fresh config.sub that knows emscripten. Of nettle only the
        # hashes in C: no assembler, no public-key half (it needs GMP).
        local nur=()
        [ "$q" != nettle ] || nur=(--disable-assembler --disable-public-key --disable-openssl --disable-documentation)
        autoreconf -fi &&
          emconfigure ./configure --host=wasm32-unknown-emscripten --disable-shared --prefix="$ziel" "${nur[@]}"
      fi &&
      # The libraries only: no tools, no test programs.
      emmake make -j"$(nproc)" install bin_PROGRAMS= check_PROGRAMS=
  ) >"$protokoll" 2>&1; then
    tail -30 "$protokoll" >&2
    echo "Building $q for wasm failed; the whole log: $protokoll" >&2
    exit 1
  fi
}

# The libraries' stamp: their versions, emscripten's and the recipe's.
stempel() {
  local q
  for q in "${quellpakete[@]}"; do echo "$q $(sed -n 's/^Version: //p' "$cache/quellen/${q}_"*.dsc)"; done
  echo "emscripten $(emcc -dumpversion)"
  echo "recipe $(declare -f bibliothek_bauen | sha256sum | cut -c1-16)"
}

# The prefix for this stamp, built unless the cache has it: the stamp is
# written last, so a build cut short is built again. Another clone's
# build may run at the same time: one at a time.
bibliotheken() {
  local q fehlend=() s
  mkdir -p "$cache"
  exec 9>"$cache/.sperre"
  flock 9
  for q in "${quellpakete[@]}"; do
    compgen -G "$cache/quellen/${q}_*.dsc" >/dev/null || fehlend+=("$q")
  done
  if [ ${#fehlend[@]} -gt 0 ]; then
    schritt "Fetching the Debian sources of ${fehlend[*]}" "" quellen_holen "${fehlend[@]}"
  fi
  s=$(stempel)
  prefix=$cache/bibliotheken-$(sha256sum <<<"$s" | cut -c1-16)
  if [ -f "$prefix/stempel" ]; then
    echo "== Libraries for wasm: reused from $prefix ($(sed -n '1,4s/ /=/p' "$prefix/stempel" | paste -sd' '))"
  else
    rm -rf "$prefix" "$cache/bau"
    mkdir -p "$cache/bau"
    for q in "${quellpakete[@]}"; do
      schritt "Building $q for wasm (log: $cache/bau/$q.log)" "$cache/bau/$q.log" bibliothek_bauen "$q" "$prefix"
    done
    echo "$s" >"$prefix/stempel"
    # Older stamps' libraries are of no more use.
    find "$cache" -mindepth 1 -maxdepth 1 -name 'bibliotheken-*' ! -path "$prefix" -exec rm -rf {} +
    rm -rf "$cache/bau"
  fi
  exec 9>&-
}

abhaengigkeiten() {
  schritt "The Debian packages of the web build (scripts/pakete.sh web)" "" "$hier/scripts/pakete.sh" web
  bibliotheken
}

# The native build's data set and icons, then the page.
daten_bauen() {
  cmake -S "$hier" -B "$bau/native" -DCMAKE_BUILD_TYPE=Release -DZELMOR_TESTS=OFF -DZELMOR_BENCH=OFF >/dev/null
  cmake --build "$bau/native" -j"$(nproc)" --target daten >/dev/null
}
seite_bauen() {
  mkdir -p "$bau"
  # Libraries of another stamp: what the last configuration found in the old prefix is gone.
  grep -qxF "ZELMOR_WASM_PREFIX:PATH=$prefix" "$bau/CMakeCache.txt" 2>/dev/null || rm -f "$bau/CMakeCache.txt"
  if ! { emcmake cmake -S "$hier" -B "$bau" -DCMAKE_BUILD_TYPE=Release -DZELMOR_WASM_PREFIX="$prefix" \
           -DZELMOR_WEB_NATIV="$bau/native" && cmake --build "$bau" -j"$(nproc)"; } >"$bau/bau.log" 2>&1; then
    tail -40 "$bau/bau.log" >&2
    echo "Building the page failed; the whole log: $bau/bau.log" >&2
    exit 1
  fi
}

# The page's MQTT client: npm's mqtt as netz/seite/package-lock.json pins
# it (npm ci checks every package against the lock's hashes), its browser
# bundle beside the page in netz/, with its gzip copy. Outside the
# offline cache: only a page that plays over the network loads it.
mqtt_holen() {
  local npm=$bau/npm ziel=$bau/netz/mqtt.min.js
  if ! cmp -s "$hier/netz/seite/package-lock.json" "$npm/package-lock.json" || [ ! -f "$npm/node_modules/mqtt/dist/mqtt.min.js" ]; then
    rm -rf "$npm" && mkdir -p "$npm"
    cp "$hier/netz/seite/package.json" "$hier/netz/seite/package-lock.json" "$npm/"
    (cd "$npm" && npm ci --omit=dev --ignore-scripts --no-audit --no-fund --silent)
  fi
  mkdir -p "$bau/netz"
  cp "$npm/node_modules/mqtt/dist/mqtt.min.js" "$ziel"
  gzip -9 -n -c "$ziel" >"$ziel.gz"
}

bauen() {
  abhaengigkeiten
  schritt "The data set and the icons, by a native build of the generator ($bau/native)" "" daten_bauen
  schritt "The page ($bau, log: $bau/bau.log)" "$bau/bau.log" seite_bauen
  schritt "The page's MQTT client (npm's mqtt, as netz/seite/package-lock.json pins it)" "" mqtt_holen
  schritt "The app: manifest, service worker and gzip copies (scripts/webapp.js)" "" node "$hier/scripts/webapp.js" "$bau"
}

servieren() {
  if [ ! -f "$bau/index.html" ]; then
    echo "Nothing built yet in $bau: run scripts/web.sh first" >&2
    exit 1
  fi
  exec python3 "$hier/scripts/dienen.py" "$bau" "$1"
}

testen() {
  bauen
  schritt "What the tests need: Chromium and npm (scripts/pakete.sh webtest)" "" "$hier/scripts/pakete.sh" webtest
  # playwright-core as the lock file pins it; it drives /usr/bin/chromium
  # and has no browser of its own to download.
  if ! (cd "$hier/tests/web" && npm ls --silent >/dev/null 2>&1); then
    schritt "playwright-core from npm (tests/web)" "" \
      env -C "$hier/tests/web" PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent
  fi
  export ZELMOR_WEB_BUILD=$bau ZELMOR_NATIV=$bau/native
  schritt "The native program to compare with ($ZELMOR_NATIV)" "" \
    cmake --build "$ZELMOR_NATIV" --target zelmor -j"$(nproc)"
  echo "== The page's tests (tests/web/, Debian's Chromium)"
  cd "$hier/tests/web"
  local start=$SECONDS
  # A page that hangs must not hold up CI.
  timeout 1200 node --test test_*.js
  echo "   done in $(dauer $((SECONDS - start))); all in $(dauer $((SECONDS - beginn)))"
}

case ${1:-} in
  deps) abhaengigkeiten ;;
  "")
    bauen
    echo "Built in $(dauer $((SECONDS - beginn))). Next: scripts/web.sh serve, then open http://127.0.0.1:8000/" ;;
  serve)
    [[ ${2:-8000} =~ ^[0-9]{1,5}$ ]] && [ "${2:-8000}" -le 65535 ] || { echo "usage: $0 serve [PORT]" >&2; exit 2; }
    servieren "${2:-8000}" ;;
  test) testen ;;
  *) echo "usage: $0 [deps|serve [PORT]|test]" >&2; exit 2 ;;
esac
