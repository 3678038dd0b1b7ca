#!/usr/bin/env bash
# A game as a blind player hears it: the real screen reader (Orca, its speech going to
# speech-dispatcher's dummy output) runs in a session of its own under a virtual X server,
# a scripted game is played with real keys and clicks, and what Orca said (the SPEECH
# OUTPUT lines of its debug log) must hold every outcome of the game, each said once.
# Skipped (77) without Xvfb, D-Bus, at-spi2-core, python3-pyatspi, xdotool, Orca or
# speech-dispatcher.
#   orca_test.sh PROGRAM LISTING-SCRIPT [SPOKEN-LINES-FILE]
set -uo pipefail
program=$(realpath "$1")
listing=$(realpath "$2")
output=${3:-}
. "$(dirname "$0")/../atspi_session.sh"

if [ "${4:-}" != "--inside" ]; then
  atspi_require xdotool orca speech-dispatcher
  atspi_run "$program" "$listing" "$output" --inside
fi

atspi_begin
# Orca, speech-dispatcher and the game keep their settings in a home of their own.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config
export XDG_DATA_HOME=$scratch/home/.local/share XDG_RUNTIME_DIR=$scratch/run
export XDG_CACHE_HOME=$scratch/home/.cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$scratch/game"
chmod 700 "$XDG_RUNTIME_DIR"
cat > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
EOF
speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
  >/dev/null 2>&1 &
pids+=($!)

log=$scratch/orca.log
orca --replace --debug-file="$log" >/dev/null 2>&1 &
pids+=($!)

# Each line Orca spoke, without the voice it used; the steps' marks between them.
spoken() {
  perl -ne "print \"\$1\n\" if /SPEECH OUTPUT: '(.*?) ?'(?: voice=\S+)? ?(?:\{|\$)/; print if /^=== /" "$log"
}

# ORCA_DEBUG_LOG=FILE keeps Orca's whole log for a closer look.
keep_log() { [ -z "${ORCA_DEBUG_LOG:-}" ] || cp "$log" "$ORCA_DEBUG_LOG"; }

fail() {
  keep_log
  echo "FAIL: $*"
  echo "--- spoken:"
  listed
  exit 1
}

# Orca is ready once it listens to the accessibility bus.
for _ in $(seq 100); do
  grep -q "ORCA: Orca is ready\|EVENT MANAGER: Activating" "$log" 2>/dev/null && break
  sleep 0.2
done
grep -q "EVENT MANAGER: Activating" "$log" 2>/dev/null || fail "Orca did not start"
sleep 1

# One word, so the game is the same every time; the verbs' file is missing on purpose.
cd "$scratch/game"
printf 'mango\n' > L_n.txt
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Guess the word' | head -n1)
[ -n "$window" ] || fail "the main window did not appear"
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 2

# Each step's speech is told apart by the count of lines spoken before it.
steps=$scratch/steps
step() {
  sleep 1.5
  echo "$(spoken | wc -l) $1" >> "$steps"
}
# A real click on the middle of an object found by its role and name.
click() {
  local at
  at=$("$python" "$listing" --where "$1") || fail "no $1 to click"
  xdotool mousemove $at click 1
}
key() { xdotool key --delay 150 "$@"; }

step "Start"; click "push button:Start"
step "a, in the word"; key a
step "z, not in the word"; key z
step "a again"; key a
step "Solve"; key space
step "a wrong answer"; key ctrl+a; xdotool type --delay 100 mangi; key Tab space
step "Solve again"; key space
step "the right answer"; key ctrl+a; xdotool type --delay 100 mango; key Tab space
step "Next, no word left"; key space
step "Game > New, Minimum 9, Start"; click "menu item:Game"; key Down Return
click "text:Minimum word length"; key BackSpace 9
click "push button:Start"
step "Minimum emptied, Enter"; click "text:Minimum word length"; key BackSpace Return
step "Continue"; sleep 1; key Return
step "Help > Help"; click "menu item:Help"; key Down Return
step "Close"; sleep 1; key space
xdotool windowfocus --sync "$window" 2>/dev/null
step "Help > About"; click "menu item:Help"; key Down Down Return
step "end"
sleep 1

# The spoken lines, each step's under its name.
listed() {
  spoken | awk -v steps="$steps" 'BEGIN { while ((getline l < steps) > 0) { n = l; sub(/ .*/, "", n); sub(/^[0-9]+ /, "", l); at[n] = at[n] "=== " l "\n" } }
    { if ((NR - 1) in at) printf "%s", at[NR - 1]; print "  " $0 }'
}
keep_log
[ -n "$output" ] && listed > "$output"
listed
echo PASS
