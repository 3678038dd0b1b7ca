# What the Windows tests run under Wine share; sourced, with `here` the sourcing test's folder.
wine_run=$here/../../cmake/wine-run
fail() {
  echo "FAIL: $*"
  exit 1
}
wine_() { "$wine_run" "$@"; }
# The game's Apps & features entry, and one of its values.
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorble'
reg_value() {
  wine_ reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
# Game > Exit in the game's window $1 as a player chooses it, then up to 30 s for the
# program, process $2, to end: its exit status, 124 if it did not end.
exit_by_menu() {
  local _
  xdotool key Escape
  xdotool mousemove --window "$1" 20 10 click 1
  sleep 1
  xdotool key Down Down Down Return
  for _ in $(seq 1 30); do
    if ! kill -0 "$2" 2>/dev/null; then
      wait "$2"
      return
    fi
    sleep 1
  done
  return 124
}
