#!/bin/sh
# Runs one test on an X server of its own (Xvfb) with a window manager (Openbox), on Qt's xcb
# platform: keys, focus and repaint there are not those of the offscreen platform.
#   on-x-server.sh TEST [ARGUMENTS...]
# PLEXAFOLD_XVFB_SCREEN gives the screen's size and depth (1600x1000x24 by default).
set -eu
command -v Xvfb >/dev/null && command -v openbox >/dev/null || {
    echo "Xvfb and openbox are needed (tools/dev.sh installs them)" >&2
    exit 1
}
work=$(mktemp -d)
xvfb=
wm=
finish() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT INT TERM
# The server picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 "${PLEXAFOLD_XVFB_SCREEN:-1600x1000x24}" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
# The window manager is up once it names itself on the root window.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
QT_QPA_PLATFORM=xcb "$@"
