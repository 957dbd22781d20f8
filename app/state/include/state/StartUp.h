// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_STARTUP_H
#define KROSSVORD_STARTUP_H

#include "state/Dialogs.h"
#include "state/FormState.h"

namespace krossvord::inline state {

// The window's Load: the authorship notice (modal), composer mode, clue numbers 1..35.
// Runs once, before the window is first shown.
void formLoad(FormState &state, Dialogs &dialogs);

}  // namespace krossvord::state

#endif
