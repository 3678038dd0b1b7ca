#!/usr/bin/env bash
# The real program under a virtual X server, played with real keys: the Minimum field
# emptied and Enter pressed shows the error dialog; Enter, Escape and Space each leave it
# once, and it does not come back; "End the program", reached with Tab and Space, ends the
# program with exit code 0. Skipped (77) without Xvfb or xdotool.
set -uo pipefail
program=$(realpath "$1")
if [ "${2:-}" != "--inside" ]; then
  command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no xvfb-run or xdotool"; exit 77; }
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" --inside
fi

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cd "$workdir"
QT_QPA_PLATFORM=xcb "$program" &
pid=$!
name=$(basename "$program")

fail() {
  echo "FAIL: $*"
  kill "$pid" 2>/dev/null
  exit 1
}
dialogs() { xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | wc -l; }
wait_dialog() {
  for _ in $(seq 50); do
    [ "$(dialogs)" -gt 0 ] && return 0
    sleep 0.1
  done
  return 1
}

window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Guess the word' | head -n1)
[ -n "$window" ] || fail "the main window did not appear"
sleep 1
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
timeout 20 tail --pid="$pid" -f /dev/null
if kill -0 "$pid" 2>/dev/null; then
  fail "the program is still running after End the program"
fi
wait "$pid"
code=$?
echo "exit code $code"
[ "$code" -eq 0 ]
