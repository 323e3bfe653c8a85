#!/usr/bin/env bash
# A PostgreSQL cluster for tests and benchmarks: created in a folder, listening on a free
# port of 127.0.0.1 only, and removed again.
#   throwaway-postgresql.sh start DIR   creates and starts the cluster in DIR (an empty folder)
#                                       and prints its port; the superuser is "halloffame",
#                                       its password in DIR/password
#   throwaway-postgresql.sh stop DIR    stops the cluster and removes DIR
# PostgreSQL refuses to run as root, so under root the cluster belongs to the user nobody.
# THROWAWAY_PG_FSYNC=on keeps the server's flushes to disk (off by default: tests need no
# durability, benchmarks do).
set -euo pipefail

command="${1:?start or stop}"
dir="${2:?the cluster folder}"
bindir="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)"

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u nobody -- "$@"
  else
    "$@"
  fi
}

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

case "$command" in
  start)
    mkdir -p "$dir"
    ( umask 077; head -c 24 /dev/urandom | base64 | tr -d '/+=' > "$dir/password" )
    if [ "$(id -u)" -eq 0 ]; then
      chown nobody:nogroup "$dir"
      install -o nobody -m 600 "$dir/password" "$dir/pwfile"
    else
      cp "$dir/password" "$dir/pwfile"
    fi
    as_owner "$bindir/initdb" -D "$dir/data" -U halloffame --pwfile="$dir/pwfile" \
      --auth=scram-sha-256 --encoding=UTF8 --no-locale >"$dir/initdb.log" 2>&1 ||
      { cat "$dir/initdb.log" >&2; exit 1; }
    rm -f "$dir/pwfile"
    for attempt in 1 2 3 4 5; do
      port="$(free_port)"
      if as_owner "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
           -o "-c listen_addresses=127.0.0.1 -p $port -c unix_socket_directories=$dir -c fsync=${THROWAWAY_PG_FSYNC:-off} -c max_connections=200" \
           start >/dev/null; then
        echo "$port"
        exit 0
      fi
    done
    cat "$dir/server.log" >&2
    exit 1
    ;;
  stop)
    if [ -f "$dir/data/postmaster.pid" ]; then
      as_owner "$bindir/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null || true
    fi
    rm -rf "$dir"
    ;;
  *)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
