#!/usr/bin/env bash
# The web page's tests: scripts/web.sh test builds the page, installs what
# only the tests need (Chromium, playwright-core), builds a native program
# to compare with and runs tests/web/test_*.js. Without root, and without
# what the web build and its tests need, it skips with one line; as root
# it installs it and runs.
set -euo pipefail
hier=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
if [ "$(id -u)" != 0 ] && ! { "$hier/scripts/pakete.sh" web && "$hier/scripts/pakete.sh" webtest; } >/dev/null 2>&1; then
  echo "web tests skipped: emscripten, Chromium or their helpers are missing, and only root can install them (scripts/pakete.sh web and webtest say what)"
  exit 0
fi
exec "$hier/scripts/web.sh" test
