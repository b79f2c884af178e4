#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Lexomire need,
# but only those that are missing, so that a prepared machine starts at once.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6gui6 libgl-dev libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils openbox imagemagick
  fonts-dejavu-core fonts-liberation2
  wordnet-base  # the content test checks every word against WordNet's lemmas
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
