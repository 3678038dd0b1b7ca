#!/usr/bin/python3
"""Runs the installed Orca as /usr/bin/orca does, with its full debug log in LOG-FILE,
written out as it goes.

  orca_run.py LOG-FILE

/usr/bin/orca refuses to start while any other Orca of the same user runs, in whatever
session, and with --replace kills every one of them; a test's screen reader lives in a
session of its own and must neither stop nor be stopped by another.
"""
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
# Line by line, so that a test can follow what Orca says while it speaks.
debug.debugFile = open(sys.argv[1], "w", buffering=1)

import gi  # noqa: E402

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk  # noqa: E402

if Gdk.Display.get_default() is None:
    print("no display for Orca", file=sys.stderr)
    sys.exit(1)

from orca import orca  # noqa: E402

# Orca 48 renamed its settings calls; Orca 43 has the old names.
if hasattr(orca, "getSettingsManager"):
    manager = orca.getSettingsManager()
    prefs_dir = manager.getPrefsDir
else:
    from orca import settings_manager

    manager = settings_manager.get_manager()
    prefs_dir = manager.get_prefs_dir
manager.activate(None, {})
sys.path.insert(0, prefs_dir())
sys.exit(orca.main())
