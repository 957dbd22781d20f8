#ifndef KROSSVORD_STOREPUZZLE_H
#define KROSSVORD_STOREPUZZLE_H

#include "ClueFile.h"
#include "DataFolder.h"
#include "StorageError.h"
#include "WordScanner.h"

namespace krossvord::compose {

struct StoreOutcome {
    storage::MaybeError notStored;   // what kept the puzzle from being stored; nothing changed then
    storage::MaybeError cluesLater;  // the words are stored, the clue file goes in place at the next Open or Save
};

// Save's storing step, also the import's: the words and the clues become the folder's puzzle, all
// or nothing. The clue file is staged whole first; committing the words with its checksum is the
// moment the puzzle is stored, and putting the staged file in place finishes the step (after a
// kill, the next settle does). Every clue must be storable (storage::firstUnstorableClue).
StoreOutcome storePuzzle(const storage::DataFolder &folder, const WordList &words, const storage::ClueTexts &clues);

}  // namespace krossvord::compose

#endif
