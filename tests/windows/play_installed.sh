#!/usr/bin/env bash
# The Windows installer as a player meets it, under Wine on the X display $DISPLAY (with a
# window manager), in the scratch Wine prefix $WINEPREFIX:
#   play_installed.sh SETUP.EXE [SCREENSHOT.png]
# 0. Under a Windows older than 10 version 1809 (Wine told to be Windows 7), the installer
#    refuses: silently with status 3; in a German session with a German message box (read
#    with OCR). Under Windows 10 its first page is German there. Nothing is installed.
# 1. SETUP.EXE /S installs for the current user: quorble.exe, the twelve lists in words\,
#    the licences, the uninstaller, the Start-menu shortcut and the Apps & features entry
#    with the version and the publisher.
# 2. The installed quorble.exe, started from an empty folder, shows its window; Return
#    presses Start (the focus is on it). The window's picture, read with OCR (Wine serves
#    no UI Automation of Qt's widgets), says "Word to guess [N]" with N the words in the
#    installed L_n.txt; a typed letter is counted; Solve (Return) puts the focus in the word
#    field, whose text, copied to the clipboard with Ctrl+A Ctrl+C, is a masked word of the
#    installed list, with the typed letter uncovered wherever that word has it. The
#    window with its frame, after the letter, is kept as SCREENSHOT.png when given.
# 3. With the game running, a silent uninstall removes nothing and ends with status 2; the
#    uninstaller (the entry's UninstallString) asks, in a message box read with OCR, to
#    close the game, and has removed nothing yet.
# 4. Game > Exit ends the program with exit code 0.
# 5. Retry in the box, then Uninstall: no file, shortcut or key is left.
set -uo pipefail
setup=$(realpath "$1")
screenshot=${2:+$(realpath -m "$2")}
here=$(dirname "$(realpath "$0")")
. "$here/wine_common.sh"
. "$here/../../scripts/x11-windows.sh"
export QUORBLE_WINE_DISPLAY=$DISPLAY
unix_path() { wine_ winepath -u "$1" 2>/dev/null; }

# --- 0. The Windows version and the installer's language ----------------------------------
windows_version() { wine_ reg add 'HKCU\Software\Wine' /v Version /d "$1" /f >/dev/null 2>&1; }
shot=$(mktemp -d)
# The text of the installer's window, started in a German session; then Escape or Return.
german_window() {
  LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 "$wine_run" "$setup" &
  local w= _
  for _ in $(seq 1 30); do
    sleep 1
    w=$(xdotool search --onlyvisible --name 'Quorble' 2>/dev/null | head -n1)
    [ -n "$w" ] && break
  done
  [ -n "$w" ] || fail "the installer showed no window in a German session"
  sleep 1
  xdotool windowactivate --sync "$w" >/dev/null 2>&1
  import -window "$w" "$shot/setup.png"
  convert "$shot/setup.png" -resize 300% "$shot/setup-large.png"
  tesseract "$shot/setup-large.png" - 2>/dev/null | tr '\n' ' '
  xdotool key "$1"
  wait $!
}
windows_version win7
wine_ "$setup" /S
status=$?
[ $status -eq 3 ] || fail "under Windows 7 the silent installer ended with status $status, not 3"
refusal=$(german_window Return)
echo "under Windows 7, in German: \"$refusal\""
[[ $refusal == *"64-Bit-"*"Windows 10"*"1809 oder neuer"* ]] || fail "no German refusal under Windows 7"
[ -z "$(reg_value InstallLocation)" ] || fail "the installer installed under Windows 7"
windows_version win10
first=$(german_window Escape)
echo "first page, in German: \"$first\""
[[ $first == *"Benutzer"* ]] || fail "the installer's first page is not German in a German session"
[ -z "$(reg_value InstallLocation)" ] || fail "Escape on the first page installed the game"
rm -rf "$shot"

# --- 1. Install -----------------------------------------------------------------------------
start=$(date +%s%N)
wine_ "$setup" /S || fail "the installer ended with status $?"
echo "installed in $((($(date +%s%N) - start) / 1000000)) ms"
location=$(reg_value InstallLocation)
[ -n "$location" ] || fail "no Apps & features entry ($key) with InstallLocation"
dir=$(unix_path "$location")
echo "installed into $location"
for f in quorble.exe uninstall.exe words/L_n.txt licences/README.txt \
         licences/qt6-base/LGPL-3.0-only.txt licences/qt6-base/THIRD-PARTY.txt; do
  [ -f "$dir/$f" ] || fail "$f is not installed"
done
[ "$(ls "$dir/words" | wc -l)" -eq 12 ] || fail "words\\ does not hold the twelve lists"
programs=$(unix_path "$(wine_ cmd /c echo '%APPDATA%' | tr -d '\r')")/Microsoft/Windows/Start\ Menu/Programs
[ -f "$programs/Quorble.lnk" ] || fail "no Start-menu shortcut"
for value in DisplayName DisplayVersion Publisher UninstallString; do
  echo "  $value: $(reg_value $value)"
done
[ "$(reg_value DisplayName)" = Quorble ] || fail "DisplayName is not Quorble"
[ -n "$(reg_value DisplayVersion)" ] || fail "no DisplayVersion"
[ "$(reg_value Publisher)" = "The Quorble developers" ] || fail "Publisher is wrong"

