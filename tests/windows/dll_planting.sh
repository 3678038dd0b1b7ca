#!/usr/bin/env bash
# DLLs planted beside quorble.exe and in the folder it is started from, under Wine on the X
# display $DISPLAY (with a window manager), in the scratch prefix $WINEPREFIX:
#   dll_planting.sh QUORBLE_FOLDER PLANTED.DLL CONTROL.EXE DELAY_LOADED.TXT
# QUORBLE_FOLDER is the unpacked zip's folder; PLANTED.DLL (tests/windows/planted.cpp)
# ends any process that loads it with status 77 and logs its path; CONTROL.EXE is a program
# that imports version.dll directly (resource_test.exe); DELAY_LOADED.TXT names the DLLs
# quorble.exe delay-loads, one a line (the build's, from cmake/delayload.cmake).
# Wine prefers its own system DLLs to any other; here it is told to prefer "native" ones
# for every DLL quorble.exe delay-loads, as Windows treats every DLL that is not a
# KnownDLL, so that a planted one would be taken wherever the search finds it first:
# 1. the control, with version.dll planted beside it, loads it (exit 77): the planting works;
# 2. quorble.exe, copied with those DLLs planted beside it and in its current folder,
#    shows its window, loads some of those DLLs (Wine's log of loaded DLLs) from the system
#    folder only, never a planted one, and ends with Game > Exit, status 0.
# What Wine cannot show: Windows' KnownDLLs (it loads its own DLLs for those anyway), and
# version.dll and uxtheme.dll for quorble.exe: Wine's own user32.dll loads them while it
# starts, before the program's entry point, by Wine's search order (from the program's
# folder when told to prefer native DLLs); that is Wine's doing, not the program's, so
# they are planted only for the control, and what Windows' own user32 does is not seen.
set -uo pipefail
source_dir=$(realpath "$1")
planted=$(realpath "$2")
control=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
. "$here/wine_common.sh"
mapfile -t delay_loaded <"$4"
[ ${#delay_loaded[@]} -gt 0 ] || fail "$4 names no DLL to plant"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/current"
cp -r "$source_dir/." "$work/program/"
cp "$control" "$work/program/"
overrides=$(IFS=,; echo "${delay_loaded[*]}")=n,b
win() { "$wine_run" winepath -w "$1" 2>/dev/null; }
export QUORBLE_PLANTED_LOG
QUORBLE_PLANTED_LOG=$(win "$work")\\planted.log

# --- 1. The control -------------------------------------------------------------------------
cp "$planted" "$work/program/version.dll"
(cd "$work/current" && QUORBLE_WINEDLLOVERRIDES=$overrides "$wine_run" "$(win "$work/program/$(basename "$control")")" >/dev/null 2>&1)
status=$?
[ $status -eq 77 ] && grep -qi 'program\\version.dll' "$work/planted.log" ||
  fail "the control did not load the version.dll planted beside it (status $status); the test would show nothing"
echo "control: $(basename "$control") loaded the version.dll planted beside it: $(tr -d '\r' <"$work/planted.log")"
rm -f "$work/planted.log" "$work/program/version.dll"
for dll in "${delay_loaded[@]}"; do
  [ "$dll" = version ] || [ "$dll" = uxtheme ] && continue
  cp "$planted" "$work/program/$dll.dll"
  cp "$planted" "$work/current/$dll.dll"
done

# --- 2. quorble.exe -------------------------------------------------------------------------
(cd "$work/current" && QUORBLE_WINEDLLOVERRIDES=$overrides QUORBLE_WINEDEBUG=+loaddll \
  exec "$wine_run" "$(win "$work/program/quorble.exe")" 2>"$work/loaddll.log") &
pid=$!
window=
for _ in $(seq 1 60); do
  window=$(xdotool search --onlyvisible --name 'Guess the word' 2>/dev/null | head -n1)
  [ -n "$window" ] || ! kill -0 "$pid" 2>/dev/null && break
  sleep 1
done
if [ -z "$window" ]; then
  kill -0 "$pid" 2>/dev/null && kill "$pid"
  wait "$pid"
  status=$?
  [ -f "$work/planted.log" ] && fail "quorble.exe loaded a planted DLL: $(cat "$work/planted.log") (status $status)"
  fail "quorble.exe showed no window (status $status)"
fi
xdotool windowactivate --sync "$window" >/dev/null 2>&1
sleep 2
exit_by_menu "$window" "$pid"
status=$?
[ -f "$work/planted.log" ] && fail "quorble.exe loaded a planted DLL: $(cat "$work/planted.log")"
[ "$status" -eq 0 ] || { kill "$pid" 2>/dev/null; fail "quorble.exe ended with status $status"; }
# Wine's lines: Loaded L"C:\\windows\\system32\\uxtheme.dll" at ...: builtin
loaded=$(tr -d '\r' <"$work/loaddll.log" | grep -o 'Loaded L"[^"]*"' | sed 's/^Loaded L"//; s/"$//')
from_system=()
for dll in "${delay_loaded[@]}"; do
  where=$(printf '%s\n' "$loaded" | grep -i "\\\\$dll\\.dll$" | head -n1)
  [ -z "$where" ] && continue
  [[ ${where,,} == 'c:\\windows\\system32\\'* ]] || fail "quorble.exe loaded $dll.dll from $where"
  from_system+=("$dll")
done
[ ${#from_system[@]} -gt 0 ] || fail "Wine's log names none of the delay-loaded DLLs: the test saw nothing"
echo "quorble.exe with $((${#delay_loaded[@]} - 2)) DLLs planted beside it and in its current folder: none loaded;"
echo "  delay-loaded and taken from C:\\windows\\system32: ${from_system[*]}; Game > Exit, status 0"
