#!/usr/bin/env bash
# The three windows on small and large screens at several scale factors: the real program
# under a virtual X server with a window manager and an accessibility bus, Help > Help and
# Help > About chosen from the menu by synthetic input. Every window's frame must lie on
# the screen, and every control of every window must be wholly on the screen, scrolled
# into view where the screen is smaller than the window (onscreen.py, through AT-SPI). The
# About popup must leave the main window's menu bar free, and at scale 1 sit at the screen's
# top-left corner as designed.
# With SHOT-FOLDER, a picture of the screen at scale 2 is written there for each size.
# Skipped (77) without xvfb-run, dbus-run-session, at-spi2-core, python3-pyatspi, xdotool,
# xwininfo or openbox (import, for the pictures).
#   screens_test.sh PROGRAM [SHOT-FOLDER]
set -uo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../atspi_session.sh"

if [ "${3:-}" != "--inside" ]; then
  atspi_require xdotool xwininfo openbox
  shots=${2:-}
  [ -n "$shots" ] && { command -v import >/dev/null || { echo "no import"; exit 77; }; }
  [ -n "$shots" ] && shots=$(mkdir -p "$shots" && realpath "$shots")
  status=0
  for screen in 1366x768 1920x1080; do
    for scale in 1 1.25 1.5 2; do
      echo "== screen $screen, scale $scale"
      # Its own range of display numbers: xvfb-run -a, started at the same moment by
      # another test from the same number, may pick the same free one.
      xvfb-run -a -n $((300 + $$ % 300)) -s "-screen 0 ${screen}x24" dbus-run-session -- \
        "$0" "$program" "$shots" --inside "$screen" "$scale" 2>&1 |
        grep -v -e 'Failed to set fd limit' -e 'debian-menu.xml' -e XDG_RUNTIME_DIR \
          -e 'Activating service' -e 'Successfully activated' -e 'SpiRegistry daemon'
      [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
    done
  done
  [ $status -eq 0 ] && echo PASS
  exit $status
fi

shots=$2
screen=$4
scale=$5
screen_w=${screen%x*}
screen_h=${screen#*x}
atspi_begin
fail() {
  echo "FAIL ($screen, scale $scale): $*"
  exit 1
}

openbox --sm-disable &
pids+=($!)
sleep 1
(cd "$scratch" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  exec "$program") &
pids+=($!)
main=$(timeout 20 xdotool search --sync --onlyvisible --name 'Guess the word' | head -n1)
[ -n "$main" ] || fail "the main window did not appear"
sleep 1

# frame_of, geometry_of
source "$here/../../scripts/x11-windows.sh"
# A Help menu item: the Help menu is the third on the menu bar (its first item at the menu
# bar's left, well inside "Game" at any scale), $1 the item's place in it.
choose_help() {
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool mousemove --window "$main" 20 10 click 1
  sleep 0.5
  xdotool key Right Right
  for ((i = 0; i < $1; i++)); do xdotool key Down; done
  xdotool key Return
}
# The About popup: a viewable window with no frame of its own, other than the two others.
find_popup() {
  xwininfo -root -children | awk '/"About Quorble"|"quorble"/ {print $1}' | while read -r id; do
    xwininfo -id "$id" | grep -q IsViewable && [ "$id" != "$(frame_of "$main")" ] &&
      [ "$id" != "$(frame_of "$help")" ] && echo "$id"
  done | head -n1
}
# A menu click may be lost while the window manager is still busy with another window: each
# command is tried up to three times.
help=""
for _ in 1 2 3; do
  choose_help 0
  help=$(timeout 5 xdotool search --sync --onlyvisible --name '^Quorble Help$' | head -n1)
  [ -n "$help" ] && break
done
[ -n "$help" ] || fail "the help window did not appear"
sleep 1 # the window manager places and frames it
popup=""
for _ in 1 2 3; do
  choose_help 1
  for _ in $(seq 1 20); do
    popup=$(find_popup)
    [ -n "$popup" ] && break 2
    sleep 0.25
  done
done
[ -n "$popup" ] || fail "the About popup did not appear"
"$python" "$here/onscreen.py" --windows 3 \
  "$(awk "BEGIN {print $screen_w / $scale}")" "$(awk "BEGIN {print $screen_h / $scale}")" ||
  fail "a control cannot be seen"

# The frames as the X server has them, in the screen's own pixels.
framed() {
  read -r x y w h < <(geometry_of "$(frame_of "$2")")
  echo "$1 frame: $x,$y ${w}x$h"
  ((x >= 0 && y >= 0 && x + w <= screen_w && y + h <= screen_h)) ||
    fail "the $1's frame runs off the screen"
}
framed "main window" "$main"
framed "help window" "$help"
framed "About popup" "$popup"

# The popup covers no part of the main window's menu bar, and where that leaves it free,
# as at scale 1 on either screen, it sits in the screen's top-left corner. The bar's place
# is AT-SPI's, in device-independent pixels: taken to the screen's pixels, rounded outwards.
read -r bx by bw bh < <("$python" "$here/menubar.py") || fail "no menu bar found"
read -r px py pw ph < <(geometry_of "$(frame_of "$popup")")
read -r bl bt br bb < <(awk -v s="$scale" -v x="$bx" -v y="$by" -v w="$bw" -v h="$bh" \
  'function up(v) { return v == int(v) ? v : int(v) + 1 }
   BEGIN { print int(x * s), int(y * s), up((x + w) * s), up((y + h) * s) }')
echo "menu bar: $bl,$bt to $br,$bb"
((px + pw <= bl || px >= br || py + ph <= bt || py >= bb)) ||
  fail "the About popup covers the main window's menu bar"
if [ "$scale" = 1 ]; then
  ((px == 0 && py == 0)) || fail "the About popup is not at the screen's top-left corner"
fi

if [ -n "$shots" ] && [ "$scale" = 2 ]; then
  import -window root "$shots/screen-$screen-scale-2.png"
  echo "wrote $shots/screen-$screen-scale-2.png"
fi
echo "ok: $screen, scale $scale"