# --- 2. Play --------------------------------------------------------------------------------
empty=$(mktemp -d)
(cd "$empty" && exec "$wine_run" "$location\\quorble.exe") &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Guess the word' | head -n1)
[ -n "$window" ] || fail "the main window did not appear"
xdotool windowactivate --sync "$window" >/dev/null 2>&1
sleep 1
# The picture of the window, enlarged for the OCR.
read_window() {
  import -window "$window" "$empty/window.png"
  convert "$empty/window.png" -resize 300% "$empty/large.png"
  tesseract "$empty/large.png" - 2>/dev/null
}

xdotool key Return
words=$(grep -c . "$dir/words/L_n.txt")
label=
for _ in 1 2 3 4 5; do
  sleep 1
  label=$(read_window | grep -o 'Word to guess \[[0-9]*\]' | head -n1)
  [ -n "$label" ] && break
done
echo "the window reads \"$label\""
[ "$label" = "Word to guess [$words]" ] || fail "Start did not show \"Word to guess [$words]\""

xdotool type --delay 200 e
sleep 1
# The picture with its frame: the installed game with a word on view.
[ -n "$screenshot" ] && import -window "$(frame_of "$window")" "$screenshot"
xdotool key Return # Solve: the focus goes into the word field
sleep 1
: | xclip -selection clipboard
xdotool key ctrl+a ctrl+c
sleep 1
mask=$(xclip -o -selection clipboard 2>/dev/null)
echo "word field after typing e: \"$mask\""
[[ $mask =~ ^[-e]+$ ]] || fail "the word field holds \"$mask\", not a masked word"
# The mask with e uncovered matches a word of the list: e where it shows, no e elsewhere.
python3 - "$dir/words/L_n.txt" "$mask" <<'PY' || fail "no word of the installed L_n.txt fits \"$mask\""
import sys
words = open(sys.argv[1], encoding="utf-8").read().split("\n")
mask = sys.argv[2]
fits = [w for w in words if len(w) == len(mask) and
        all((m == "e") == (c.lower() == "e") for m, c in zip(mask, w))]
print("words of the list that fit: %d, for example %s" % (len(fits), fits[:3]))
sys.exit(0 if fits else 1)
PY

# --- 3. Uninstall with the game running -----------------------------------------------------
# Everything the install put there, as listed now.
installed=$(cd "$dir" && find . | sort)
still_installed() {
  [ "$(cd "$dir" 2>/dev/null && find . | sort)" = "$installed" ] || fail "$1 removed files"
  [ -f "$programs/Quorble.lnk" ] || fail "$1 removed the shortcut"
  [ -n "$(reg_value InstallLocation)" ] || fail "$1 removed the Apps & features entry"
}
# In place (_?=), so that its status is its own and not that of a copy it starts.
wine_ "$dir/uninstall.exe" /CurrentUser /S "_?=$location"
status=$?
[ $status -eq 2 ] || fail "a silent uninstall with the game running ended with status $status, not 2"
still_installed "a silent uninstall with the game running"
echo "silent uninstall with the game running: status 2, nothing removed"

uninstall=$(reg_value UninstallString)
[ -n "$uninstall" ] || fail "no UninstallString"
eval "set -- $(printf '%s' "$uninstall" | sed 's/\\/\\\\/g')"
wine_ "$@" &
box=
for _ in $(seq 1 30); do
  sleep 1
  box=$(xdotool search --onlyvisible --name '^Quorble Uninstall' | head -n1)
  [ -n "$box" ] && break
done
[ -n "$box" ] || fail "the uninstaller showed no window while the game runs"
import -window "$box" "$empty/box.png"
convert "$empty/box.png" -resize 300% "$empty/box-large.png"
question=$(tesseract "$empty/box-large.png" - 2>/dev/null | tr '\n' ' ')
echo "the uninstaller asks: \"$question\""
[[ $question == *"is running"*"Close the game"* ]] || fail "the uninstaller's box does not ask to close the game"
still_installed "the uninstaller, asking,"
xdotool windowactivate --sync "$window" >/dev/null 2>&1
sleep 1

# --- 4. Game > Exit -------------------------------------------------------------------------
exit_by_menu "$window" "$pid"
status=$?
[ "$status" -eq 0 ] || { kill "$pid" 2>/dev/null; fail "Game > Exit: status $status"; }
echo "Game > Exit: exit code 0"

# --- 5. Uninstall ---------------------------------------------------------------------------
# Retry, then the confirmation page's Uninstall; the last page's Close.
xdotool windowactivate --sync "$box" >/dev/null 2>&1
xdotool key Return
page=
for _ in $(seq 1 30); do
  sleep 1
  page=$(xdotool search --onlyvisible --name '^Quorble Uninstall' | head -n1)
  [ -n "$page" ] && [ "$page" != "$box" ] && break
done
[ -n "$page" ] && [ "$page" != "$box" ] || fail "Retry did not lead to the uninstaller's page"
xdotool windowactivate --sync "$page" >/dev/null 2>&1
xdotool key Return
# It runs on from a copy of itself in the temporary folder.
for _ in $(seq 1 60); do
  [ -e "$dir" ] || break
  sleep 0.5
done
[ -e "$dir" ] && { find "$dir"; fail "the uninstaller left $dir"; }
[ -e "$programs/Quorble.lnk" ] && fail "the uninstaller left the Start-menu shortcut"
wine_ reg query "$key" >/dev/null 2>&1 && fail "the uninstaller left $key"
sleep 1
xdotool windowactivate --sync "$page" >/dev/null 2>&1 && xdotool key Return
echo "uninstalled after the game was closed: no file, shortcut or registry key left"
rm -rf "$empty"
echo "installer: install, play and uninstall passed"
