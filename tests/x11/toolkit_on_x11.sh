#!/usr/bin/env bash
# Tests of the program's own use of the toolkit run again on an X11 desktop
# (Xvfb, openbox, the xcb platform), where the window system and the event
# loop are the ones a user's desktop gives: a multi-line box given its text
# while its window is built, and the event loop woken once for a burst of
# posted events.
#   toolkit_on_x11.sh <rfbook> <source folder> <test binary> <test filter>
source "$(dirname "$0")/session.sh" "$1" "$2"
binary="$(realpath "$3")"
filter="$4"

start_display
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" "$binary" --gtest_filter="$filter" >"$work/tests.out" 2>&1
rc=$?
cat "$work/tests.out"
[ "$rc" -eq 0 ] || fail "the tests failed on X11"
grep -q '^\[  PASSED  \] [1-9]' "$work/tests.out" || fail "no test ran"
echo "passed on X11: $filter"
