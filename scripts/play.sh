#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it. A second run with nothing changed
# checks the packages in one query, lets the build find nothing to do and starts at once.
# The game has a build of its own (the play preset, in build/play) without the tests and the
# hall-of-fame service, so it needs none of their packages.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh play

# Configure only when there is no configured build yet, or the presets changed since the last
# configure here (CMake leaves its own files untouched when nothing in them changes, so a stamp
# of our own records when that was). Once configured, the build re-runs CMake by itself
# whenever a CMakeLists.txt changes.
build=build/play
stamp="$build/.play-configured"
if [ ! -f "$build/CMakeCache.txt" ] || [ ! -f "$build/build.ninja" ] || [ ! -f "$stamp" ] ||
  [ CMakePresets.json -nt "$stamp" ]; then
  cmake --preset play
  touch "$stamp"
fi
cmake --build --preset play --target veltrane
exec "$build/shell/veltrane" "$@"
