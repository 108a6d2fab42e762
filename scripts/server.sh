#!/usr/bin/env bash
# Runs a broker for the game's rooms in the foreground: Debian's mosquitto
# (installed when missing, as scripts/pakete.sh does), configured from
# netz/mosquitto.conf and netz/mosquitto.acl, with a TCP listener and a
# WebSockets listener on all interfaces, in a folder of its own that keeps
# the rooms across a restart: ${XDG_STATE_HOME:-~/.local/state}/zelmor/broker.
# Started as root, the broker runs as the user mosquitto, who must be able
# to reach that folder. Players point the game at mqtt://THIS-HOST:PORT.
# With --page it serves the web page (build-web/, once scripts/web.sh has
# built it) beside the broker, on all interfaces, so that "Play a friend"
# on the page finds the broker on the page's own host; the two stop together.
# Usage: scripts/server.sh [--port N] [--ws-port N] [--page [--page-port N]]
#        (1883, 8083 and 8000; Ctrl+C stops)
set -euo pipefail
shopt -u patsub_replacement 2>/dev/null || true
hier=$(cd "$(dirname "$0")/.." && pwd)

fehler() { echo "server.sh: $*" >&2; exit 1; }
port=1883
ws_port=8083
seite=
seiten_port=8000
while [ $# -gt 0 ]; do
  case $1 in
    --port) port=${2:-}; shift 2 || fehler "--port needs a number" ;;
    --ws-port) ws_port=${2:-}; shift 2 || fehler "--ws-port needs a number" ;;
    --page) seite=${ZELMOR_WEB_BUILD:-$hier/build-web}; shift ;;
    --page-port) seiten_port=${2:-}; shift 2 || fehler "--page-port needs a number" ;;
    *) echo "usage: $0 [--port N] [--ws-port N] [--page [--page-port N]]" >&2; exit 2 ;;
  esac
done
ports=("$port" "$ws_port")
[ -z "$seite" ] || ports+=("$seiten_port")
for p in "${ports[@]}"; do
  [[ $p =~ ^[1-9][0-9]{0,4}$ ]] && [ "$p" -le 65535 ] || fehler "a port is a number from 1 to 65535, not '$p'"
done
[ "$(printf '%s\n' "${ports[@]}" | sort -u | wc -l)" = ${#ports[@]} ] || fehler "the listeners and the page need a port each"
[ -z "$seite" ] || [ -f "$seite/index.html" ] || fehler "no page built in $seite: run scripts/web.sh first"

"$hier/scripts/pakete.sh" server
mosquitto=$(command -v mosquitto || echo /usr/sbin/mosquitto)
[ -x "$mosquitto" ] || fehler "mosquitto is not installed"

# A relative XDG_STATE_HOME is ignored, as desktops do.
zustand=${XDG_STATE_HOME:-}
[[ $zustand == /* ]] || zustand=$HOME/.local/state
ordner=$zustand/zelmor/broker
# mosquitto's configuration takes a path up to the first blank.
[[ $ordner =~ ^[^[:space:]]+$ ]] || fehler "the broker's folder may not hold blanks: $ordner"
mkdir -p "$ordner"

if [ "$(id -u)" = 0 ]; then
  nutzer=mosquitto
  chown -R mosquitto: "$ordner"
  runuser -u mosquitto -- test -w "$ordner" ||
    fehler "the user mosquitto cannot reach $ordner; set XDG_STATE_HOME to a folder it can (e.g. /var/lib/zelmor), or run this as another user"
else
  nutzer=$(id -un)
fi

for p in "${ports[@]}"; do
  if (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then
    fehler "port $p is taken (by Debian's own mosquitto service? 'sudo systemctl disable --now mosquitto' stops it); choose another with --port, --ws-port or --page-port"
  fi
done

conf=$(<"$hier/netz/mosquitto.conf")
conf=${conf//@ORDNER@/$ordner}
conf=${conf//@PORT@/$port}
conf=${conf//@WSPORT@/$ws_port}
conf=${conf//@NUTZER@/$nutzer}
conf=${conf// @ADRESSE@/}
printf '%s\n' "$conf" >"$ordner/mosquitto.conf"
cp "$hier/netz/mosquitto.acl" "$ordner/mosquitto.acl"
[ "$(id -u)" != 0 ] || chown mosquitto: "$ordner/mosquitto.conf" "$ordner/mosquitto.acl"

rechner=$(hostname -f 2>/dev/null || hostname)
echo "zelmor: broker on mqtt://$rechner:$port (WebSockets on port $ws_port), rooms kept in $ordner; Ctrl+C stops it"
[ -n "$seite" ] || exec "$mosquitto" -c "$ordner/mosquitto.conf"

# Both in the background of this shell, which ends the other when one
# ends, and both on Ctrl+C or a signal.
echo "zelmor: the page on http://$rechner:$seiten_port/ (its \"Play a friend\" uses this broker)"
python3 "$hier/scripts/dienen.py" "$seite" "$seiten_port" 0.0.0.0 &
dienen=$!
"$mosquitto" -c "$ordner/mosquitto.conf" &
broker=$!
trap 'kill "$dienen" "$broker" 2>/dev/null; wait; exit 0' INT TERM HUP
status=0
wait -n "$dienen" "$broker" || status=$?
kill "$dienen" "$broker" 2>/dev/null || true
wait || true
exit "$status"
