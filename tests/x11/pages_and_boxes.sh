#!/usr/bin/env bash
# What the window manager does around the pages, on an X11 desktop (Xvfb,
# openbox, the xcb platform), with the real program:
#   minimised   a page or an index page the user minimised comes back, as it
#               was (maximised), and active, when it is chosen again from the
#               contents menu or from its index entry;
#   one-message one click that fills and shows two pages shows each page's
#               message once: the focus the window manager hands on when a
#               message box closes is no new activation of a page.
#   pages_and_boxes.sh <rfbook> <source folder> <minimised|one-message>
source "$(dirname "$0")/session.sh" "$1" "$2"
mode="$3"

index11_title="1.1   ΟΡΙΖΟΝΤΙΕΣ  ΚΕΡΑΙΕΣ"
traps_title="1.1.2 ΔΙΠΟΛΟ ΜΕ ΠΑΓΙΔΕΣ (Coaxial Traps)"
quadratic_title="4.1  Λυση της εξισωσης δευτερου βαθμου  αχ^2+βχ+γ=0"
capacitor_title="ΥΠΟΛΟΓΙΣΜΟΣ ΠΥΚΝΩΤΗ ΑΠΟ ΟΜΟΑΞΟΝΙΚΟ ΚΑΛΩΔΙΟ"
coil_title="Υπολογισμος Σωληνειδους Πηνιου"
box_title="ΠΡΟΣΟΧΗ "
dipole_title='1.1.1 Υπολογισμος μηκων " οριζοντιου διπολου ", " διπολου μορφης  Λ  και Π"'

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$(($1))" ]; }
is_iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q Iconic; }
is_maximised() {
  xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_VERT &&
    xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
}
# A window is back when the window manager shows it again, it is the
# active window and it is maximised as it was.
back_and_active() { ! is_iconic "$1" && is_active "$1" && is_maximised "$1"; }
# A page at its design size comes back at it, not maximised.
back_at_design_size() { ! is_iconic "$1" && ! is_maximised "$1"; }
expect_back() {
  poll 5 back_and_active "$1" ||
    fail "$2 did not come back: iconic $(is_iconic "$1" && echo yes || echo no), active window $(xdotool getactivewindow 2>/dev/null), maximised $(is_maximised "$1" && echo yes || echo no)"
}


# Opens the index page 1.1 from the contents menu; its list takes the keys.
open_index11() {
  open_from_contents Down Right Return
  index11="$(wait_window "$index11_title")" || exit 1
}
# Chooses entry 1.1.2 of the index page 1.1: the first entry, then the next.
choose_traps_entry() {
  activate "$index11"
  first_index_entry "$index11"
  poll 5 is_active "$(wait_window "$dipole_title")" || fail "the page of entry 1.1.1 did not come to the front"
  activate "$index11"
  keys Down
}

start_display
start_program
main="$(wait_window "$main_title" 30)" || exit 1
wait_window "$about_title" >/dev/null

