// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/GridEditing.h"

#include "state/WindowGeometry.h"

namespace krossvord::inline state {

// Keeps the chosen palette letter and turns a mouse press into a caption. cmdClick ignores an
// index outside the palette, because pressedCaption later uses the stored one unchecked; buttons
// other than the left give an empty caption.
void cmdClick(FormState &state, int index)
{
    if (index >= 0 && index < kPaletteSize)
        state.intLetter = static_cast<qint16>(index);
}

bool isGridButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
}

QString pressedCaption(const FormState &state, Qt::MouseButton button)
{
    return button == Qt::LeftButton ? geometry::paletteCaption(state.intLetter) : QString();
}

bool txtGotFocusMovesToPalette(const FormState &state)
{
    return inGuessMode(state);
}

bool clueBoxesReadOnly(const FormState &state)
{
    return inGuessMode(state);
}

}  // namespace krossvord::state
