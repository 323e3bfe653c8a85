#!/bin/bash
# Time per no-guess board: Veltrane's command-line generator side by side with the
# Debian package sgt-puzzles (`sgt-mines --generate`), whose mine boards are also solvable
# without guessing, at the same sizes, in one run. Installs sgt-puzzles for this benchmark
# only (never for tests or CI). Prints the time per board of each and their ratio.
#
#   bench/noguess-peer.sh [VELTRANE_EXECUTABLE] [BOARDS]
#
# A size the peer does not finish within PEER_TIMEOUT seconds (default 60) is shown as such.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
veltrane=${1:-$root/build/release/shell/veltrane}
boards=${2:-20}
peer_timeout=${PEER_TIMEOUT:-60}
peer=/usr/games/sgt-mines

if [ ! -x "$peer" ]; then
    echo "installing sgt-puzzles for the comparison" >&2
    apt-get install -y sgt-puzzles >/dev/null
fi
[ -x "$veltrane" ] || { echo "no executable at $veltrane: build the release preset" >&2; exit 1; }

# Seconds, with nanoseconds, that a command takes; empty when it runs out of time.
seconds_of() {
    local start end
    start=$(date +%s.%N)
    if ! timeout "$peer_timeout" "$@" >/dev/null 2>&1; then
        return 0
    fi
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}

printf '%-12s %8s %16s %16s %10s\n' size boards "veltrane ms" "sgt-mines ms" ratio
for size in 8x8:10 16x16:40 30x16:99 30x16:130 48x48:400 48x48:576 48x48:600; do
    dims=${size%%:*}
    mines=${size##*:}
    ours=$(seconds_of "$veltrane" --generate "$boards" --size "$dims" --mines "$mines" --no-guess \
        --seed 1)
    theirs=$(seconds_of "$peer" --generate "$boards" "${dims}n${mines}")
    ours_ms=$( [ -n "$ours" ] && echo "scale=2; 1000 * $ours / $boards" | bc -l || echo "-")
    if [ -n "$theirs" ]; then
        theirs_ms=$(echo "scale=2; 1000 * $theirs / $boards" | bc -l)
        ratio=$( [ -n "$ours" ] && echo "scale=3; $ours / $theirs" | bc -l || echo "-")
    else
        theirs_ms=">$((peer_timeout * 1000 / boards))"
        ratio="<$( [ -n "$ours" ] && echo "scale=3; $ours / $peer_timeout" | bc -l || echo "-")"
    fi
    printf '%-12s %8s %16s %16s %10s\n' "$size" "$boards" "$ours_ms" "$theirs_ms" "$ratio"
done
echo "ratio: Veltrane's time over sgt-mines' time (below 0.2 meets the aim)"
