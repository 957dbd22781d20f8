// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PUZZLEEDITS_H
#define KROSSVORD_PUZZLEEDITS_H

#include "state/FormState.h"

#include <QString>

namespace krossvord::inline state {

// Whether the screen may hold a puzzle that is not stored is known from what the composer did,
// not from comparing the screen with the files: a window just started, just saved or just
// opened holds nothing new.

// A cell or a clue changed by hand. Only the composer's edits count: the solver's letters are
// never stored.
void noteHandEdit(FormState &state);

// Save stored the screen, or Open put the stored puzzle on it.
void noteScreenStored(FormState &state);

// The composer typed into clue box `box` (0..34): the state follows the box's text.
void editClue(FormState &state, int box, const QString &text);

}  // namespace krossvord::state

#endif
