#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and
# configures the build folder. Safe to run again and again.
set -euo pipefail
cd "$(dirname "$0")/.."

# xvfb, xauth and the X11 platform plugin: tests run the program on a
# virtual X11 display; openbox manages its windows there, xdotool, wmctrl
# and x11-utils (xprop) drive and read them.
packages=(g++ cmake ninja-build ccache qt6-base-dev qt6-svg-dev libqt6svg6
          libgtest-dev fonts-dejavu-core fonts-dejavu-extra fonts-liberation2
          qt6-qpa-plugins xvfb xauth openbox xdotool wmctrl x11-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Check
fi
