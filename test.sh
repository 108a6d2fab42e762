#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless.
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
"$hier/scripts/setup.sh" test
cd "${ZELMOR_BUILD:-$hier/build}"
ctest --output-on-failure -j"$(nproc)"
