#!/usr/bin/env bash
# Installs the game as a user or packager would and plays the installed program:
#   play_installed.sh prefix CMAKE BUILD_DIR LISTING-SCRIPT APP_ID
#       cmake --install BUILD_DIR into a scratch prefix
#   play_installed.sh deb DEB_DIR LISTING-SCRIPT APP_ID
#       the one package in DEB_DIR unpacked with dpkg-deb -x into a scratch root
# Under a virtual X server with its own session D-Bus and accessibility bus, the installed
# program is started from an empty folder, with a home of its own and data folders that
# hold no word lists, so that it can only find the lists it was installed with. Start is
# pressed through AT-SPI, as a screen reader would. Then:
#   - the word field shows a masked word of a length found in the installed L_n.txt, and
#     the label reads "Word to guess [N]" with N the words in that file;
#   - the window's WM_CLASS (xprop) is the desktop entry's StartupWMClass;
#   - a list in $XDG_DATA_HOME/quorble/words replaces the installed one;
#   - on a Luxembourgish desktop (LANGUAGE=lb) the installed program speaks Luxembourgish:
#     its translations travel inside it;
#   - with the installed lists removed, Start shows the error dialog naming the file and
#     every folder searched, in order.
# Skipped (77) without Xvfb, D-Bus, at-spi2-core, python3-pyatspi, xprop, xdotool or dpkg-deb.
set -uo pipefail
here=$(dirname "$(realpath "$0")")
. "$here/../atspi_session.sh"

if [ "${1:-}" != "--inside" ]; then
  if [ "${1:-}" = deb ]; then atspi_require xprop xdotool dpkg-deb; else atspi_require xprop xdotool; fi
  atspi_run --inside "$@"
fi
shift
atspi_begin

fail() {
  echo "FAIL: $*"
  exit 1
}

mode=$1
case $mode in
  prefix)
    cmake=$2 build=$3 listing=$(realpath "$4") app_id=$5
    prefix=$scratch/prefix
    "$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
      { cat "$scratch/install.log"; fail "cmake --install failed"; }
    program=$prefix/bin/quorble
    ;;
  deb)
    . "$here/one_deb.sh"
    deb=$(one_deb "$2") || exit $?
    listing=$(realpath "$3") app_id=$4
    dpkg-deb -x "$deb" "$scratch/root" || fail "dpkg-deb -x $deb failed"
    prefix=$scratch/root/usr
    program=$prefix/bin/quorble
    ;;
  *) fail "unknown mode '$mode'" ;;
esac
echo "installed program: $program"
[ -x "$program" ] || fail "$program is not installed"
installed_words=$prefix/share/quorble/words
[ -f "$installed_words/L_n.txt" ] || fail "$installed_words/L_n.txt is not installed"
desktop=$prefix/share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "$desktop is not installed"

# The player's own folders and the system's, empty to begin with: only the look-up from
# the program's own folder can find the installed lists.
home=$scratch/home
export HOME=$home
export XDG_DATA_HOME=$home/data
export XDG_DATA_DIRS=$scratch/system
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_DATA_HOME" "$scratch/system"
mkdir -m 700 "$XDG_RUNTIME_DIR"

game=0
# Starts the installed program in a new empty folder and presses Start (named $START, in
# the window's language $LANGUAGE, English unless set); the listing, once some object is
# named $1, is left in $scratch/listing.txt.
play() {
  game=$((game + 1))
  dir=$scratch/empty$game
  mkdir "$dir"
  (cd "$dir" && LANGUAGE=${LANGUAGE:-C} QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
     exec "$program") &
  pid=$!
  pids+=($pid)
  "$python" "$listing" --click "${START:-Start}" --wait-name "$1" >"$scratch/listing.txt" \
    2>"$scratch/listing.err"
  status=$?
  if [ $status -ne 0 ]; then
    cat "$scratch/listing.err"
    "$python" "$listing" --timeout 2
  fi
  return $status
}
stop() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}
# The word field's mask, once the listing shows it.
mask() {
  sed -n 's/^ *text | name="Word to guess" | text="\([^"]*\)" | .*/\1/p' "$scratch/listing.txt"
}
# The letter counts of the words in a list, one a line (the lists are composed UTF-8).
lengths() {
  "$python" -c 'import sys; [print(len(w)) for w in open(sys.argv[1], encoding="utf-8").read().split("\n") if w]' "$1" | sort -u
}

