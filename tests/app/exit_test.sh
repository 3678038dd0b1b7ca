#!/usr/bin/env bash
# The real program under a virtual X server: Game > Exit, chosen with synthetic mouse and
# keyboard input, ends it with exit code 0. Skipped (77) without Xvfb or xdotool.
. "$(dirname "$0")/xvfb_program.sh" "$0" "$@"

# The menu Game opens with a click on its title and Exit, its third item, is chosen with
# the keyboard.
xdotool mousemove --window "$window" 20 10 click 1
sleep 1
xdotool key Down Down Down Return
ends_with_zero "Game > Exit"
