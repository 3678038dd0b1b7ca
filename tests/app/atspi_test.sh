#!/usr/bin/env bash
# The real program as a screen reader sees it: under a virtual X server with its own session
# D-Bus and accessibility bus, Start is pressed through AT-SPI, two letters are typed, and
# the AT-SPI listing must show every control's name and the word field's mask and count.
# Skipped (77) without Xvfb, D-Bus, at-spi2-core, python3-pyatspi or xdotool.
#   atspi_test.sh PROGRAM LISTING-SCRIPT [OUTPUT-FILE]
set -uo pipefail
program=$(realpath "$1")
listing=$(realpath "$2")
output=${3:-}
. "$(dirname "$0")/../atspi_session.sh"

if [ "${4:-}" != "--inside" ]; then
  atspi_require xdotool
  atspi_run "$program" "$listing" "$output" --inside
fi

atspi_begin
cd "$scratch"
printf 'arc-en-ciel\n' > L_n.txt

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pids+=($!)

fail() {
  echo "FAIL: $*"
  [ -s listing.txt ] && cat listing.txt
  exit 1
}

# Start, pressed as a screen reader would; the word is drawn and shown masked.
"$python" "$listing" --click Start --wait-text="   -  -    " > /dev/null ||
  fail "Start did not show the masked word"
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Guess the word' | head -n1)
[ -n "$window" ] || fail "the main window did not appear"
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key a e
"$python" "$listing" --wait-text="a  -e -  e " > listing.txt ||
  fail "the typed letters did not show in the word field"
[ -n "$output" ] && cp listing.txt "$output"
cat listing.txt

names=("Game options:" "Language" "English" "French" "German" "Luxembourgish"
       "Word classes" "Nouns" "Verbs" "Adjectives" "Word length" "Minimum" "Maximum"
       "Minimum word length" "Maximum word length" "Word to guess [1]" "Word to guess"
       "Attempts:" "Attempts" "Letters entered:" "Letters entered" "Next" "Solve")
for name in "${names[@]}"; do
  grep -qF "name=\"$name\"" listing.txt || fail "no control named \"$name\""
done
# The fields: what each holds, and how many letters the word field still hides.
expect_line() {
  grep -qE "^ *$1 \| name=\"$2\" \| text=\"$3\" \| description=\"$4\"$" listing.txt ||
    fail "no $1 \"$2\" holding \"$3\" described \"$4\""
}
# A screen reader reads the mask's hidden letters as blanks, the word's hyphens as they are.
expect_line text "Word to guess" "a  -e -  e " "6 letters hidden"
expect_line text "Attempts" "2" ""
expect_line text "Letters entered" "a e " ""
expect_line "push button" "Solve" "" ""
echo "PASS"
