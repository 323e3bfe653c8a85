#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed game under a headless
# X server: its window must show the tiles, its Help item must open the installed help
# file, and a terminate signal must close it normally, writing its settings.
#   InstallTest.sh BUILD_FOLDER
set -euo pipefail

build=$1
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/veltrane share/veltrane/Veltrane.hlp \
            share/applications/com.quillark.Veltrane.desktop \
            share/metainfo/com.quillark.Veltrane.metainfo.xml \
            share/icons/hicolor/32x32/apps/com.quillark.Veltrane.png \
            share/icons/hicolor/256x256/apps/com.quillark.Veltrane.png; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
# The help in every language it is written in, beside the English file where the game looks.
source_tree=$(cd "$(dirname "$0")/../.." && pwd)
for help in "$source_tree"/resources/help/Veltrane_*.hlp; do
  [ -e "$help" ] || continue
  [ -e "$prefix/share/veltrane/$(basename "$help")" ] || fail "$(basename "$help") is not installed"
done
appstreamcli validate --no-net "$prefix/share/metainfo/com.quillark.Veltrane.metainfo.xml" \
  >/dev/null || fail "the AppStream metainfo does not validate"

# A display of its own, so that the test never touches the developer's screen.
for display in $(seq 90 120); do
  [ -e "/tmp/.X11-unix/X$display" ] || break
done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME=$work/config
export XDG_DATA_HOME=$work/data
# No session bus: one started on demand for this display would outlive the game and keep the
# tracer below waiting for it.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Traced, to see which help file the game reads. strace ends when the game does, with the
# game's exit status. A sanitizer build's leak check cannot run under a tracer.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
strace -f -qq -e trace=openat -o "$work/files" "$prefix/bin/veltrane" &
game_pid=$!

window=$(timeout 20 xdotool search --sync --name '^Veltrane$' | head -n 1) ||
  fail "the game window did not appear"
sleep 1

# The tiles: the top-left block of the field is a covered block, white at its top-left
# pixel and light grey inside. The field starts 30 pixels below the menu bar, centred across
# the window (which is wider than the Beginner field's 8 blocks of 13 pixels when the menu bar
# needs more room).
import -window "$window" "$work/window.png"
menu_height=$(( $(xdotool getwindowgeometry "$window" | awk -F'[x ]' '/Geometry/{print $5}') - 140 ))
# The field is centred when the menu bar is wider than the Beginner field's 116 pixels.
window_width=$(xdotool getwindowgeometry "$window" | awk -F'[x ]' '/Geometry/{print $4}')
left=$(( window_width > 116 ? (window_width - 104) / 2 : 6 ))
pixel() { convert "$work/window.png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" \
            -crop "1x1+$1+$2" info:; }
[ "$(pixel "$left" $((menu_height + 30)))" = "255,255,255" ] || fail "no covered tile at block (0, 0)"
[ "$(pixel $((left + 4)) $((menu_height + 34)))" = "192,192,192" ] || fail "the tile's face is not grey"

# The Help item opens the installed help file in the help window.
# There is no window manager to activate windows: give the game the keyboard focus directly.
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --window "$window" alt+h
sleep 0.5
xdotool key h
timeout 10 xdotool search --sync --name '^Veltrane Help$' >/dev/null ||
  fail "the help window did not open"
grep -q "openat(.*\"$prefix/share/veltrane/Veltrane.hlp\", O_RDONLY.*= [0-9]" "$work/files" ||
  fail "the installed help file was not the one read"

game=$(pgrep -n -f "^$prefix/bin/veltrane") || fail "the game process is gone"
kill -TERM "$game"
wait "$game_pid" || fail "the game did not end normally on SIGTERM"
game_pid=""
grep -q '^BlockWidth=12' "$XDG_CONFIG_HOME/Quillark/Veltrane.conf" ||
  fail "the settings were not written at shut-down"
echo "installed game: window, tiles, help file and shut-down all fine"
