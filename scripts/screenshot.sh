#!/usr/bin/env bash
# Photographs windows of the program on a virtual X screen of 1280 by 720:
#   scripts/screenshot.sh OUT.png [show_window arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
for p in xvfb xauth; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || NEED=1
done
if [ "${NEED:-0}" = 1 ]; then
    sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get install -y -qq --no-install-recommends xvfb xauth
fi
out=$1; shift
cmake --build build --target show_window > /dev/null
xvfb-run -a -s "-screen 0 1280x720x24 -dpi 96" ./build/tools/show_window --shot "$out" "$@"
