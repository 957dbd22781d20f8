# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen-reader tests share: the program started on the accessibility bus, its objects
found as a screen reader finds them, keys sent through the registry, and what the reader says.

Import it only on a display and a D-Bus session of the test's own (see screen_reader_test.sh).
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

WAIT_SECONDS = 20
# How long the focus stays before a step is taken to be over.
SETTLE_SECONDS = 0.05
KEY_LEFT, KEY_UP, KEY_RIGHT, KEY_DOWN = 0xFF51, 0xFF52, 0xFF53, 0xFF54
KEY_TAB, KEY_RETURN, KEY_ESCAPE, KEY_SPACE = 0xFF09, 0xFF0D, 0xFF1B, 0x20
KEY_F2, KEY_F3, KEY_F4 = 0xFFBF, 0xFFC0, 0xFFC1
# X keysyms of the Cyrillic small letters a blind solver types.
CYRILLIC = {"а": 0x6C1, "и": 0x6C9, "к": 0x6CB, "о": 0x6CF, "р": 0x6D2, "т": 0x6D4}

failures = []


def check(what, seen, expected):
    if seen == expected:
        print(f"ok: {what}")
    else:
        print(f"FAIL: {what}\n  heard:    {seen!r}\n  expected: {expected!r}", file=sys.stderr)
        failures.append(what)


def finish():
    if failures:
        raise SystemExit(f"{len(failures)} check(s) failed")


def turn_screen_reader_on():
    # What a screen reader does when it starts: toolkits then expose their widgets.
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, -1, None)


turn_screen_reader_on()
import pyatspi  # noqa: E402  (after the flag, so that the registry is started for it)


def spin():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass
    time.sleep(0.005)


def wait_for(what, found):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        spin()
        try:
            result = found()
        except Exception:  # an object can go away while it is read
            result = None
        if result:
            return result
    raise SystemExit(f"FAIL: no {what} within {WAIT_SECONDS} s")


def find(root, matches, depth=0):
    if root is None:
        return None
    if matches(root):
        return root
    if depth < 4:
        for index in range(root.childCount):
            child = find(root.getChildAtIndex(index), matches, depth + 1)
            if child is not None:
                return child
    return None


def named(root, role, name):
    return find(root, lambda o: o.getRoleName() == role and o.name == name)


def act(control, name):
    action = control.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index(name))


def press(control):
    act(control, "Press")


def is_focused(control):
    return control.getState().contains(pyatspi.STATE_FOCUSED)


def activate(window):
    """Makes the window the active one, as a window manager does when it opens; the display has
    none, and a click on it stands in: on the window's own face, below its clue boxes."""
    extents = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(extents.x + extents.width - 20, extents.y + extents.height - 10, "b1c")
    wait_for("the window active", lambda: window.getState().contains(pyatspi.STATE_ACTIVE))


def program_application():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "krossvord" and application.childCount:
            return application
    return None


class Program:
    """The program from FOLDER on the display, its start-up notice dismissed."""

    def __init__(self, folder):
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([os.path.join(folder, "krossvord")], env=environment)

    def started(self):
        if self.process.poll() is not None:
            raise SystemExit(f"FAIL: the program ended at start-up with code {self.process.returncode}")
        return program_application()

    def main_window(self):
        self.application = wait_for("program on the accessibility bus", self.started)
        press(wait_for("OK of the start-up notice", lambda: named(self.application, "push button", "OK")))
        # The window is on the bus from its making, and shown only once the notice is gone.
        window = wait_for("main window", lambda: find(self.application, lambda o: o.name == "Кроссворд" and o.childCount > 300
                                                      and o.getState().contains(pyatspi.STATE_SHOWING)))
        activate(window)
        return window

    def open_stored_puzzle(self, window):
        """Presses «Открыть» and waits for the puzzle on the grid: the press is a click Qt animates,
        so it lands a moment later."""
        press(named(window, "push button", "Открыть"))
        wait_for("the stored puzzle on the grid",
                 lambda: find(window, lambda o: o.name.startswith("Клетка: строка 1, столбец 1, буква К")))

    def solve_stored_puzzle(self, listener):
        """The window, the stored puzzle on it and guess mode on, as a solver begins; the start-up's
        focus events forgotten."""
        window = self.main_window()
        listener.forget_start_up()
        self.open_stored_puzzle(window)
        act(named(window, "check box", "Режим отгадывания"), "Toggle")
        wait_for("guess mode", lambda: "отгадывания" in window.description)
        return window

    def alert(self):
        """The message box on screen: its title and the texts it shows."""
        alert = wait_for("message box", lambda: find(self.application, lambda o: o.getRoleName() == "alert"
                                                     and o.getState().contains(pyatspi.STATE_SHOWING)))
        texts = []

        def gather(node, depth=0):
            for index in range(node.childCount):
                child = node.getChildAtIndex(index)
                if child.getRoleName() == "label" and child.name:
                    texts.append(child.name)
                if depth < 3:
                    gather(child, depth + 1)

        gather(alert)
        return alert.name, texts

    def end(self):
        self.process.kill()
        self.process.wait()


def send_key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def send_with_control(keysym):
    control = 1 << int(pyatspi.MODIFIER_CONTROL)
    pyatspi.Registry.generateKeyboardEvent(control, None, pyatspi.KEY_LOCKMODIFIERS)
    send_key(keysym)
    pyatspi.Registry.generateKeyboardEvent(control, None, pyatspi.KEY_UNLOCKMODIFIERS)


class Listener:
    """What a screen reader speaks on focus: the name of the object that gained it, and its
    description beside it."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")

    def on_focus(self, event):
        if event.detail1 == 1:
            self.heard.append((time.monotonic(), event.source.name, event.source.description, event.source))

    def forget_start_up(self):
        """Lets the start-up's focus events (the notice's OK, the window) come in, then forgets
        them, so that a late one is not taken for a key's."""
        quiet_since = time.monotonic()
        heard = len(self.heard)
        while time.monotonic() - quiet_since < 4 * SETTLE_SECONDS:
            spin()
            if len(self.heard) != heard:
                heard = len(self.heard)
                quiet_since = time.monotonic()
        self.heard.clear()

    def after(self, send):
        """The last focus the key gave, once the focus has come and stayed for a moment: what the
        reader is left saying."""
        before = len(self.heard)
        send()
        wait_for("focus event after the key", lambda: self.heard[before:])
        while time.monotonic() - self.heard[-1][0] < SETTLE_SECONDS:
            spin()
        return self.heard[-1]

    def after_key(self, keysym):
        """The name of the object the key gave the focus to."""
        return self.after(lambda: send_key(keysym))[1]

    def name_and_description(self, keysym):
        return self.after(lambda: send_key(keysym))[1:3]
