#!/usr/bin/env bash
# Games of two through a local mosquitto (tests/netz/partien.py).
# Usage: netz.sh ZELMOR DATA_DIR
set -euo pipefail
exec python3 "$(dirname "$0")/netz/partien.py" "$@"
