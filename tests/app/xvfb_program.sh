# Sourced by the tests that play the real program under a virtual X server:
#   . xvfb_program.sh "$0" PROGRAM [--inside]
# runs the calling script again under xvfb-run (skipped, 77, without Xvfb or xdotool), then
# starts PROGRAM in an empty scratch folder and waits for its main window: $program, $pid,
# $window; `fail MESSAGE` ends the test.
set -uo pipefail
script=$1
program=$(realpath "$2")
if [ "${3:-}" != "--inside" ]; then
  command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no xvfb-run or xdotool"; exit 77; }
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$script" "$program" --inside
fi

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cd "$workdir"
QT_QPA_PLATFORM=xcb "$program" &
pid=$!

fail() {
  echo "FAIL: $*"
  kill "$pid" 2>/dev/null
  exit 1
}

# The window appears (at most 20 s).
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Guess the word' | head -n1)
[ -n "$window" ] || fail "the main window did not appear"
sleep 1

# Waits (at most 20 s) for the program to end and checks it ended with exit code 0.
ends_with_zero() {
  timeout 20 tail --pid="$pid" -f /dev/null
  if kill -0 "$pid" 2>/dev/null; then
    fail "the program is still running after $1"
  fi
  wait "$pid"
  local code=$?
  echo "exit code $code"
  [ "$code" -eq 0 ]
}
