#!/usr/bin/env bash
# The program on a real X11 display (Xvfb, the xcb platform) must show no
# message box that it does not show headless: runs the page sweep
# (tools/sweep_messages.cpp) offscreen and on an Xvfb display, and compares
# the messages. Usage: compare_sweep.sh <sweep_messages executable>
set -uo pipefail
sweep="$1"
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "FAILED: Xvfb is not installed; this test needs it (scripts/setup.sh installs xvfb)." >&2
  exit 1
fi
work="$(mktemp -d)"
xvfb=""
# The server is waited for as it ends: one still closing down removes its
# socket file, and the next desktop test's server, given the display number
# it had freed, would lose its own (the window manager then cannot connect).
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

QT_QPA_PLATFORM=offscreen "$sweep" >"$work/offscreen.txt" 2>"$work/offscreen.err"
rc=$?
if [ $rc -ne 0 ] || ! grep -q '^sweep done' "$work/offscreen.txt"; then
  echo "FAILED: the offscreen sweep ended with $rc" >&2
  cat "$work/offscreen.err" >&2
  exit 1
fi
# The X server picks a free display number itself and names it when it is
# ready (-displayfd), so that parallel runs never collide.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
xvfb=$!
for _ in $(seq 600); do
  grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; then
  echo "FAILED: Xvfb did not start" >&2
  cat "$work/xvfb.err" >&2
  exit 1
fi
# One run: any difference fails at once, with the diff.
DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb "$sweep" >"$work/xcb.txt" 2>"$work/xcb.err"
rc=$?
if [ $rc -ne 0 ] || ! grep -q '^sweep done' "$work/xcb.txt"; then
  echo "FAILED: the X11 sweep ended with $rc" >&2
  cat "$work/xcb.err" >&2
  exit 1
fi
if ! diff -u --label offscreen --label X11 "$work/offscreen.txt" "$work/xcb.txt"; then
  echo "FAILED: the X11 platform shows other messages than the offscreen one (diff above)" >&2
  exit 1
fi
echo "$(grep -c ' | ' "$work/xcb.txt") messages, the same on both platforms; $(tail -n 1 "$work/xcb.txt")"
