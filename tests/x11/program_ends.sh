#!/usr/bin/env bash
# Closing the main window ends the program: the real program on an X11
# desktop with a fresh settings file, a few pages open from the contents
# menu (one minimised), closed one way; the process must be gone within 2 s
# and the settings file must hold the tips flag.
#   program_ends.sh <rfbook> <source folder> <button|exit-item|close-button> <with-tips|without-tips>
source "$(dirname "$0")/session.sh" "$1" "$2"
way="$3"
tips="$4"

start_display
start_program
cable="$(setting RG58 'a(1)')"   # a delivered value, that the end leaves as it was
main="$(wait_window "$main_title" 30)" || exit 1
wait_window "$about_title" >/dev/null

open_from_contents Down Down Return                  # 2. an index page
wait_window "2.  ΓΡΑΜΜΕΣ ΜΕΤΑΦΟΡΑΣ" >/dev/null
open_from_contents Down Down Down Return             # 3. an index page, then its first entry
index3="$(wait_window "3. ΔΙΚΤΥΩΜΑΤΑ ΠΡΟΣΑΡΜΟΓΗΣ")" || exit 1
first_index_entry "$index3"
wait_window "3.1 ΔΙΚΤΥΩΜΑ ΠΡΟΣΑΡΜΟΓΗΣ ΤΥΠΟΥ L " >/dev/null
open_from_contents $(printf 'Down %.0s' {1..18}) Return   # 18. a page straight from the menu
colours="$(wait_window "18.  ΧΡΩΜΑΤΙΚΟΙ ΚΩΔΙΚΕΣ ΕΞΑΡΤΗΜΑΤΩΝ")" || exit 1
minimise "$colours"

expected_flag=0
if [ "$tips" = with-tips ]; then
  # The tips page from the help menu while the stored flag is 0: its box is
  # ticked, and a page still open keeps what it shows at the end.
  open_file_menu
  keys Left Down Down Return   # round to ΒΟΗΘΕΙΑ, the last menu: Ολιγη θεωρια, Περι..., Συμβουλες
  wait_window "$tips_title" >/dev/null
  expected_flag=1
fi
[ "$(setting Tip ss)" = 0 ] || fail "the start-up should have stored the flag 0, the file holds \"$(setting Tip ss)\""

# The time runs from the user's last action.
activate "$main"
case "$way" in
button) since="$(now_ms)"; click_exit_button ;;
exit-item)
  open_file_menu
  keys Down Down   # Εκτυπωση, (separator), Εξοδος
  since="$(now_ms)"
  keys Return
  ;;
close-button) since="$(now_ms)"; wmctrl -i -c "$main" ;;
*) fail "unknown way $way" ;;
esac
wait_program_end 2 "$since"

flag="$(setting Tip ss)"
[ "$flag" = "$expected_flag" ] || fail "the settings file holds the tips flag \"$flag\", not \"$expected_flag\""
[ -n "$cable" ] && [ "$(setting RG58 'a(1)')" = "$cable" ] ||
  fail "the cable table's first value changed from \"$cable\" to \"$(setting RG58 'a(1)')\""
echo "the program ended $took ms after the close ($way, $tips); tips flag $flag"
