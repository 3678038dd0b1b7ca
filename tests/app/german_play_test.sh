#!/usr/bin/env bash
# The real program on a German desktop (LANGUAGE=de) under a virtual X server: Start is
# clicked with the mouse where the screen shows it, two letters are typed, and the window's
# captions, read back through the accessibility tree as a screen reader reads them, are
# the German ones. Skipped (77) without Xvfb, D-Bus, at-spi2-core, python3-pyatspi or xdotool.
#   german_play_test.sh PROGRAM LISTING-SCRIPT
set -uo pipefail
program=$(realpath "$1")
listing=$(realpath "$2")
. "$(dirname "$0")/../atspi_session.sh"

if [ "${3:-}" != "--inside" ]; then
  atspi_require xdotool
  atspi_run "$program" "$listing" --inside
fi

atspi_begin
cd "$scratch"
printf 'arc-en-ciel\n' > L_n.txt

fail() {
  echo "FAIL: $*"
  [ -s listing.txt ] && cat listing.txt
  exit 1
}

LANGUAGE=de QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pids+=($!)

window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Rate das Wort' | head -n1)
[ -n "$window" ] || fail "no window titled in German appeared"
title=$(xdotool getwindowname "$window")
[ "$title" = "Quorble „Rate das Wort“" ] || fail "the window's title is \"$title\""

# Where the screen shows the button named Start, as the accessibility tree places it.
centre=$("$python" "$listing" --where "push button:Start") || fail "no button named Start on screen"
xdotool windowfocus --sync "$window" 2>/dev/null
# shellcheck disable=SC2086
xdotool mousemove --sync $centre click 1
"$python" "$listing" --wait-text="   -  -    " > /dev/null || fail "clicking Start drew no word"
xdotool key a e
"$python" "$listing" --wait-text="a  -e -  e " > listing.txt ||
  fail "the typed letters did not show in the word field"
cat listing.txt

names=("Spieloptionen:" "Sprache" "English" "Français" "Deutsch" "Lëtzebuergesch"
       "Wortarten" "Nomen" "Verben" "Adjektive" "Wortlänge" "Minimum" "Maximum"
       "Kleinste Wortlänge" "Größte Wortlänge" "Gesuchtes Wort [1]" "Gesuchtes Wort"
       "Versuche:" "Versuche" "Getippte Buchstaben:" "Getippte Buchstaben" "Weiter" "Lösen"
       "Spiel" "Einstellungen" "Hilfe")
for name in "${names[@]}"; do
  grep -qF "name=\"$name\"" listing.txt || fail "no control named \"$name\""
done
for english in "Game options:" "Word classes" "Next" "Solve" "Attempts:"; do
  grep -qF "name=\"$english\"" listing.txt && fail "an English caption \"$english\" is left"
done
grep -qE '^ *text \| name="Gesuchtes Wort" \| text="a  -e -  e " \| description="6 Buchstaben versteckt"$' \
  listing.txt || fail "the word field is not described in German"
echo "PASS"
