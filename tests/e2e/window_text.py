#!/usr/bin/python3
# The texts a screen reader reads in one window of a running program, through AT-SPI on
# the session bus of the environment: the window's own name, then every text label it
# shows and every button in brackets ("[OK]"), in the order of the window's tree, one per
# record, records separated by a NUL byte. Waits up to 20 s for the window.
#
#   window_text.py PID TITLE
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import pyatspi  # noqa: E402

# The tree walk the screen reader test uses (beside this script).
from accessibility_walk import descendants, fresh  # noqa: E402


def find_window(pid, title):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is None or app.get_process_id() != pid:
                continue
            app.set_cache_mask(Atspi.Cache.NONE)
            fresh(app)
            for j in range(app.childCount):
                w = app.getChildAtIndex(j)
                if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
                    return w
        except Exception:  # the tree changes while windows come and go
            continue
    return None


def main():
    pid, title = int(sys.argv[1]), sys.argv[2]
    end = time.monotonic() + 20
    window = None
    while window is None and time.monotonic() < end:
        window = find_window(pid, title)
        if window is None:
            time.sleep(0.2)
    if window is None:
        return 1
    texts = [window.name]
    for acc in descendants(window):
        try:
            if acc.getRole() == pyatspi.ROLE_LABEL and acc.name:
                texts.append(acc.name)
            elif acc.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                texts.append("[" + acc.name + "]")
        except Exception:
            continue
    sys.stdout.write("\0".join(texts))
    return 0


sys.exit(main())
