#!/usr/bin/env bash
# Installs every package the build, the tests and the host program need.
# Idempotent and non-interactive; runs apt-get update only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3 lld
  qtbase5-dev qtbase5-dev-tools libqt5svg5-dev libqt5svg5
  qttools5-dev qttools5-dev-tools qtwebengine5-dev libqt5webengine5
  libqt5xml5 libqt5network5 libqt5printsupport5 libqt5sql5 libqt5sql5-sqlite
  qt5-image-formats-plugins
  xvfb xauth x11-utils openbox fonts-lato
  libgtest-dev libgmock-dev libbenchmark-dev
  openssl poppler-utils libqt5sql5-sqlite
)

# One look at the package database for all of them (the tests run the main job, and with it this
# script): the names of those installed, one a line.
installed=$'\n'"$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null \
  | sed -n 's/ install ok installed$//p' || true)"$'\n'
missing=()
for p in "${packages[@]}"; do
  if [[ "$installed" != *$'\n'"$p"$'\n'* ]]; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