case "$mode" in
minimised)
  # A page straight from the contents menu.
  open_from_contents Down Down Down Down Right Return
  quadratic="$(wait_window "$quadratic_title")" || exit 1
  expect_back "$quadratic" "the page 4.1 at its first showing"
  minimise "$quadratic"
  open_from_contents Down Down Down Down Right Return
  expect_back "$quadratic" "the minimised page 4.1 chosen again from the contents menu"

  # An index page chosen again from the contents menu.
  open_index11
  minimise "$index11"
  open_index11
  expect_back "$index11" "the minimised index page 1.1 chosen again from the contents menu"

  # A page chosen again from its index entry.
  choose_traps_entry
  traps="$(wait_window "$traps_title")" || exit 1
  minimise "$traps"
  # The entry before it, then the entry itself, each chosen with an arrow key
  # in the index page's list (the page an entry opens takes the focus).
  activate "$index11"
  keys Up
  poll 5 is_active "$(wait_window "$dipole_title")" || fail "the page of entry 1.1.1 did not come to the front"
  activate "$index11"
  keys Down
  expect_back "$traps" "the minimised page 1.1.2 chosen again from its index entry"

  # A page at its design size from a page's hand-off: the coil picture of
  # the trap dipole fills and shows the capacitor page, then the coil page.
  click_coil_picture() {
    activate "$traps"
    # Away from the picture first, until its tooltip is gone: a click on
    # the tooltip would not reach the picture.
    xdotool mousemove 0 0
    poll 5 no_menu_on_screen || fail "the picture's tooltip stayed on the screen"
    click_at "$traps" $((3660 / 15)) $((menu_bar_px + 3660 / 15))
  }
  click_coil_picture
  capacitor="$(wait_window "$capacitor_title")" || exit 1
  coil="$(wait_window "$coil_title")" || exit 1
  poll 5 is_active "$coil" || fail "the coil page is not in front after the hand-off"
  minimise "$capacitor"
  click_coil_picture
  poll 5 back_at_design_size "$capacitor" ||
    fail "the minimised capacitor page did not come back at its size from the hand-off: iconic $(is_iconic "$capacitor" && echo yes || echo no), maximised $(is_maximised "$capacitor" && echo yes || echo no)"
  poll 5 is_active "$coil" || fail "the coil page, shown last, is not the active window"

  echo "minimised pages came back as they were and active: from the contents menu, an index page, an index entry, a hand-off"
  ;;
one-message)
  # No section of the trap dipole page in the settings file: every input
  # box of the page opens at 0.
  sed -i '/^\[ATFormas120Trap\]/,/^\[/{/^\[ATFormas120Trap\]/d;/^\[/!d}' "$settings"
  [ -z "$(setting ATFormas120Trap F1)" ] || fail "the settings file still holds the trap dipole's section"
  open_index11
  choose_traps_entry
  traps="$(wait_window "$traps_title")" || exit 1
  for round in 1 2; do
    activate "$traps"
    # The coil picture under the left trap (3660, 3660 twips in the client
    # area, below the menu bar): it fills and shows the capacitor page and the
    # coil page, each of which has a message for the empty inputs.
    click_at "$traps" $((3660 / 15)) $((menu_bar_px + 3660 / 15))

    # The first box, the capacitor page's, closed with its OK as a user
    # would. While the second, the coil page's, is open, the window manager
    # activates the capacitor page (as it does on its own when a box closes
    # and hands the focus on); then the second box is closed with a click on
    # its OK. A box that comes after that within two seconds is one more.
    boxes=0
    box_present() { find_window "$box_title" >/dev/null; }
    while poll 2 box_present; do
      id="$(find_window "$box_title")"
      boxes=$((boxes + 1))
      [ "$boxes" -le 4 ] || fail "more than four message boxes from one click"
      if [ "$boxes" -eq 2 ]; then
        capacitor="$(find_window "$capacitor_title")" || fail "the capacitor page is not open"
        xdotool windowactivate "$capacitor" >/dev/null 2>&1
        sleep 0.3   # what the program makes of it comes now
        find_window "$box_title" >/dev/null || fail "the second box went away by itself"
      fi
      activate "$id"
      eval "$(xdotool getwindowgeometry --shell "$id")"
      click_at "$id" $((WIDTH - 50)) $((HEIGHT - 22))
      poll 5 bash -c "! xprop -root -notype _NET_CLIENT_LIST | grep -q $id" || fail "message box $boxes did not close"
    done
    [ "$boxes" -eq 2 ] || fail "one click on the coil picture showed $boxes message boxes, not 2 (one for each page it shows)"
    # The window manager hands the focus back to the page that showed the
    # last message: the coil page, last shown.
    coil="$(find_window "$coil_title")" || fail "the coil page is not open"
    find_window "$capacitor_title" >/dev/null || fail "the capacitor page is not open"
    poll 5 is_active "$coil" || fail "the coil page is not the active window after the boxes closed"
  done
  echo "one click, two message boxes; the coil page is active after them"
  ;;
*) fail "unknown mode $mode" ;;
esac

activate "$main"
since="$(now_ms)"
wmctrl -i -c "$main"
wait_program_end 2 "$since"
