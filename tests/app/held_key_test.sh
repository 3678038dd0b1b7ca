#!/usr/bin/env bash
# The real program under a virtual X server with the server's own key auto-repeat, every
# core kept busy: Space and Enter held on the focused Solve click it once, on the release,
# and Enter held in Minimum while Start is clicked never clicks Solve (held_key.py).
# Skipped (77) without Xvfb, D-Bus, at-spi2-core, python3-pyatspi, xdotool or xset.
#   held_key_test.sh PROGRAM [ARGS FOR held_key.py]
set -uo pipefail
program=$(realpath "$1")
shift
here=$(dirname "$(realpath "$0")")
. "$here/../atspi_session.sh"

if [ "${1:-}" != "--inside" ]; then
  atspi_require xdotool xset
  atspi_run "$program" --inside "$@"
fi
shift

atspi_begin
cd "$scratch"
# A word that typing cannot finish: the letter after a hyphen is never compared.
printf 'arc-en-ciel\n' > L_n.txt

xset r on
xset q | grep -i 'auto repeat delay'

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pids+=($!)

window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Guess the word' | head -n1)
[ -n "$window" ] || { echo "FAIL: the main window did not appear"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null
"$python" "$here/held_key.py" "$window" "$@"
