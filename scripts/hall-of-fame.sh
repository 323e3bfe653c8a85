#!/usr/bin/env bash
# Installs what is missing, builds the hall-of-fame service and starts it on
# http://127.0.0.1:8080/ with its entries in a SQLite file. Arguments go to the service and
# override these defaults, e.g. scripts/hall-of-fame.sh --listen 0.0.0.0:8080
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh all
cmake --preset default -DVELTRANE_BUILD_HALL_OF_FAME=ON >/dev/null
cmake --build --preset default --target veltrane-hall-of-fame
data="${VELTRANE_HALL_OF_FAME_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/veltrane-hall-of-fame}"
mkdir -p "$data"

bash scripts/hall-of-fame-address.sh --listen 127.0.0.1:8080 "$@"
exec build/default/halloffame/veltrane-hall-of-fame \
  --listen 127.0.0.1:8080 --db "sqlite:$data/entries.db" "$@"
