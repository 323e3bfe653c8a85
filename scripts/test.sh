#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   scripts/test.sh            the optimised build
#   scripts/test.sh sanitize   a debug build under AddressSanitizer and UBSan
# Set VELTRANE_WERROR=ON to make every compiler warning an error, as CI does.
set -euo pipefail
cd "$(dirname "$0")/.."

preset="${1:-default}"
bash scripts/setup-debian.sh all
cmake --preset "$preset" -DVELTRANE_WERROR="${VELTRANE_WERROR:-OFF}" -DVELTRANE_BUILD_HALL_OF_FAME=ON
cmake --build --preset "$preset"
ctest --preset "$preset"
