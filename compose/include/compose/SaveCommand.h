// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SAVECOMMAND_H
#define KROSSVORD_SAVECOMMAND_H

#include "state/Dialogs.h"
#include "state/FormState.h"
#include "storage/base/DataFolder.h"

namespace krossvord::compose {

// Save ("Записать"): stores the puzzle on the grid, the words in the word table and the
// clues in the clue file, and numbers the words on the grid.
void Command1Click(FormState &state, Dialogs &dialogs, const storage::DataFolder &folder);

}  // namespace krossvord::compose

#endif
