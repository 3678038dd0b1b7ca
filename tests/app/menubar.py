#!/usr/bin/python3
# Debian's own python3: python3-pyatspi is installed for it.
"""Print the place of a running program's menu bar as AT-SPI gives it, "x y width height"
in device-independent pixels, once the bar is shown.

Usage: menubar.py [--app NAME] [--timeout SECONDS]
Exit status: 0 printed, 1 no menu bar shown in time.
"""

import argparse
import sys
import time

import pyatspi

from accessible_tree import find_app, walk


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", default="quorble")
    parser.add_argument("--timeout", type=float, default=20.0)
    args = parser.parse_args()
    deadline = time.monotonic() + args.timeout
    app = find_app(args.app, deadline)
    while app is not None and time.monotonic() <= deadline:
        for node in walk(app):
            if node.getRoleName() == "menu bar" and node.getState().contains(
                    pyatspi.STATE_SHOWING):
                e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if e.width > 0 and e.height > 0:
                    print(e.x, e.y, e.width, e.height)
                    return 0
        time.sleep(0.2)
    print("FAIL: no menu bar shown", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
