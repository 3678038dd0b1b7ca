#!/usr/bin/env bash
# The real program under a virtual X server, played with real keys: the Minimum field
# emptied and Enter pressed shows the error dialog; Enter, Escape and Space each leave it
# once, and it does not come back; "End the program", reached with Tab and Space, ends the
# program with exit code 0. Skipped (77) without Xvfb or xdotool.
. "$(dirname "$0")/xvfb_program.sh" "$0" "$@"
name=$(basename "$program")

dialogs() { xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | wc -l; }
wait_dialog() {
  for _ in $(seq 50); do
    [ "$(dialogs)" -gt 0 ] && return 0
    sleep 0.1
  done
  return 1
}

# Minimum sits at 88,248 (32 x 25) below the menu bar: a click in it, then empty it.
xdotool mousemove --window "$window" 104 282 click 1
sleep 0.3
xdotool key End BackSpace BackSpace
# There is no window manager here: the main window gets the keyboard back as one would
# give it. Enter and Escape leave the dialog as they go down, so theirs comes back while
# the key is still held and its release lands in the field; Space acts on its release.
for answer in Return Escape space; do
  xdotool key Return
  wait_dialog || fail "Enter in the empty field showed no dialog (before $answer)"
  sleep 0.3
  xdotool keydown "$answer"
  sleep 0.3
  [ "$answer" = space ] && xdotool keyup "$answer"
  xdotool windowfocus --sync "$window" 2>/dev/null
  [ "$answer" = space ] || xdotool keyup "$answer"
  sleep 1
  [ "$(dialogs)" -eq 0 ] || fail "the dialog is still there, or came back, after $answer"
  echo "$answer left the dialog once"
done
xdotool key Return
wait_dialog || fail "no dialog to end the program from"
sleep 0.3
xdotool key Tab space
ends_with_zero "End the program"
