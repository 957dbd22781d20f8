// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WORDSUGGESTIONS_H
#define KROSSVORD_WORDSUGGESTIONS_H

#include "state/Dialogs.h"
#include "state/EditHistory.h"
#include "state/FormState.h"

#include "puzzle/Grid.h"
#include "words/Dictionary.h"
#include "words/SlotSuggestions.h"
#include "words/WordLoading.h"

#include <QString>

#include <optional>
#include <vector>

namespace krossvord::compose {

// Where Ctrl+Space asks for words: the keyboard cursor's cell and its typing direction.
struct SuggestionSlot {
    int cell = 0;
    Direction direction = Direction::Across;
};

// Composer mode with the keyboard cursor on a shown cell; none otherwise (the solver gets no
// answers).
std::optional<SuggestionSlot> suggestionSlot(const FormState &state);

// The words that fit the cursor's slot, all of them, in the order the list shows them, and the
// dictionary they come from (which outlives the list); none while the word lists are still being
// read (`loading`).
struct SuggestionList {
    SuggestionSlot slot;
    words::SlotSuggestions found;
    const words::Dictionary *dictionary = nullptr;
    words::YoMatching yo = words::YoMatching::Same;
    bool loading = false;
};

SuggestionList suggestionList(const words::Dictionary &dictionary, const FormState &state, const SuggestionSlot &slot,
                              words::YoMatching yo = words::YoMatching::Same);

// Ctrl+Space, the window's one way in: the list for the cursor's slot (suggestionSlot), none
// where there is no slot. The keyboard is in use, so the cursor is drawn; while the word lists
// are being read the list is `loading`.
std::optional<SuggestionList> suggestionsAtCursor(FormState &state, words::BackgroundWords &words, Dialogs &dialogs,
                                                  words::YoMatching yo);

// The entries of the list (indices into found.fitting) whose word holds `typed` (letters, any
// case): those that begin with it first, then those that hold it further on, each in list
// order; all of them for an empty text. Е and Ё are one letter unless the list keeps them apart.
std::vector<int> entriesHolding(const SuggestionList &list, const QString &typed);

// The heading over the list: how many words fit, and how many of them are shown when `typed`
// narrows them; while loading, that the dictionary is being read.
QString suggestionHeading(const SuggestionList &list, int shown, const QString &typed);

// What the list shows for entry `entry` (0..found.fitting.size()-1): the word, its length, the
// cells it takes when the same word fits at more than one start, and whether it is the composer's.
QString suggestionLine(const SuggestionList &list, int entry);

// The window's other way in, an entry chosen: writes its letters into the grid's empty cells as
// one step of the edit history: a cell with a letter keeps it (an Е where the word has Ё); the
// cursor stays where it is. An entry out of the list writes nothing.
void takeSuggestion(FormState &state, EditHistory &history, const SuggestionList &list, int entry);

}  // namespace krossvord::compose

#endif
