#!/usr/bin/env bash
# A player who only hears: the real program under a virtual X server with the real screen
# reader (Orca, its speech going to speech-dispatcher's dummy output), played with keys
# alone by orca_ear.py, which chooses every key from what Orca's debug log says so far.
# The word file is written into the current folder: anagrams, which only the places of
# their letters tell apart, and a word with a hyphen. LANGUAGE is the window's language,
# and Orca's.
# Skipped (77) without Xvfb, D-Bus, at-spi2-core, python3-pyatspi, xdotool, openbox, Orca
# or speech-dispatcher.
#   orca_ear_test.sh PROGRAM english|german [TRANSLATION.ts] [TRANSCRIPT-FILE]
set -uo pipefail
program=$(realpath "$1")
game=$2
ts=${3:+$(realpath "$3")}
output=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../atspi_session.sh"

if [ "${5:-}" != "--inside" ]; then
  atspi_require xdotool openbox orca speech-dispatcher
  atspi_run "$program" "$game" "$ts" "$output" --inside
fi

atspi_begin
. "$here/orca_session.sh"
log=$scratch/orca.log
# ORCA_DEBUG_LOG=FILE keeps Orca's whole log for a closer look.
keep_log() { [ -z "${ORCA_DEBUG_LOG:-}" ] || cp "$log" "$ORCA_DEBUG_LOG"; }
if ! orca_session_begin "$log"; then
  keep_log
  echo "FAIL: Orca did not start"
  exit 1
fi

cd "$scratch/game"
case $game in
  english) words=E_n.txt; printf '%s\n' stone notes tones onset yo-yo > "$words" ;;
  german) words=G_n.txt; printf '%s\n' Ampel Lampe Palme E-Mail > "$words" ;;
  *) echo "no game $game"; exit 2 ;;
esac

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$scratch/program.err" &
game_pid=$!
pids+=($game_pid)
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" | head -n1)
[ -n "$window" ] || { keep_log; echo "FAIL: the main window did not appear"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null

"$python" "$here/orca_ear.py" "$log" "$words" ${ts:+--ts "$ts"} > "$scratch/transcript"
status=$?
keep_log
cat "$scratch/transcript"
[ -n "$output" ] && cp "$scratch/transcript" "$output"
if [ "$status" != 0 ]; then
  [ -s "$scratch/program.err" ] && cat "$scratch/program.err"
  exit 1
fi
echo PASS
