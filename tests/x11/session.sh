# Sourced by the desktop tests: the real program on a virtual X11 display
# (Xvfb, a display number chosen by the server) with a window manager
# (openbox), driven and read through the X server as a user's desktop would.
#
#   source session.sh <rfbook> <source folder>
#   start_display; start_program
#   main="$(wait_window "$main_title")" || exit 1
#
# Every wait polls with a deadline; nothing is tried twice.
set -uo pipefail

rfbook="$(realpath "$1")"
source_dir="$(realpath "$2")"
export LC_ALL=C.UTF-8   # titles are read as UTF-8 text

for tool in Xvfb openbox xdotool wmctrl xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "FAILED: $tool is not installed (scripts/setup.sh installs xvfb, openbox, xdotool, wmctrl, x11-utils)" >&2
    exit 1
  fi
done

# In the build folder, so that the program can be hard-linked into it.
work="$(mktemp -d "$(dirname "$rfbook")/x11-session.XXXXXX")"
xvfb_pid=""
wm_pid=""
program_pid=""

end_session() {
  local p
  for p in "$program_pid" "$wm_pid" "$xvfb_pid"; do
    [ -n "$p" ] && kill "$p" 2>/dev/null && wait "$p" 2>/dev/null
  done
  rm -rf "$work"
}
trap end_session EXIT

fail() {
  echo "FAILED: $*" >&2
  if [ -n "$program_pid" ] && [ -s "$work/program.err" ]; then
    echo "--- the program's error output:" >&2
    cat "$work/program.err" >&2
  fi
  exit 1
}

now_ms() { local t=${EPOCHREALTIME/./}; echo $((t / 1000)); }

# poll <seconds> <command...>: runs the command every 20 ms until it
# succeeds (0) or the time is up (1).
poll() {
  local limit=$(( $(now_ms) + $(awk "BEGIN{print int($1 * 1000)}") ))
  shift
  while true; do
    "$@" && return 0
    [ "$(now_ms)" -ge "$limit" ] && return 1
    sleep 0.02
  done
}

# ---- the display and the window manager --------------------------------------
display_ready() { [ -s "$work/display" ] && grep -q '^[0-9][0-9]*$' "$work/display"; }
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_display() {
  # -displayfd: the server picks a free display number and writes it once
  # it accepts connections.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
  xvfb_pid=$!
  poll 10 display_ready || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
  export DISPLAY=":$(cat "$work/display")"
  mkdir -p "$work/config" "$work/cache"
  XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  poll 10 wm_ready || fail "the window manager did not start: $(cat "$work/wm.log")"
}

# ---- the program ---------------------------------------------------------------
# A folder of its own with a fresh settings file (the one delivered beside
# the program) and the delivered documents and pictures.
prepare_program() {
  local build_dir name
  build_dir="$(dirname "$rfbook")"
  prog="$work/program"
  mkdir -p "$prog"
  ln "$rfbook" "$prog/rfbook" 2>/dev/null || cp "$rfbook" "$prog/rfbook"
  cp "$source_dir/resources/tervak.ini" "$prog/tervak.ini"
  for name in $(ls "$source_dir/resources") $(ls "$source_dir/resources/catalogue_pictures"); do
    [ "$name" = tervak.ini ] && continue
    [ -e "$build_dir/$name" ] && ln -s "$build_dir/$name" "$prog/$name"
  done
  settings="$prog/tervak.ini"
}

start_program() {
  prepare_program
  mkdir -m 700 "$work/runtime"
  (cd "$prog" && exec env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" ./rfbook) >"$work/program.out" 2>"$work/program.err" &
  program_pid=$!
}

program_running() { kill -0 "$program_pid" 2>/dev/null; }

# Waits (up to <seconds>) for the program to end, and sets `took` to the ms
# since <since>. Fails when it is still running or ended with an error.
wait_program_end() {
  local seconds="$1" since="$2" rc
  if ! poll "$seconds" bash -c "! kill -0 $program_pid 2>/dev/null"; then
    fail "the program is still running $seconds s after the main window closed"
  fi
  took=$(( $(now_ms) - since ))
  wait "$program_pid"
  rc=$?
  program_pid=""
  [ "$rc" -eq 0 ] || fail "the program ended with exit code $rc"
}

# ---- windows -------------------------------------------------------------------
# The windows the window manager manages (every page, dialog and message box
# that is on screen or minimised), one id a line.
client_windows() { xprop -root -notype _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'; }

# The title of a window exactly as the X server holds it (UTF-8).
window_title() {
  local line
  line="$(xprop -id "$1" -notype -f _NET_WM_NAME 8u '=$0\n' _NET_WM_NAME 2>/dev/null)" || return 1
  case "$line" in
  '_NET_WM_NAME="'*'"') ;;
  *) return 1 ;;
  esac
  line="${line#_NET_WM_NAME=\"}"
  line="${line%\"}"
  line="${line//\\\"/\"}"
  printf '%s' "${line//\\\\/\\}"
}

