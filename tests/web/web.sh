#!/usr/bin/env bash
# The web page's tests, after the desktop suite (.ci/run): scripts/web.sh
# installs what it needs and builds build-web/, a native build beside it
# gives the program to compare with, and tests/web/test_seite.js (the page)
# and test_ton.js (its music) drive it in Debian's Chromium. Without root, and without what the web build
# needs, it skips with one line; as root it installs it and runs.
set -euo pipefail
hier=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export ZELMOR_WEB_BUILD=${ZELMOR_WEB_BUILD:-$hier/build-web}

if [ "$(id -u)" != 0 ] && ! "$hier/scripts/pakete.sh" web >/dev/null 2>&1; then
  echo "web tests skipped: emscripten, Chromium or their helpers are missing, and only root can install them (scripts/pakete.sh web says what)"
  exit 0
fi
"$hier/scripts/web.sh"
export ZELMOR_NATIV=$ZELMOR_WEB_BUILD/native
echo "The native program to compare with ($ZELMOR_NATIV)"
cmake --build "$ZELMOR_NATIV" --target zelmor -j"$(nproc)" >/dev/null
cd "$hier/tests/web"
# A page that hangs must not hold up CI.
timeout 1200 node --test test_seite.js test_ton.js
