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

// What the list next to the cell shows: a heading with the count, and one line a word.
struct SuggestionList {
    SuggestionSlot slot;
    words::SlotSuggestions found;
    QString heading;
    std::vector<QString> lines;  // one for each of found.shown
    std::vector<QString> words;  // the word of each line
    bool loading = false;        // the word lists are still being read: the heading says so, no line
};

SuggestionList suggestionList(const words::Dictionary &dictionary, const FormState &state, const SuggestionSlot &slot,
                              words::YoMatching yo = words::YoMatching::Same);

// Ctrl+Space, the window's one way in: the list for the cursor's slot (suggestionSlot), none
// where there is no slot. The keyboard is in use, so the cursor is drawn; while the word lists
// are being read the list is `loading`.
std::optional<SuggestionList> suggestionsAtCursor(FormState &state, words::BackgroundWords &words, Dialogs &dialogs,
                                                  words::YoMatching yo);

// The window's other way in, a line chosen: writes the letters of line `index` of the list
// (0..lines.size()-1) into the grid's empty cells as one step of the edit history: a cell with a
// letter keeps it (an Е where the word has Ё); the cursor stays where it is.
void takeSuggestion(FormState &state, EditHistory &history, const SuggestionList &list, int index);

}  // namespace krossvord::compose

#endif
