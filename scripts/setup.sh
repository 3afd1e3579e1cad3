#!/usr/bin/env bash
# Installs what building, running and testing the program needs on Debian,
# and nothing that is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev libqt6svg6 libqt6multimedia6
    qt6-qpa-plugins
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    fonts-hosny-amiri fonts-noto-ui-core fonts-liberation2
    xvfb xauth
    clang libclang-rt-dev
    pulseaudio strace
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    # One line for what is installed; the package manager's own words go to a log, shown on failure.
    mkdir -p "$(dirname "$0")/../build"
    log="$(cd "$(dirname "$0")/../build" && pwd)/setup.log"
    echo "Installing ${#missing[@]} Debian package(s): ${missing[*]} (log: build/setup.log)"
    if ! { $sudo apt-get update -qq && $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"; } \
        > "$log" 2>&1; then
        echo "Installing the packages failed; the end of build/setup.log:" >&2
        tail -n 30 "$log" >&2
        exit 1
    fi
fi
