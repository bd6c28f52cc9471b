"""Plays a whole game against the computer through the accessible tree, as
a screen reader's user would: New Game, the name typed into the prompt,
every line found by its name and drawn by its action, the scores and the
status line read back after each move, and the winner's box closed.

Qt 6.4 answers an action only once it returns, so an action that opens a
modal window (the prompt, the winner's box) gets no answer: such calls are
made with a short timeout and the window is then looked for."""
import re
import sys
import time
import warnings

import gi

# Debian 12's bindings mark the plain calls used here deprecated in favour
# of per-interface objects; they work the same.
warnings.simplefilter("ignore", DeprecationWarning)

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

LONG_MS = 5000   # a new application's calls may block for seconds
SHORT_MS = 1000


def fail(text):
    print("FAILED: " + text)
    print("heard: %s" % [(t, x) for t, _, x in heard[-12:]])
    sys.exit(1)


# What the program told, as a screen reader hears it: (event type, the
# object, the event's text), gathered while the tests wait.
heard = []


def hear(event):
    # The new text as the object says it now (the event's own copy is not
    # reachable through these bindings).
    try:
        text = event.source.get_description() if event.type.endswith("description") else event.source.get_name()
    except GLib.Error:
        text = None
    heard.append((event.type, event.source, text))


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def until(what, probe, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        pump()
        try:
            found = probe()
        except GLib.Error:
            found = None   # the program is busy (the computer's pause)
        if found:
            return found
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def children(obj):
    return [obj.get_child_at_index(i) for i in range(obj.get_child_count())]


def find(obj, test, depth=8):
    """The first object under obj (breadth first) for which test holds."""
    level = [obj]
    for _ in range(depth):
        below = []
        for o in level:
            for c in children(o):
                if c is None:
                    continue
                if test(c):
                    return c
                below.append(c)
        level = below
    return None


def role(obj):
    return obj.get_role_name()


def named(role_name, name):
    return lambda o: role(o) == role_name and o.get_name() == name


def press(obj, wait_ms=LONG_MS):
    names = [obj.get_action_name(i) for i in range(obj.get_n_actions())]
    if "Press" not in names:
        fail("%r offers no Press action (%s)" % (obj.get_name(), names))
    Atspi.set_timeout(wait_ms, -1)
    try:
        obj.do_action(names.index("Press"))
    except GLib.Error:
        pass   # a modal window opened, or the computer is still thinking
    finally:
        Atspi.set_timeout(LONG_MS, -1)


def boxes_in(text):
    m = re.search(r", (\d+) box", text)
    if not m:
        fail("no score in %r" % text)
    return int(m.group(1))


def main():
    Atspi.set_timeout(LONG_MS, -1)
    listener = Atspi.EventListener.new(hear)
    for kind in ("object:property-change:accessible-name", "object:property-change:accessible-description",
                 "object:state-changed:focused"):
        listener.register(kind)
    desktop = Atspi.get_desktop(0)
    app = until("the program on the accessibility bus", lambda: next(
        (a for a in children(desktop) if a and a.get_name() == "Tessary"), None))
    # Always ask the program itself, never a cached answer.
    app.set_cache_mask(Atspi.Cache.NONE)
    main_window = until("the main window", lambda: find(app, named("frame", "Tessary"), 1))
    field = until("the play field", lambda: find(main_window, lambda o: o.get_name() == "Play field"))
    status = until("the status line", lambda: find(main_window, lambda o: o.get_description() == "Status line"))
    scores = [until("a score", lambda n=n: find(main_window, named("label", n)))
              for n in ("First player's score", "Second player's score")]

    press(find(main_window, named("push button", "New Game")), SHORT_MS)
    prompt = until("the name prompt", lambda: find(app, named("dialog", "Enter a Name for Player 1"), 1))
    entry = until("the prompt's entry", lambda: find(prompt, lambda o: role(o) == "text"))
    if entry.get_name() != "Player 1's Name:":
        fail("the name entry is called %r" % entry.get_name())
    entry.get_editable_text_iface().set_text_contents("Ann")
    press(find(prompt, named("push button", "OK")), SHORT_MS)
    until("Ann's first turn", lambda: status.get_name() == "Ann's Turn" and field.get_child_count() == 85)
    first_line = "line from dot (1, 1) to dot (2, 1)"

    def cursor_line_focused():
        # The event, or (when the window manager gave the window the keyboard
        # before anyone listened, as on a busy machine) the line's own state.
        if any(t.startswith("object:state-changed:focused") and text and text.startswith(first_line)
               for t, _, text in heard):
            return True
        return any(o.get_name().startswith(first_line)
                   and o.get_state_set().contains(Atspi.StateType.FOCUSED) for o in children(field))
    until("the focus on the cursor's line", cursor_line_focused, 60)

    moves = 0
    told = [0]
    winner_box = None
    while winner_box is None:
        items = children(field)
        lines = [o for o in items if role(o) == "push button"]
        if len(lines) != 60:
            fail("%d lines on a 6 x 6 board" % len(lines))
        free = [o for o in lines if o.get_name().endswith(", free")]
        if not free:
            fail("no free line, and no winner")
        line = free[len(free) // 2]
        name = line.get_name()
        del heard[:]
        press(line, SHORT_MS)
        moves += 1

        def settled():
            box = find(app, lambda o: role(o) in ("alert", "dialog") and o.get_name() == "Game Over", 1)
            if box:
                return box
            return "turn" if status.get_name() == "Ann's Turn" and field.get_child_count() == 85 else None
        outcome = until("the computer's answer", settled, 120)
        drawn = field.get_child_at_index(lines.index(line)).get_name()
        if not drawn.startswith(name[: -len(", free")] + ", drawn by Ann"):
            fail("after drawing %r it reads %r" % (name, drawn))
        until("the news of the line drawn", lambda: any(
            t == "object:property-change:accessible-name" and text == drawn for t, _, text in heard), 10)
        if outcome != "turn":
            winner_box = outcome
            break
        # A line that takes a box keeps the turn: the status line does not
        # change, and the box's own news ("taken by Ann") tells it.
        kept_turn = any(t.endswith("accessible-name") and text and text.endswith(", taken by Ann")
                        for t, o, text in heard)
        if not kept_turn and not any(text and text.endswith("'s Turn")
                                     for t, o, text in heard if t.endswith("accessible-name")):
            fail("no word of whose turn it is after %r" % drawn)
        taken = sum(1 for o in children(field) if role(o) == "label" and ", taken by " in o.get_name())
        said = sum(boxes_in(s.get_description()) for s in scores)
        if taken != said:
            fail("%d boxes taken on the board, the scores say %d" % (taken, said))
        if said != told[0]:
            if not any(t.endswith("accessible-description") and text and re.search(r", \d+ box", text)
                       for t, _, text in heard):
                fail("the score went from %d to %d untold" % (told[0], said))
            told[0] = said
        print("move %d: %s; %s; %s" % (moves, drawn, scores[0].get_description(), scores[1].get_description()))

    message = find(winner_box, lambda o: o.get_name().endswith(" is the winner!"))
    if not message:
        fail("the winner's box names no winner")
    said = message.get_name()
    print(said)
    press(find(winner_box, named("push button", "OK")), SHORT_MS)
    until("the end of the game", lambda: status.get_name() == "Game Over")
    lines = [o for o in children(field) if role(o) == "push button"]
    if any(o.get_name().endswith(", free") for o in lines):
        fail("the game ended with free lines")
    final = [boxes_in(s.get_description()) for s in scores]
    if sum(final) != 25:
        fail("the scores add up to %d" % sum(final))
    winner = said[: -len(" is the winner!")]
    leader = scores[0 if final[0] > final[1] else 1].get_description()
    if not leader.startswith(winner + ", "):
        fail("%r won, but the higher score is %r" % (winner, leader))
    print("AT-SPI game passed: %d lines drawn through their action; %s, %s"
          % (moves, scores[0].get_description(), scores[1].get_description()))


main()
