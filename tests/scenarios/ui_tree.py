#!/usr/bin/python3
"""Prints what a screen reader sees of the running program: one line per
object on show, as

    WINDOW <tab> ROLE/ROLE/... <tab> NAME <tab> X Y W H <tab> STATES

(the window's title, the roles from the window down, the accessible name,
the extents on the screen, and which of enabled, checked, focused hold). The scenarios read texts this way: status
lines, labels and message boxes, as a player reads them off the screen.

Usage: ui_tree.py APPLICATION_NAME
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# A program busy in the computer's pause answers late; a new one may need
# seconds for its first answer.
Atspi.set_timeout(5000, -1)


STATES = [("enabled", Atspi.StateType.ENABLED), ("checked", Atspi.StateType.CHECKED),
          ("focused", Atspi.StateType.FOCUSED)]


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def walk(obj, window, roles, out):
    try:
        states = obj.get_state_set()
        if not states.contains(Atspi.StateType.SHOWING):
            return
        role = obj.get_role_name().replace(" ", "_")
        name = clean(obj.get_name())
        box = obj.get_extents(Atspi.CoordType.SCREEN)
        path = roles + [role]
        flags = ",".join(word for word, state in STATES if states.contains(state))
        out.append(f"{window}\t{'/'.join(path)}\t{name}\t{box.x} {box.y} {box.width} {box.height}\t{flags}")
        for i in range(obj.get_child_count()):
            child = obj.get_child_at_index(i)
            if child is not None:
                walk(child, window, path, out)
    except gi.repository.GLib.Error:
        pass  # gone while we looked: a box closed


def main():
    app_name = sys.argv[1]
    desktop = Atspi.get_desktop(0)
    out = []
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_name() != app_name:
            continue
        for j in range(app.get_child_count()):
            window = app.get_child_at_index(j)
            if window is not None:
                walk(window, clean(window.get_name()), [], out)
    print("\n".join(out))


if __name__ == "__main__":
    main()
