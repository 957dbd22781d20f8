# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind solver at work, through the AT-SPI registry: opens the stored puzzle, turns guess mode
on, walks every cell of two crossing words typing them, asks for the cell again, the clues of the
direction and the count of filled cells, and checks every word the screen reader is given.

Run on a display and a D-Bus session of its own (see screen_reader_test.sh):
    blind_solver.py PROGRAM_FOLDER
"""

import sys

from reader_bus import (CYRILLIC, KEY_DOWN, KEY_F2, KEY_F3, KEY_F4, KEY_LEFT, KEY_RETURN, KEY_RIGHT, KEY_UP, Listener,
                        Program, check, finish, is_focused, named, press, send_key)

# The stored puzzle: КОТ and ТИР across, КИТ and ТОР down, the middle cell unused.
CAT = "1 по горизонтали, 3 буквы: Домашнее животное; заполнено: "
WHALE = "3 по вертикали, 3 буквы: Морской великан; заполнено: "
THOR = "4 по вертикали, 3 буквы: Бог грома; заполнено: "
RANGE = "2 по горизонтали, 3 буквы, без вопроса; заполнено: "
EMPTY3 = "пусто, пусто, пусто"


def cell(row, column, letter=None):
    return f"Клетка: строка {row}, столбец {column}, " + (f"буква {letter}" if letter else "пусто")


# Each step: what the solver presses, what the reader then says (the focused cell's name) and
# the crossing word it gives beside it (the description).
WALK = [
    ("→", "Направление: по горизонтали. " + cell(1, 1) + "; " + CAT + EMPTY3, WHALE + EMPTY3),
    ("к", cell(1, 2) + "; " + CAT + "К, пусто, пусто", ""),
    ("о", cell(1, 3) + "; " + CAT + "К, О, пусто", THOR + EMPTY3),
    ("т", cell(1, 3, "Т") + "; " + CAT + "К, О, Т", THOR + "Т, пусто, пусто"),
    ("F2", "Направление: по горизонтали. " + cell(1, 3, "Т") + "; " + CAT + "К, О, Т", THOR + "Т, пусто, пусто"),
    ("←", cell(1, 2, "О") + "; " + CAT + "К, О, Т", ""),
    ("←", cell(1, 1, "К") + "; " + CAT + "К, О, Т", WHALE + "К, пусто, пусто"),
    ("↓", "Направление: по вертикали. " + cell(2, 1) + "; " + WHALE + "К, пусто, пусто", ""),
    ("↑", cell(1, 1, "К") + "; " + WHALE + "К, пусто, пусто", CAT + "К, О, Т"),
    ("к", cell(2, 1) + "; " + WHALE + "К, пусто, пусто", ""),
    ("и", cell(3, 1) + "; " + WHALE + "К, И, пусто", RANGE + EMPTY3),
    ("т", cell(3, 1, "Т") + "; " + WHALE + "К, И, Т", RANGE + "Т, пусто, пусто"),
]

KEYS = {"→": KEY_RIGHT, "←": KEY_LEFT, "↑": KEY_UP, "↓": KEY_DOWN, "F2": KEY_F2}


def message_then_back(program, listener, key, expected_title, expected_texts, expected_back):
    """A key that shows a message: the reader reads it, Enter closes it, the reader is back on the cell."""
    listener.after_key(key)
    check(f"{expected_title}: the message", program.alert(), (expected_title, expected_texts))
    check(f"{expected_title}: Enter closes it and the reader is back on the cell", listener.after_key(KEY_RETURN),
          expected_back)


def main(folder):
    program = Program(folder)
    try:
        listener = Listener()
        window = program.solve_stored_puzzle(listener)

        for typed, name, crossing in WALK:
            _, heard, description, source = listener.after(lambda: program_key(typed))
            check(f"{typed}: the cell", heard, name)
            check(f"{typed}: the crossing word", description, crossing)
            check(f"{typed}: the cell holds the focus", is_focused(source), True)
        last = WALK[-1][1]
        back = last if last.startswith("Направление") else "Направление: по вертикали. " + last

        message_then_back(program, listener, KEY_F3, "Вопросы по вертикали",
                          ["3, 3 буквы: Морской великан\n4, 3 буквы: Бог грома"], back)
        message_then_back(program, listener, KEY_F4, "Заполнение", ["Заполнено: 5 клеток из 8; пусто: 3"], back)

        press(named(window, "push button", "Проверить"))
        check("Check's result is a message with its title", program.alert(),
              ("Ошибка", ["Кроссворд отгадан неправильно"]))
    finally:
        program.end()
    finish()


def program_key(typed):
    send_key(KEYS.get(typed) or CYRILLIC[typed])


main(sys.argv[1])
