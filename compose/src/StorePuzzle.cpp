#include "compose/StorePuzzle.h"

#include "compose/StoredWords.h"
#include "storage/StoredPuzzle.h"

namespace krossvord::compose {

storage::Result<Stored> storePuzzle(storage::FolderLock &lock, const WordList &words, const storage::ClueTexts &clues)
{
    storage::Storing stored = storage::storePuzzle(lock, recordsOf(words), storage::encodeClueFile(clues));
    if (!stored.saved)
        return *std::move(stored.problem);
    return Stored{std::move(stored.problem)};
}

storage::Result<Stored> storePuzzle(const storage::DataFolder &folder, const WordList &words, const storage::ClueTexts &clues)
{
    storage::FolderLock lock(folder);
    return storePuzzle(lock, words, clues);
}

}  // namespace krossvord::compose
