#!/usr/bin/env bash
# The accessibility tree of the three windows, as a screen reader finds it over AT-SPI with
# the help window and the About popup open: what each object is, its name, its states and
# its actions, and the About popup closed through its button's accessible action.
# Skipped (77) without Xvfb, D-Bus, at-spi2-core, python3-pyatspi or xdotool.
#   atspi_tree_test.sh PROGRAM LISTING-SCRIPT [OUTPUT-FILE]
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
printf 'mango\n' > L_n.txt
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pids+=($!)

fail() {
  echo "FAIL: $*"
  [ -s tree.txt ] && cat tree.txt
  exit 1
}

window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Guess the word' | head -n1)
[ -n "$window" ] || fail "the main window did not appear"
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 1
click() {
  local at
  at=$("$python" "$listing" --where "$1") || fail "no $1 to click"
  xdotool mousemove $at click 1
}
# Help > Help, then Help > About, from the menu bar with real clicks and keys.
click "menu item:Help"
xdotool key --delay 150 Down Return
timeout 20 xdotool search --sync --onlyvisible --name '^Quorble Help$' >/dev/null ||
  fail "the help window did not appear"
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 1
click "menu item:Help"
xdotool key --delay 150 Down Down Return
"$python" "$listing" --states --wait-name "About Quorble" > tree.txt ||
  fail "the About popup did not appear"
[ -n "$output" ] && cp tree.txt "$output"
cat tree.txt

# The line of the object of ROLE and NAME; the first one of several.
listing_file=tree.txt
line_of() {
  grep -E "^ *$1 \| name=\"$2\" \|" "$listing_file" | head -n1
}
# The object of ROLE and NAME has each STATE given, and none given as !STATE.
has() {
  local line states want
  line=$(line_of "$1" "$2")
  [ -n "$line" ] || fail "no $1 named \"$2\""
  states=${line##*| states=}
  states=",${states%% |*},"
  for want in "${@:3}"; do
    case $want in
      !*) [[ $states == *",${want#!},"* ]] && fail "$1 \"$2\" is ${want#!}: $states" ;;
      *) [[ $states == *",$want,"* ]] || fail "$1 \"$2\" is not $want: $states" ;;
    esac
  done
  return 0
}
# Within one window, where its lines begin: the window and what lies under it.
window_part() {
  awk -v head="$1" 'index($0, head) == 1 { on = 1; print; next } on && /^  [^ ]/ { exit } on { print }' tree.txt
}

# The help window: a window known by its caption, its text a named, read-only document.
help=$(window_part '  frame | name="Quorble Help"')
[ -n "$help" ] || fail "the help window is not a frame named \"Quorble Help\""
grep -qE '^ +document (frame|text) \| name="Help text" \| text="=+\\n= Quorble - Guess the Word' <<<"$help" ||
  fail "the help window's text is not a document named \"Help text\" holding the help"
has "document (frame|text)" "Help text" "read only" "!editable" "focusable"
grep -qE '^ +push button \| name="Close" \|' <<<"$help" || fail "the help window has no Close"

# The About popup: a notification named by its title, its Close a named, pressable button.
about=$(window_part '  notification | name="About Quorble"')
[ -n "$about" ] || fail "the About popup is not a notification named \"About Quorble\""
grep -qF 'Quorble \"Guess the word\", version 1.0 (2017)' <<<"$about" ||
  fail "the About popup's text is not in it"
grep -qE '^ +push button \| name="Close" \|.*actions=[^|]*Press' <<<"$about" ||
  fail "the About popup's close button is not a \"Close\" push button with the Press action"
grep -q 'name="×"' tree.txt && fail "an object is named by the sign it draws"

# The fields the game writes and the player does not.
for field in "Word to guess" "Attempts" "Letters entered"; do
  has text "$field" "read only" "!editable"
done
has text "Minimum word length" "editable" "!read only"
# The Settings menu's marks as they are set at start (Qt 6.4's bridge carries "checked"
# but not "checkable").
has "menu item" "Show letters used" "checked"
has "menu item" "Show first letter" "!checked"
has "menu item" "Enable" "checked"
has "menu item" "Disable" "!checked"

# Close pressed as a screen reader presses it: the popup goes.
has notification "About Quorble" showing
"$python" "$listing" --within "About Quorble" --click Close > /dev/null || fail "no Close to press"
sleep 1
"$python" "$listing" --states > after.txt
listing_file=after.txt
[ -z "$(line_of notification "About Quorble")" ] || has notification "About Quorble" "!showing"
echo PASS
