#!/bin/bash
# The board generator of the game's executable, run with no display at all: it must print its
# boards before any window system is asked for one, and refuse bad requests with status 2 and
# nothing on standard output. The X11 platform is named so that an application object made
# too early would end the run at once.
#   GenerateCommandRun.sh VELTRANE
set -u
veltrane=$1
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$("$veltrane" --generate 3 --size 30x16 --mines 99 --no-guess --first 4,7 --seed 1) ||
    fail "no-guess run ended with $?"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 3 ] || fail "expected 3 lines, got: $out"
printf '%s\n' "$out" | grep -Evq '^30x16:4,7:([.*]{30}/){15}[.*]{30}$' && fail "bad line in: $out"
again=$("$veltrane" --generate 3 --size 30x16 --mines 99 --no-guess --first 4,7 --seed 1)
[ "$out" = "$again" ] || fail "the same seed gave other boards"

classic=$("$veltrane" --generate 2 --size 8x8 --mines 10 --seed 3) || fail "classic run failed"
printf '%s\n' "$classic" | grep -Evq '^8x8:[0-7],[0-7]:([.*]{8}/){7}[.*]{8}$' &&
    fail "bad classic line in: $classic"

for args in "--generate 1 --size 7x8 --mines 5" "--generate 1 --size 8x8 --mines 56 --no-guess" \
    "--generate 1 --size 8x8 --mines 5 --first 9,9" "--generate one --size 8x8 --mines 5"; do
    # shellcheck disable=SC2086
    bad=$("$veltrane" $args 2>/dev/null)
    status=$?
    [ "$status" -eq 2 ] || fail "'$args' ended with $status, not 2"
    [ -z "$bad" ] || fail "'$args' printed: $bad"
done
echo "generator runs as expected"
