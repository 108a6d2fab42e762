#!/usr/bin/env bash
# Installs what the build needs (Debian 12), configures and builds.
# Usage: scripts/setup.sh play|test   (sourced by play.sh and test.sh)
set -euo pipefail

art=${1:-play}
hier=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bau=${ZELMOR_BUILD:-$hier/build}

pakete=(g++ cmake make pkg-config libsdl2-dev libx11-dev libadplug-dev libpng-dev libinih-dev nlohmann-json3-dev)
if [ "$art" = test ]; then
  pakete+=(libgtest-dev libbenchmark-dev xvfb xdotool x11-utils x11-apps)
  # The install checks and the Debian package (cpack, lintian).
  pakete+=(desktop-file-utils appstream groff-base dpkg-dev file lintian)
fi

fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    echo "Installing: ${fehlend[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${fehlend[@]}" >/dev/null
  else
    echo "These Debian packages are missing. Install them, then run this again:" >&2
    echo "  sudo apt-get install -y ${fehlend[*]}" >&2
    exit 1
  fi
fi

if [ "$art" = test ]; then an=ON; else an=OFF; fi
optionen=(-DCMAKE_BUILD_TYPE=Release -DZELMOR_TESTS=$an -DZELMOR_BENCH=$an)
cmake -S "$hier" -B "$bau" "${optionen[@]}" >/dev/null
cmake --build "$bau" -j"$(nproc)"
