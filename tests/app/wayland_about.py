#!/usr/bin/python3
# Debian's own python3: python3-pyatspi is installed for it.
"""Under a Wayland compositor (weston, started with --debug), choose Help > About through
AT-SPI and check where the compositor shows the About popup: on the output, and over none
of the main window's menu bar and options.

Where each window really is comes from weston's scene graph (weston-debug scene-graph);
where each control is inside the main window comes from AT-SPI, relative to the window's
client area, in device-independent pixels (times SCALE on the output).

Usage: wayland_about.py SCALE
Exit status: 0 placed well, 1 not (or the program, the popup or the scene graph not found).
"""

import re
import subprocess
import sys
import time

import pyatspi

from accessible_tree import find_app, role_name, walk

MAIN = 'Quorble "Guess the word"'
# What the popup must leave visible: the menu bar and the game options with their labels.
OPTIONS = {
    "Game options:", "Language", "English", "French", "German", "Luxembourgish",
    "Word classes", "Nouns", "Verbs", "Adjectives", "Word length", "Minimum", "Maximum",
    "Minimum word length", "Maximum word length",
}


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def choose(app, menu, item):
    for node in walk(app):
        parent = node.parent
        if (role_name(node) == "menu item" and node.name == item and parent is not None
                and parent.parent is not None and parent.parent.name == menu):
            node.queryAction().doAction(0)
            return True
    return False


def scene_views():
    """(role, description, (x, y, width, height)) of every view, and the output's size."""
    out = subprocess.run(["weston-debug", "scene-graph"], capture_output=True, text=True,
                         timeout=10).stdout
    output = re.search(r"Output 0 .*?\n\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)",
                       out, re.S)
    views = []
    for m in re.finditer(r"View \d+ \(role ([^,]+), PID \d+, surface ID \d+, (.*?), 0x[0-9a-f]+\):"
                         r"\n\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)", out):
        x1, y1, x2, y2 = (int(v) for v in m.groups()[2:])
        views.append((m.group(1), m.group(2), (x1, y1, x2 - x1, y2 - y1)))
    size = None
    if output:
        x1, y1, x2, y2 = (int(v) for v in output.groups())
        size = (x1, y1, x2 - x1, y2 - y1)
    return views, size


def overlap(a, b):
    return (a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3]
            and b[1] < a[1] + a[3])


def inside(inner, outer):
    return (inner[0] >= outer[0] and inner[1] >= outer[1]
            and inner[0] + inner[2] <= outer[0] + outer[2]
            and inner[1] + inner[3] <= outer[1] + outer[3])


def fmt(r):
    return f"{r[0]},{r[1]} {r[2]}x{r[3]}"


def main():
    scale = float(sys.argv[1])
    deadline = time.monotonic() + 20
    app = find_app("quorble", deadline)
    if app is None:
        print("FAIL: the program is not on the accessibility bus")
        return 1
    main_frame = next((w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                       if w is not None and w.name == MAIN), None)
    if main_frame is None or not choose(app, "Help", "About"):
        print("FAIL: no main window with Help > About")
        return 1

    popup = toplevel = None
    while time.monotonic() <= deadline:
        views, screen = scene_views()
        popup = next((v for v in views if v[0] == "xdg_popup"), None)
        toplevel = next((v for v in views if v[0] == "xdg_toplevel" and MAIN in v[1]), None)
        if popup and toplevel and screen:
            break
        time.sleep(0.3)
    if not (popup and toplevel and screen):
        print("FAIL: the scene graph shows no About popup beside the main window")
        return 1
    popup, toplevel = popup[2], toplevel[2]

    # The client area in the main window's surface: the decoration's border is as wide at
    # the sides as at the bottom, the title bar above takes the rest.
    cx, cy, cw, ch = extents(main_frame)
    cw, ch = round(cw * scale), round(ch * scale)
    border = (toplevel[2] - cw) // 2
    origin = (toplevel[0] + border, toplevel[1] + toplevel[3] - ch - border)
    print(f"output {fmt(screen)}; main window {fmt(toplevel)}, client area at "
          f"{origin[0]},{origin[1]} {cw}x{ch}; About popup {fmt(popup)}")

    failed = False
    if not inside(popup, screen):
        print("FAIL: the About popup runs off the output")
        failed = True
    found = set()
    for node in walk(main_frame):
        role = role_name(node)
        if not showing(node) or not (role == "menu bar" or node.name in OPTIONS):
            continue
        x, y, w, h = extents(node)
        real = (origin[0] + round((x - cx) * scale), origin[1] + round((y - cy) * scale),
                round(w * scale), round(h * scale))
        found.add("menu bar" if role == "menu bar" else node.name)
        if overlap(real, popup):
            print(f'FAIL: the About popup covers {role} "{node.name}" at {fmt(real)}')
            failed = True
    missing = (OPTIONS | {"menu bar"}) - found
    if missing:
        print(f"FAIL: not found in the main window: {sorted(missing)}")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
