#!/usr/bin/env bash
# Installs the Debian 12 packages that a task needs, and only those:
#   scripts/setup-debian.sh play      building and playing the game
#   scripts/setup-debian.sh package   the game and the tools to build its Debian package
#   scripts/setup-debian.sh [all]     everything: the hall-of-fame service, the tests and the
#                                     benchmarks besides the above
# Safe to run again: packages already present are skipped, and apt is not touched at all
# when nothing is missing.
set -euo pipefail

game=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  fonts-dejavu-core
  # the game's history of played games and its statistics window
  libqt6sql6-sqlite qt6-charts-dev
  # Qt Charts finds Qt OpenGL through CMake, whose files Debian ships in a package of their own
  libqt6opengl6-dev
  # the translations: lupdate and lrelease with their CMake functions, and Qt's own
  # translations of its standard buttons and dialogs
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
hall_of_fame=(
  # the hall-of-fame service: HTTP, templates, and Qt SQL's PostgreSQL driver beside the
  # game's SQLite one
  libcpp-httplib-dev libkainjow-mustache-dev libqt6sql6-psql
)
packaging=(
  dpkg-dev file
)
tests=(
  libgtest-dev libgmock-dev libbenchmark-dev
  # for the test of the installed game: a headless X server and tools to drive and check it
  xvfb xdotool x11-utils imagemagick strace procps appstream
  # the hall of fame's tests: a throwaway PostgreSQL cluster, and the page driven in a
  # headless browser
  postgresql chromium chromium-driver python3-selenium
  # the check that every shipped translation is complete and in step with the code
  python3
)

case "${1:-all}" in
  play) packages=("${game[@]}") ;;
  package) packages=("${game[@]}" "${packaging[@]}") ;;
  all) packages=("${game[@]}" "${hall_of_fame[@]}" "${packaging[@]}" "${tests[@]}") ;;
  *) echo "usage: $0 [play|package|all]" >&2; exit 2 ;;
esac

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
