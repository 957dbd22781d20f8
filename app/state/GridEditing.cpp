/*
 * Applies palette clicks and mouse presses to the form's state without touching a widget; an index
 * out of range changes nothing.
 */
#include "GridEditing.h"

#include "Layout.h"

namespace krossvord {

void cmdClick(FormState &state, int index)
{
    // The selected letter stays as it was when the index names no palette button.
    if (index >= 0 && index < kPaletteSize)
        state.intLetter = static_cast<qint16>(index);
}

void Label1MouseDown(FormState &state, int index, Qt::MouseButton button)
{
    if (index < 0 || index >= kCellCount)
        return;
    switch (button) {
    case Qt::LeftButton:
        state.Label1[index].caption = layout::paletteCaption(state.intLetter);
        break;
    case Qt::RightButton:
    case Qt::MiddleButton:
        state.Label1[index].caption.clear();
        break;
    default:
        break;
    }
}

bool txtGotFocusMovesToPalette(const FormState &state)
{
    return state.chb == 1;
}

}  // namespace krossvord
