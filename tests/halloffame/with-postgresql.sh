#!/usr/bin/env bash
# Runs a command with a throwaway PostgreSQL cluster of its own, removed afterwards however
# the command ends. The command finds the cluster in VELTRANE_TEST_PGPORT and
# VELTRANE_TEST_PGUSER, and the password in PGPASSWORD.
#   with-postgresql.sh COMMAND [ARGUMENT...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

cluster="$(mktemp -d)"
trap 'bash "$here/throwaway-postgresql.sh" stop "$cluster"' EXIT
port="$(bash "$here/throwaway-postgresql.sh" start "$cluster")"

export VELTRANE_TEST_PGPORT="$port"
export VELTRANE_TEST_PGUSER=halloffame
PGPASSWORD="$(cat "$cluster/password")"
export PGPASSWORD
"$@"
