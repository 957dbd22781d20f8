#ifndef KROSSVORD_SCREENLAYOUT_H
#define KROSSVORD_SCREENLAYOUT_H

#include "Dialogs.h"
#include "EditHistory.h"
#include "FormState.h"

#include <QString>

namespace krossvord::compose {

// Ctrl+L in composer mode: the list file laid out on the screen as one step of the edit
// history. The grid then holds the layout alone, and each clue box the clue of the word with its
// number (the other boxes empty). A list at fault changes nothing and is named in a message;
// words left out and clues without a box are named after the layout. Nothing in guess mode.
void layOutListOnScreen(FormState &state, EditHistory &history, Dialogs &dialogs, const QString &listPath);

}  // namespace krossvord::compose

#endif
