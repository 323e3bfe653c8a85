#!/usr/bin/env bash
# Loads the hall-of-fame service over each database: 20,000 entries with distinct valid codes
# from 64 concurrent clients, then 20,000 leaderboard reads from as many; then checks that the
# database holds exactly as many entries as there were 201 answers. Loopback only; each run
# stops after 10 minutes at most. Needs the release build:
#   cmake --preset release && cmake --build --preset release
#   bench/hall-of-fame-load.sh [ENTRIES] [CLIENTS] [SERVICE OPTION...]
# e.g. bench/hall-of-fame-load.sh 20000 64 --threads 64
set -euo pipefail
cd "$(dirname "$0")/.."

entries="${1:-20000}"
clients="${2:-64}"
shift $(( $# < 2 ? $# : 2 ))
service_options=("$@")
build=build/release
service="$build/halloffame/veltrane-hall-of-fame"
load="$build/bench/hall_of_fame_load"
work="$(mktemp -d)"
cluster="$(mktemp -d)"  # apart from $work: under root the cluster's owner must reach it
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  bash tests/halloffame/throwaway-postgresql.sh stop "$cluster"
  rm -rf "$work"
}
trap cleanup EXIT

free_port() {
  /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Starts the service over database $1 and loads it; prints the number of 201 answers last.
run() {
  local port
  port="$(free_port)"
  "$service" --listen "127.0.0.1:$port" --db "$1" --rate-limit 0 "${service_options[@]}" \
    2>"$work/service.log" &
  pids+=($!)
  for _ in $(seq 100); do
    curl -sf "http://127.0.0.1:$port/healthz" >/dev/null 2>&1 && break
    sleep 0.1
  done
  "$load" --port "$port" --entries "$entries" --clients "$clients" --board-reads "$entries" \
    --seconds 600 | tee "$work/load.txt"
  kill "${pids[-1]}"
  wait "${pids[-1]}" 2>/dev/null || true
  created="$(awk '/^created/ {print $2}' "$work/load.txt")"
}

check() {  # $1: database, $2: rows stored
  if [ "$2" -eq "$created" ]; then
    echo "$1: $2 entries stored = $created answers 201"
  else
    echo "$1: MISMATCH: $2 entries stored, $created answers 201"
    exit 1
  fi
}

echo "== SQLite"
run "sqlite:$work/entries.db"
check SQLite "$(/usr/bin/python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("SELECT COUNT(*) FROM entries").fetchone()[0])' "$work/entries.db")"

echo "== PostgreSQL"
port="$(THROWAWAY_PG_FSYNC=on bash tests/halloffame/throwaway-postgresql.sh start "$cluster")"
PGPASSWORD="$(cat "$cluster/password")"
export PGPASSWORD
psql_bin="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)/psql"
"$psql_bin" -h 127.0.0.1 -p "$port" -U halloffame -d postgres -qc "CREATE DATABASE bench"
run "postgresql://halloffame@127.0.0.1:$port/bench"
check PostgreSQL "$("$psql_bin" -h 127.0.0.1 -p "$port" -U halloffame -d bench -tAc "SELECT COUNT(*) FROM entries")"
