#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. A second run with nothing changed
# checks the packages in one query, lets the build find nothing to do and starts at once.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh

# Configure only when there is no configured build yet, or the presets changed since the last
# configure here (CMake leaves its own files untouched when nothing in them changes, so a stamp
# of our own records when that was). Once configured, the build re-runs CMake by itself
# whenever a CMakeLists.txt changes.
build=build/default
stamp="$build/.play-configured"
if [ ! -f "$build/CMakeCache.txt" ] || [ ! -f "$build/build.ninja" ] || [ ! -f "$stamp" ] ||
  [ CMakePresets.json -nt "$stamp" ]; then
  cmake --preset default
  touch "$stamp"
fi
cmake --build --preset default --target veltrane
exec "$build/shell/veltrane" "$@"
