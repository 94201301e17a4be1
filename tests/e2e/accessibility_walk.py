#!/usr/bin/python3
# What a screen reader hears of Fablewick, read through AT-SPI as a screen reader reads
# it: runs the program (on the X server of DISPLAY, under the session bus it is started
# in), walks the intro, the menu, a whole telling, the naming, the playback and the
# typing screens, checks the names, roles, states and actions of the buttons, and
# presses them through AT-SPI alone. Prints one line per check; "FAIL" lines and the
# exit code tell what went wrong.
#
#   accessibility_walk.py PROGRAM
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import pyatspi  # noqa: E402

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def wait_for(test, seconds=30, step=0.2):
    end = time.monotonic() + seconds
    while True:
        try:
            got = test()
        except Exception:  # the tree changes under our feet while a screen opens
            got = None
        if got:
            return got
        if time.monotonic() > end:
            return None
        time.sleep(step)


def fresh(acc):
    try:
        acc.clear_cache()
    except Exception:
        pass
    return acc


def states(acc):
    return fresh(acc).getState()


def showing(acc):
    s = states(acc)
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def descendants(acc):
    fresh(acc)
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def the_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        except Exception:
            continue
    return None


def buttons(app, only_showing=True):
    found = []
    for acc in descendants(app):
        try:
            if acc.getRole() == pyatspi.ROLE_PUSH_BUTTON and (not only_showing or showing(acc)):
                found.append(acc)
        except Exception:
            continue
    return found


def button(app, name, seconds=30):
    return wait_for(lambda: next((b for b in buttons(app) if b.name == name), None), seconds)


def window(app, title, seconds=30):
    def find():
        fresh(app)
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name == title and showing(w):
                return w
        return None

    return wait_for(find, seconds)


def action_names(acc):
    action = acc.queryAction()
    return [action.getName(i).lower() for i in range(action.nActions)]


