// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_GRIDINPUT_H
#define KROSSVORD_GRIDINPUT_H

#include "StartedWindow.h"

#include <QString>

#include <initializer_list>

namespace krossvord::test {

// A mouse button going down and up on the middle of a grid cell.
void pressCell(StartedWindow &started, int cell, Qt::MouseButton button = Qt::LeftButton);

// Picks a letter on the palette with the mouse and writes it into the cells.
void writeWithMouse(StartedWindow &started, int paletteIndex, std::initializer_list<int> cells);

// Keys through the window system to whatever control has the focus, as a keyboard gives them.
// Steps are separated by blanks: ← → ↑ ↓ the arrows, ⌫ Backspace, ⌦ Delete, ⇥ Tab, ␣ Space,
// F2 F3 F4, ^Z ^⇧Z ^Y Ctrl (and Shift) with a letter; any other step is text, typed one key per
// character.
void pressKeys(StartedWindow &started, const QString &steps);

}  // namespace krossvord::test

#endif
