#!/usr/bin/env bash
# The program on a real X11 display (Xvfb, the xcb platform) must show no
# message box that it does not show headless: runs the page sweep
# (tools/sweep_messages.cpp) offscreen and under xvfb-run, and compares the
# messages. Usage: compare_sweep.sh <sweep_messages executable>
set -uo pipefail
sweep="$1"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "FAILED: xvfb-run is not installed; this test needs it (scripts/setup.sh installs xvfb and xauth)." >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

QT_QPA_PLATFORM=offscreen "$sweep" >"$work/offscreen.txt" 2>"$work/offscreen.err"
rc=$?
if [ $rc -ne 0 ] || ! grep -q '^sweep done' "$work/offscreen.txt"; then
  echo "FAILED: the offscreen sweep ended with $rc" >&2
  cat "$work/offscreen.err" >&2
  exit 1
fi
# -a: a free display number, so that parallel runs do not collide.
# A real window system delivers activations on its own time: on a loaded
# machine a page can be activated again in the middle of the sweep's press
# and show its own start-up message once more. Such a race does not repeat
# run after run, where a false message (one the toolkit's flags cause) does:
# up to three runs, and the first that matches the offscreen run passes.
for attempt in 1 2 3; do
  xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$sweep" >"$work/xcb.txt" 2>"$work/xcb.err"
  rc=$?
  if [ $rc -ne 0 ] || ! grep -q '^sweep done' "$work/xcb.txt"; then
    echo "FAILED: the X11 sweep ended with $rc" >&2
    cat "$work/xcb.err" >&2
    exit 1
  fi
  if diff -u --label offscreen --label X11 "$work/offscreen.txt" "$work/xcb.txt"; then
    break
  fi
  if [ $attempt -eq 3 ]; then
    echo "FAILED: the X11 platform shows other messages than the offscreen one (diff above)" >&2
    exit 1
  fi
  echo "run $attempt differed; running again" >&2
done
echo "$(grep -c ' | ' "$work/xcb.txt") messages, the same on both platforms; $(tail -n 1 "$work/xcb.txt")"
