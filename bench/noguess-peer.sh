#!/bin/bash
# Time per no-guess board: Veltrane's command-line generator side by side with the
# Debian package sgt-puzzles (`sgt-mines --generate`), whose mine boards are also solvable
# without guessing, at the same sizes, in one run. Installs sgt-puzzles for this benchmark
# only (never for tests or CI).
#
#   bench/noguess-peer.sh [VELTRANE_EXECUTABLE] [SCALE]
#
# The time per board is what N more boards cost: (time for N + 1 boards - time for 1) / N,
# each time the median of three runs. That leaves out what a run costs whatever it makes
# (starting the process, and the clock around it), which is shown apart as "start ms": the
# time of a one-board run. N is chosen per size so that a run of the slower program takes one
# to two seconds; SCALE (default 1) multiplies it. A size the peer does not finish within
# PEER_TIMEOUT seconds (default 60) is shown as such.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
veltrane=${1:-$root/build/release/shell/veltrane}
scale=${2:-1}
peer_timeout=${PEER_TIMEOUT:-60}
peer=/usr/games/sgt-mines

if [ ! -x "$peer" ]; then
    echo "installing sgt-puzzles for the comparison" >&2
    apt-get install -y sgt-puzzles >/dev/null
fi
[ -x "$veltrane" ] || { echo "no executable at $veltrane: build the release preset" >&2; exit 1; }

# Seconds, with nanoseconds, that a command takes; empty when it fails or runs out of time.
seconds_of() {
    local start end
    start=$(date +%s.%N)
    if ! timeout "$peer_timeout" "$@" >/dev/null 2>&1; then
        return 0
    fi
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}

# The median of three runs; empty when any run failed.
median_seconds_of() {
    local runs=() run
    for _ in 1 2 3; do
        run=$(seconds_of "$@")
        [ -n "$run" ] || return 0
        runs+=("$run")
    done
    printf '%s\n' "${runs[@]}" | sort -g | sed -n 2p
}

ms() { printf '%.3f' "$(echo "1000 * $1" | bc -l)"; }

printf '%-10s %6s %12s %12s %8s %10s %10s\n' size boards "veltrane ms" "sgt-mines ms" ratio \
    "start ms" "peer start"
for case in 8x8:10:4000 16x16:40:2000 30x16:99:300 30x16:130:400 48x48:400:100 48x48:576:60 \
    48x48:600:50; do
    IFS=: read -r dims mines boards <<<"$case"
    boards=$((boards * scale))
    ours=("$veltrane" --size "$dims" --mines "$mines" --no-guess --seed 1 --generate)
    theirs=("$peer" "${dims}n${mines}" --generate)
    ours_one=$(median_seconds_of "${ours[@]}" 1)
    ours_all=$(median_seconds_of "${ours[@]}" $((boards + 1)))
    theirs_one=$(median_seconds_of "${theirs[@]}" 1)
    theirs_all=$(median_seconds_of "${theirs[@]}" $((boards + 1)))
    if [ -z "$ours_one" ] || [ -z "$ours_all" ]; then
        echo "$dims:$mines: Veltrane failed or ran out of time" >&2
        exit 1
    fi
    ours_board=$(echo "($ours_all - $ours_one) / $boards" | bc -l)
    if [ -n "$theirs_one" ] && [ -n "$theirs_all" ]; then
        theirs_board=$(echo "($theirs_all - $theirs_one) / $boards" | bc -l)
        theirs_ms=$(ms "$theirs_board")
        ratio=$(printf '%.3f' "$(echo "$ours_board / $theirs_board" | bc -l)")
        theirs_start=$(ms "$theirs_one")
    else
        theirs_ms=">$((peer_timeout * 1000 / (boards + 1)))"
        ratio="-"
        theirs_start="-"
    fi
    printf '%-10s %6s %12.3f %12s %8s %10.1f %10s\n' "$dims:$mines" "$boards" \
        "$(ms "$ours_board")" "$theirs_ms" "$ratio" "$(ms "$ours_one")" "$theirs_start"
done
echo "ratio: Veltrane's time per board over sgt-mines' (at most 0.2 meets the aim)"
