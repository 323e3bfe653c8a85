#!/usr/bin/env bash
# Loads the hall-of-fame service over each database: 20,000 entries with distinct valid codes
# from 64 concurrent clients, then 20,000 leaderboard reads from as many; then checks that the
# database holds exactly as many entries as there were 201 answers. Each load runs with no
# idle connections and again while 200 are held open; on PostgreSQL with one instance of the
# service and with two sharing the database. Loopback only; each run stops after 10 minutes
# at most. Needs the release build (or BUILD=build/default):
#   cmake --preset release && cmake --build --preset release
#   bench/hall-of-fame-load.sh [ENTRIES] [CLIENTS] [SERVICE OPTION...]
# e.g. bench/hall-of-fame-load.sh 20000 64 --threads 64
# DATABASES=postgresql (or sqlite) loads one database only.
# SERVICE names another build of the service to load.
# LOAD_OPTIONS passes more to hall_of_fame_load, e.g. to post genuine won games instead
# (then the check counts the verified games):
#   $BUILD/bench/hall_of_fame_won_records 5000 expert > games.jsonl
#   LOAD_OPTIONS="--path /api/replays --bodies games.jsonl" bench/hall-of-fame-load.sh 5000
set -euo pipefail
cd "$(dirname "$0")/.."

entries="${1:-20000}"
clients="${2:-64}"
shift $(( $# < 2 ? $# : 2 ))
service_options=("$@")
build="${BUILD:-build/release}"
read -r -a load_options <<<"${LOAD_OPTIONS:-}"
# The table the submissions land in: the verified games for /api/replays, else the codes.
table=entries
if [[ " ${load_options[*]} " == *" /api/replays "* ]]; then
  table=verified_entries
fi
service="${SERVICE:-$build/halloffame/veltrane-hall-of-fame}"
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

# SERVICE may name an older build, measured for comparison, without boards of the day.
seed_option=()
if "$service" --help | grep -q -- --daily-seed-file; then
  seed_option=(--daily-seed-file "$work/daily-seed")
fi

free_port() {
  /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Starts $2 instances of the service over database $1 and loads them with $3 idle
# connections held open; leaves the number of 201 answers in $created.
run() {
  local ports=() first=${#pids[@]}
  for _ in $(seq "$2"); do
    local port
    port="$(free_port)"
    "$service" --listen "127.0.0.1:$port" --db "$1" --rate-limit 0 \
      "${seed_option[@]}" "${service_options[@]}" 2>>"$work/service.log" &
    pids+=($!)
    for _ in $(seq 100); do
      curl -sf "http://127.0.0.1:$port/healthz" >/dev/null 2>&1 && break
      sleep 0.1
    done
    ports+=(--port "$port")
  done
  echo "-- $2 instance(s), $3 idle connections"
  "$load" "${ports[@]}" --entries "$entries" --clients "$clients" --board-reads "$entries" \
    --idle "$3" --seconds 600 "${load_options[@]}" | tee "$work/load.txt" ||
    echo "(the load ran out of time)"
  for pid in "${pids[@]:$first}"; do
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  done
  created="$(awk '/^created/ {print $2}' "$work/load.txt")"
}

check() {  # $1: database, $2: rows stored
  if [ "$2" -eq "$created" ]; then
    echo "$1: $2 entries stored = $created answers 201"
  else
    echo "$1: MISMATCH: $2 entries stored, $created answers 201"
    mismatches=$((mismatches + 1))
  fi
}

mismatches=0
databases="${DATABASES:-sqlite postgresql}"
if [[ "$databases" == *sqlite* ]]; then
echo "== SQLite"
for idle in 0 200; do
  rm -f "$work"/entries.db*
  run "sqlite:$work/entries.db" 1 "$idle"
  check SQLite "$(/usr/bin/python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("SELECT COUNT(*) FROM " + sys.argv[2]).fetchone()[0])' "$work/entries.db" "$table")"
done
fi

[[ "$databases" == *postgresql* ]] || exit $((mismatches > 0))
echo "== PostgreSQL"
port="$(THROWAWAY_PG_FSYNC=on bash tests/halloffame/throwaway-postgresql.sh start "$cluster")"
PGPASSWORD="$(cat "$cluster/password")"
export PGPASSWORD
psql_bin="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)/psql"
for instances in 1 2; do
  for idle in 0 200; do
    "$psql_bin" -h 127.0.0.1 -p "$port" -U halloffame -d postgres -qc "DROP DATABASE IF EXISTS bench" -c "CREATE DATABASE bench"
    run "postgresql://halloffame@127.0.0.1:$port/bench" "$instances" "$idle"
    check "PostgreSQL, $instances instance(s), $idle idle" "$("$psql_bin" -h 127.0.0.1 -p "$port" -U halloffame -d bench -tAc "SELECT COUNT(*) FROM $table")"
  done
done
exit $((mismatches > 0))
