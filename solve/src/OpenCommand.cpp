// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve/OpenCommand.h"

#include "SolveMessages.h"
#include "compose/NumberMarkers.h"
#include "solve/OpenTask.h"
#include "state/PuzzleEdits.h"
#include "storage/StoredPuzzle.h"
#include "storage/StoredWords.h"

#include <QDir>

#include <algorithm>

namespace krossvord::solve {

namespace {

using message::kErrorTitle;

// A word's place in the table is its word number; only the numbered ones get a marker. Its
// letters go where Open has always put them.
void placeWord(FormState &state, std::size_t place, const PlacedWord &word)
{
    const std::optional<int> cell = numberCell(word);
    if (wordNumber(place) && cell)
        compose::SetNum(state, static_cast<qint16>(place), static_cast<qint16>(*cell));
    forEachPlacedLetter(word, [&state](int cell, const QString &letter) { state.Label1[cell].caption = letter; });
}

void reportUnreadable(Dialogs &dialogs, const storage::DataFolder &folder, int count)
{
    dialogs.showMessage(message::kUnreadableWords.arg(QDir::toNativeSeparators(folder.databasePath())).arg(count),
                        kErrorTitle);
}

}  // namespace

int loadRecords(FormState &state, const std::vector<storage::StoredRecord> &records)
{
    compose::RightNum(state);
    compose::NumberMarkers(state);
    const std::vector<std::optional<PlacedWord>> words = storage::placedWordsOf(records);
    for (std::size_t place = 0; place < words.size(); ++place) {
        if (words[place])
            placeWord(state, place, *words[place]);
    }
    return static_cast<int>(std::count(records.begin(), records.end(), std::nullopt));
}

void cmdOpenDBClick(FormState &state, Dialogs &dialogs, const storage::DataFolder &folder)
{
    if (inGuessMode(state)) {
        dialogs.showMessage(message::kGuessModeIsOn, kErrorTitle);
        return;
    }

    // Both files are read before anything on the window changes, so a database that cannot be
    // read leaves the grid, the markers and the clues as they were.
    const Result<storage::OpenedPuzzle> opened = storage::readPuzzle(folder);
    if (!opened.ok()) {
        dialogs.showMessage(opened.error().text, kErrorTitle);
        return;
    }
    const std::vector<storage::StoredRecord> &records = opened.value().records;
    const int unreadable = loadRecords(state, records);
    // An empty table leaves the letters and the clues on screen as they were.
    if (records.empty())
        return;

    OpenTask(state, dialogs, opened.value().clues);
    noteScreenStored(state);
    if (unreadable > 0)
        reportUnreadable(dialogs, folder, unreadable);
}

}  // namespace krossvord::solve
