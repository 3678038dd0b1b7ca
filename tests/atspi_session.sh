# Sourced by the tests that drive the real program as a screen reader does, under a virtual
# X server with their own session D-Bus and accessibility bus.
#
#   atspi_require TOOL...   exits 77 (skipped) unless xvfb-run, dbus-run-session, the AT-SPI
#                           bus launcher, python3-pyatspi and each TOOL are installed
#   atspi_run ARGS...       runs "$0" ARGS... under Xvfb in a session D-Bus of its own
#   atspi_begin             inside it: a scratch folder in $scratch, the accessibility bus
#                           started; the processes in pids are ended and $scratch removed
#                           at exit
atspi_launcher=/usr/libexec/at-spi-bus-launcher
# Debian's pyatspi is built for Debian's python3, which another python3 on PATH may hide.
python=/usr/bin/python3
[ -x "$python" ] || python=python3

atspi_require() {
  for tool in xvfb-run dbus-run-session dbus-send "$python" "$@"; do
    command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }
  done
  [ -x "$atspi_launcher" ] || { echo "no at-spi2-core"; exit 77; }
  "$python" -c "import pyatspi" 2>/dev/null || { echo "no python3-pyatspi"; exit 77; }
}

atspi_run() {
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
}

atspi_cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$scratch"
}

atspi_begin() {
  scratch=$(mktemp -d)
  pids=()
  trap atspi_cleanup EXIT
  "$atspi_launcher" --launch-immediately &
  pids+=($!)
  # A client that asks before the launcher owns its name can find no bus to register with
  # (seen on a loaded machine), so nothing starts until the name is owned.
  for _ in $(seq 1 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' &&
      return 0
    sleep 0.1
  done
  echo "the accessibility bus did not start" >&2
  return 1
}
