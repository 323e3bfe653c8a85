#!/usr/bin/env bash
# Installs every Debian 12 package that building, playing and testing Veltrane needs.
# Safe to run again: packages already present are skipped, and apt is not touched at all
# when nothing is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  # the game's history of played games and its statistics window
  libqt6sql6-sqlite qt6-charts-dev
  # Qt Charts finds Qt OpenGL through CMake, whose files Debian ships in a package of their own
  libqt6opengl6-dev
  # for the test of the installed game: a headless X server and tools to drive and check it
  xvfb xdotool x11-utils imagemagick strace procps appstream
  # for building the Debian package
  dpkg-dev file
  # the hall-of-fame service: HTTP, templates, Qt SQL with both database drivers
  libcpp-httplib-dev libkainjow-mustache-dev libqt6sql6-sqlite libqt6sql6-psql
  # its tests: a throwaway PostgreSQL cluster, and the page driven in a headless browser
  postgresql chromium chromium-driver python3-selenium
)

# One dpkg query for the whole list: asking package by package costs a second or more on
# every start of the game. Packages that dpkg has never heard of are left out of its answer.
declare -A installed=()
while read -r name status; do
  if [ "$status" = "install ok installed" ]; then
    installed[$name]=1
  fi
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)

missing=()
for package in "${packages[@]}"; do
  if [ -z "${installed[$package]:-}" ]; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
