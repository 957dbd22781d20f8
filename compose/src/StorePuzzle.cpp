// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/StorePuzzle.h"

#include "storage/StoredPuzzle.h"
#include "storage/StoredWords.h"

namespace krossvord::compose {

// Converts the scanned words to records and the clues to the clue file's content, then leaves the
// storing to storage::storePuzzle.
Result<storage::Stored> storePuzzle(storage::FolderLock &lock, const WordList &words,
                                             const storage::ClueTexts &clues)
{
    return storage::storePuzzle(lock, storage::recordsOf(words), storage::encodeClueFile(clues));
}

Result<storage::Stored> storePuzzle(const storage::DataFolder &folder, const WordList &words,
                                             const storage::ClueTexts &clues)
{
    // A local object, so every way out of the function ends its life.
    storage::FolderLock lock(folder);
    return storePuzzle(lock, words, clues);
}

}  // namespace krossvord::compose
