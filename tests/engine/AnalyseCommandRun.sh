#!/bin/bash
# The analysis of the game's executable, run with no display at all: it must answer before any
# window system is asked for one, and end with its statuses. The X11 platform is named so that
# an application object made too early would end the run at once.
#   AnalyseCommandRun.sh VELTRANE
set -u
veltrane=$1
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$("$veltrane" --analyse --mines 1 '1#/11') || fail "analysis ended with $?"
expected=$'hint mine 1,0 because 0,0 one-number\nchances\n- 1.0000\n- -'
[ "$out" = "$expected" ] || fail "unexpected analysis: $out"

out=$("$veltrane" --analyse --mines 0 '1#/##')
status=$?
[ "$status" -eq 1 ] || fail "a contradiction ended with $status, not 1"
[ "$out" = "contradiction" ] || fail "a contradiction printed: $out"

out=$("$veltrane" --analyse --mines 1 '1#/#' 2>/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "a malformed position ended with $status, not 2"
[ -z "$out" ] || fail "a malformed position printed: $out"
echo "analysis runs as expected"
