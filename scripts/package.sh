#!/usr/bin/env bash
# Builds the Debian package: an optimised build installed under /usr, packed by CPack.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh package
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DVELTRANE_BUILD_TESTS=OFF -DVELTRANE_BUILD_BENCHMARKS=OFF -DVELTRANE_BUILD_HALL_OF_FAME=OFF
cmake --build build/package -j2
(cd build/package && cpack -G DEB)
ls build/package/*.deb
