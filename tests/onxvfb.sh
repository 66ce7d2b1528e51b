#!/bin/sh
# Runs a test on the xcb platform, on an X server of its own with a window manager: focus,
# activation and shortcuts are the desktop's there, not the offscreen platform's imitation.
# Usage: onxvfb.sh TEST [ARGUMENTS...]
set -eu
dir=$(mktemp -d)
server=
manager=
finish() {
    [ -n "$manager" ] && kill "$manager" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$dir"
}
trap finish EXIT INT TERM

# The server picks a free display number itself and writes it out once it accepts clients.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$dir/display" 2>"$dir/server.log" &
server=$!
tries=0
while [ ! -s "$dir/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
        echo "onxvfb.sh: Xvfb did not start" >&2
        cat "$dir/server.log" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=":$(head -n 1 "$dir/display")"
export DISPLAY

HOME="$dir" openbox --sm-disable >"$dir/manager.log" 2>&1 &
manager=$!
# Openbox owns the screen's window-manager selection once it manages windows.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$manager" 2>/dev/null; then
        echo "onxvfb.sh: the window manager did not start" >&2
        cat "$dir/manager.log" >&2
        exit 1
    fi
    sleep 0.1
done

QT_QPA_PLATFORM=xcb "$@"
