// SPDX-License-Identifier: GPL-3.0-or-later
#include "clues/RememberedClues.h"

#include "clues/ClueLibrary.h"
#include "clues/CluesMessages.h"

#include <QDateTime>

namespace krossvord::clues {

// Pairs the words with their clues, opens the folder's library for this one call and stores them
// under the current time, wrapping a failure's text into the warning.
std::optional<QString> rememberStoredClues(const storage::DataFolder &folder, const std::vector<PlacedWord> &words,
                                           const ClueTexts &clues)
{
    const std::vector<CluedWord> clued = cluedWordsOf(words, clues);
    // Without a usable clue the library is not even opened, and its record of the last puzzle
    // stays.
    if (clued.empty())
        return {};
    ClueLibrary library(folder.clueLibraryPath());
    MaybeError error = library.open();
    if (!error)
        error = library.rememberPuzzle(clued, QDateTime::currentMSecsSinceEpoch());
    if (!error)
        return {};
    return message::kCluesNotRemembered.arg(error->text);
}

}  // namespace krossvord::clues
