// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_STOREPUZZLE_H
#define KROSSVORD_STOREPUZZLE_H

#include "compose/WordScanner.h"
#include "storage/ClueFile.h"
#include "storage/FolderLock.h"
#include "storage/StoredPuzzle.h"

namespace krossvord::compose {

// Save's storing step, also the import's: the words and the clues become the folder's puzzle, all
// or nothing, under the folder's lock (see storage::storePuzzle). This one takes the lock and
// lets it go again before it returns, so that no message is shown while it is held. Every clue
// must be storable (storage::firstUnstorableClue).
Result<storage::Stored> storePuzzle(const storage::DataFolder &folder, const WordList &words,
                                             const storage::ClueTexts &clues);

// The same in the folder of a lock that the caller may hold already, to look at the folder first.
Result<storage::Stored> storePuzzle(storage::FolderLock &lock, const WordList &words,
                                             const storage::ClueTexts &clues);

}  // namespace krossvord::compose

#endif
