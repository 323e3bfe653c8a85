#!/usr/bin/env bash
# Start-up of the game against a minimal Qt Widgets window of the same size with a menu bar:
# the time from process start to the first painted frame, and the resident memory then.
# Both programs run under one X server (Xvfb) with a throw-away settings store.
# Needs: xvfb, hyperfine, and for the instruction counts valgrind (Debian packages); a release
# build (cmake --preset release && cmake --build --preset release), or another build folder
# with the benchmarks in it:
#   bench/startup.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

bin=${1:-build/release}/bench
game="$bin/veltrane_first_frame"
minimal="$bin/minimal_first_frame"
[ -x "$game" ] && [ -x "$minimal" ] || { echo "build the release preset first" >&2; exit 1; }

export XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_CONFIG_HOME"; [ -n "${xvfb:-}" ] && kill "$xvfb"' EXIT

if [ -z "${DISPLAY:-}" ]; then
  Xvfb :77 -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=:77
  sleep 1
fi
export QT_QPA_PLATFORM=xcb

hyperfine --warmup 5 --runs 40 -N "$minimal" "$game"

# Instructions executed, counted by valgrind when it is installed: unlike the times above, the
# count does not depend on what else the machine is doing. A process's fork (Qt's attempt to
# start a D-Bus session) is counted apart; the largest count is the program's own.
if command -v valgrind >/dev/null; then
  for program in "$minimal" "$game"; do
    count=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" 2>&1 >/dev/null |
      sed -n 's/.*Collected : //p' | sort -n | tail -n 1)
    echo "$(basename "$program"): $count instructions"
  done
fi

rss() { /usr/bin/time -f '%M' "$1" 2>&1 >/dev/null | tail -n 1; }
for program in "$minimal" "$game"; do
  total=0
  for _ in 1 2 3 4 5; do total=$((total + $(rss "$program"))); done
  echo "$(basename "$program"): max resident $((total / 5)) KiB (mean of 5 runs)"
done
