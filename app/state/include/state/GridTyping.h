// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_GRIDTYPING_H
#define KROSSVORD_GRIDTYPING_H

#include "state/EditHistory.h"
#include "state/FormState.h"
#include "state/GridEditing.h"
#include "state/KeyCommands.h"

#include <QString>
#include <Qt>

namespace krossvord::inline state {

// A mouse button went down on visible cell `index` (0..224): the press edits the cell as it
// always does, the edit can be undone, and the cursor goes to that cell without being drawn.
// Buttons other than left, right and middle change nothing.
void pressCell(FormState &state, EditHistory &history, int index, Qt::MouseButton button);

// A grid command of the key table, while no clue box has the focus. Arrows move the cursor over
// the shown cells and set the typing direction; a letter writes its capital and moves on;
// Backspace empties and moves back, Delete empties; undo and redo step through the history.
// Returns whether the grid took it; a command the grid takes draws the cursor. Any other command
// (and a letter or an erasure with no cursor on a shown cell) changes nothing here.
bool runGridCommand(FormState &state, EditHistory &history, const KeyPress &press);

// The same for a key as it was pressed (gridKeyCommand).
bool pressGridKey(FormState &state, EditHistory &history, const GridKey &key);

// The cursor stays where it is but is no longer drawn: a mouse press on the window, a command or
// the focus entering a clue box ends the keyboard's turn. Returns whether it was drawn.
bool hideCursor(FormState &state);

// Save, Open, a change of guess mode and Clean-up change the grid outside the history: the
// history starts again, the cursor is hidden, and a cursor on a cell that is now hidden goes
// away.
void afterGridCommand(FormState &state, EditHistory &history);

}  // namespace krossvord::state

#endif
