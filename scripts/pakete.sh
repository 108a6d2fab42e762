#!/usr/bin/env bash
# Installs the Debian packages a way of building needs and lacks: with
# apt-get when run as root, else it prints the one apt-get line and fails.
# Usage: scripts/pakete.sh play|test|messen|web|webtest|server
set -euo pipefail

art=${1:-play}
pakete=(g++ cmake make pkg-config libsdl2-dev libx11-dev libxext-dev libadplug-dev libpng-dev libinih-dev nlohmann-json3-dev
  libmosquitto-dev nettle-dev)
case $art in
  play) ;;
  # scripts/server.sh needs the broker alone.
  server) pakete=(mosquitto) ;;
  test|messen)
    pakete+=(libgtest-dev libbenchmark-dev xvfb xdotool x11-utils x11-apps libxtst-dev)
    # Games over the network against a broker of the tests' own, driven from Python.
    pakete+=(mosquitto mosquitto-clients python3)
    # The install checks and the Debian package (cpack, lintian).
    pakete+=(desktop-file-utils appstream groff-base dpkg-dev file lintian)
    # scripts/messen.sh's probe sees the window's pictures by the X
    # server's damage events.
    if [ "$art" = messen ]; then pakete+=(libxdamage-dev); fi ;;
  web)
    # The native build above makes the data set; AdPlug and libbinio are
    # built for wasm from their Debian sources; python3 serves the page;
    # npm brings the page's MQTT client.
    pakete+=(emscripten dpkg-dev autoconf automake libtool python3)
    command -v npm >/dev/null || pakete+=(npm) ;;
  webtest)
    # Only the page's tests and measurements: Debian's Chromium, driven
    # from node by playwright-core (from npm); a broker for the page's
    # game over the network.
    pakete=(chromium mosquitto)
    command -v npm >/dev/null || pakete+=(npm) ;;
  *) echo "usage: $0 play|test|messen|web|webtest|server" >&2; exit 2 ;;
esac

fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0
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
