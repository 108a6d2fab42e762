#!/usr/bin/env bash
# Installs what the build needs (Debian 12), configures and builds.
# Usage: scripts/setup.sh play|test   (sourced by play.sh and test.sh)
set -euo pipefail

art=${1:-play}
hier=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bau=${ZELMOR_BUILD:-$hier/build}

"$hier/scripts/pakete.sh" "$art"

if [ "$art" = test ]; then an=ON; else an=OFF; fi
optionen=(-DCMAKE_BUILD_TYPE=Release -DZELMOR_TESTS=$an -DZELMOR_BENCH=$an)
cmake -S "$hier" -B "$bau" "${optionen[@]}" >/dev/null
cmake --build "$bau" -j"$(nproc)"
