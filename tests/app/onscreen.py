#!/usr/bin/python3
# Debian's own python3: python3-pyatspi is installed for it.
"""Check through AT-SPI that every control of every window of a running program can be
seen on the screen.

Each window shown must lie on the screen, and every control in it (buttons, boxes, fields,
labels, scroll bars, the menu bar and its items) must lie wholly inside the screen and
inside every object it is drawn in (a scrolled client area's viewport, the window), with
the window's scroll bars as shown, at their start or at their end. Prints each window's
place, then "FAIL: ..." for each control that can never be seen whole. Coordinates are the ones AT-SPI
gives: device-independent pixels, the screen's size divided by the scale factor.

Usage: onscreen.py SCREEN-WIDTH SCREEN-HEIGHT [--windows N] [--timeout SECONDS]
Exit status: 0 all seen, 1 a control is not, or fewer than N windows are shown in time.
"""

import argparse
import sys
import time

import pyatspi

from accessible_tree import find_app, role_name

CONTROLS = {
    "push button", "radio button", "check box", "text", "label", "scroll bar", "menu bar",
    "menu item", "document text", "document frame", "paragraph", "entry", "password text",
}
SLACK = 1  # fractional scale factors round positions and sizes by up to a pixel


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def rect(node):
    try:
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return None
    return (e.x, e.y, e.width, e.height)


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return (x >= ox - SLACK and y >= oy - SLACK and x + w <= ox + ow + SLACK
            and y + h <= oy + oh + SLACK)


def windows(app):
    found = []
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        # Every object at the top is a window, whatever its role.
        if w is not None and showing(w):
            found.append(w)
    return found


def controls(node, ancestors=()):
    """(control, the objects it is drawn in) for every control shown below node."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None or not showing(child):
            continue
        r = rect(child)
        if r is None or r[2] <= 0 or r[3] <= 0:
            continue
        if role_name(child) in CONTROLS:
            yield child, ancestors
        yield from controls(child, ancestors + (child,))


def scroll_bars(window):
    bars = []
    for node, _ in controls(window):
        if role_name(node) == "scroll bar":
            try:
                bars.append(node.queryValue())
            except NotImplementedError:
                pass
    return bars


def label(node):
    return f'{role_name(node)} "{node.name}"'


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("width", type=float)
    parser.add_argument("height", type=float)
    parser.add_argument("--windows", type=int, default=1, help="how many must be shown")
    parser.add_argument("--timeout", type=float, default=20.0)
    parser.add_argument("--app", default="quorble")
    args = parser.parse_args()
    screen = (0, 0, args.width, args.height)

    deadline = time.monotonic() + args.timeout
    app = find_app(args.app, deadline)
    if app is None:
        print(f"FAIL: no application {args.app!r} on the accessibility bus")
        return 1
    while len(windows(app)) < args.windows and time.monotonic() <= deadline:
        time.sleep(0.2)
    shown = windows(app)
    if len(shown) < args.windows:
        print(f"FAIL: {len(shown)} windows shown, {args.windows} expected")
        return 1

    failed = False
    for window in shown:
        frame = rect(window)
        print(f'{label(window)}: {frame[0]},{frame[1]} {frame[2]}x{frame[3]}')
        if not inside(frame, screen):
            print(f"FAIL: {label(window)} runs off the screen")
            failed = True
        # Every control seen whole at some scroll position: as shown, all bars at their
        # start, then all at their end (a client area is scrolled by one bar at most each
        # way); then back as shown.
        bars = scroll_bars(window)
        shown_at = [bar.currentValue for bar in bars]
        seen, cut = set(), {}
        for position in ("as shown", "start", "end"):
            for bar in bars:
                if position == "start":
                    bar.currentValue = bar.minimumValue
                elif position == "end":
                    bar.currentValue = bar.maximumValue
            if bars and position != "as shown":
                time.sleep(0.3)
            for node, ancestors in controls(window, (window,)):
                key = (role_name(node), node.name, node.getIndexInParent(),
                       tuple(a.getIndexInParent() for a in ancestors))
                r = rect(node)
                if inside(r, screen) and all(inside(r, rect(a)) for a in ancestors
                                             if rect(a) is not None):
                    seen.add(key)
                else:
                    cut[key] = (node, r)
        for key, (node, r) in cut.items():
            if key not in seen:
                print(f"FAIL: {label(node)} at {r[0]},{r[1]} {r[2]}x{r[3]} in {label(window)}"
                      " is never wholly on the screen")
                failed = True
        for bar, value in zip(bars, shown_at):
            bar.currentValue = value
        if bars:
            time.sleep(0.3)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
