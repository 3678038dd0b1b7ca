#!/usr/bin/env bash
# The real program under a virtual X server, its word folders given by the environment:
# a data folder named like markup whose word file is a folder, then 10,000 data folders
# none of which has the list. Start is pressed as a screen reader presses it, and the
# error dialog is read over AT-SPI: the markup stands as it is and the picture it names
# is never opened; of the 10,000 at most 20 are named and the rest counted. The time from
# Start to the dialog and the program's peak memory are printed. Skipped (77) without
# Xvfb, D-Bus, at-spi2-core or python3-pyatspi.
#   hostile_folders_test.sh PROGRAM LISTING-SCRIPT PICTURE
set -uo pipefail
program=$(realpath "$1")
listing=$(realpath "$2")
picture_source=$(realpath "$3")
. "$(dirname "$0")/../atspi_session.sh"

if [ "${4:-}" != "--inside" ]; then
  atspi_require
  atspi_run "$program" "$listing" "$picture_source" --inside
fi

atspi_begin
cd "$scratch"
# A copy alone in a folder, so that no word list lies beside it or in its prefix.
mkdir bin
cp "$program" bin/quorble
program=$scratch/bin/quorble
fail() {
  echo "FAIL: $*"
  [ -s listing.txt ] && cat listing.txt
  exit 1
}

# Starts the program with XDG_DATA_DIRS set to $1, presses Start and waits for the
# dialog's message $2; the dialog as listed is left in listing.txt. Prints the time and
# the peak memory, then ends the program from the dialog.
play() {
  XDG_DATA_HOME="$scratch/home" XDG_DATA_DIRS=$1 QT_QPA_PLATFORM=xcb \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
  local pid=$!
  pids+=("$pid")
  "$python" "$listing" --wait-name Start > /dev/null || fail "the window did not appear"
  local begin
  begin=$(date +%s%N)
  "$python" "$listing" --click Start --wait-name "$2" > listing.txt ||
    fail "Start showed no dialog saying \"$2\""
  local shown=$(( ($(date +%s%N) - begin) / 1000000 ))
  echo "    Start to the dialog, read over AT-SPI: $shown ms;" \
       "peak memory $(awk '/VmHWM/ { print $2, $3 }' "/proc/$pid/status")"
  # The listing after the press may find the program gone already: its exit code tells.
  "$python" "$listing" --click "End the program" > /dev/null 2>&1
  timeout 20 tail --pid="$pid" -f /dev/null
  kill -0 "$pid" 2>/dev/null && fail "the program is still running after End the program"
  wait "$pid" || fail "the program ended with exit code $?"
}

# A folder named like markup: the <img> names a real picture, watched for any opening.
picture="$scratch/picture.png"
cp "$picture_source" "$picture"
markup="$scratch/<img src=\"$picture\">"
mkdir -p "$markup/quorble/words/L_n.txt"
"$python" - "$picture" > opened.txt <<'WATCH' &
import ctypes, select, sys
libc = ctypes.CDLL(None, use_errno=True)
fd = libc.inotify_init1(0)
libc.inotify_add_watch(fd, sys.argv[1].encode(), 0x20)  # IN_OPEN
print("watching", flush=True)
if select.select([fd], [], [], 120)[0]:
    print("opened", flush=True)
WATCH
watcher=$!
pids+=("$watcher")
for _ in $(seq 50); do grep -q watching opened.txt && break; sleep 0.1; done
echo "== a folder named like markup"
play "$markup" "Access denied"
# The listing shows a quotation mark inside a name as \".
shown="The word file ${markup//\"/\\\"}/quorble/words/L_n.txt could not be opened."
grep -qF "label | name=\"$shown\"" listing.txt ||
  fail "the dialog did not name the folder as it stands"
kill "$watcher" 2>/dev/null
! grep -q opened opened.txt || fail "the picture the folder's name points at was opened"
echo "the folder is named as it stands; the picture was not opened"

echo "== 10,000 data folders"
# Short names that do not exist: the environment holds at most 128 KiB in one variable.
folders=$(seq -f "/nq%g" 1 10000 | paste -sd:)
play "$folders" "File not found"
detail=$(grep -F "The word file L_n.txt is in none of these folders:" listing.txt | head -n1)
[ -n "$detail" ] || fail "the dialog did not say where it looked"
named=$(grep -oE '\\n/nq[0-9]+' <<< "$detail" | wc -l)
summary=$(grep -oE 'and [0-9,]+ more folders' <<< "$detail")
echo "named $named of the data folders, then \"$summary\""
[ "$named" -le 20 ] && [ "$named" -ge 10 ] || fail "the dialog named $named data folders"
[ -n "$summary" ] || fail "the dialog did not count the folders it did not name"
echo "PASS"
