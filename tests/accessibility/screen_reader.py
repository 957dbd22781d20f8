# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real window under a real AT-SPI registry and checks what a screen reader hears.

Run on a display and a D-Bus session of its own (see screen_reader_test.sh):
    screen_reader.py PROGRAM_FOLDER
"""

import sys

from reader_bus import (CYRILLIC, KEY_DOWN, KEY_ESCAPE, KEY_LEFT, KEY_RETURN, KEY_RIGHT, KEY_SPACE, KEY_TAB, Listener,
                        Program, act, check, find, finish, is_focused, named, press, pyatspi, send_key, send_with_control,
                        wait_for)

KEY_A = 0x61
# The composer password of a fresh folder, typed into «Защита».
PASSWORD = "12345"

ACROSS_1 = "1 по горизонтали, 3 буквы: Домашнее животное; заполнено: К, О, Т"
DOWN_3 = "3 по вертикали, 3 буквы: Морской великан; заполнено: К, И, Т"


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


def check_the_password_stays_off_the_bus(application, window, watch):
    # Leaving guess mode asks for the password: the field's text is selected and typed over. The
    # box's action answers at once, before the password dialog it opens is closed.
    act(named(window, "check box", "Режим отгадывания"), "Toggle")
    field = wait_for("the password field", lambda: find(application, lambda o: o.getRoleName() == "password text"))
    send_with_control(KEY_A)
    for character in PASSWORD:
        send_key(ord(character))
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
    send_key(KEY_RETURN)
    check("the typed password is the one the field passes on",
          wait_for("composer mode", lambda: "составителя" in window.description and window.description),
          "Режим составителя, выбрана буква Б")


def main(folder):
    program = Program(folder)
    try:
        listener = Listener()
        watch = PasswordWatch()
        window = program.main_window()
        listener.forget_start_up()

        check("the window is a frame titled with the program's name", (window.getRoleName(), window.name),
              ("frame", "Кроссворд"))
        check("the window describes composer mode and the first letter",
              window.description, "Режим составителя, выбрана буква А")
        program.open_stored_puzzle(window)

        check("the first arrow key reads the typing direction, the first cell and its two words",
              listener.name_and_description(KEY_RIGHT),
              ("Направление: по горизонтали. Клетка: строка 1, столбец 1, буква К; " + ACROSS_1, DOWN_3))
        check("an arrow key reads the next cell with the word along the row", listener.name_and_description(KEY_RIGHT),
              ("Клетка: строка 1, столбец 2, буква О; " + ACROSS_1, ""))
        check("a cell where a down word starts gives that word as the crossing one",
              listener.name_and_description(KEY_RIGHT),
              ("Клетка: строка 1, столбец 3, буква Т; " + ACROSS_1,
               "4 по вертикали, 3 буквы: Бог грома; заполнено: Т, О, Р"))
        check("the down arrow tells the new direction and reads the word down the column",
              listener.after_key(KEY_DOWN),
              "Направление: по вертикали. Клетка: строка 2, столбец 3, буква О; "
              "4 по вертикали, 3 буквы: Бог грома; заполнено: Т, О, Р")
        check("a typed letter moves the focus on down the column and is read in the word",
              listener.name_and_description(CYRILLIC["а"]),
              ("Клетка: строка 3, столбец 3, буква Р; 4 по вертикали, 3 буквы: Бог грома; заполнено: Т, А, Р",
               "2 по горизонтали, 3 буквы, без вопроса; заполнено: Т, И, Р"))
        typed = named(window, "label", "Клетка: строка 2, столбец 3, буква А")
        check("the typed cell, left behind, names its place and the typed capital", typed is not None, True)
        check("the left arrow tells the direction again", listener.after_key(KEY_LEFT),
              "Направление: по горизонтали. Клетка: строка 3, столбец 2, буква И; "
              "2 по горизонтали, 3 буквы, без вопроса; заполнено: Т, И, Р")
        cell = listener.heard[-1][3]
        check("a word without a clue is read as such", listener.after_key(KEY_LEFT),
              "Клетка: строка 3, столбец 1, буква Т; 2 по горизонтали, 3 буквы, без вопроса; заполнено: Т, И, Р")

        listener.after(lambda: send_with_control(KEY_SPACE))
        check("Esc in the word list gives the focus back to the cell it was opened from",
              listener.after_key(KEY_ESCAPE),
              "Направление: по горизонтали. Клетка: строка 3, столбец 1, буква Т; "
              "2 по горизонтали, 3 буквы, без вопроса; заполнено: Т, И, Р")
        cell = listener.heard[-1][3]
        check("Tab moves the focus to the next button", listener.after_key(KEY_TAB), "Буква Б")
        check("and the cell no longer reports the focus", wait_for("the cell's focus gone", lambda: not is_focused(cell)),
              True)

        press(named(window, "push button", "Буква Б"))
        check("the window describes the chosen palette letter",
              wait_for("new description", lambda: "буква Б" in window.description and window.description),
              "Режим составителя, выбрана буква Б")
        act(named(window, "check box", "Режим отгадывания"), "Toggle")
        check("the window describes guess mode",
              wait_for("guess mode description", lambda: "отгадывания" in window.description and window.description),
              "Режим отгадывания, выбрана буква Б")
        check("in guess mode a cell reads empty and its word unfilled: the answer is not told",
              listener.after_key(KEY_RIGHT),
              "Направление: по горизонтали. Клетка: строка 3, столбец 2, пусто; "
              "2 по горизонтали, 3 буквы, без вопроса; заполнено: пусто, пусто, пусто")
        check("in guess mode a word's number and clue are read", listener.after_key(KEY_LEFT),
              "Клетка: строка 3, столбец 1, пусто; 2 по горизонтали, 3 буквы, без вопроса; заполнено: пусто, пусто, пусто")
        check_the_password_stays_off_the_bus(program.application, window, watch)
    finally:
        program.end()
    finish()


main(sys.argv[1])
