#!/bin/bash
# The board generator of the installed executable, run with no display at all: it must print
# its boards without loading the toolkit, and refuse bad requests with status 2 and nothing on
# standard output. Without its window library, the executable must say so and end with 1.
#   GenerateCommandRun.sh VELTRANE WINDOW_LIBRARY
set -u
veltrane=$1
window_library=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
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
# The loader's own account of what the process maps: libc, and no Qt library at all.
loaded=$(LD_DEBUG=libs "$veltrane" --generate 1 --size 8x8 --mines 10 --no-guess --seed 1 2>&1 \
    >/dev/null)
printf '%s\n' "$loaded" | grep -q 'libc\.so' || fail "the loader reported nothing: $loaded"
printf '%s\n' "$loaded" | grep -q 'libQt6' &&
    fail "the generator maps Qt: $(printf '%s\n' "$loaded" | grep -m 3 'libQt6')"

# The executable alone in a folder, with a copy of its library in the working folder and on
# LD_LIBRARY_PATH: neither place may stand in for the library's own. Were it loaded, the
# export would end with 2 for an empty history, in folders of the test's own.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/elsewhere"
cp "$veltrane" "$work/bin/veltrane"
cp "$window_library" "$work/elsewhere/"
message=$(cd "$work/elsewhere" && LC_ALL=C XDG_DATA_HOME=$work XDG_CONFIG_HOME=$work \
    LD_LIBRARY_PATH=$work/elsewhere timeout 60 "$work/bin/veltrane" --export-replay last \
    "$work/game.rawvf" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || fail "without its library the executable ended with $status, not 1: $message"
[ "$(printf '%s\n' "$message" | wc -l)" -eq 1 ] || fail "expected one line, got: $message"
printf '%s\n' "$message" | grep -q "$(basename "$window_library").*No such file" ||
    fail "the message does not name the missing library: $message"
echo "generator runs as expected"
