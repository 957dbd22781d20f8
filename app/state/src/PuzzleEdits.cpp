// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/PuzzleEdits.h"

namespace krossvord::inline state {

// Tracks whether the screen holds unstored work: hand edits set the flag outside guess mode, and
// storing clears it.
void noteHandEdit(FormState &state)
{
    if (!inGuessMode(state))
        state.editedSinceStored = true;
}

void noteScreenStored(FormState &state)
{
    state.editedSinceStored = false;
}

void editClue(FormState &state, int box, const QString &text)
{
    // Unchanged text must not set the flag.
    if (box < 0 || box >= kClueCount || state.txt[box] == text)
        return;
    state.txt[box] = text;
    noteHandEdit(state);
}

}  // namespace krossvord::state
