#!/usr/bin/env bash
# The help window on screens of several sizes: the real program under a virtual X server
# with a window manager, Help > Help chosen from the menu by synthetic input. On every
# screen the help window's frame must lie on the screen; where the screen is large enough
# the window keeps its designed size (and, where it fits there, its designed place), and
# its Close button closes it; the close box in the frame's corner must close it too.
# Skipped (77) without xvfb-run, xdotool, xwininfo or openbox.
#   helpfit_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")

if [ "${2:-}" != "--inside" ]; then
  for tool in xvfb-run xdotool xwininfo openbox; do
    command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }
  done
  status=0
  for screen in 1600x900 1366x768 1024x600 800x600; do
    echo "== screen $screen"
    xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$program" --inside "$screen" || status=1
  done
  [ $status -eq 0 ] && echo PASS
  exit $status
fi

screen_w=${3%x*}
screen_h=${3#*x}
workdir=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$workdir"
}
trap cleanup EXIT
fail() {
  echo "FAIL (${screen_w}x${screen_h}): $*"
  exit 1
}

openbox --sm-disable &
pids+=($!)
sleep 1
(cd "$workdir" && QT_QPA_PLATFORM=xcb exec "$program") &
pids+=($!)
main=$(timeout 20 xdotool search --sync --onlyvisible --name 'Guess the word' | head -n1)
[ -n "$main" ] || fail "the main window did not appear"
sleep 0.5

# frame_of, geometry_of
source "$(dirname "$0")/../../scripts/x11-windows.sh"
viewable() {
  xwininfo -id "$1" 2>/dev/null | grep -q IsViewable
}
# Help > Help: the Help menu is the third on the menu bar, Help its first item.
open_help() {
  xdotool mousemove --window "$main" 20 10 click 1
  sleep 0.5
  xdotool key Right Right Return
  help=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorble Help$' | head -n1)
  [ -n "$help" ] || fail "the help window did not appear"
  sleep 1 # the window manager places and frames it
}
wait_hidden() {
  for _ in $(seq 1 50); do
    viewable "$help" || return 0
    sleep 0.1
  done
  return 1
}

open_help
read -r cx cy cw ch < <(geometry_of "$help")
read -r fx fy fw fh < <(geometry_of "$(frame_of "$help")")
echo "help window: client ${cw}x${ch} at $cx,$cy; frame ${fw}x${fh} at $fx,$fy"
((fx >= 0 && fy >= 0 && fx + fw <= screen_w && fy + fh <= screen_h)) ||
  fail "the frame runs off the ${screen_w}x${screen_h} screen"
fits_across=$((fw - cw + 1017 <= screen_w))
fits_down=$((fh - ch + 560 <= screen_h))
if ((fits_across)); then
  ((cw == 1017)) || fail "shrunk to a width of $cw on a screen it fits across"
else
  ((fw == screen_w)) || fail "not as wide as the screen it is too wide for"
fi
if ((fits_down)); then
  ((ch == 560)) || fail "shrunk to a height of $ch on a screen it fits down"
else
  ((fh == screen_h)) || fail "not as tall as the screen it is too tall for"
fi
if ((448 + fw <= screen_w && 149 + fh <= screen_h)); then
  ((fx == 448 && fy == 149)) || fail "not at its designed place 448, 149 on a screen it fits"
fi

if ((fits_across && fits_down)); then
  # The Close button, clicked in its middle (it sits at 933, 520, 75 x 25).
  xdotool mousemove --window "$help" 970 532 click 1
  wait_hidden || fail "a click on Close left the help window open"
  open_help
fi
# The close box at the right end of the title bar, clicked where a player would.
xdotool mousemove $((fx + fw - 12)) $((fy + (fh - ch) / 2 + 2)) click 1
wait_hidden || fail "a click on the close box left the help window open"
viewable "$main" || fail "closing the help window closed the main window"
echo "ok: ${screen_w}x${screen_h}"
