#!/usr/bin/env bash
# Sets up, builds, makes the data set and starts the game in a window.
# Options are passed on to the program (see ./play.sh --help).
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
"$hier/scripts/setup.sh" play
# The program finds the build's data set beside it, and its editions there.
exec "${ZELMOR_BUILD:-$hier/build}/zelmor" "$@"
