#!/usr/bin/env bash
# The real program under a virtual X server: Game > Exit, chosen with synthetic mouse and
# keyboard input, ends it with exit code 0. Skipped (77) without Xvfb or xdotool.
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
# The window appears (at most 20 s), then the menu Game opens with a click on its title
# and Exit, its third item, is chosen with the keyboard.
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Guess the word' | head -n1)
if [ -z "$window" ]; then
  echo "the main window did not appear"
  kill "$pid"
  exit 1
fi
sleep 1
xdotool mousemove --window "$window" 20 10 click 1
sleep 1
xdotool key Down Down Down Return
timeout 20 tail --pid="$pid" -f /dev/null
if kill -0 "$pid" 2>/dev/null; then
  echo "the program is still running after Game > Exit"
  kill "$pid"
  exit 1
fi
wait "$pid"
code=$?
echo "exit code $code"
[ "$code" -eq 0 ]
