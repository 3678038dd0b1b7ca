#!/usr/bin/env bash
# A game as a blind player hears it: the real screen reader (Orca, its speech going to
# speech-dispatcher's dummy output) runs in a session of its own under a virtual X server,
# a scripted game is played with real keys and clicks, and what Orca said (the SPEECH
# OUTPUT lines of its debug log) must hold every outcome of the game, each said once.
# The English game must reach speech-dispatcher in English; then the game in German, French
# and Luxembourgish, with Orca's voice for this program set as the README says, in each
# of those languages.
# Skipped (77) without Xvfb, D-Bus, at-spi2-core, python3-pyatspi, xdotool, openbox, Orca
# or speech-dispatcher.
#   orca_test.sh PROGRAM LISTING-SCRIPT [SPOKEN-LINES-FILE]
set -uo pipefail
program=$(realpath "$1")
listing=$(realpath "$2")
output=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../atspi_session.sh"

if [ "${4:-}" != "--inside" ]; then
  atspi_require xdotool openbox orca speech-dispatcher
  atspi_run "$program" "$listing" "$output" --inside
fi

atspi_begin
. "$here/orca_session.sh"
log=$scratch/orca.log
steps=$scratch/steps
: > "$steps"
orca_started=1
orca_session_begin "$log" || orca_started=0

spoken() { "$python" "$here/orca_spoken.py" "$log" "$steps" "$@"; }

# ORCA_DEBUG_LOG=FILE keeps Orca's whole log for a closer look.
keep_log() { [ -z "${ORCA_DEBUG_LOG:-}" ] || cp "$log" "$ORCA_DEBUG_LOG"; }

fail() {
  keep_log
  echo "FAIL: $*"
  [ -s "$scratch/program.err" ] && cat "$scratch/program.err"
  echo "--- spoken:"
  spoken
  exit 1
}

[ "$orca_started" = 1 ] || fail "Orca did not start"

# One word, so that the game is the same every time.
cd "$scratch/game"
printf 'mango\n' > L_n.txt
# The game, in the language of its environment, its window in front.
play() {
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" "$program" 2>"$scratch/program.err" &
  game=$!
  pids+=($game)
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game" | head -n1)
  [ -n "$window" ] || { cat "$scratch/openbox.err"; fail "the main window did not appear"; }
  xdotool windowfocus --sync "$window" 2>/dev/null
  sleep 2
}
play env

# Each step's speech is told apart by the time it began.
expected=()
step() {
  sleep 2.5
  current=$1
  echo "$(date +%H:%M:%S.%6N) $1" >> "$steps"
}
# The current step must have said LINE (a pattern: * for any text), checked once Orca's
# log is complete: Orca writes it in blocks, and may speak late on a busy machine.
says() { expected+=("$current"$'\t'"$1"); }
# A real click on the middle of an object found by its role and name.
click() {
  local at
  at=$("$python" "$listing" --where "$1") || fail "no $1 to click"
  xdotool mousemove $at click 1
}
key() { xdotool key --delay 150 "$@"; }

step "Start"; click "push button:Start"
says "Word to guess, 5 letters: blank, blank, blank, blank, blank. 5 letters hidden."
step "a, in the word"; key a
says "a is in the word: blank, a, blank, blank, blank. 4 letters hidden."
step "z, not in the word"; key z
says "z is not in the word: blank, a, blank, blank, blank. 4 letters hidden."
step "a again"; key a
says "a was tried before: blank, a, blank, blank, blank. 4 letters hidden."
step "Space on Solve: a blank tried, Solve pressed"; key space
says "Type the whole word, then press Check."
step "a wrong answer, Tab, Space on Check"; key ctrl+a; xdotool type --delay 100 mangi; key Tab space
says "Wrong: blank, a, blank, blank, blank. 4 letters hidden."
step "F5, where the game stands"; key F5
says "blank, a, blank, blank, blank. 5 attempts. Letters tried: a, z, Space. no words left."
step "Enter on Solve"; key Return
says "Type the whole word, then press Check."
step "the right answer, Tab, Space on Check"; key ctrl+a; xdotool type --delay 100 mango; key Tab space
says "Right, the word is mango: m, a, n, g, o."
step "Space on Next, no word left"; key space
says "All words done!"
step "Game > New, Minimum 9, Start"; click "menu item:Game"; key Down Return
click "text:Minimum word length"; key End BackSpace BackSpace 9
click "push button:Start"
says "No words found!"
step "Minimum emptied, Enter"; click "text:Minimum word length"; key End BackSpace BackSpace Return
says "*is an invalid integer*"
step "Enter on Continue"; key Return
step "Help > Help"; click "menu item:Help"; key Down Return
says "============================*= Quorble - Guess the Word =*"
step "Space on Close"; key space
step "Help > About"; click "menu item:Help"; key Down Down Return
says "About Quorble. Quorble \"Guess the word\", version 1.0 (2017)"

# Orca 43 speaks with the voice of its own settings whatever the language of a program
# (a text's language it reads, but it switches no voice by it), so the game above is
# heard in English. A player whose Orca speaks another language than the game's window
# sets Orca's voice for this program (Orca+Ctrl+Space with the game in front, Voice),
# which Orca keeps under the program's name and uses while its window has the focus.
voices=("en"$'\t'"Word to guess*")
appvoice=$XDG_DATA_HOME/orca/app-settings/quorble.conf
for row in "de Gesuchtes Wort*" "fr Mot à deviner*" "lb Wuert fir ze roden*"; do
  read -r language pattern <<<"$row"
  step "LANGUAGE=$language, Orca's voice for this program in $language, Space on Start"
  kill "$game"; wait "$game" 2>/dev/null
  family='{"family": {"lang": "'$language'", "dialect": ""}}'
  printf '{"profiles": {"default": {"general": {"voices": {"default": %s, "uppercase": %s, "hyperlink": %s, "system": %s}}}}}\n' \
    "$family" "$family" "$family" "$family" > "$appvoice"
  play env LANGUAGE="$language"
  key space
  says "$pattern"
  voices+=("$language"$'\t'"$pattern")
done
step "end"
# Time for Orca to catch up on a busy machine before it is ended: a busy Orca writes to
# its log all the time, a done one writes nothing.
sleep 5
for _ in $(seq 15); do
  size=$(stat -c %s "$log")
  sleep 2
  [ "$(stat -c %s "$log")" = "$size" ] && break
done
# Then it is ended (its log is written line by line: nothing is left unwritten).
kill -TERM "$orca" 2>/dev/null
timeout 20 tail --pid="$orca" -f /dev/null

# Each outcome is said once in all, after its step began, in the order of the steps.
printf '%s\n' "${expected[@]}" > "$scratch/expected"
verdict=$(spoken --check "$scratch/expected") || fail "${verdict#FAIL: }"
# Each language's sentence went to that language's voice.
printf '%s\n' "${voices[@]}" > "$scratch/voices"
verdict=$("$python" "$here/orca_voice.py" "$log" --check "$scratch/voices") ||
  fail "${verdict#FAIL: }"

keep_log
[ -n "$output" ] && spoken > "$output"
spoken
echo PASS