# 1. The installed lists.
words=$(grep -c . "$installed_words/L_n.txt")
play "Word to guess [$words]" || fail "Start did not show \"Word to guess [$words]\""
shown=$(mask)
echo "word field: \"$shown\", label: \"Word to guess [$words]\""
# Read through the screen reader's eyes: each hidden letter a blank, a hyphen of the word
# as it is.
[[ $shown =~ ^[\ -]+$ ]] || fail "the word field shows \"$shown\", not a masked word"
lengths "$installed_words/L_n.txt" | grep -Fxq "${#shown}" ||
  fail "no word of ${#shown} letters in the installed L_n.txt"

# 2. The window is the one the menu entry starts.
window=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$pid" --name 'Guess the word' | head -n1)
[ -n "$window" ] || fail "the main window did not appear"
wm_class=$(xprop -id "$window" WM_CLASS)
echo "$wm_class"
wm_class=${wm_class##*, \"}
wm_class=${wm_class%\"}
wanted=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^StartupWMClass=//p' "$desktop")
[ -n "$wanted" ] || fail "the desktop entry has no StartupWMClass"
[ "$wm_class" = "$wanted" ] || fail "WM_CLASS is \"$wm_class\", the desktop entry's StartupWMClass \"$wanted\""
stop

# 3. The player's own list wins over the installed one.
mkdir -p "$XDG_DATA_HOME/quorble/words"
printf 'Fënster\n' >"$XDG_DATA_HOME/quorble/words/L_n.txt"
play "Word to guess [1]" || fail "the list in \$XDG_DATA_HOME was not used"
[ "$(mask)" = "       " ] || fail "the word field shows \"$(mask)\" for Fënster"
stop

# 4. The same list on a Luxembourgish desktop: the installed program carries its
# translations.
LANGUAGE=lb START=Ufänken play "Wuert fir ze roden [1]" ||
  fail "the installed program does not speak Luxembourgish"
grep -qF 'name="Optioune vum Spill:"' "$scratch/listing.txt" ||
  fail "no Luxembourgish caption \"Optioune vum Spill:\""
stop
rm -r "$XDG_DATA_HOME/quorble"

# 5. Without the installed lists: the dialog names the file and every folder, in order,
# each once, though XDG_DATA_DIRS now names the installed prefix too.
rm -r "$installed_words"
export XDG_DATA_DIRS=$scratch/system:$prefix/share
program_dir=$(dirname "$program")
searched=(
  "$scratch/empty$((game + 1))"
  "$XDG_DATA_HOME/quorble/words"
  "$program_dir/words"
  "$prefix/share/quorble/words"
  "$scratch/system/quorble/words"
)
play "File not found" || fail "Start did not show the error dialog saying \"File not found\""
# The dialog's detail: a line naming the file, then the folders one a line.
detail=$(sed -n 's/.* name="\([^"]*L_n\.txt[^"]*\)" .*/\1/p' "$scratch/listing.txt" | head -n1)
[ -n "$detail" ] || fail "the error dialog does not name L_n.txt"
detail=${detail//\\n/$'\n'}
echo "error dialog: File not found"
echo "$detail"
expected=$(printf '%s\n' "${searched[@]}")
[ "$(tail -n +2 <<<"$detail")" = "$expected" ] ||
  fail "the error dialog should name these folders, in this order:"$'\n'"$expected"
stop
echo "PASS"
