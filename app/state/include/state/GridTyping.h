#ifndef KROSSVORD_GRIDTYPING_H
#define KROSSVORD_GRIDTYPING_H

#include "state/EditHistory.h"
#include "state/FormState.h"
#include "state/GridEditing.h"

#include <QString>
#include <Qt>

namespace krossvord {

// A key as the window received it: Qt's key code, the modifiers held and the text it types.
struct GridKey {
    int key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// A mouse button went down on visible cell `index` (0..224): the press edits the cell as it
// always does, the edit can be undone, and the cursor goes to that cell without being drawn.
// Buttons other than left, right and middle change nothing.
void pressCell(FormState &state, EditHistory &history, int index, Qt::MouseButton button);

// A key pressed while no clue box has the focus. Arrows move the cursor over the shown cells
// and set the typing direction; a Cyrillic letter writes its capital and moves on; Backspace
// empties and moves back, Delete empties; Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo.
// Returns whether the key was the grid's; a key the grid takes draws the cursor. Any other key
// changes nothing here and keeps its own meaning.
bool pressGridKey(FormState &state, EditHistory &history, const GridKey &key);

// Whether the grid reads `key` as an undo or redo step (Ctrl held alone), if it takes it: the
// step changes whatever cells and clues it changed. Every other key the grid takes changes only
// the cursor and the caption of the cell the cursor stood on.
bool isHistoryKey(const GridKey &key);

// The cursor stays where it is but is no longer drawn: a mouse press on the window, a command or
// the focus entering a clue box ends the keyboard's turn. Returns whether it was drawn.
bool hideCursor(FormState &state);

// Save, Open, a change of guess mode and Clean-up change the grid outside the history: the
// history starts again, the cursor is hidden, and a cursor on a cell that is now hidden goes
// away.
void afterGridCommand(FormState &state, EditHistory &history);

}  // namespace krossvord

#endif
