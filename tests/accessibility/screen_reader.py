"""Drives the real window under a real AT-SPI registry and checks what a screen reader hears.

Run on a display and a D-Bus session of its own (see screen_reader_test.sh):
    screen_reader.py PROGRAM_FOLDER
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

WAIT_SECONDS = 20
KEY_LEFT, KEY_RIGHT, KEY_DOWN = 0xFF51, 0xFF53, 0xFF54
KEY_CYRILLIC_SMALL_A = 0x6C1

failures = []


def check(what, seen, expected):
    if seen == expected:
        print(f"ok: {what}")
    else:
        print(f"FAIL: {what}\n  heard:    {seen!r}\n  expected: {expected!r}", file=sys.stderr)
        failures.append(what)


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
    time.sleep(0.02)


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


def program_application():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "krossvord" and application.childCount:
            return application
    return None


def named(root, role, name):
    return find(root, lambda o: o.getRoleName() == role and o.name == name)


def act(control, name):
    action = control.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index(name))


def press(control):
    act(control, "Press")


def started(program):
    if program.poll() is not None:
        raise SystemExit(f"FAIL: the program ended at start-up with code {program.returncode}")
    return True


class Listener:
    """What a screen reader speaks on focus: the name of the object that gained it."""

    def __init__(self):
        self.focused = []
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")

    def on_focus(self, event):
        if event.detail1 == 1:
            self.focused.append(event.source.name)

    def after_key(self, keysym):
        before = len(self.focused)
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        return wait_for("focus event after the key", lambda: self.focused[before:] and self.focused[-1])


def main(folder):
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([os.path.join(folder, "krossvord")], env=environment)
    try:
        listener = Listener()
        application = wait_for("program on the accessibility bus", lambda: started(program) and program_application())
        press(wait_for("OK of the start-up notice", lambda: named(application, "push button", "OK")))
        window = wait_for("main window", lambda: find(application, lambda o: o.name == "Кроссворд" and o.childCount > 300))

        check("the window describes composer mode and the first letter",
              window.description, "Режим составителя, выбрана буква А")
        press(named(window, "push button", "Открыть"))
        wait_for("the stored puzzle on the grid",
                 lambda: find(window, lambda o: o.name.startswith("Клетка: строка 1, столбец 1, буква К")))

        check("the first arrow key reads the first cell with both words that start there",
              listener.after_key(KEY_RIGHT),
              "Клетка: строка 1, столбец 1, буква К; слово 1: Домашнее животное; слово 3: Морской великан")
        check("an arrow key reads the next cell", listener.after_key(KEY_RIGHT),
              "Клетка: строка 1, столбец 2, буква О")
        check("a cell that starts a down word reads its number and clue", listener.after_key(KEY_RIGHT),
              "Клетка: строка 1, столбец 3, буква Т; слово 4: Бог грома")
        check("the down arrow reads the cell below", listener.after_key(KEY_DOWN),
              "Клетка: строка 2, столбец 3, буква О")
        check("a typed letter moves the focus on down the column", listener.after_key(KEY_CYRILLIC_SMALL_A),
              "Клетка: строка 3, столбец 3, буква Р")
        typed = named(window, "label", "Клетка: строка 2, столбец 3, буква А")
        check("the typed cell's name holds the typed capital", typed is not None, True)
        listener.after_key(KEY_LEFT)
        check("a word without a clue is read as such", listener.after_key(KEY_LEFT),
              "Клетка: строка 3, столбец 1, буква Т; слово 2, без вопроса")

        press(named(window, "push button", "Буква Б"))
        check("the window describes the chosen palette letter",
              wait_for("new description", lambda: "буква Б" in window.description and window.description),
              "Режим составителя, выбрана буква Б")
        act(named(window, "check box", "Режим отгадывания"), "Toggle")
        check("the window describes guess mode",
              wait_for("guess mode description", lambda: "отгадывания" in window.description and window.description),
              "Режим отгадывания, выбрана буква Б")
        check("in guess mode a cell reads empty: the answer is not told", listener.after_key(KEY_RIGHT),
              "Клетка: строка 3, столбец 2, пусто")
        check("in guess mode a word's number and clue are read", listener.after_key(KEY_LEFT),
              "Клетка: строка 3, столбец 1, пусто; слово 2, без вопроса")
    finally:
        program.kill()
        program.wait()
    if failures:
        raise SystemExit(f"{len(failures)} check(s) failed")


main(sys.argv[1])
