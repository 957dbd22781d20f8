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
KEY_CONTROL, KEY_A, KEY_RETURN = 0xFFE3, 0x61, 0xFF0D
# The composer password of a fresh folder, typed into «Защита».
PASSWORD = "12345"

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


class PasswordWatch:
    """What every program on the bus hears from the password field: its events, as they come."""

    def __init__(self):
        self.heard = []
        for kind in ("object:text-changed", "object:property-change", "object:text-caret-moved",
                     "object:text-selection-changed", "object:state-changed"):
            pyatspi.Registry.registerEventListener(self.on_event, kind)

    def on_event(self, event):
        try:
            if event.source.getRoleName() != "password text":
                return
            self.heard.append((event.type, str(event.any_data), event.source.name, event.source.description))
        except Exception:  # the dialog can be gone by the time its event is read
            pass

    def inserted(self):
        return [data for kind, data, _, _ in self.heard if kind.startswith("object:text-changed:insert")]


def press_keys(*keysyms):
    for keysym in keysyms:
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def check_the_password_stays_off_the_bus(application, window, watch):
    # Leaving guess mode asks for the password: the field's text is selected and typed over. The
    # box is clicked with the mouse: the modal dialog would hold up the reply to an action.
    extents = named(window, "check box", "Режим отгадывания").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(extents.x + 8, extents.y + extents.height // 2, "b1c")
    field = wait_for("the password field", lambda: find(application, lambda o: o.getRoleName() == "password text"))
    pyatspi.Registry.generateKeyboardEvent(KEY_CONTROL, None, pyatspi.KEY_PRESS)
    press_keys(KEY_A)
    pyatspi.Registry.generateKeyboardEvent(KEY_CONTROL, None, pyatspi.KEY_RELEASE)
    press_keys(*(ord(character) for character in PASSWORD))
    # The prefilled text came in first; then one event for each typed character.
    typed = wait_for("an event for each typed character",
                     lambda: len(watch.inserted()) > len(PASSWORD) and watch.inserted()[-len(PASSWORD):])
    text = field.queryText()
    shown = text.getText(0, text.characterCount)
    told = [shown, field.name, field.description] + [" ".join(heard) for heard in watch.heard]
    check("no event or text of the field holds a typed character",
          [line for line in told if any(character in line for character in PASSWORD)], [])
    check("each typed character is told as one mask character",
          [len(data) == 1 and not data.isalnum() for data in typed], [True] * len(PASSWORD))
    press_keys(KEY_RETURN)
    check("the typed password is the one the field passes on",
          wait_for("composer mode", lambda: "составителя" in window.description and window.description),
          "Режим составителя, выбрана буква Б")


def main(folder):
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([os.path.join(folder, "krossvord")], env=environment)
    try:
        listener = Listener()
        watch = PasswordWatch()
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
        check_the_password_stays_off_the_bus(application, window, watch)
    finally:
        program.kill()
        program.wait()
    if failures:
        raise SystemExit(f"{len(failures)} check(s) failed")


main(sys.argv[1])
