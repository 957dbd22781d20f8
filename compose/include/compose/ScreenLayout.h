// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SCREENLAYOUT_H
#define KROSSVORD_SCREENLAYOUT_H

#include "compose/ClueSuggestions.h"
#include "state/Dialogs.h"
#include "state/EditHistory.h"
#include "state/FormState.h"

#include "layout/Fill.h"
#include "words/WordLoading.h"

#include <QString>

#include <vector>

namespace krossvord::compose {

// Ctrl+L in composer mode: the list file laid out on the screen as one step of the edit
// history. The grid then holds the layout alone, each clue box the clue of the word with its
// number (the other boxes empty), and the markers show that numbering, the one Save stores. A
// list at fault changes nothing and is named in a message; words left out are named after the
// layout. With `clues`, a word the list gives no clue gets the best candidate in its box, and a
// word without one is named too. Nothing in guess mode.
void layOutListOnScreen(FormState &state, EditHistory &history, Dialogs &dialogs, const QString &listPath,
                        ClueSources *clues = nullptr);

// Ctrl+Shift+L in composer mode: words of `candidates` (the dictionary's, best first) added to the
// screen by the fill's rules, each crossing its letters, as one step of the edit history. The
// words on the screen stay, and so do their clues, in the boxes of their new numbers, which the
// markers show; the boxes of the new words are empty, or with `clues` hold each new word's best
// candidate (a new word without one is named). The composer is told how many words went in, or
// why none did (and then nothing changes). Nothing in guess mode.
void fillScreenFrom(FormState &state, EditHistory &history, Dialogs &dialogs,
                    const std::vector<layout::FillWord> &candidates, const layout::FillRules &rules = {},
                    ClueSources *clues = nullptr);

// The same from the dictionary; what its reading has to say is shown first, and while it is still
// being read the composer is told so and nothing changes.
void fillScreenFromDictionary(FormState &state, EditHistory &history, Dialogs &dialogs, words::BackgroundWords &words,
                              const layout::FillRules &rules = {}, ClueSources *clues = nullptr);

}  // namespace krossvord::compose

#endif
