/*
 * Runs Save in a fixed order: the checks that need no scan, the scan of the captions into words,
 * the write to the data folder, and only after a successful write the markers. Each early return
 * shows one message and leaves the markers as they were.
 */
#include "compose/SaveCommand.h"

#include "compose/ComposeMessages.h"
#include "compose/NumberMarkers.h"
#include "compose/StoreMessages.h"
#include "compose/StorePuzzle.h"
#include "compose/WordScanner.h"
#include "state/PuzzleEdits.h"

namespace krossvord::compose {

namespace {

using message::kErrorTitle;

// Marks the words that carry a number; the pool has no marker for the others.
void placeMarkers(FormState &state, const WordList &words)
{
    // Hiding every marker first keeps one from an earlier, longer word list from staying on the
    // grid.
    RightNum(state);
    NumberMarkers(state);
    // Ascending k matters: SetNum looks only at markers 0 to k, so a down word that shares its
    // first cell with an across word finds that marker and goes beside it.
    for (std::size_t k = 0; k < words.size() && wordNumber(k); ++k)
        SetNum(state, static_cast<qint16>(k), static_cast<qint16>(cellIndex(words[k].row, words[k].column)));
}

}  // namespace

void Command1Click(FormState &state, Dialogs &dialogs, const storage::DataFolder &folder)
{
    if (inGuessMode(state)) {
        dialogs.showMessage(message::kGuessModeIsOn, kErrorTitle);
        return;
    }

    const storage::ClueTexts &clues = state.txt;
    if (const std::optional<int> box = storage::firstUnstorableClue(clues)) {
        dialogs.showMessage(notSavedMessage(message::kUnstorableClue.arg(*box + 1)), kErrorTitle);
        return;
    }

    WordList words;
    captureGrid(state);
    ScanAcross(state, words);

    // Nothing on disk or on the grid changes until the puzzle is stored.
    const storage::Result<storage::Stored> stored = storePuzzle(folder, words, clues);
    if (!stored.ok()) {
        dialogs.showMessage(notSavedMessage(stored.error().text), kErrorTitle);
        return;
    }
    placeMarkers(state, words);
    noteScreenStored(state);
    if (const storage::MaybeError &cluesLater = stored.value().cluesLater)
        dialogs.showMessage(cluesWaitStagedMessage(*cluesLater), kErrorTitle);
    if (const std::optional<QString> unnumbered = wordsPastTheMarkersMessage(words.size()))
        dialogs.showMessage(*unnumbered, message::kProgramTitle);
}

}  // namespace krossvord::compose
