# Shell functions for finding windows on an X server, sourced by the screenshot scripts and
# the X tests.

# The window with its frame: the client window's ancestor just below the root. Fails,
# printing nothing, when the window is gone (xwininfo then names no parent).
frame_of() {
  local frame=$1 parent root
  root=$(xwininfo -root | awk '/Window id:/ {print $4}')
  while :; do
    parent=$(xwininfo -id "$frame" -children 2>/dev/null | awk '/Parent window id:/ {print $4}')
    [ -n "$parent" ] || return 1
    [ "$parent" = "$root" ] && break
    frame=$parent
  done
  echo "$frame"
}

# "x y width height" of a window on the screen.
geometry_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                           /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
