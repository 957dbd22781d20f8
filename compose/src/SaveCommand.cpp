// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/SaveCommand.h"

#include "clues/ClueCheck.h"
#include "clues/RememberedClues.h"
#include "compose/ComposeMessages.h"
#include "compose/NumberMarkers.h"
#include "compose/StoreMessages.h"
#include "compose/StorePuzzle.h"
#include "compose/WordScanner.h"
#include "state/PuzzleEdits.h"
#include "storage/StorageMessages.h"

namespace krossvord::compose {

namespace {

using message::kErrorTitle;

}  // namespace

// Checks come first, then the storing, then the screen: guess mode, an unstorable clue or a failed
// store each return before the markers change. Whatever is reported after a successful store does
// not undo it.
void Command1Click(FormState &state, Dialogs &dialogs, const storage::DataFolder &folder)
{
    if (inGuessMode(state)) {
        dialogs.showMessage(message::kGuessModeIsOn, kErrorTitle);
        return;
    }

    const storage::ClueTexts &clues = state.txt;
    // storePuzzle requires storable clues, so this check has to stay ahead of it.
    if (const std::optional<int> box = storage::firstUnstorableClue(clues)) {
        dialogs.showMessage(notSavedMessage(storage::message::kUnstorableClue.arg(*box + 1).arg(kLongestClue)), kErrorTitle);
        return;
    }

    WordList words;
    // The scan reads strGrid and not the captions, so the grid must be captured first. ScanAcross
    // runs ScanDown itself, and `words` then holds both directions in numbering order.
    captureGrid(state);
    ScanAcross(state, words);

    // Nothing on disk or on the grid changes until the puzzle is stored.
    const Result<storage::Stored> stored = storePuzzle(folder, words, clues);
    if (!stored.ok()) {
        dialogs.showMessage(notSavedMessage(stored.error().text), kErrorTitle);
        return;
    }
    markWords(state, words);
    noteScreenStored(state);
    // Clues that are still waiting do not make the store a failure: the words are in place, and
    // the markers above already follow them.
    if (const MaybeError &cluesLater = stored.value().cluesLater)
        dialogs.showMessage(cluesWaitStagedMessage(*cluesLater), kErrorTitle);
    if (const std::optional<QString> unnumbered = wordsPastTheMarkersMessage(words.size()))
        dialogs.showMessage(*unnumbered, message::kProgramTitle);
    if (const std::optional<QString> notRemembered = krossvord::clues::rememberStoredClues(folder, words, clues))
        dialogs.showMessage(*notRemembered, kErrorTitle);
    if (const std::optional<QString> giveaway = krossvord::clues::answerInClueWarning(words, clues))
        dialogs.showMessage(*giveaway, message::kProgramTitle);
}

}  // namespace krossvord::compose
