#!/usr/bin/env bash
# Prints the line a player puts in Tools > Hall of fame address... for a service started with
# these arguments: where it listens (the last --listen wins), with an address other machines
# can reach when it listens on every interface.
set -euo pipefail
listen=127.0.0.1:8080
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in
    --listen) listen="${args[i + 1]:-$listen}" ;;
    --listen=*) listen="${args[i]#--listen=}" ;;
  esac
done
host="${listen%:*}"
port="${listen##*:}"
if [[ -z "$host" || "$host" == "0.0.0.0" || "$host" == "::" || "$host" == "[::]" ]]; then
  host="$(hostname -I 2>/dev/null | awk '{print $1}' || true)"
  host="${host:-$(hostname)}"
fi
echo "Hall of fame address for players: http://$host:$port/"