def press(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            return action.doAction(i)
    return False


def choose(listing, name):
    """Chooses a row of a list as a screen reader does: its toggle (select) action."""
    fresh(listing)
    for i in range(listing.childCount):
        item = listing.getChildAtIndex(i)
        if item is not None and item.name == name:
            action = item.queryAction()
            for j in range(action.nActions):
                if action.getName(j).lower() == "toggle":
                    return check(action.doAction(j), "choosing %r in a list through AT-SPI" % name)
    return check(False, "a list row %r to choose" % name)


def check_button(acc, name):
    """A real push button: its role, the name given, focusable, with a press action."""
    check(acc is not None, "a push button named %r shows" % name)
    if acc is None:
        return False
    check(acc.getRole() == pyatspi.ROLE_PUSH_BUTTON, "%r has the push-button role" % name)
    check(states(acc).contains(pyatspi.STATE_FOCUSABLE), "%r takes the focus" % name)
    check("press" in action_names(acc), "%r has a press action" % name)
    return True


def press_named(app, name, seconds=30):
    acc = button(app, name, seconds)
    if not check_button(acc, name):
        return False
    return check(press(acc), "pressing %r through AT-SPI" % name)


def showing_of_role(root, role):
    found = []
    for acc in descendants(root):
        try:
            if acc.getRole() == role and showing(acc):
                found.append(acc)
        except Exception:
            continue
    return found


def named(root, role, name, seconds=20):
    """A showing control of the role with exactly that name."""
    return wait_for(lambda: next((a for a in showing_of_role(root, role) if a.name == name), None), seconds)


def names_are_words(app, screen):
    """No showing button is known only by a program name such as imgListenUP."""
    for b in buttons(app):
        check(b.name != "" and not b.name.startswith(("img", "cmd", "lbl", "Label", "Image")),
              "%s: button named %r in words" % (screen, b.name))


def controls_are_named(root, screen):
    """Every showing control that takes the focus is read by a name in words."""
    for acc in descendants(root):
        try:
            if not (showing(acc) and states(acc).contains(pyatspi.STATE_FOCUSABLE)):
                continue
            role = acc.getRoleName()
            name = acc.name
        except Exception:
            continue
        check(name.strip() != "" and not name.startswith(("img", "cmd", "lbl", "Label", "Image", "Command")),
              "%s: the %s is named in words (%r)" % (screen, role, name))


def forget_old_bus():
    # The accessibility bus launcher leaves its address on the X server's root window; a
    # run that has ended leaves one nobody answers, which would hide this run's bus.
    subprocess.run(["xprop", "-root", "-remove", "AT_SPI_BUS"], check=False)


def main():
    program = sys.argv[1]
    forget_old_bus()
    # This session's accessibility bus runs before the program looks for it.
    pyatspi.Registry.getDesktop(0)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    proc = subprocess.Popen([program], cwd=os.path.dirname(program), env=env)
    try:
        walk(proc)
    finally:
        if proc.poll() is None:
            time.sleep(0.5)
        if proc.poll() is None:
            proc.kill()
            check(False, "the program ended when Finished was pressed")
        proc.wait()
    forget_old_bus()
    print("%d failures" % len(failures))
    return 1 if failures else 0


def walk(proc):
    app = wait_for(lambda: the_app(proc.pid), 40)
    if not check(app is not None, "the program is on the accessibility bus"):
        return

    # The intro: one button starts.
    check(window(app, "Fablewick") is not None, "the intro shows")
    press_named(app, "Start")

    # The menu.
    menu = window(app, "Fablewick - Main menu")
    check(menu is not None, "the menu shows")
    for name in ("Start telling", "Listen", "Type", "Check the microphone", "Finished", "Options",
                 "Organise pictures", "Story ideas"):
        check_button(button(app, name), name)
    names_are_words(app, "menu")
    if menu is not None:
        controls_are_named(menu, "menu")
    check(menu is not None and not showing_of_role(menu, pyatspi.ROLE_IMAGE),
          "the menu's frames and background are not read out")
    first = button(app, "Start telling")
    check(first is not None and wait_for(lambda: states(first).contains(pyatspi.STATE_FOCUSED), 10) is not None,
          "with keyboard support the menu starts on Start telling")

    # The microphone check, over the menu; Escape closes it.
    press_named(app, "Check the microphone")
    mic = window(app, "Check your microphone")
    check(mic is not None, "the microphone check shows, named by its title")
    if mic is not None:
        for name in ("Check speakers", "Record", "Play"):
            check_button(named(mic, pyatspi.ROLE_PUSH_BUTTON, name), name)
        controls_are_named(mic, "microphone check")
        subprocess.run(["xdotool", "key", "Escape"], check=False)
        check(wait_for(lambda: not showing(mic), 10) is not None, "Escape closes the microphone check")

    # A whole telling.
    press_named(app, "Start telling")
    telling = window(app, "Here's where you tell your story")
    check(telling is not None, "the telling screen shows")
    for name in ("OK", "Go back"):
        check_button(button(app, name), name)
    sets = named(telling, pyatspi.ROLE_LIST, "Choose pictures for your story")
    check(sets is not None, "the list of picture sets shows, named by its heading")
    if sets is not None:
        choose(sets, "Seaside")
    press_named(app, "OK")
    start = button(app, "Start telling your story")
    check_button(start, "Start telling your story")
    check(start is not None and wait_for(lambda: states(start).contains(pyatspi.STATE_FOCUSED), 10) is not None,
          "the start message takes the focus as it appears (it is read out)")
    check(button(app, "OK", 1) is None and button(app, "Go back", 1) is None,
          "the hidden set panel's buttons are not reported as showing")
    check(not any(showing(a) for a in descendants(telling) if a.getRole() == pyatspi.ROLE_LIST),
          "the hidden set list is not reported as showing")
    check(not any(showing(a) for a in descendants(telling) if a.getRole() == pyatspi.ROLE_LIST_ITEM),
          "the hidden set list's sets (Seaside) are not reported as showing")
    check_button(button(app, "End now"), "End now")
    controls_are_named(telling, "telling")
    check(button(app, "Let endings come now", 1) is None, "the teacher's hidden shortcut is no button")
    press(start)

    nxt = button(app, "Next picture", 30)
    check_button(nxt, "Next picture")
    check(nxt is not None and wait_for(lambda: states(nxt).contains(pyatspi.STATE_FOCUSED), 10) is not None,
          "the next-picture message takes the focus as it appears (it is read out)")
    check_button(button(app, "Pause"), "Pause")
    press(nxt)
    thumbs = wait_for(lambda: [b for b in buttons(app) if b.name.startswith("Picture ")] or None, 20) or []
    names = sorted(b.name for b in thumbs)
    words = ("boat", "crab", "gull", "the castle", "a big tree", "rocket")
    check(len(names) == 3 and all(n.startswith("Picture %d of 3: " % (i + 1)) and n.split(": ", 1)[1] in words
                                  for i, n in enumerate(names)),
          "thumbnails named after their pictures: %s" % names)
    for t in thumbs:
        check_button(t, t.name)
    if thumbs:
        check(press(thumbs[0]), "taking a thumbnail through AT-SPI")
        check(wait_for(lambda: not any(b.name.startswith("Picture ") for b in buttons(app)), 10) is not None,
              "the thumbnails are gone once one is taken")

    press_named(app, "End now")
    check(window(app, "Stop recording?") is not None, "the Stop question shows, named by its title")
    no = button(app, "No")
    check(no is not None and wait_for(lambda: states(no).contains(pyatspi.STATE_FOCUSED), 10) is not None,
          "the Stop question starts on No")
    press_named(app, "Yes")

    # Naming.
    naming = window(app, "Fablewick")
    check(naming is not None, "the naming screen shows")
    box = named(naming, pyatspi.ROLE_TEXT, "Give your story a name")
    check(box is not None, "the name box shows, named by the words above it")
    if box is not None:
        box.queryEditableText().setTextContents("Sea tale")
    press_named(app, "Finished, save my story")

    # Playback.
    playback = window(app, "Play your story")
    check(playback is not None, "the playback screen opens on the new story")
    for name in ("Play", "Pause", "Stop", "Finished, back to the menu"):
        check_button(button(app, name), name)
    check(button(app, "OK", 1) is None, "the hidden story chooser is not reported as showing")
    check(not any(showing(a) for a in descendants(playback) if a.getRole() == pyatspi.ROLE_LIST_ITEM),
          "the hidden story chooser's stories are not reported as showing")
    check(named(playback, pyatspi.ROLE_IMAGE, "Picture 1 of 2") is not None,
          "the story's picture is read as which picture of the story it is")
    check(named(playback, pyatspi.ROLE_SLIDER, "Volume") is not None, "the volume slider has a name")
    pictures = [a.name for a in showing_of_role(playback, pyatspi.ROLE_IMAGE)]
    check(all(pictures), "every picture read out has a name (the background is not read out): %s" % pictures)
    names_are_words(app, "playback")
    controls_are_named(playback, "playback")
    press_named(app, "Play")
    time.sleep(1)
    press_named(app, "Stop")
    press_named(app, "Finished, back to the menu")

    # Typing.
    check(window(app, "Fablewick - Main menu") is not None, "the menu comes back")
    press_named(app, "Type")
    typing = window(app, "Type your story")
    check(typing is not None, "the typing screen shows")
    stories = named(typing, pyatspi.ROLE_LIST, "Choose a story to type")
    check(stories is not None, "the list of stories shows, named by its heading")
    if stories is not None:
        check(stories.childCount >= 1 and "Sea tale" in [stories.getChildAtIndex(i).name
                                                           for i in range(stories.childCount)],
              "the new story is listed")
        choose(stories, "Sea tale")
    press_named(app, "OK")
    for name in ("Back 20 seconds", "Back 10 seconds", "Pause and back 5 seconds", "Play", "Stop", "Copy",
                 "Save", "Print", "Finished, back to the menu"):
        check_button(button(app, name), name)
    check(named(typing, pyatspi.ROLE_TEXT, "Type your story here") is not None, "the typing area has a name")
    check(button(app, "Go back", 1) is None, "the hidden story chooser is not reported as showing")
    names_are_words(app, "typing")
    controls_are_named(typing, "typing")
    press_named(app, "Finished, back to the menu")

    check(window(app, "Fablewick - Main menu") is not None, "the menu comes back")
    press_named(app, "Finished")
    check(wait_for(lambda: proc.poll() is not None, 20) is not None, "the program ends")


if __name__ == "__main__":
    sys.exit(main())
