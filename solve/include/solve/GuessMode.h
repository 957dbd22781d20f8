// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_GUESSMODE_H
#define KROSSVORD_GUESSMODE_H

#include "state/Dialogs.h"
#include "state/FormState.h"
#include "storage/base/DataFolder.h"

namespace krossvord::solve {

// Sets the guess-mode check box to `value` (1 checked, 0 not). When the value changes, the
// box's Click handler runs at once, as it does when the user clicks the box.
void setChbValue(FormState &state, qint16 value, Dialogs &dialogs, const storage::DataFolder &folder);

// Check ("Проверить"): compares the grid with the answers and tells the result.
void cmdTestClick(const FormState &state, Dialogs &dialogs);

// Clean-up ("Чистка"): hides every empty cell.
void cmdStartClick(FormState &state);

}  // namespace krossvord::solve

#endif
