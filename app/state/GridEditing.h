#ifndef KROSSVORD_GRIDEDITING_H
#define KROSSVORD_GRIDEDITING_H

#include "FormState.h"

namespace krossvord {

enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

// Palette click: selects the letter of palette button `index` (0..31).
void cmdClick(FormState &state, int index);

// A mouse button went down on visible cell `index` (0..224): the left button writes the
// selected letter, any other button empties the cell.
void Label1MouseDown(FormState &state, int index, MouseButton button);

// A clue box got the focus: in guess mode the focus must go to palette button 0.
bool txtGotFocusMovesToPalette(const FormState &state);

}  // namespace krossvord

#endif
