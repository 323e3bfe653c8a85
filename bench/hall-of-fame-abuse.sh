#!/usr/bin/env bash
# Abuses the hall-of-fame service over each database with bench/hall_of_fame_abuse.py: slow
# clients, floods of headers, pipelined requests. About two minutes per database.
#   bench/hall-of-fame-abuse.sh [SERVICE BINARY]
# (default build/release/halloffame/veltrane-hall-of-fame)
set -euo pipefail
cd "$(dirname "$0")/.."

service="${1:-build/release/halloffame/veltrane-hall-of-fame}"
work="$(mktemp -d)"
cluster="$(mktemp -d)"  # apart from $work: under root the cluster's owner must reach it
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  wait 2>/dev/null || true
  bash tests/halloffame/throwaway-postgresql.sh stop "$cluster"
  rm -rf "$work"
}
trap cleanup EXIT

# Older builds, measured for comparison, have no boards of the day.
seed_option=()
if "$service" --help | grep -q -- --daily-seed-file; then
  seed_option=(--daily-seed-file "$work/daily-seed")
fi

free_port() {
  /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

run() {  # $1: database
  local port
  port="$(free_port)"
  "$service" --listen "127.0.0.1:$port" --db "$1" --rate-limit 0 "${seed_option[@]}" \
    2>"$work/service.log" &
  pid=$!
  for _ in $(seq 100); do
    curl -sf "http://127.0.0.1:$port/healthz" >/dev/null 2>&1 && break
    sleep 0.1
  done
  /usr/bin/python3 bench/hall_of_fame_abuse.py --port "$port" --pid "$pid"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
}

echo "== SQLite"
run "sqlite:$work/entries.db"

echo "== PostgreSQL"
port="$(bash tests/halloffame/throwaway-postgresql.sh start "$cluster")"
PGPASSWORD="$(cat "$cluster/password")"
export PGPASSWORD
psql_bin="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)/psql"
"$psql_bin" -h 127.0.0.1 -p "$port" -U halloffame -d postgres -qc "CREATE DATABASE bench"
run "postgresql://halloffame@127.0.0.1:$port/bench"
