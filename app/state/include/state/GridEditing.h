// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_GRIDEDITING_H
#define KROSSVORD_GRIDEDITING_H

#include "state/FormState.h"

#include <Qt>

namespace krossvord::inline state {

// Palette click: selects the letter of palette button `index` (0..31).
void cmdClick(FormState &state, int index);

// The grid knows three mouse buttons: left, right and middle.
bool isGridButton(Qt::MouseButton button);

// The caption a press of a grid button (isGridButton) gives a cell: the left button writes the
// selected letter, the right and the middle button empty the cell. The press itself is pressCell.
QString pressedCaption(const FormState &state, Qt::MouseButton button);

// A clue box got the focus: in guess mode the focus must go to palette button 0.
bool txtGotFocusMovesToPalette(const FormState &state);

// In guess mode the clues can be read but not edited by any route: typing, pasting, dropping,
// deleting or undoing.
bool clueBoxesReadOnly(const FormState &state);

}  // namespace krossvord::state

#endif
