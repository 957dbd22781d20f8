#include "GridEditing.h"

#include "Layout.h"

namespace krossvord {

void cmdClick(FormState &state, int index)
{
    if (index >= 0 && index < kPaletteSize)
        state.intLetter = static_cast<qint16>(index);
}

void Label1MouseDown(FormState &state, int index, MouseButton button)
{
    if (index < 0 || index >= kCellCount)
        return;
    state.Label1[index].caption =
        button == MouseButton::Left ? layout::paletteCaption(state.intLetter) : QString();
}

bool txtGotFocusMovesToPalette(const FormState &state)
{
    return state.chb == 1;
}

}  // namespace krossvord
