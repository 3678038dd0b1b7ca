#!/usr/bin/env bash
# The About popup where the platform places the windows itself: the real program on
# Wayland, under a headless weston of its own with an accessibility bus, on two output
# sizes and at two scale factors; Help > About is chosen through AT-SPI, and weston's
# scene graph must show the popup on the output and over none of the main window's menu
# bar and options (wayland_about.py). With SHOT-FOLDER, a picture of the output at scale 1
# on 1366x768 is written there.
# Skipped (77) without weston, Qt's Wayland platform plugin, dbus-run-session, at-spi2-core
# or python3-pyatspi.
#   wayland_test.sh PROGRAM [SHOT-FOLDER]
set -uo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../atspi_session.sh"

if [ "${3:-}" != "--inside" ]; then
  atspi_require weston weston-debug
  ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    { echo "no Qt Wayland platform plugin (qt6-wayland)"; exit 77; }
  shots=${2:-}
  [ -n "$shots" ] && shots=$(mkdir -p "$shots" && realpath "$shots")
  status=0
  for run in "1366x768 1" "1920x1080 1" "1920x1080 1.5"; do
    set -- $run
    echo "== output $1, scale $2"
    dbus-run-session -- "$0" "$program" "$shots" --inside "$1" "$2" 2>&1 |
      grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
        -e 'SpiRegistry daemon'
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
  done
  [ $status -eq 0 ] && echo PASS
  exit $status
fi

shots=$2
output=$4
scale=$5
atspi_begin
fail() {
  echo "FAIL ($output, scale $scale): $*"
  [ -s "$scratch/weston.log" ] && tail -n 20 "$scratch/weston.log"
  exit 1
}

# The compositor's socket and the program's runtime files in a folder of this test's own.
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=quorble-test
weston --backend=headless-backend.so --use-pixman --width="${output%x*}" --height="${output#*x}" \
  --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug >"$scratch/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start"
sleep 1 # its shell puts up the panel

mkdir "$scratch/play"
(cd "$scratch/play" && QT_QPA_PLATFORM=wayland QT_SCALE_FACTOR=$scale \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program") &
pids+=($!)
"$python" "$here/wayland_about.py" "$scale" || fail "the About popup is badly placed"
if [ -n "$shots" ] && [ "$output" = 1366x768 ] && [ "$scale" = 1 ]; then
  (cd "$scratch" && weston-screenshooter >/dev/null 2>&1)
  picture=$(ls "$scratch"/wayland-screenshot-*.png 2>/dev/null | head -n1)
  [ -n "$picture" ] && cp "$picture" "$shots/wayland-about-popup.png" &&
    echo "wrote $shots/wayland-about-popup.png"
fi
echo "ok: $output, scale $scale"