# Prints the id of the managed window whose title is exactly $1. One call
# lists every window with its title (_NET_WM_NAME, UTF-8): the id, the
# desktop, the client's machine, then the title after a single blank.
find_window() {
  local line
  while IFS= read -r line; do
    if [[ "$line" =~ ^(0x[0-9a-f]+)\ +-?[0-9]+\ +[^\ ]+\ (.*)$ ]] && [ "${BASH_REMATCH[2]}" = "$1" ]; then
      printf '0x%x\n' "${BASH_REMATCH[1]}"
      return 0
    fi
  done < <(wmctrl -l 2>/dev/null)
  return 1
}

# wait_window <title> [seconds]: the id of the window with that exact
# title, once it is there.
wait_window() {
  local title="$1" seconds="${2:-10}" id=""
  local limit=$(( $(now_ms) + seconds * 1000 ))
  while true; do
    id="$(find_window "$title")" && break
    program_running || fail "the program ended while waiting for the window \"$title\""
    [ "$(now_ms)" -ge "$limit" ] && fail "no window titled \"$title\" within $seconds s; titles: $(list_titles)"
    sleep 0.02
  done
  echo "$id"
}

wait_window_gone() {
  local title="$1" seconds="${2:-10}"
  local limit=$(( $(now_ms) + seconds * 1000 ))
  while find_window "$title" >/dev/null; do
    [ "$(now_ms)" -ge "$limit" ] && fail "the window \"$title\" is still there after $seconds s"
    sleep 0.02
  done
}

list_titles() {
  local w
  for w in $(client_windows); do printf '[%s] ' "$(window_title "$w")"; done
}

# Brings a window to the front with the keyboard focus, as a click on it
# would: done once it is the active window and on top of every other.
on_top_and_active() {
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$(($1))" ] &&
    [ "$(xprop -root -notype _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | tail -n 1)" = "$1" ]
}
activate() {
  xdotool windowactivate "$1" >/dev/null 2>&1
  poll 5 on_top_and_active "$1" || fail "window $1 did not come to the front"
}

minimise() {
  xdotool windowminimize "$1"
  poll 5 bash -c "xprop -id $1 WM_STATE | grep -q Iconic" || fail "window $1 was not minimised"
}

# A left click at a point of a window (pixels from its top left corner).
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

keys() { xdotool key --delay 30 "$@"; }

# ---- the settings file ------------------------------------------------------------
# The value of key $2 in section $1 of the settings file (Windows-1253 text).
setting() {
  iconv -f CP1253 -t UTF-8 "$settings" | tr -d '\r' |
    awk -v s="[$1]" -v k="$2" '/^\[/ { in_s = ($0 == s) } in_s && index($0, k "=") == 1 { print substr($0, length(k) + 2); exit }'
}

# ---- the main window -------------------------------------------------------------
main_title="   ΥΠΟΛΟΓΙΣΜΟΙ ΡΑΔΙΟΕΡΑΣΙΤΕΧΝΩΝ"
about_title="Περί του Προγράμματος"
tips_title="ΣΥΜΒΟΥΛΕΣ"
# The height of the main window's menu bar in pixels: the window's controls
# lie below it (their positions are the design's, 15 twips a pixel).
menu_bar_px=18

# The contents menu pops up under a left press on the dish picture; the keys
# then choose in it (Down from nothing chosen takes the first item).
open_from_contents() {
  activate "$main"
  click_then_wait_for_popup "$main" 400 $((200 + menu_bar_px))
  keys "$@"
}

# The menu "AΡΧΕΙΟ", first on the menu bar, opened by a click.
open_file_menu() {
  activate "$main"
  click_then_wait_for_popup "$main" 20 $((menu_bar_px / 2))
}

# A click that opens a menu, and the wait until the menu is on the screen:
# keys typed before it is would go to the window beneath it (the main
# window's Return presses its focused button); the menu a previous key
# closed must be gone first. A menu is the one kind of the program's windows
# that the window manager does not manage (override redirect).
menu_on_screen() {
  local w
  for w in $(xdotool search --onlyvisible --class rfbook 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
no_menu_on_screen() { ! menu_on_screen; }
click_then_wait_for_popup() {
  poll 5 no_menu_on_screen || fail "a menu stayed open"
  click_at "$1" "$2" "$3"
  poll 5 menu_on_screen || fail "no menu opened at $2, $3 of window $1"
}

# A click on the first entry of an index page's list (the list at 360, 480
# twips of the window's client area).
first_index_entry() {
  activate "$1"
  click_at "$1" 200 $((menu_bar_px + 40))
}

# The button "ΕΞΟΔΟΣ" (4920, 7560, 5415, 492 twips), clicked in its middle.
click_exit_button() {
  click_at "$main" $(((4920 + 5415 / 2) / 15)) $((menu_bar_px + (7560 + 492 / 2) / 15))
}
