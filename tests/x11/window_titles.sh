#!/usr/bin/env bash
# Every window's title, as the X server holds it, is exactly its caption:
# the main window, the about page, an index page, a calculator page and two
# message boxes of the real program on an X11 desktop.
#   window_titles.sh <rfbook> <source folder>
source "$(dirname "$0")/session.sh" "$1" "$2"

start_display
start_program
# wait_window finds a window by its exact title only.
main="$(wait_window "$main_title" 30)" || exit 1
wait_window "$about_title" >/dev/null

open_from_contents Down Down Return
wait_window "2.  ΓΡΑΜΜΕΣ ΜΕΤΑΦΟΡΑΣ" >/dev/null
open_from_contents Down Down Down Return
index3="$(wait_window "3. ΔΙΚΤΥΩΜΑΤΑ ΠΡΟΣΑΡΜΟΓΗΣ")" || exit 1
first_index_entry "$index3"
network="$(wait_window "3.1 ΔΙΚΤΥΩΜΑ ΠΡΟΣΑΡΜΟΓΗΣ ΤΥΠΟΥ L ")" || exit 1

# An input message: the page's activation puts the cursor in its frequency
# box; emptied, the next activation's results show the frequency message.
activate "$network"
keys ctrl+a BackSpace
activate "$index3"
xdotool windowactivate "$network"   # the message takes the focus at once
box="$(wait_window "ΠΡΟΣΟΧΗ ")" || exit 1
activate "$box"
keys Return
wait_window_gone "ΠΡΟΣΟΧΗ "

# The print question of the main window.
open_file_menu
keys Down Return   # Εκτυπωση
box="$(wait_window "ΠΡΟΣΟΧΗ")" || exit 1
activate "$box"
keys Return        # No, the default button
wait_window_gone "ΠΡΟΣΟΧΗ"

activate "$main"
since="$(now_ms)"
wmctrl -i -c "$main"
wait_program_end 2 "$since"
echo "titles as captioned: main window, about page, index page, calculator page, two message boxes"
